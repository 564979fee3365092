// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a set-up holds of each window, worked out from the window's layout,
// and how a set-up is gathered from the windows and laid into them.

#include "windows/kit/Controls.h"

#include "core/SetupFile.h"

#include <span>
#include <vector>

namespace vexlo {

class Program;

// What a set-up holds of one window: the names of its controls whose rows
// are `SetupRole::Held`, kind by kind in the order of the rows.
struct SetupWindowRow {
    const char* window;
    std::vector<const char*> boxes;
    std::vector<const char*> checks;
    std::vector<std::vector<const char*>> optionGroups;  // one chosen in each (the options of a frame)
    std::vector<std::vector<const char*>> oneAtMost;     // check boxes of which at most one is ticked
};

namespace holding {

// The controls of one parent (a frame, or the window outside its frames):
// its options are a group, and so are its check boxes that are `OneAtMost`.
struct Group {
    std::vector<const char*> options, oneAtMost;

    void closeInto(SetupWindowRow& held) const
    {
        if (!options.empty())
            held.optionGroups.push_back(options);
        if (!oneAtMost.empty())
            held.oneAtMost.push_back(oneAtMost);
    }
};

template <class W>
void Note(SetupWindowRow& held, Group&, const BoxRow<W>& r)
{
    if (r.setup == SetupRole::Held)
        held.boxes.push_back(r.name);
}

template <class W>
void Note(SetupWindowRow& held, Group& group, const CheckRow<W>& r)
{
    if (r.setup != SetupRole::Held)
        return;
    held.checks.push_back(r.name);
    if (r.exclusive == OneAtMost)
        group.oneAtMost.push_back(r.name);
}

template <class W>
void Note(SetupWindowRow&, Group& group, const OptionRow<W>& r)
{
    if (r.setup == SetupRole::Held)
        group.options.push_back(r.name);
}

template <class W>
void Note(SetupWindowRow&, Group&, const ButtonRow<W>&)
{
}

template <class W>
void Note(SetupWindowRow&, Group&, const LabelRow<W>&)
{
}

template <class W>
void Note(SetupWindowRow& held, Group&, const FrameRow<W>& r)
{
    Group inside;
    for (const FrameChild<W>& child : r.holds)
        std::visit([&](const auto& row) { Note(held, inside, row); }, child);
    inside.closeInto(held);
}

}  // namespace holding

// What a set-up holds of `window`, built from `tables` (BuildLayout).
template <class W>
SetupWindowRow HeldControls(const char* window, std::span<const RowTable<W>> tables)
{
    SetupWindowRow held{window, {}, {}, {}, {}};
    holding::Group outside;
    for (const RowTable<W>& table : tables)
        std::visit(
            [&](auto rows) {
                for (const auto& r : rows)
                    holding::Note(held, outside, r);
            },
            table);
    outside.closeInto(held);
    return held;
}

// The windows set-ups hold, in the order of the registry: those built from a
// layout (Program.cpp).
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
