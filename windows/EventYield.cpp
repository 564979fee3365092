#include "EventYield.h"

#include "ProgramWindow.h"

#include <QCoreApplication>

namespace vexlo {

namespace {
std::function<void()>& Hook()
{
    static std::function<void()> hook;
    return hook;
}
}  // namespace

bool YieldToWindows()
{
    QCoreApplication::processEvents();
    if (Hook())
        Hook()();
    return ProgramWindow::AnyOpen();
}

void SetYieldHook(std::function<void()> hook) { Hook() = std::move(hook); }

}  // namespace vexlo
