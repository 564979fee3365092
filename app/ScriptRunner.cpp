// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScriptRunner.h"

#include "windows/kit/Dialogs.h"
#include "windows/program/EventYield.h"
#include "windows/program/Program.h"

#include <QCoreApplication>

#include <algorithm>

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
    std::vector<std::pair<long long, const Command*>> byOrder;
    for (const TimedQueue* queue : {&atPeriod_, &atStep_})
        for (const auto& [key, at] : *queue)
            byOrder.emplace_back(key.second, at.get());
    std::sort(byOrder.begin(), byOrder.end());
    std::vector<const Command*> out;
    for (const auto& [order, at] : byOrder)
        out.push_back(at);
    return out;
}

std::shared_ptr<const Command> Runner::takeDue()
{
    TimedQueue* from = nullptr;
    TimedQueue::iterator first;
    const auto look = [&](TimedQueue& queue, long long now) {
        for (auto it = queue.begin(); it != queue.end() && it->first.first <= now; ++it)
            if (!from || it->first.second < first->first.second)
                from = &queue, first = it;
    };
    look(atPeriod_, program_.state().PeriodNo);
    look(atStep_, yieldsSinceClick_);
    if (!from)
        return nullptr;
    std::shared_ptr<const Command> at = std::move(first->second);
    from->erase(first);
    return at;
}

// Runs inside the stepping loop's yield, where a user's click lands during a
// run. A timed click may start a nested run whose yields come back here (and
// may start the period count again), so each command is taken out before it
// is performed and what is due is looked for again after every one; of the
// commands due at once, the one registered first goes first.
void Runner::onYield()
{
    ++yieldsSinceClick_;
    if (pendingError_) {
        program_.state().StopFlag = 1;
        return;
    }
    while (const std::shared_ptr<const Command> at = takeDue()) {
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
    }
}

void Runner::perform(const Command& c)
{
    if (c.verb->before == Before::ShowingTheScreen)
        program_.flushDisplay();
    c.verb->perform(*this, c);
}

void Runner::addTimed(const Command& at)
{
    TimedQueue& queue = at.atPeriod ? atPeriod_ : atStep_;
    queue.emplace(std::pair{static_cast<long long>(at.n), registered_++}, std::make_shared<Command>(at));
}

}  // namespace vexlo::script
