// SPDX-License-Identifier: GPL-3.0-or-later
#include "Program.h"

#include "SetupWindows.h"
#include "Setups.h"
#include "WindowPlace.h"

#include "windows/forms/Form1.h"
#include "windows/forms/Form2.h"
#include "windows/forms/Form3.h"
#include "windows/forms/Form4.h"
#include "windows/forms/Form5.h"
#include "windows/forms/Form6.h"
#include "windows/forms/Form8.h"
#include "windows/forms/Form9.h"
#include "windows/forms/LargePicture.h"
#include "windows/kit/PictureSaving.h"
#include "windows/kit/TextBox.h"
#include "windows/run/RunStatusBar.h"

#include <QAction>
#include <QSettings>

#include <algorithm>
#include <functional>
#include <optional>

namespace vexlo {

// A window of the program: its name, its type, whether closing it discards
// it with what it holds (otherwise closing only hides it), where it opens
// first, the tables it offers and, for a window built from a layout, what
// set-ups hold of it.
struct WindowRow {
    struct Table {
        QString name;
        std::function<QString(ProgramWindow&)> text;
    };
    const char* name;
    const std::type_info& type;
    ProgramWindow* (*create)(Program&);
    bool discardedOnClose;
    bool opensBelow;  // below the main window where the screen has room, else beside it
    std::vector<Table> tables;
    std::optional<SetupWindowRow> held;
};

namespace {

enum Closing : bool { Hides = false, Discards = true };
enum Opening : bool { Beside = false, Below = true };

template <class W>
WindowRow Row(const char* name, Closing closing, Opening opening = Beside)
{
    WindowRow row{name,           typeid(W), [](Program& p) -> ProgramWindow* { return new W(p); },
                  closing == Discards, opening == Below, {}, {}};
    if constexpr (requires { W::Tables(); })
        for (const TableRow<W>& t : W::Tables())
            row.tables.push_back(
                {QString::fromLatin1(t.name), [text = t.text](ProgramWindow& w) { return text(static_cast<W&>(w)); }});
    if constexpr (requires { W::Layout(); })
        row.held = HeldControls<W>(name, W::Layout());
    return row;
}

// The registry: every window the program has, in the order "Выход" closes
// them. The main window lives as long as the program.
const std::vector<WindowRow>& Rows()
{
    static const std::vector<WindowRow> rows{
        Row<Form1>("Form1", Hides),
        Row<Form2>("Form2", Discards),
        Row<Form3>("Form3", Discards),
        Row<Form4>("Form4", Discards),
        Row<Form5>("Form5", Discards),
        // The notes of a set-up stay when their window is closed, for the next save.
        Row<Form6>("Form6", Hides, Below),
        // «Крупно», the main picture for a class.
        Row<LargePicture>("Form7", Discards),
        // «Отражатель», the third body of an echo run.
        Row<Form8>("Form8", Discards),
        // «Сигнал приемника», the received oscillation and its frequency.
        Row<Form9>("Form9", Discards),
    };
    return rows;
}

}  // namespace

const QStringList& Program::WindowNames()
{
    static const QStringList names = [] {
        QStringList out;
        for (const WindowRow& row : Rows())
            out << QString::fromLatin1(row.name);
        return out;
    }();
    return names;
}

const QStringList& Program::TableNames()
{
    static const QStringList names = [] {
        QStringList out;
        for (const WindowRow& row : Rows())
            for (const WindowRow::Table& t : row.tables)
                out << t.name;
        return out;
    }();
    return names;
}

std::span<const SetupWindowRow> Program::HeldWindows()
{
    static const std::vector<SetupWindowRow> held = [] {
        std::vector<SetupWindowRow> out;
        for (const WindowRow& row : Rows())
            if (row.held)
                out.push_back(*row.held);
        return out;
    }();
    return held;
}

QString Program::table(const QString& name)
{
    for (const WindowSlot& s : windows_)
        for (const WindowRow::Table& t : s.row->tables)
            if (t.name == name)
                return s.window ? t.text(*s.window) : QString();
    return QString();
}

Program::Program(Dialogs& dialogs, std::unique_ptr<SoundOutput> sound)
    : dialogs_(dialogs), setups_(std::make_unique<Setups>(*this)), sound_(std::move(sound))
{
    for (const WindowRow& row : Rows())
        windows_.push_back({&row, {}});
    getOrCreate<Form1>();
}

Program::~Program()
{
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it)
        delete it->window.data();
    for (const QPointer<ProgramWindow>& w : closed_)
        delete w.data();
}

