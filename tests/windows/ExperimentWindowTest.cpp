// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/forms/Form1.h"
#include "windows/forms/Form4.h"
#include "windows/program/EventYield.h"
#include "windows/program/Program.h"
#include "windows/program/Setups.h"
#include "windows/run/RunStatusBar.h"

#include "core/CsvTable.h"
#include "core/ExperimentStart.h"
#include "core/Messages.h"
#include "core/NumberText.h"
#include "surfaces/PictureBox.h"
#include "tests/support/MainWindowFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <cmath>

namespace vexlo {
namespace {

using test::Str;

// The main window on the screen after "Задать T00, с" with the design-time
// inputs; `atStep` stands for what a user does between two steps.
struct Experiment : test::MainWindowFixture<test::Russian> {
    long steps = 0;
    std::function<void(long)> atStep;

    void SetUp() override
    {
        program.start();
        f.Command13->click();
        SetYieldHook([this] {
            ++steps;
            if (atStep)
                atStep(steps);
        });
    }
    void TearDown() override { SetYieldHook({}); }

    void stopAtPeriod(int period)
    {
        atStep = [this, period](long) {
            if (s.PeriodNo >= period)
                f.Command2->click();
        };
    }
};

TEST_F(Experiment, RunShowsTheStateWhenItStops)
{
    bool startersDisabled = false;
    atStep = [&](long) {
        startersDisabled = !f.Command1->isEnabled() && !f.Command3->isEnabled() && !f.Command4->isEnabled();
        if (s.PeriodNo >= 3)
            f.Command2->click();
    };
    f.Command1->click();
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(startersDisabled);
    EXPECT_TRUE(f.Command1->isEnabled() && f.Command3->isEnabled() && f.Command4->isEnabled());
    EXPECT_EQ(Str(f.Text20->text()), "3");
    EXPECT_EQ(ParseNumber(f.Text11->text()), s.R);
    // The boxes show the last refresh, every NC0 = 20 steps.
    EXPECT_NEAR(ParseNumber(f.Text17->text()).value(), (s.Tcur - Real(s.StepCount) * s.dt).value(), 1e-9);
    EXPECT_NE(Str(f.Text13->text()), "Text13");
    // The status bar: where the run stopped.
    EXPECT_TRUE(f.StatusBar->RunStatus->text().startsWith(RunStatusText(s.PeriodNo, s.Tcur, s.dt, std::nullopt)));
}

TEST_F(Experiment, ContinueGoesOnFromWhereTheRunStopped)
{
    stopAtPeriod(2);
    f.Command1->click();
    const Real stoppedAt = s.Tcur;
    stopAtPeriod(3);
    f.Command3->click();
    EXPECT_GT(s.Tcur, stoppedAt);
    EXPECT_EQ(s.PeriodNo, 3);
    EXPECT_NEAR(s.Tk1[0].value(), 5.0, 1e-9);
}

TEST_F(Experiment, SingleStepsAndTheirReports)
{
    f.Check5->click();  // report on
    atStep = [this](long) { f.Command2->click(); };
    f.Command1->click();  // stopped during the first yield: ends after step 2
    atStep = nullptr;
    const long yields = steps;
    for (int press = 1; press <= 3; ++press)
        f.Command4->click();
    EXPECT_EQ(steps, yields);  // one step each, ending before its yield
    EXPECT_DOUBLE_EQ(s.Tcur.value(), 0.005);
    // The legend, then the summary table (no period complete) after each ending.
    const auto prints = program.report().prints();
    ASSERT_EQ(prints.size(), 6u);
    for (std::size_t i = 2; i < prints.size(); ++i)
        EXPECT_EQ(prints[i].y, 591);
}

TEST_F(Experiment, ReportWithLegendBlocksAndTable)
{
    f.Check5->click();
    stopAtPeriod(4);  // the start of period 3 received: periods 1 and 2 complete
    f.Command1->click();
    const auto prints = program.report().prints();
    ASSERT_EQ(prints.size(), 5u);  // legend (two prints), two blocks, the table
    EXPECT_DOUBLE_EQ(prints[0].y, 599.9);
    EXPECT_TRUE(prints[0].text.startsWith(QStringLiteral("        1- приемник  2- источник")));
    EXPECT_TRUE(prints[1].text.contains(QStringLiteral(" QV1= 0 - угол между скоростью приемника и осью X\r\n")));
    EXPECT_EQ(prints[2].y, 591);
    EXPECT_EQ(prints[3].y, 581);
    EXPECT_EQ(prints[4].y, 571);
    EXPECT_TRUE(prints[4].text.startsWith(QStringLiteral("№ периода")));
}

// A run left to itself comes to the last period the records hold: that is
// no failure. It ends as a stop, with its report, and the status bar says why.
TEST_F(Experiment, TheLastPeriodEndsTheRunWithoutAMessage)
{
    f.Check5->click();
    dialogs.queueAnswers(AnswerYes);  // the propagation warning
    f.Command1->click();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].rfind("question Vexlo4: ", 0), 0u);
    EXPECT_EQ(s.PeriodNo, 100);
    EXPECT_EQ(Str(f.StatusBar->RunStatus->text()),
              Str(RunStatusText(100, s.Tcur, s.dt, std::nullopt) + QStringLiteral("    достигнут последний период")));
    EXPECT_TRUE(program.report().prints().back().text.startsWith(QStringLiteral("№ периода")));
}

