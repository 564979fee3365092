// SPDX-License-Identifier: GPL-3.0-or-later
#include "surfaces/PictureBox.h"

#include "tests/support/SpecialFiles.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace vexlo {
namespace {

// A picture with a blue line across a white ground, in a window on the
// (offscreen) screen.
struct Picture : ::testing::Test {
    QWidget window;
    PictureBox* picture = new PictureBox(&window, QRect(0, 0, 44, 24));
    QTemporaryDir dir;
    int asked = 0;
    QString answer;

    Picture()
    {
        ImageSurface& s = picture->surface();
        s.setUserScale(0, 20, 40, 0);
        s.drawLine(0, 10, 40, 10, RgbColor(0, 0, 250));
        picture->chooseSaveFile = [this](QWidget*) {
            ++asked;
            return answer;
        };
    }
    QImage kept() { return picture->surface().image().convertToFormat(QImage::Format_RGB32); }
};

TEST_F(Picture, ContextMenuSavesAsPngBmpSvgOrPdfAndCopies)
{
    EXPECT_EQ(picture->contextMenuPolicy(), Qt::ActionsContextMenu);
    QStringList captions;
    for (QAction* a : picture->actions())
        captions << a->text();
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Сохранить как…"), QStringLiteral("Копировать")}));

    // The kept image, pixel for pixel.
    for (const char* name : {"рисунок.png", "рисунок.bmp"}) {
        answer = dir.filePath(QString::fromUtf8(name));
        picture->saveAsAction()->trigger();
        EXPECT_EQ(QImage(answer).convertToFormat(QImage::Format_RGB32), kept()) << name;
    }

    // Drawn from the operations: one page of the picture's size, a point a
    // pixel, with the line on it as a path and no image at all.
    answer = dir.filePath(QStringLiteral("рисунок.pdf"));
    picture->saveAsAction()->trigger();
    QFile pdf(answer);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(pdf.readAll());
    EXPECT_TRUE(text.startsWith(QStringLiteral("%PDF-")));
    const QRegularExpressionMatch page =
        QRegularExpression(QStringLiteral(R"(/MediaBox \[0 0 ([\d.]+) ([\d.]+)\])")).match(text);
    ASSERT_TRUE(page.hasMatch());
    EXPECT_EQ(page.captured(1).toDouble(), 40.0);
    EXPECT_EQ(page.captured(2).toDouble(), 20.0);
    EXPECT_FALSE(text.contains(QLatin1String("/Subtype /Image")));

    answer = dir.filePath(QStringLiteral("рисунок.svg"));
    picture->saveAsAction()->trigger();
    QFile svg(answer);
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(svg.readAll());
    EXPECT_TRUE(xml.contains(QLatin1String("<svg"))) << qPrintable(xml.left(200));
    EXPECT_TRUE(xml.contains(QLatin1String("viewBox=\"0 0 40 20\"")));
    EXPECT_FALSE(xml.contains(QLatin1String("<image")));

    // A name without an ending is a PNG picture.
    answer = dir.filePath(QStringLiteral("без окончания"));
    picture->saveAsAction()->trigger();
    EXPECT_EQ(QImage(answer + QStringLiteral(".png"), "PNG").convertToFormat(QImage::Format_RGB32), kept());

    QGuiApplication::clipboard()->clear();
    picture->copyAction()->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), kept());
    EXPECT_EQ(asked, 5);
}

