// SPDX-License-Identifier: GPL-3.0-or-later
// Two instances of the program started at once, each opening a set-up given
// on its command line, keep their list of recent set-ups in one settings
// file: both set-ups remain in it.

#include "tests/support/SpecialFiles.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace vexlo {
namespace {

QStringList StoredRecent(const QString& settingsFile)
{
    return QSettings(settingsFile, QSettings::IniFormat).value(QStringLiteral("recentSetups")).toStringList();
}

TEST(TwoInstances, EachRemembersItsSetupAndBothRemain)
{
    const QTemporaryDir dir;
    const QDir d(dir.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), d.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QString settingsFile = d.filePath(QStringLiteral("config/vexlo4/vexlo4.conf"));
    const QStringList setups{d.filePath(QStringLiteral("a.vexlo")), d.filePath(QStringLiteral("b.vexlo"))};
    std::vector<std::unique_ptr<QProcess>> instances;
    for (const QString& setup : setups) {
        ASSERT_TRUE(test::MakeFile(setup, R"({"format": "vexlo4-setup", "version": 1})"));
        instances.push_back(std::make_unique<QProcess>());
        instances.back()->setProcessEnvironment(environment);
        instances.back()->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    }
    for (std::size_t i = 0; i < instances.size(); ++i)
        instances[i]->start(QStringLiteral(VEXLO_PROGRAM), {setups[int(i)]});
    for (const auto& instance : instances)
        ASSERT_TRUE(instance->waitForStarted());
    // Both have opened their set-up once the list holds both; an instance
    // that overwrote the other's list never gets there.
    const QDeadlineTimer deadline(30'000);
    QStringList stored;
    while (!deadline.hasExpired()) {
        stored = StoredRecent(settingsFile);
        if (stored.size() == 2)
            break;
        QThread::msleep(50);
    }
    // The instances wait for a user who never comes: a moment more for a
    // late write, then they end.
    QThread::msleep(300);
    for (const auto& instance : instances) {
        EXPECT_EQ(instance->state(), QProcess::Running);
        instance->kill();
        instance->waitForFinished();
    }
    stored = StoredRecent(settingsFile);
    stored.sort();
    EXPECT_EQ(stored, setups);
}

}  // namespace
}  // namespace vexlo