Program::WindowSlot* Program::slot(const QString& name)
{
    const auto it = std::find_if(windows_.begin(), windows_.end(),
                                 [&](const WindowSlot& s) { return QLatin1String(s.row->name) == name; });
    return it == windows_.end() ? nullptr : &*it;
}

// A type without a row is a fault of the program, not of its user.
Program::WindowSlot* Program::slot(const std::type_info& type)
{
    const auto it =
        std::find_if(windows_.begin(), windows_.end(), [&](const WindowSlot& s) { return s.row->type == type; });
    if (it == windows_.end())
        qFatal("no window of type %s in the registry", type.name());
    return &*it;
}

ProgramWindow* Program::window(const QString& name)
{
    WindowSlot* s = slot(name);
    return s ? s->window.data() : nullptr;
}

ProgramWindow* Program::window(const std::type_info& type) { return slot(type)->window.data(); }

Form1& Program::form1() { return *window<Form1>(); }

ProgramWindow* Program::getOrCreate(const QString& name)
{
    WindowSlot* s = slot(name);
    return s ? getOrCreate(*s) : nullptr;
}

ProgramWindow* Program::getOrCreate(const std::type_info& type) { return getOrCreate(*slot(type)); }

ProgramWindow* Program::getOrCreate(WindowSlot& s)
{
    if (!s.window) {
        ProgramWindow* w = s.row->create(*this);
        w->setObjectName(QString::fromLatin1(s.row->name));
        ServePictures(*w, dialogs_);
        ShowNumbersReadably(*w, readableNumbers_);
        if (windowScale_ != SmallestWindowScale)
            w->zoomTo(windowScale_ / 100.0);
        if (s.row->discardedOnClose)
            forgetOnClose(s, w);
        s.window = w;
        s.placed = false;
    }
    return s.window;
}

// A window that closing discards is forgotten at once, so that the next
// opening (or a print to the report) makes a new one even before the closed
// one is deleted.
void Program::forgetOnClose(WindowSlot& s, ProgramWindow* w)
{
    w->setAttribute(Qt::WA_DeleteOnClose);
    const std::type_info& type = s.row->type;
    QObject::connect(w, &ProgramWindow::closing, w, [this, &type, w] {
        WindowSlot* current = slot(type);
        if (current->window != w)
            return;
        current->window.clear();
        std::erase_if(closed_, [](const QPointer<ProgramWindow>& c) { return c.isNull(); });
        closed_.emplace_back(w);
    });
}

ProgramWindow& Program::show(ProgramWindow& w)
{
    // Placed when it first comes onto the screen; one that closing only hid
    // opens again where the user left it.
    const auto s = std::find_if(windows_.begin(), windows_.end(), [&](const WindowSlot& s) { return s.window == &w; });
    if (s != windows_.end() && !s->placed && !w.isVisible()) {
        place(*s);
        s->placed = true;
    }
    w.show();
    w.raise();
    w.activateWindow();
    return w;
}

ProgramWindow* Program::open(const QString& name)
{
    ProgramWindow* w = getOrCreate(name);
    return w ? &show(*w) : nullptr;
}

void Program::discard(const std::type_info& type)
{
    if (WindowSlot* s = slot(type); s->row->discardedOnClose)
        delete s->window.data();
}

void Program::closeAllWindows()
{
    for (const WindowSlot& s : windows_)
        if (s.window)
            s.window->close();
}

