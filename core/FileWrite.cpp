// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileWrite.h"

#include <QBuffer>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <utility>

#include <locale.h>
#include <unistd.h>

namespace vexlo {

namespace {

DiskCalls Calls{::write, ::fsync};

// Why the file standing at `path` may not be replaced; empty when it may
// (a regular file, or nothing at all).
QString TargetFault(const QString& path, LinkRule links)
{
    const QFileInfo target(path);
    if (target.isSymLink() && links == LinkRule::Refuse)
        return QStringLiteral("a symbolic link");
    // A link is looked through to what it ends at; a dangling one ends at
    // nothing, which the write creates.
    if (!target.exists() || target.isFile())
        return {};
    return target.isDir() ? QStringLiteral("a folder") : QStringLiteral("not a regular file");
}

// The system's reason for `error`, in English whatever the user's language,
// as a scenario's error line gives it.
QString SystemReason(int error)
{
    static const locale_t english = ::newlocale(LC_ALL_MASK, "C", locale_t(0));
    return QString::fromLocal8Bit(english ? ::strerror_l(error, english) : std::strerror(error));
}

// Every byte of `bytes` written to `fd` and flushed to the disk; why not
// when the system refuses. A write may take part of what it is given (a
// disk that fills up takes what fits, then refuses the rest).
QString WriteToDisk(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = Calls.write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return SystemReason(errno);
        if (n == 0)
            return QStringLiteral("the disk took %1 of %2 bytes").arg(done).arg(bytes.size());
        done += n;
    }
    // A disk may refuse what it took only when it writes it out: a write
    // counts once it is there.
    while (Calls.fsync(fd) != 0)
        if (errno != EINTR)
            return SystemReason(errno);
    return {};
}

}  // namespace

DiskCalls UseDiskCalls(DiskCalls calls) { return std::exchange(Calls, calls); }

Written WriteWholeFile(const QString& path, LinkRule links, const std::function<bool(QIODevice&)>& write)
{
    // A target refused is refused before its content is made.
    if (const QString fault = TargetFault(path, links); !fault.isEmpty())
        return {fault};
    // Made in memory: QSvgGenerator, QPdfWriter and QImageWriter do not all
    // check what their device took, and QSaveFile commits a file whose last
    // buffer the disk refused.
    QBuffer content;
    content.open(QIODevice::WriteOnly);
    if (!write(content))
        return {QStringLiteral("the content could not be made")};
    return WriteWholeFile(path, links, content.data());
}

Written WriteWholeFile(const QString& path, LinkRule links, const QByteArray& bytes)
{
    // QSaveFile alone would rename its temporary file over a device or FIFO
    // (as root, over /dev/full itself) and write through every link.
    if (const QString fault = TargetFault(path, links); !fault.isEmpty())
        return {fault};
    QSaveFile file(path);
    // Never writing into the target itself where no temporary file can be made.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return {file.errorString()};
    if (const QString fault = WriteToDisk(file.handle(), bytes); !fault.isEmpty()) {
        file.cancelWriting();
        return {fault};
    }
    if (!file.commit())
        return {file.errorString()};
    return {};
}

}  // namespace vexlo
