// SPDX-License-Identifier: GPL-3.0-or-later
// Windows that grow: every control at its layout's place and size times one
// factor, text as much larger, pictures drawn sharp; «Масштаб окон».

#include "windows/forms/Form1.h"
#include "windows/forms/Form3.h"
#include "windows/forms/Form4.h"
#include "windows/forms/Form5.h"
#include "windows/forms/Form6.h"
#include "windows/forms/LargePicture.h"
#include "windows/kit/TextBox.h"
#include "windows/program/MainMenu.h"
#include "windows/program/Program.h"
#include "windows/program/WindowPlace.h"
#include "windows/program/WindowScale.h"
#include "windows/run/RunStatusBar.h"

#include "core/NumberText.h"
#include "surfaces/PictureBox.h"
#include "tests/support/CaptionsFit.h"
#include "tests/support/MainWindowFixture.h"

#include <QAction>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollArea>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace vexlo {
namespace {

using test::Str;
using Scaled = test::MainWindowFixture<test::Russian>;

// Every control placed by the layout, with its place at factor 1.
std::vector<std::pair<QWidget*, QRect>> Placed(QWidget& window)
{
    std::vector<std::pair<QWidget*, QRect>> out;
    for (QWidget* w : window.findChildren<QWidget*>())
        if (!w->isWindow() && w->parentWidget() && !w->parentWidget()->layout() &&
            (w->parentWidget() == &window || w->parentWidget()->objectName() == QLatin1String("ClientArea") ||
             qobject_cast<QGroupBox*>(w->parentWidget())))
            out.emplace_back(w, w->geometry());
    return out;
}

int Times(int v, double f) { return int(std::lround(v * f)); }

// The pixels of an image that are not white.
int Ink(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) != qRgb(255, 255, 255);
    return n;
}

// At twice its layout's size the main window shows every control at twice
// its place and size, edges scaled, its text twice as large; the menu bar
// and the status bar as wide as the window. Back at its layout's size it is
// pixel for pixel the window it was.
TEST_F(Scaled, TheMainWindowAtTwiceItsLayoutAndBack)
{
    program.start();
    const QSize layout = f.size();
    EXPECT_EQ(f.layoutSize(), layout);
    EXPECT_EQ(f.minimumSize(), layout);  // smaller, its controls would not show
    EXPECT_EQ(f.layoutFactor(), 1);
    f.Command13->setFocus();  // no cursor blinking in a box between the two pictures
    QCoreApplication::processEvents();
    const QImage before = f.grab().toImage();
    const auto places = Placed(f);
    ASSERT_GT(places.size(), 100u);

    f.resize(layout * 2);
    EXPECT_EQ(f.layoutFactor(), 2);
    for (const auto& [w, r] : places) {
        SCOPED_TRACE(Str(w->objectName()));
        if (w == f.MenuBar || w == f.ClientArea || w == f.StatusBar) {
            EXPECT_EQ(w->width(), w->parentWidget()->width());
            continue;
        }
        EXPECT_EQ(w->geometry(), QRect(2 * r.x(), 2 * r.y(), 2 * r.width(), 2 * r.height()));
    }
    EXPECT_EQ(f.font().pixelSize(), 22);
    EXPECT_EQ(f.Command13->fontInfo().pixelSize(), 22);
    // The fixed widths of the status bar's controls grow too.
    EXPECT_EQ(f.StatusBar->SeriesProgress->maximumWidth(), 320);

    // Wider than its layout at the factor its height allows: the layout in
    // the middle, the bars across.
    f.resize(layout.width() * 3, layout.height() * 2);
    EXPECT_EQ(f.layoutFactor(), 2);
    const int margin = (3 * layout.width() - 2 * layout.width()) / 2;
    for (const auto& [w, r] : places)
        if (w == f.Text1) {
            EXPECT_EQ(w->geometry(), QRect(2 * r.x() + margin, 2 * r.y(), 2 * r.width(), 2 * r.height()));
        }
    EXPECT_EQ(f.MenuBar->width(), 3 * layout.width());
    EXPECT_EQ(f.StatusBar->width(), 3 * layout.width());

    // Not a factor of its own: 1.5 and its rounding of every edge.
    f.resize(layout * 3 / 2);
    for (const auto& [w, r] : places)
        if (w == f.Command17) {
            EXPECT_EQ(w->geometry(), QRect(QPoint(Times(r.left(), 1.5), Times(r.top(), 1.5)),
                                           QPoint(Times(r.x() + r.width(), 1.5) - 1, Times(r.y() + r.height(), 1.5) - 1)));
        }

    f.resize(layout);
    EXPECT_EQ(f.layoutFactor(), 1);
    for (const auto& [w, r] : places)
        EXPECT_EQ(w->geometry(), r) << Str(w->objectName());
    QCoreApplication::processEvents();  // the status bar's layout, which Qt puts off
    const QImage after = f.grab().toImage();
    EXPECT_EQ(after, before);
}

