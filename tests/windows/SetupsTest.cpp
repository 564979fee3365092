// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/program/Setups.h"

#include "windows/forms/Form1.h"
#include "windows/forms/Form3.h"
#include "windows/forms/Form5.h"
#include "windows/forms/Form6.h"
#include "windows/kit/Controls.h"
#include "windows/program/EventYield.h"
#include "windows/program/MainMenu.h"
#include "windows/program/Program.h"
#include "windows/program/SetupWindows.h"
#include "windows/run/RunStatusBar.h"

#include "core/LineBound.h"
#include "core/NumberText.h"
#include "core/SetupFile.h"
#include "surfaces/PictureBox.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/SpecialFiles.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <optional>
#include <set>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace vexlo {
namespace {

using test::Str;
using SetupFiles = test::MainWindowFixture<test::Russian>;

template <class T>
T* Control(Program& program, const char* window, const char* name)
{
    ProgramWindow* w = program.window(QString::fromLatin1(window));
    return w ? w->findChild<T*>(QString::fromLatin1(name)) : nullptr;
}

// What the set-up's windows show: every box's text, every check box's and
// option's state, by window and name; the pace, v0 and the notes.
std::map<std::string, std::string> Shown(Program& program)
{
    std::map<std::string, std::string> out;
    for (const SetupWindowRow& row : SetupWindowRows()) {
        if (!program.window(QString::fromLatin1(row.window)))
            continue;
        const std::string w = std::string(row.window) + ".";
        for (const char* name : row.boxes)
            out[w + name] = Str(Control<QLineEdit>(program, row.window, name)->text());
        for (const char* name : row.checks)
            out[w + name] = Control<QCheckBox>(program, row.window, name)->isChecked() ? "1" : "0";
        for (const auto& group : row.optionGroups)
            for (const char* name : group)
                out[w + name] = Control<QRadioButton>(program, row.window, name)->isChecked() ? "1" : "0";
    }
    out["pace"] = std::to_string(program.form1().StatusBar->pace());
    out["v0"] = Str(ShortestRoundTripText(program.state().v0.value()));
    if (Form6* notes = program.window<Form6>())
        out["notes"] = Str(notes->title() + QLatin1Char('|') + notes->note());
    return out;
}

// Every control a set-up holds in the windows that exist changed from its
// start: numbers of all forms and texts that are none in the boxes, each check
// box the other way (of an exclusive group the last ticked alone), the first
// option of each group that is not the start one.
void ChangeEveryControl(Program& program)
{
    const char* const typed[] = {"1,25E-3", "-17", "  7 ", "3,344556E-27", "текст", "299792,5", "", "12,5"};
    int i = 0;
    for (const SetupWindowRow& row : SetupWindowRows()) {
        if (!program.window(QString::fromLatin1(row.window)))
            continue;
        for (const char* name : row.boxes) {
            const QString text = QString::fromUtf8(typed[i % std::size(typed)]);
            Control<QLineEdit>(program, row.window, name)->setText(i % 3 ? text : text + QString::number(i));
            ++i;
        }
        for (const char* name : row.checks) {
            auto* check = Control<QCheckBox>(program, row.window, name);
            check->setChecked(!StartStateOf(check));
        }
        for (const auto& group : row.oneAtMost)
            Control<QCheckBox>(program, row.window, group.back())->setChecked(true);
        for (const auto& group : row.optionGroups)
            for (const char* name : group)
                if (auto* option = Control<QRadioButton>(program, row.window, name); !StartStateOf(option)) {
                    option->click();
                    break;
                }
    }
    program.form1().StatusBar->choosePace(1000);
    program.state().v0 = 12345.5;
    Form6& notes = program.getOrCreate<Form6>();
    notes.setNote(QStringLiteral("Урок «1»"), QStringLiteral("Строка 1\n\n\tстрока 3 \"в кавычках\""));
}

// The same texts as a locale with a decimal point shows them.
std::map<std::string, std::string> WithDecimalPoint(std::map<std::string, std::string> shown)
{
    for (auto& [name, text] : shown)
        if (name != "notes" && LocaleFreeNumber(QString::fromStdString(text)))
            text = Str(*LocaleFreeNumber(QString::fromStdString(text)));
    return shown;
}

TEST_F(SetupFiles, EveryControlComesBackInAFreshStartUnderEitherLocale)
{
    program.start();
    program.open(QStringLiteral("Form3"));
    program.open(QStringLiteral("Form5"));
    program.open(QStringLiteral("Form8"));
    program.open(QStringLiteral("Form9"));
    ChangeEveryControl(program);
    const auto saved = Shown(program);
    const auto savedInC = WithDecimalPoint(saved);
    ASSERT_EQ(saved.at("Form1.Check6"), "1");
    ASSERT_EQ(saved.at("Form1.Check2"), "0");
    const QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("урок.vexlo"));
    ASSERT_TRUE(program.setups().write(file, LinkRule::Refuse));

