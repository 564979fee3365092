// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text typed or pasted into a multi-line box, kept within a bound on the
// length of the box's lines. A line is laid out whole at every keystroke,
// and an unbroken word of it in a time that grows with the square of its
// length: without a bound, one pasted word of a million characters holds
// the window for minutes.

#include <QString>

namespace vexlo {

// The longest line a multi-line box of the program holds: many times the
// longest paragraph of its description, and laid out in about 10 ms.
inline constexpr qsizetype LongestBoxLine = 10'000;

// The length of the longest line of `text`, its lines broken as in a text box.
qsizetype LongestLine(const QString& text);

// `text` to be put into a line where `before` characters stay in front of
// it and `after` behind it, cut so that no line it makes or lengthens
// passes `maxLine` characters: each of its lines keeps its first characters
// that fit (none of a line already full). Lines break at '\n', '\r' and
// U+2029, as in a text box.
QString FitToLineBound(const QString& text, qsizetype before, qsizetype after, qsizetype maxLine);

}  // namespace vexlo
