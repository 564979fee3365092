// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The running program: the one ExperimentState, the dialogs, the report, the
// set-up files and the windows. The main window opens at start; the others on
// request.

#include "ReportPrinter.h"

#include "windows/kit/Dialogs.h"
#include "windows/run/SoundOutput.h"

#include "core/ExperimentState.h"

#include <QPointer>
#include <QWidget>
#include <QStringList>

#include <memory>
#include <span>
#include <typeinfo>
#include <vector>

class QAction;
class QSettings;

namespace vexlo {

class Form1;
class ProgramWindow;
class Setups;
struct SetupWindowRow;
struct WindowRow;

class Program {
public:
    // `sound`: where a run is heard; none, as in the tests and scripted runs,
    // is a machine without a sound device.
    explicit Program(Dialogs& dialogs, std::unique_ptr<SoundOutput> sound = nullptr);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    ExperimentState& state() { return state_; }
    Dialogs& dialogs() { return dialogs_; }
    SoundOutput* sound() { return sound_.get(); }
    // What the core prints its report to: the report window's surface.
    ReportPrinter& report() { return report_; }
    // Opening and saving set-up files, and the recent ones.
    Setups& setups() { return *setups_; }

    // --- the windows, one row each in the registry (Program.cpp) ---------
    // Their names, in the order "Выход" closes them.
    static const QStringList& WindowNames();
    // What set-ups hold of the windows built from a layout (a static
    // `Layout()`, BuildLayout), in the same order.
    static std::span<const SetupWindowRow> HeldWindows();

    // The window of that name or type when it exists (shown or hidden), else null.
    ProgramWindow* window(const QString& name);
    template <class W>
    W* window()
    {
        return static_cast<W*>(window(typeid(W)));
    }
    // The window, created hidden when it does not exist; null for a name
    // the program has no window for.
    ProgramWindow* getOrCreate(const QString& name);
    template <class W>
    W& getOrCreate()
    {
        return static_cast<W&>(*getOrCreate(typeid(W)));
    }
    // Shows the window, creating it first when it does not exist; an open
    // one is brought to the front with what it holds. A window coming onto
    // the screen opens wholly inside it, a secondary one beside the main
    // window where there is room.
    ProgramWindow* open(const QString& name);
    template <class W>
    W& open()
    {
        return static_cast<W&>(show(*getOrCreate(typeid(W))));
    }
    // Destroys the window and what it holds, when closing it would; the
    // next opening starts afresh.
    template <class W>
    void discard()
    {
        discard(typeid(W));
    }
    Form1& form1();
    // Closes the windows in the registry's order; with none left the program ends.
    void closeAllWindows();
    // Any window of the program shown (also minimised).
    bool anyWindowOpen() const;

    // The tables the windows offer for a spreadsheet, in the registry's order.
    static const QStringList& TableNames();
    // The table's text from the window that offers it; empty while that
    // window does not exist or holds no such table yet.
    QString table(const QString& name);

    // Shows the main window.
    void start();

    // --- one run at a time ----------------------------------------------
    // While an experiment runs, the controls whose handlers write what the
    // stepping loop reads are disabled, in every window: the run owns the
    // shared state until it stops. A window registers such a control once,
    // when it builds it; one made during a run starts disabled.
    void lockDuringRuns(QWidget* control);
    void lockDuringRuns(QAction* action);  // a menu entry
    void setRunActive(bool active);
    bool runActive() const { return runActive_; }

    // Brings the screen up to date with what a running experiment holds back.
    void flushDisplay();

    // --- how the windows show what they hold ------------------------------
    // «Читаемые числа»: the text boxes of every window show their numbers
    // without the noise of the last digits, smaller rather than cut, and
    // start texts greyed (TextBox); on at start.
    bool readableNumbers() const { return readableNumbers_; }
    void setReadableNumbers(bool readable);
    // «Масштаб окон»: every window (but «Крупно», which takes any size) at
    // this many percent of its layout's size, within its screen.
    static constexpr int SmallestWindowScale = 100, LargestWindowScale = 200, WindowScaleStep = 25;
    int windowScale() const { return windowScale_; }
    // Taken within the offered range.
    void setWindowScale(int percent);
    // The user's choices in the menu «Вид», remembered where the program
    // remembers them (rememberViewIn), unlike what the program sets itself.
    void chooseReadableNumbers(bool readable);
    void chooseWindowScale(int percent);
    // The choices of «Вид» as the user last left them in `settings`, and
    // every choice the user makes written there.
    void rememberViewIn(std::unique_ptr<QSettings> settings);

private:
    // A row of the registry and the window while it exists.
    struct WindowSlot {
        const WindowRow* row;
        QPointer<ProgramWindow> window;
        bool placed = false;  // the window has been placed on the screen
    };
    WindowSlot* slot(const QString& name);
    WindowSlot* slot(const std::type_info& type);
    ProgramWindow* window(const std::type_info& type);
    ProgramWindow* getOrCreate(const std::type_info& type);
    ProgramWindow* getOrCreate(WindowSlot& slot);
    void discard(const std::type_info& type);
    ProgramWindow& show(ProgramWindow& window);
    void place(WindowSlot& slot);
    void forgetOnClose(WindowSlot& slot, ProgramWindow* window);
    void lock(QObject* controlOrAction);

    ExperimentState state_;
    Dialogs& dialogs_;
    ReportPrinter report_{*this};
    std::unique_ptr<Setups> setups_;
    std::unique_ptr<SoundOutput> sound_;
    std::vector<WindowSlot> windows_;
    // Closed windows on their way to deletion.
    std::vector<QPointer<ProgramWindow>> closed_;
    std::vector<QPointer<QObject>> lockedDuringRuns_;
    bool runActive_ = false;
    bool readableNumbers_ = true;
    int windowScale_ = SmallestWindowScale;
    std::unique_ptr<QSettings> viewSettings_;
};

}  // namespace vexlo
