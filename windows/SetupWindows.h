// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a set-up holds of each window: one row per window naming its boxes,
// check boxes and option groups, and how a set-up is gathered from the
// windows and laid into them.

#include "core/SetupFile.h"

#include <span>
#include <vector>

namespace vexlo {

class Program;

struct SetupWindowRow {
    const char* window;
    std::vector<const char*> boxes;
    std::vector<const char*> checks;
    std::vector<std::vector<const char*>> optionGroups;  // one chosen in each (the options of a frame)
    std::vector<std::vector<const char*>> oneAtMost;     // check boxes of which at most one is ticked
    // Controls a set-up leaves alone: boxes that only show what a handler
    // worked out (the state of a run, not a choice of the user), and choices
    // of the computer rather than of the lesson (whether a run is heard,
    // remembered from one start to the next).
    std::vector<const char*> leftAlone;
};

std::span<const SetupWindowRow> SetupWindowRows();

// What a file may hold, from the rows and the paces on offer.
SetupSchema SetupWindowsSchema();

// The set-up the windows hold now: the main window with its pace and the
// transmitter frequency v0, and the calculator and the centrifuge window when
// they are open; no title or note.
SetupContents GatherSetup(Program& program);

// Lays a set-up, read whole beforehand, into the windows: each window it
// holds (opened when it is not) takes its values, and the start texts and
// states of its layout for whatever the set-up leaves out; the windows it does
// not hold stay as they are. Options and check boxes run their click
// handlers as a user's click does.
void LayOutSetup(Program& program, const SetupContents& setup);

}  // namespace vexlo
