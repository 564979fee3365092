#include "TextFile.h"

#include "Dialogs.h"

#include "core/Messages.h"

#include <QIODevice>
#include <QPointer>
#include <QWidget>

namespace vexlo {

Written WriteTextFile(const QString& path, const QString& text, LinkRule links)
{
    const QByteArray bytes = text.toUtf8();
    return WriteWholeFile(path, links, [&](QIODevice& file) { return file.write(bytes) == bytes.size(); });
}

Written WriteTableFile(const QString& path, const QString& csv, LinkRule links)
{
    return WriteTextFile(path, QChar(0xFEFF) + csv, links);
}

namespace {

void SaveAs(QWidget* parent, Dialogs& dialogs, const QString& title, const QString& suggested, const QString& filters,
            const std::function<QString()>& text, Written (*write)(const QString&, const QString&, LinkRule))
{
    const QPointer<QWidget> alive(parent);
    const QString path = dialogs.chooseSaveFile(parent, title, suggested, filters);
    if (!alive || path.isEmpty())
        return;
    if (!write(path, text(), LinkRule::Follow))
        dialogs.message(MainTitle, QStringLiteral("Ошибка сохранения"));
}

}  // namespace

void SaveTextAs(QWidget* parent, Dialogs& dialogs, const QString& title, const QString& suggested,
                const QString& filters, const std::function<QString()>& text)
{
    SaveAs(parent, dialogs, title, suggested, filters, text, WriteTextFile);
}

void SaveTableAs(QWidget* parent, Dialogs& dialogs, const QString& suggested, const std::function<QString()>& text)
{
    SaveAs(parent, dialogs, QStringLiteral("Сохранить таблицу"), suggested,
           QStringLiteral("Таблица CSV (*.csv);;Все файлы (*)"), text, WriteTableFile);
}

}  // namespace vexlo
