// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every file the program writes (pictures, the report, tables, and whatever
// is saved later) goes through WriteWholeFile: the file is written whole or
// not at all, and never in place of something that is no ordinary file.

#include <QString>

#include <functional>

class QIODevice;

namespace vexlo {

// What a symbolic link standing at the file's name means.
enum class LinkRule {
    // A name the program forms itself (the numbered bitmaps) or a scenario
    // names: the link is refused, so the write never reaches outside
    // through it.
    Refuse,
    // A file the user picked in a save dialog, which showed the link and
    // asked before replacing: written to the link's target, as desktop
    // programs do.
    Follow,
};

// The outcome of a write: true when the file was written; else why not, in
// a few English words for a scenario's error line.
struct Written {
    QString fault;
    explicit operator bool() const { return fault.isEmpty(); }
};

// Writes the file `path` with `write`, which puts the whole content on the
// device it is given and returns false when it cannot. The content goes to
// a temporary file beside the target that replaces it only once it is
// complete, so a failed or interrupted write leaves the old file as it was.
// Refused, with nothing written: a target that exists and is no regular file
// (a folder, a device, a FIFO, a socket), also at the end of a link; a
// symbolic link at `path` under LinkRule::Refuse.
Written WriteWholeFile(const QString& path, LinkRule links, const std::function<bool(QIODevice&)>& write);

}  // namespace vexlo