    for (const char* locale : {"C", "ru_RU"}) {
        test::ScopedLocale inLocale(locale);
        RecordedDialogs freshDialogs;
        Program fresh(freshDialogs);
        fresh.start();
        ASSERT_TRUE(fresh.setups().open(file)) << locale;
        EXPECT_TRUE(freshDialogs.entries().empty()) << locale;
        const auto opened = Shown(fresh);
        EXPECT_EQ(opened, std::string(locale) == "C" ? savedInC : saved) << locale;
        EXPECT_TRUE(fresh.window<Form6>()->isVisible());  // the set-up has a note
        fresh.closeAllWindows();
    }
}

// A lesson starts on clean pictures: opening a set-up leaves the main
// picture as the program starts it (the scene grid), the centrifuges' frame
// without the curves and points drawn on it, and no earlier run in «Крупно»'s bar.
TEST_F(SetupFiles, OpeningStartsFromCleanPictures)
{
    program.start();
    const QImage startPicture = f.Picture1->surface().image();
    f.Command9->click();
    program.window<Form3>()->Command6->click();
    Form5& centrifuges = *program.window<Form5>();
    const QImage startFrame = centrifuges.Picture4->surface().image();

    dialogs.queueAnswers(Dialogs::Yes, 10);
    f.StatusBar->choosePace(0);
    f.Command13->click();
    runToPeriod(3);
    ASSERT_TRUE(f.StatusBar->lastRun());
    f.Command14->click();
    f.Command12->click();
    centrifuges.Command1->click();
    centrifuges.Command3->click();
    ASSERT_NE(f.Picture1->surface().image(), startPicture);
    ASSERT_NE(centrifuges.Picture4->surface().image(), startFrame);

    const QString path = ReadyExperimentFile(QStringLiteral("6-kundig-rotor"));
    ASSERT_FALSE(path.isEmpty());
    ASSERT_TRUE(program.setups().open(path));
    EXPECT_EQ(f.Picture1->surface().image(), startPicture);
    EXPECT_EQ(centrifuges.Picture4->surface().image(), startFrame);  // the set-up's frame is the start one
    EXPECT_FALSE(f.StatusBar->lastRun());
    EXPECT_EQ(program.table(QStringLiteral("sweep")), QString());  // no curve on the picture
}

// Every box, check box and option of a window that set-ups hold was built
// from a row, which says what set-ups do with it, and a set-up holds exactly
// those whose rows say held, each once and as its kind: a control added to a
// window's rows is saved and opened with no other change. A window with
// controls that rows mark held is one that set-ups hold.
TEST_F(SetupFiles, ASetupHoldsEveryControlWhoseRowSaysSoAndNoOther)
{
    std::map<std::string, std::multiset<std::string>> held;  // "box Text1", "option Option3", ... by window
    for (const SetupWindowRow& row : SetupWindowRows()) {
        auto& names = held[row.window];
        for (const char* n : row.boxes)
            names.insert(std::string("box ") + n);
        for (const char* n : row.checks)
            names.insert(std::string("check ") + n);
        for (const auto& group : row.optionGroups)
            for (const char* n : group)
                names.insert(std::string("option ") + n);
    }
    ASSERT_TRUE(held.count("Form1"));
    for (const QString& name : Program::WindowNames()) {
        ProgramWindow* w = program.getOrCreate(name);
        const bool holds = held.count(Str(name));
        std::multiset<std::string> marked;
        for (QWidget* c : w->findChildren<QWidget*>()) {
            const char* kind = qobject_cast<QLineEdit*>(c)      ? "box "
                               : qobject_cast<QCheckBox*>(c)    ? "check "
                               : qobject_cast<QRadioButton*>(c) ? "option "
                                                                : nullptr;
            if (!kind || c->window() != w)  // a dialog of the window has its own
                continue;
            const std::optional<SetupRole> role = SetupRoleOf(c);
            EXPECT_TRUE(role || !holds) << Str(name) << "." << Str(c->objectName()) << " was built from no row";
            if (role == SetupRole::Held)
                marked.insert(kind + Str(c->objectName()));
        }
        EXPECT_EQ(holds ? held[Str(name)] : std::multiset<std::string>{}, marked) << Str(name);
    }
}

