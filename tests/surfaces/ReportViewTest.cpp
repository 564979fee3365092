// SPDX-License-Identifier: GPL-3.0-or-later
#include "surfaces/ImageSurface.h"
#include "surfaces/ReportView.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

namespace vexlo {
namespace {

constexpr int Width = 410;

QImage Painted(ReportView& view, const QRect& rect)
{
    return view.grab(rect).toImage().convertToFormat(QImage::Format_RGB32);
}

// Rows of `image` holding anything but the white background.
std::vector<int> InkedRows(const QImage& image)
{
    std::vector<int> rows;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                rows.push_back(y);
                break;
            }
    return rows;
}

TEST(ReportView, OverprintingLooksAsOnAKeptImage)
{
    const std::vector<ReportPrint> prints = {
        {599.9, QStringLiteral("Легенда эксперимента\r\nвторая строка")},
        {599.3, QStringLiteral("Таблица 1\r\n\r\n  x      y")},
        {591, QStringLiteral("Период 1\r\nT=5")},
        {591, QStringLiteral("\r\n          F=0,2")},
        {590.7, QStringLiteral("поверх")},
        // Across the 128th pixel row, where the page's ink changes bands, and
        // a line wider than any before it on those rows.
        {595.35, QStringLiteral("граница")},
        {595.4, QStringLiteral("\r\n") + QString(60, QLatin1Char('W'))},
    };
    ReportView view(nullptr, Width);
    ImageSurface kept(QSize(Width, ReportPageHeight));
    kept.setUserScale(0, 600, 10, 0);
    for (const ReportPrint& p : prints) {
        view.print(p.y, p.text);
        kept.setCursor(0, p.y);
        kept.drawText(p.text);
    }
    const QRect region(0, 0, Width, 300);
    const QImage painted = Painted(view, region);
    EXPECT_FALSE(InkedRows(painted).empty());
    EXPECT_EQ(painted, kept.image().copy(region).convertToFormat(QImage::Format_RGB32));
}

// Only the bands shown last are kept: a page far longer than they hold,
// shown down to its end and back, some of it printed over while bands were
// dropped, looks everywhere as on a kept image.
TEST(ReportView, BandsDroppedAndDrawnAgainLookAsOnAKeptImage)
{
    ReportView view(nullptr, Width);
    ImageSurface kept(QSize(Width, ReportPageHeight));
    kept.setUserScale(0, 600, 10, 0);
    const auto print = [&](double y, const QString& text) {
        view.print(y, text);
        kept.setCursor(0, y);
        kept.drawText(text);
    };
    const auto block = [](int n, int lines) {
        QString text = QStringLiteral("Период %1").arg(n);
        for (int i = 1; i < lines; ++i)
            text += QStringLiteral("\r\n  строка %1 блока %2").arg(i).arg(n);
        return text;
    };
    for (int n = 0; n < 40; ++n)
        print(598 - n * 14.9, block(n, 20));
    const int windowRows = 300;
    const auto showAll = [&](bool down) {
        for (int k = 0; k * windowRows < ReportPageHeight; ++k) {
            const int top = down ? k * windowRows : (ReportPageHeight / windowRows - k) * windowRows;
            const QRect window(0, top, Width, std::min(windowRows, ReportPageHeight - top));
            ASSERT_EQ(Painted(view, window), kept.image().copy(window).convertToFormat(QImage::Format_RGB32))
                << "rows from " << top;
            // What is kept besides the bands just shown (at most four of 128 rows).
            EXPECT_LE(view.pixelBytes(), ReportView::KeptPixelBytes + 4 * 128 * 512) << "rows from " << top;
        }
    };
    showAll(true);
    // Over kept and dropped bands alike, some lines wider than any before.
    for (int n = 0; n < 40; n += 3)
        print(597.5 - n * 14.9,
              QStringLiteral("\r\n\r\n") + QString(50, QLatin1Char('W')) + QStringLiteral("\r\n") + block(n, 4));
    showAll(false);
    showAll(true);
}

TEST(ReportView, FirstLineAtY591IsAbout245PixelsDown)
{
    ReportView view(nullptr, Width);
    view.print(591, QStringLiteral("Период 1"));
    const std::vector<int> rows = InkedRows(Painted(view, QRect(0, 0, Width, 400)));
    ASSERT_FALSE(rows.empty());
    EXPECT_GE(rows.front(), 246);
    EXPECT_LT(rows.back(), 246 + view.lineSpacing());
}

TEST(ReportView, ReachesDownToTheLowestLineAndAcrossToTheWidest)
{
    ReportView view(nullptr, Width);
    EXPECT_EQ(view.contentSize(), QSize(Width, ReportPageHeight));
    std::vector<QSize> resized;
    QObject::connect(&view, &ReportView::contentResized, [&](QSize s) { resized.push_back(s); });

    // The block of period 99 lies below the page bottom; its trailing empty
    // line is no text.
    QString block = QStringLiteral("Период 99");
    for (int i = 2; i <= 20; ++i)
        block += QStringLiteral("\r\nстрока %1").arg(i);
    view.print(-389, block + QStringLiteral("\r\n"));
    const int blockBottom = 27005 + 20 * view.lineSpacing();
    EXPECT_EQ(view.contentSize(), QSize(Width, blockBottom));
    const std::vector<int> rows = InkedRows(Painted(view, QRect(0, 27000, Width, blockBottom - 27000)));
    ASSERT_FALSE(rows.empty());
    EXPECT_GE(27000 + rows.front(), 27005);
    EXPECT_GE(27000 + rows.back(), blockBottom - view.lineSpacing());

    const QString longLine = QString(120, QLatin1Char('W'));
    view.print(599.9, QStringLiteral("коротко\r\n") + longLine);
    const int advance = QFontMetrics(ImageSurface::textFont()).horizontalAdvance(longLine);
    ASSERT_GT(advance, Width);
    EXPECT_EQ(view.contentSize(), QSize(advance, blockBottom));
    EXPECT_EQ(resized, (std::vector<QSize>{QSize(Width, blockBottom), QSize(advance, blockBottom)}));

    view.clear();
    EXPECT_TRUE(view.prints().empty());
    EXPECT_EQ(view.contentSize(), QSize(Width, ReportPageHeight));
    EXPECT_TRUE(InkedRows(Painted(view, QRect(0, 0, Width, 300))).empty());
}

TEST(ReportView, KeepsTheRecordAndItsText)
{
    ReportView view(nullptr, Width);
    view.print(599.9, QStringLiteral("a\r\nb"));
    view.print(599.9, QStringLiteral("\r\nс"));
    ASSERT_EQ(view.prints().size(), 2u);
    EXPECT_EQ(view.prints()[1].y, 599.9);
    EXPECT_EQ(view.prints()[1].text, QStringLiteral("\r\nс"));
    EXPECT_EQ(view.text(), QStringLiteral("a\nс\n"));

    // A y beyond single precision is the caller's overflow; nothing is kept.
    EXPECT_THROW(view.print(1e39, QStringLiteral("x")), CalcError);
    EXPECT_EQ(view.prints().size(), 2u);
}

}  // namespace
}  // namespace vexlo
