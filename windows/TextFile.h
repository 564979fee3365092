#pragma once
// Texts written to files (the report, tables): UTF-8, whole or not at all.

#include <QString>

#include <functional>

class QWidget;

namespace vexlo {

class Dialogs;

// Writes `text` as UTF-8 through a temporary file that replaces `path` only
// once it is complete, so a failed or interrupted save never leaves a
// truncated file in place of a good one. False when it could not be written.
bool WriteTextFile(const QString& path, const QString& text);

// Writes a table for a spreadsheet (CSV) as WriteTextFile does, after a
// byte-order mark: without it some spreadsheets read UTF-8 in the system's
// 8-bit code page, and the Cyrillic headers come out garbled.
bool WriteTableFile(const QString& path, const QString& csv);

// Asks through `dialogs` where to save (an empty answer saves nothing), then
// writes `text()` there; a file that cannot be written shows "Ошибка
// сохранения" titled as the main window's messages. `parent` may be
// destroyed while its file dialog is open: then nothing is written.
void SaveTextAs(QWidget* parent, Dialogs& dialogs, const QString& title, const QString& suggested,
                const QString& filters, const std::function<QString()>& text);

// The same for a table for a spreadsheet, written by WriteTableFile.
void SaveTableAs(QWidget* parent, Dialogs& dialogs, const QString& suggested, const std::function<QString()>& text);

}  // namespace vexlo
