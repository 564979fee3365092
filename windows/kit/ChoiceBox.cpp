// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChoiceBox.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>

namespace vexlo {

namespace {

// The list as a combo box with its list of choices as its one child, opened
// and closed by its actions.
class AccessibleChoiceBox : public QAccessibleWidget {
public:
    explicit AccessibleChoiceBox(ChoiceBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && !box()->accessibleName().isEmpty())
            return box()->accessibleName();
        if (t == QAccessible::Name || t == QAccessible::Value)
            return box()->currentText();
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == box()->view() ? 0 : -1;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = box()->view()->isVisible();
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action != showMenuAction() && action != pressAction())
            return QAccessibleWidget::doAction(action);
        if (box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
    }

private:
    ChoiceBox* box() const { return static_cast<ChoiceBox*>(widget()); }
};

QAccessibleInterface* ChoiceBoxInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String(ChoiceBox::staticMetaObject.className()))
        return new AccessibleChoiceBox(static_cast<ChoiceBox*>(object));
    return nullptr;
}

}  // namespace

ChoiceBox::ChoiceBox(QWidget* parent) : QComboBox(parent)
{
    static const bool installed = (QAccessible::installFactory(ChoiceBoxInterface), true);
    (void)installed;
}

}  // namespace vexlo
