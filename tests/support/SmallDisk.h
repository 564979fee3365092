// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A real file system that fills up: a small tmpfs mounted at a temporary
// folder for a test's time, which takes only the room the test leaves on it.
// Mounting needs root (as the tests run in CI); elsewhere `why` says why
// there is none, for the test to skip.

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace vexlo::test {

// The disks mounted now, unmounted also when the test dies of a signal (a
// hang's abort, a crash), so that none is left mounted behind it.
namespace small_disk {
inline constexpr int Most = 16;
inline char Mounted[Most][512];
inline volatile sig_atomic_t InUse[Most];

inline void Unmount(int) noexcept
{
    for (int i = 0; i < Most; ++i)
        if (InUse[i])
            ::umount2(Mounted[i], MNT_DETACH);
}

extern "C" inline void OnSignal(int signal)
{
    Unmount(signal);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

inline int Remember(const QByteArray& path)
{
    static const bool handled = [] {
        for (int signal : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTERM, SIGINT})
            std::signal(signal, OnSignal);
        return true;
    }();
    (void)handled;
    for (int i = 0; i < Most; ++i)
        if (!InUse[i] && path.size() < qsizetype(sizeof Mounted[i])) {
            std::memcpy(Mounted[i], path.constData(), std::size_t(path.size()) + 1);
            InUse[i] = 1;
            return i;
        }
    return -1;
}
}  // namespace small_disk

class SmallDisk {
public:
    // A tmpfs of `bytes` (whole pages).
    explicit SmallDisk(qint64 bytes)
    {
        if (::geteuid() != 0) {
            why = QStringLiteral("a small tmpfs is mounted only as root, as in CI");
            return;
        }
        const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
        if (!folder_.isValid() || ::mount("tmpfs", QFile::encodeName(folder_.path()).constData(), "tmpfs",
                                          MS_NOSUID | MS_NODEV, options.constData()) != 0) {
            why =
                QStringLiteral("no small tmpfs could be mounted: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        mounted_ = true;
        slot_ = small_disk::Remember(QFile::encodeName(folder_.path()));
    }
    ~SmallDisk()
    {
        if (!mounted_)
            return;
        ::umount2(QFile::encodeName(folder_.path()).constData(), MNT_DETACH);
        if (slot_ >= 0)
            small_disk::InUse[slot_] = 0;
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    QString why;  // empty when mounted
    QString filePath(const QString& name) const { return QDir(folder_.path()).filePath(name); }

    // Fills what is free on the disk but for `room` bytes (whole pages), with
    // the file ".filler"; false when that fails.
    bool leaveRoom(qint64 room)
    {
        const QByteArray name = QFile::encodeName(filePath(QStringLiteral(".filler")));
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0)
            return false;
        static const char page[4096] = {};
        qint64 size = 0;
        for (ssize_t n; (n = ::write(fd, page, sizeof page)) > 0;)
            size += n;
        const bool filled = errno == ENOSPC && ::ftruncate(fd, size > room ? size - room : 0) == 0;
        return ::close(fd) == 0 && filled;
    }

private:
    QTemporaryDir folder_;
    bool mounted_ = false;
    int slot_ = -1;  // among small_disk::Mounted
};

}  // namespace vexlo::test
