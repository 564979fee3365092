// SPDX-License-Identifier: GPL-3.0-or-later
// Every kind of file the program writes, against a disk that fills up and a
// drive whose flush fails: each write is refused with the system's reason,
// and the older file stays byte for byte, with nothing left beside it.

#include "windows/forms/Form4.h"
#include "windows/forms/Form5.h"
#include "windows/kit/TextFile.h"
#include "windows/program/EventYield.h"
#include "windows/program/Setups.h"
#include "windows/run/SoundFile.h"

#include "surfaces/PictureBox.h"
#include "surfaces/PictureFile.h"
#include "surfaces/ReportView.h"
#include "tests/support/Language.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/PlayedDisk.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/SpecialFiles.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenuBar>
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
         return sound.refusal.isEmpty() ? WriteFileBytes(path, sound.wav, LinkRule::Refuse) : Written{sound.refusal, {}};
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

// A save as the user makes it in a window: the file picked in its dialog,
// or the numbered bitmap in the current folder; and the window's message
// when it fails, in Russian and in English.
struct WindowSave {
    const char* name;
    const char* ru;
    const char* en;
    std::function<void(FileFaults&, const QString& folder)> save;
};

// The process's current directory, for a numbered bitmap's time.
struct InFolder {
    explicit InFolder(const QString& path) : saved(QDir::currentPath()) { QDir::setCurrent(path); }
    ~InFolder() { QDir::setCurrent(saved); }
    QString saved;
};

void Picked(FileFaults& t, const QString& folder, const char* file, const std::function<void()>& press)
{
    t.dialogs.queueFile(QDir(folder).filePath(QString::fromLatin1(file)));
    press();
}

const WindowSave WindowSaves[] = {
    {"report", "Ошибка сохранения", "Error saving the file",
     [](FileFaults& t, const QString& folder) {
         Picked(t, folder, "r.txt", [&] { t.program.getOrCreate<Form4>().cmdSave->click(); });
     }},
    {"table", "Ошибка сохранения", "Error saving the file",
     [](FileFaults& t, const QString& folder) {
         Picked(t, folder, "t.csv", [&] { t.program.getOrCreate<Form4>().cmdTable->click(); });
     }},
    {"sound", "Ошибка сохранения", "Error saving the file",
     [](FileFaults& t, const QString& folder) {
         Picked(t, folder, "w.wav", [&] { t.program.getOrCreate<Form4>().cmdSound->click(); });
     }},
    {"set-up", "Ошибка сохранения", "Error saving the file",
     [](FileFaults& t, const QString& folder) {
         Picked(t, folder, "s.vexlo",
                [&] { t.f.MenuBar->findChild<QAction*>(QStringLiteral("mnuSaveSetup"))->trigger(); });
     }},
    {"picture", "Ошибка сохранения изображения", "Error saving the picture",
     [](FileFaults& t, const QString& folder) {
         Picked(t, folder, "p.png", [&] { t.f.Picture1->saveAsAction()->trigger(); });
     }},
    {"numbered bitmap", "Ошибка сохранения изображения", "Error saving the picture",
     [](FileFaults& t, const QString& folder) {
         const InFolder in(folder);
         t.f.Command6->click();
     }},
    {"centrifuge's bitmap", "Ошибка сохранения изображения", "Error saving the picture",
     [](FileFaults& t, const QString& folder) {
         const InFolder in(folder);
         t.program.getOrCreate<Form5>().Command2->click();
     }},
};

// Each window's save refused by a full disk, a quota or a failing flush:
// its message as it always reads, and on the line below the system's reason
// in the program's words, in either language; nothing is written.
TEST_F(FileFaults, EachWindowsSaveMessageGivesTheReasonBelowIt)
{
    const struct {
        const char* what;
        test::PlayedDisk disk;
        const char* ru;
        const char* en;
    } disks[] = {
        {"a full disk", {0, 1 << 30, ENOSPC, 0}, "На диске нет места", "No space left on the disk"},
        {"a quota used up", {100, 1 << 30, EDQUOT, 0}, "Превышена квота на диске", "The disk quota is used up"},
        {"a failing flush", {qsizetype(1) << 40, 1 << 30, ENOSPC, EIO}, "Ошибка ввода-вывода: диск не записал файл",
         "Input/output error: the disk did not write the file"},
    };
    for (const char* language : {"ru", "en"}) {
        const test::ScopedLanguage shown{QString::fromLatin1(language)};
        const bool english = *language == 'e';
        for (const auto& d : disks)
            for (const WindowSave& w : WindowSaves) {
                const std::string context = std::string(w.name) + " on " + d.what + ", " + language;
                QTemporaryDir dir;
                dialogs.clearEntries();
                {
                    const test::OnPlayedDisk disk(d.disk);
                    w.save(*this, dir.path());
                }
                ASSERT_FALSE(messages().empty()) << context;
                EXPECT_EQ(messages().back(), std::string("message Vexlo4: ") + (english ? w.en : w.ru) + "\\n" +
                                                 (english ? d.en : d.ru))
                    << context;
                EXPECT_TRUE(QDir(dir.path()).isEmpty()) << context;
            }
    }
}

// On a real disk that fills up, the same.
TEST_F(FileFaults, EachWindowsSaveOnAFullDiskSaysSo)
{
    if (const test::SmallDisk probe(1 << 20); !probe.why.isEmpty())
        GTEST_SKIP() << probe.why.toStdString();
    for (const WindowSave& w : WindowSaves) {
        test::SmallDisk disk(1 << 20);
        ASSERT_TRUE(disk.leaveRoom(0)) << w.name;
        dialogs.clearEntries();
        w.save(*this, disk.filePath(QStringLiteral(".")));
        ASSERT_FALSE(messages().empty()) << w.name;
        EXPECT_EQ(messages().back(), std::string("message Vexlo4: ") + w.ru + "\\nНа диске нет места") << w.name;
    }
}

}  // namespace
}  // namespace vexlo
