#pragma once
// The running program: the one ExperimentState, the dialogs and the five
// windows. The main window opens at start; the others on request.

#include "Dialogs.h"

#include "core/ExperimentState.h"
#include "core/Report.h"

#include <QPointer>

#include <memory>

namespace vexlo {

class Form1;
class ProgramWindow;

class Program {
public:
    explicit Program(Dialogs& dialogs);
    ~Program();

    ExperimentState& state() { return state_; }
    Dialogs& dialogs() { return dialogs_; }

    Form1& form1() { return *form1_; }
    // "Form1".."Form5" when that window exists, else null.
    ProgramWindow* window(const QString& name);

    // Shows the main window.
    void start();

    void openHelp();
    void openCalculator();

    // Closes Form1 to Form5 in that order; with none left the program ends.
    void closeAllWindows();

    // Brings the screen up to date with what a running experiment holds back.
    void flushDisplay();

    // Every print on the report surface since it was last cleared, in order;
    // empty while the report window does not exist.
    std::vector<ReportPrint> reportPrints() const;

private:
    ExperimentState state_;
    Dialogs& dialogs_;
    std::unique_ptr<Form1> form1_;
};

}  // namespace vexlo
