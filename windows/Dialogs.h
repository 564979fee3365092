#pragma once
// Every message box and Yes/No question of the program goes through Dialogs,
// so that tests and scripted runs record the messages and answer the
// questions themselves.

#include "core/Answer.h"

#include <QString>

#include <deque>
#include <functional>
#include <vector>

namespace vexlo {

// A text as one line of a transcript: each line break (CR LF, LF or CR) as "\\n".
QString OneLine(QString text);

class Dialogs {
public:
    static constexpr int Yes = AnswerYes;  // answer codes of a Yes/No question
    static constexpr int No = AnswerNo;

    virtual ~Dialogs() = default;
    // An OK message box.
    virtual void message(const QString& title, const QString& text) = 0;
    // A Yes/No question; the answer code, Yes or No.
    virtual int ask(const QString& title, const QString& text) = 0;
};

// Message boxes on the screen.
class MessageBoxDialogs : public Dialogs {
public:
    void message(const QString& title, const QString& text) override;
    int ask(const QString& title, const QString& text) override;
};

// Records every message and question; answers questions from a queue, No
// when the queue is empty.
class RecordedDialogs : public Dialogs {
public:
    struct Entry {
        bool question = false;
        QString title, text;
        int answer = 0;
        bool unanswered = false;
    };

    void message(const QString& title, const QString& text) override;
    int ask(const QString& title, const QString& text) override;

    void queueAnswers(int answer, int count = 1);
    const std::vector<Entry>& entries() const { return entries_; }
    void clearEntries() { entries_.clear(); }
    // Called with each new entry as it happens.
    void setListener(std::function<void(const Entry&)> listener) { listener_ = std::move(listener); }

    // "message TITLE: TEXT" or "question TITLE: TEXT -> yes", line breaks as \n.
    static QString describe(const Entry& entry);

private:
    std::vector<Entry> entries_;
    std::deque<int> answers_;
    std::function<void(const Entry&)> listener_;
};

}  // namespace vexlo
