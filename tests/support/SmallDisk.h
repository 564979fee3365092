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
#include <cstring>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace vexlo::test {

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
    }
    ~SmallDisk()
    {
        if (mounted_)
            ::umount2(QFile::encodeName(folder_.path()).constData(), MNT_DETACH);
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
};

}  // namespace vexlo::test
