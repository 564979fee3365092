// SPDX-License-Identifier: GPL-3.0-or-later
// «Отражатель»: opened from the menu, read as the main window's bodies are,
// and making the next run an echo run only while it is open and switched on.

#include "windows/forms/Form8.h"

#include "windows/forms/LargePicture.h"
#include "windows/program/EventYield.h"
#include "windows/program/Setups.h"

#include "surfaces/PictureBox.h"
#include "windows/program/Program.h"
#include "windows/run/RunStatusBar.h"

#include "core/ExperimentStart.h"
#include "core/Messages.h"
#include "tests/support/MainWindowFixture.h"

#include <QAction>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace vexlo {
namespace {

using test::Str;

struct Reflector : test::MainWindowFixture<test::Russian> {
    Reflector()
    {
        program.start();
        f.StatusBar->choosePace(0);
    }

    Form8& openFromTheMenu()
    {
        f.MenuBar->findChild<QAction*>(QStringLiteral("mnuReflector"))->trigger();
        return *program.window<Form8>();
    }

    // "Задать T00, с" and a run of the main window's set-up to period `stop`;
    // whether the reflector's switch could be pressed during the run.
    bool run(int stop = 3)
    {
        bool switchUsable = false;
        f.Command13->click();
        SetYieldHook([&] {
            if (const Form8* w = program.window<Form8>())
                switchUsable |= w->Check1->isEnabled();
            if (s.PeriodNo >= stop)
                s.StopFlag = 1;
        });
        f.Command1->click();
        SetYieldHook({});
        return switchUsable;
    }
};

TEST_F(Reflector, OpensFromTheMenuOffWithItsStartTexts)
{
    Form8& w = openFromTheMenu();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(Str(w.windowTitle()), "Отражатель");
    EXPECT_FALSE(w.on());
    const std::pair<QLineEdit*, const char*> texts[] = {
        {w.Text1, "150"}, {w.Text2, "-2"}, {w.Text3, "0"}, {w.Text4, "0"}};
    for (const auto& [box, text] : texts)
        EXPECT_EQ(Str(box->text()), text) << Str(box->objectName());
    // Opened again, the same window; closed, it is gone with what it held.
    w.Text1->setText(QStringLiteral("90"));
    EXPECT_EQ(&openFromTheMenu(), &w);
    EXPECT_EQ(Str(w.Text1->text()), "90");
    w.Command1->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(program.window<Form8>(), nullptr);
}

// The run is an echo run only with the window open and switched on; its
// switch waits while a run goes on, and is usable again after it.
TEST_F(Reflector, OnlyOpenAndOnItMakesAnEchoRun)
{
    run();
    EXPECT_EQ(s.Echo, 0);
    Form8& w = openFromTheMenu();
    EXPECT_FALSE(run());
    EXPECT_EQ(s.Echo, 0);
    EXPECT_EQ(s.X[3], Real(0));
    w.Check1->click();
    EXPECT_FALSE(run());
    EXPECT_EQ(s.Echo, 1);
    EXPECT_EQ(s.EmissionFronts, 1);
    EXPECT_GT(s.Tk3[1], s.Tk3[0]);
    EXPECT_GT(s.Tk1[1], s.Tk3[1]);
    EXPECT_TRUE(w.Check1->isEnabled());
    w.close();
    QCoreApplication::processEvents();
    run();
    EXPECT_EQ(s.Echo, 0);
    EXPECT_EQ(s.Tk3[0], Real(0));
    EXPECT_TRUE(messages().empty());
}

// "Задать T00, с" draws the reflector where it is at times 0 and T00, its
// path between them, while it is on.
TEST_F(Reflector, SetTheConventionalPeriodDrawsTheReflector)
{
    const auto reflectorPixels = [&] {
        f.Command5->click();  // a clean picture
        f.Command13->click();
        const QImage& image = f.Picture1->surface().image();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) == qRgb(210, 105, 0);
        return n;
    };
    Form8& w = openFromTheMenu();
    EXPECT_EQ(reflectorPixels(), 0);
    w.Check1->click();
    EXPECT_GT(reflectorPixels(), 20);
    EXPECT_TRUE(messages().empty());
}

