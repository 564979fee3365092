#include "Program.h"

#include "Form1.h"
#include "Form2.h"
#include "Form3.h"
#include "Form4.h"
#include "Form5.h"

#include "PictureSaving.h"
#include "WindowPlace.h"

#include <algorithm>

namespace vexlo {

const QStringList& Program::WindowNames()
{
    static const QStringList names{QStringLiteral("Form1"), QStringLiteral("Form2"), QStringLiteral("Form3"),
                                   QStringLiteral("Form4"), QStringLiteral("Form5")};
    return names;
}

Program::Program(Dialogs& dialogs) : dialogs_(dialogs)
{
    // The main window lives as long as the program; closing it only hides it.
    windows_ = {
        {QStringLiteral("Form1"), [](Program& p) -> ProgramWindow* { return new Form1(p); }, false, {}},
        {QStringLiteral("Form2"), [](Program&) -> ProgramWindow* { return new Form2; }, true, {}},
        {QStringLiteral("Form3"), [](Program& p) -> ProgramWindow* { return new Form3(p); }, true, {}},
        {QStringLiteral("Form4"),
         [](Program& p) -> ProgramWindow* {
             return new Form4(p.dialogs(), [&p] { return p.form1().experimentTable(); });
         },
         true, {}},
        {QStringLiteral("Form5"), [](Program& p) -> ProgramWindow* { return new Form5(p); }, true, {}},
    };
    existing(QStringLiteral("Form1"));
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
    const auto it = std::find_if(windows_.begin(), windows_.end(), [&](const WindowSlot& s) { return s.name == name; });
    return it == windows_.end() ? nullptr : &*it;
}

const Program::WindowSlot* Program::slot(const QString& name) const
{
    return const_cast<Program*>(this)->slot(name);
}

Form1& Program::form1() { return static_cast<Form1&>(*windows_.front().window); }

ProgramWindow* Program::window(const QString& name)
{
    WindowSlot* s = slot(name);
    return s ? s->window.data() : nullptr;
}

ProgramWindow* Program::existing(const QString& name)
{
    WindowSlot* s = slot(name);
    if (!s || !s->create)
        return nullptr;
    if (!s->window) {
        ProgramWindow* w = s->create(*this);
        ServePictures(*w, dialogs_);
        if (s->discardedOnClose)
            forgetOnClose(*s, w);
        s->window = w;
    }
    return s->window;
}

// A window that closing discards is forgotten at once, so that the next
// opening (or a print to the report) makes a new one even before the closed
// one is deleted.
void Program::forgetOnClose(WindowSlot& s, ProgramWindow* w)
{
    w->setAttribute(Qt::WA_DeleteOnClose);
    const QString name = s.name;
    QObject::connect(w, &ProgramWindow::closing, w, [this, name, w] {
        WindowSlot* current = slot(name);
        if (!current || current->window != w)
            return;
        current->window.clear();
        std::erase_if(closed_, [](const QPointer<ProgramWindow>& c) { return c.isNull(); });
        closed_.emplace_back(w);
    });
}

ProgramWindow* Program::open(const QString& name)
{
    ProgramWindow* w = existing(name);
    if (w) {
        if (!w->isVisible())
            place(*w);
        w->show();
        w->raise();
        w->activateWindow();
    }
    return w;
}

void Program::discard(const QString& name)
{
    if (WindowSlot* s = slot(name); s && s->discardedOnClose)
        delete s->window.data();
}

void Program::closeAllWindows()
{
    for (const QString& name : WindowNames())
        if (ProgramWindow* w = window(name))
            w->close();
}

void Program::start() { open(WindowNames().front()); }

// A window about to be shown: the main one wholly on its screen, the others
// beside it, clear of the windows already open where the screen has room.
void Program::place(ProgramWindow& w)
{
    Form1& main = form1();
    if (&w == static_cast<ProgramWindow*>(&main)) {
        MoveInside(w);
        return;
    }
    std::vector<QRect> others;
    for (const WindowSlot& s : windows_)
        if (s.window && s.window != &w && s.window != static_cast<ProgramWindow*>(&main) && s.window->isVisible())
            others.push_back(s.window->frameGeometry());
    MoveBeside(w, w.layoutPlace(), main, others);
}

void Program::lockDuringRuns(QWidget* control)
{
    std::erase_if(lockedDuringRuns_, [](const QPointer<QWidget>& c) { return c.isNull(); });
    lockedDuringRuns_.emplace_back(control);
    if (runActive_)
        control->setEnabled(false);
}

void Program::setRunActive(bool active)
{
    runActive_ = active;
    for (const QPointer<QWidget>& control : lockedDuringRuns_)
        if (control)
            control->setEnabled(!active);
}

void Program::flushDisplay() { form1().flushDisplay(); }

}  // namespace vexlo
