// SPDX-License-Identifier: GPL-3.0-or-later
// Every command that the scripts, the tests and the packaging run comes from a
// package that tools/setup-debian.sh installs (or from every Debian system),
// so that a package left out of the set-up fails here rather than on a fresh
// machine.

#include "ScriptCommands.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace vexlo {
namespace {

TEST(ScriptCommands, ReadsTheCommandsOfAShellScript)
{
    const QString script = QStringLiteral(R"(#!/bin/sh
# comment: cmake --build build, not a command
set -eu
here=$(pwd)
cd "$(dirname "$0")/.."
sh tools/setup-debian.sh build
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a "$here/build/app/vexlo4" "$@"; fi
dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok" || missing="$missing $p"
lock="-o DPkg::Lock::Timeout=900"
$sudo apt-get $lock update -q
case ${1-0} in
'' | *[!0-9]*) echo "usage: sh tools/fuzz.sh" >&2; exit 2 ;;
x) tar -xf a.tar ;;
esac
for p in $packages; do
    rsvg-convert --width 16 \
        --output out.png in.svg
done
fuzz() {
    build-fuzz/number-text-fuzz -dict=fuzz/number-text.dict "$@"
}
fuzz -seed=1
(cd build-package && cpack -G DEB) > log 2>&1
cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER:FILEPATH=gcc
VEXLO_SOAK_SEEDS=${1:-200} build/tests/robust_tests
echo "$(id -u) `uname -m`" $((1 + 2))
/usr/sbin/debootstrap --variant=minbase bookworm dir
)");
    EXPECT_EQ(ShellCommands(script),
              (QStringList{"sh", "xvfb-run", "dpkg-query", "grep", "apt-get", "tar", "rsvg-convert", "cpack",
                           "cmake", "clang++", "gcc", "/usr/sbin/debootstrap", "dirname", "id", "uname"}));
}

TEST(ScriptCommands, ReadsTheProgramsACMakeFileLooksFor)
{
    const QString cmake = QStringLiteral(R"(
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
# find_program(OLD old-tool)
find_program(DIFF_PROGRAM
  diff)
FIND_PROGRAM(CLANG NAMES clang++ clang++-14 DOC "the fuzz compiler")
find_program(TOOL ${TOOL_NAME})
)");
    EXPECT_EQ(FoundPrograms(cmake), (QStringList{"rsvg-convert", "diff", "clang++|clang++-14"}));
}

// Commands run for the project by the tools it calls, where those tools'
// packages do not depend on what they run, and the ones CMake runs by the
// scripts' choice; `running`: building and running the program need it.
const struct {
    const char* command;
    bool running;
} RunForUs[] = {
    {"c++", true},              // CMake's C++ compiler where a script names none
    {"ninja", true},            // the scripts' CMake generator (-G Ninja)
    {"xauth", true},            // xvfb-run: the virtual X server's authority
    {"dpkg", false},            // CPack's Debian package: the architecture
    {"dpkg-shlibdeps", false},  // CPack's Debian package: the libraries' packages
    {"file", false},            // CPack's Debian package: which of its files are programs
    {"strip", false},           // CPack: the programs stripped
};

QString SourceDir() { return QStringLiteral(VEXLO_SOURCE_DIR); }

QString Relative(const QString& path) { return QDir(SourceDir()).relativeFilePath(path); }

QString ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The project's files of one kind, leaving out build folders.
QStringList ProjectFiles(const QStringList& nameFilters)
{
    QStringList files;
    QDirIterator it(SourceDir(), nameFilters, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!Relative(path).startsWith(QLatin1String("build")))
            files << path;
    }
    files.sort();
    return files;
}

