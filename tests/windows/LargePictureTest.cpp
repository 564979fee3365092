// SPDX-License-Identifier: GPL-3.0-or-later
// «Крупно»: the main picture for a class, its bar and its whole screen.

#include "windows/program/EventYield.h"
#include "windows/forms/Form3.h"
#include "windows/forms/LargePicture.h"
#include "windows/program/MainMenu.h"
#include "windows/run/RunStatusBar.h"
#include "windows/program/Setups.h"
#include "core/GraphFrame.h"
#include "surfaces/PictureBox.h"
#include "tests/support/CaptionsFit.h"

#include "tests/support/MainWindowFixture.h"

#include <QAction>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace vexlo {
namespace {

using test::Str;
using LargePictureTest = test::MainWindowFixture<test::Russian>;

TEST_F(LargePictureTest, OpensFromTheMenuAndTheStatusBarAndFollowsARun)
{
    program.start();
    f.MenuBar->findChild<QAction*>(QStringLiteral("mnuLarge"))->trigger();
    LargePicture* large = program.window<LargePicture>();
    ASSERT_NE(large, nullptr);
    EXPECT_TRUE(large->isVisible());
    EXPECT_EQ(large->objectName(), QStringLiteral("Form7"));
    f.StatusBar->LargeButton->click();  // the open one comes to the front
    EXPECT_EQ(program.window<LargePicture>(), large);

    // Any size; the picture fills it with its proportions kept.
    large->resize(1000, 700);
    large->tick();
    const RecordImage& frames = large->Picture->frames();
    EXPECT_EQ(frames.image().size(), large->Picture->size() * large->Picture->devicePixelRatioF());
    EXPECT_NEAR(frames.pictureArea().width() / frames.pictureArea().height(), 783.0 / 338, 0.01);

    // A run brings it up to date; the bar names the period, the model time
    // and, once a period is complete, its frequency and the formula's.
    dialogs.queueAnswers(Dialogs::Yes, 10);
    f.StatusBar->choosePace(0);
    f.Command13->click();
    runToPeriod(4);  // shown as it stops
    const QString bar = large->Status->text();
    EXPECT_TRUE(bar.startsWith(QStringLiteral("Период: 4    T = "))) << qPrintable(bar);
    EXPECT_TRUE(bar.contains(QStringLiteral("принято в периоде 2: "))) << qPrintable(bar);
    EXPECT_TRUE(bar.contains(QStringLiteral("Лоренц (2): "))) << qPrintable(bar);
    EXPECT_GT(frames.partFrames() + frames.wholeFrames(), 1);

    // F11 the whole screen and back, Esc back too.
    QTest::keyClick(large, Qt::Key_F11);
    EXPECT_TRUE(large->isFullScreen());
    QTest::keyClick(large, Qt::Key_Escape);
    EXPECT_FALSE(large->isFullScreen());

    // "Выход" closes it with the others.
    f.Command16->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(program.window<LargePicture>(), nullptr);
}

// On a projector's small screen (the offscreen one is 800 pixels wide) the
// window takes any width the screen has: the bar's text, however long, goes
// into lines of type as large as the width allows, none of it cut.
TEST_F(LargePictureTest, FitsASmallScreenItsBarWhole)
{
    program.start();
    f.StatusBar->LargeButton->click();
    LargePicture& large = *program.window<LargePicture>();
    EXPECT_LE(large.minimumSizeHint().width(), 320);
    EXPECT_TRUE(large.screen()->availableGeometry().contains(large.geometry()));
    f.StatusBar->showRun(99, 123456.789012, 1e-6, std::nullopt);
    large.resize(640, 480);
    QCoreApplication::processEvents();
    ASSERT_FALSE(large.Status->text().isEmpty());
    EXPECT_GE(large.Status->font().pixelSize(), 14);
    EXPECT_EQ(test::CutCaptions(large), QStringList());
    EXPECT_LE(large.Status->width(), large.width());
}

// Full screen, the run's keys work as on the main window's buttons: F5
// starts a run, Esc stops it (and, with no run, leaves the whole screen),
// F6 goes on, F10 makes one step.
TEST_F(LargePictureTest, TheRunsKeysWorkOnTheWholeScreen)
{
    program.start();
    f.StatusBar->choosePace(0);
    dialogs.queueAnswers(Dialogs::Yes, 10);
    f.Command13->click();
    f.StatusBar->LargeButton->click();
    LargePicture& large = *program.window<LargePicture>();
    large.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&large));
    QTest::keyClick(&large, Qt::Key_F11);
    ASSERT_TRUE(large.isFullScreen());

    bool sawTheRun = false;
    SetYieldHook([&] {
        if (s.PeriodNo < 3 || sawTheRun)
            return;
        sawTheRun = true;
        EXPECT_TRUE(program.runActive());
        EXPECT_TRUE(large.isFullScreen());
        QTest::keyClick(&large, Qt::Key_Escape);  // "Остановить"
        EXPECT_EQ(s.StopFlag, 1);
    });
    QTest::keyClick(&large, Qt::Key_F5);  // "Начать эксперимент", inside it the run
    SetYieldHook({});
    EXPECT_TRUE(sawTheRun);
    EXPECT_FALSE(program.runActive());
    EXPECT_TRUE(large.isFullScreen());  // Esc stopped the run, not the whole screen
    const int stoppedAt = s.PeriodNo;

    // "Сделать NC0 шагов": one step; "Продолжить": on to the next stop.
    const Real time = s.Tcur;
    QTest::keyClick(&large, Qt::Key_F10);
    EXPECT_EQ(s.Tcur, time + s.dt);
    SetYieldHook([&] {
        if (s.PeriodNo >= stoppedAt + 2)
            s.StopFlag = 1;
    });
    QTest::keyClick(&large, Qt::Key_F6);
    SetYieldHook({});
    EXPECT_EQ(s.PeriodNo, stoppedAt + 2);

    QTest::keyClick(&large, Qt::Key_Escape);
    EXPECT_FALSE(large.isFullScreen());
}

