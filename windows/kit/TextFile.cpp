// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextFile.h"

#include "Dialogs.h"

#include "core/Messages.h"

#include <QPointer>
#include <QWidget>

namespace vexlo {

Written WriteFileBytes(const QString& path, const QByteArray& bytes, LinkRule links)
{
    return WriteWholeFile(path, links, bytes);
}

Written WriteTextFile(const QString& path, const QString& text, LinkRule links)
{
    return WriteFileBytes(path, text.toUtf8(), links);
}

namespace {

QByteArray TableBytes(const QString& csv) { return (QChar(0xFEFF) + csv).toUtf8(); }

}  // namespace

Written WriteTableFile(const QString& path, const QString& csv, LinkRule links)
{
    return WriteFileBytes(path, TableBytes(csv), links);
}

void SaveFileAs(QWidget* parent, Dialogs& dialogs, const QString& title, const QString& suggested,
                const QString& filters, const std::function<QByteArray()>& bytes)
{
    const QPointer<QWidget> alive(parent);
    const QString path = dialogs.chooseSaveFile(parent, title, suggested, filters);
    if (!alive || path.isEmpty())
        return;
    if (const Written written = WriteFileBytes(path, bytes(), LinkRule::Follow); !written)
        dialogs.message(MainTitle, SaveFailure(Tr("Messages", "Ошибка сохранения"), written));
}

void SaveTextAs(QWidget* parent, Dialogs& dialogs, const QString& title, const QString& suggested,
                const QString& filters, const std::function<QString()>& text)
{
    SaveFileAs(parent, dialogs, title, suggested, filters, [&text] { return text().toUtf8(); });
}

void SaveTableAs(QWidget* parent, Dialogs& dialogs, const QString& suggested, const std::function<QString()>& text)
{
    SaveFileAs(parent, dialogs, Tr("Files", "Сохранить таблицу"), suggested,
               Tr("Files", "Таблица CSV (*.csv);;Все файлы (*)"), [&text] { return TableBytes(text()); });
}

}  // namespace vexlo
