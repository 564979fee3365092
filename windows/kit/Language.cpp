// SPDX-License-Identifier: GPL-3.0-or-later
#include "Language.h"

#include "AppLook.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTranslator>

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace vexlo {

namespace {

const QString FilePrefix = QStringLiteral("vexlo4_");

// What each translation calls its own language: its translation of the
// source language's name.
constexpr const char* OwnNameContext = "Language";
constexpr struct {
    const char* source;
    const char* comment;
} OwnName = QT_TRANSLATE_NOOP3("Language", "Русский", "the language of this translation, named in itself");

// The shown texts of every object that follows the language, by key.
std::unordered_map<QObject*, std::map<QByteArray, std::function<void()>>>& Followers()
{
    static std::unordered_map<QObject*, std::map<QByteArray, std::function<void()>>> followers;
    return followers;
}

QString Capitalised(QString name)
{
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return name;
}

}  // namespace

Language& Language::instance()
{
    static Language language;
    return language;
}

// Beside the program's folder, as installed (PREFIX/bin and
// PREFIX/share/vexlo4/translations) and as built (the programs and the tests
// one folder below the build's share/).
QString Language::folder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/vexlo4/translations"));
}

QStringList Language::available()
{
    QStringList codes{Source};
    const QStringList files =
        QDir(folder()).entryList({FilePrefix + QStringLiteral("*.qm")}, QDir::Files | QDir::Readable, QDir::Name);
    for (const QString& file : files) {
        const QString code = file.mid(FilePrefix.size()).chopped(3);
        if (!codes.contains(code))
            codes << code;
    }
    return codes;
}

QString Language::nameOf(const QString& code)
{
    if (code == Source)
        return QString::fromUtf8(OwnName.source);
    QTranslator translator;
    if (translator.load(FilePrefix + code, folder())) {
        const QString own = translator.translate(OwnNameContext, OwnName.source, OwnName.comment);
        if (!own.isEmpty())
            return own;
    }
    return Capitalised(QLocale(code).nativeLanguageName());
}

QString Language::preferred(const QStringList& uiLanguages)
{
    const QStringList codes = available();
    for (const QString& name : uiLanguages) {
        const QLocale::Language wanted = QLocale(name).language();
        for (const QString& code : codes)
            if (wanted != QLocale::C && QLocale(code).language() == wanted)
                return code;
    }
    return Source;
}

QString Language::desktop() { return preferred(QLocale::system().uiLanguages()); }

void Language::drop(QTranslator*& translator)
{
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
        translator = nullptr;
    }
}

bool Language::set(const QString& code)
{
    auto program = std::make_unique<QTranslator>();
    if (code != Source && !program->load(FilePrefix + code, folder()))
        return false;
    drop(program_);
    drop(qt_);
    if (code != Source) {
        program_ = program.release();
        QCoreApplication::installTranslator(program_);
    }
    qt_ = InstallQtTranslations(*QCoreApplication::instance(), QLocale(code));
    current_ = code;

    // Each text again; an object that a text's change destroys is passed by.
    std::vector<std::pair<QObject*, QByteArray>> shown;
    for (const auto& [target, texts] : Followers())
        for (const auto& [key, show] : texts)
            shown.emplace_back(target, key);
    for (const auto& [target, key] : shown) {
        const auto found = Followers().find(target);
        if (found == Followers().end())
            continue;
        const auto text = found->second.find(key);
        if (text != found->second.end())
            std::function<void()>(text->second)();
    }
    emit changed();
    return true;
}

void Language::choose(const QString& choice)
{
    choice_ = available().contains(choice) ? choice : QString();
    set(choice_.isEmpty() ? desktop() : choice_);
    emit chosen(choice_);
}

void FollowLanguage(QObject* target, const char* key, std::function<void()> show)
{
    auto [entry, added] = Followers().try_emplace(target);
    if (added)
        QObject::connect(target, &QObject::destroyed, [target] { Followers().erase(target); });
    show();
    entry->second[QByteArray(key)] = std::move(show);
}

void ShowText(QObject* target, const char* property, const char* context, const char* source)
{
    FollowLanguage(target, property, [target, property, context, source] {
        target->setProperty(property, QCoreApplication::translate(context, source));
    });
}

}  // namespace vexlo
