// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The external commands that the project's shell scripts and CMake files run,
// read from their text, so that a test can check that the set-up installs
// each of them.

#include <QString>
#include <QStringList>

namespace vexlo {

// The commands a POSIX shell script runs: the first word of every simple
// command (also inside $(...) and after exec, a variable such as `$sudo` or
// assignments), and the compilers that `-DCMAKE_<LANG>_COMPILER=NAME` passes
// to CMake. Builtins, reserved words, the script's own functions and relative
// paths (the project's own programs) are left out. Each name once, in the
// order met.
QStringList ShellCommands(const QString& script);

// The names a CMake file looks for with find_program: with NAMES, each of the
// alternatives as one entry separated by '|'; names given by a variable are
// left out.
QStringList FoundPrograms(const QString& cmake);

}  // namespace vexlo
