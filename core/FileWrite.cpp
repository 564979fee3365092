// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileWrite.h"

#include <QFileInfo>
#include <QSaveFile>

namespace vexlo {

namespace {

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

}  // namespace

Written WriteWholeFile(const QString& path, LinkRule links, const std::function<bool(QIODevice&)>& write)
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
    if (!write(file)) {
        const QString fault =
            file.error() != QFileDevice::NoError ? file.errorString() : QStringLiteral("the content could not be written");
        file.cancelWriting();
        return {fault};
    }
    if (!file.commit())
        return {file.errorString()};
    return {};
}

}  // namespace vexlo
