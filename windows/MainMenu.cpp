#include "MainMenu.h"

#include "Form1.h"
#include "Form2.h"
#include "LargePicture.h"
#include "Program.h"
#include "Setups.h"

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

const MenuRow Rows[] = {
    {"Файл", "mnuOpenSetup", "Открыть постановку…", "Ctrl+O",
     [](Program& p) { p.setups().openChosen(&p.form1()); }, true},
    {"Файл", "mnuSaveSetup", "Сохранить постановку…", "Ctrl+Shift+S",
     [](Program& p) { p.setups().saveChosen(&p.form1()); }, false},
    {"Файл", "mnuRecent", "Недавние постановки", nullptr, nullptr, true, RecentSetups},
    {"Файл", "mnuFileLine", nullptr, nullptr, nullptr, false},
    {"Файл", "mnuNotes", "Заметки к постановке", nullptr, ShowNotes, false},
    {"Опыты", "mnuExperiment", nullptr, nullptr, nullptr, true, Experiments},
    {"Опыты", "mnuExperimentsLine", nullptr, nullptr, nullptr, false},
    {"Опыты", "mnuSeries", "Серия опытов…", nullptr, [](Program& p) { p.form1().openSeriesDialog(); }, false},
    {"Рисунок", "mnuLarge", "Крупно", nullptr, [](Program& p) { p.open<LargePicture>(); }, false},
    {"Справка", "mnuAbout", "About", nullptr, [](Program& p) { p.open<Form2>(); }, false},
    {"Справка", "mnuAboutProgram", "О программе", nullptr,
     [](Program& p) { p.dialogs().message(AboutProgramTitle, AboutProgramText()); }, false},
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
    if (&opening != &menu)
        QObject::connect(&menu, &QMenu::aboutToShow, &menu, fill);
}

}  // namespace

std::span<const MenuRow> MainMenuRows() { return Rows; }

QString AboutProgramText()
{
    return QStringLiteral("Vexlo4, версия %1\n\n"
                          "Эффект Доплера между движущимися источником и приемником: "
                          "вычислительный эксперимент, теоретические формулы и их графики.\n\n"
                          "Лицензия: %2.")
        .arg(QStringLiteral(VEXLO_VERSION), QStringLiteral(VEXLO_LICENSE));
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
        const QString title = QString::fromUtf8(row.menu);
        QMenu*& menu = menus[title];
        if (!menu)
            menu = bar->addMenu(title);
        if (row.entries) {
            QMenu* list = menu;
            if (row.caption) {
                list = menu->addMenu(QString::fromUtf8(row.caption));
                list->menuAction()->setObjectName(QString::fromLatin1(row.name));
            }
            AddList(*list, row, program, *menu);
            continue;
        }
        if (!row.caption) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(QString::fromUtf8(row.caption));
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
