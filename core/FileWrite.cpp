// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileWrite.h"

#include "Texts.h"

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

// Why the file standing at `path` may not be replaced; none when it may
// (a regular file, or nothing at all).
Written TargetFault(const QString& path, LinkRule links)
{
    const QFileInfo target(path);
    if (target.isSymLink() && links == LinkRule::Refuse)
        return {QStringLiteral("a symbolic link"), Tr("Messages", "На месте файла стоит символическая ссылка")};
    // A link is looked through to what it ends at; a dangling one ends at
    // nothing, which the write creates.
    if (!target.exists() || target.isFile())
        return {};
    if (target.isDir())
        return {QStringLiteral("a folder"), Tr("Messages", "На месте файла стоит папка")};
    return {QStringLiteral("not a regular file"), Tr("Messages", "На месте файла стоит не обычный файл")};
}

// The system's reason for `error`, in English whatever the user's language,
// as a scenario's error line gives it.
QString SystemReason(int error)
{
    static const locale_t english = ::newlocale(LC_ALL_MASK, "C", locale_t(0));
    return QString::fromLocal8Bit(english ? ::strerror_l(error, english) : std::strerror(error));
}

// The same in the program's words: those a save meets, and any other as the
// system words it.
QString ReasonInWords(int error)
{
    switch (error) {
    case ENOSPC:
        return Tr("Messages", "На диске нет места");
    case EDQUOT:
        return Tr("Messages", "Превышена квота на диске");
    case EIO:
        return Tr("Messages", "Ошибка ввода-вывода: диск не записал файл");
    case EACCES:
    case EPERM:
        return Tr("Messages", "Нет прав на запись в эту папку или файл");
    case EROFS:
        return Tr("Messages", "Диск доступен только для чтения");
    case ENOENT:
    case ENOTDIR:
        return Tr("Messages", "Такой папки нет");
    case ENAMETOOLONG:
        return Tr("Messages", "Слишком длинное имя файла");
    case EFBIG:
        return Tr("Messages", "Файл слишком велик для этого диска");
    default:
        return Tr("Messages", "Система отказала: %1").arg(SystemReason(error));
    }
}

Written Refused(int error) { return {SystemReason(error), ReasonInWords(error)}; }

// A file the system would not open or rename: Qt's words for a scenario, and
// the program's for the system's error, which Qt leaves in errno.
Written FileRefused(const QSaveFile& file, int error)
{
    return {file.errorString(), error ? ReasonInWords(error) : Tr("Messages", "Файл не удалось создать")};
}

// Every byte of `bytes` written to `fd` and flushed to the disk; why not
// when the system refuses. A write may take part of what it is given (a
// disk that fills up takes what fits, then refuses the rest).
Written WriteToDisk(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = Calls.write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return Refused(errno);
        if (n == 0)
            return {QStringLiteral("the disk took %1 of %2 bytes").arg(done).arg(bytes.size()),
                    Tr("Messages", "Диск принял только %1 байт из %2").arg(done).arg(bytes.size())};
        done += n;
    }
    // A disk may refuse what it took only when it writes it out: a write
    // counts once it is there.
    while (Calls.fsync(fd) != 0)
        if (errno != EINTR)
            return Refused(errno);
    return {};
}

}  // namespace

DiskCalls UseDiskCalls(DiskCalls calls) { return std::exchange(Calls, calls); }

QString SaveFailure(const QString& message, const Written& written)
{
    return written.reason.isEmpty() ? message : message + QLatin1Char('\n') + written.reason;
}

Written WriteWholeFile(const QString& path, LinkRule links, const std::function<bool(QIODevice&)>& write)
{
    // A target refused is refused before its content is made.
    if (Written refused = TargetFault(path, links); !refused)
        return refused;
    // Made in memory: QSvgGenerator, QPdfWriter and QImageWriter do not all
    // check what their device took, and QSaveFile commits a file whose last
    // buffer the disk refused.
    QBuffer content;
    content.open(QIODevice::WriteOnly);
    if (!write(content))
        return {QStringLiteral("the content could not be made"), Tr("Messages", "Содержимое файла не удалось составить")};
    return WriteWholeFile(path, links, content.data());
}

Written WriteWholeFile(const QString& path, LinkRule links, const QByteArray& bytes)
{
    // QSaveFile alone would rename its temporary file over a device or FIFO
    // (as root, over /dev/full itself) and write through every link.
    if (Written refused = TargetFault(path, links); !refused)
        return refused;
    QSaveFile file(path);
    // Never writing into the target itself where no temporary file can be made.
    file.setDirectWriteFallback(false);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return FileRefused(file, errno);
    if (Written refused = WriteToDisk(file.handle(), bytes); !refused) {
        file.cancelWriting();
        return refused;
    }
    errno = 0;
    if (!file.commit())
        return FileRefused(file, errno);
    return {};
}

}  // namespace vexlo
