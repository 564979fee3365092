// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scripted runs: a scenario file performs a user's session over the real
// windows (set a box, click a button, answer a question, press the mouse on
// a picture, act at a given period or step of a running experiment) and
// prints what the user would read off the screen.

#include "ScriptCommand.h"
#include "ScriptVerbs.h"

#include "core/Report.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace vexlo {

class Program;
class RecordedDialogs;

namespace script {

// What a scenario over the program's windows can name: the windows of its
// registry and the tables they export.
ScriptNames ProgramNames();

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
    void run(const Script& script);
    void perform(const Command& command);

    // Timed commands registered and not yet performed, in file order.
    std::vector<const Command*> waiting() const;

    // --- what the verbs perform with ----------------------------------
    Program& program() { return program_; }
    RecordedDialogs& dialogs() { return dialogs_; }
    // One line of the output.
    void print(const QString& line) { out_(line); }
    // An at-period or at-step command, to be performed at its yield.
    void addTimed(const Command& at);

private:
    // Timed commands of one clock (the period or the steps) not yet
    // performed, by the count they wait for, then in the order they were
    // registered: those due are the first ones, so a yield looks at the front.
    using TimedQueue = std::map<std::pair<long long, long long>, std::shared_ptr<const Command>>;

    void performTopLevel(const Command& command);
    void onYield();
    // Takes the due command registered first out of its queue; none when
    // nothing is due.
    std::shared_ptr<const Command> takeDue();

    Program& program_;
    RecordedDialogs& dialogs_;
    Output out_;
    TimedQueue atPeriod_, atStep_;
    long long registered_ = 0;
    long long yieldsSinceClick_ = 0;
    // A fault of a timed command inside a run: the run is stopped and the
    // fault raised once the click that started it returns.
    std::optional<ScriptError> pendingError_;
};

// The lines of `print report`: "@ Y", then "| LINE" for each line of the
// print's text split at CR LF.
QStringList ReportLines(const std::vector<ReportPrint>& prints);

}  // namespace script
}  // namespace vexlo
