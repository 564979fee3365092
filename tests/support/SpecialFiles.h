// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What else than a regular file may stand at a name the program writes to:
// symbolic links, folders, device nodes, FIFOs and sockets; how to make them
// and how to tell them apart.

#include <QFile>
#include <QString>

#include <string>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace vexlo::test {

// What stands at `path`, a link not followed: "none", "file", "link",
// "folder", "device", "fifo" or "socket".
inline std::string KindAt(const QString& path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return "none";
    if (S_ISLNK(st.st_mode))
        return "link";
    if (S_ISREG(st.st_mode))
        return "file";
    if (S_ISDIR(st.st_mode))
        return "folder";
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
        return "device";
    if (S_ISFIFO(st.st_mode))
        return "fifo";
    return S_ISSOCK(st.st_mode) ? "socket" : "other";
}

inline bool MakeFifo(const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0; }

// A character device node with the numbers of /dev/full (writes to it fail)
// where the process may make one, as root; otherwise a FIFO. The kind made,
// "device" or "fifo"; "none" when neither could be.
inline std::string MakeDeviceOrFifo(const QString& path)
{
    if (::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 7)) == 0)
        return "device";
    return MakeFifo(path) ? "fifo" : "none";
}

// A Unix socket's name, left behind by a socket bound to it and closed.
inline bool MakeSocket(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    if (std::size_t(name.size()) >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    std::copy(name.begin(), name.end(), address.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

inline bool MakeLink(const QString& target, const QString& path) { return QFile::link(target, path); }

// A regular file holding `content`.
inline bool MakeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// The start of a regular file (its first 64 bytes, enough for a test's
// short texts), or "(none)" when it cannot be read.
inline std::string ContentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(64).toStdString() : "(none)";
}

}  // namespace vexlo::test