TEST_F(Experiment, BadRunControlInput)
{
    f.Text10->setText(QStringLiteral("двадцать"));
    for (QPushButton* b : {f.Command1, f.Command3, f.Command4})
        b->click();
    EXPECT_EQ(messages(), std::vector<std::string>(3, "message Vexlo4: Введите правильно данные"));
    EXPECT_EQ(steps, 0);
    f.Text10->setText(QStringLiteral("20"));
    f.Text4->setText(QStringLiteral("30"));  // faster than the signal
    f.Command1->click();
    EXPECT_EQ(messages().back(), "message Vexlo4: Ошибка решения");
    EXPECT_EQ(steps, 0);
}

// A run that could not advance (a step of 0 stays at time 0 for ever, a
// negative one runs backwards) or has no meaning (a front that shrinks) is
// refused at its start as unreadable input, its box shown; a signal speed of
// 0 is read, and fails in the preparation.
TEST_F(Experiment, RunsThatCannotAdvanceAreRefusedAtTheirStart)
{
    const struct {
        QLineEdit* Form1::*box;
        const char* text;
        const char* message;
    } cases[] = {
        {&Form1::Text9, "0", "message Vexlo4: Введите правильно данные"},
        {&Form1::Text9, "-1E-3", "message Vexlo4: Введите правильно данные"},
        {&Form1::Text12, "-20", "message Vexlo4: Введите правильно данные"},
        {&Form1::Text12, "-0,001", "message Vexlo4: Введите правильно данные"},
        {&Form1::Text12, "0", "message Vexlo4: Ошибка решения"},
    };
    for (const auto& c : cases) {
        QLineEdit* box = f.*c.box;
        const QString before = box->text();
        const ExperimentState setUp = s;
        dialogs.clearEntries();
        box->setText(QString::fromUtf8(c.text));
        f.Command1->click();
        EXPECT_EQ(messages(), std::vector<std::string>{c.message}) << c.text;
        EXPECT_EQ(steps, 0) << c.text;
        if (std::string(c.message).ends_with("данные")) {
            EXPECT_EQ(f.focusWidget(), box) << c.text;
            EXPECT_EQ(Str(box->selectedText()), c.text);
            EXPECT_EQ(s.dt, setUp.dt) << c.text;  // the refused value is not stored
            EXPECT_EQ(s.Vs, setUp.Vs) << c.text;
        }
        box->setText(before);
    }
    // The default step and signal speed run.
    stopAtPeriod(2);
    f.Command1->click();
    EXPECT_GT(steps, 0);
}

