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
    if (const QString fault = TargetFault(path, links); !fault.isEmpty())
        return {fault};
    // A device or FIFO would be replaced by the temporary file's rename, not
    // written to: the check above keeps them. No direct write as a fallback.
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return {file.errorString()};
    if (!write(file)) {
        const QString fault = file.error() != QFileDevice::NoError ? file.errorString() : QStringLiteral("not written");
        file.cancelWriting();
        return {fault};
    }
    if (!file.commit())
        return {file.errorString()};
    return {};
}

}  // namespace vexlo
