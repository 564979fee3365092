#pragma once
// Scripted runs: a scenario file performs a user's session over the real
// windows (set a box, click a button, answer a question, press the mouse on
// a picture, act at a given period or step of a running experiment) and
// prints what the user would read off the screen.

#include "ScriptCommand.h"

#include "core/Report.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace vexlo {

class Program;
class RecordedDialogs;

namespace script {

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

    // How each verb is performed, and whether it reads what the screen shows
    // (then what a running experiment holds back is shown first).
    struct Performer {
        void (Runner::*perform)(const Command&);
        bool readsScreen;
    };
    static const Performer& PerformerOf(Verb verb);

    void performTopLevel(const Command& command);
    void onYield();
    bool due(const Command& at) const;

    void answer(const Command& c);
    void answerFile(const Command& c);
    void registerTimed(const Command& c);
    void set(const Command& c);
    void click(const Command& c);
    void mouse(const Command& c);
    void print(const Command& c);
    void printState(const Command& c);
    void printReport(const Command& c);
    void printWindows(const Command& c);
    void printGeometry(const Command& c);
    void save(const Command& c);
    void exportTable(const Command& c);
    void open(const Command& c);
    void openExperiment(const Command& c);
    void saveSetup(const Command& c);

    Program& program_;
    RecordedDialogs& dialogs_;
    Output out_;
    std::vector<Timed> timed_;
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
