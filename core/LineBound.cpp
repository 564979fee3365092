// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineBound.h"

#include <algorithm>

namespace vexlo {

namespace {

bool BreaksLine(QChar c) { return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator; }

}  // namespace

qsizetype LongestLine(const QString& text)
{
    qsizetype longest = 0, line = 0;
    for (const QChar c : text) {
        line = BreaksLine(c) ? 0 : line + 1;
        longest = std::max(longest, line);
    }
    return longest;
}

QString FitToLineBound(const QString& text, qsizetype before, qsizetype after, qsizetype maxLine)
{
    QString out;
    qsizetype start = 0;
    bool first = true;
    for (;;) {
        qsizetype end = start;
        while (end < text.size() && !BreaksLine(text[end]))
            ++end;
        const bool last = end == text.size();
        const qsizetype room = std::max<qsizetype>(0, maxLine - (first ? before : 0) - (last ? after : 0));
        qsizetype kept = std::min(end - start, room);
        // Never half a character outside the basic plane.
        if (kept > 0 && kept < end - start && text[start + kept - 1].isHighSurrogate())
            --kept;
        out += QStringView(text).sliced(start, kept);
        if (last)
            return out;
        out += text[end];
        start = end + 1;
        first = false;
    }
}

}  // namespace vexlo
