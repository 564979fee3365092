#include "surfaces/ImageSurface.h"
#include "surfaces/PictureFile.h"

#include "tests/support/SpecialFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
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

}  // namespace
}  // namespace vexlo
