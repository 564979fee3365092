#include "Controls.h"

#include "ProgramWindow.h"
#include "TextBox.h"

#include "core/NumberText.h"

namespace vexlo {

namespace {

const char* const StartTextProperty = "vexloStartText";
const char* const StartStateProperty = "vexloStartState";

}  // namespace

QLineEdit* Box(QWidget* parent, const char* name, int left, int top, int width, const char* startText, int height)
{
    auto* box = new TextBox(StartText(startText), parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setProperty(StartTextProperty, box->text());
    box->setGeometry(PxRect(left, top, width, height));
    // A number written into a box shows from its first digit, as typed ones do.
    QObject::connect(box, &QLineEdit::textChanged, box, [box] {
        if (!box->hasFocus())
            box->setCursorPosition(0);
    });
    box->setCursorPosition(0);
    return box;
}

QLabel* Label(QWidget* parent, const QString& name, const char* caption, int left, int top, int width, int height)
{
    auto* label = new QLabel(QString::fromUtf8(caption), parent);
    label->setObjectName(name);
    label->setGeometry(PxRect(left, top, width, height));
    return label;
}

QLineEdit* LabelledBox(QWidget* parent, const char* name, const char* caption, int labelLeft, int labelTop,
                       int labelWidth, int left, int top, int width, const char* startText)
{
    Label(parent, QStringLiteral("Label") + QString::fromLatin1(name), caption, labelLeft, labelTop, labelWidth);
    return Box(parent, name, left, top, width, startText);
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption, int left, int top, int width,
                    int height)
{
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(PxRect(left, top, width, height));
    button->setAutoDefault(false);
    return button;
}

QCheckBox* Check(QWidget* parent, const char* name, const char* caption, int left, int top, int width, bool on,
                 int height)
{
    auto* check = new QCheckBox(QString::fromUtf8(caption), parent);
    check->setObjectName(QString::fromLatin1(name));
    check->setGeometry(PxRect(left, top, width, height));
    check->setChecked(on);
    check->setProperty(StartStateProperty, on);
    return check;
}

QRadioButton* Option(QWidget* parent, const char* name, const char* caption, int left, int top, int width,
                     bool chosen)
{
    auto* option = new QRadioButton(QString::fromUtf8(caption), parent);
    option->setObjectName(QString::fromLatin1(name));
    option->setGeometry(PxRect(left, top, width, CheckHeight));
    option->setChecked(chosen);
    option->setProperty(StartStateProperty, chosen);
    return option;
}

QGroupBox* Frame(QWidget* parent, const char* name, const char* caption, int left, int top, int width, int height)
{
    auto* frame = new QGroupBox(QString::fromUtf8(caption), parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setGeometry(PxRect(left, top, width, height));
    return frame;
}

void Select(QRadioButton* option)
{
    if (option->isChecked())
        emit option->toggled(true);
    else
        option->setChecked(true);
}

QString StartTextOf(const QLineEdit* box) { return box->property(StartTextProperty).toString(); }

bool StartStateOf(const QAbstractButton* button) { return button->property(StartStateProperty).toBool(); }

}  // namespace vexlo
