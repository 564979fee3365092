// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files written by the program (the report, tables, sounds): whole or not at all.

#include "core/FileWrite.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QWidget;

namespace vexlo {

class Dialogs;

// Writes `bytes`, whole or not at all, by WriteWholeFile's rules.
Written WriteFileBytes(const QString& path, const QByteArray& bytes, LinkRule links);

// `text` as UTF-8, the same way.
Written WriteTextFile(const QString& path, const QString& text, LinkRule links);

// Writes a table for a spreadsheet (CSV) as WriteTextFile does, after a
// byte-order mark: without it some spreadsheets read UTF-8 in the system's
// 8-bit code page, and the Cyrillic headers come out garbled.
Written WriteTableFile(const QString& path, const QString& csv, LinkRule links);

// Asks through `dialogs` where to save (an empty answer saves nothing), then
// writes `bytes()` there, through a link the dialog showed; a file that
// cannot be written, or a folder, device or FIFO picked, shows "Ошибка
// сохранения" titled as the main window's messages. `parent` may be
// destroyed while its file dialog is open: then nothing is written.
void SaveFileAs(QWidget* parent, Dialogs& dialogs, const QString& title, const QString& suggested,
                const QString& filters, const std::function<QByteArray()>& bytes);

// The same for `text()` as UTF-8.
void SaveTextAs(QWidget* parent, Dialogs& dialogs, const QString& title, const QString& suggested,
                const QString& filters, const std::function<QString()>& text);

// The same for a table for a spreadsheet, written by WriteTableFile.
void SaveTableAs(QWidget* parent, Dialogs& dialogs, const QString& suggested, const std::function<QString()>& text);

}  // namespace vexlo
