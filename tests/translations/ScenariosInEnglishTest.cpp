// SPDX-License-Identifier: GPL-3.0-or-later
// Every scenario of the tests again in English (vexlo4-script --language en):
// what the session shows — messages, questions, file dialogs, the report,
// captions, tables — holds no Russian word that the scenario did not type
// itself. A text shown without its English fails here in the scenario that
// meets it.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Scenarios()
{
    std::vector<std::string> names;
    for (const QString& name :
         QDir(QStringLiteral(VEXLO_SCENARIOS)).entryList({QStringLiteral("*.vxs")}, QDir::Files, QDir::Name))
        names.push_back(name.toStdString());
    return names;
}

class ScenarioInEnglish : public ::testing::TestWithParam<std::string> {};

TEST_P(ScenarioInEnglish, ShowsNoRussianButWhatItTyped)
{
    const QString name = QString::fromStdString(GetParam());
    QFile source(QStringLiteral(VEXLO_SCENARIOS "/") + name);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QString typed = QString::fromUtf8(source.readAll());

    // In a fresh folder, as the scenario tests run it: files it saves land there.
    QTemporaryDir work;
    ASSERT_TRUE(QFile::copy(source.fileName(), work.filePath(name)));
    QProcess runner;
    runner.setWorkingDirectory(work.path());
    runner.start(QStringLiteral(VEXLO_SCRIPT_RUNNER), {QStringLiteral("--language"), QStringLiteral("en"), name});
    ASSERT_TRUE(runner.waitForFinished(300000)) << name.toStdString();
    const QStringList lines = QString::fromUtf8(runner.readAllStandardOutput()).split(QLatin1Char('\n'));

    static const QRegularExpression word(QStringLiteral("[\\x{0400}-\\x{04FF}]+"));
    for (const QString& line : lines)
        for (auto m = word.globalMatch(line); m.hasNext();) {
            const QString russian = m.next().captured();
            EXPECT_TRUE(typed.contains(russian)) << name.toStdString() << ": " << line.toStdString();
        }
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ScenarioInEnglish, ::testing::ValuesIn(Scenarios()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param.substr(0, info.param.size() - 4);
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
