// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/forms/Form5.h"
#include "windows/program/Program.h"

#include "surfaces/PictureBox.h"
#include "tests/support/CaptionsFit.h"
#include "tests/support/MainWindowFixture.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vexlo {
namespace {

using test::Str;

// The centrifuge window as the calculator's button opens it.
struct Centrifuges : test::MainWindowFixture<test::Russian> {
    Form5& w = program.open<Form5>();

    int pixelsOf(QRgb colour)
    {
        const QImage& image = w.Picture4->surface().image();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) == colour;
        return n;
    }
};

TEST_F(Centrifuges, OpensWithItsLayoutStartTextsAndFrame)
{
    EXPECT_EQ(Str(w.windowTitle()), "Эксперименты с Мессбауэровскими центрифугами         Vexlo4");
    EXPECT_EQ(w.size(), QSize(645, 484));
    const std::pair<QLineEdit*, const char*> texts[] = {
        {w.Text1, "3E2"}, {w.Text2, "1E-12"}, {w.Text3, "1,5E1"}, {w.Text4, "1E-13"},
        {w.Text5, "0,5"}, {w.Text6, "20"},    {w.Text7, "150"},   {w.Text8, "1E-13"},
    };
    for (const auto& [box, text] : texts)
        EXPECT_EQ(Str(box->text()), text) << Str(box->objectName());
    EXPECT_TRUE(w.Option3->isChecked());
    EXPECT_TRUE(w.Option1->isChecked());
    for (QScrollBar* bar : {w.VScroll1, w.HScroll1}) {
        EXPECT_EQ(bar->minimum(), 0);
        EXPECT_EQ(bar->maximum(), 100);
        EXPECT_EQ(bar->pageStep(), 10);
        EXPECT_EQ(bar->value(), 0);
    }
    EXPECT_EQ(w.Picture2->geometry(), QRect(8, 0, 609, 393));
    EXPECT_EQ(w.VScroll1->geometry(), QRect(624, 0, 17, 393));
    EXPECT_EQ(w.Text5->parentWidget(), w.Frame1);
    EXPECT_EQ(w.Option4->parentWidget(), w.Frame2);
    // The graph sits in the viewport, within its border, about 523 pixels square.
    EXPECT_EQ(w.Picture4->parentWidget()->parentWidget(), w.Picture2);
    EXPECT_EQ(w.Picture4->parentWidget()->geometry(), QRect(2, 2, 605, 389));
    EXPECT_EQ(w.Picture4->geometry(), QRect(0, 0, 523, 523));
    EXPECT_EQ(w.values().W, Real(20));
    EXPECT_EQ(w.values().H, Real(20));
    EXPECT_EQ(w.values().c, s.LightSpeed);
    EXPECT_GT(pixelsOf(qRgb(200, 200, 200)), 0);
    EXPECT_GT(pixelsOf(qRgb(100, 100, 100)), 0);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(test::CutCaptions(w), QStringList());
}

TEST_F(Centrifuges, ScrollBarsMoveTheGraphOnChangeAndWhileDragged)
{
    // Vertically (393 − 523 − 4)·v/100, horizontally (523 − 609)·(−h)/100.
    const std::tuple<QScrollBar*, int, QPoint> moves[] = {
        {w.VScroll1, 50, {0, -67}}, {w.VScroll1, 100, {0, -134}}, {w.HScroll1, 50, {43, -134}},
        {w.HScroll1, 100, {86, -134}}, {w.VScroll1, 0, {86, 0}},
    };
    for (const auto& [bar, value, place] : moves) {
        bar->setValue(value);
        EXPECT_EQ(w.Picture4->pos(), place) << Str(bar->objectName()) << " " << value;
    }
    // Dragging moves the graph before the value is taken.
    w.VScroll1->setTracking(false);
    w.VScroll1->setSliderDown(true);
    w.VScroll1->setSliderPosition(30);
    EXPECT_EQ(w.VScroll1->value(), 0);
    EXPECT_EQ(w.Picture4->pos(), QPoint(86, -40));
    w.VScroll1->setSliderDown(false);

    // A wider frame is placed by the bars as they stand: (1021 − 609)·(−100)/100.
    w.Text1->setText(QStringLiteral("6E2"));
    w.Command16->click();
    EXPECT_EQ(w.Picture4->geometry(), QRect(-412, -40, 1021, 523));
}

TEST_F(Centrifuges, CurvesStandSideBySideOverTheLastFrame)
{
    w.Command1->click();
    const int red = pixelsOf(qRgb(255, 0, 0));
    EXPECT_GT(red, 100);
    EXPECT_DOUBLE_EQ(s.Aux2.value(), 300 / 299792500.0);

    // A new range takes effect at the next frame only: the build still ends at 300 m/s.
    w.Text1->setText(QStringLiteral("6E2"));
    w.Option4->click();
    w.Option2->click();
    w.Command1->click();
    EXPECT_DOUBLE_EQ(s.Aux2.value(), 300 / 299792500.0);
    EXPECT_GT(pixelsOf(qRgb(0, 0, 255)), 100);
    // The earlier curve stays: its point at 294 m/s, near the frame's right edge.
    const double b = 294 / 299792500.0;
    const QPointF at = w.Picture4->surface().toPixel(294 / 15.0, float(0.5 * b * b / 1e-13));
    EXPECT_EQ(w.Picture4->surface().image().pixel(int(at.x() + 0.5), int(at.y() + 0.5)), qRgb(255, 0, 0));
    EXPECT_GT(pixelsOf(qRgb(255, 0, 0)), red / 2);

    w.Command3->click();
    EXPECT_GT(pixelsOf(qRgb(1, 0, 0)), 0);  // the point
    EXPECT_TRUE(messages().empty());

    w.Command16->click();
    EXPECT_EQ(pixelsOf(qRgb(255, 0, 0)) + pixelsOf(qRgb(0, 0, 255)) + pixelsOf(qRgb(1, 0, 0)), 0);
    EXPECT_EQ(w.Picture4->size(), QSize(1021, 523));
}