// «Фронты от излучения»: a signal that needs five periods and more to
// arrive, with no warning; the report, its table and the experiment's table
// agree, and the picture keeps a front circle about every emission point.
TEST_F(Experiment, EmissionFrontsRunWithTheirReportAndTables)
{
    f.Text1->setText(QStringLiteral("586,60254"));  // 500 m further on
    f.Text19->setText(QStringLiteral("20"));         // 800 m across the picture
    f.EmissionFronts->click();
    f.Command13->click();  // no warning that the signal takes longer than its period
    f.Check5->click();
    atStep = [this](long) {
        if (CompletePeriods(s) >= 12)
            f.Command2->click();
    };
    f.Command1->click();
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(s.EmissionFronts, 1);
    ASSERT_EQ(CompletePeriods(s), 12);

    const auto prints = program.report().prints();
    ASSERT_EQ(prints.size(), 2u + 12u + 1u);  // the legend, the blocks, the table
    const QStringList rows = prints.back().text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    const QStringList csv = f.experimentTable().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 13);
    ASSERT_EQ(csv.size(), 13);
    for (int i = 1; i <= 12; ++i) {
        const QStringList row = rows[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QStringList fields = csv[i].split(QLatin1Char(';'));
        ASSERT_EQ(row.size(), 4) << i;
        ASSERT_EQ(fields.size(), 12) << i;
        // The report writes 15 digits, the table all of them.
        EXPECT_EQ(row[2], FormatNumber(ParseNumber(fields[8]))) << i;
        EXPECT_EQ(row[3], FormatNumber((ParseNumber(fields[9]) + ParseNumber(fields[10])) / 2)) << i;
        EXPECT_EQ(ParseNumber(fields[7]), s.Tk1[i] - s.Tk1[i - 1]) << i;
        EXPECT_TRUE(prints[std::size_t(i) + 1].text.contains(QStringLiteral(" v(%1) = Nv0/dT= %2\r\n").arg(i).arg(row[2])))
            << Str(prints[std::size_t(i) + 1].text);
    }

    // Every front in flight that crosses the picture is there, a red circle
    // about its own emission point at the radius it was last drawn at.
    int inView = 0;
    for (const Front& front : s.Fronts.fronts()) {
        const float x = float((front.centre.x / s.Scale).value()), y = float((front.centre.y / s.Scale).value());
        const float r = float((front.radiusDrawn / s.Scale).value());
        if (std::hypot(std::max(x + 1, 40 - x), std::max(y + 4, 14 - y)) < r)
            continue;  // around the whole picture
        ++inView;
        bool drawn = false;
        for (const RecordItem& item : f.Picture1->surface().record().items())
            drawn |= item.kind == RecordItem::Kind::Circle && item.colour == RgbColor(255, 0, 0) && item.a == x &&
                     item.b == y && item.c == r;
        EXPECT_TRUE(drawn) << front.period;
    }
    EXPECT_GE(inView, 3);
}

// Emission fronts follow a source faster than the signal, but no body is
// faster than light; with «Auto» cleared the run is that of one period at a
// time, as manual mode has always been.
TEST_F(Experiment, EmissionFrontsForBodiesSlowerThanLightAndInAutoMode)
{
    f.EmissionFronts->click();
    f.Text4->setText(QStringLiteral("25"));
    stopAtPeriod(3);
    f.Command1->click();
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(s.PeriodNo, 3);
    EXPECT_EQ(s.G2, Real(NoFactor));
    atStep = {};
    f.Text4->setText(QStringLiteral("10"));
    dialogs.clearEntries();
    f.Check1->click();  // manual mode
    f.Command1->click();
    EXPECT_EQ(s.EmissionFronts, 0);
    EXPECT_EQ(messages(), std::vector<std::string>{"question Vexlo2: ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ -> no (unanswered)"});
    // The light example in kilometres: a source at the speed of light or above it is refused.
    f.Check1->click();
    f.Command11->click();
    f.Command13->click();
    for (const char* speed : {"299792,5", "400000"}) {
        dialogs.clearEntries();
        steps = 0;
        f.Text4->setText(QString::fromLatin1(speed));
        f.Command1->click();
        EXPECT_EQ(messages(), std::vector<std::string>{"message Vexlo4: " + Str(FasterThanLightMessage())}) << speed;
        EXPECT_EQ(steps, 0) << speed;
    }
}

// A ready experiment of emission fronts, the siren's, and an echo run, the
// bat's, started before «Задать T00, с» has set their period: every front
// would leave at time 0 and the run jump to its last period. The start is
// refused with what to press; once the period is set the run goes.
TEST(ExperimentBeforeItsPeriod, IsRefusedWithWhatToPress)
{
    for (const char* name : {"1-siren", "9-bat-and-moth"}) {
        test::ScopedLocale locale{"ru_RU"};
        RecordedDialogs dialogs;
        Program program{dialogs};
        program.start();
        ASSERT_TRUE(program.setups().open(ReadyExperimentFile(QString::fromLatin1(name))));
        Form1& f = program.form1();
        f.StatusBar->choosePace(0);
        ExperimentState& s = program.state();
        long steps = 0;
        SetYieldHook([&] {
            ++steps;
            if (s.PeriodNo >= 3)
                s.StopFlag = 1;
        });
        f.Command1->click();
        ASSERT_EQ(dialogs.entries().size(), 1u) << name;
        EXPECT_EQ(Str(RecordedDialogs::describe(dialogs.entries().front())),
                  "message Vexlo4: " + Str(NoPeriodMessage()))
            << name;
        EXPECT_EQ(steps, 0) << name;
        f.Command13->click();
        f.Command1->click();
        SetYieldHook({});
        EXPECT_EQ(dialogs.entries().size(), 1u) << name;
        EXPECT_EQ(s.PeriodNo, 3) << name;
    }
}

