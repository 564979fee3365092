// SPDX-License-Identifier: GPL-3.0-or-later
#include "EventYield.h"

#include "Program.h"

#include <QCoreApplication>

namespace vexlo {

namespace {
std::function<void()>& Hook()
{
    static std::function<void()> hook;
    return hook;
}
}  // namespace

bool YieldToWindows(const Program& program)
{
    QCoreApplication::processEvents();
    if (Hook())
        Hook()();
    return program.anyWindowOpen();
}

void SetYieldHook(std::function<void()> hook) { Hook() = std::move(hook); }

}  // namespace vexlo
