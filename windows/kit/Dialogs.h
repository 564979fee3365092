// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every message box and Yes/No question of the program goes through Dialogs,
// so that tests and scripted runs record the messages and answer the
// questions themselves.

#include "core/Answer.h"

#include <QString>

class QWidget;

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
    // Where to save a file, offered `suggested` and the `filters` of a file
    // dialog ("Текст (*.txt);;Все файлы (*)"); empty when the user cancels.
    virtual QString chooseSaveFile(QWidget* parent, const QString& title, const QString& suggested,
                                   const QString& filters) = 0;
    // Which file to open; empty when the user cancels.
    virtual QString chooseOpenFile(QWidget* parent, const QString& title, const QString& filters) = 0;
};

// Message boxes and file dialogs on the screen.
class MessageBoxDialogs : public Dialogs {
public:
    void message(const QString& title, const QString& text) override;
    int ask(const QString& title, const QString& text) override;
    QString chooseSaveFile(QWidget* parent, const QString& title, const QString& suggested,
                           const QString& filters) override;
    QString chooseOpenFile(QWidget* parent, const QString& title, const QString& filters) override;
};

// Records every message, question and file dialog; answers questions from
// a queue, No when the queue is empty, and file dialogs from a queue of file
// names, cancelled when it is empty. A listener, when one is set, takes each
// entry as it happens instead: a long session streams its entries rather
// than keeping them.
class RecordedDialogs : public Dialogs {
public:
    struct Entry {
        enum Kind { Message, Question, SaveFile, OpenFile };
        Kind kind = Message;
        QString title, text;  // for a file dialog, the suggested name
        int answer = 0;
        QString file;         // the file chosen, empty when cancelled
        bool unanswered = false;
    };

    void message(const QString& title, const QString& text) override;
    int ask(const QString& title, const QString& text) override;
    QString chooseSaveFile(QWidget* parent, const QString& title, const QString& suggested,
                           const QString& filters) override;
    QString chooseOpenFile(QWidget* parent, const QString& title, const QString& filters) override;

    // COUNT answers are held as a count: a billion of them take no room.
    void queueAnswers(int answer, int count = 1);
    void queueFile(const QString& path) { files_.push_back(path); }
    const std::vector<Entry>& entries() const { return entries_; }
    void clearEntries() { entries_.clear(); }
    // Called with each new entry as it happens, which is then not kept.
    void setListener(std::function<void(const Entry&)> listener) { listener_ = std::move(listener); }

    // "message TITLE: TEXT", "question TITLE: TEXT -> yes",
    // "save-file TITLE: SUGGESTED -> FILE" or "open-file TITLE -> FILE",
    // line breaks as \n.
    static QString describe(const Entry& entry);

private:
    void record(Entry entry);
    QString chooseFile(Entry entry);

    std::vector<Entry> entries_;
    struct Answers {
        int answer;
        long long count;
    };
    std::deque<Answers> answers_;
    std::deque<QString> files_;
    std::function<void(const Entry&)> listener_;
};

}  // namespace vexlo
