// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainMenu.h"

#include "Program.h"
#include "Setups.h"

#include "windows/forms/Form1.h"
#include "windows/forms/Form2.h"
#include "windows/forms/Form8.h"
#include "windows/forms/Form9.h"
#include "windows/forms/LargePicture.h"
#include "windows/kit/Language.h"

#include "core/Texts.h"

#include <QAction>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <map>
#include <memory>

namespace vexlo {

namespace {

std::vector<MenuEntry> RecentSetups(Program& program)
{
    std::vector<MenuEntry> out;
    const QStringList recent = program.setups().recent();
    for (int i = 0; i < recent.size(); ++i)
        out.push_back({QStringLiteral("%1. %2").arg(i + 1).arg(QFileInfo(recent[i]).fileName()), recent[i],
                       [path = recent[i]](Program& p) { p.setups().open(path); }});
    return out;
}

std::vector<MenuEntry> Experiments(Program&)
{
    std::vector<MenuEntry> out;
    const std::vector<ReadyExperiment> experiments = ReadyExperiments();
    for (std::size_t i = 0; i < experiments.size(); ++i)
        out.push_back({QStringLiteral("%1. %2").arg(i + 1).arg(experiments[i].title), experiments[i].path,
                       [path = experiments[i].path](Program& p) { p.setups().open(path); }});
    return out;
}

// The desktop's language, then every language the program has, each named
// in itself; the one chosen is ticked.
std::vector<MenuEntry> Languages(Program&)
{
    const Language& language = Language::instance();
    const auto tick = [&](const QString& choice) {
        return language.choice() == choice ? MenuEntry::Ticked : MenuEntry::Unticked;
    };
    std::vector<MenuEntry> out{{Tr("Menus", "Как на рабочем столе / As on the desktop"), QString(),
                                [](Program&) { Language::instance().choose(QString()); }, tick(QString())}};
    for (const QString& code : Language::available())
        out.push_back(
            {Language::nameOf(code), QString(), [code](Program&) { Language::instance().choose(code); }, tick(code)});
    return out;
}

// «Масштаб окон»: each scale the windows offer, the one chosen ticked.
std::vector<MenuEntry> WindowScales(Program& program)
{
    std::vector<MenuEntry> out;
    for (int percent = Program::SmallestWindowScale; percent <= Program::LargestWindowScale;
         percent += Program::WindowScaleStep)
        out.push_back({Tr("Menus", "%1 %").arg(percent), QString(),
                       [percent](Program& p) { p.chooseWindowScale(percent); },
                       program.windowScale() == percent ? MenuEntry::Ticked : MenuEntry::Unticked});
    return out;
}

// «Язык / Language» names itself in two languages in every language, so
// that a user who cannot read the one shown still finds it.
const MenuRow Rows[] = {
    {QT_TRANSLATE_NOOP("Menus", "Файл"), "mnuOpenSetup", QT_TRANSLATE_NOOP("Menus", "Открыть постановку…"), "Ctrl+O",
     [](Program& p) { p.setups().openChosen(&p.form1()); }, true},
    {QT_TRANSLATE_NOOP("Menus", "Файл"), "mnuSaveSetup", QT_TRANSLATE_NOOP("Menus", "Сохранить постановку…"),
     "Ctrl+Shift+S", [](Program& p) { p.setups().saveChosen(&p.form1()); }, false},
    {QT_TRANSLATE_NOOP("Menus", "Файл"), "mnuRecent", QT_TRANSLATE_NOOP("Menus", "Недавние постановки"), nullptr,
     nullptr, true, RecentSetups},
    {QT_TRANSLATE_NOOP("Menus", "Файл"), "mnuFileLine", nullptr, nullptr, nullptr, false},
    {QT_TRANSLATE_NOOP("Menus", "Файл"), "mnuNotes", QT_TRANSLATE_NOOP("Menus", "Заметки к постановке"), nullptr,
     ShowNotes, false},
    {QT_TRANSLATE_NOOP("Menus", "Опыты"), "mnuExperiment", nullptr, nullptr, nullptr, true, Experiments},
    {QT_TRANSLATE_NOOP("Menus", "Опыты"), "mnuExperimentsLine", nullptr, nullptr, nullptr, false},
    {QT_TRANSLATE_NOOP("Menus", "Опыты"), "mnuSeries", QT_TRANSLATE_NOOP("Menus", "Серия опытов…"), nullptr,
     [](Program& p) { p.form1().openSeriesDialog(); }, false},
    {QT_TRANSLATE_NOOP("Menus", "Опыты"), "mnuReflector", QT_TRANSLATE_NOOP("Menus", "Отражатель…"), nullptr,
     [](Program& p) { p.open<Form8>(); }, false},
    {QT_TRANSLATE_NOOP("Menus", "Рисунок"), "mnuLarge", QT_TRANSLATE_NOOP("Menus", "Крупно"), nullptr,
     [](Program& p) { p.open<LargePicture>(); }, false},
    {QT_TRANSLATE_NOOP("Menus", "Рисунок"), "mnuSignal", QT_TRANSLATE_NOOP("Menus", "Сигнал приемника"), nullptr,
     [](Program& p) { p.open<Form9>(); }, false},
    {QT_TRANSLATE_NOOP("Menus", "Вид"), "mnuReadableNumbers", QT_TRANSLATE_NOOP("Menus", "Читаемые числа"), nullptr,
     [](Program& p) { p.chooseReadableNumbers(!p.readableNumbers()); }, false, nullptr,
     [](Program& p) { return p.readableNumbers(); }},
    {QT_TRANSLATE_NOOP("Menus", "Вид"), "mnuViewLine", nullptr, nullptr, nullptr, false},
    {QT_TRANSLATE_NOOP("Menus", "Вид"), "mnuWindowScale", QT_TRANSLATE_NOOP("Menus", "Масштаб окон"), nullptr, nullptr,
     false, WindowScales},
    {QT_TRANSLATE_NOOP("Menus", "Вид"), "mnuLarger", QT_TRANSLATE_NOOP("Menus", "Крупнее"), "Ctrl++; Ctrl+=",
     [](Program& p) { p.chooseWindowScale(p.windowScale() + Program::WindowScaleStep); }, false, nullptr, nullptr,
     true},
    {QT_TRANSLATE_NOOP("Menus", "Вид"), "mnuSmaller", QT_TRANSLATE_NOOP("Menus", "Мельче"), "Ctrl+-",
     [](Program& p) { p.chooseWindowScale(p.windowScale() - Program::WindowScaleStep); }, false, nullptr, nullptr,
     true},
    {QT_TRANSLATE_NOOP("Menus", "Вид"), "mnuLayoutSize", QT_TRANSLATE_NOOP("Menus", "Обычный размер"), "Ctrl+0",
     [](Program& p) { p.chooseWindowScale(Program::SmallestWindowScale); }, false, nullptr, nullptr, true},
    {QT_TRANSLATE_NOOP("Menus", "Язык / Language"), "mnuLanguage", nullptr, nullptr, nullptr, false, Languages},
    // The description, which the button «About» opens too, and the version
    // with the licence, each named for what it shows.
    {QT_TRANSLATE_NOOP("Menus", "Справка"), "mnuAbout", QT_TRANSLATE_NOOP("Menus", "Описание программы"), "F1",
     [](Program& p) { p.open<Form2>(); }, false},
    {QT_TRANSLATE_NOOP("Menus", "Справка"), "mnuAboutProgram", QT_TRANSLATE_NOOP("Menus", "Версия и лицензия"),
     nullptr, [](Program& p) { p.dialogs().message(AboutProgramTitle(), AboutProgramText()); }, false},
};

// The entries of a list row, made afresh before `anchor` in `menu` whenever
// the menu that shows them opens.
void AddList(QMenu& menu, const MenuRow& row, Program& program, QMenu& opening)
{
    QAction* anchor = menu.addSeparator();
    anchor->setVisible(false);
    auto made = std::make_shared<std::vector<QPointer<QAction>>>();
    const auto fill = [&menu, &program, anchor, made, row] {
        for (const QPointer<QAction>& a : *made)
            delete a.data();
        made->clear();
        const std::vector<MenuEntry> entries = row.entries(program);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            auto* action = new QAction(entries[i].caption, &menu);
            action->setObjectName(QString::fromLatin1(row.name) + QString::number(i + 1));
            action->setToolTip(entries[i].tip);
            action->setCheckable(entries[i].tick != MenuEntry::None);
            action->setChecked(entries[i].tick == MenuEntry::Ticked);
            QObject::connect(action, &QAction::triggered, &menu,
                             [&program, handler = entries[i].handler] { handler(program); });
            menu.insertAction(anchor, action);
            if (row.waitsDuringRuns)
                program.lockDuringRuns(action);
            made->push_back(action);
        }
        if (row.caption)
            menu.menuAction()->setEnabled(!entries.empty());
    };
    fill();
    QObject::connect(&opening, &QMenu::aboutToShow, &menu, fill);
    // Its entries in the language of the moment, the chosen one ticked: made
    // afresh once the entry that changed the language has done its work.
    QObject::connect(&Language::instance(), &Language::changed, &menu, fill, Qt::QueuedConnection);
    QObject::connect(&Language::instance(), &Language::chosen, &menu, fill, Qt::QueuedConnection);
    if (&opening != &menu)
        QObject::connect(&menu, &QMenu::aboutToShow, &menu, fill);
}

}  // namespace

