// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LineReader.h"
#include "app/ScriptRunner.h"

#include "core/NumberText.h"
#include "surfaces/PictureBox.h"
#include "tests/support/Locale.h"
#include "tests/support/SpecialFiles.h"
#include "windows/forms/Form1.h"
#include "windows/kit/BoundedTextBox.h"
#include "windows/program/EventYield.h"
#include "windows/program/Program.h"
#include "windows/run/RunStatusBar.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace vexlo::script {
namespace {

std::string Str(const QString& s) { return s.toStdString(); }

// A parsed command in one line, as its verb's row tells it.
std::string Describe(const Command& c) { return Str(c.verb->describe(c)); }

Command Parse(const char* line, int lineNo = 1)
{
    return ParseCommand(QString::fromUtf8(line), lineNo, ProgramNames());
}

std::string Parsed(const char* line) { return Describe(Parse(line)); }

Script ParseText(const QString& text) { return ParseScript(text, ProgramNames()); }

TEST(ScriptParsing, ReadsEveryCommand)
{
    const std::pair<const char*, const char*> cases[] = {
        {"set Form1.Text1 86,60254", "set Form1.Text1 [86,60254]"},
        // The text is everything after the one blank that follows the name.
        {"set Form1.Text1  5 ", "set Form1.Text1 [ 5 ]"},
        {"set Form1.Text1 ", "set Form1.Text1 []"},
        {"set Form1.Text1", "set Form1.Text1 []"},
        {"set Form1.Text18 # not a comment", "set Form1.Text18 [# not a comment]"},
        {"  click Form1.Command13  ", "click Form1.Command13"},
        {"click\tForm1.Check5", "click Form1.Check5"},
        {"answer yes", "answer yes 1"},
        {"answer no 3", "answer no 3"},
        {"answer file  a b.csv", "answer file [ a b.csv]"},
        {"export experiment periods.csv", "export experiment [periods.csv]"},
        {"at-period 5 click Form1.Command2", "at-period 5: click Form1.Command2"},
        {"at-period 0 print windows", "at-period 0: print windows"},
        {"at-step 10   set Form1.Text12 30", "at-step 10: set Form1.Text12 [30]"},
        {"mouse Form1.Picture1 10.5 -2", "mouse Form1.Picture1 10.5 -2"},
        {"mouse Form1.Picture1 1E1 0", "mouse Form1.Picture1 10 0"},
        {"print Form1.Text17", "print Form1.Text17"},
        {"print Form3.Text1", "print Form3.Text1"},
        {"print shown Form1.Text12", "print shown Form1.Text12"},
        {"print state T00", "print state T00"},
        {"print state Tk1( 5 )", "print state Tk1(5)"},
        {"print report", "print report"},
        {"print echo", "print echo"},
        {"print fronts", "print fronts"},
        {"print cone", "print cone"},
        {"print windows", "print windows"},
        {"print geometry Form1", "print geometry Form1"},
        {"print geometry Form1.Picture1", "print geometry Form1.Picture1"},
        {"save Form1.Picture1 my picture.BMP", "save Form1.Picture1 [my picture.BMP]"},
        {"save Form5.Picture1 out/graph.png", "save Form5.Picture1 [out/graph.png]"},
        {"open урок 1.vexlo", "open [урок 1.vexlo]"},
        {"open  ./experiment 4.vexlo", "open [ ./experiment 4.vexlo]"},
        {"open experiment 4-ives-stilwell", "open experiment 4-ives-stilwell"},
        {"save setup мой урок.vexlo", "save setup [мой урок.vexlo]"},
        {"series VX2 -0.5 0.5 21 3", "series 1 -0.5 0.5 21 3 1"},
        {"series VX1 0 .25 2", "series 0 0 0.25 2 6 1"},  // to period 6, emission fronts, unless told
        {"series Q 180 0 5 98 0", "series 2 180 0 5 98 0"},  // one period at a time
        {"series VX3 -0.3 0.3 7", "series 3 -0.3 0.3 7 6 1"},
        {"export series s.csv", "export series [s.csv]"},
        {"print title Form3", "print title Form3"},
        {"print tooltip Form1.Command13", "print tooltip Form1.Command13"},
        {"export sound  урок.wav", "export sound [ урок.wav]"},
    };
    std::set<std::string> read;
    for (const auto& [line, parsed] : cases) {
        EXPECT_EQ(Parsed(line), parsed) << line;
        read.insert(Parse(line).verb->words);
    }
    // Every verb of the table is among the cases.
    for (const VerbRow& verb : VerbTable())
        EXPECT_TRUE(read.count(verb.words)) << verb.words;
}

// The verbs that the code spans of a column of a table in a guide name: the
// first span of each row's `column`, or with `everySpan` every span there.
std::set<std::string> VerbsOfColumn(const QString& guide, const QString& header, int column, bool everySpan)
{
    std::set<std::string> verbs;
    const QStringList lines = guide.split(QLatin1Char('\n'));
    qsizetype row = lines.indexOf(header);
    EXPECT_GE(row, 0) << Str(header);
    for (row += 2; row > 1 && row < lines.size() && lines[row].startsWith(QLatin1Char('|')); ++row) {
        // Cells split at the bars that are no escaped "\|".
        const QStringList cells = QString(lines[row]).replace(QStringLiteral("\\|"), QStringLiteral("/")).split(QLatin1Char('|'));
        const QString cell = cells.value(column + 1);
        const QStringList spans = cell.split(QLatin1Char('`'));
        for (qsizetype i = 1; i < spans.size(); i += 2) {
            const QString code = spans[i];
            LineReader reader(code, 1, ProgramNames());
            try {
                verbs.insert(ReadVerb(reader).words);
            } catch (const ScriptError&) {
            }
            if (!everySpan)
                break;
        }
    }
    return verbs;
}

// The guide to the scenarios names every verb in its table of commands and
// in its table of what the runner prints.
TEST(ScriptParsing, TheGuideTellsEveryVerbInBothTables)
{
    QFile file(QStringLiteral(VEXLO_SOURCE_DIR "/docs/scripting.md"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString guide = QString::fromUtf8(file.readAll());
    const std::set<std::string> commands = VerbsOfColumn(guide, QStringLiteral("| command | what it does |"), 0, false);
    const std::set<std::string> printed = VerbsOfColumn(guide, QStringLiteral("| line | printed by |"), 1, true);
    for (const VerbRow& verb : VerbTable()) {
        EXPECT_TRUE(commands.count(verb.words)) << verb.words << " in the table of commands";
        EXPECT_TRUE(printed.count(verb.words)) << verb.words << " in the table of what is printed";
    }
}

TEST(ScriptParsing, RefusesWhatIsNoCommand)
{
    const std::pair<const char*, const char*> cases[] = {
        {"press Form1.Command13", "unknown command press"},
        {"Click Form1.Command13", "unknown command Click"},
        {"click Form99.Command1", "unknown window Form99"},
        {"click Form1", "which control"},
        {"click Form1.", "bad control name"},
        {"click Form1.Command13 now", "unexpected text: now"},
        {"click", "missing WINDOW.CONTROL"},
        {"answer maybe", "answer yes, no or file, not maybe"},
        {"answer file", "missing FILE"},
        {"export experiment", "missing FILE"},
        {"export sweeps x.csv", "no such table"},
        {"answer yes 0", "COUNT must be 1 or more"},
        {"answer yes two", "bad number for COUNT"},
        {"answer yes 2 3", "unexpected text"},
        {"at-step 0 print windows", "at-step counts steps from 1"},
        {"at-step x print windows", "bad number for N"},
        {"at-step 2.5 print windows", "bad number for N"},
        {"at-step 5", "missing the command"},
        {"at-period 2 at-step 3 print windows", "cannot hold another timed command"},
        {"at-step 5 frob", "unknown command frob"},
        {"mouse Form1.Picture1 1,5 2", "bad number for X"},
        {"mouse Form1.Picture1 nan 0", "bad number for X"},
        {"mouse Form1.Picture1 1", "missing Y"},
        {"print", "missing what to print"},
        {"print shown", "missing WINDOW.CONTROL"},
        {"print shown Form1.Text12 now", "unexpected text: now"},
        {"print state", "not a quantity"},
        {"print state Foo", "no quantity Foo"},
        {"print state X", "needs an index"},
        {"print state Tk1(101)", "beyond Tk1(0..100)"},
        {"print report now", "unexpected text"},
        {"print fronts 3", "unexpected text: 3"},
        {"print cone now", "unexpected text: now"},
        {"print geometry", "missing WINDOW"},
        {"save Form1.Picture1", "missing FILE"},
        {"save Form1.Picture1 scene.jpg", "must end in .bmp, .png, .svg or .pdf"},
        {"open", "missing FILE"},
        {"open experiment", "missing NAME"},
        {"open experiment a b", "unexpected text: b"},
        {"save setup", "missing FILE"},
        {"series VX4 0 1 5", "series of VX1, VX2, VX3 or Q, not VX4"},
        {"print echo now", "unexpected text"},
        {"series VX1 0,5 1 5", "bad number for FROM"},
        {"series VX1 0 1", "missing N"},
        {"series VX1 0 1 5.5", "bad number for N"},
        {"series VX1 0 1 5 6 7", "FRONTS is 1 or 0, not 7"},
        {"series VX1 0 1 5 6 1 0", "unexpected text"},
    };
    for (const auto& [line, message] : cases) {
        try {
            Parse(line, 7);
            ADD_FAILURE() << "accepted: " << line;
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.line(), 7) << line;
            EXPECT_NE(Str(e.message()).find(message), std::string::npos) << line << " -> " << Str(e.message());
        }
    }
}

// A word of half a million characters where a name, a number or an answer
// goes: the fault quotes its head alone.
TEST(ScriptParsing, AFaultQuotesOnlyTheHeadOfALongWord)
{
    const QString w(500'000, QLatin1Char('W'));
    const QString lines[] = {
        w + QStringLiteral(" Form1.Command13"),
        QStringLiteral("click ") + w,
        QStringLiteral("click ") + w + QStringLiteral(".Command1"),
        QStringLiteral("click Form1.") + w,
        QStringLiteral("click Form1.Command13 ") + w,
        QStringLiteral("answer ") + w,
        QStringLiteral("answer yes ") + w,
        QStringLiteral("at-step ") + w + QStringLiteral(" print windows"),
        QStringLiteral("mouse Form1.Picture1 ") + w + QStringLiteral(" 0"),
        QStringLiteral("export ") + w + QStringLiteral(" x.csv"),
        QStringLiteral("print state ") + w,
        QStringLiteral("print state ") + w + QStringLiteral("(1)"),
        QStringLiteral("print state Tk1(") + QString(5000, QLatin1Char('9')) + QStringLiteral(")"),
    };
    for (const QString& line : lines) {
        try {
            ParseCommand(line, 7, ProgramNames());
            ADD_FAILURE() << "accepted: " << Str(line.left(40));
        } catch (const ScriptError& e) {
            EXPECT_LT(e.message().size(), 150) << Str(line.left(40)) << " -> " << Str(e.message().left(300));
            EXPECT_TRUE(e.message().contains(QChar(0x2026))) << Str(e.message().left(300));
        }
    }
}

// The windows and tables a scenario may name are those it is given (for the
// program, its window registry's).
TEST(ScriptParsing, NamesAreThoseItIsGiven)
{
    const ScriptNames names{{QStringLiteral("Main"), QStringLiteral("Notes")}, {QStringLiteral("periods")}};
    const auto parsed = [&](const char* line) { return Describe(ParseCommand(QString::fromUtf8(line), 3, names)); };
    EXPECT_EQ(parsed("click Notes.Button1"), "click Notes.Button1");
    EXPECT_EQ(parsed("at-step 2 print geometry Main"), "at-step 2: print geometry Main");
    EXPECT_EQ(parsed("export periods a.csv"), "export periods [a.csv]");
    const std::pair<const char*, const char*> refused[] = {
        {"click Form1.Command13", "unknown window Form1 (Main..Notes)"},
        {"at-period 1 print Form1.Text1", "unknown window Form1 (Main..Notes)"},
        {"export experiment a.csv", "export experiment: no such table (periods)"},
    };
    for (const auto& [line, message] : refused) {
        try {
            parsed(line);
            ADD_FAILURE() << "accepted: " << line;
        } catch (const ScriptError& e) {
            EXPECT_EQ(Str(e.message()), message);
            EXPECT_EQ(e.line(), 3);
        }
    }
}

TEST(ScriptParsing, LinesCommentsAndOptions)
{
    const Script script =
        ParseText(QStringLiteral("\xFEFF#! --locale ru_RU\r\n"
                                 "# a comment\r\n"
                                 "\r\n"
                                 "click Form1.Command13\r\n"
                                 "   # indented comment\n"
                                 "\t\n"
                                 "set Form1.Text18 5 \r\n"
                                 "#! only the first line holds options\n"
                                 "print windows"));
    EXPECT_EQ(script.options(), QStringList({QStringLiteral("--locale"), QStringLiteral("ru_RU")}));
    const std::vector<Command> commands = script.commands();
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].line, 4);
    EXPECT_EQ(Describe(commands[1]), "set Form1.Text18 [5 ]");  // CR LF is no part of the text
    EXPECT_EQ(commands[1].line, 7);
    EXPECT_EQ(commands[2].line, 9);

    try {
        ParseText(QStringLiteral("print windows\n\n# x\nprint nothing.here\n"));
        ADD_FAILURE() << "accepted a bad line";
    } catch (const ScriptError& e) {
        EXPECT_EQ(e.line(), 4);
    }
}

// The line and message of the fault `read` raises, or {0, "no error"}.
template <class F>
std::pair<int, std::string> FaultOf(F&& read)
{
    try {
        read();
    } catch (const ScriptError& e) {
        return {e.line(), Str(e.message())};
    }
    return {0, "no error"};
}

// A scenario is refused at the line where it passes a bound, read no
// further: a longer line, a longer file.
TEST(ScriptParsing, ReadsAScenarioWithinItsBounds)
{
    const std::tuple<QByteArray, int, std::string> cases[] = {
        {"print windows\nprint windows\n", 0, "no error"},
        {"print windows\n\nprint windows!\n", 3, "a line longer than 13 bytes"},
        {"print windows\r\n", 1, "a line longer than 13 bytes"},  // the CR is a byte of the line
        {"print windows\nprint windows\nprint windows\n", 3, "a scenario longer than 40 bytes"},
        {QByteArray(40, '\n'), 0, "no error"},
        {QByteArray(41, '\n'), 41, "a scenario longer than 40 bytes"},
    };
    for (const auto& [text, line, message] : cases) {
        QBuffer buffer;
        buffer.setData(text);
        buffer.open(QIODevice::ReadOnly);
        EXPECT_EQ(FaultOf([&] { ReadScenario(buffer, 40, 13); }), std::make_pair(line, message)) << Str(text);
    }

    // An input without end ends at once at the first bound it passes.
    QFile zeros(QStringLiteral("/dev/zero"));
    ASSERT_TRUE(zeros.open(QIODevice::ReadOnly));
    EXPECT_EQ(FaultOf([&] { ReadScenario(zeros); }), std::make_pair(1, std::string("a line longer than 1048576 bytes")));
    struct EndlessPrints : QIODevice {
        qint64 readData(char* data, qint64 most) override
        {
            for (qint64 i = 0; i < most; ++i)
                data[i] = "print windows\n"[at++ % 14];
            return most;
        }
        qint64 writeData(const char*, qint64) override { return -1; }
        bool isSequential() const override { return true; }
        qint64 at = 0;
    } prints;
    prints.open(QIODevice::ReadOnly);
    EXPECT_EQ(FaultOf([&] { ReadScenario(prints); }),
              std::make_pair(int(MaxScenarioBytes / 14) + 1, std::string("a scenario longer than 67108864 bytes")));
}

// Bytes that are no UTF-8 are refused at their line, comments included,
// before anything is performed: none becomes U+FFFD in a box or a file name.
TEST(ScriptParsing, RefusesBytesThatAreNoUtf8)
{
    const std::pair<QByteArray, int> cases[] = {
        {"print windows\nset Form1.Text21 \xFF\xFE\n", 2},
        {"# \xC0\xAF an overlong slash\n", 1},
        {"print windows\n\nset Form1.Text21 \xE2\x82\n", 3},      // cut short
        {"set Form1.Text21 \xED\xA0\x80\n", 1},                    // a surrogate
        {"set Form1.Text21 \xF4\x90\x80\x80\n", 1},                // beyond U+10FFFF
    };
    for (const auto& [text, line] : cases)
        EXPECT_EQ(FaultOf([&] { Script(text, ProgramNames()); }), std::make_pair(line, std::string("not valid UTF-8"))) << Str(text);
    const Script russian(QByteArray("\xEF\xBB\xBFset Form1.Text21 \xD0\x96\xE2\x82\xAC\xF0\x9F\x98\x80\n"), ProgramNames());
    ASSERT_EQ(russian.commands().size(), 1u);
    EXPECT_EQ(russian.commands()[0].text, QStringLiteral("Ж€") + QString::fromUcs4(U"\U0001F600", 1));
}

TEST(ScriptOutput, ReportPrintsLineByLine)
{
    const std::vector<ReportPrint> prints = {
        {599.9, QStringLiteral("Tk1(0)= 5")},
        {591, QStringLiteral("v1n= 0,25\r\nv1k= 0,5")},
        {582.25, QStringLiteral("конец\r\n")},
        {1e-5, QStringLiteral("a\nb")},
    };
    const QStringList expected = {
        QStringLiteral("@ 599.9"),     QStringLiteral("| Tk1(0)= 5"), QStringLiteral("@ 591"),
        QStringLiteral("| v1n= 0,25"), QStringLiteral("| v1k= 0,5"),  QStringLiteral("@ 582.25"),
        QStringLiteral("| конец"),     QStringLiteral("| "),          QStringLiteral("@ 1e-05"),
        QStringLiteral("| a\\nb"),
    };
    EXPECT_EQ(ReportLines(prints), expected);
    EXPECT_TRUE(ReportLines({}).isEmpty());
}

// The program's main window in a Russian locale, with a runner whose output
// lines are kept.
struct ScriptedSession : ::testing::Test {
    test::ScopedLocale locale{"ru_RU"};
    RecordedDialogs dialogs;
    Program program{dialogs};
    Form1& f = program.form1();
    ExperimentState& s = program.state();
    QStringList out;
    Runner runner{program, dialogs, [this](const QString& line) { out << line; }};

