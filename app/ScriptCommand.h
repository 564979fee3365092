// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scenario of a scripted run as read from its file: one command a line.

#include "core/ExperimentSeries.h"
#include "core/StateQuantities.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

class QIODevice;

namespace vexlo::script {

// A fault of the scenario itself (unknown command, window or control, bad
// number), found at line `line` of the file.
class ScriptError : public std::runtime_error {
public:
    ScriptError(int line, const QString& message);
    int line() const { return line_; }
    QString message() const { return message_; }

private:
    int line_;
    QString message_;
};

// What a scenario can name besides its verbs: the program's windows and the
// tables they export.
struct ScriptNames {
    QStringList windows;
    QStringList tables;
};

struct VerbRow;  // ScriptVerbs.h

struct Command {
    int line = 0;
    const VerbRow* verb = nullptr;
    QString window;                        // a window of ScriptNames
    QString control;                       // empty: the window itself (print geometry WINDOW)
    QString text;                          // set: the new text; save, export, answer file: the file
    QString what;                          // export: which table
    QuantityRef quantity;                  // print state
    int answer = 0;                        // answer: AnswerYes or AnswerNo
    int count = 1;                         // answer
    int n = 0;                             // at-period, at-step
    bool atPeriod = false;                 // at-period rather than at-step
    double x = 0, y = 0;                   // mouse
    SeriesPlan series;                     // series
    std::shared_ptr<const Command> timed;  // at-period, at-step: what to perform then

    // "Form1.Text17", or "Form1" for a window.
    QString target() const;
};

// A scenario read whole and checked before anything is performed. Its
// commands are parsed again, one at a time, as they are performed: a file of
// millions of lines is held as its text, not as millions of commands.
class Script {
public:
    // The UTF-8 text of a scenario file: one command a line; blank lines and
    // lines whose first non-blank is '#' are skipped. ScriptError at the
    // first line that is no valid UTF-8 or no command.
    Script(QByteArray text, ScriptNames names);

    // The words of a first line "#! --locale ru_RU".
    const QStringList& options() const { return options_; }
    // Calls `perform` with each command in file order.
    void forEachCommand(const std::function<void(const Command&)>& perform) const;
    std::vector<Command> commands() const;

private:
    // Calls `take` with the number and text of every line, a first line's
    // byte-order mark and each line's CR LF aside.
    void forEachLine(const std::function<void(int lineNo, const QString& line)>& take) const;

    QByteArray text_;
    ScriptNames names_;
    QStringList options_;
};

// The bounds of a scenario file: a scenario is a list of commands, and a
// longer file or line is a fault, not something to read to its end.
constexpr qint64 MaxScenarioBytes = qint64(64) << 20;
constexpr qint64 MaxLineBytes = qint64(1) << 20;

// Reads a scenario file's bytes from `file` (a file, a pipe, a device), never
// more than the bounds: ScriptError at the line that passes one, so that an
// endless input such as /dev/zero ends at once.
QByteArray ReadScenario(QIODevice& file, qint64 maxBytes = MaxScenarioBytes, qint64 maxLine = MaxLineBytes);

// One line of a scenario (neither blank nor a comment).
Command ParseCommand(const QString& line, int lineNo, const ScriptNames& names);

// A whole scenario from its text: Script(text.toUtf8(), names).
Script ParseScript(const QString& text, const ScriptNames& names);

}  // namespace vexlo::script
