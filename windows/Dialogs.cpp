#include "Dialogs.h"

#include <QMessageBox>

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

void RecordedDialogs::message(const QString& title, const QString& text)
{
    entries_.push_back({false, title, text, 0, false});
    if (listener_)
        listener_(entries_.back());
}

int RecordedDialogs::ask(const QString& title, const QString& text)
{
    Entry entry{true, title, text, No, answers_.empty()};
    if (!answers_.empty()) {
        entry.answer = answers_.front();
        answers_.pop_front();
    }
    entries_.push_back(entry);
    if (listener_)
        listener_(entries_.back());
    return entry.answer;
}

void RecordedDialogs::queueAnswers(int answer, int count)
{
    for (int i = 0; i < count; ++i)
        answers_.push_back(answer);
}

QString RecordedDialogs::describe(const Entry& entry)
{
    const QString text = OneLine(entry.text);
    if (!entry.question)
        return QStringLiteral("message %1: %2").arg(entry.title, text);
    return QStringLiteral("question %1: %2 -> %3%4")
        .arg(entry.title, text, entry.answer == Yes ? QStringLiteral("yes") : QStringLiteral("no"),
             entry.unanswered ? QStringLiteral(" (unanswered)") : QString());
}

}  // namespace vexlo