    ScriptedSession() { program.start(); }

    void run(const char* text) { runner.run(ParseText(QString::fromUtf8(text))); }

    // The line and message of the script error `text` raises.
    std::pair<int, std::string> fault(const char* text)
    {
        try {
            run(text);
        } catch (const ScriptError& e) {
            return {e.line(), Str(e.message())};
        }
        return {0, "no error"};
    }

    std::vector<std::string> lines() const
    {
        std::vector<std::string> v;
        for (const QString& l : out)
            v.push_back(Str(l));
        return v;
    }
};

using Lines = std::vector<std::string>;

TEST_F(ScriptedSession, MessagesPrintAsTheyHappenAmongThePrints)
{
    run("print Form1.Text17\n"
        "set Form1.Text18 5а\n"
        "click Form1.Command13\n"
        "print state T00\n"
        "set Form1.Text18 5\n"
        "click Form1.Command13\n"
        "print Form1.Text24\n");
    EXPECT_EQ(lines(), (Lines{"Form1.Text17 = Text17", "message Vexlo3: Введите правильно данные", "T00 = 0",
                              "Form1.Text24 = 1"}));
}

TEST_F(ScriptedSession, ControlsPrintAsTheyShow)
{
    run("click Form1.Check9\n"
        "click Form1.Option5\n"
        "print Form1.Check9\n"
        "print Form1.Check1\n"
        "print Form1.Option4\n"
        "print Form1.Option5\n"
        "print Form1.Label14\n"
        "print Form1.Command13\n"
        "print Form1.Frame5\n"
        "print Form1.PaceBox\n"
        "set Form1.PaceBox 5000 шагов/с\n"
        "print Form1.PaceBox\n");
    EXPECT_EQ(lines(), (Lines{"Form1.Check9 = 0", "Form1.Check1 = 1", "Form1.Option4 = 0", "Form1.Option5 = 1",
                              "Form1.Label14 = Масштаб для рисунка,км/см", "Form1.Command13 = Задать T00, с",
                              "Form1.Frame5 = исходные данные", "Form1.PaceBox = без ограничения",
                              "Form1.PaceBox = 5000 шагов/с"}));
    EXPECT_EQ(f.StatusBar->pace(), 5000);
}

// `set` types over the help text as a user would: a line keeps what fits
// within the box's bound.
TEST_F(ScriptedSession, TheHelpTextTakesLinesUpToItsBound)
{
    out.clear();
    run(("click Form1.Command8\nset Form2.Text1 " + std::string(20'000, 'w') + "\nprint Form2.Text1\n").c_str());
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out[0], QStringLiteral("Form2.Text1 = ") + QString(BoundedTextBox::MaxLine, QLatin1Char('w')));
}

TEST_F(ScriptedSession, AsForAUserDisabledControlsDoNothing)
{
    f.Command13->setEnabled(false);
    f.Text18->setEnabled(false);
    f.Text12->setReadOnly(true);
    run("set Form1.Text18 abc\n"
        "set Form1.Text12 abc\n"
        "set Form1.Text19 abc\n"
        "click Form1.Command13\n"
        "print Form1.Text18\n"
        "print Form1.Text12\n"
        "print Form1.Text19\n");
    EXPECT_EQ(lines(), (Lines{"Form1.Text18 = 5", "Form1.Text12 = 20", "Form1.Text19 = abc"}));
}

TEST_F(ScriptedSession, MousePressesThePictureAtUserCoordinates)
{
    std::vector<std::tuple<float, float, Qt::MouseButton>> presses;
    QObject::connect(
        f.Picture1, &PictureBox::mousePressed,
        [&](float x, float y, Qt::MouseButton b, Qt::KeyboardModifiers) { presses.emplace_back(x, y, b); });
    run("mouse Form1.Picture1 12.5 -2\n");
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_EQ(presses[0], std::make_tuple(12.5f, -2.0f, Qt::LeftButton));
}

TEST_F(ScriptedSession, AnswersComeFromTheQueueThenNo)
{
    run("answer yes 2\nanswer no\n");
    const int answers[] = {dialogs.ask(QStringLiteral("Vexlo4"), QStringLiteral("ПРОДОЛЖИТЬ\r\nЭКСПЕРИМЕНТ")),
                           dialogs.ask(QStringLiteral("Vexlo2"), QStringLiteral("ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ")),
                           dialogs.ask(QStringLiteral("Vexlo2"), QStringLiteral("ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ")),
                           dialogs.ask(QStringLiteral("Vexlo2"), QStringLiteral("ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ"))};
    EXPECT_EQ(std::vector<int>(std::begin(answers), std::end(answers)),
              (std::vector<int>{Dialogs::Yes, Dialogs::Yes, Dialogs::No, Dialogs::No}));
    EXPECT_EQ(lines(),
              (Lines{"question Vexlo4: ПРОДОЛЖИТЬ\\nЭКСПЕРИМЕНТ -> yes",
                     "question Vexlo2: ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ -> yes", "question Vexlo2: ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ -> no",
                     "question Vexlo2: ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ -> no (unanswered)"}));
}

// A COUNT is held as a count: the largest ones take no room, and the
// answers keep their order.
TEST_F(ScriptedSession, CountsOfAnswersAreHeldAsCounts)
{
    run("answer yes 2\nanswer yes\nanswer no 2147483647\nanswer no 2147483647\nanswer yes\n");
    std::vector<int> answers;
    for (int i = 0; i < 4; ++i)
        answers.push_back(dialogs.ask(QStringLiteral("Vexlo2"), QStringLiteral("ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ")));
    EXPECT_EQ(answers, (std::vector<int>{Dialogs::Yes, Dialogs::Yes, Dialogs::Yes, Dialogs::No}));
    EXPECT_EQ(lines().back(), "question Vexlo2: ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ -> no");
}

TEST_F(ScriptedSession, WrongControlsAreScriptErrorsWithTheirLine)
{
    const std::tuple<const char*, int, const char*> cases[] = {
        {"print Form1.Text18\nprint Form1.Text99\n", 2, "no control Text99 in Form1"},
        {"print Form3.Text1\n", 1, "Form3 is not open"},
        {"click Form1.Text1\n", 1, "Form1.Text1 is not a button, check box or option button"},
        {"set Form1.Command13 5\n", 1, "Form1.Command13 is not a text box"},
        {"mouse Form1.Text1 1 1\n", 1, "Form1.Text1 is not a picture"},
        {"print Form1.Picture1\n", 1, "Form1.Picture1 has no text to print"},
        {"save Form1.Text1 a.bmp\n", 1, "Form1.Text1 is not a picture"},
        {"\n\nsave Form1.Picture1 no/such/folder/a.bmp\n", 3, "cannot write no/such/folder/a.bmp: No such file or directory"},
        {"set Form1.PaceBox 5000\n", 1,
         "Form1.PaceBox offers 1000 шагов/с, 5000 шагов/с, 25000 шагов/с, без ограничения, not 5000"},
    };
    for (const auto& [text, line, message] : cases)
        EXPECT_EQ(fault(text), std::make_pair(line, std::string(message))) << text;
    EXPECT_EQ(lines(), Lines{"Form1.Text18 = 5"});
}

// The scenario names the file: a link standing there is refused as well as
// anything that is no regular file, and none of them changes.
TEST_F(ScriptedSession, WritesNeitherThroughALinkNorInPlaceOfADevice)
{
    QTemporaryDir dir;
    const QDir d(dir.path());
    const QString other = d.filePath(QStringLiteral("other.txt"));
    ASSERT_TRUE(test::MakeFile(other, "keep me"));
    ASSERT_TRUE(test::MakeLink(other, d.filePath(QStringLiteral("link.bmp"))));
    ASSERT_TRUE(test::MakeLink(other, d.filePath(QStringLiteral("link.csv"))));
    ASSERT_TRUE(test::MakeLink(d.filePath(QStringLiteral("made.png")), d.filePath(QStringLiteral("dangling.png"))));
    const std::string node = test::MakeDeviceOrFifo(d.filePath(QStringLiteral("full")));
    ASSERT_NE(node, "none");
    ASSERT_TRUE(test::MakeFifo(d.filePath(QStringLiteral("fifo.bmp"))));
    ASSERT_TRUE(d.mkdir(QStringLiteral("folder.csv")));
    run("click Form1.Command14\nclick Form1.Command12\n");  // a sweep to export

    const std::pair<const char*, const char*> cases[] = {
        {"save Form1.Picture1 %1/link.bmp", "a symbolic link"},
        {"save Form1.Picture1 %1/dangling.png", "a symbolic link"},
        {"save Form1.Picture1 %1/fifo.bmp", "not a regular file"},
        {"export sweep %1/link.csv", "a symbolic link"},
        {"export sweep %1/full", "not a regular file"},
        {"export sweep %1/folder.csv", "a folder"},
        {"save setup %1/link.csv", "a symbolic link"},
        {"save setup %1/full", "not a regular file"},
    };
    for (const auto& [command, why] : cases) {
        const QString line = QString::fromUtf8(command).arg(dir.path());
        const QString target = line.section(QLatin1Char(' '), 2);
        EXPECT_EQ(fault((line + QLatin1Char('\n')).toUtf8().constData()),
                  std::make_pair(1, Str(QStringLiteral("cannot write %1: ").arg(target)) + why));
    }
    EXPECT_EQ(test::ContentOf(other), "keep me");
    EXPECT_EQ(test::KindAt(d.filePath(QStringLiteral("made.png"))), "none");
    EXPECT_EQ(test::KindAt(d.filePath(QStringLiteral("full"))), node);
    EXPECT_EQ(test::KindAt(d.filePath(QStringLiteral("fifo.bmp"))), "fifo");
    EXPECT_EQ(d.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size(), 7);
}

TEST_F(ScriptedSession, SavesThePicturesKeptImage)
{
    QTemporaryDir dir;
    const QString bmp = dir.filePath(QStringLiteral("scene.bmp"));
    const QString png = dir.filePath(QStringLiteral("scene.png"));
    runner.run(ParseText(QStringLiteral("save Form1.Picture1 %1\nsave Form1.Picture1 %2\n").arg(bmp, png)));
    for (const QString& file : {bmp, png}) {
        QImage image(file);
        ASSERT_FALSE(image.isNull()) << Str(file);
        EXPECT_EQ(image.size(), f.Picture1->surface().size());
        EXPECT_EQ(image.convertToFormat(QImage::Format_RGB32),
                  f.Picture1->surface().image().convertToFormat(QImage::Format_RGB32));
    }
}

TEST_F(ScriptedSession, WindowsAndGeometry)
{
    run("print windows\n"
        "print geometry Form1\n"
        "print geometry Form1.Command10\n"
        "click Form1.Command16\n"
        "print windows\n");
    EXPECT_EQ(lines(), (Lines{"Form1", "Form1 geometry = 4 30 792 596", "Form1.Command10 geometry = 8 16 41 17",
                              "Form1 (hidden)"}));
}

// The series' table as the report prints it and as `export series` writes
// it: the same rows, the report's numbers the file's cut to six decimals.
TEST_F(ScriptedSession, SeriesTableReadBackMatchesTheReport)
{
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("series.csv"));
    runner.run(ParseText(QStringLiteral("click Form1.Command10\n"
                                          "set Form1.Text1 1625\n"
                                          "set Form1.Text5 0\n"
                                          "set Form1.Text3 0\n"
                                          "click Form1.Check5\n"
                                          "series VX2 -0.5 0.5 21 3 0\n"
                                          "export series %1\n")
                               .arg(csv)));
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList written = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    const QStringList printed = program.report().prints().back().text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(written.size(), 22);
    EXPECT_EQ(printed[1].trimmed().split(QStringLiteral("    ")), written[0].split(QLatin1Char(';')));
    const QRegularExpression gap(QStringLiteral(" {2,}"));
    for (int row = 1; row < written.size(); ++row) {
        const QStringList fields = written[row].split(QLatin1Char(';'));
        const QStringList shown = printed[row + 1].trimmed().split(gap);
        ASSERT_EQ(fields.size(), shown.size()) << row;
        for (int k = 0; k < fields.size(); ++k) {
            const std::string where = std::to_string(row) + ":" + std::to_string(k) + " " + Str(shown[k]);
            if (fields[k].isEmpty()) {
                EXPECT_TRUE(shown[k] == QLatin1String("-") || (k == 2 && shown[k] == "время сигнала больше T00"))
                    << where;
                continue;
            }
            const double value = ParseNumber(fields[k]).value();
            if (k == 1)  // the varied value, in 15 digits
                EXPECT_NEAR(ParseNumber(shown[k]).value(), value, 1e-14) << where;
            else if (k == 0 || k == 4)  // the point's number and its periods
                EXPECT_EQ(ParseNumber(shown[k]).value(), value) << where;
            else
                EXPECT_EQ(ParseNumber(shown[k]), TruncateTo(value, 1000000)) << where;
        }
    }
    EXPECT_EQ(lines(), Lines{"message Vexlo4: Не рассчитано точек серии: 11 из 21\\nсигнал шел дольше условного "
                             "периода T00: 11; с «Фронты от излучения» такого ограничения нет"});
}

// During a series the timed commands have their turn after every point:
// at-step counts the points.
TEST_F(ScriptedSession, SeriesStoppedAfterAGivenPoint)
{
    run("click Form1.Command10\n"
        "set Form1.Text1 1625\n"
        "set Form1.Text5 0\n"
        "set Form1.Text3 0\n"
        "at-step 3 click Form1.Command2\n"
        "series VX2 -0.15 0.3 10 3\n"
        "print Form1.RunStatus\n"
        "at-step 1 series VX2 0 1 5 3\n"
        "click Form1.Command13\n"
        "at-step 1 click Form1.Command2\n"
        "click Form1.Command1\n"
        "print Form1.RunStatus\n");
    EXPECT_EQ(f.seriesTable().count(QStringLiteral("\r\n")), 4);
    // A series asked for during a run waits as its button does: not at all.
    EXPECT_EQ(lines(), (Lines{"Form1.RunStatus = Серия: 3 из 10", "Form1.RunStatus = Период: 1    T = 0,002 с"}));
}

// --- timed commands --------------------------------------------------------

// A stand-in for the stepping loop: `steps` steps, each advancing the step
// count, every third one the period, ending when StopFlag is set, and
// yielding once per step.
struct TimedCommands : ScriptedSession {
    QPushButton* loop = new QPushButton(&f);
    int steps = 10;

    TimedCommands()
    {
        loop->setObjectName(QStringLiteral("Loop"));
        QObject::connect(loop, &QPushButton::clicked, [this] {
            for (int i = 1; i <= steps; ++i) {
                ++s.StepCount;
                if (s.StepCount % 3 == 0)
                    ++s.PeriodNo;
                if (s.StopFlag == 1)
                    return;
                YieldToWindows(program);
            }
        });
        s.PeriodNo = 1;
    }
};

TEST_F(TimedCommands, FireOnceAtTheirStepOrPeriod)
{
    run("at-step 4 print state StepCount\n"
        "at-period 2 print state StepCount\n"
        "at-period 4 print state PeriodNo\n"
        "click Form1.Loop\n");
    EXPECT_EQ(lines(), (Lines{"StepCount = 3", "StepCount = 4", "PeriodNo = 4"}));
    EXPECT_EQ(s.StepCount, 10);
    EXPECT_TRUE(runner.waiting().empty());
}

TEST_F(TimedCommands, StepsCountFromTheClickThatStartedOrContinuedTheRun)
{
    run("click Form1.Loop\n"
        "at-step 2 print state StepCount\n"
        "at-step 20 print state StepCount\n"
        "click Form1.Loop\n");
    EXPECT_EQ(lines(), Lines{"StepCount = 12"});
    // The run never came to step 20: the command still waits, for a later run.
    ASSERT_EQ(runner.waiting().size(), 1u);
    EXPECT_EQ(runner.waiting()[0]->line, 3);
}

TEST_F(TimedCommands, DrivenByTheYieldItself)
{
    run("at-step 2 print windows\n"
        "at-period 3 print state PeriodNo\n");
    YieldToWindows(program);
    EXPECT_TRUE(out.isEmpty());
    YieldToWindows(program);
    EXPECT_EQ(lines(), Lines{"Form1"});
    s.PeriodNo = 3;
    YieldToWindows(program);
    YieldToWindows(program);
    EXPECT_EQ(lines(), (Lines{"Form1", "PeriodNo = 3"}));
}

TEST_F(TimedCommands, ThoseDueTogetherFireInFileOrder)
{
    run("at-period 2 print state Tcur\n"
        "at-step 1 print state StepCount\n"
        "at-step 1 print state PeriodNo\n");
    s.PeriodNo = 2;
    YieldToWindows(program);
    EXPECT_EQ(lines(), (Lines{"Tcur = 0", "StepCount = 0", "PeriodNo = 2"}));
}

// A timed click that starts a second run inside the yield: the nested run's
// yields count on, and no command fires twice.
// Kept by their counts, those due at once still fire in the order of the file.
TEST_F(TimedCommands, ThoseDueTogetherFireInFileOrderWhateverTheirCounts)
{
    run("at-period 3 print state Tcur\n"
        "at-step 2 print state StepCount\n"
        "at-period 2 print state PeriodNo\n"
        "at-step 1 print windows\n");
    s.PeriodNo = 3;
    YieldToWindows(program);
    EXPECT_EQ(lines(), (Lines{"Tcur = 0", "PeriodNo = 3", "Form1"}));
    YieldToWindows(program);
    EXPECT_EQ(lines(), (Lines{"Tcur = 0", "PeriodNo = 3", "Form1", "StepCount = 0"}));
    EXPECT_TRUE(runner.waiting().empty());
}

TEST_F(TimedCommands, ANestedRunKeepsCounting)
{
    run("at-step 2 click Form1.Loop\n"
        "at-step 5 print state StepCount\n"
        "at-step 12 print state StepCount\n"
        "click Form1.Loop\n");
    EXPECT_EQ(lines(), (Lines{"StepCount = 5", "StepCount = 12"}));
    EXPECT_EQ(s.StepCount, 20);
}

// A fault inside a run stops it, as "Остановить" does, and the script ends
// with the line of the timed command once the run has returned.
TEST_F(TimedCommands, AFaultInARunStopsIt)
{
    steps = 1000;
    const auto [line, message] = fault(
        "at-step 5 print Form1.Nothing\n"
        "at-step 7 print state StepCount\n"
        "click Form1.Loop\n"
        "print windows\n");
    EXPECT_EQ(line, 1);
    EXPECT_EQ(message, "no control Nothing in Form1");
    EXPECT_EQ(s.StopFlag, 1);
    EXPECT_LT(s.StepCount, 1000);
    EXPECT_TRUE(out.isEmpty());
}

TEST(TimedCommandsAfterTheRunner, AreGone)
{
    test::ScopedLocale locale("ru_RU");
    RecordedDialogs dialogs;
    Program program(dialogs);
    QStringList out;
    {
        Runner runner(program, dialogs, [&](const QString& line) { out << line; });
        runner.run(ParseText(QStringLiteral("at-step 1 print windows\n")));
    }
    YieldToWindows(program);
    EXPECT_TRUE(out.isEmpty());
    dialogs.message(QStringLiteral("Vexlo4"), QStringLiteral("Ошибка решения"));
    EXPECT_TRUE(out.isEmpty());
}

}  // namespace
}  // namespace vexlo::script
