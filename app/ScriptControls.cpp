// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScriptControls.h"

#include "core/TextHead.h"
#include "surfaces/PictureBox.h"
#include "windows/kit/BoundedTextBox.h"
#include "windows/kit/TextBox.h"
#include "windows/program/Program.h"
#include "windows/program/ProgramWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

namespace vexlo::script {

namespace {

template <class T>
T* As(QWidget* w)
{
    return qobject_cast<T*>(w);
}

// --- typing --------------------------------------------------------------

void ChooseItem(QWidget* w, const Command& c)
{
    auto* list = As<QComboBox>(w);
    const int index = list->findText(c.text, Qt::MatchExactly);
    if (index < 0) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        throw ScriptError(c.line,
                          QStringLiteral("%1 offers %2, not %3").arg(c.target(), items.join(QStringLiteral(", ")), QuotedHead(c.text)));
    }
    if (list->isEnabled())
        list->setCurrentIndex(index);
}

void MoveSlider(QWidget* w, const Command& c)
{
    bool ok = false;
    const int value = c.text.trimmed().toInt(&ok);
    if (!ok)
        throw ScriptError(c.line, QStringLiteral("%1 takes a whole number, not %2").arg(c.target(), QuotedHead(c.text)));
    if (w->isEnabled())
        As<QAbstractSlider>(w)->setValue(value);
}

// A box that a user could not type into (disabled or read-only) keeps its text.
template <class Box, void (Box::*write)(const QString&)>
void Type(QWidget* w, const Command& c)
{
    Box* box = As<Box>(w);
    if (box->isEnabled() && !box->isReadOnly())
        (box->*write)(c.text);
}

// --- reading -------------------------------------------------------------

QString Checked(QWidget* w)
{
    const Qt::CheckState state = As<QCheckBox>(w)->checkState();
    return QString::number(state == Qt::Checked ? 1 : state == Qt::PartiallyChecked ? 2 : 0);
}

template <class T, auto read>
QString Read(QWidget* w)
{
    return (As<T>(w)->*read)();
}

// What a scenario does with each kind of control: how `set` types into it
// and how `print` reads it (null: the kind takes no such command). A control
// is of the first kind it belongs to, so a kind comes before those it is a
// special case of: a check box before a button.
struct ControlKind {
    bool (*is)(QWidget*);
    void (*set)(QWidget*, const Command&);
    QString (*text)(QWidget*);
};

template <class T>
bool Is(QWidget* w)
{
    return As<T>(w) != nullptr;
}

const ControlKind Kinds[] = {
    {Is<QLineEdit>, Type<QLineEdit, &QLineEdit::setText>, Read<QLineEdit, &QLineEdit::text>},
    // Typed over as a user would: each line keeps what fits within the bound.
    {Is<BoundedTextBox>, Type<BoundedTextBox, &BoundedTextBox::replaceText>,
     Read<QPlainTextEdit, &QPlainTextEdit::toPlainText>},
    {Is<QPlainTextEdit>, Type<QPlainTextEdit, &QPlainTextEdit::setPlainText>,
     Read<QPlainTextEdit, &QPlainTextEdit::toPlainText>},
    {Is<QTextEdit>, Type<QTextEdit, &QTextEdit::setPlainText>, Read<QTextEdit, &QTextEdit::toPlainText>},
    {Is<QComboBox>, ChooseItem, Read<QComboBox, &QComboBox::currentText>},
    {Is<QAbstractSlider>, MoveSlider, [](QWidget* w) { return QString::number(As<QAbstractSlider>(w)->value()); }},
    {Is<QCheckBox>, nullptr, Checked},
    {Is<QRadioButton>, nullptr, [](QWidget* w) { return QString::number(As<QRadioButton>(w)->isChecked() ? 1 : 0); }},
    {Is<QAbstractButton>, nullptr, Read<QAbstractButton, &QAbstractButton::text>},
    {Is<QLabel>, nullptr, Read<QLabel, &QLabel::text>},
    {Is<QGroupBox>, nullptr, Read<QGroupBox, &QGroupBox::title>},
};

const ControlKind* KindOf(QWidget* w)
{
    for (const ControlKind& kind : Kinds)
        if (kind.is(w))
            return &kind;
    return nullptr;
}

}  // namespace

QWidget* Find(Program& program, const Command& c)
{
    ProgramWindow* w = program.window(c.window);
    if (!w)
        throw ScriptError(c.line, QStringLiteral("%1 is not open").arg(c.window));
    if (c.control.isEmpty())
        return w;
    auto* control = w->findChild<QWidget*>(c.control);
    if (!control)
        throw ScriptError(c.line, QStringLiteral("no control %1 in %2").arg(c.control, c.window));
    return control;
}

void SetControl(QWidget* w, const Command& c)
{
    const ControlKind* kind = KindOf(w);
    if (!kind || !kind->set)
        throw ScriptError(c.line, QStringLiteral("%1 is not a text box").arg(c.target()));
    kind->set(w, c);
}

// QAbstractButton::click() does nothing on a disabled control, as for a user.
void ClickControl(QWidget* w, const Command& c)
{
    auto* button = As<QAbstractButton>(w);
    if (!button)
        throw ScriptError(c.line, QStringLiteral("%1 is not a button, check box or option button").arg(c.target()));
    button->click();
}

QAction* FindMenuEntry(Program& program, const Command& c)
{
    ProgramWindow* w = program.window(c.window);
    if (!w || c.control.isEmpty() || w->findChild<QWidget*>(c.control))
        return nullptr;
    return w->findChild<QAction*>(c.control);
}

void ClickMenuEntry(QAction* entry)
{
    if (entry->isEnabled())
        entry->trigger();
}

PictureBox& Picture(QWidget* w, const Command& c)
{
    auto* picture = As<PictureBox>(w);
    if (!picture)
        throw ScriptError(c.line, QStringLiteral("%1 is not a picture").arg(c.target()));
    return *picture;
}

QString ControlText(QWidget* w, const Command& c)
{
    const ControlKind* kind = KindOf(w);
    if (!kind || !kind->text)
        throw ScriptError(c.line, QStringLiteral("%1 has no text to print").arg(c.target()));
    return kind->text(w);
}

QString ShownText(QWidget* w, const Command& c)
{
    if (const auto* box = As<TextBox>(w); box && !box->hasFocus())
        return box->shownText();
    return ControlText(w, c);
}

}  // namespace vexlo::script
