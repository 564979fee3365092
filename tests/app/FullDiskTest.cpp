// SPDX-License-Identifier: GPL-3.0-or-later
// A scenario that saves its picture onto a small file system with 4 KB left,
// run as a user runs the runner: it ends with the runner's error line, and
// the older file stays as it was.

#include "tests/support/SmallDisk.h"
#include "tests/support/SpecialFiles.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace vexlo {
namespace {

TEST(FullDisk, SavingAVectorPictureOntoItEndsTheScenarioAndKeepsTheOlderFile)
{
    const QByteArray older = QByteArray("an older picture, to be kept\n").repeated(200);
    for (const char* name : {"p.svg", "p.pdf"}) {
        test::SmallDisk disk(1 << 20);
        if (!disk.why.isEmpty())
            GTEST_SKIP() << disk.why.toStdString();
        const QString picture = disk.filePath(QString::fromLatin1(name));
        ASSERT_TRUE(test::MakeFile(picture, older));
        // Four periods of the default experiment, then the picture saved.
        QTemporaryDir work;
        const QString scenario = QDir(work.path()).filePath(QStringLiteral("full.vxs"));
        ASSERT_TRUE(test::MakeFile(scenario,
                                   "click Form1.Command13\n"
                                   "at-period 4 click Form1.Command2\n"
                                   "click Form1.Command1\n"
                                   "save Form1.Picture1 " +
                                       QFile::encodeName(picture) + "\n"));
        ASSERT_TRUE(disk.leaveRoom(4096));
        QProcess runner;
        runner.start(QStringLiteral(VEXLO_SCRIPT_RUNNER), {scenario});
        ASSERT_TRUE(runner.waitForFinished(120'000)) << name;
        EXPECT_EQ(runner.exitStatus(), QProcess::NormalExit) << name;
        EXPECT_EQ(runner.exitCode(), 2) << name;
        EXPECT_EQ(
            QString::fromUtf8(runner.readAllStandardError()).toStdString(),
            QStringLiteral("%1:4: cannot write %2: No space left on device\n").arg(scenario, picture).toStdString());
        QFile kept(picture);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << name;
        EXPECT_EQ(kept.readAll(), older) << name;
        EXPECT_EQ(QDir(QFileInfo(picture).path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << name;
    }
}

}  // namespace
}  // namespace vexlo
