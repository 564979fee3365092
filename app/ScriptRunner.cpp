// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScriptRunner.h"

#include "windows/Dialogs.h"
#include "windows/EventYield.h"
#include "windows/Program.h"

#include <QCoreApplication>

namespace vexlo::script {

ScriptNames ProgramNames() { return {Program::WindowNames(), Program::TableNames()}; }

Runner::Runner(Program& program, RecordedDialogs& dialogs, Output out)
    : program_(program), dialogs_(dialogs), out_(std::move(out))
{
    dialogs_.setListener([this](const RecordedDialogs::Entry& e) { out_(RecordedDialogs::describe(e)); });
    SetYieldHook([this] { onYield(); });
}

Runner::~Runner()
{
    SetYieldHook({});
    dialogs_.setListener({});
}

void Runner::run(const Script& script)
{
    script.forEachCommand([this](const Command& c) { performTopLevel(c); });
    if (pendingError_)
        throw *std::exchange(pendingError_, std::nullopt);
}

void Runner::performTopLevel(const Command& c)
{
    if (pendingError_)
        throw *std::exchange(pendingError_, std::nullopt);
    if (c.verb->before == Before::CountingSteps)
        yieldsSinceClick_ = 0;
    perform(c);
    if (pendingError_)
        throw *std::exchange(pendingError_, std::nullopt);
    // As between two actions of a user: what a handler posted is handled.
    QCoreApplication::processEvents();
}

std::vector<const Command*> Runner::waiting() const
{
    std::vector<const Command*> out;
    for (const Timed& t : timed_)
        if (!t.fired)
            out.push_back(t.at.get());
    return out;
}

bool Runner::due(const Command& at) const
{
    if (at.atPeriod)
        return program_.state().PeriodNo >= at.n;
    return yieldsSinceClick_ >= at.n;
}

// Runs inside the stepping loop's yield, where a user's click lands during a
// run. A timed click may start a nested run whose yields come back here, so
// each command is marked done before it is performed and the list is looked
// through again after every one.
void Runner::onYield()
{
    ++yieldsSinceClick_;
    if (pendingError_) {
        program_.state().StopFlag = 1;
        return;
    }
    for (std::size_t i = 0; i < timed_.size(); ++i) {
        if (timed_[i].fired || !due(*timed_[i].at))
            continue;
        timed_[i].fired = true;
        const std::shared_ptr<const Command> at = timed_[i].at;
        program_.flushDisplay();
        try {
            perform(*at->timed);
        } catch (const ScriptError& e) {
            // Stop the run as "Остановить" does; the fault is raised when the
            // click that started the run returns.
            pendingError_ = e;
            program_.state().StopFlag = 1;
            return;
        }
        i = std::size_t(-1);
    }
}

void Runner::perform(const Command& c)
{
    if (c.verb->before == Before::ShowingTheScreen)
        program_.flushDisplay();
    c.verb->perform(*this, c);
}

void Runner::addTimed(const Command& at) { timed_.push_back({std::make_shared<Command>(at), false}); }

}  // namespace vexlo::script
