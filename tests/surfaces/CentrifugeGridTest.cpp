// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Centrifuge.h"
#include "surfaces/ImageSurface.h"

#include <gtest/gtest.h>

namespace vexlo {
namespace {

constexpr int Border = 2;  // of the picture widget, on each side

// The grid as a sweep over every column and, within it, every row, each pass
// drawing the row's line, the column's line and both labels.
void SweptGrid(DrawingSurface& surface, Real W, Real H)
{
    const Real half = H / Real(2);
    surface.setUserScale(Real(-1), half, W, Real(-1) - half);
    for (int i = -1; i <= Nearest16(W - Real(1)); ++i)
        for (int j = Nearest16(Real(-1) - half); j <= Nearest16(half); ++j) {
            surface.drawLine(Real(0), Real(j), W, Real(j), RgbColor(200, 200, 200));
            surface.drawLine(Real(i), -half, Real(i), half, RgbColor(200, 200, 200));
            surface.setCursor(Real(i) - Real(0.35), Real(-0.5) - half);
            surface.drawNumber(Real(i));
            surface.setCursor(Real(-1), Real(j) + Real(0.5));
            surface.drawNumber(Real(j));
        }
    surface.drawLine(Real(0), Real(0), W, Real(0), RgbColor(100, 100, 100));
}

// Drawing each line and label once gives the sweep's very pixels, labels
// crossed by later lines included.
TEST(CentrifugeGrid, DrawnOnceItIsTheSweepsPicture)
{
    const std::pair<double, double> frames[] = {{20, 20}, {2.5, 3}, {7, 0.6}, {40, 8}, {0.4, 30}, {5, -0.6}};
    for (const auto& [W, H] : frames) {
        const QSize inner = FramePictureSize(W, H) - QSize(2 * Border, 2 * Border);
        ImageSurface once(inner), swept(inner);
        DrawCentrifugeFrame(once, W, H);
        SweptGrid(swept, W, H);
        EXPECT_EQ(once.image(), swept.image()) << W << " " << H;
    }
}

}  // namespace
}  // namespace vexlo
