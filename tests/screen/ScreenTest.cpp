// SPDX-License-Identifier: GPL-3.0-or-later
// The windows on a real X server (Xvfb, started by the test's command with
// the screen size each case names): sizes the window system gives, and
// «Крупно» and «Сигнал приемника» on a projector's screen.

#include "windows/forms/Form1.h"
#include "windows/forms/Form9.h"
#include "windows/forms/LargePicture.h"
#include "windows/kit/AppLook.h"
#include "windows/kit/Dialogs.h"
#include "windows/program/EventYield.h"
#include "windows/program/Program.h"
#include "windows/program/WindowScale.h"
#include "windows/run/RunStatusBar.h"

#include "surfaces/PictureBox.h"
#include "tests/support/Locale.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace vexlo {
namespace {

// Lets the window system's events in until `done`, for at most five seconds.
bool Within5s(const std::function<bool()>& done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 5000)
        QTest::qWait(20);
    return done();
}

struct OnTheScreen : ::testing::Test {
    test::ScopedLocale locale{"ru_RU"};
    RecordedDialogs dialogs;
    Program program{dialogs};
    Form1& f = program.form1();
    ExperimentState& s = program.state();
};

// Resized by the window system (xdotool, as a window manager or a user's
// drag does), the main window takes that size and shows its layout larger,
// its proportions kept; «Масштаб окон» 200 % keeps it on its screen.
TEST_F(OnTheScreen, TheMainWindowTakesTheSizeItIsGiven)
{
    program.start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    ASSERT_EQ(f.screen()->geometry().size(), QSize(1920, 1080));
    QProcess xdotool;
    xdotool.start(QStringLiteral(VEXLO_XDOTOOL),
                  {QStringLiteral("windowsize"), QString::number(f.winId()), QStringLiteral("1400"),
                   QStringLiteral("1000")});
    ASSERT_TRUE(xdotool.waitForFinished(5000));
    ASSERT_EQ(xdotool.exitCode(), 0) << xdotool.readAllStandardError().toStdString();
    EXPECT_TRUE(Within5s([&] { return f.size() == QSize(1400, 1000); }))
        << f.width() << "x" << f.height();
    const double factor = f.layoutFactor();
    EXPECT_EQ(factor, LayoutFactor(f.layoutSize(), QSize(1400, 1000)));
    EXPECT_GT(factor, 1.6);
    EXPECT_NEAR(f.Picture1->width(), 787 * factor, 1);
    EXPECT_NEAR(f.Command13->fontInfo().pixelSize(), 11 * factor, 1);

    program.setWindowScale(200);
    EXPECT_TRUE(Within5s([&] { return f.layoutFactor() > 1.7; }));
    EXPECT_TRUE(f.screen()->availableGeometry().contains(f.geometry()));
}

// On a 1024 × 768 screen «Крупно» opens within it and takes the whole of it
// with F11; there F5 starts a run and Esc stops it, the whole screen staying
// until Esc, with no run, leaves it.
TEST_F(OnTheScreen, LargeOnAProjectorsScreenWithTheRunsKeys)
{
    program.start();
    ASSERT_EQ(f.screen()->geometry().size(), QSize(1024, 768));
    f.StatusBar->choosePace(0);
    dialogs.queueAnswers(Dialogs::Yes, 10);
    f.Command13->click();
    f.StatusBar->LargeButton->click();
    LargePicture& large = *program.window<LargePicture>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&large));
    EXPECT_TRUE(large.screen()->availableGeometry().contains(large.geometry()));
    large.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&large));
    QTest::keyClick(&large, Qt::Key_F11);
    EXPECT_TRUE(Within5s([&] { return large.isFullScreen(); }));

    bool inRun = false;
    SetYieldHook([&] {
        if (s.PeriodNo < 3 || inRun)
            return;
        inRun = program.runActive() && large.isFullScreen();
        QTest::keyClick(&large, Qt::Key_Escape);
    });
    QTest::keyClick(&large, Qt::Key_F5);
    SetYieldHook({});
    EXPECT_TRUE(inRun);
    EXPECT_FALSE(program.runActive());
    EXPECT_EQ(s.StopFlag, 1);
    EXPECT_TRUE(large.isFullScreen());
    QTest::keyClick(&large, Qt::Key_Escape);
    EXPECT_TRUE(Within5s([&] { return !large.isFullScreen(); }));
    program.closeAllWindows();
}

// On a 1024 × 768 screen «Сигнал приемника» has no room beside the main
// window and stands over it: F5 starts the run from there and Esc stops it.
TEST_F(OnTheScreen, TheSignalWindowOverTheMainOneHasTheRunsKeys)
{
    program.start();
    ASSERT_EQ(f.screen()->geometry().size(), QSize(1024, 768));
    f.StatusBar->choosePace(0);
    dialogs.queueAnswers(Dialogs::Yes, 10);
    f.Command13->click();
    f.StatusBar->SignalButton->click();
    Form9& signal = *program.window<Form9>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&signal));
    EXPECT_TRUE(signal.screen()->availableGeometry().contains(signal.frameGeometry()));
    signal.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&signal));

    bool inRun = false;
    SetYieldHook([&] {
        if (s.PeriodNo < 3 || inRun)
            return;
        inRun = program.runActive();
        QTest::keyClick(&signal, Qt::Key_Escape);
    });
    QTest::keyClick(&signal, Qt::Key_F5);
    SetYieldHook({});
    EXPECT_TRUE(inRun);
    EXPECT_FALSE(program.runActive());
    EXPECT_EQ(s.StopFlag, 1);
    EXPECT_TRUE(signal.isVisible());  // Esc with no run leaves the window as it is
    program.closeAllWindows();
}

}  // namespace
}  // namespace vexlo

// The X display is the one the test's command started; nothing else.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "xcb");
    // No session bus: the desktop's services (its portals, a screen reader's
    // bridge) play no part here, and libdbus, looking for one, leaks.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    vexlo::QuietOffscreenNotes();
    QApplication app(argc, argv);
    vexlo::SetUpAppLook(app);
    QLocale::setDefault(QLocale::c());
    return RUN_ALL_TESTS();
}
