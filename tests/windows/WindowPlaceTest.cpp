// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/program/WindowPlace.h"

#include "windows/forms/Form1.h"
#include "windows/forms/Form3.h"
#include "windows/forms/Form4.h"
#include "windows/program/Program.h"
#include "surfaces/PictureBox.h"
#include "windows/program/ProgramWindow.h"
#include "windows/run/RunStatusBar.h"

#include "tests/support/Locale.h"

#include <QScreen>
#include <QStyle>

#include <gtest/gtest.h>

namespace vexlo {
namespace {

// The client areas of the layout, in pixels: the main window (its menu bar
// included), the help, the calculator, the report and the centrifuge window.
const QRect MainLayout(4, 30, 792, 596);
const QRect HelpLayout(14, 63, 423, 273);
const QRect CalculatorLayout(441, 63, 323, 386);
const QRect ReportLayout(737, 97, 373, 584);
const QRect CentrifugeLayout(4, 37, 645, 484);

TEST(WindowPlace, BesideTheMainWindowWhereTheScreenHasRoomElseInsideTheScreen)
{
    const QPoint layout = ReportLayout.topLeft();
    const QSize report = ReportLayout.size();
    const QMargins frames(4, 26, 4, 4);
    const struct {
        const char* what;
        QRect mainFrame;
        QMargins frame;
        QRect available;
        std::vector<QRect> others;
        QPoint place;
    } cases[] = {
        {"no frames, a wide screen", MainLayout, {}, QRect(0, 0, 1400, 900), {}, QPoint(796, 97)},
        {"just room", MainLayout, {}, QRect(0, 0, 1169, 900), {}, QPoint(796, 97)},
        {"a pixel short: the layout's place, inside", MainLayout, {}, QRect(0, 0, 1168, 900), {}, layout},
        {"framed windows", QRect(0, 4, 800, 626), frames, QRect(0, 0, 1366, 740), {}, QPoint(804, 97)},
        {"1024 x 768: moved left into the screen", QRect(0, 4, 800, 626), frames, QRect(0, 0, 1024, 768), {},
         QPoint(1024 - 4 - 373, 97)},
        {"a screen with a panel on its right", MainLayout, {}, QRect(0, 0, 1100, 900), {}, QPoint(1100 - 373, 97)},
        {"a low screen: moved up", QRect(0, 4, 800, 626), frames, QRect(0, 0, 1024, 640), {},
         QPoint(1024 - 4 - 373, 640 - 4 - ReportLayout.height())},
        {"a screen smaller than the window: its top-left corner inside", MainLayout, frames,
         QRect(0, 0, 320, 240), {}, QPoint(4, 26)},
        {"a panel on top: the layout's height kept inside", QRect(0, 40, 800, 626), frames,
         QRect(0, 100, 1400, 800), {}, QPoint(804, 126)},
        {"the second of two screens", QRect(1924, 30, 792, 596), {}, QRect(1920, 0, 1400, 900), {},
         QPoint(2716, 97)},
        {"the main window off the screen's left edge", QRect(-800, 30, 792, 596), {}, QRect(0, 0, 1400, 900), {},
         layout},
        {"room on the left only", QRect(500, 30, 792, 596), {}, QRect(0, 0, 1400, 900), {}, QPoint(127, 97)},
        {"clear of a window beside the main one: right of it", MainLayout, {}, QRect(0, 0, 1600, 1000),
         {QRect(796, 63, 323, 386)}, QPoint(1119, 97)},
        {"clear of a window beside the main one: below it", MainLayout, {}, QRect(0, 0, 1200, 1100),
         {QRect(796, 63, 323, 386)}, QPoint(796, 449)},
        {"no room clear of the others: beside the main window over them", MainLayout, {}, QRect(0, 0, 1200, 900),
         {QRect(796, 63, 323, 386)}, QPoint(796, 97)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlaceBeside(c.mainFrame, c.frame, report, c.available, layout, c.others), c.place) << c.what;
}

// A small window, «Отражатель»'s 185 × 101, on a 1024 × 768 screen where the
// report and the notes already hold every place beside the main window: below
// the main window, under it or next to a window there, where that covers
// none; over the others only where nothing below is clear.
TEST(WindowPlace, ASmallWindowBelowTheMainOneWhereNothingBesideIsClear)
{
    const QSize reflector(185, 101);
    const QMargins frame(4, 26, 4, 4);
    const QRect mainFrame(0, 4, 800, 626), available(0, 0, 1024, 768);
    const QRect notes(800, 0, 224, 768), report(645, 4, 381, 600);
    const struct {
        const char* what;
        std::vector<QRect> others;
        QPoint place;
    } cases[] = {
        {"under the main window", {notes, report}, QPoint(4, 656)},
        {"next to a window under it", {notes, report, QRect(0, 630, 430, 138)}, QPoint(434, 656)},
        {"below full too: beside at the layout's height, over the others", {notes, report, QRect(0, 630, 800, 138)},
         QPoint(804, 300)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlaceBeside(mainFrame, frame, reflector, available, QPoint(560, 300), c.others), c.place) << c.what;
}

// The notes window, 423 × 273, below the main window where the screen has room.
TEST(WindowPlace, BelowTheMainWindowWhereTheScreenHasRoom)
{
    const QSize notes(423, 273);
    const struct {
        const char* what;
        QRect mainFrame;
        QMargins frame;
        QRect available;
        std::optional<QPoint> place;
    } cases[] = {
        {"no frames, a tall screen", QRect(4, 30, 792, 596), {}, QRect(0, 0, 1600, 1000), QPoint(4, 626)},
        {"just room", QRect(4, 30, 792, 596), {}, QRect(0, 0, 1600, 899), QPoint(4, 626)},
        {"a pixel short", QRect(4, 30, 792, 596), {}, QRect(0, 0, 1600, 898), std::nullopt},
        {"framed windows", QRect(0, 0, 800, 626), QMargins(4, 26, 4, 4), QRect(0, 0, 1600, 1000), QPoint(4, 652)},
        {"a 1024 × 768 screen", QRect(0, 0, 800, 626), QMargins(4, 26, 4, 4), QRect(0, 0, 1024, 740), std::nullopt},
        {"the main window off the screen's left edge", QRect(-100, 30, 792, 596), {}, QRect(0, 0, 1600, 1000),
         std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlaceBelow(c.mainFrame, c.frame, notes, c.available), c.place) << c.what;
}

// All five windows opened one after the other on screens of the usual sizes:
// each wholly inside the screen, and beside the main window, covering none
// of it, wherever the screen is wide enough for that.
TEST(WindowPlace, EveryWindowOnScreensOfTheUsualSizes)
{
    const QMargins frame(4, 26, 4, 4);
    const QSize screens[] = {{800, 600},  {1024, 768}, {1280, 800}, {1280, 1024}, {1366, 768},
                             {1440, 900}, {1600, 1000}, {1920, 1080}, {2560, 1440}};
    const struct {
        const char* name;
        QRect layout;
    } windows[] = {{"report", ReportLayout}, {"calculator", CalculatorLayout},
                   {"centrifuge", CentrifugeLayout}, {"help", HelpLayout}};
    for (const QSize& size : screens) {
        const QRect available(QPoint(0, 0), size - QSize(0, 32));  // a panel at the bottom
        const QRect main = FitWithin(MainLayout, frame, available).marginsAdded(frame);
        if (available.height() >= main.height()) {
            EXPECT_TRUE(available.contains(main)) << size.width() << "x" << size.height();
        }
        std::vector<QRect> open;
        int beside = 0;
        for (const auto& w : windows) {
            const QRect placed = QRect(PlaceBeside(main, frame, w.layout.size(), available, w.layout.topLeft(), open),
                                       w.layout.size())
                                     .marginsAdded(frame);
            const std::string what = std::string(w.name) + " on " + std::to_string(size.width()) + "x" +
                                     std::to_string(size.height());
            if (placed.height() <= available.height()) {
                EXPECT_TRUE(available.contains(placed)) << what;
            }
            if (available.right() - main.right() >= placed.width()) {
                EXPECT_FALSE(placed.intersects(main)) << what;
                beside += 1;
            }
            open.push_back(placed);
        }
        if (size.width() >= 1600) {
            EXPECT_EQ(beside, 4) << size.width();
        }
    }
}

// The offscreen platform's one screen (800 x 800) has no room beside the
// main window: each window opens wholly on it, the report moved left from
// its layout's place past the screen's edge. Moved left, partly off the
// screen, the main window leaves room, and the report opens beside it.
TEST(WindowPlace, TheWindowsOpenOnTheScreen)
{
    test::ScopedLocale locale("ru_RU");
    RecordedDialogs dialogs;
    Program program(dialogs);
    Form1& f = program.form1();
    program.start();
    const QRect screen = f.screen()->availableGeometry();
    ASSERT_LT(screen.right(), MainLayout.right() + ReportLayout.width()) << "this screen has room beside";
    EXPECT_TRUE(screen.contains(f.frameGeometry()));

    f.Check5->setChecked(true);
    f.Command9->click();
    program.open(QStringLiteral("Form5"));
    f.Command8->click();
    program.open(QStringLiteral("Form6"));
    for (const char* name : {"Form2", "Form3", "Form4", "Form5", "Form6"}) {
        const ProgramWindow* w = program.window(QString::fromLatin1(name));
        ASSERT_TRUE(w && w->isVisible()) << name;
        EXPECT_TRUE(screen.contains(w->frameGeometry())) << name;
    }
    EXPECT_EQ(program.window<Form3>()->geometry().topLeft(), CalculatorLayout.topLeft());
    EXPECT_LT(program.window<Form4>()->x(), ReportLayout.left());
    for (const char* name : {"Form2", "Form3", "Form5", "Form6"})
        program.window(QString::fromLatin1(name))->close();
    f.Check5->setChecked(false);

    f.move(f.pos() - QPoint(400, 0));
    f.Check5->setChecked(true);
    // Its frame just right of the main window's, framed as the main window is.
    const int frameLeft = f.geometry().left() - f.frameGeometry().left();
    EXPECT_EQ(program.window<Form4>()->geometry().topLeft(),
              QPoint(f.frameGeometry().right() + 1 + frameLeft, ReportLayout.top()));
}

// With Qt's scale factor 1.5 or 2 a 1920 × 1080 screen holds 1280 × 720 or
// 960 × 540 of the windows' pixels, less its panel: every window fits it, the
// larger ones showing their controls in a scroll area, in their places.
TEST(WindowPlace, EveryWindowFitsAScreenAtScaleFactors15And2)
{
    test::ScopedLocale locale("ru_RU");
    RecordedDialogs dialogs;
    Program program(dialogs);
    const QMargins frame(4, 26, 4, 4);
    for (const QRect available : {QRect(0, 0, 1280, 690), QRect(0, 0, 960, 510)}) {
        for (const QString& name : Program::WindowNames()) {
            SCOPED_TRACE(qPrintable(name + QStringLiteral(" on ") + QString::number(available.width())));
            ProgramWindow* w = program.getOrCreate(name);
            ASSERT_TRUE(w);
            const QSize before = w->size();
            FitWithin(*w, frame, available);
            const QRect outer = w->geometry().marginsAdded(frame);
            EXPECT_TRUE(available.contains(outer)) << outer.x() << " " << outer.y() << " " << outer.width() << " "
                                                   << outer.height();
            if (before.width() + 8 <= available.width() && before.height() + 30 <= available.height()) {
                EXPECT_EQ(w->size(), before);  // where it fits, as large as its layout
            }
        }
        // The main window's controls in their places, and working.
        Form1& f = program.form1();
        EXPECT_EQ(f.Command13->geometry(), QRect(8, 448, 81, 17));
        EXPECT_EQ(f.Picture1->window(), &f);
        f.Command5->click();
        EXPECT_FALSE(f.Picture1->surface().record().empty());
    }
    // As wide as its layout and the scroll bar, as high as the screen allows.
    const Form1& f = program.form1();
    EXPECT_EQ(f.size(), QSize(792 + f.style()->pixelMetric(QStyle::PM_ScrollBarExtent), 510 - 30));
}

// On a projector's 1024 × 768, where nothing is beside the main window: the
// notes, which may be narrower, stand in the strip right of it as tall as
// the screen; the report, which may be lower, at the screen's right edge
// down to just above the main window's status bar, so that the pace stays
// in view. Where even their least size does not fit, no such place.
TEST(WindowPlace, OnASmallScreenTheNotesBesideAndTheReportAboveTheStatusBar)
{
    const QMargins frame(4, 26, 4, 4);
    const QSize notesLayout = HelpLayout.size(), notesLeast(200, 160);
    const QSize reportLeast(373, 300);
    const struct {
        QSize screen;
        bool notesInStrip, reportAbove;
    } cases[] = {
        {{1024, 768}, true, true},
        {{1024, 600}, true, true},
        {{800, 600}, false, true},
        {{800, 300}, false, false},  // no strip, and too low
        {{1280, 800}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.width()) + "x" + std::to_string(c.screen.height()));
        const QRect available(QPoint(0, 0), c.screen);
        const QRect main = FitWithin(MainLayout, frame, available).marginsAdded(frame);
        const int statusBarTop = main.top() + frame.top() + 18 + 554;
        const std::optional<QRect> notes = PlaceInStrip(main, frame, notesLayout, notesLeast, available);
        ASSERT_EQ(notes.has_value(), c.notesInStrip);
        if (notes) {
            const QRect outer = notes->marginsAdded(frame);
            EXPECT_TRUE(available.contains(outer));
            EXPECT_FALSE(outer.intersects(main));
            EXPECT_EQ(outer.height(), available.height());
            EXPECT_GE(notes->width(), notesLeast.width());
            EXPECT_LE(notes->width(), notesLayout.width());
        }
        const std::optional<QRect> report =
            PlaceAboveLine(main, frame, ReportLayout.size(), reportLeast, available, statusBarTop);
        ASSERT_EQ(report.has_value(), c.reportAbove);
        if (report) {
            const QRect outer = report->marginsAdded(frame);
            EXPECT_TRUE(available.contains(outer));
            EXPECT_LT(outer.bottom(), statusBarTop);
            EXPECT_EQ(outer.right(), available.right());
            EXPECT_EQ(report->width(), ReportLayout.width());
        }
    }
}

// On the offscreen screen (800 × 800) the report, with no room beside the
// main window, opens lower than its layout and clear of the status bar, its
// page scrolling over the same text; the notes clear of it too.
TEST(WindowPlace, TheReportLeavesTheStatusBarInView)
{
    test::ScopedLocale locale("ru_RU");
    RecordedDialogs dialogs;
    Program program(dialogs);
    Form1& f = program.form1();
    program.start();
    f.Check5->setChecked(true);
    Form4& report = *program.window<Form4>();
    const QRect bar(f.StatusBar->mapToGlobal(QPoint(0, 0)), f.StatusBar->size());
    EXPECT_FALSE(report.frameGeometry().intersects(bar));
    EXPECT_LT(report.height(), report.layoutSize().height());
    EXPECT_EQ(report.findChild<QWidget*>(QStringLiteral("FitScroll")), nullptr);  // squeezed, not cut
    // Its rows below the page, where they were in the layout, moved up.
    EXPECT_EQ(report.height() - (report.cmdSound->geometry().bottom() + 1), report.layoutSize().height() - Px(8700));
    EXPECT_EQ(report.visibleArea().height(), Px(8100) - report.squeeze().height());
}

}  // namespace
}  // namespace vexlo
