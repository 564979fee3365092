// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every file the program writes (pictures, the report, tables, set-ups,
// sounds) goes through WriteWholeFile: the file is written whole or not at
// all, and never in place of something that is no ordinary file.

#include <QByteArray>
#include <QString>

#include <functional>

#include <sys/types.h>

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
// a few English words for a scenario's error line (the system's own reason,
// "No space left on device", where the system refused).
struct Written {
    QString fault;
    explicit operator bool() const { return fault.isEmpty(); }
};

// Writes the file `path` with `write`, which puts the whole content on the
// device it is given and returns false when it cannot. The content is made
// in memory first, then goes to a temporary file beside the target, every
// byte of it checked and flushed to the disk, which replaces the target only
// once it is complete: a full disk, a quota or a failing drive leaves the
// old file as it was. Refused, with nothing written: a target that exists
// and is no regular file (a folder, a device, a FIFO, a socket), also at the
// end of a link; a symbolic link at `path` under LinkRule::Refuse.
Written WriteWholeFile(const QString& path, LinkRule links, const std::function<bool(QIODevice&)>& write);
// The same for content made already: `bytes`, written as they are.
Written WriteWholeFile(const QString& path, LinkRule links, const QByteArray& bytes);

// The system's calls that put the bytes on the disk. A test puts others in
// their place to play a disk that fills up or fails; UseDiskCalls returns
// the calls it replaces.
struct DiskCalls {
    ssize_t (*write)(int fd, const void* data, size_t size);
    int (*fsync)(int fd);
};
DiskCalls UseDiskCalls(DiskCalls calls);

}  // namespace vexlo