QString Output(const QString& program, const QStringList& arguments, int* status = nullptr)
{
    QProcess process;
    process.setWorkingDirectory(SourceDir());
    process.start(program, arguments);
    process.waitForFinished(60000);
    if (status)
        *status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Commands and where each was met.
using Commands = QMap<QString, QString>;

void AddScript(Commands& commands, const QString& script)
{
    for (const QString& c : ShellCommands(ReadFile(script)))
        commands.insert(c, Relative(script));
}

// The programs the CMake files look for; `program`: only those of a build of
// the program alone, without the tests, the benchmarks and the fuzz target.
void AddCMakeFiles(Commands& commands, bool program)
{
    for (const QString& file : ProjectFiles({QStringLiteral("CMakeLists.txt"), QStringLiteral("*.cmake")})) {
        const QString relative = Relative(file);
        if (program && (relative.startsWith(QLatin1String("tests/")) || relative.startsWith(QLatin1String("bench/")) ||
                        relative.startsWith(QLatin1String("fuzz/"))))
            continue;
        for (const QString& c : FoundPrograms(ReadFile(file)))
            commands.insert(c, relative);
    }
}

void AddRunForUs(Commands& commands, bool running)
{
    for (const auto& c : RunForUs)
        if (c.running || !running)
            commands.insert(QString::fromLatin1(c.command), QStringLiteral("run by the tools we call"));
}

// The packages `sh tools/setup-debian.sh --list PURPOSE...` names.
QStringList SetUpPackages(const QStringList& purposes = {})
{
    int status = 0;
    const QStringList named =
        Output(QStringLiteral("sh"), QStringList{QStringLiteral("tools/setup-debian.sh"), QStringLiteral("--list")} + purposes,
               &status)
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(status, 0) << "setup-debian.sh --list " << purposes.join(QLatin1Char(' ')).toStdString();
    return named;
}

// The paths that may be the one dpkg knows a command by: the path found, its
// twin across the merged /usr, and so on along its symbolic links.
QStringList PathsOf(const QString& found)
{
    QStringList paths;
    QString path = found;
    for (int hop = 0; hop < 10 && !path.isEmpty() && !paths.contains(path); ++hop) {
        paths << path;
        for (const char* dir : {"/bin/", "/sbin/", "/lib/"}) {
            const QString top = QString::fromLatin1(dir);
            if (path.startsWith(top))
                paths << QStringLiteral("/usr") + path;
            else if (path.startsWith(QStringLiteral("/usr") + top))
                paths << path.mid(4);
        }
        path = QFileInfo(path).symLinkTarget();
    }
    return paths;
}

// Package names as dpkg writes them, less any ":arch".
QStringList PackageNames(const QString& list)
{
    QStringList names;
    for (QString name : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        name = name.trimmed();
        names << name.left(name.indexOf(QLatin1Char(':')) < 0 ? name.size() : name.indexOf(QLatin1Char(':')));
    }
    return names;
}

// What installing `named` puts on a minimal Debian: those packages, those
// every Debian system has (priority required), and what they depend on (the
// first of alternatives; recommendations are not installed).
QSet<QString> InstalledWith(const QStringList& named)
{
    QMap<QString, QStringList> depends;
    QSet<QString> installed;
    const QString status = Output(QStringLiteral("dpkg-query"),
                                  {QStringLiteral("-W"), QStringLiteral("-f=${Package}\t${Priority}\t${Status}\t"
                                                                        "${Pre-Depends}, ${Depends}\n")});
    for (const QString& line : status.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() < 4 || !fields[2].endsWith(QLatin1String(" installed")))
            continue;
        QStringList firsts;
        for (const QString& group : fields[3].split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            QString first = group.section(QLatin1Char('|'), 0, 0).trimmed();
            first = first.section(QLatin1Char(' '), 0, 0).section(QLatin1Char('('), 0, 0);
            if (!first.isEmpty())
                firsts << PackageNames(first);
        }
        depends.insert(fields[0], firsts);
        if (fields[1] == QLatin1String("required"))
            installed.insert(fields[0]);
    }
    QStringList todo = named + QStringList(installed.begin(), installed.end());
    while (!todo.isEmpty()) {
        const QString p = todo.takeLast();
        installed.insert(p);
        for (const QString& d : depends.value(p))
            if (!installed.contains(d) && !todo.contains(d))
                todo << d;
    }
    return installed;
}