// A window of every kind of row, in tables of its layout: what a set-up
// holds of it are the held boxes, check boxes and options, kind by kind in
// the order of the rows (a frame's where the frame is); the options of each
// frame are a group, and so are its check boxes that are OneAtMost, and
// those outside the frames.
struct Lesson : ProgramWindow {
    explicit Lesson(Program& program);
    static std::span<const RowTable<Lesson>> Layout();

    QLineEdit *Speed, *Now, *Gap, *Note;
    QGroupBox *Bodies, *Units;
    QRadioButton *Near, *Far, *Metres, *Kilometres, *Guess;
    QCheckBox *Exact, *Rough, *Mark, *Report, *Heard, *Pick1, *Pick2;
    QLabel* Unit;
    QPushButton* Go;
    void Go_Click() {}
};

constexpr Place At(int left, int top) { return {.left = left, .top = top, .width = 600}; }

const BoxRow<Lesson> LessonBoxes[] = {
    {.box = &Lesson::Speed, .name = "Speed", .tip = "V", .place = At(120, 120), .startText = "1"},
    {.box = &Lesson::Now, .name = "Now", .tip = "T", .place = At(840, 120), .startText = "0",
     .setup = SetupRole::Shown},
};

const FrameChild<Lesson> BodiesHold[] = {
    OptionRow<Lesson>{.option = &Lesson::Near, .name = "Near", .tip = "N", .place = At(60, 240), .chosen = true},
    BoxRow<Lesson>{.box = &Lesson::Gap, .name = "Gap", .tip = "G", .place = At(700, 240), .startText = "2"},
    CheckRow<Lesson>{.check = &Lesson::Exact, .name = "Exact", .tip = "E", .place = At(60, 480),
                     .exclusive = OneAtMost},
    OptionRow<Lesson>{.option = &Lesson::Far, .name = "Far", .tip = "F", .place = At(700, 480)},
    LabelRow<Lesson>{.label = &Lesson::Unit, .name = "Unit", .caption = "м", .place = At(1400, 240)},
    CheckRow<Lesson>{.check = &Lesson::Rough, .name = "Rough", .tip = "R", .place = At(60, 720),
                     .exclusive = OneAtMost},
    CheckRow<Lesson>{.check = &Lesson::Mark, .name = "Mark", .tip = "M", .place = At(700, 720)},
};

const FrameChild<Lesson> UnitsHold[] = {
    OptionRow<Lesson>{.option = &Lesson::Metres, .name = "Metres", .tip = "m", .place = At(60, 240),
                      .chosen = true},
    OptionRow<Lesson>{.option = &Lesson::Guess, .name = "Guess", .tip = "?", .place = At(60, 480),
                      .setup = SetupRole::LeftAlone},
    OptionRow<Lesson>{.option = &Lesson::Kilometres, .name = "Kilometres", .tip = "km", .place = At(60, 720)},
};

const FrameRow<Lesson> LessonFrames[] = {
    {.frame = &Lesson::Bodies, .name = "Bodies", .caption = "", .place = {.left = 120, .top = 480, .width = 2100},
     .height = 1000, .holds = BodiesHold},
    {.frame = &Lesson::Units, .name = "Units", .caption = "", .place = {.left = 2400, .top = 480, .width = 900},
     .height = 1000, .holds = UnitsHold},
};

const ButtonRow<Lesson> LessonButtons[] = {
    {.button = &Lesson::Go, .name = "Go", .tip = "Go", .place = At(2400, 120), .click = &Lesson::Go_Click},
};

const CheckRow<Lesson> LessonChecks[] = {
    {.check = &Lesson::Report, .name = "Report", .tip = "R", .place = At(120, 1600)},
    {.check = &Lesson::Heard, .name = "Heard", .tip = "H", .place = At(840, 1600), .setup = SetupRole::LeftAlone},
    {.check = &Lesson::Pick1, .name = "Pick1", .tip = "1", .place = At(1560, 1600), .exclusive = OneAtMost},
    {.check = &Lesson::Pick2, .name = "Pick2", .tip = "2", .place = At(2280, 1600), .exclusive = OneAtMost},
};

const BoxRow<Lesson> LessonNote[] = {
    {.box = &Lesson::Note, .name = "Note", .tip = "N", .place = At(120, 1900), .startText = ""},
};

const RowTable<Lesson> LessonTables[] = {LessonBoxes, LessonFrames, LessonButtons, LessonChecks, LessonNote};