// The bar tells of the last run, and only while the records are that
// run's: «Li+», which leaves its 19999 samples in the period counter, shows
// no period beyond the records.
TEST_F(LargePictureTest, TheBarNeverShowsAPeriodBeyondTheRecords)
{
    program.start();
    f.StatusBar->LargeButton->click();
    LargePicture& large = *program.window<LargePicture>();
    EXPECT_TRUE(large.Status->text().isEmpty());  // no run yet
    f.StatusBar->choosePace(0);
    dialogs.queueAnswers(Dialogs::Yes, 10);
    f.Command13->click();
    runToPeriod(4);
    large.showAtOnce();
    EXPECT_TRUE(large.Status->text().startsWith(QStringLiteral("Период: 4    T = "))) << Str(large.Status->text());
    EXPECT_TRUE(large.Status->text().contains(QStringLiteral("принято в периоде 2")));

    f.Command14->click();
    f.Command20->click();  // «Li+» across all speeds
    ASSERT_EQ(s.PeriodNo, 19999);
    large.showAtOnce();
    EXPECT_FALSE(large.Status->text().contains(QStringLiteral("19999"))) << Str(large.Status->text());
    EXPECT_FALSE(large.Status->text().contains(QStringLiteral("принято"))) << Str(large.Status->text());
    EXPECT_TRUE(large.Status->text().startsWith(QStringLiteral("Период: 4    T = ")));
}

