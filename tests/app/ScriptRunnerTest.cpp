#include "app/ScriptRunner.h"

#include "surfaces/PictureBox.h"
#include "tests/support/Locale.h"
#include "windows/EventYield.h"
#include "windows/Form1.h"
#include "windows/Program.h"
#include "windows/RunStatusBar.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vexlo::script {
namespace {

std::string Str(const QString& s) { return s.toStdString(); }

// A parsed command in one line, to compare with what a case expects.
std::string Describe(const Command& c)
{
    const std::string verb = c.verb->words;
    const std::string target = Str(c.target()), text = " [" + Str(c.text) + "]";
    if (verb == "set" || verb == "save")
        return verb + " " + target + text;
    if (verb == "click" || verb == "print" || verb == "print geometry")
        return verb + " " + target;
    if (verb == "answer")
        return verb + (c.answer == Dialogs::Yes ? " yes " : " no ") + std::to_string(c.count);
    if (verb == "answer file")
        return verb + text;
    if (verb == "at-period" || verb == "at-step")
        return verb + " " + std::to_string(c.n) + ": " + Describe(*c.timed);
    if (verb == "mouse")
        return verb + " " + target + " " + Str(ShortestRoundTripText(c.x)) + " " + Str(ShortestRoundTripText(c.y));
    if (verb == "print state")
        return verb + " " + Str(c.quantity.text());
    if (verb == "export")
        return verb + " " + Str(c.what) + text;
    return verb;
}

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
        {"print state T00", "print state T00"},
        {"print state Tk1( 5 )", "print state Tk1(5)"},
        {"print report", "print report"},
        {"print windows", "print windows"},
        {"print geometry Form1", "print geometry Form1"},
        {"print geometry Form1.Picture1", "print geometry Form1.Picture1"},
        {"save Form1.Picture1 my picture.BMP", "save Form1.Picture1 [my picture.BMP]"},
        {"save Form5.Picture1 out/graph.png", "save Form5.Picture1 [out/graph.png]"},
    };
    for (const auto& [line, parsed] : cases)
        EXPECT_EQ(Parsed(line), parsed) << line;
}

TEST(ScriptParsing, RefusesWhatIsNoCommand)
{
    const std::pair<const char*, const char*> cases[] = {
        {"press Form1.Command13", "unknown command press"},
        {"Click Form1.Command13", "unknown command Click"},
        {"click Form9.Command1", "unknown window Form9"},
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
        {"print state", "not a quantity"},
        {"print state Foo", "no quantity Foo"},
        {"print state X", "needs an index"},
        {"print state Tk1(101)", "beyond Tk1(0..100)"},
        {"print report now", "unexpected text"},
        {"print geometry", "missing WINDOW"},
        {"save Form1.Picture1", "missing FILE"},
        {"save Form1.Picture1 scene.jpg", "must end in .bmp or .png"},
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
    EXPECT_EQ(script.options, QStringList({QStringLiteral("--locale"), QStringLiteral("ru_RU")}));
    ASSERT_EQ(script.commands.size(), 3u);
    EXPECT_EQ(script.commands[0].line, 4);
    EXPECT_EQ(Describe(script.commands[1]), "set Form1.Text18 [5 ]");  // CR LF is no part of the text
    EXPECT_EQ(script.commands[1].line, 7);
    EXPECT_EQ(script.commands[2].line, 9);

    try {
        ParseText(QStringLiteral("print windows\n\n# x\nprint nothing.here\n"));
        ADD_FAILURE() << "accepted a bad line";
    } catch (const ScriptError& e) {
        EXPECT_EQ(e.line(), 4);
    }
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

    void run(const char* text) { runner.run(ParseText(QString::fromUtf8(text)).commands); }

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
        {"\n\nsave Form1.Picture1 no/such/folder/a.bmp\n", 3, "cannot write no/such/folder/a.bmp"},
        {"set Form1.PaceBox 5000\n", 1,
         "Form1.PaceBox offers 1000 шагов/с, 5000 шагов/с, 25000 шагов/с, без ограничения, not 5000"},
    };
    for (const auto& [text, line, message] : cases)
        EXPECT_EQ(fault(text), std::make_pair(line, std::string(message))) << text;
    EXPECT_EQ(lines(), Lines{"Form1.Text18 = 5"});
}

TEST_F(ScriptedSession, SavesThePicturesKeptImage)
{
    QTemporaryDir dir;
    const QString bmp = dir.filePath(QStringLiteral("scene.bmp"));
    const QString png = dir.filePath(QStringLiteral("scene.png"));
    runner.run(ParseText(QStringLiteral("save Form1.Picture1 %1\nsave Form1.Picture1 %2\n").arg(bmp, png)).commands);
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
        runner.run(ParseText(QStringLiteral("at-step 1 print windows\n")).commands);
    }
    YieldToWindows(program);
    EXPECT_TRUE(out.isEmpty());
    dialogs.message(QStringLiteral("Vexlo4"), QStringLiteral("Ошибка решения"));
    EXPECT_TRUE(out.isEmpty());
}

}  // namespace
}  // namespace vexlo::script
