// SPDX-License-Identifier: GPL-3.0-or-later
// «Крупно»: the main picture for a class, its bar and its whole screen.

#include "windows/EventYield.h"
#include "windows/LargePicture.h"
#include "windows/MainMenu.h"
#include "windows/RunStatusBar.h"
#include "surfaces/PictureBox.h"

#include "tests/support/MainWindowFixture.h"

#include <QAction>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

namespace vexlo {
namespace {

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
    SetYieldHook([&] {
        if (s.PeriodNo >= 4)
            s.StopFlag = 1;
    });
    f.Command1->click();  // shown as it stops
    SetYieldHook({});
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

}  // namespace
}  // namespace vexlo