// Where the set-up has no moving picture, the key results show large: the
// transverse ratio with its formula, then the calculator's; once the picture
// is drawn on, the picture again.
TEST_F(LargePictureTest, ResultsShowLargeInPlaceOfAnEmptyPicture)
{
    program.start();
    ASSERT_TRUE(program.setups().open(ReadyExperimentFile(QStringLiteral("3-transverse-doppler"))));
    f.StatusBar->LargeButton->click();
    LargePicture& large = *program.window<LargePicture>();
    large.showAtOnce();
    EXPECT_TRUE(large.resultRows().empty());  // nothing computed yet: the picture
    EXPECT_TRUE(large.Picture->isVisible());
    f.Command17->click();
    large.showAtOnce();
    const auto rows = large.resultRows();
    const std::pair<QString, QString> ratio{QStringLiteral("v/v0 (Y)"), QStringLiteral("1,25")};
    EXPECT_NE(std::find(rows.begin(), rows.end(), ratio), rows.end());
    const std::pair<QString, QString> formula{QStringLiteral("формула"), QStringLiteral("(4-1) v=v(4-4)/G")};
    EXPECT_NE(std::find(rows.begin(), rows.end(), formula), rows.end());
    EXPECT_TRUE(large.Results->isVisible());
    EXPECT_FALSE(large.Picture->isVisible());
    EXPECT_EQ(large.Results->rows(), rows);
    // Large: the rows fill the height as far as the width allows.
    EXPECT_GT(large.Results->rowFont().pixelSize(), 20);

    ASSERT_TRUE(program.setups().open(ReadyExperimentFile(QStringLiteral("4-ives-stilwell"))));
    program.window<Form3>()->Command5->click();
    large.showAtOnce();
    const auto ions = large.resultRows();
    const std::pair<QString, QString> speed{QStringLiteral("V/Vsv иона"), QStringLiteral("0,0044217572261")};
    EXPECT_NE(std::find(ions.begin(), ions.end(), speed), ions.end());

    f.Command13->click();  // draws the bodies: a moving picture
    large.showAtOnce();
    EXPECT_TRUE(large.resultRows().empty());
    EXPECT_TRUE(large.Picture->isVisible());
}

// A graph's legend names each formula drawn, its curve in its colour and a
// pattern of its own among curves of like colours; «Li+»'s lasers apart,
// as no formulas. A cleared picture has no legend.
TEST_F(LargePictureTest, ALegendOfItsOwnNamesTheCurves)
{
    program.start();
    f.StatusBar->LargeButton->click();
    LargePicture& large = *program.window<LargePicture>();
    f.Command14->click();
    f.Command12->click();  // Lorentz (2)
    f.Option1->click();
    f.Check2->click();
    f.Command12->click();  // (4-2)
    f.Option3->click();
    f.Check8->click();
    f.Command12->click();  // (4-5)
    large.showAtOnce();
    const std::vector<LegendLine> lines = large.Legend->lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(large.Legend->isVisible());
    const char* labels[] = {"2", "4-2", "4-5"};
    for (std::size_t i = 0; i < 3; ++i) {
        const LegendRow& row = LegendRowOf(QString::fromLatin1(labels[i]));
        EXPECT_EQ(lines[i].colour, row.colour);
        EXPECT_EQ(lines[i].name, QString::fromUtf8(row.name));
    }
    EXPECT_EQ(lines[0].pattern, Qt::SolidLine);
    EXPECT_NE(lines[2].pattern, lines[0].pattern);  // the two greens told apart

    f.Command20->click();
    large.showAtOnce();
    ASSERT_EQ(large.Legend->lines().size(), 5u);
    EXPECT_TRUE(large.Legend->lines()[3].name.startsWith(QStringLiteral("Li+, не формула")));

    f.Command5->click();
    large.showAtOnce();
    EXPECT_TRUE(large.Legend->lines().empty());
    EXPECT_FALSE(large.Legend->isVisible());
}

// Curves whose colours a class cannot tell apart on a projector (of one
// hue: the reds, the greens, the blues of the legend) differ in pattern.
TEST(CurvePatterns, LikeColoursDifferInPattern)
{
    const auto hue = [](Colour c) {
        const int r = int(c & 0xFF), g = int((c >> 8) & 0xFF), b = int((c >> 16) & 0xFF);
        // One channel strong, the others weak; black and magenta are none.
        const int strong = (r >= 100) + (g >= 100) + (b >= 100);
        return strong != 1 ? '-' : r >= 100 ? 'r' : g >= 100 ? 'g' : 'b';
    };
    const auto legend = FormulaLegend();
    for (std::size_t i = 0; i < legend.size(); ++i)
        for (std::size_t j = i + 1; j < legend.size(); ++j)
            if (hue(legend[i].colour) != '-' && hue(legend[i].colour) == hue(legend[j].colour)) {
                EXPECT_NE(CurvePattern(legend[i].colour), CurvePattern(legend[j].colour))
                    << legend[i].label << " " << legend[j].label;
            }
}

}  // namespace
}  // namespace vexlo
