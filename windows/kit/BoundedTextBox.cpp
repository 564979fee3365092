// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoundedTextBox.h"

#include "core/LineBound.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>

namespace vexlo {

BoundedTextBox::BoundedTextBox(QWidget* parent) : QPlainTextEdit(parent) {}

void BoundedTextBox::replaceText(const QString& text) { setPlainText(FitToLineBound(text, 0, 0, MaxLine)); }

QString BoundedTextBox::fitted(const QString& text) const
{
    const QTextCursor cursor = textCursor();
    const QTextBlock first = document()->findBlock(cursor.selectionStart());
    const QTextBlock last = document()->findBlock(cursor.selectionEnd());
    // What stays of the lines the selection starts and ends in; a block's
    // length counts the line break that ends it.
    const qsizetype before = cursor.selectionStart() - first.position();
    const qsizetype after = last.position() + last.length() - 1 - cursor.selectionEnd();
    return FitToLineBound(text, before, after, MaxLine);
}

// A character typed into a full line is not taken. Keys that insert no
// character (a line break, Backspace, Ctrl+V, ...) go on as ever.
void BoundedTextBox::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    const bool inserts = !text.isEmpty() && (text[0].isPrint() || text[0] == QLatin1Char('\t'));
    if (inserts && fitted(text) != text) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void BoundedTextBox::inputMethodEvent(QInputMethodEvent* event)
{
    const QString fit = fitted(event->commitString());
    if (fit == event->commitString()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent shorter(event->preeditString(), event->attributes());
    shorter.setCommitString(fit, event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&shorter);
}

// Pasted or dropped text: what fits of each line.
void BoundedTextBox::insertFromMimeData(const QMimeData* source)
{
    if (!source->hasText())
        return;
    QTextCursor cursor = textCursor();
    cursor.insertText(fitted(source->text()));
    setTextCursor(cursor);
    ensureCursorVisible();
}

}  // namespace vexlo
