// SPDX-License-Identifier: GPL-3.0-or-later
#include "surfaces/ImageSurface.h"
#include "surfaces/PictureFile.h"

#include "tests/support/SpecialFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vexlo {
namespace {

// The process's current directory, for the life of a test.
struct InFolder {
    explicit InFolder(const QString& path) : saved(QDir::currentPath()) { QDir::setCurrent(path); }
    ~InFolder() { QDir::setCurrent(saved); }
    QString saved;
};

TEST(SavePictureNumbered, WritesTheKeptImageAsABitmapOthersRead)
{
    QTemporaryDir dir;
    InFolder in(dir.path());
    ImageSurface surface(QSize(30, 20));
    surface.setUserScale(0, 20, 30, 0);
    surface.drawLine(0, 10, 30, 10, RgbColor(0, 0, 250));

    ASSERT_TRUE(SavePictureNumbered(surface, QStringLiteral("12")));
    QFile file(QStringLiteral("Vexlo12.bmp"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.read(2), QByteArray("BM"));
    const QImage read(QStringLiteral("Vexlo12.bmp"));
    EXPECT_EQ(read.size(), QSize(30, 20));
    EXPECT_EQ(read.pixel(5, 10), qRgb(0, 0, 250));
    EXPECT_EQ(read.pixel(5, 3), qRgb(255, 255, 255));
}

TEST(SavePictureNumbered, ARefusedOrFailedSaveWritesNothingAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("work")));
    InFolder in(dir.path() + QStringLiteral("/work"));
    ImageSurface surface(QSize(8, 8));
    ASSERT_TRUE(SavePictureNumbered(surface, QStringLiteral("1")));
    const qint64 size = QFileInfo(QStringLiteral("Vexlo1.bmp")).size();

    EXPECT_FALSE(SavePictureNumbered(surface, QStringLiteral("../1")));
    EXPECT_FALSE(SavePictureNumbered(surface, QStringLiteral("sub/1")));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("work")});

    // A folder of the name stands where the file would go: the write fails.
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("Vexlo2.bmp")));
    EXPECT_FALSE(SavePictureNumbered(surface, QStringLiteral("2")));
    EXPECT_EQ(QDir().entryList(QDir::Files), QStringList{QStringLiteral("Vexlo1.bmp")});
    EXPECT_EQ(QFileInfo(QStringLiteral("Vexlo1.bmp")).size(), size);
}

// The program forms the name itself: whatever stands there other than an
// old bitmap is left as it is, and what a link leads to is never reached.
TEST(SavePictureNumbered, NeverWritesThroughALinkNorInPlaceOfADevice)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("work")));
    const QString other = dir.filePath(QStringLiteral("other.txt"));
    ASSERT_TRUE(test::MakeFile(other, "keep me"));
    InFolder in(dir.path() + QStringLiteral("/work"));
    ASSERT_TRUE(test::MakeLink(other, QStringLiteral("Vexlo12.bmp")));
    ASSERT_TRUE(test::MakeLink(dir.filePath(QStringLiteral("made.txt")), QStringLiteral("Vexlo13.bmp")));
    const std::string node = test::MakeDeviceOrFifo(QStringLiteral("Vexlo14.bmp"));
    ASSERT_NE(node, "none");
    ImageSurface surface(QSize(8, 8));

    EXPECT_FALSE(SavePictureNumbered(surface, QStringLiteral("12")));
    EXPECT_FALSE(SavePictureNumbered(surface, QStringLiteral("13")));
    EXPECT_FALSE(SavePictureNumbered(surface, QStringLiteral("14")));
    EXPECT_EQ(test::ContentOf(other), "keep me");
    EXPECT_EQ(test::KindAt(dir.filePath(QStringLiteral("made.txt"))), "none");
    EXPECT_EQ(test::KindAt(QStringLiteral("Vexlo12.bmp")), "link");
    EXPECT_EQ(test::KindAt(QStringLiteral("Vexlo13.bmp")), "link");
    EXPECT_EQ(test::KindAt(QStringLiteral("Vexlo14.bmp")), node);
    EXPECT_EQ(QDir().entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size(), 3);
}

// A reader of the SVG file draws it at the picture's own size, the size of
// its PNG file: rsvg-convert, given no size, makes a bitmap just as large.
TEST(WritePictureFile, SvgHasThePicturesSizeInPixels)
{
    QTemporaryDir dir;
    const QSize sizes[] = {{783, 338}, {519, 519}, {1, 1}, {97, 3}, {1601, 1201}};
    for (const QSize size : sizes) {
        const QString name = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        SCOPED_TRACE(name.toStdString());
        ImageSurface surface(size);
        surface.setUserScale(0, 1, 1, 0);
        surface.drawLine(0, 0, 1, 1, RgbColor(0, 0, 250));
        const QString svg = dir.filePath(name + QStringLiteral(".svg"));
        const QString png = dir.filePath(name + QStringLiteral(".png"));
        const QString raster = dir.filePath(name + QStringLiteral("-raster.png"));
        ASSERT_TRUE(WritePictureFile(surface, svg, LinkRule::Refuse));
        ASSERT_TRUE(WritePictureFile(surface, png, LinkRule::Refuse));
        QProcess rsvg;
        rsvg.start(QStringLiteral(VEXLO_RSVG_CONVERT), {svg, QStringLiteral("-o"), raster});
        ASSERT_TRUE(rsvg.waitForFinished(60000));
        ASSERT_EQ(rsvg.exitCode(), 0) << rsvg.readAllStandardError().toStdString();
        EXPECT_EQ(QImage(png).size(), size);
        EXPECT_EQ(QImage(raster).size(), size);
    }
}

}  // namespace
}  // namespace vexlo