std::span<const RowTable<Lesson>> Lesson::Layout() { return LessonTables; }

Lesson::Lesson(Program& program) : ProgramWindow(program, "Lesson", QRect(0, 0, 3500, 2300))
{
    BuildLayout(*this, this, Layout());
}

std::vector<std::string> Strings(const std::vector<const char*>& names) { return {names.begin(), names.end()}; }

std::vector<std::vector<std::string>> Strings(const std::vector<std::vector<const char*>>& groups)
{
    std::vector<std::vector<std::string>> out;
    for (const auto& group : groups)
        out.push_back(Strings(group));
    return out;
}

TEST_F(SetupFiles, WhatASetupHoldsOfAWindowComesFromItsRows)
{
    const SetupWindowRow held = HeldControls("Lesson", Lesson::Layout());
    EXPECT_STREQ(held.window, "Lesson");
    using Names = std::vector<std::string>;
    EXPECT_EQ(Strings(held.boxes), (Names{"Speed", "Gap", "Note"}));
    EXPECT_EQ(Strings(held.checks), (Names{"Exact", "Rough", "Mark", "Report", "Pick1", "Pick2"}));
    EXPECT_EQ(Strings(held.optionGroups), (std::vector<Names>{{"Near", "Far"}, {"Metres", "Kilometres"}}));
    EXPECT_EQ(Strings(held.oneAtMost), (std::vector<Names>{{"Exact", "Rough"}, {"Pick1", "Pick2"}}));

    // Built, each control carries its row's role.
    Lesson w(program);
    const std::pair<QWidget*, SetupRole> roles[] = {
        {w.Speed, SetupRole::Held},  {w.Now, SetupRole::Shown},       {w.Gap, SetupRole::Held},
        {w.Guess, SetupRole::LeftAlone}, {w.Kilometres, SetupRole::Held}, {w.Heard, SetupRole::LeftAlone},
        {w.Pick2, SetupRole::Held},
    };
    for (const auto& [control, role] : roles)
        EXPECT_EQ(SetupRoleOf(control), role) << Str(control->objectName());
    EXPECT_EQ(SetupRoleOf(w.Go), std::nullopt);
    EXPECT_EQ(SetupRoleOf(w.Unit), std::nullopt);
}

// The reflector belongs to the main window's experiment: a set-up with it
// opens its window, switched on; one of the main window without it closes
// the window, so that no echo is left over; one without the main window (a
// calculator's alone) leaves it.
TEST_F(SetupFiles, TheReflectorGoesWithTheMainWindowsSetup)
{
    program.start();
    const QTemporaryDir dir;
    const QString calculator = dir.filePath(QStringLiteral("calculator.vexlo"));
    QFile file(calculator);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"format": "vexlo4-setup", "version": 1, "windows": {"Form3": {"Text12": "5"}}})");
    file.close();
    ASSERT_TRUE(program.setups().open(ReadyExperimentFile(QStringLiteral("9-bat-and-moth"))));
    ASSERT_NE(program.window(QStringLiteral("Form8")), nullptr);
    EXPECT_TRUE(Control<QCheckBox>(program, "Form8", "Check1")->isChecked());
    EXPECT_EQ(Str(Control<QLineEdit>(program, "Form8", "Text2")->text()), "-1");
    ASSERT_TRUE(program.setups().open(calculator));
    QCoreApplication::processEvents();
    EXPECT_NE(program.window(QStringLiteral("Form8")), nullptr);
    ASSERT_TRUE(program.setups().open(ReadyExperimentFile(QStringLiteral("2-listener-to-source"))));
    QCoreApplication::processEvents();
    EXPECT_EQ(program.window(QStringLiteral("Form8")), nullptr);
    EXPECT_TRUE(messages().empty());
}

