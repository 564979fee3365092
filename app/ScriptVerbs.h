// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The verbs of a scenario, one row each (ScriptVerbs.cpp): the words that
// start its line, how the rest of the line is read, how it is performed, and
// what the runner does before performing it.

#include <QString>

#include <span>

namespace vexlo::script {

class LineReader;
class Runner;
struct Command;

enum class Before {
    Nothing,
    // The verb reads what the screen shows: what a running experiment holds
    // back is shown first.
    ShowingTheScreen,
    // A user's action, which may start or continue a run: at-step counts the
    // steps from here (unless the verb itself is timed).
    CountingSteps,
};

struct VerbRow {
    using Reader = void (*)(LineReader&, Command&);
    using Performer = void (*)(Runner&, const Command&);
    using Describer = QString (*)(const Command&);

    // Every part given, at compile time: a verb that is read is performed,
    // and its reading can be told.
    consteval VerbRow(const char* words, Reader read, Performer perform, Describer describe, Before before)
        : words(words), read(read), perform(perform), describe(describe), before(before)
    {
        if (!words || !read || !perform || !describe)
            throw "a verb needs its words, a reader, a performer and a description";
    }

    const char* words;  // "print state": the words that start the line
    Reader read;        // the rest of the line, into the command
    Performer perform;
    // The command as read, on one line: its words, then what the reader
    // took from the rest ("set Form1.Text1 [86,60254]", a text in brackets),
    // for the tests of the reading.
    Describer describe;
    Before before;
};

// The row whose words start the line, with those words read; the longest
// that matches ("print state" before "print"). ScriptError for none.
const VerbRow& ReadVerb(LineReader& r);

// Every verb, in the order of the table.
std::span<const VerbRow> VerbTable();

}  // namespace vexlo::script
