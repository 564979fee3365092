// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text a window shows its user: its title, the captions of its
// controls, their tooltips and accessible names and descriptions, the items
// of its lists, its menus and context menus, the text of its text boxes that
// are not numbers (the help). The language menu is left out: it names every
// language in itself, and itself in two.

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <string>
#include <vector>

namespace vexlo::test {

struct ShownText {
    std::string where;
    QString text;
};

inline bool HasCyrillic(const QString& text)
{
    for (const QChar c : text)
        if (c.script() == QChar::Script_Cyrillic)
            return true;
    return false;
}

// Russian in a text of the program's other than the language menu's name,
// which names the menu in both languages in every language (the help names
// it so too), the shown language's half first.
inline bool HasRussian(QString text)
{
    for (const char* name : {"Язык / Language", "Language / Язык"})
        text.remove(QString::fromUtf8(name));
    return HasCyrillic(text);
}

// The language menu's entries are "mnuLanguage1", "mnuLanguage2", ...
inline bool InLanguageMenu(const QObject* o)
{
    const auto isEntry = [](const QObject* a) { return a->objectName().startsWith(QLatin1String("mnuLanguage")); };
    if (isEntry(o))
        return true;
    if (const auto* action = qobject_cast<const QAction*>(o); action && action->menu<QMenu*>())
        return InLanguageMenu(action->menu<QMenu*>());
    if (const auto* menu = qobject_cast<const QMenu*>(o)) {
        const QList<QAction*> actions = menu->actions();
        return std::any_of(actions.begin(), actions.end(), isEntry);
    }
    return false;
}

inline std::vector<ShownText> ShownTexts(const QWidget& window)
{
    std::vector<ShownText> out;
    const std::string name = window.objectName().toStdString();
    const auto add = [&](const QObject* o, const char* what, const QString& text) {
        if (!text.isEmpty())
            out.push_back({name + "." + o->objectName().toStdString() + " " + what, text});
    };
    add(&window, "title", window.windowTitle());
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (InLanguageMenu(w))
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(w))
            add(w, "text", label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            add(w, "text", button->text());
        if (const auto* frame = qobject_cast<const QGroupBox*>(w))
            add(w, "title", frame->title());
        if (const auto* list = qobject_cast<const QComboBox*>(w))
            for (int i = 0; i < list->count(); ++i)
                add(w, "item", list->itemText(i));
        if (const auto* text = qobject_cast<const QPlainTextEdit*>(w))
            add(w, "text", text->toPlainText());
        if (const auto* menu = qobject_cast<const QMenu*>(w))
            add(w, "title", menu->title());
        add(w, "tooltip", w->toolTip());
        add(w, "accessible name", w->accessibleName());
        add(w, "accessible description", w->accessibleDescription());
    }
    for (const QAction* a : window.findChildren<QAction*>())
        if (!InLanguageMenu(a) && !a->isSeparator())
            add(a, "action", a->text());
    return out;
}

}  // namespace vexlo::test
