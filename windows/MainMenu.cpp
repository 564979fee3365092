#include "MainMenu.h"

#include "Form1.h"
#include "Form2.h"
#include "Program.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <map>

namespace vexlo {

namespace {

const MenuRow Rows[] = {
    {"Опыты", "mnuSeries", "Серия опытов…", nullptr, [](Program& p) { p.form1().openSeriesDialog(); }, false},
    {"Справка", "mnuAbout", "About", nullptr, [](Program& p) { p.open<Form2>(); }, false},
    {"Справка", "mnuAboutProgram", "О программе", nullptr,
     [](Program& p) { p.dialogs().message(AboutProgramTitle, AboutProgramText()); }, false},
};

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
