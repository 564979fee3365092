// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <optional>

namespace vexlo {

// The exit status of a wrong option or argument.
constexpr int UsageFault = 2;

// One line of UTF-8 text, written and flushed at once.
void WriteLine(std::FILE* to, const QString& line);

// The words of a command line as main() received them, the program's name first.
QStringList Words(int argc, char** argv);

// A command line of the usual form, read with QCommandLineParser: options,
// then the arguments named with addArgument().
class CommandLine {
public:
    QCommandLineParser parser;

    // -h, --help and -v, --version, which answer() serves.
    void addHelpAndVersion(const QString& description);
    // An argument the command line must hold, or, `optional`, may hold.
    void addArgument(const QString& name, const QString& description, bool optional = false);

    // Reads the words (the program's name first) and returns what is wrong
    // with them, empty when nothing is: an unknown option, a missing value,
    // a missing or a surplus argument.
    QString read(const QStringList& words);

    // Reads the words and answers at once what ends the program: the help or
    // the version on standard output (status 0), a fault on standard error
    // (UsageFault). Nothing to answer: std::nullopt, the program goes on.
    // The help needs the application object, for the program's name.
    std::optional<int> answer(const QStringList& words);

private:
    std::optional<QCommandLineOption> help_, version_;
    QStringList arguments_;
    int required_ = 0;
};

}  // namespace vexlo