std::span<const MenuRow> MainMenuRows() { return Rows; }

QString AboutProgramText()
{
    return Tr("Help",
              "Vexlo4, версия %1\n\n"
              "Эффект Доплера между движущимися источником и приемником: "
              "вычислительный эксперимент, теоретические формулы и их графики.\n\n"
              "Лицензия: GNU GPL версии 3 или более поздней (%2). Это свободная программа: ее можно "
              "распространять и изменять на условиях этой лицензии. Она распространяется без каких-либо гарантий.")
        .arg(QStringLiteral(VEXLO_VERSION), QStringLiteral(VEXLO_LICENSE));
}

QString AboutProgramTitle() { return Tr("Menus", "Версия и лицензия"); }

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
            QMenu* list = menu;
            if (row.caption) {
                list = menu->addMenu(QString());
                ShowText(list, "title", "Menus", row.caption);
                list->menuAction()->setObjectName(QString::fromLatin1(row.name));
            }
            AddList(*list, row, program, *menu);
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
            action->setShortcuts(QKeySequence::listFromString(QString::fromLatin1(row.shortcut), QKeySequence::PortableText));
        if (row.everyWindow)
            action->setShortcutContext(Qt::ApplicationShortcut);
        QObject::connect(action, &QAction::triggered, bar, [&program, handler = row.handler] { handler(program); });
        if (row.ticked) {
            // Ticked as the program has it whenever it shows, and after each choice.
            action->setCheckable(true);
            const auto tick = [&program, action, ticked = row.ticked] { action->setChecked(ticked(program)); };
            tick();
            QObject::connect(menu, &QMenu::aboutToShow, action, tick);
            QObject::connect(action, &QAction::triggered, action, tick);
        }
        if (row.waitsDuringRuns)
            program.lockDuringRuns(action);
    }
    bar->setGeometry(0, 0, window.width(), bar->sizeHint().height());
    return bar;
}

}  // namespace vexlo
