// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/forms/Form1.h"
#include "windows/forms/SeriesDialog.h"
#include "windows/program/EventYield.h"
#include "windows/program/Program.h"
#include "windows/run/RunStatusBar.h"

#include "core/NumberText.h"
#include "core/GraphFrame.h"
#include "core/GraphSweep.h"
#include "core/SeriesGraph.h"
#include "surfaces/PictureBox.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/RecordingReport.h"

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace vexlo {
namespace {

using test::Str;

// The sound example with the receiver at rest on the X axis 1125 m ahead of
// the source, and «Серия опытов» over the source's speed; `atPoint` stands
// for what a user does when a point is done (the series' turn between points).
struct Series : test::MainWindowFixture<test::Russian> {
    SeriesDialog& d = f.seriesDialog();
    int points = 0;
    std::function<void(int)> atPoint;

    void SetUp() override
    {
        program.start();
        f.Command10->click();
        f.Text1->setText(QStringLiteral("1625"));
        f.Text5->setText(QStringLiteral("0"));
        f.Text3->setText(QStringLiteral("0"));
        SetYieldHook([this] {
            ++points;
            if (atPoint)
                atPoint(points);
        });
    }
    void TearDown() override { SetYieldHook({}); }

    // One period at a time unless `emission`.
    void run(double from, double to, int n, int lastPeriod, SweptQuantity varied = SweptQuantity::SourceSpeed,
             bool emission = false)
    {
        SeriesPlan plan;
        plan.varied = varied, plan.from = from, plan.to = to, plan.points = n, plan.lastPeriod = lastPeriod;
        plan.emissionFronts = emission;
        d.fill(plan);
        d.cmdRun->click();
    }

    // The series' points as its table holds them.
    std::vector<SeriesPoint> tabled() const
    {
        std::vector<SeriesPoint> out;
        for (const QStringList& row : csvRows()) {
            SeriesPoint p;
            p.value = ParseNumber(row[1]).value();
            p.outcome = row[2].isEmpty() ? PointOutcome::Failed : PointOutcome::Measured;
            p.mean = p.outcome == PointOutcome::Measured ? ParseNumber(row[2]).value() : 0;
            p.spread = p.outcome == PointOutcome::Measured ? ParseNumber(row[3]).value() : 0;
            out.push_back(p);
        }
        return out;
    }

    // What a series over the source's speed from `from` to `to` draws: the
    // frame fitted to its values and to the ratios it measured, the curves of
    // `formulas` over that frame, and the points as large as on the whole frame.
    QImage drawnByHand(double from, double to, const std::vector<FormulaChoice>& formulas)
    {
        const std::vector<SeriesPoint> points = tabled();
        GraphRanges ranges{from, to, HUGE_VAL, -HUGE_VAL};
        for (const SeriesPoint& p : points)
            if (p.outcome == PointOutcome::Measured) {
                ranges.ratioLow = std::min(ranges.ratioLow, p.mean - p.spread);
                ranges.ratioHigh = std::max(ranges.ratioHigh, p.mean + p.spread);
            }
        ImageSurface& surface = f.Picture1->surface();
        const GraphWindow w = DrawFittedGraphFrame(s, surface, 0.5, false, ranges);
        for (const FormulaChoice& formula : formulas) {
            s.Vs = 331, s.X = {0, 1625, 500}, s.Y = {}, s.VX = {0, 0, 100}, s.VY = {};
            test::RecordingReport none;
            SweepFormula(s, formula, SweptQuantity::SourceSpeed, surface, none, false, nullptr,
                         SweepPart{AcrossAt(w.left, false).value(), AcrossAt(w.right, false).value(), true});
        }
        for (const SeriesPoint& p : points)
            DrawSeriesPoint(s, surface, SweptQuantity::SourceSpeed, p, UnitsOf(w));
        return picture();
    }

    // The main window's boxes, "Text1=1625 Text3=0 ...".
    std::string boxTexts() const
    {
        QStringList texts;
        for (const QLineEdit* box : f.findChildren<QLineEdit*>())
            if (box->window() == &f)
                texts << box->objectName() + QLatin1Char('=') + box->text();
        return Str(texts.join(QLatin1Char(' ')));
    }
    QImage picture() { return f.Picture1->surface().image().convertToFormat(QImage::Format_RGB32); }

    // The rows of the series' table, as the CSV text holds them.
    std::vector<QStringList> csvRows() const
    {
        std::vector<QStringList> rows;
        const QStringList lines = f.seriesTable().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        for (const QString& line : lines.mid(1))
            rows.push_back(line.split(QLatin1Char(';')));
        return rows;
    }
};

// What the series draws: a graph frame fitted to the values it varies and the
// ratios it measured, the chosen formula's curve as "Построить график в
// функции от" sweeps it, over that frame, and the points over them; the boxes
// as they were. One period at a time, the points whose signals take longer
// than T00 fail, and the message says so.
TEST_F(Series, DrawsAFrameFittedToItsPointsTheSweptCurveAndThePoints)
{
    const std::string boxes = boxTexts();
    run(-0.5, 0.5, 21, 3);
    EXPECT_EQ(messages(), std::vector<std::string>({"message Vexlo4: Не рассчитано точек серии: 11 из 21\\nсигнал шел "
                                                    "дольше условного периода T00: 11; с «Фронты от излучения» "
                                                    "такого ограничения нет"}));
    EXPECT_EQ(boxTexts(), boxes);
    EXPECT_EQ(Str(f.StatusBar->RunStatus->text()), "Серия: 21 из 21");
    EXPECT_FALSE(f.StatusBar->SeriesProgress->isVisible());
    EXPECT_EQ(points, 21);  // a turn for the timed actions after every point
    const QImage drawn = picture();
    EXPECT_EQ(drawnByHand(-0.5, 0.5, {FormulaChoice{}}), drawn);
}

// Pressed again with only the formula changed, the series is not measured
// again: the same points on the same frame, the first formula's curve and
// the new one's.
TEST_F(Series, PressedAgainWithAnotherFormulaAddsItsCurve)
{
    run(-0.15, 0.3, 10, 3);
    const std::vector<QStringList> first = csvRows();
    f.Option1->click();  // (4-4)
    points = 0;
    run(-0.15, 0.3, 10, 3);
    EXPECT_EQ(points, 0);
    EXPECT_EQ(csvRows(), first);
    // The graph's table holds the two curves on the frame.
    const QString curves = f.sweepTable().section(QStringLiteral("\r\n"), 0, 0);
    EXPECT_EQ(curves.count(QStringLiteral("v1/v0: VX2")), 2) << Str(curves);
    EXPECT_TRUE(curves.contains(QStringLiteral("Лоренц (2)")) && curves.contains(QStringLiteral("СТО (4-4)")))
        << Str(curves);
    const QImage both = picture();
    FormulaChoice relativity;
    relativity.formula = FormulaChoice::Formula::Relativity44;
    EXPECT_EQ(drawnByHand(-0.15, 0.3, {FormulaChoice{}, relativity}), both);

    // Another step is another experiment: measured again, one curve.
    f.Text9->setText(QStringLiteral("0,002"));
    run(-0.15, 0.3, 10, 3);
    EXPECT_EQ(points, 10);
    EXPECT_NE(csvRows(), first);
}

// The dialog's «Фронты от излучения» is ticked as it opens, and each point's
// run follows it: the dialog's own range on the main window's example, 8 of
// whose 11 points fail one period at a time, is measured whole; five points
// of a series from −0,08 to 0,08 of Vs spread over the picture.
TEST_F(Series, FollowsTheDialogsChoiceOfFronts)
{
    RecordedDialogs fresh;
    Program other(fresh);
    other.start();
    SeriesDialog& dialog = other.form1().seriesDialog();
    EXPECT_TRUE(dialog.chkEmissionFronts->isChecked());
    EXPECT_TRUE(dialog.readPlan().emissionFronts);
    dialog.cmdRun->click();
    EXPECT_TRUE(fresh.entries().empty());
    EXPECT_EQ(other.form1().seriesTable().count(QStringLiteral("\r\n")), 12);
    EXPECT_EQ(other.state().EmissionFronts, 1);
    dialog.chkEmissionFronts->click();
    dialog.cmdRun->click();
    ASSERT_EQ(fresh.entries().size(), 1u);
    EXPECT_TRUE(RecordedDialogs::describe(fresh.entries()[0])
                    .startsWith(QStringLiteral("message Vexlo4: Не рассчитано точек серии: 8 из 11\\n")));
    EXPECT_EQ(other.state().EmissionFronts, 0);

    run(-0.08, 0.08, 5, 3, SweptQuantity::SourceSpeed, true);
    EXPECT_TRUE(messages().empty());
    std::vector<double> xs;
    const PictureRecord& record = f.Picture1->surface().record();
    for (const RecordItem& item : record.items())
        if (item.kind == RecordItem::Kind::Circle && item.colour == Black)
            xs.push_back(record.scales()[item.scale].toPixel(f.Picture1->surface().size(), item.a, item.b).x());
    ASSERT_EQ(xs.size(), 5u);
    const double width = f.Picture1->surface().size().width();
    EXPECT_LT(*std::min_element(xs.begin(), xs.end()), 0.15 * width);
    EXPECT_GT(*std::max_element(xs.begin(), xs.end()), 0.85 * width);
}

// «Остановить» in either window ends the series after its current point,
// keeping the points done; meanwhile the buttons that write what a run reads
// wait, and the status bar counts the points.
TEST_F(Series, StoppedAfterTheCurrentPoint)
{
    for (QPushButton* stop : {f.Command2, d.cmdStop}) {
        f.Check5->setChecked(true);
        points = 0;
        bool locked = false, stoppable = false;
        QString status;
        atPoint = [&](int k) {
            locked = !f.Command1->isEnabled() && !f.Command13->isEnabled() && !f.Command12->isEnabled() &&
                     !d.cmdRun->isEnabled() && f.Command14->isEnabled();
            stoppable = d.cmdStop->isEnabled() && f.StatusBar->SeriesProgress->isVisibleTo(f.StatusBar);
            status = f.StatusBar->RunStatus->text();
            if (k == 3)
                stop->click();
        };
        run(-0.15, 0.3, 10, 3);
        EXPECT_TRUE(locked && stoppable);
        EXPECT_EQ(Str(status), "Серия: 3 из 10");
        EXPECT_EQ(csvRows().size(), 3u);
        EXPECT_TRUE(f.Command1->isEnabled() && d.cmdRun->isEnabled() && !d.cmdStop->isEnabled());
        EXPECT_FALSE(f.seriesRunning());
        const QStringList report = program.report().prints().back().text.split(QStringLiteral("\r\n"));
        EXPECT_EQ(Str(report[report.size() - 2]), "серия остановлена: рассчитано точек 3 из 10");
        EXPECT_EQ(s.StopFlag, 1);  // the last point's run ended as a run to period M does
        atPoint = {};
    }
    EXPECT_TRUE(messages().empty());
}

// Pressed twice, «Остановить» ends the series at once: a point can take long
// (here 2 million steps), and the one in progress is given up.
TEST_F(Series, PressedTwiceStopsAtOnce)
{
    f.Text9->setText(QStringLiteral("1E-5"));
    atPoint = [&](int k) {
        if (k == 1)  // within the next point, at its first turn to the window system
            QTimer::singleShot(0, &f, [this] {
                f.Command2->click();
                f.Command2->click();
            });
    };
    run(-0.15, 0.3, 10, 3);
    EXPECT_EQ(points, 1);
    EXPECT_EQ(csvRows().size(), 1u);
    EXPECT_LT(s.PeriodNo, 5);  // the second point's run cut short
    EXPECT_FALSE(f.seriesRunning());
}

// Closed between two points or within one, the main window takes the
// series with it; a point cut short is no point, the ones before stay.
TEST_F(Series, ClosingTheMainWindowEndsTheSeries)
{
    f.Check5->setChecked(true);  // the report window stays open
    atPoint = [&](int k) {
        if (k == 2)
            f.close();
    };
    run(-0.15, 0.3, 10, 3);
    EXPECT_EQ(csvRows().size(), 2u);
    EXPECT_FALSE(d.isVisible());
    EXPECT_FALSE(f.seriesRunning());
    EXPECT_TRUE(f.Command1->isEnabled());
}

TEST_F(Series, RefusesWhatIsNoPlan)
{
    struct Case {
        const char *from, *to, *points, *lastPeriod;
    } cases[] = {
        {"x", "0,5", "11", "6"},   {"-0,5", "", "11", "6"},   {"0", "1", "1", "6"},
        {"0", "1", "201", "6"},    {"0", "1", "2,5E3", "6"}, {"0", "1", "11", "2"},
        {"0", "1", "11", "99"},    {"-1E308", "1E308", "11", "6"},
    };
    for (const Case& c : cases) {
        d.txtFrom->setText(QString::fromUtf8(c.from));
        d.txtTo->setText(QString::fromUtf8(c.to));
        d.txtPoints->setText(QString::fromUtf8(c.points));
        d.txtLastPeriod->setText(QString::fromUtf8(c.lastPeriod));
        dialogs.clearEntries();
        d.cmdRun->click();
        EXPECT_EQ(messages(), std::vector<std::string>({"message Vexlo4: Введите правильно данные"}))
            << c.from << " " << c.to << " " << c.points << " " << c.lastPeriod;
        EXPECT_TRUE(f.seriesTable().isEmpty());
    }
    // The main window's boxes are read as "Начать эксперимент" reads them.
    d.fill(SeriesPlan{});
    f.Text9->setText(QStringLiteral("0"));
    dialogs.clearEntries();
    d.cmdRun->click();
    EXPECT_EQ(messages(), std::vector<std::string>({"message Vexlo4: Введите правильно данные"}));
    EXPECT_TRUE(f.seriesTable().isEmpty());
}

// «Опыты», «Серия опытов…»: the one dialog, shown; closing the main window
// closes it.
TEST_F(Series, TheMenuOpensTheDialog)
{
    auto* entry = f.MenuBar->findChild<QAction*>(QStringLiteral("mnuSeries"));
    ASSERT_NE(entry, nullptr);
    d.txtPoints->setText(QStringLiteral("7"));
    entry->trigger();
    EXPECT_TRUE(d.isVisible());
    entry->trigger();
    EXPECT_EQ(&f.seriesDialog(), &d);
    EXPECT_EQ(Str(d.txtPoints->text()), "7");
    EXPECT_EQ(Str(d.windowTitle()), "Серия опытов");
    f.close();
    EXPECT_FALSE(d.isVisible());
}

// The dialog is the main window's child: none of its controls takes the name
// of one of the main window's, which scenarios and set-ups find by name.
TEST_F(Series, NoControlNameTwiceInTheMainWindow)
{
    std::map<QString, int> names;
    for (const QWidget* w : f.findChildren<QWidget*>())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            ++names[w->objectName()];
    for (const auto& [name, count] : names)
        EXPECT_EQ(count, 1) << Str(name);
    EXPECT_EQ(names.count(QStringLiteral("cmdRun")), 1u);
}

// Changing between speeds and angles puts that kind's range into the boxes.
TEST_F(Series, AnglesHaveTheirOwnRange)
{
    d.optSourceSpeed->click();
    d.txtFrom->setText(QStringLiteral("-0,3"));
    d.optReceiverSpeed->click();  // another speed: the range stays
    EXPECT_EQ(Str(d.txtFrom->text()), "-0,3");
    d.optAngle->click();
    EXPECT_EQ(Str(d.txtFrom->text()), "0");
    EXPECT_EQ(Str(d.txtTo->text()), "180");
    d.optSourceSpeed->click();
    EXPECT_EQ(Str(d.txtFrom->text()), "-0,5");
    EXPECT_EQ(Str(d.txtTo->text()), "0,5");
}

}  // namespace
}  // namespace vexlo
