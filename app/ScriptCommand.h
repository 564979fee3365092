#pragma once
// A scenario of a scripted run as read from its file: one command a line.

#include "core/StateQuantities.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>
#include <vector>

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
    std::shared_ptr<const Command> timed;  // at-period, at-step: what to perform then

    // "Form1.Text17", or "Form1" for a window.
    QString target() const;
};

struct Script {
    // The words of a first line "#! --locale ru_RU".
    QStringList options;
    std::vector<Command> commands;
};

// One line of a scenario (neither blank nor a comment).
Command ParseCommand(const QString& line, int lineNo, const ScriptNames& names);

// A whole scenario: one command a line; blank lines and lines whose first
// non-blank is '#' are skipped.
Script ParseScript(const QString& text, const ScriptNames& names);

}  // namespace vexlo::script
