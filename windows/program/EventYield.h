// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stepping loop's one way of giving control to the window system.

#include <functional>

namespace vexlo {

class Program;

// Lets every pending window event run (clicks, repaints), then the yield
// hook; tells whether any window of `program` is still open.
bool YieldToWindows(const Program& program);

// A scripted run performs its timed actions here, where a user's click
// lands during a run. An empty hook removes it.
void SetYieldHook(std::function<void()> hook);

}  // namespace vexlo
