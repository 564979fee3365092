#pragma once
// The running program: the one ExperimentState, the dialogs and the five
// windows. The main window opens at start; the others on request.

#include "Dialogs.h"

#include "core/ExperimentState.h"
#include "core/Report.h"

#include <QPointer>
#include <QWidget>
#include <QStringList>

#include <functional>
#include <vector>

namespace vexlo {

class Form1;
class Form4;
class ProgramWindow;

class Program : public Report {
public:
    explicit Program(Dialogs& dialogs);
    ~Program() override;
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    ExperimentState& state() { return state_; }
    Dialogs& dialogs() { return dialogs_; }

    // --- the window registry -------------------------------------------
    // "Form1".."Form5", in the order "Выход" closes them.
    static const QStringList& WindowNames();

    Form1& form1();
    // The window of that name when it exists (shown or hidden), else null.
    ProgramWindow* window(const QString& name);
    // The window, created hidden when it does not exist; null for a name
    // the program has no window for.
    ProgramWindow* existing(const QString& name);
    // Shows the window, creating it first when it does not exist; an open
    // one is brought to the front with what it holds. A window coming onto
    // the screen opens wholly inside it, a secondary one beside the main
    // window where there is room.
    ProgramWindow* open(const QString& name);
    // Destroys the window and what it holds; the next opening starts afresh.
    void discard(const QString& name);
    // Closes Form1 to Form5 in that order; with none left the program ends.
    void closeAllWindows();

    // Shows the main window.
    void start();

    // --- one run at a time ----------------------------------------------
    // While an experiment runs, the controls whose handlers write what the
    // stepping loop reads are disabled, in every window: the run owns the
    // shared state until it stops. A window registers such a control once,
    // when it builds it; one made during a run starts disabled.
    void lockDuringRuns(QWidget* control);
    void setRunActive(bool active);
    bool runActive() const { return runActive_; }

    // Brings the screen up to date with what a running experiment holds back.
    void flushDisplay();

    // --- report window (ProgramReport.cpp) ------------------------------
    // Printing or clearing creates the report window, hidden, when it does
    // not exist.
    void ClearReport() override;
    void PrintToReport(Real y, const QString& text) override;
    // Every print on the report surface since it was last cleared, in order;
    // empty while the report window does not exist.
    std::vector<ReportPrint> reportPrints() const;

private:
    // One row per window: how it is made, whether closing it discards it,
    // and the window while it exists.
    struct WindowSlot {
        QString name;
        std::function<ProgramWindow*(Program&)> create;  // null: no such window yet
        bool discardedOnClose = true;
        QPointer<ProgramWindow> window;
    };
    WindowSlot* slot(const QString& name);
    const WindowSlot* slot(const QString& name) const;
    void forgetOnClose(WindowSlot& slot, ProgramWindow* window);
    void place(ProgramWindow& window);
    Form4* reportWindow() const;

    ExperimentState state_;
    Dialogs& dialogs_;
    std::vector<WindowSlot> windows_;
    // Closed windows on their way to deletion.
    std::vector<QPointer<ProgramWindow>> closed_;
    std::vector<QPointer<QWidget>> lockedDuringRuns_;
    bool runActive_ = false;
};

}  // namespace vexlo
