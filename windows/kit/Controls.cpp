// SPDX-License-Identifier: GPL-3.0-or-later
#include "Controls.h"

#include "Language.h"
#include "TextBox.h"

#include "core/NumberText.h"
#include "core/Texts.h"
#include "surfaces/PictureBox.h"

#include <QKeyEvent>
#include <QKeySequence>

#include <algorithm>
#include <cmath>

namespace vexlo {

namespace {

const char* const StartTextProperty = "vexloStartText";
const char* const StartStateProperty = "vexloStartState";
const char* const SetupRoleProperty = "vexloSetupRole";
const char* const OneAtMostProperty = "vexloOneAtMost";

}  // namespace

int Px(int twips) { return int(std::lround(twips / 15.0)); }

QRect PxRect(int left, int top, int width, int height)
{
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

namespace {

// A control with a caption that follows the language, named and placed in its
// window; `property` is where the caption shows ("text", or a frame's "title").
template <class Control>
Control* Captioned(QWidget* parent, const QString& name, const char* property, const char* caption, Place place,
                   int height)
{
    auto* control = new Control(parent);
    ShowText(control, property, "Captions", caption);
    control->setObjectName(name);
    control->setGeometry(PxRect(place.left, place.top, place.width, height));
    return control;
}

}  // namespace

QLineEdit* Box(QWidget* parent, const char* name, Place place, const char* startText, int height)
{
    auto* box = new TextBox(StartText(startText), parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setProperty(StartTextProperty, box->text());
    box->setGeometry(PxRect(place.left, place.top, place.width, height));
    // A number written into a box shows from its first digit, as typed ones do.
    QObject::connect(box, &QLineEdit::textChanged, box, [box] {
        if (!box->hasFocus())
            box->setCursorPosition(0);
    });
    box->setCursorPosition(0);
    return box;
}

QLabel* Label(QWidget* parent, const QString& name, const char* caption, Place place, int height)
{
    return Captioned<QLabel>(parent, name, "text", caption, place, height);
}

QLineEdit* LabelledBox(QWidget* parent, const char* name, const char* caption, Place labelPlace, Place place,
                       const char* startText)
{
    QLabel* label = Label(parent, QStringLiteral("Label") + QString::fromLatin1(name), caption, labelPlace);
    QLineEdit* box = Box(parent, name, place, startText);
    label->setBuddy(box);  // for a screen reader, the label names the box
    return box;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption, Place place, int height)
{
    auto* button = Captioned<QPushButton>(parent, QString::fromLatin1(name), "text", caption, place, height);
    button->setAutoDefault(false);
    return button;
}

QCheckBox* Check(QWidget* parent, const char* name, const char* caption, Place place, bool on, int height)
{
    auto* check = Captioned<QCheckBox>(parent, QString::fromLatin1(name), "text", caption, place, height);
    check->setChecked(on);
    check->setProperty(StartStateProperty, on);
    return check;
}

namespace {

// Of a group of options (those of one frame), Tab stops at the chosen one,
// as on other desktops; the arrow keys move within the group.
void TabToChosen(QWidget* group)
{
    const QList<QRadioButton*> options = group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    const bool anyChosen = std::any_of(options.begin(), options.end(), [](QRadioButton* o) { return o->isChecked(); });
    for (QRadioButton* o : options) {
        const bool stop = o->isChecked() || !anyChosen;
        o->setFocusPolicy(Qt::FocusPolicy(stop ? o->focusPolicy() | Qt::TabFocus : o->focusPolicy() & ~Qt::TabFocus));
    }
}

}  // namespace

QRadioButton* Option(QWidget* parent, const char* name, const char* caption, Place place, bool chosen)
{
    auto* option = Captioned<QRadioButton>(parent, QString::fromLatin1(name), "text", caption, place, CheckHeight);
    option->setChecked(chosen);
    option->setProperty(StartStateProperty, chosen);
    TabToChosen(parent);
    QObject::connect(option, &QRadioButton::toggled, option, [parent](bool on) {
        if (on)
            TabToChosen(parent);
    });
    return option;
}

QGroupBox* Frame(QWidget* parent, const char* name, const char* caption, Place place, int height)
{
    return Captioned<QGroupBox>(parent, QString::fromLatin1(name), "title", caption, place, height);
}

namespace {

constexpr char ReadingOrderProperty[] = "vexloReadingOrder";

// Enter or Return on a focused button, which leaves them to its window.
class EnterPresses : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto* button = qobject_cast<QPushButton*>(static_cast<QWidget*>(watched)->focusWidget());
        if (!button || !button->isEnabled())
            return false;
        button->click();
        return true;
    }
};

}  // namespace

void SetReadingOrder(QWidget& window, std::span<const char* const> names)
{
    QStringList order;
    QWidget* before = nullptr;
    for (const char* name : names) {
        order << QString::fromLatin1(name);
        auto* control = window.findChild<QWidget*>(order.back());
        if (!control)
            qFatal("no control %s in the reading order of %s", name, window.metaObject()->className());
        if (before)
            QWidget::setTabOrder(before, control);
        before = control;
    }
    window.setProperty(ReadingOrderProperty, order);
}

QStringList ReadingOrder(const QWidget& window) { return window.property(ReadingOrderProperty).toStringList(); }

void EnterPressesButtons(QWidget& window) { window.installEventFilter(new EnterPresses(&window)); }

void Describe(QWidget* control, const char* name, const char* tip, const char* shortcut)
{
    FollowLanguage(control, "description", [control, name, tip, shortcut] {
        QString description = Tr("Tooltips", tip);
        if (shortcut)
            description +=
                QStringLiteral(" (%1)").arg(QKeySequence(QString::fromLatin1(shortcut), QKeySequence::PortableText)
                                                .toString(QKeySequence::NativeText));
        const QString called = name ? Tr("Captions", name).trimmed() : QString();
        control->setAccessibleName(called.isEmpty() ? Tr("Tooltips", tip) : called);
        control->setAccessibleDescription(description);
        if (auto* box = qobject_cast<TextBox*>(control))
            box->describe(description);  // the box's whole text heads it when it does not fit
        else if (auto* picture = qobject_cast<PictureBox*>(control))
            picture->describe(description);  // a run's line heads it
        else
            control->setToolTip(description);
    });
}

namespace layout {

void SetShortcut(QPushButton* button, const char* shortcut)
{
    if (shortcut)
        button->setShortcut(QKeySequence(QString::fromLatin1(shortcut), QKeySequence::PortableText));
}

// Only a tick clears: a box cleared by the rule applies no rule of its own.
void KeepOneAtMost(QCheckBox* check)
{
    check->setProperty(OneAtMostProperty, true);
    QObject::connect(check, &QCheckBox::toggled, check, [check](bool on) {
        if (!on)
            return;
        for (QCheckBox* other : check->parentWidget()->findChildren<QCheckBox*>(Qt::FindDirectChildrenOnly))
            if (other != check && other->property(OneAtMostProperty).toBool())
                other->setChecked(false);
    });
}

}  // namespace layout

void Select(QRadioButton* option)
{
    if (option->isChecked())
        emit option->toggled(true);
    else
        option->setChecked(true);
}

QString StartTextOf(const QLineEdit* box) { return box->property(StartTextProperty).toString(); }

bool StartStateOf(const QAbstractButton* button) { return button->property(StartStateProperty).toBool(); }

void MarkSetupRole(QWidget* control, SetupRole role) { control->setProperty(SetupRoleProperty, int(role)); }

std::optional<SetupRole> SetupRoleOf(const QWidget* control)
{
    const QVariant role = control->property(SetupRoleProperty);
    return role.isValid() ? std::optional(SetupRole(role.toInt())) : std::nullopt;
}

}  // namespace vexlo
