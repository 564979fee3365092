#include "MainMenu.h"

#include "Form2.h"
#include "Language.h"
#include "Program.h"

#include "core/Texts.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <map>

namespace vexlo {

namespace {

// «Язык / Language» names itself in two languages in every language, so
// that a user who cannot read the one shown still finds it.
const MenuRow Rows[] = {
    {QT_TRANSLATE_NOOP("Menus", "Язык / Language"), "mnuLanguage", nullptr, nullptr, nullptr, false, LanguageEntries},
    {QT_TRANSLATE_NOOP("Menus", "Справка"), "mnuAbout", QT_TRANSLATE_NOOP("Menus", "About"), "F1",
     [](Program& p) { p.open<Form2>(); }, false},
    {QT_TRANSLATE_NOOP("Menus", "Справка"), "mnuAboutProgram", QT_TRANSLATE_NOOP("Menus", "О программе"), nullptr,
     [](Program& p) { p.dialogs().message(AboutProgramTitle(), AboutProgramText()); }, false},
};

}  // namespace

std::span<const MenuRow> MainMenuRows() { return Rows; }

QString AboutProgramText()
{
    return Tr("Help", "Vexlo4, версия %1\n\n"
                      "Эффект Доплера между движущимися источником и приемником: "
                      "вычислительный эксперимент, теоретические формулы и их графики.\n\n"
                      "Лицензия: GNU GPL версии 3 или более поздней (%2).")
        .arg(QStringLiteral(VEXLO_VERSION), QStringLiteral(VEXLO_LICENSE));
}

QString AboutProgramTitle() { return Tr("Menus", "О программе"); }

void LanguageEntries(QMenu& menu, Program&)
{
    Language& language = Language::instance();
    auto* group = new QActionGroup(&menu);
    const auto entry = [&](const QString& name, const QString& text, const QString& choice) {
        QAction* action = menu.addAction(text);
        action->setObjectName(name);
        action->setCheckable(true);
        action->setChecked(language.choice() == choice);
        group->addAction(action);
        QObject::connect(action, &QAction::triggered, &menu, [choice] { Language::instance().choose(choice); });
        QObject::connect(&language, &Language::chosen, action,
                         [action, choice](const QString& chosen) { action->setChecked(chosen == choice); });
        return action;
    };
    QAction* desktop = entry(QStringLiteral("mnuLanguageDesktop"), QString(), QString());
    ShowText(desktop, "text", "Menus", QT_TRANSLATE_NOOP("Menus", "Как на рабочем столе / As on the desktop"));
    menu.addSeparator();
    for (const QString& code : Language::available())
        entry(QStringLiteral("mnuLanguage_") + code, Language::nameOf(code), code);
}

QMenuBar* BuildMenuBar(QWidget& window, Program& program, std::span<const MenuRow> rows)
{
    auto* bar = new QMenuBar(&window);
    bar->setObjectName(QStringLiteral("MenuBar"));
    // In the window on every desktop, so that the layout below it is the same
    // everywhere.
    bar->setNativeMenuBar(false);
    std::map<QString, QMenu*> menus;
    for (const MenuRow& row : rows) {
        QMenu*& menu = menus[QString::fromUtf8(row.menu)];
        if (!menu) {
            menu = bar->addMenu(QString());
            ShowText(menu, "title", "Menus", row.menu);
        }
        if (row.entries) {
            menu->setObjectName(QString::fromLatin1(row.name));
            row.entries(*menu, program);
            continue;
        }
        if (!row.caption) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(QString());
        ShowText(action, "text", "Menus", row.caption);
        action->setObjectName(QString::fromLatin1(row.name));
        if (row.shortcut)
            action->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut), QKeySequence::PortableText));
        QObject::connect(action, &QAction::triggered, bar, [&program, handler = row.handler] { handler(program); });
        if (row.waitsDuringRuns)
            program.lockDuringRuns(action);
    }
    bar->setGeometry(0, 0, window.width(), bar->sizeHint().height());
    return bar;
}

}  // namespace vexlo
