// SPDX-License-Identifier: GPL-3.0-or-later
// A scripted run prints the state at each moment it reads the screen, never
// what the machine's load let the windows draw by then: forty runs of one
// scenario started at once, on a machine they load themselves, print the
// same, and what the scenario's expected output says.

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace vexlo {
namespace {

TEST(RepeatedRuns, FortyRunsAtOnceOfAScenarioReadingTheLargePicturePrintTheSame)
{
    const QString scenario = QStringLiteral(VEXLO_SCENARIOS "/large-status.vxs");
    QFile expected(QStringLiteral(VEXLO_SCENARIOS "/large-status.out"));
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    const std::string out = expected.readAll().toStdString();
    const QTemporaryDir work;
    std::vector<std::unique_ptr<QProcess>> runs;
    for (int i = 0; i < 40; ++i) {
        runs.push_back(std::make_unique<QProcess>());
        runs.back()->setWorkingDirectory(work.path());
        runs.back()->start(QStringLiteral(VEXLO_SCRIPT_RUNNER), {scenario});
    }
    for (std::size_t i = 0; i < runs.size(); ++i) {
        QProcess& run = *runs[i];
        ASSERT_TRUE(run.waitForFinished(300'000)) << "run " << i;
        EXPECT_EQ(run.exitCode(), 0) << "run " << i;
        EXPECT_EQ(run.readAllStandardOutput().toStdString(), out) << "run " << i;
        EXPECT_EQ(run.readAllStandardError().toStdString(), "") << "run " << i;
    }
}

}  // namespace
}  // namespace vexlo