// Larger, the main picture is drawn from its operations at its own pixels,
// and a press on it reports the point of the picture under it, as at the
// layout's size: the kept image, what is saved, stays as it was.
TEST_F(Scaled, ThePictureIsPressedInItsOwnUnitsAndKeepsItsImage)
{
    program.start();
    f.Command14->click();  // the graph frame: a press writes its graph values
    const QImage kept = f.Picture1->surface().image();
    const auto pressAt = [&](QPointF at) {
        QMouseEvent e(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(f.Picture1, &e);
        return QPointF(ParseNumber(f.Text25->text()).value(), ParseNumber(f.Text26->text()).value());
    };
    // The same share of the picture's inside at either size.
    const auto share = [&](double x, double y) {
        const QRect inside = f.Picture1->contentsRect();
        return QPointF(inside.left() + x * inside.width(), inside.top() + y * inside.height());
    };
    const QPointF small = pressAt(share(0.3, 0.25)), middle = pressAt(share(0.5, 0.5));
    f.resize(f.size() * 2);
    // Within a pixel of the kept image: 41 speed units across 783 pixels,
    // 18 · 0.25 ratio units down 338.
    const QPointF large = pressAt(share(0.3, 0.25));
    EXPECT_NEAR(large.x(), small.x(), 41.0 / 20 / 783);
    EXPECT_NEAR(large.y(), small.y(), 18.0 * 0.25 / 338);
    EXPECT_NEAR(pressAt(share(0.5, 0.5)).x(), middle.x(), 1e-6);
    EXPECT_EQ(f.Picture1->surface().image().size(), kept.size());
}

// «Масштаб окон»: every window, open or opened later, at that share of its
// layout's size, «Крупно» at its own; the menu's entries and their keys
// step it between 100 and 200 % and back.
TEST_F(Scaled, TheWindowScaleOfTheMenu)
{
    // Not shown: the offscreen screen, 800 pixels wide, would make them smaller.
    program.getOrCreate<Form3>();
    const QSize main = f.layoutSize(), calculator = program.window<Form3>()->layoutSize();
    const auto entry = [&](const char* name) { return f.MenuBar->findChild<QAction*>(QString::fromLatin1(name)); };
    entry("mnuLarger")->trigger();
    entry("mnuLarger")->trigger();
    EXPECT_EQ(program.windowScale(), 150);
    EXPECT_EQ(f.size(), main * 3 / 2);
    EXPECT_EQ(program.window<Form3>()->size(), calculator * 3 / 2);
    Form5& centrifuges = program.getOrCreate<Form5>();
    EXPECT_EQ(centrifuges.size(), (QSizeF(centrifuges.layoutSize()) * 1.5).toSize());
    EXPECT_EQ(centrifuges.layoutFactor(), 1.5);
    LargePicture& large = program.getOrCreate<LargePicture>();
    const QSize largeSize = large.size();
    for (int i = 0; i < 4; ++i)
        entry("mnuLarger")->trigger();
    EXPECT_EQ(program.windowScale(), 200);
    EXPECT_EQ(f.size(), main * 2);
    EXPECT_EQ(large.size(), largeSize);
    entry("mnuSmaller")->trigger();
    EXPECT_EQ(program.windowScale(), 175);
    entry("mnuLayoutSize")->trigger();
    EXPECT_EQ(program.windowScale(), 100);
    EXPECT_EQ(f.size(), main);
    for (int i = 0; i < 2; ++i)
        entry("mnuSmaller")->trigger();
    EXPECT_EQ(program.windowScale(), 100);

    // The list ticks the scale chosen, and choosing from it scales.
    QAction* list = entry("mnuWindowScale");
    ASSERT_NE(list, nullptr);
    emit list->menu()->aboutToShow();
    QStringList captions, ticked;
    for (QAction* a : list->menu()->actions())
        if (a->isVisible() && !a->isSeparator()) {
            captions << a->text();
            if (a->isChecked())
                ticked << a->text();
        }
    EXPECT_EQ(captions, (QStringList{QStringLiteral("100 %"), QStringLiteral("125 %"), QStringLiteral("150 %"),
                                     QStringLiteral("175 %"), QStringLiteral("200 %")}));
    EXPECT_EQ(ticked, QStringList{QStringLiteral("100 %")});
    list->menu()->actions()[captions.indexOf(QStringLiteral("125 %"))]->trigger();
    EXPECT_EQ(program.windowScale(), 125);
    EXPECT_EQ(centrifuges.size(), (QSizeF(centrifuges.layoutSize()) * 1.25).toSize());

    // Shown, a window keeps within its screen, its layout as large as that allows.
    program.start();
    program.setWindowScale(200);
    const QRect screen = f.screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(f.geometry()));
    EXPECT_EQ(f.layoutFactor(), LayoutFactor(f.layoutSize(), f.size()));
    EXPECT_GT(f.layoutFactor(), 1);
}

