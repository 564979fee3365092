#include "ScriptControls.h"

#include "surfaces/PictureBox.h"
#include "windows/Program.h"
#include "windows/ProgramWindow.h"

#include <QAbstractButton>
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
    if (auto* list = As<QComboBox>(w)) {
        const int index = list->findText(c.text, Qt::MatchExactly);
        if (index < 0) {
            QStringList items;
            for (int i = 0; i < list->count(); ++i)
                items << list->itemText(i);
            throw ScriptError(c.line, QStringLiteral("%1 offers %2, not %3")
                                          .arg(c.target(), items.join(QStringLiteral(", ")), c.text));
        }
        if (list->isEnabled())
            list->setCurrentIndex(index);
        return;
    }
    if (auto* slider = As<QAbstractSlider>(w)) {
        bool ok = false;
        const int value = c.text.trimmed().toInt(&ok);
        if (!ok)
            throw ScriptError(c.line, QStringLiteral("%1 takes a whole number, not %2").arg(c.target(), c.text));
        if (slider->isEnabled())
            slider->setValue(value);
        return;
    }
    auto* box = As<QLineEdit>(w);
    auto* plain = As<QPlainTextEdit>(w);
    auto* rich = As<QTextEdit>(w);
    if (!box && !plain && !rich)
        throw ScriptError(c.line, QStringLiteral("%1 is not a text box").arg(c.target()));
    if (!w->isEnabled())
        return;
    if (box && !box->isReadOnly())
        box->setText(c.text);
    else if (plain && !plain->isReadOnly())
        plain->setPlainText(c.text);
    else if (rich && !rich->isReadOnly())
        rich->setPlainText(c.text);
}

// QAbstractButton::click() does nothing on a disabled control, as for a user.
void ClickControl(QWidget* w, const Command& c)
{
    auto* button = As<QAbstractButton>(w);
    if (!button)
        throw ScriptError(c.line, QStringLiteral("%1 is not a button, check box or option button").arg(c.target()));
    button->click();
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
    if (auto* box = As<QLineEdit>(w))
        return box->text();
    if (auto* check = As<QCheckBox>(w))
        return QString::number(check->checkState() == Qt::Checked            ? 1
                               : check->checkState() == Qt::PartiallyChecked ? 2
                                                                             : 0);
    if (auto* option = As<QRadioButton>(w))
        return QString::number(option->isChecked() ? 1 : 0);
    if (auto* button = As<QAbstractButton>(w))
        return button->text();
    if (auto* label = As<QLabel>(w))
        return label->text();
    if (auto* frame = As<QGroupBox>(w))
        return frame->title();
    if (auto* plain = As<QPlainTextEdit>(w))
        return plain->toPlainText();
    if (auto* rich = As<QTextEdit>(w))
        return rich->toPlainText();
    if (auto* slider = As<QAbstractSlider>(w))
        return QString::number(slider->value());
    if (auto* list = As<QComboBox>(w))
        return list->currentText();
    throw ScriptError(c.line, QStringLiteral("%1 has no text to print").arg(c.target()));
}

}  // namespace vexlo::script
