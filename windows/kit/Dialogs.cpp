// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

#include <limits>

namespace vexlo {

QString OneLine(QString text)
{
    return text.replace(QLatin1String("\r\n"), QLatin1String("\\n"))
        .replace(QLatin1Char('\n'), QLatin1String("\\n"))
        .replace(QLatin1Char('\r'), QLatin1String("\\n"));
}

void MessageBoxDialogs::message(const QString& title, const QString& text)
{
    QMessageBox::information(nullptr, title, text, QMessageBox::Ok);
}

int MessageBoxDialogs::ask(const QString& title, const QString& text)
{
    const auto answer = QMessageBox::question(nullptr, title, text, QMessageBox::Yes | QMessageBox::No);
    return answer == QMessageBox::Yes ? Yes : No;
}

QString MessageBoxDialogs::chooseSaveFile(QWidget* parent, const QString& title, const QString& suggested,
                                          const QString& filters)
{
    return QFileDialog::getSaveFileName(parent, title, suggested, filters);
}

QString MessageBoxDialogs::chooseOpenFile(QWidget* parent, const QString& title, const QString& filters)
{
    return QFileDialog::getOpenFileName(parent, title, QString(), filters);
}

void RecordedDialogs::record(Entry entry)
{
    if (listener_)
        listener_(entry);
    else
        entries_.push_back(std::move(entry));
}

void RecordedDialogs::message(const QString& title, const QString& text)
{
    Entry entry;
    entry.title = title;
    entry.text = text;
    record(entry);
}

int RecordedDialogs::ask(const QString& title, const QString& text)
{
    Entry entry;
    entry.kind = Entry::Question;
    entry.title = title;
    entry.text = text;
    entry.answer = No;
    entry.unanswered = answers_.empty();
    if (!answers_.empty()) {
        entry.answer = answers_.front().answer;
        if (--answers_.front().count == 0)
            answers_.pop_front();
    }
    record(entry);
    return entry.answer;
}

QString RecordedDialogs::chooseSaveFile(QWidget*, const QString& title, const QString& suggested, const QString&)
{
    Entry entry;
    entry.kind = Entry::SaveFile;
    entry.title = title;
    entry.text = suggested;
    return chooseFile(entry);
}

QString RecordedDialogs::chooseOpenFile(QWidget*, const QString& title, const QString&)
{
    Entry entry;
    entry.kind = Entry::OpenFile;
    entry.title = title;
    return chooseFile(entry);
}

QString RecordedDialogs::chooseFile(Entry entry)
{
    entry.unanswered = files_.empty();
    if (!files_.empty()) {
        entry.file = files_.front();
        files_.pop_front();
    }
    record(entry);
    return entry.file;
}

void RecordedDialogs::queueAnswers(int answer, int count)
{
    if (count < 1)
        return;
    if (!answers_.empty() && answers_.back().answer == answer && answers_.back().count <= std::numeric_limits<long long>::max() - count)
        answers_.back().count += count;
    else
        answers_.push_back({answer, count});
}

QString RecordedDialogs::describe(const Entry& entry)
{
    const QString text = OneLine(entry.text);
    if (entry.kind == Entry::Message)
        return QStringLiteral("message %1: %2").arg(entry.title, text);
    const QString chosen = entry.unanswered ? QStringLiteral("cancelled") : OneLine(entry.file);
    if (entry.kind == Entry::SaveFile)
        return QStringLiteral("save-file %1: %2 -> %3").arg(entry.title, text, chosen);
    if (entry.kind == Entry::OpenFile)
        return QStringLiteral("open-file %1 -> %2").arg(entry.title, chosen);
    return QStringLiteral("question %1: %2 -> %3%4")
        .arg(entry.title, text, entry.answer == Yes ? QStringLiteral("yes") : QStringLiteral("no"),
             entry.unanswered ? QStringLiteral(" (unanswered)") : QString());
}

}  // namespace vexlo