// With no run started there is no step to go on with: "Продолжить" would
// stay at time 0 for ever.
TEST_F(Experiment, ContinueBeforeAnyRunIsRefused)
{
    f.Command3->click();
    EXPECT_EQ(messages(), std::vector<std::string>{"message Vexlo4: Введите правильно данные"});
    EXPECT_EQ(steps, 0);
}

// Ending the program during a run is no failure: the run ends at its next
// yield with no message and no report, which would only go into a new hidden
// report window that dies with the program.
TEST_F(Experiment, EndingTheProgramDuringARunEndsItQuietly)
{
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"Выход", [this] { f.Command16->click(); }},
        {"the windows closed by their frames, the main one last",
         [this] {
             for (const QString& name : Program::WindowNames())
                 if (ProgramWindow* w = program.window(name); w != &f)
                     w->close();
             f.close();
         }},
    };
    for (const auto& [ending, end] : endings) {
        program.start();
        for (const QString& name : Program::WindowNames())
            program.open(name);
        f.Check5->setChecked(true);  // the report window stays open
        dialogs.clearEntries();
        steps = 0;
        atStep = [&, end = end](long n) {
            if (n == 10)
                end();
        };
        f.Command1->click();
        EXPECT_EQ(steps, 10) << ending;
        EXPECT_TRUE(messages().empty()) << ending;
        EXPECT_EQ(program.window<Form4>(), nullptr) << ending;
        EXPECT_FALSE(program.anyWindowOpen()) << ending;
        EXPECT_TRUE(f.Command1->isEnabled()) << ending;  // the run is over
        f.Check5->setChecked(false);
    }
}

TEST_F(Experiment, ClosingTheMainWindowStopsTheRun)
{
    f.Check5->click();  // the report window stays open
    atStep = [this](long n) {
        if (n == 10)
            f.close();
    };
    f.Command1->click();
    EXPECT_EQ(steps, 10);  // the next step ends the run before its yield
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(program.anyWindowOpen());
}

TEST_F(Experiment, BoxWrittenDuringARunKeepsItsText)
{
    // The refresh of step 100 has the model time waiting to be shown; the
    // user types over it, and no refresh follows before the run stops.
    atStep = [this](long n) {
        if (n == 100)
            f.Text17->setText(QStringLiteral("5"));
        if (n == 110)
            f.Command2->click();
    };
    f.Command1->click();
    EXPECT_EQ(Str(f.Text17->text()), "5");
}

// While a run owns the shared state, the buttons whose handlers write what the
// stepping loop reads do nothing, as for a user; those that only draw or read
// go on working.
TEST_F(Experiment, WritersOfWhatTheRunReadsWaitForIt)
{
    struct Snapshot {
        std::vector<double> values;
        std::vector<QString> texts;
        std::size_t messages;
        bool operator==(const Snapshot&) const = default;
    };
    const auto snapshot = [this] {
        return Snapshot{{double(s.NC0), double(s.PeriodNo), double(s.StopFlag), s.Vs.value(), s.X[1].value(),
                         s.VX[1].value(), s.VX[2].value(), s.T00.value(), s.Tcur.value(), s.Radius.value()},
                        {f.Text17->text(), f.Text23->text(), f.Text25->text(), f.Text26->text(), f.Text28->text()},
                        dialogs.entries().size()};
    };
    QPushButton* const writers[] = {f.Command13, f.Command17, f.Command18, f.Command19,
                                    f.Command12, f.Command7,  f.Command20};
    std::vector<std::string> ran;
    bool disabled = true;
    f.Check5->setChecked(false);
    atStep = [&](long n) {
        if (n != 50)
            return;
        for (QPushButton* b : writers) {
            disabled = disabled && !b->isEnabled();
            const Snapshot before = snapshot();
            b->click();
            if (!(snapshot() == before))
                ran.push_back(Str(b->objectName()));
        }
        // Drawing and reading go on: the graph frame, a point pressed on the picture.
        f.Command14->click();
        f.Picture1->pressAt(10, 4);
        f.Command2->click();
    };
    f.Command1->click();
    EXPECT_TRUE(disabled);
    EXPECT_TRUE(ran.empty()) << ran.front();
    EXPECT_EQ(s.GraphScale, Real(0.25));
    EXPECT_EQ(Str(f.Text25->text()), "0,5");
    EXPECT_EQ(program.window<Form4>(), nullptr);  // no sweep printed its table
    for (QPushButton* b : writers)
        EXPECT_TRUE(b->isEnabled()) << Str(b->objectName());
    EXPECT_TRUE(messages().empty());
}

}  // namespace
}  // namespace vexlo