// The centrifuge graph and the report page grow with their windows: the
// graph as large again within its viewport, the page's text at the size of
// the window's; what they hold (the kept image, the report's text) as it was.
TEST_F(Scaled, TheCentrifugeGraphAndTheReportPageGrowWithTheirWindows)
{
    program.start();
    f.Command9->click();
    program.window<Form3>()->Command6->click();
    Form5& w = *program.window<Form5>();
    const QSize graph = w.Picture4->size(), kept = w.Picture4->surface().image().size();
    w.resize(w.layoutSize() * 2);
    EXPECT_EQ(w.Picture4->size(), graph * 2);
    EXPECT_EQ(w.Picture4->surface().image().size(), kept);
    w.Command16->click();  // a new frame, of the same size: still twice
    EXPECT_EQ(w.Picture4->size(), graph * 2);
    w.VScroll1->setValue(100);
    EXPECT_EQ(w.Picture4->y(), w.Picture2->height() - w.Picture4->height() - 4);

    f.Check5->click();
    Form4& report = *program.window<Form4>();
    program.report().PrintToReport(599.3, QStringLiteral("N=  1    An = 90    dT = 5,04\r\nN=  2    An = 91,5    dT = 5,1"));
    const QString text = report.picMain->text();
    const QSize page = report.picMain->contentSize();
    const QImage small = report.picMain->grab(QRect(0, 0, 200, 100)).toImage();
    report.resize(report.layoutSize() * 2);
    EXPECT_EQ(report.picMain->zoom(), 2);
    EXPECT_EQ(report.picMain->contentSize(), page * 2);
    EXPECT_EQ(report.picMain->text(), text);
    EXPECT_EQ(report.vsbScroll->maximum(), report.picMain->contentSize().height() - report.hsbScroll->y());
    // The same text, twice as large: about four times the ink.
    const QImage large = report.picMain->grab(QRect(0, 0, 400, 200)).toImage();
    const double ink = double(Ink(large)) / Ink(small);
    EXPECT_GT(ink, 3.0);
    EXPECT_LT(ink, 5.0);
    report.resize(report.layoutSize());
    EXPECT_EQ(report.picMain->grab(QRect(0, 0, 200, 100)).toImage(), small);
}

// A window zoomed beyond its screen is made as large as the screen allows,
// its layout shown larger still where that is above its own size; on a
// screen smaller than its layout it shows its controls at their places in a
// scroll area, as before.
TEST_F(Scaled, AZoomedWindowFitsItsScreen)
{
    const QMargins frame(4, 26, 4, 4);
    program.start();
    f.resize(f.layoutSize() * 2);  // as «Масштаб окон» 200 % makes it on a larger screen
    FitWithin(f, frame, QRect(0, 0, 1024, 768));
    EXPECT_TRUE(QRect(0, 0, 1024, 768).contains(f.geometry().marginsAdded(frame)));
    EXPECT_EQ(f.findChild<QScrollArea*>(QStringLiteral("FitScroll")), nullptr);
    const double factor = f.layoutFactor();
    EXPECT_GT(factor, 1.2);
    EXPECT_EQ(f.Command13->height(), Times(465, factor) - Times(448, factor));
    EXPECT_EQ(f.Command13->fontInfo().pixelSize(), int(std::floor(11 * factor)));

    FitWithin(f, frame, QRect(0, 0, 960, 510));
    ASSERT_NE(f.findChild<QScrollArea*>(QStringLiteral("FitScroll")), nullptr);
    EXPECT_EQ(f.Command13->geometry(), QRect(8, 448, 81, 17));
    EXPECT_EQ(f.Command13->fontInfo().pixelSize(), 11);
}

