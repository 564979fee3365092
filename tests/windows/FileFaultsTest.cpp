// SPDX-License-Identifier: GPL-3.0-or-later
// Every kind of file the program writes, against a disk that fills up and a
// drive whose flush fails: each write is refused with the system's reason,
// and the older file stays byte for byte, with nothing left beside it.

#include "windows/EventYield.h"
#include "windows/Form4.h"
#include "windows/Setups.h"
#include "windows/SoundFile.h"
#include "windows/TextFile.h"

#include "surfaces/PictureBox.h"
#include "surfaces/PictureFile.h"
#include "surfaces/ReportView.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/PlayedDisk.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/SpecialFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace vexlo {
namespace {

// The program after six periods of the default experiment, reported: a
// picture, a table, a sound and a report to write.
struct FileFaults : test::MainWindowFixture<test::Russian> {
    FileFaults()
    {
        f.Check5->setChecked(true);
        f.Command13->click();
        SetYieldHook([this] {
            if (s.PeriodNo >= 6)
                f.Command2->click();
        });
        f.Command1->click();
        SetYieldHook({});
    }
};

struct Writer {
    const char* name;
    const char* file;
    std::function<Written(FileFaults&, const QString& path)> write;
};

Written Picture(FileFaults& t, const QString& path)
{
    return WritePictureFile(t.f.Picture1->surface(), path, LinkRule::Refuse);
}

const Writer Writers[] = {
    {"svg", "p.svg", Picture},
    {"pdf", "p.pdf", Picture},
    {"png", "p.png", Picture},
    {"bmp", "p.bmp", Picture},
    {"csv", "t.csv",
     [](FileFaults& t, const QString& path) { return WriteTableFile(path, t.f.experimentTable(), LinkRule::Refuse); }},
    {"set-up", "s.vexlo",
     [](FileFaults& t, const QString& path) { return t.program.setups().write(path, LinkRule::Refuse); }},
    {"wav", "w.wav",
     [](FileFaults& t, const QString& path) {
         const SoundFile sound = t.f.soundFile(1);
         return sound.refusal.isEmpty() ? WriteFileBytes(path, sound.wav, LinkRule::Refuse) : Written{sound.refusal};
     }},
    {"report", "r.txt",
     [](FileFaults& t, const QString& path) {
         return WriteTextFile(path, t.program.getOrCreate<Form4>().picMain->text(), LinkRule::Refuse);
     }},
};

// What stands beside the older file: its name and what it holds.
const QByteArray Older = QByteArray("older file, to be kept: ").repeated(100);

// The size of what the writer writes on a disk with room.
qint64 WrittenSize(FileFaults& t, const Writer& w)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(w.file));
    const Written written = w.write(t, path);
    EXPECT_TRUE(written) << w.name << ": " << written.fault.toStdString();
    return QFileInfo(path).size();
}

// The older file at `path` as it was, and nothing else in its folder but `others`.
void ExpectOlderKept(const QString& path, int others, const std::string& context)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << context;
    EXPECT_EQ(file.readAll(), Older) << context;
    EXPECT_EQ(QFileInfo(path).dir().entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 1 + others) << context;
}

// A tmpfs with its room filled but for nothing or half the file (whole pages).
TEST_F(FileFaults, EachWriterOnADiskTakingOnlyAFewBytesKeepsTheOlderFile)
{
    if (const test::SmallDisk probe(1 << 20); !probe.why.isEmpty())
        GTEST_SKIP() << probe.why.toStdString();
    for (const Writer& w : Writers) {
        const qint64 size = WrittenSize(*this, w);
        for (const qint64 room : {qint64(0), size / 2 / 4096 * 4096}) {
            const std::string context = std::string(w.name) + ", room for " + std::to_string(room) + " bytes";
            test::SmallDisk disk(1 << 20);
            const QString path = disk.filePath(QString::fromLatin1(w.file));
            ASSERT_TRUE(test::MakeFile(path, Older)) << context;
            ASSERT_TRUE(disk.leaveRoom(room)) << context;
            EXPECT_EQ(w.write(*this, path).fault.toStdString(), "No space left on device") << context;
            ExpectOlderKept(path, 1, context);  // and the filler
        }
    }
}

// The same disk played, for every user: it takes nothing, a byte, half the
// file, or all but its last byte.
TEST_F(FileFaults, EachWriterOnAPlayedDiskTakingOnlyAFewBytesKeepsTheOlderFile)
{
    for (const Writer& w : Writers) {
        const qint64 size = WrittenSize(*this, w);
        for (const qint64 room : {qint64(0), qint64(1), size / 2, size - 1}) {
            const std::string context = std::string(w.name) + ", room for " + std::to_string(room) + " bytes";
            QTemporaryDir dir;
            const QString path = dir.filePath(QString::fromLatin1(w.file));
            ASSERT_TRUE(test::MakeFile(path, Older)) << context;
            const test::OnPlayedDisk disk({room});
            EXPECT_EQ(w.write(*this, path).fault.toStdString(), "No space left on device") << context;
            ExpectOlderKept(path, 0, context);
        }
    }
}

// Every byte taken, but the flush to the drive fails.
TEST_F(FileFaults, EachWriterWhoseFlushFailsKeepsTheOlderFile)
{
    for (const Writer& w : Writers) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QString::fromLatin1(w.file));
        ASSERT_TRUE(test::MakeFile(path, Older)) << w.name;
        test::PlayedDisk failing;
        failing.syncError = EIO;
        const test::OnPlayedDisk disk(failing);
        EXPECT_EQ(w.write(*this, path).fault.toStdString(), "Input/output error") << w.name;
        EXPECT_EQ(test::Disk.syncs, 1) << w.name;
        ExpectOlderKept(path, 0, w.name);
    }
}

}  // namespace
}  // namespace vexlo