// A set-up may name only some controls: the others of its windows take their
// start states, v0 its start value; the windows it does not hold stay.
TEST_F(SetupFiles, WhatASetupLeavesOutTakesItsStartState)
{
    program.start();
    ChangeEveryControl(program);
    auto& calculator = program.open<Form3>();
    calculator.Text1->setText(QStringLiteral("7"));
    const QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("part.vexlo")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"format": "vexlo4-setup", "version": 1,
                  "windows": {"Form1": {"Text1": "1.5E1", "Check7": true, "Option2": true}}})");
    file.close();
    ASSERT_TRUE(program.setups().open(file.fileName()));
    EXPECT_EQ(Str(f.Text1->text()), "1,5E1");
    EXPECT_EQ(Str(f.Text3->text()), "6");
    EXPECT_EQ(Str(f.Text9->text()), "1E-3");
    EXPECT_TRUE(f.Check7->isChecked());
    EXPECT_TRUE(f.Check1->isChecked());
    EXPECT_FALSE(f.Check5->isChecked());
    EXPECT_FALSE(f.Check6->isChecked());
    EXPECT_TRUE(f.Option2->isChecked());
    EXPECT_TRUE(f.Option4->isChecked());
    EXPECT_EQ(Str(f.Label14->text()), "Масштаб для рисунка,м/см");
    EXPECT_EQ(s.v0, Real(0.2));
    EXPECT_EQ(program.form1().StatusBar->pace(), 1000);  // no pace in it
    EXPECT_EQ(Str(calculator.Text1->text()), "7");
    // No title and no note: the notes window is cleared, not shown.
    EXPECT_EQ(Str(program.window<Form6>()->title()), "");
    EXPECT_FALSE(program.window<Form6>()->isVisible());
}

TEST_F(SetupFiles, ABadFileIsRefusedWholeNamingFileAndPlace)
{
    program.start();
    const QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("good.vexlo"));
    ASSERT_TRUE(program.setups().write(good, LinkRule::Refuse));
    QFile saved(good);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray text = saved.readAll();
    QByteArray binary(256, '\0');
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = char(i);
    const auto edited = [&](const char* from, const char* to) { return QByteArray(text).replace(from, to); };
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("fifo.vexlo"))).constData(), 0600), 0);
    QDir(dir.path()).mkdir(QStringLiteral("folder.vexlo"));

    const struct {
        const char* file;
        std::optional<QByteArray> text;  // none: the file is what the name says
        const char* refusal;             // after "Постановка не открыта: FILE\n"
    } cases[] = {
        {"empty.vexlo", QByteArray(), "файл пуст"},
        {"binary.vexlo", binary, "строка 1: это не текст JSON"},
        {"truncated.vexlo", text.left(text.size() - 40), "строка 55, ключ windows.Form1: файл обрывается"},
        {"newer.vexlo", edited("\"version\": 1", "\"version\": 2"), "строка 3, ключ version: постановка версии 2"},
        {"type.vexlo", edited("\"Check1\": true", "\"Check1\": 1"),
         "строка 32, ключ windows.Form1.Check1: ожидается true или false"},
        {"control.vexlo", edited("\"Text21\"", "\"Text31\""),
         "строка 23, ключ windows.Form1.Text31: в окне Form1 нет такого поля"},
        {"number.vexlo", edited("\"Text12\": \"20\"", "\"Text12\": \"nan\""),
         "строка 20, ключ windows.Form1.Text12: «nan» — не число"},
        {"10 MB.vexlo", text + QByteArray(10 * 1024 * 1024, '\n'), "файл больше 4 МБ"},
        {"missing.vexlo", std::nullopt, "такого файла нет"},
        {"folder.vexlo", std::nullopt, "это папка, а не файл"},
        {"fifo.vexlo", std::nullopt, "это не обычный файл"},
    };
    ChangeEveryControl(program);
    const auto before = Shown(program);
    const QStringList windowsBefore = [&] {
        QStringList open;
        for (const QString& name : Program::WindowNames())
            if (program.window(name))
                open << name;
        return open;
    }();
    for (const auto& c : cases) {
        const QString path = dir.filePath(QString::fromUtf8(c.file));
        if (c.text) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(*c.text);
        }
        dialogs.clearEntries();
        EXPECT_FALSE(program.setups().open(path)) << c.file;
        ASSERT_EQ(messages().size(), 1u) << c.file;
        const std::string expected = "message Vexlo4: Постановка не открыта: " + Str(path) + "\\n" + c.refusal;
        EXPECT_EQ(messages()[0].rfind(expected, 0), 0u) << messages()[0];
        EXPECT_EQ(Shown(program), before) << c.file;
        for (const QString& name : Program::WindowNames())
            EXPECT_EQ(program.window(name) != nullptr, windowsBefore.contains(name)) << c.file << " " << Str(name);
    }
}

