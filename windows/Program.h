#pragma once
// The running program: the one ExperimentState, the dialogs and the five
// windows. The main window opens at start; the others on request.

#include "Dialogs.h"

#include "core/ExperimentState.h"
#include "core/Report.h"

#include <QPointer>

#include <memory>
#include <vector>

namespace vexlo {

class Form1;
class Form4;
class ProgramWindow;

class Program : public Report {
public:
    explicit Program(Dialogs& dialogs);
    ~Program() override;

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

    // --- report window (ProgramReport.cpp) ---
    // Printing or clearing creates the report window, hidden, when it does
    // not exist.
    void ClearReport() override;
    void PrintToReport(Real y, const QString& text) override;
    // Shows the report window, creating it first when it does not exist.
    void showReport();
    // Destroys the report window and everything printed on it.
    void destroyReport();

private:
    ExperimentState state_;
    Dialogs& dialogs_;
    std::unique_ptr<Form1> form1_;

    // --- report window (ProgramReport.cpp) ---
    Form4& reportWindow();
    void deleteReportWindows();
    QPointer<Form4> form4_;
    // Closed report windows on their way to deletion.
    std::vector<QPointer<Form4>> closedReports_;
};

}  // namespace vexlo
