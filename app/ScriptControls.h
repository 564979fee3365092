// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a scenario does with the controls of the program's windows, kind by
// kind: typing into them, clicking them, pressing a picture, reading them.

#include "ScriptCommand.h"

class QAction;
class QWidget;

namespace vexlo {
class PictureBox;
class Program;
}  // namespace vexlo

namespace vexlo::script {

// The control `c` names, or its window when it names none; ScriptError when
// the window is not open or has no such control.
QWidget* Find(Program& program, const Command& c);

// The entry of the window's menus that `c` names (mnuReflector), when the
// window has no control of that name; null otherwise.
QAction* FindMenuEntry(Program& program, const Command& c);

// Typing c.text into the control: no handler runs. A box that a user could
// not type into (disabled or read-only) keeps its text. A scroll bar moves,
// running its change handler as a user's move does; a list chooses the item
// of that text, as a user's choice does.
void SetControl(QWidget* w, const Command& c);

// A user's click on a button, check box or option button: nothing on a
// disabled one.
void ClickControl(QWidget* w, const Command& c);

// A user's choice of a menu entry: nothing on a disabled one.
void ClickMenuEntry(QAction* entry);

// The picture `w` is; ScriptError for another control.
PictureBox& Picture(QWidget* w, const Command& c);

// What the control shows: a box's text, 0 or 1 for a check box or option
// button, a caption, a scroll bar's value, a list's choice.
QString ControlText(QWidget* w, const Command& c);

// What the control shows on the screen: a box's number as it reads there
// (TextBox), not being edited; any other control as ControlText.
QString ShownText(QWidget* w, const Command& c);

}  // namespace vexlo::script