// Values, keys and file names of thousands or millions of characters are
// refused before any of them reaches a box, with a message of a few lines
// that quotes their heads alone.
TEST_F(SetupFiles, AHugeValueIsRefusedWithAShortMessage)
{
    program.start();
    const QTemporaryDir dir;
    const QByteArray huge(3'000'000, '7');
    const QByteArray start = R"({"format": "vexlo4-setup", "version": 1, "windows": {"Form1": {)";
    const std::pair<QString, QByteArray> cases[] = {
        {QStringLiteral("number.vexlo"), start + R"("Text1": ")" + huge + R"(x"}}})"},
        {QStringLiteral("text.vexlo"), start + R"("Text21": {"text": ")" + huge + R"("}}}})"},
        {QStringLiteral("literal.vexlo"), start + R"("Text1": )" + huge + R"(}}})"},
        {QStringLiteral("key.vexlo"), start + R"(")" + huge + R"(": true}}})"},
        {QString(120, QChar(0x0416)) + QStringLiteral(".vexlo"), start + R"("Text1": "x"}}})"},
    };
    ChangeEveryControl(program);
    const auto before = Shown(program);
    for (const auto& [name, text] : cases) {
        const QString path = dir.filePath(name);
        ASSERT_TRUE(test::MakeFile(path, text)) << Str(name.left(20));
        dialogs.clearEntries();
        EXPECT_FALSE(program.setups().open(path));
        ASSERT_EQ(dialogs.entries().size(), 1u);
        const QString message = dialogs.entries()[0].text;
        EXPECT_LT(message.size(), 300) << Str(message);
        EXPECT_EQ(Shown(program), before) << Str(name.left(20));
    }
}

// A title, a note and a box text holding U+0000, a leading U+FEFF and no-break
// spaces open into the windows and are saved again character for character.
TEST_F(SetupFiles, TextsComeBackWholeThroughOpenAndSave)
{
    program.start();
    const QTemporaryDir dir;
    const QString opened = dir.filePath(QStringLiteral("opened.vexlo")),
                  saved = dir.filePath(QStringLiteral("saved.vexlo"));
    ASSERT_TRUE(test::MakeFile(opened,
                               "{\"format\": \"vexlo4-setup\", \"version\": 1,\n"
                               "\"title\": \"\xEF\xBB\xBFУрок\\u0000 7\",\n"
                               "\"note\": [\"\\ufeffпервая\\u0000 строка\", \"2,145\u00A0нм\\u0000\", \"\\u0000\"],\n"
                               "\"windows\": {\"Form1\": {\"Text21\": {\"text\": \"\\ufeff\\u0000рис\"}}}}\n"));
    ASSERT_TRUE(program.setups().open(opened)) << (messages().empty() ? "" : messages().back());
    const QChar nul(0), bom(0xFEFF);
    const QString title = bom + QStringLiteral("Урок") + nul + QStringLiteral(" 7");
    const QString note = bom + QStringLiteral("первая") + nul + QStringLiteral(" строка\n2,145\u00A0нм") + nul +
                         QStringLiteral("\n") + nul;
    const QString box = QString(bom) + nul + QStringLiteral("рис");
    EXPECT_EQ(program.window<Form6>()->title(), title);
    EXPECT_EQ(program.window<Form6>()->note(), note);
    EXPECT_EQ(f.Text21->text(), box);
    ASSERT_TRUE(program.setups().write(saved, LinkRule::Refuse));
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const SetupContents contents = ReadSetup(file.readAll(), SetupWindowsSchema());
    EXPECT_EQ(contents.title, title);
    EXPECT_EQ(contents.note, note);
    ASSERT_FALSE(contents.windows.empty());
    const auto held = std::find_if(contents.windows[0].controls.begin(), contents.windows[0].controls.end(),
                                   [](const SetupControl& c) { return c.name == QLatin1String("Text21"); });
    ASSERT_NE(held, contents.windows[0].controls.end());
    EXPECT_EQ(held->value, SetupValue::Text(box));
}