// Its boxes are read as the main window's: at time T00, in the unit chosen
// there, and one period back at the start.
TEST_F(Reflector, ReadsItsBoxesInTheMainWindowsUnit)
{
    Form8& w = openFromTheMenu();
    w.Check1->click();
    for (const bool kilometres : {false, true}) {
        SCOPED_TRACE(kilometres);
        (kilometres ? f.Option5 : f.Option4)->click();
        run(2);
        const double unit = kilometres ? 1000 : 1;
        EXPECT_EQ(s.VX[3], Real(-2 * unit));
        EXPECT_EQ(s.Xn3, Real(150 * unit) - s.T00 * Real(-2 * unit));
        EXPECT_EQ(s.Yn3, Real(0));
    }
}

// A reflector not slower than the signal is refused before the run, and an
// unreadable box of the window as the main window's are.
TEST_F(Reflector, RefusesAFastReflectorAndAnUnreadableBox)
{
    Form8& w = openFromTheMenu();
    w.Check1->click();
    f.Command13->click();
    w.Text4->setText(QStringLiteral("20"));
    f.Command1->click();
    w.Text4->setText(QStringLiteral("abc"));
    f.Command1->click();
    EXPECT_EQ(messages(), (std::vector<std::string>{"message Vexlo4: " + Str(ReflectorSlowerThanSignalMessage()),
                                                    "message Vexlo4: " + Str(InputMessage())}));
    EXPECT_EQ(s.PeriodNo, 0);  // no run was started
}

// An echo run follows a source and a receiver slower than the signal only,
// though emission fronts alone follow faster ones: each refused with the
// echo's message, and with the reflector off the same run goes on.
TEST_F(Reflector, RefusesASourceOrReceiverFasterThanTheSignal)
{
    Form8& w = openFromTheMenu();
    w.Check1->click();
    f.Command13->click();
    SetYieldHook([&] {  // a run let through is cut short
        if (s.Tcur > 3 * s.T00)
            s.StopFlag = 1;
    });
    for (QLineEdit* speed : {f.Text3, f.Text4}) {  // VX1, VX2; Vs is 20
        SCOPED_TRACE(Str(speed->objectName()));
        const QString was = speed->text();
        speed->setText(QStringLiteral("25"));
        dialogs.clearEntries();
        f.Command1->click();
        EXPECT_EQ(messages(), std::vector<std::string>{"message Vexlo4: " + Str(EchoBodiesSlowerThanSignalMessage())});
        EXPECT_EQ(s.PeriodNo, 0);  // no run was started
        speed->setText(was);
    }
    SetYieldHook({});
    f.Text4->setText(QStringLiteral("25"));
    w.Check1->click();
    if (!f.EmissionFronts->isChecked())
        f.EmissionFronts->click();
    dialogs.clearEntries();
    run(3);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(s.Echo, 0);
    EXPECT_GE(s.PeriodNo, 3);
}

// «Крупно» and the picture's description tell an echo run's beat, and the
// shift the reflector itself receives: the moth 40 000·344/338 − 40 000 Hz,
// the bat's echo 40 000·(344/338)·(348/342) − 40 000 Hz.
TEST_F(Reflector, TheLargePicturesBarTellsTheBeat)
{
    ASSERT_TRUE(program.setups().open(ReadyExperimentFile(QStringLiteral("9-bat-and-moth"))));
    f.StatusBar->choosePace(0);
    run(6);
    EXPECT_EQ(Str(LargeStatusText(s, f.formulaChoice(), f.StatusBar->lastRun())),
              "Период: 6    T = 0,02110 с    эхо в периоде 4: биения 1424,27 Гц    сдвиг у отражателя 710,059 Гц");
}

}  // namespace
}  // namespace vexlo
