// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunKeys.h"

#include "Form1.h"

#include "windows/program/Program.h"

#include <QKeySequence>
#include <QShortcut>

#include <utility>

namespace vexlo {

namespace {

void Press(QAbstractButton* button)
{
    if (button->isEnabled())
        button->click();
}

}  // namespace

void AddRunKeys(QWidget& window, Program& program, std::function<void()> escape)
{
    Form1& f = program.form1();
    const std::pair<Qt::Key, QAbstractButton*> keys[] = {
        {Qt::Key_F5, f.Command1}, {Qt::Key_F6, f.Command3}, {Qt::Key_F10, f.Command4}};
    for (const auto& [key, button] : keys)
        QObject::connect(new QShortcut(QKeySequence(key), &window), &QShortcut::activated, &window,
                         [b = button] { Press(b); });
    // Esc stops a run first, as in the main window.
    QObject::connect(new QShortcut(QKeySequence(Qt::Key_Escape), &window), &QShortcut::activated, &window,
                     [&program, escape = std::move(escape)] {
                         if (program.runActive())
                             Press(program.form1().Command2);
                         else if (escape)
                             escape();
                     });
}

}  // namespace vexlo