// While a run owns the shared state, the menu's entries that open a set-up
// wait, a drop is not taken, and an opening asked for all the same is refused.
TEST_F(SetupFiles, OpeningWaitsWhileARunIsActive)
{
    program.start();
    const QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a.vexlo"));
    f.Text3->setText(QStringLiteral("7"));
    ASSERT_TRUE(program.setups().write(file, LinkRule::Refuse));
    f.Text3->setText(QStringLiteral("6"));
    auto* open = f.MenuBar->findChild<QAction*>(QStringLiteral("mnuOpenSetup"));
    auto* experiment = f.MenuBar->findChild<QAction*>(QStringLiteral("mnuExperiment1"));
    ASSERT_NE(experiment, nullptr);

    QMimeData dragged;
    dragged.setUrls({QUrl::fromLocalFile(file)});
    bool checked = false;
    SetYieldHook([&] {
        if (checked)
            return;
        checked = true;
        EXPECT_FALSE(open->isEnabled());
        EXPECT_FALSE(experiment->isEnabled());
        EXPECT_TRUE(f.MenuBar->findChild<QAction*>(QStringLiteral("mnuSaveSetup"))->isEnabled());
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(f.Text3, &enter);
        EXPECT_FALSE(enter.isAccepted());
        EXPECT_FALSE(program.setups().open(file));
        s.StopFlag = 1;
    });
    f.Command13->click();
    f.Command1->click();
    SetYieldHook({});
    ASSERT_TRUE(checked);
    EXPECT_EQ(messages().back(), "message Vexlo4: Постановку можно открыть, когда эксперимент остановлен");
    EXPECT_EQ(Str(f.Text3->text()), "6");
    EXPECT_TRUE(open->isEnabled());

    // Stopped, a file dropped onto a box opens (the box does not take its name).
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f.Text3, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f.Text3, &drop);
    EXPECT_EQ(Str(f.Text3->text()), "7");
}

