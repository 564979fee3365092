#include "TextFile.h"

#include "Dialogs.h"

#include "core/Messages.h"

#include <QPointer>
#include <QSaveFile>
#include <QWidget>

namespace vexlo {

bool WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool WriteTextFile(const QString& path, const QString& text) { return WriteFileBytes(path, text.toUtf8()); }

namespace {

QByteArray TableBytes(const QString& csv) { return (QChar(0xFEFF) + csv).toUtf8(); }

}  // namespace

bool WriteTableFile(const QString& path, const QString& csv) { return WriteFileBytes(path, TableBytes(csv)); }

void SaveFileAs(QWidget* parent, Dialogs& dialogs, const QString& title, const QString& suggested,
                const QString& filters, const std::function<QByteArray()>& bytes)
{
    const QPointer<QWidget> alive(parent);
    const QString path = dialogs.chooseSaveFile(parent, title, suggested, filters);
    if (!alive || path.isEmpty())
        return;
    if (!WriteFileBytes(path, bytes()))
        dialogs.message(MainTitle, QStringLiteral("Ошибка сохранения"));
}

void SaveTextAs(QWidget* parent, Dialogs& dialogs, const QString& title, const QString& suggested,
                const QString& filters, const std::function<QString()>& text)
{
    SaveFileAs(parent, dialogs, title, suggested, filters, [&text] { return text().toUtf8(); });
}

void SaveTableAs(QWidget* parent, Dialogs& dialogs, const QString& suggested, const std::function<QString()>& text)
{
    SaveFileAs(parent, dialogs, QStringLiteral("Сохранить таблицу"), suggested,
               QStringLiteral("Таблица CSV (*.csv);;Все файлы (*)"), [&text] { return TableBytes(text()); });
}

}  // namespace vexlo