// On a small screen the notes may be narrower and the report lower than
// their layouts: the note and the report's page take what the window
// leaves them, every other control whole inside it, no caption cut.
TEST_F(Scaled, TheNotesAndTheReportSqueezeOnASmallScreen)
{
    program.start();
    Form6& notes = program.open<Form6>();
    notes.resize(228, 700);
    const QRect inside = notes.rect();
    EXPECT_EQ(notes.Text2->width(), 228 - 2 * 8);
    EXPECT_GT(notes.Text2->height(), notes.layoutSize().height());
    for (QWidget* w : std::initializer_list<QWidget*>{notes.Text1, notes.Text2, notes.Label2, notes.Command1})
        EXPECT_TRUE(inside.contains(w->geometry())) << Str(w->objectName());
    EXPECT_LT(notes.Text2->geometry().bottom(), notes.Label2->y());
    EXPECT_LE(notes.Label2->geometry().bottom(), notes.Command1->y());  // above the button, the window being narrow
    EXPECT_EQ(test::CutCaptions(notes), QStringList());
    notes.resize(notes.layoutSize());
    EXPECT_EQ(notes.Text2->geometry(), QRect(8, 34, 407, 204));

    f.Check5->setChecked(true);
    Form4& report = *program.window<Form4>();
    report.resize(report.layoutSize().width(), 400);
    EXPECT_EQ(report.visibleArea().height(), 540 - (report.layoutSize().height() - 400));
    EXPECT_TRUE(report.rect().contains(report.cmdSound->geometry()));
    EXPECT_EQ(report.vsbScroll->maximum(), report.picMain->contentSize().height() - report.visibleArea().height());
    EXPECT_EQ(test::CutCaptions(report), QStringList());
}

// The choices of «Вид» the user makes in the menu are remembered for the
// next start; what the program sets itself is not, and a program that
// remembers nothing (the scripted runner) starts readable at 100 %.
TEST_F(Scaled, TheViewsChoicesAreRememberedAcrossStarts)
{
    EXPECT_TRUE(program.readableNumbers());
    EXPECT_EQ(program.windowScale(), 100);
    const QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("vexlo4.conf"));
    program.rememberViewIn(std::make_unique<QSettings>(file, QSettings::IniFormat));
    program.setWindowScale(175);  // not the user's: not remembered
    program.setReadableNumbers(true);
    EXPECT_TRUE(QSettings(file, QSettings::IniFormat).allKeys().isEmpty());
    const auto entry = [&](const char* name) { return f.MenuBar->findChild<QAction*>(QString::fromLatin1(name)); };
    entry("mnuReadableNumbers")->trigger();
    EXPECT_FALSE(program.readableNumbers());
    EXPECT_FALSE(entry("mnuReadableNumbers")->isChecked());
    entry("mnuLarger")->trigger();
    EXPECT_EQ(program.windowScale(), 200);

    RecordedDialogs otherDialogs;
    Program next(otherDialogs);
    next.rememberViewIn(std::make_unique<QSettings>(file, QSettings::IniFormat));
    EXPECT_FALSE(next.readableNumbers());
    EXPECT_EQ(next.windowScale(), 200);
    EXPECT_FALSE(static_cast<TextBox*>(next.form1().Text12)->readable());
    EXPECT_EQ(next.form1().size(), next.form1().layoutSize() * 2);

    // A scale outside the offered ones, as a hand-edited file may hold, is taken within them.
    QSettings(file, QSettings::IniFormat).setValue(QStringLiteral("view/windowScale"), 900);
    Program third(otherDialogs);
    third.rememberViewIn(std::make_unique<QSettings>(file, QSettings::IniFormat));
    EXPECT_EQ(third.windowScale(), 200);
}

}  // namespace
}  // namespace vexlo