// The menu's «Открыть постановку…» and «Сохранить постановку…» ask for the
// file; the set-ups opened or saved last are remembered from one start to the
// next and open from «Недавние постановки»; one that is gone is refused and
// forgotten.
TEST_F(SetupFiles, RecentSetupsAreRememberedAcrossStarts)
{
    const QTemporaryDir dir;
    const QString settingsFile = dir.filePath(QStringLiteral("vexlo4.conf"));
    const auto remember = [&](Program& p) {
        p.setups().rememberIn(std::make_unique<QSettings>(settingsFile, QSettings::IniFormat));
    };
    remember(program);
    program.start();
    const QString a = dir.filePath(QStringLiteral("a.vexlo")), b = dir.filePath(QStringLiteral("b"));
    f.Text3->setText(QStringLiteral("1"));
    dialogs.queueFile(a);
    f.MenuBar->findChild<QAction*>(QStringLiteral("mnuSaveSetup"))->trigger();
    f.Text3->setText(QStringLiteral("2"));
    dialogs.queueFile(b);  // saved with the ending added
    f.MenuBar->findChild<QAction*>(QStringLiteral("mnuSaveSetup"))->trigger();
    dialogs.queueFile(a);
    f.MenuBar->findChild<QAction*>(QStringLiteral("mnuOpenSetup"))->trigger();
    EXPECT_EQ(Str(f.Text3->text()), "1");
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "save-file Сохранить постановку: Постановка.vexlo -> " + Str(a),
                              "save-file Сохранить постановку: " + Str(a) + " -> " + Str(b),
                              "open-file Открыть постановку -> " + Str(a),
                          }));
    EXPECT_EQ(program.setups().recent(), (QStringList{a, b + QStringLiteral(".vexlo")}));
    // A FIFO picked in the dialog is refused, and not remembered.
    const QString fifo = dir.filePath(QStringLiteral("fifo.vexlo"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    dialogs.queueFile(fifo);
    f.MenuBar->findChild<QAction*>(QStringLiteral("mnuSaveSetup"))->trigger();
    EXPECT_EQ(messages().back(), "message Vexlo4: Ошибка сохранения\\nНа месте файла стоит не обычный файл");
    EXPECT_EQ(program.setups().recent(), (QStringList{a, b + QStringLiteral(".vexlo")}));

    RecordedDialogs nextDialogs;
    Program next(nextDialogs);
    remember(next);
    EXPECT_EQ(next.setups().recent(), program.setups().recent());
    auto* recent = next.form1().MenuBar->findChild<QAction*>(QStringLiteral("mnuRecent"));
    emit recent->menu()->aboutToShow();
    QStringList captions;
    for (QAction* entry : recent->menu()->actions())
        if (entry->isVisible())
            captions << entry->text();
    EXPECT_EQ(captions, (QStringList{QStringLiteral("1. a.vexlo"), QStringLiteral("2. b.vexlo")}));
    next.form1().MenuBar->findChild<QAction*>(QStringLiteral("mnuRecent2"))->trigger();
    EXPECT_EQ(Str(next.form1().Text3->text()), "2");
    EXPECT_EQ(next.setups().recent().front(), b + QStringLiteral(".vexlo"));

    QFile::remove(a);
    emit recent->menu()->aboutToShow();
    next.form1().MenuBar->findChild<QAction*>(QStringLiteral("mnuRecent2"))->trigger();
    EXPECT_EQ(next.setups().recent(), (QStringList{b + QStringLiteral(".vexlo")}));
    ASSERT_EQ(nextDialogs.entries().size(), 1u);
    EXPECT_EQ(Str(nextDialogs.entries()[0].text), "Постановка не открыта: " + Str(a) + "\nтакого файла нет");
}

// Two instances of the program, started before either remembers anything,
// each remember a set-up: the list holds both, as each instance sees it and
// as the next start finds it.
TEST_F(SetupFiles, TwoInstancesEachRememberTheirSetup)
{
    const QTemporaryDir dir;
    const QString settingsFile = dir.filePath(QStringLiteral("vexlo4.conf"));
    RecordedDialogs otherDialogs;
    Program other(otherDialogs);
    for (Program* p : {&program, &other})
        p->setups().rememberIn(std::make_unique<QSettings>(settingsFile, QSettings::IniFormat));
    const QString a = dir.filePath(QStringLiteral("a.vexlo")), b = dir.filePath(QStringLiteral("b.vexlo"));
    ASSERT_TRUE(program.setups().write(a, LinkRule::Refuse));
    ASSERT_TRUE(other.setups().write(b, LinkRule::Refuse));
    EXPECT_EQ(program.setups().recent(), (QStringList{b, a}));
    EXPECT_EQ(other.setups().recent(), (QStringList{b, a}));
    // The older instance opens its own again: it goes first, the other stays.
    ASSERT_TRUE(program.setups().open(a));
    EXPECT_EQ(other.setups().recent(), (QStringList{a, b}));
    RecordedDialogs nextDialogs;
    Program next(nextDialogs);
    next.setups().rememberIn(std::make_unique<QSettings>(settingsFile, QSettings::IniFormat));
    EXPECT_EQ(next.setups().recent(), (QStringList{a, b}));
}

// The notes window shows a set-up's title and note; what is typed there is
// saved with the set-up, also after the window was closed.
TEST_F(SetupFiles, TheNotesAreShownEditedAndSavedWithTheSetup)
{
    program.start();
    const QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("n.vexlo"));
    ASSERT_TRUE(program.setups().open(ReadyExperimentFile(QStringLiteral("4-ives-stilwell"))));
    Form6* notes = program.window<Form6>();
    ASSERT_NE(notes, nullptr);
    EXPECT_TRUE(notes->isVisible());
    EXPECT_TRUE(notes->title().startsWith(QStringLiteral("Айвс и Стилуэлл (1938)")));
    // A ready experiment is not among the recent set-ups, nor saved over.
    EXPECT_TRUE(program.setups().recent().isEmpty());
    f.MenuBar->findChild<QAction*>(QStringLiteral("mnuSaveSetup"))->trigger();
    EXPECT_EQ(messages().back(), "save-file Сохранить постановку: 4-ives-stilwell.vexlo -> cancelled");
    EXPECT_TRUE(notes->note().contains(QStringLiteral("−2,145 нм")));
    notes->Text1->setText(QStringLiteral("Мой урок"));
    notes->Text2->setPlainText(QStringLiteral("Первое.\nВторое."));
    notes->Command1->click();
    EXPECT_FALSE(notes->isVisible());
    ASSERT_TRUE(program.setups().write(file, LinkRule::Refuse));
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const SetupContents contents = ReadSetup(saved.readAll(), SetupWindowsSchema());
    EXPECT_EQ(Str(contents.title), "Мой урок");
    EXPECT_EQ(Str(contents.note), "Первое.\nВторое.");
    // «Заметки к постановке» shows them again.
    f.MenuBar->findChild<QAction*>(QStringLiteral("mnuNotes"))->trigger();
    EXPECT_TRUE(notes->isVisible());
    EXPECT_EQ(Str(notes->note()), "Первое.\nВторое.");
}

// The note takes typed and pasted text as the help window does: one unbroken
// word pasted stops at the bound of a line, so that the window stays quick.
TEST_F(SetupFiles, ALongWordPastedIntoTheNoteStopsAtTheLineBound)
{
    program.start();
    Form6& notes = program.getOrCreate<Form6>();
    program.open<Form6>();
    notes.setNote(QStringLiteral("Урок"), QStringLiteral("Первое."));
    notes.Text2->moveCursor(QTextCursor::End);
    QGuiApplication::clipboard()->setText(QString(3'000'000, QLatin1Char('w')));
    QTest::keyClick(notes.Text2, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(notes.note().size(), LongestBoxLine);
    EXPECT_TRUE(notes.note().startsWith(QStringLiteral("Первое.ww")));
}

}  // namespace
}  // namespace vexlo
