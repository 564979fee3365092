// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The controls every window is built of, placed in twips (15 to the pixel)
// and named as the window's layout names them: the object name of each is
// its control name (Text12, Command13, Check5, Option2, Frame1). Captions
// and tips are Russian sources, shown in the program's language (Language.h)
// and again at every change of it.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <optional>
#include <span>
#include <variant>

class QKeySequence;

namespace vexlo {

// Where a control sits in its window or frame, in twips: its left and top
// edges and its width; its height is its kind's (BoxHeight, ...) unless it is
// given.
struct Place {
    int left = 0, top = 0, width = 0;
};

// Twips to pixels at 15 twips a pixel.
int Px(int twips);
QRect PxRect(int left, int top, int width, int height);

// Heights of the layout, in twips.
constexpr int LabelHeight = 255;
constexpr int BoxHeight = 285;
constexpr int ButtonHeight = 255;
constexpr int CheckHeight = 195;

// A single-line box showing `startText`, a start text written with a decimal
// comma (shown in the user's locale form); a text too long for it shows
// shortened, whole in its tooltip (TextBox).
QLineEdit* Box(QWidget* parent, const char* name, Place place, const char* startText, int height = BoxHeight);

QLabel* Label(QWidget* parent, const QString& name, const char* caption, Place place, int height = LabelHeight);

// A box with its label, whose buddy it is; the label is named after the box
// it describes ("LabelText17" for the caption of Text17).
QLineEdit* LabelledBox(QWidget* parent, const char* name, const char* caption, Place label, Place place,
                       const char* startText);

QPushButton* Button(QWidget* parent, const char* name, const char* caption, Place place, int height = ButtonHeight);

QCheckBox* Check(QWidget* parent, const char* name, const char* caption, Place place, bool on,
                 int height = CheckHeight);

QRadioButton* Option(QWidget* parent, const char* name, const char* caption, Place place, bool chosen);

QGroupBox* Frame(QWidget* parent, const char* name, const char* caption, Place place, int height);

// What a control is called and what it holds or does, for the user and for
// a screen reader: `name` (a caption) its accessible name, `tip` (a tooltip:
// its meaning, with the unit) its tooltip and accessible description, ended
// by its shortcut when it has one (portable text, "F5"). Without a name the
// tip names it too.
void Describe(QWidget* control, const char* name, const char* tip, const char* shortcut = nullptr);

// Tab visits the window's controls in the order of `names`, the window's
// reading order (frame by frame, top to bottom, left to right), passing by
// those that do not take the focus from Tab; every name is one of the
// window's controls. ReadingOrder gives the table back.
void SetReadingOrder(QWidget& window, std::span<const char* const> names);
QStringList ReadingOrder(const QWidget& window);

// In `window`, Enter and Return press the focused button, as Space does (a
// button takes Space but not Enter, and a box leaves Enter to its window).
void EnterPressesButtons(QWidget& window);

// Selecting an option from code runs its handler as a click does, also when
// the option is already the chosen one.
void Select(QRadioButton* option);

// What a control built here showed at first: a box's start text (in the
// user's locale form), whether a check box was ticked or an option chosen.
QString StartTextOf(const QLineEdit* box);
bool StartStateOf(const QAbstractButton* button);

// --- layouts as tables: one row per control of window W -------------------
//
// A row holds all a control needs: its member and name, its caption and
// tip (Russian sources, marked for translation with QT_TRANSLATE_NOOP in the
// contexts "Captions" and "Tooltips"), its place in twips, its start state,
// its handler, whether it waits while an experiment runs and what a set-up
// does with it. Rows are written with designated initialisers, each number
// named ({.left = 120, .top = 5160, .width = 375}), and leave out what is as
// the row type says (no caption, no handler, usable during runs, held by
// set-ups). The builders make the controls of the rows in their order, set
// their start states, then connect the handlers, so that no handler runs at
// building. The order Tab follows is the window's reading-order table
// (SetReadingOrder).

// Whether a control is disabled while an experiment runs: its handler writes
// what the stepping loop reads.
enum RunLock : bool { Usable = false, WaitsDuringRuns = true };

// What a set-up does with a box, check box or option of a window that
// set-ups hold (a window built from its layout, SetupWindows.h): holds it, a
// choice of the lesson; or leaves it alone, as a box that only shows what a
// handler worked out (the state of a run, a result), or as a choice of the
// computer rather than of the lesson (whether a run is heard, remembered
// from one start to the next).
enum class SetupRole : unsigned char { Held, Shown, LeftAlone };

// Of the check boxes of one frame (or of the window, outside frames) that
// are `OneAtMost`, at most one is ticked: ticking one clears the others, and
// a set-up with two ticked is refused.
enum Exclusive : bool { Independent = false, OneAtMost = true };

template <class W>
struct BoxRow {
    QLineEdit* W::*box = nullptr;
    const char* name = nullptr;
    const char* caption = nullptr;  // the label beside the box; null for none
    const char* tip = nullptr;
    Place label = {};  // the caption's place, when there is one
    Place place;
    const char* startText = nullptr;
    SetupRole setup = SetupRole::Held;
};

template <class W>
struct LabelRow {
    QLabel* W::*label = nullptr;
    const char* name = nullptr;
    const char* caption = nullptr;
    Place place;
    int height = LabelHeight;
};

template <class W>
struct ButtonRow {
    QPushButton* W::*button = nullptr;
    const char* name = nullptr;
    const char* caption = nullptr;
    const char* tip = nullptr;
    Place place;
    void (W::*click)() = nullptr;
    RunLock lock = Usable;
    const char* shortcut = nullptr;  // portable text ("F5"): presses the button in its window
};

// A check box's handler answers to every change of its state, from a click or
// from code.
template <class W>
struct CheckRow {
    QCheckBox* W::*check = nullptr;
    const char* name = nullptr;
    const char* caption = nullptr;
    const char* tip = nullptr;
    Place place;
    bool on = false;
    int height = CheckHeight;
    void (W::*click)() = nullptr;
    RunLock lock = Usable;
    SetupRole setup = SetupRole::Held;
    Exclusive exclusive = Independent;
};

// An option's handler answers to its being chosen, by a click or from code.
// The options of a frame are one group: one of them is chosen.
template <class W>
struct OptionRow {
    QRadioButton* W::*option = nullptr;
    const char* name = nullptr;
    const char* caption = nullptr;
    const char* tip = nullptr;
    Place place;
    bool chosen = false;
    void (W::*click)() = nullptr;
    RunLock lock = Usable;
    SetupRole setup = SetupRole::Held;
};

// What a frame holds, in the order it is built.
template <class W>
using FrameChild = std::variant<OptionRow<W>, CheckRow<W>, ButtonRow<W>, BoxRow<W>, LabelRow<W>>;

// A frame, and the controls it holds, placed within it.
template <class W>
struct FrameRow {
    QGroupBox* W::*frame = nullptr;
    const char* name = nullptr;
    const char* caption = nullptr;
    Place place;
    int height;
    std::span<const FrameChild<W>> holds;
};

// A window's layout: its tables of rows, of any kind, in the order they are
// built. A set-up holds a window built from its layout kind by kind: its
// boxes, then its check boxes, then its options, each in the order of the
// rows (a frame's where the frame is).
template <class W>
using RowTable = std::variant<std::span<const BoxRow<W>>, std::span<const LabelRow<W>>, std::span<const ButtonRow<W>>,
                              std::span<const CheckRow<W>>, std::span<const OptionRow<W>>,
                              std::span<const FrameRow<W>>>;

// The set-up role a row gave its control, which the builders mark on it;
// none for a control that no row built.
void MarkSetupRole(QWidget* control, SetupRole role);
std::optional<SetupRole> SetupRoleOf(const QWidget* control);

namespace layout {

// The button's shortcut (portable text), if it has one.
void SetShortcut(QPushButton* button, const char* shortcut);

// Ticking `check` clears the other `OneAtMost` check boxes beside it.
void KeepOneAtMost(QCheckBox* check);

template <class W>
void Build(W& window, QWidget* parent, const BoxRow<W>& r)
{
    QLineEdit* box = r.caption ? LabelledBox(parent, r.name, r.caption, r.label, r.place, r.startText)
                               : Box(parent, r.name, r.place, r.startText);
    Describe(box, r.caption, r.tip);
    MarkSetupRole(box, r.setup);
    window.*r.box = box;
}

template <class W>
void Build(W& window, QWidget* parent, const LabelRow<W>& r)
{
    window.*r.label = Label(parent, QString::fromLatin1(r.name), r.caption, r.place, r.height);
}

template <class W>
void Lock(W& window, QWidget* control, RunLock lock)
{
    if (lock == WaitsDuringRuns)
        window.lockDuringRuns(control);
}

template <class W>
void Build(W& window, QWidget* parent, const ButtonRow<W>& r)
{
    QPushButton* button = Button(parent, r.name, r.caption, r.place);
    SetShortcut(button, r.shortcut);
    Describe(button, r.caption, r.tip, r.shortcut);
    window.*r.button = button;
    QObject::connect(button, &QPushButton::clicked, &window, r.click);
    Lock(window, button, r.lock);
}

template <class W>
void Build(W& window, QWidget* parent, const CheckRow<W>& r)
{
    QCheckBox* check = Check(parent, r.name, r.caption, r.place, r.on, r.height);
    Describe(check, r.caption, r.tip);
    MarkSetupRole(check, r.setup);
    window.*r.check = check;
    if (r.exclusive == OneAtMost)
        KeepOneAtMost(check);  // before the handler, which then finds the others cleared
    if (r.click)
        QObject::connect(check, &QCheckBox::toggled, &window, [&window, click = r.click] { (window.*click)(); });
    Lock(window, check, r.lock);
}

template <class W>
void Build(W& window, QWidget* parent, const OptionRow<W>& r)
{
    QRadioButton* option = Option(parent, r.name, r.caption, r.place, r.chosen);
    Describe(option, r.caption, r.tip);
    MarkSetupRole(option, r.setup);
    window.*r.option = option;
    if (r.click)
        QObject::connect(option, &QRadioButton::toggled, &window, [&window, click = r.click](bool on) {
            if (on)
                (window.*click)();
        });
    Lock(window, option, r.lock);
}

template <class W>
void Build(W& window, QWidget* parent, const FrameRow<W>& r)
{
    QGroupBox* frame = Frame(parent, r.name, r.caption, r.place, r.height);
    window.*r.frame = frame;
    for (const FrameChild<W>& child : r.holds)
        std::visit([&](const auto& row) { Build(window, frame, row); }, child);
}

}  // namespace layout

// The controls of the rows (of one kind), in their order, as children of
// `parent`, each into its member of `window`.
template <class W, class Row, std::size_t N>
void BuildRows(W& window, QWidget* parent, const Row (&rows)[N])
{
    for (const Row& r : rows)
        layout::Build(window, parent, r);
}

template <class W, std::size_t N>
void BuildBoxes(W& window, QWidget* parent, const BoxRow<W> (&rows)[N])
{
    BuildRows(window, parent, rows);
}

template <class W, std::size_t N>
void BuildButtons(W& window, QWidget* parent, const ButtonRow<W> (&rows)[N])
{
    BuildRows(window, parent, rows);
}

template <class W, std::size_t N>
void BuildChecks(W& window, QWidget* parent, const CheckRow<W> (&rows)[N])
{
    BuildRows(window, parent, rows);
}

template <class W, std::size_t N>
void BuildFrames(W& window, QWidget* parent, const FrameRow<W> (&rows)[N])
{
    BuildRows(window, parent, rows);
}

// Every table of a window's layout, in its order.
template <class W>
void BuildLayout(W& window, QWidget* parent, std::span<const RowTable<W>> tables)
{
    for (const RowTable<W>& table : tables)
        std::visit(
            [&](auto rows) {
                for (const auto& r : rows)
                    layout::Build(window, parent, r);
            },
            table);
}

}  // namespace vexlo
