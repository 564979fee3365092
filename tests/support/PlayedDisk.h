// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A disk played by a test in place of the system's calls (UseDiskCalls): it
// takes `room` bytes in all, at most `perCall` at a time, then refuses with
// `writeError`; its fsync fails with `syncError` (0: it does not).

#include "core/FileWrite.h"

#include <QtGlobal>

#include <algorithm>
#include <cerrno>

#include <unistd.h>

namespace vexlo::test {

struct PlayedDisk {
    qsizetype room = qsizetype(1) << 40, perCall = qsizetype(1) << 40;
    int writeError = ENOSPC, syncError = 0;
    qsizetype taken = 0;
    int syncs = 0;
};

inline PlayedDisk Disk;

inline ssize_t PlayedWrite(int fd, const void* data, size_t size)
{
    const qsizetype n = std::min({qsizetype(size), Disk.perCall, Disk.room - Disk.taken});
    if (n <= 0) {
        errno = Disk.writeError;
        return -1;
    }
    Disk.taken += n;
    return ::write(fd, data, size_t(n));
}

inline int PlayedSync(int fd)
{
    ++Disk.syncs;
    if (Disk.syncError == 0)
        return ::fsync(fd);
    errno = Disk.syncError;
    return -1;
}

// The played disk, as `disk` sets it, in place of the system's while it lives.
class OnPlayedDisk {
public:
    explicit OnPlayedDisk(PlayedDisk disk = {}) : saved_(UseDiskCalls({PlayedWrite, PlayedSync})) { Disk = disk; }
    ~OnPlayedDisk() { UseDiskCalls(saved_); }
    OnPlayedDisk(const OnPlayedDisk&) = delete;
    OnPlayedDisk& operator=(const OnPlayedDisk&) = delete;

private:
    DiskCalls saved_;
};

}  // namespace vexlo::test
