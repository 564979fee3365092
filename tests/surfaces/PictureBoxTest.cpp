#include "surfaces/PictureBox.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace vexlo {
namespace {

bool Blank(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

TEST(PictureBox, ANewSizeBringsANewBlankKeptImageOfItsInnerSize)
{
    QWidget parent;
    PictureBox picture(&parent, QRect(10, 20, 100, 60));
    EXPECT_EQ(picture.surface().size(), QSize(96, 56));  // less the frame
    picture.surface().setUserScale(0, 0, 96, 56);
    picture.surface().drawLine(0, 10, 96, 10, Black);

    // The same size keeps what is drawn.
    picture.setOuterSize(QSize(100, 60));
    EXPECT_FALSE(Blank(picture.surface().image()));

    picture.setOuterSize(QSize(523, 523));
    EXPECT_EQ(picture.geometry(), QRect(10, 20, 523, 523));
    EXPECT_EQ(picture.surface().size(), QSize(519, 519));
    EXPECT_TRUE(Blank(picture.surface().image()));

    // The new surface draws and shows like the first.
    picture.surface().setUserScale(0, 0, 519, 519);
    picture.surface().drawLine(0, 500, 518, 500, Black);
    EXPECT_EQ(picture.surface().image().pixel(300, 500), qRgb(1, 0, 0));
    const QImage shown = picture.grab().toImage();
    EXPECT_EQ(shown.pixel(2 + 300, 2 + 500), qRgb(1, 0, 0));
}

}  // namespace
}  // namespace vexlo
