#include "TextFile.h"

#include "Dialogs.h"

#include "core/Messages.h"

#include <QPointer>
#include <QSaveFile>
#include <QWidget>

namespace vexlo {

bool WriteTextFile(const QString& path, const QString& text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool WriteTableFile(const QString& path, const QString& csv) { return WriteTextFile(path, QChar(0xFEFF) + csv); }

namespace {

void SaveAs(QWidget* parent, Dialogs& dialogs, const QString& title, const QString& suggested, const QString& filters,
            const std::function<QString()>& text, bool (*write)(const QString&, const QString&))
{
    const QPointer<QWidget> alive(parent);
    const QString path = dialogs.chooseSaveFile(parent, title, suggested, filters);
    if (!alive || path.isEmpty())
        return;
    if (!write(path, text()))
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
