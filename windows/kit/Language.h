// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language of the program's texts: Russian, the language they are
// written in, or one of the translations installed with the program
// (share/vexlo4/translations/vexlo4_LANG.qm beside the program's folder).
// A text shown through FollowLanguage or ShowText changes with the language
// at once, in every window.

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QTranslator;

namespace vexlo {

class Language : public QObject {
    Q_OBJECT
public:
    // The language the program's texts are written in.
    static inline const QString Source = QStringLiteral("ru");

    static Language& instance();

    // Where the translations are.
    static QString folder();
    // Russian, then the language of every translation found, as codes ("en").
    static QStringList available();
    // The language's name in itself ("Русский", "English"), as the menu offers it.
    static QString nameOf(const QString& code);
    // The first of `uiLanguages` (as QLocale names them: "en-US", "de") that
    // the program has; Russian when it has none of them.
    static QString preferred(const QStringList& uiLanguages);
    // The desktop's language, if the program has it: preferred() of the
    // system locale's UI languages.
    static QString desktop();

    QString current() const { return current_; }
    // From now on every text in that language: the program's own and Qt's
    // (the buttons of the questions, the file dialogs). False, changing
    // nothing, for a language the program has no translation for.
    bool set(const QString& code);

    // What the user chose in the menu «Язык / Language»: a language's code,
    // or empty for the desktop's language.
    QString choice() const { return choice_; }
    // Sets that language (the desktop's, for an empty choice or one the
    // program no longer has) and tells of the choice.
    void choose(const QString& choice);

signals:
    // Every text has been shown again in the new language.
    void changed();
    // The user's choice, for the program to remember.
    void chosen(const QString& choice);

private:
    Language() = default;
    void drop(QTranslator*& translator);

    QString current_ = Source;
    QString choice_;
    QTranslator* program_ = nullptr;
    QTranslator* qt_ = nullptr;
};

// `show` puts a text of `target` (the part `key` names: "text", "toolTip")
// in the language of the moment: it runs now and after every change of the
// language, for as long as `target` lives. A later call with the same key
// replaces the earlier one.
void FollowLanguage(QObject* target, const char* key, std::function<void()> show);

// The property `property` of `target` ("text", "title", "windowTitle"): the
// Russian `source` of `context` in the language of the moment.
void ShowText(QObject* target, const char* property, const char* context, const char* source);

}  // namespace vexlo