// A frame of 200 grid units, Vmax 3000 m/s at 15 (m/s)/cm and 1E-11 per cm:
// 5007 pixels wide.
// A refused frame changes nothing: the picture with its grid, curves and
// points, its size, the frame's values, and the scale the next build draws in.
TEST_F(Centrifuges, LargeFramesAreDrawnAndARefusedFrameChangesNothing)
{
    w.Text1->setText(QStringLiteral("3E3"));
    w.Text2->setText(QStringLiteral("1E-10"));
    w.Text4->setText(QStringLiteral("1E-11"));
    w.Command16->click();
    EXPECT_EQ(w.Picture4->size(), QSize(5007, 523));
    w.Command1->click();
    // The curve ends at the frame's right edge, x = 200 grid units.
    const double b = 3000 / 299792500.0;
    const QPointF end = w.Picture4->surface().toPixel(200, float(0.5 * b * b / 1e-11));
    EXPECT_EQ(w.Picture4->surface().image().pixel(int(end.x() + 0.5) - 1, int(end.y() + 0.5)), qRgb(255, 0, 0));
    w.Command3->click();
    ASSERT_TRUE(messages().empty());

    const QImage picture = w.Picture4->surface().image().copy();
    const CentrifugeValues frame = w.values();
    const QString table = w.centrifugeTable();
    const std::tuple<QLineEdit*, const char*, const char*> refused[] = {
        {w.Text1, "триста", "message Vexlo4: Введите правильно данные"},
        {w.Text3, "0", "message Vexlo4: Ошибка расчета"},       // W fails
        {w.Text4, "0", "message Vexlo4: Ошибка расчета"},       // H fails
        {w.Text1, "3E30", "message Vexlo4: Ошибка расчета"},    // too wide
        {w.Text2, "1E-7", "message Vexlo4: Ошибка расчета"},    // 20000 units high
        {w.Text1, "-1,5E1", "message Vexlo4: Ошибка расчета"},  // no width
    };
    for (const auto& [box, text, message] : refused) {
        const QString kept = box->text();
        box->setText(QString::fromUtf8(text));
        dialogs.clearEntries();
        w.Command16->click();
        EXPECT_EQ(messages(), std::vector<std::string>{message}) << text;
        EXPECT_EQ(w.Picture4->size(), QSize(5007, 523)) << text;
        EXPECT_EQ(w.Picture4->surface().image(), picture) << text;
        for (auto value : {&CentrifugeValues::Vmax, &CentrifugeValues::MV, &CentrifugeValues::dvmax,
                           &CentrifugeValues::Mdv, &CentrifugeValues::W, &CentrifugeValues::H})
            EXPECT_EQ(w.values().*value, frame.*value) << text;
        EXPECT_EQ(w.centrifugeTable(), table) << text;  // the points marked stay too
        box->setText(kept);
    }

    // The next build draws over the last good frame in its scale.
    w.Text3->setText(QStringLiteral("0"));
    w.Command16->click();
    dialogs.clearEntries();
    w.Option5->click();
    w.Command1->click();
    EXPECT_TRUE(messages().empty());
    EXPECT_DOUBLE_EQ(s.Aux2.value(), b);
    EXPECT_GT(pixelsOf(qRgb(0, 240, 0)), 1000);
}

TEST_F(Centrifuges, SavesTheGraphAsVexlo20)
{
    QTemporaryDir dir;
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    w.Command1->click();
    w.Command2->click();
    const QImage saved(QStringLiteral("Vexlo20.bmp"), "BMP");
    QDir::setCurrent(before);
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), QSize(519, 519));
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32),
              w.Picture4->surface().image().convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(messages().empty());
}

// A point marked at the edge of the frame (Kündig's, at Vmax) shows on the
// screen whole and at least 6 pixels across, its speed and shift written
// where its lines meet the axes; the kept image, what is saved, holds the
// point as drawn and no such number.
TEST_F(Centrifuges, APointShowsWholeAndNumberedOnTheScreenOnly)
{
    program.start();
    w.Text7->setText(QStringLiteral("300"));
    w.Text8->setText(QStringLiteral("5,0395E-13"));
    w.Command3->click();
    const QImage kept = w.Picture4->surface().image();
    const QImage shown = w.Picture4->grab(w.Picture4->contentsRect()).toImage();
    const QPointF at = w.Picture4->surface().toPixel(20, 5.0395f);
    const auto dark = [](const QImage& image, QRect within) {
        int n = 0, columns = 0;
        for (int x = std::max(0, within.left()); x <= std::min(image.width() - 1, within.right()); ++x) {
            bool column = false;
            for (int y = std::max(0, within.top()); y <= std::min(image.height() - 1, within.bottom()); ++y)
                if (qGray(image.pixel(x, y)) < 60)
                    ++n, column = true;
            columns += column;
        }
        return std::pair(n, columns);
    };
    // The mark: cut by the right edge as drawn, whole on the screen.
    const QRect mark(int(at.x()) - 8, int(at.y()) - 8, 9, 17);
    EXPECT_LE(dark(kept, mark).second, 3);
    EXPECT_GE(dark(shown, mark).second, 7);
    // The shift written at the left, by the line of the point: on the screen only.
    const QRect shift(int(w.Picture4->surface().toPixel(0, 0).x()), int(at.y()) - 18, 100, 16);
    EXPECT_EQ(dark(kept, shift).first, 0);
    EXPECT_GT(dark(shown, shift).first, 20);
}

}  // namespace
}  // namespace vexlo