TEST_F(Picture, ASaveThatCannotBeWrittenSaysSoAndWritesNothing)
{
    QSignalSpy failed(picture, &PictureBox::saveFailed);
    for (const char* name : {"нет/рисунок.png", "нет/рисунок.pdf", "нет/рисунок.svg", "рисунок.xyz"}) {
        answer = dir.filePath(QString::fromUtf8(name));
        picture->saveAs();
    }
    EXPECT_EQ(failed.count(), 4);
    answer.clear();  // the dialog cancelled
    picture->saveAs();
    EXPECT_EQ(failed.count(), 4);
    EXPECT_EQ(asked, 5);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// The dialog showed a link standing at the picked name and asked before
// replacing: the picture goes where the link leads, as on the desktop. A
// device picked, also through a link, is refused and stays.
TEST_F(Picture, APickedLinkIsFollowedToAFileOnly)
{
    QSignalSpy failed(picture, &PictureBox::saveFailed);
    const QString target = dir.filePath(QStringLiteral("рисунок.png"));
    const QString device = dir.filePath(QStringLiteral("device.png"));
    const QString toDevice = dir.filePath(QStringLiteral("to-device.pdf"));
    answer = dir.filePath(QStringLiteral("link.png"));
    ASSERT_TRUE(test::MakeLink(target, answer));
    const std::string node = test::MakeDeviceOrFifo(device);
    ASSERT_NE(node, "none");
    ASSERT_TRUE(test::MakeLink(device, toDevice));

    picture->saveAs();
    EXPECT_EQ(failed.count(), 0);
    EXPECT_EQ(test::KindAt(answer), "link");
    EXPECT_EQ(QImage(target, "PNG").convertToFormat(QImage::Format_RGB32), kept());
    for (const QString& picked : {device, toDevice}) {
        answer = picked;
        picture->saveAs();
    }
    EXPECT_EQ(failed.count(), 2);
    EXPECT_EQ(test::KindAt(device), node);
    EXPECT_EQ(test::KindAt(toDevice), "link");
}

TEST_F(Picture, ShortcutsWhileThePictureHasTheFocus)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_TRUE(picture->hasFocus());
    answer = dir.filePath(QStringLiteral("кратко.png"));
    QTest::keyClick(picture, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(QFile::exists(answer));
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(picture, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), kept());
}

TEST_F(Picture, TheRightButtonOpensTheMenuInsteadOfPressing)
{
    std::vector<Qt::MouseButton> presses;
    QObject::connect(picture, &PictureBox::mousePressed,
                     [&](float, float, Qt::MouseButton b, Qt::KeyboardModifiers) { presses.push_back(b); });
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), b, b, Qt::NoModifier);
        QCoreApplication::sendEvent(picture, &press);
    }
    EXPECT_EQ(presses, (std::vector<Qt::MouseButton>{Qt::LeftButton, Qt::MiddleButton}));
}

// Larger than its kept image, the box shows the picture drawn from its
// operations at its own pixels, as «Крупно» draws it, and a press reports
// the user point under it, as at the kept image's size; a new outer size
// keeps the zoom.
TEST_F(Picture, LargerItShowsThePictureSharpAndPressesInTheSameUnits)
{
    std::vector<QPointF> presses;
    QObject::connect(picture, &PictureBox::mousePressed,
                     [&](float x, float y, Qt::MouseButton, Qt::KeyboardModifiers) { presses.emplace_back(x, y); });
    const auto press = [&](QPointF at) {
        QMouseEvent e(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(picture, &e);
    };
    press(QPointF(2 + 10, 2 + 5));  // pixel (10, 5): user (10, 11.67)
    const QImage small = picture->grab().toImage();
    EXPECT_EQ(small.pixel(2 + 20, 2 + 10), kept().pixel(20, 10));

    // Three times its inside, as a window shown larger places it.
    picture->resize(124, 64);
    EXPECT_EQ(picture->surface().size(), QSize(40, 20));  // the kept image as it was
    RecordImage sharp;
    sharp.update(picture->surface().record(), picture->contentsRect().size(), picture->palette().color(QPalette::Window));
    const QImage shown = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.copy(picture->contentsRect()), sharp.image());
    // The line three pixels high now, at three times its row.
    for (int row : {30, 31, 32})
        EXPECT_EQ(shown.pixel(2 + 60, 2 + row), qRgb(0, 0, 250)) << row;
    EXPECT_EQ(shown.pixel(2 + 60, 2 + 34), qRgb(255, 255, 255));

    press(QPointF(2 + 3 * 10 + 1.5, 2 + 3 * 5 + 1.5));
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_NEAR(presses[1].x(), presses[0].x() + 0.5, 1e-4);
    EXPECT_NEAR(presses[1].y(), presses[0].y() - 0.5, 1e-4);

    // A zoom makes it that many times its outer size, a new outer size too.
    picture->setZoom(3);
    EXPECT_EQ(picture->size(), QSize(132, 72));
    EXPECT_EQ(picture->outerSize(), QSize(44, 24));
    picture->setOuterSize(QSize(24, 24));
    EXPECT_EQ(picture->size(), QSize(72, 72));
    EXPECT_EQ(picture->surface().size(), QSize(20, 20));
}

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

    const int actions = int(picture.actions().size());
    picture.setOuterSize(QSize(523, 523));
    EXPECT_EQ(picture.geometry(), QRect(10, 20, 523, 523));
    EXPECT_EQ(picture.actions().size(), actions);  // its menu as it was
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
