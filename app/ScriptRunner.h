#pragma once
// Scripted runs: a scenario file performs a user's session over the real
// windows (set a box, click a button, answer a question, press the mouse on
// a picture, act at a given period or step of a running experiment) and
// prints what the user would read off the screen.

#include "core/Report.h"
#include "core/StateQuantities.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace vexlo {

class Program;
class RecordedDialogs;

namespace script {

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
    AtPeriod,
    AtStep,
    Mouse,
    Print,
    PrintState,
    PrintReport,
    PrintWindows,
    PrintGeometry,
    Save,
};

struct Command {
    int line = 0;
    Verb verb = Verb::Print;
    QString window;                        // Form1..Form5
    QString control;                       // empty: the window itself (print geometry WINDOW)
    QString text;                          // set: the new text; save: the file
    QuantityRef quantity;                  // print state
    int answer = 0;                        // answer: Dialogs::Yes or Dialogs::No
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

// One line of a scenario (neither blank nor a comment).
Command ParseCommand(const QString& line, int lineNo);

// A whole scenario: one command a line; blank lines and lines whose first
// non-blank is '#' are skipped.
Script ParseScript(const QString& text);

// Performs commands over the windows of `program`, whose dialogs are
// `dialogs`: every message and question is printed as it happens. While it
// lives, the stepping loop's yield performs the timed commands.
class Runner {
public:
    using Output = std::function<void(const QString& line)>;

    Runner(Program& program, RecordedDialogs& dialogs, Output out);
    ~Runner();
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    // Performs every command in order; ScriptError at the first fault.
    void run(const std::vector<Command>& commands);
    void perform(const Command& command);

    // Timed commands registered and not yet performed, in file order.
    std::vector<const Command*> waiting() const;

private:
    struct Timed {
        std::shared_ptr<const Command> at;  // the at-period / at-step command
        bool fired = false;
    };

    void performTopLevel(const Command& command);
    void onYield();
    bool due(const Command& at) const;

    void set(const Command& c);
    void click(const Command& c);
    void mouse(const Command& c);
    void print(const Command& c);
    void printState(const Command& c);
    void printReport();
    void printWindows();
    void printGeometry(const Command& c);
    void save(const Command& c);

    Program& program_;
    RecordedDialogs& dialogs_;
    Output out_;
    std::vector<Timed> timed_;
    long long yieldsSinceClick_ = 0;
    // A fault of a timed command inside a run: the run is stopped and the
    // fault raised once the click that started it returns.
    std::optional<ScriptError> pendingError_;
};

// The text of a line that goes to the output: line breaks as "\n".
QString OneLine(QString text);

// The lines of `print report`: "@ Y", then "| LINE" for each line of the
// print's text split at CR LF.
QStringList ReportLines(const std::vector<ReportPrint>& prints);

}  // namespace script
}  // namespace vexlo
