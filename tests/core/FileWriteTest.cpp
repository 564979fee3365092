// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FileWrite.h"

#include "tests/support/PlayedDisk.h"
#include "tests/support/SpecialFiles.h"

#include <QDir>
#include <QIODevice>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

namespace vexlo {
namespace {

using test::KindAt;

// A folder holding the name written to, "out", and apart from it a file
// that a link may lead to, "elsewhere/target.txt" holding "old".
struct Place {
    QTemporaryDir dir;
    QString out = dir.filePath(QStringLiteral("out"));
    QString target = dir.filePath(QStringLiteral("elsewhere/target.txt"));
    Place()
    {
        QDir(dir.path()).mkdir(QStringLiteral("elsewhere"));
        test::MakeFile(target, "old");
    }
};

Written WriteNew(const QString& path, LinkRule links)
{
    return WriteWholeFile(path, links, [](QIODevice& file) { return file.write("new") == 3; });
}

// A regular file by what it holds, anything else by its kind.
std::string Seen(const QString& path)
{
    const std::string kind = KindAt(path);
    return kind == "file" ? test::ContentOf(path) : kind;
}

// What stands at the name before the write, under each rule: whether the
// write happens, its fault, and then what stands at the name and what
// stands elsewhere, where a link leads.
TEST(WriteWholeFile, RefusesWhatIsNoRegularFileAndLinksItWasNotToFollow)
{
    const std::string node = [] {
        Place p;
        return test::MakeDeviceOrFifo(p.out);
    }();
    ASSERT_NE(node, "none");
    const auto nothing = [](Place&) { return true; };
    const auto file = [](Place& p) { return test::MakeFile(p.out, "older"); };
    const auto folder = [](Place& p) { return QDir().mkdir(p.out); };
    const auto link = [](Place& p) { return test::MakeLink(p.target, p.out); };
    const auto dangling = [](Place& p) { return QFile::remove(p.target) && test::MakeLink(p.target, p.out); };
    const auto device = [](Place& p) { return test::MakeDeviceOrFifo(p.out) != "none"; };
    const auto fifo = [](Place& p) { return test::MakeFifo(p.out); };
    const auto socket = [](Place& p) { return test::MakeSocket(p.out); };
    const auto linkToDevice = [](Place& p) {
        return QFile::remove(p.target) && test::MakeDeviceOrFifo(p.target) != "none" && test::MakeLink(p.target, p.out);
    };
    const auto linkToFolder = [](Place& p) {
        return QFile::remove(p.target) && QDir().mkdir(p.target) && test::MakeLink(p.target, p.out);
    };
    struct Case {
        const char* what;
        std::function<bool(Place&)> make;
        LinkRule links;
        const char* fault;  // empty when written
        std::string at, elsewhere;
    };
    const Case cases[] = {
        {"nothing", nothing, LinkRule::Refuse, "", "new", "old"},
        {"a file", file, LinkRule::Refuse, "", "new", "old"},
        {"a file", file, LinkRule::Follow, "", "new", "old"},
        {"a folder", folder, LinkRule::Refuse, "a folder", "folder", "old"},
        {"a folder", folder, LinkRule::Follow, "a folder", "folder", "old"},
        {"a link to a file", link, LinkRule::Refuse, "a symbolic link", "link", "old"},
        {"a link to a file", link, LinkRule::Follow, "", "link", "new"},
        {"a dangling link", dangling, LinkRule::Refuse, "a symbolic link", "link", "none"},
        {"a dangling link", dangling, LinkRule::Follow, "", "link", "new"},
        {"a device", device, LinkRule::Refuse, "not a regular file", node, "old"},
        {"a device", device, LinkRule::Follow, "not a regular file", node, "old"},
        {"a FIFO", fifo, LinkRule::Refuse, "not a regular file", "fifo", "old"},
        {"a FIFO", fifo, LinkRule::Follow, "not a regular file", "fifo", "old"},
        {"a socket", socket, LinkRule::Refuse, "not a regular file", "socket", "old"},
        {"a socket", socket, LinkRule::Follow, "not a regular file", "socket", "old"},
        {"a link to a device", linkToDevice, LinkRule::Refuse, "a symbolic link", "link", node},
        {"a link to a device", linkToDevice, LinkRule::Follow, "not a regular file", "link", node},
        {"a link to a folder", linkToFolder, LinkRule::Follow, "a folder", "link", "folder"},
    };
    for (const Case& c : cases) {
        Place p;
        const std::string context =
            std::string(c.what) + (c.links == LinkRule::Refuse ? ", links refused" : ", links followed");
        ASSERT_TRUE(c.make(p)) << context;
        const Written written = WriteNew(p.out, c.links);
        EXPECT_EQ(written.fault.toStdString(), c.fault) << context;
        EXPECT_EQ(bool(written), *c.fault == '\0') << context;
        EXPECT_EQ(Seen(p.out), c.at) << context;
        EXPECT_EQ(Seen(p.target), c.elsewhere) << context;
        // No temporary file was left beside either.
        EXPECT_EQ(QDir(p.dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size(),
                  KindAt(p.out) == "none" ? 1 : 2)
            << context;
        EXPECT_LE(QDir(p.dir.filePath(QStringLiteral("elsewhere")))
                      .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                      .size(),
                  1)
            << context;
    }
}

// A write that fails, or a folder that is not there: the old file stays as
// it was and no temporary file is left.
TEST(WriteWholeFile, AFailedWriteKeepsTheOldFile)
{
    Place p;
    const Written failed = WriteWholeFile(p.target, LinkRule::Refuse, [](QIODevice& file) {
        file.write("half");
        return false;
    });
    EXPECT_FALSE(failed);
    EXPECT_FALSE(failed.fault.isEmpty());
    EXPECT_EQ(test::ContentOf(p.target), "old");
    EXPECT_EQ(QDir(p.dir.filePath(QStringLiteral("elsewhere"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("target.txt")});

    const Written missing = WriteNew(p.dir.filePath(QStringLiteral("no/such/folder")), LinkRule::Refuse);
    EXPECT_FALSE(missing);
    EXPECT_FALSE(missing.fault.isEmpty());
}

using test::Disk;
using test::PlayedDisk;

// The played disk in place of the system's for the test's time.
class WriteWholeFileToAPlayedDisk : public ::testing::Test {
    test::OnPlayedDisk disk_;
};

QByteArray Content(qsizetype n)
{
    QByteArray bytes(n, Qt::Uninitialized);
    for (qsizetype i = 0; i < n; ++i)
        bytes[i] = char('a' + i % 26);
    return bytes;
}

// A disk that fills up part way, runs out of quota or fails, and a flush to
// the disk that fails: the write is refused with the system's reason, and
// the older file stays byte for byte, with nothing left beside it.
TEST_F(WriteWholeFileToAPlayedDisk, AShortOrFailedWriteOrFlushKeepsTheOlderFile)
{
    const QByteArray content = Content(100'000);
    struct Case {
        const char* what;
        PlayedDisk disk;
        const char* fault;
    };
    const Case cases[] = {
        {"a full disk", {0, 1 << 30, ENOSPC, 0}, "No space left on device"},
        {"a disk with room for a few bytes", {1, 1 << 30, ENOSPC, 0}, "No space left on device"},
        {"a disk with room for a page", {4096, 1 << 30, ENOSPC, 0}, "No space left on device"},
        {"a disk short of the last byte", {99'999, 1 << 30, ENOSPC, 0}, "No space left on device"},
        {"a disk filling up in small writes", {50'000, 333, ENOSPC, 0}, "No space left on device"},
        {"a quota used up", {8192, 1 << 30, EDQUOT, 0}, "Disk quota exceeded"},
        {"a failing drive", {0, 1 << 30, EIO, 0}, "Input/output error"},
        {"a flush that fails", {1 << 30, 1 << 30, ENOSPC, EIO}, "Input/output error"},
        {"a flush of a quota", {1 << 30, 1 << 30, ENOSPC, EDQUOT}, "Disk quota exceeded"},
    };
    for (const Case& c : cases) {
        Place p;
        const QByteArray older = Content(5000).toUpper();
        ASSERT_TRUE(test::MakeFile(p.out, older));
        Disk = c.disk;
        const Written written = WriteWholeFile(p.out, LinkRule::Refuse,
                                               [&](QIODevice& file) { return file.write(content) == content.size(); });
        EXPECT_EQ(written.fault.toStdString(), c.fault) << c.what;
        QFile file(p.out);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.what;
        EXPECT_EQ(file.readAll(), older) << c.what;
        EXPECT_EQ(QDir(p.dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 1) << c.what;
    }
}

// A disk that takes a few bytes at a time takes them all in the end, and
// the file is flushed to it before it replaces the older one.
TEST_F(WriteWholeFileToAPlayedDisk, WritesWhatADiskTakesInPiecesWhole)
{
    Place p;
    ASSERT_TRUE(test::MakeFile(p.out, "older"));
    const QByteArray content = Content(70'001);
    Disk.perCall = 4093;
    ASSERT_TRUE(WriteWholeFile(p.out, LinkRule::Refuse,
                               [&](QIODevice& file) { return file.write(content) == content.size(); }));
    QFile file(p.out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), content);
    EXPECT_EQ(Disk.taken, content.size());
    EXPECT_EQ(Disk.syncs, 1);
}

}  // namespace
}  // namespace vexlo
