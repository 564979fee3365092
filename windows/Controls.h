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
// comma (shown in the user's locale form); a text too long for it shows
// shortened, whole in its tooltip (TextBox).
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

// --- layouts as tables: one row per control of window W -------------------

template <class W>
struct BoxRow {
    QLineEdit* W::*box;
    const char* name;
    const char* caption;  // the label beside the box; null for none
    int labelLeft, labelTop, labelWidth;
    int left, top, width;
    const char* startText;
};

template <class W>
struct ButtonRow {
    QPushButton* W::*button;
    const char* name;
    const char* caption;
    int left, top, width;
    void (W::*click)() = nullptr;   // the click handler, when the row names it
    bool lockedDuringRuns = false;  // it writes what a running experiment reads
};

template <class W>
struct CheckRow {
    QCheckBox* W::*check;
    const char* name;
    const char* caption;
    int left, top, width;
    bool on;
    int height = CheckHeight;
};

// The controls of the rows, in their order, as children of `parent`, each
// into its member of `window`.
template <class W, std::size_t N>
void BuildBoxes(W& window, QWidget* parent, const BoxRow<W> (&rows)[N])
{
    for (const BoxRow<W>& r : rows)
        window.*r.box = r.caption ? LabelledBox(parent, r.name, r.caption, r.labelLeft, r.labelTop, r.labelWidth,
                                                r.left, r.top, r.width, r.startText)
                                  : Box(parent, r.name, r.left, r.top, r.width, r.startText);
}

template <class W, std::size_t N>
void BuildButtons(W& window, QWidget* parent, const ButtonRow<W> (&rows)[N])
{
    for (const ButtonRow<W>& r : rows) {
        QPushButton* button = Button(parent, r.name, r.caption, r.left, r.top, r.width);
        window.*r.button = button;
        if (r.click)
            QObject::connect(button, &QPushButton::clicked, &window, r.click);
    }
}

template <class W, std::size_t N>
void BuildChecks(W& window, QWidget* parent, const CheckRow<W> (&rows)[N])
{
    for (const CheckRow<W>& r : rows)
        window.*r.check = Check(parent, r.name, r.caption, r.left, r.top, r.width, r.on, r.height);
}

}  // namespace vexlo
