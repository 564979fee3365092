#pragma once
// The controls every window is built of, placed in twips (15 to the pixel)
// and named as the window's layout names them: the object name of each is
// its control name (Text12, Command13, Check5, Option2, Frame1).

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vexlo {

// Heights of the layout, in twips.
constexpr int LabelHeight = 255;
constexpr int BoxHeight = 285;
constexpr int ButtonHeight = 255;
constexpr int CheckHeight = 195;

// A single-line box showing `startText`, a start text written with a decimal
// comma (shown in the user's locale form).
QLineEdit* Box(QWidget* parent, const char* name, int left, int top, int width, const char* startText,
               int height = BoxHeight);

QLabel* Label(QWidget* parent, const QString& name, const char* caption, int left, int top, int width,
              int height = LabelHeight);

// A box with its label; the label is named after the box it describes
// ("LabelText17" for the caption of Text17).
QLineEdit* LabelledBox(QWidget* parent, const char* name, const char* caption, int labelLeft, int labelTop,
                       int labelWidth, int left, int top, int width, const char* startText);

QPushButton* Button(QWidget* parent, const char* name, const char* caption, int left, int top, int width,
                    int height = ButtonHeight);

QCheckBox* Check(QWidget* parent, const char* name, const char* caption, int left, int top, int width, bool on,
                 int height = CheckHeight);

QRadioButton* Option(QWidget* parent, const char* name, const char* caption, int left, int top, int width,
                     bool chosen);

QGroupBox* Frame(QWidget* parent, const char* name, const char* caption, int left, int top, int width,
                 int height);

// Selecting an option from code runs its handler as a click does, also when
// the option is already the chosen one.
void Select(QRadioButton* option);

}  // namespace vexlo