bool Program::anyWindowOpen() const
{
    return std::any_of(windows_.begin(), windows_.end(),
                       [](const WindowSlot& s) { return s.window && s.window->isVisible(); });
}

// A window about to be shown, before it is fitted to its screen (FitOnScreen):
// a secondary one below the main window where its row says so and there is
// room, else beside it, clear of the windows already open where the screen
// has room.
void Program::place(WindowSlot& slot)
{
    ProgramWindow& w = *slot.window;
    Form1& main = form1();
    if (&w == static_cast<ProgramWindow*>(&main))
        return;  // at its layout's place, fitted to the screen as every window is when shown
    if (slot.row->opensBelow && MoveBelow(w, main))
        return;
    std::vector<QRect> others;
    for (const WindowSlot& s : windows_)
        if (s.window && s.window != &w && s.window != static_cast<ProgramWindow*>(&main) && s.window->isVisible())
            others.push_back(FramedGeometry(*s.window));
    // Where nothing is beside it, what a run needs in view stays clear: the
    // main window's status bar with the pace.
    MoveBeside(w, w.layoutPlace(), main, others, main.StatusBar->mapToGlobal(QPoint(0, 0)).y());
}

void Program::start() { show(form1()); }

namespace {

// Enables or disables a control or a menu entry.
void SetEnabled(QObject* o, bool enabled)
{
    if (auto* control = qobject_cast<QWidget*>(o))
        control->setEnabled(enabled);
    else if (auto* action = qobject_cast<QAction*>(o))
        action->setEnabled(enabled);
}

}  // namespace

void Program::lockDuringRuns(QWidget* control) { lock(control); }

void Program::lockDuringRuns(QAction* action) { lock(action); }

void Program::lock(QObject* o)
{
    std::erase_if(lockedDuringRuns_, [](const QPointer<QObject>& c) { return c.isNull(); });
    lockedDuringRuns_.emplace_back(o);
    if (runActive_)
        SetEnabled(o, false);
}

void Program::setRunActive(bool active)
{
    runActive_ = active;
    for (const QPointer<QObject>& o : lockedDuringRuns_)
        if (o)
            SetEnabled(o, !active);
}

void Program::flushDisplay()
{
    form1().flushDisplay();
    // «Крупно» as the state is now: a frame it holds back for its share of
    // the processor would make what is read off it depend on the machine's load.
    if (LargePicture* large = window<LargePicture>())
        large->showAtOnce();
    if (Form9* signal = window<Form9>())
        signal->present();
}

void Program::setReadableNumbers(bool readable)
{
    readableNumbers_ = readable;
    for (const WindowSlot& s : windows_)
        if (s.window)
            ShowNumbersReadably(*s.window, readable);
}

void Program::setWindowScale(int percent)
{
    windowScale_ = std::clamp(percent, SmallestWindowScale, LargestWindowScale);
    for (const WindowSlot& s : windows_)
        if (s.window)
            s.window->zoomTo(windowScale_ / 100.0);
}

namespace {
const QString ReadableNumbersKey = QStringLiteral("view/readableNumbers");
const QString WindowScaleKey = QStringLiteral("view/windowScale");
}  // namespace

void Program::chooseReadableNumbers(bool readable)
{
    setReadableNumbers(readable);
    if (viewSettings_)
        viewSettings_->setValue(ReadableNumbersKey, readableNumbers_);
}

void Program::chooseWindowScale(int percent)
{
    setWindowScale(percent);
    if (viewSettings_)
        viewSettings_->setValue(WindowScaleKey, windowScale_);
}

void Program::rememberViewIn(std::unique_ptr<QSettings> settings)
{
    viewSettings_ = std::move(settings);
    setReadableNumbers(viewSettings_->value(ReadableNumbersKey, true).toBool());
    setWindowScale(viewSettings_->value(WindowScaleKey, SmallestWindowScale).toInt());
}

}  // namespace vexlo
