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

enum class Verb {
    Set,
    Click,
    Answer,
    AnswerFile,
    AtPeriod,
    AtStep,
    Mouse,
    Print,
    PrintState,
    PrintReport,
    PrintWindows,
    PrintGeometry,
    Save,
    Export,
    Open,
    OpenExperiment,
    SaveSetup,
};

struct Command {
    int line = 0;
    Verb verb = Verb::Print;
    QString window;                        // Form1..Form6
    QString control;                       // empty: the window itself (print geometry WINDOW)
    QString text;                          // set: the new text; save, export, answer file, open: the file
    QString what;                          // export: which table
    QuantityRef quantity;                  // print state
    int answer = 0;                        // answer: AnswerYes or AnswerNo
    int count = 1;                         // answer
    int n = 0;                             // at-period, at-step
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

// The tables `export` writes: "experiment", ...
const QStringList& ExportedTables();

// One line of a scenario (neither blank nor a comment).
Command ParseCommand(const QString& line, int lineNo);

// A whole scenario: one command a line; blank lines and lines whose first
// non-blank is '#' are skipped.
Script ParseScript(const QString& text);

}  // namespace vexlo::script