// The commands that a machine with only `named` installed would lack, each
// with where it is used and why: not found here, or its package none of those.
QStringList Lacking(const Commands& commands, const QStringList& named)
{
    const QSet<QString> installed = InstalledWith(named);
    QMap<QString, QStringList> pathsOf;
    QStringList lacking;
    for (auto it = commands.begin(); it != commands.end(); ++it) {
        // Looked up as on a fresh machine, in the system's folders only: not
        // in /usr/local nor in the folders this user's PATH adds.
        static const QStringList systemPath{QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin"),
                                            QStringLiteral("/sbin"), QStringLiteral("/bin")};
        QString found;
        for (const QString& name : it.key().split(QLatin1Char('|')))
            if (found.isEmpty())
                found = name.startsWith(QLatin1Char('/')) ? (QFileInfo::exists(name) ? name : QString())
                                                          : QStandardPaths::findExecutable(name, systemPath);
        if (found.isEmpty())
            lacking << QStringLiteral("%1 (%2): not found here; sh tools/setup-debian.sh installs all")
                           .arg(it.key(), it.value());
        else
            pathsOf.insert(it.key(), PathsOf(found));
    }
    QStringList allPaths;
    for (const QStringList& paths : pathsOf)
        allPaths += paths;
    QMap<QString, QStringList> owners;
    const QString searched = Output(QStringLiteral("dpkg"), QStringList{QStringLiteral("-S")} + allPaths);
    for (const QString& line : searched.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype at = line.indexOf(QLatin1String(": /"));
        if (at > 0 && !line.startsWith(QLatin1String("diversion ")))
            owners.insert(line.mid(at + 2), PackageNames(line.left(at)));
    }
    for (auto it = pathsOf.begin(); it != pathsOf.end(); ++it) {
        QStringList packages;
        for (const QString& path : it.value())
            if (packages.isEmpty())
                packages = owners.value(path);
        const QString where = commands.value(it.key());
        if (packages.isEmpty())
            lacking << QStringLiteral("%1 (%2): %3 belongs to no package").arg(it.key(), where, it.value().front());
        else if (std::none_of(packages.begin(), packages.end(), [&](const QString& p) { return installed.contains(p); }))
            lacking << QStringLiteral("%1 (%2): package %3, which that set-up does not install")
                           .arg(it.key(), where, packages.join(QStringLiteral(", ")));
    }
    return lacking;
}

bool IsDebian() { return !QStandardPaths::findExecutable(QStringLiteral("dpkg-query")).isEmpty(); }

TEST(SetupPackages, EveryCommandComesFromAPackageTheSetUpInstalls)
{
    if (!IsDebian())
        GTEST_SKIP() << "not a Debian system";
    Commands commands;
    for (const QString& script : ProjectFiles({QStringLiteral("*.sh")}))
        AddScript(commands, script);
    const QDir ci(SourceDir() + QStringLiteral("/.ci"));
    for (const QString& name : ci.entryList(QDir::Files))
        AddScript(commands, ci.filePath(name));
    AddCMakeFiles(commands, false);
    AddRunForUs(commands, false);
    for (const char* c : {"cmake", "cpack", "ctest", "rsvg-convert", "desktop-file-validate", "appstreamcli",
                          "dpkg-shlibdeps", "clang++", "g++", "xvfb-run", "apt-get"})
        EXPECT_TRUE(commands.contains(QString::fromLatin1(c))) << c << " was not found among the commands";

    const QStringList named = SetUpPackages();
    ASSERT_FALSE(named.isEmpty());
    const QStringList lacking = Lacking(commands, named);
    EXPECT_TRUE(lacking.isEmpty()) << "Commands that a fresh machine set up by tools/setup-debian.sh would lack:\n  "
                                   << lacking.join(QStringLiteral("\n  ")).toStdString();
}

// The run command sets up only some purposes: what it runs and what a build
// of the program alone looks for come from their packages.
TEST(SetupPackages, WhatTheRunCommandNeedsComesFromThePurposesItSetsUp)
{
    if (!IsDebian())
        GTEST_SKIP() << "not a Debian system";
    const QString run = SourceDir() + QStringLiteral("/tools/run.sh");
    QStringList purposes;
    static const QRegularExpression setUp(QStringLiteral("setup-debian\\.sh((?: +[a-z]+)+)"));
    for (const QRegularExpressionMatch& m : setUp.globalMatch(ReadFile(run)))
        for (const QString& p : m.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            if (!purposes.contains(p))
                purposes << p;
    ASSERT_FALSE(purposes.isEmpty()) << "tools/run.sh names no purposes to set up";
    const QStringList named = SetUpPackages(purposes);
    EXPECT_LT(named.size(), SetUpPackages().size()) << "the run command sets up everything";

    Commands commands;
    AddScript(commands, run);
    AddCMakeFiles(commands, true);
    AddRunForUs(commands, true);
    EXPECT_TRUE(commands.contains(QStringLiteral("xvfb-run")) && commands.contains(QStringLiteral("cmake")));
    const QStringList lacking = Lacking(commands, named);
    EXPECT_TRUE(lacking.isEmpty()) << "Commands that `sh tools/run.sh` needs and does not install ("
                                   << purposes.join(QLatin1Char(' ')).toStdString() << "):\n  "
                                   << lacking.join(QStringLiteral("\n  ")).toStdString();
}

}  // namespace
}  // namespace vexlo
