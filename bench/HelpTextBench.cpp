// SPDX-License-Identifier: GPL-3.0-or-later
// What a user waits for in the help window's text: a paste of one unbroken
// word of three million characters, and a keystroke in the longest line the
// box holds, each until the box has shown it.

#include "windows/forms/Form2.h"
#include "windows/kit/BoundedTextBox.h"
#include "windows/kit/Dialogs.h"
#include "windows/program/Program.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTextBlock>

#include <benchmark/benchmark.h>

namespace vexlo {
namespace {

BoundedTextBox& OpenHelpText(Program& program)
{
    auto& w = program.open<Form2>();
    w.show();
    QCoreApplication::processEvents();
    return *w.Text1;
}

void HelpTextPasteLongWord(benchmark::State& state)
{
    RecordedDialogs dialogs;
    Program program(dialogs);
    BoundedTextBox& box = OpenHelpText(program);
    const QString text = box.toPlainText();
    QGuiApplication::clipboard()->setText(QString(3'000'000, QLatin1Char('w')));
    for (auto _ : state) {
        state.PauseTiming();
        box.setPlainText(text);
        box.moveCursor(QTextCursor::End);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        box.paste();
        box.repaint();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(HelpTextPasteLongWord)->Unit(benchmark::kMillisecond);

// A character typed and taken back at the end of a line one short of the bound.
void HelpTextKeystrokeInTheLongestLine(benchmark::State& state)
{
    RecordedDialogs dialogs;
    Program program(dialogs);
    BoundedTextBox& box = OpenHelpText(program);
    box.setPlainText(QString(BoundedTextBox::MaxLine - 1, QLatin1Char('w')));
    box.moveCursor(QTextCursor::End);
    for (auto _ : state) {
        for (auto [key, text] : {std::pair{Qt::Key_X, QStringLiteral("x")}, std::pair{Qt::Key_Backspace, QStringLiteral("\b")}}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
            QCoreApplication::sendEvent(&box, &press);
            box.repaint();
            QCoreApplication::processEvents();
        }
    }
    if (box.document()->lastBlock().length() - 1 != BoundedTextBox::MaxLine - 1)
        state.SkipWithError("the keystrokes did not type and take back a character");
}
BENCHMARK(HelpTextKeystrokeInTheLongestLine)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vexlo
