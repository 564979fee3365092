// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Outside input quoted in a message (a value, a key, a file name, a line of
// a file): its head alone, so that a message stays a few lines however long
// the input, and a box showing it is laid out at once.

#include <QString>

namespace vexlo {

inline constexpr qsizetype QuotedHeadLength = 40;

// `text` whole when it has at most `most` characters, else its first ones
// and "…" (never half of a surrogate pair).
inline QString QuotedHead(const QString& text, qsizetype most = QuotedHeadLength)
{
    if (text.size() <= most)
        return text;
    const qsizetype cut = text[most - 1].isHighSurrogate() ? most - 1 : most;
    return text.left(cut) + QChar(0x2026);
}

}  // namespace vexlo
