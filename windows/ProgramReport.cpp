#include "Program.h"

#include "Form4.h"

namespace vexlo {

// The existing report window, or a new one, hidden. A window closed by its
// close box is forgotten at once, so later prints go to a new window even
// before the closed one is deleted.
Form4& Program::reportWindow()
{
    if (!form4_) {
        auto* window = new Form4(dialogs_);
        QObject::connect(window, &Form4::closing, window, [this, window] {
            if (form4_ != window)
                return;
            form4_.clear();
            std::erase_if(closedReports_, [](const QPointer<Form4>& w) { return w.isNull(); });
            closedReports_.emplace_back(window);
        });
        form4_ = window;
    }
    return *form4_;
}

void Program::ClearReport() { reportWindow().picMain->clear(); }

void Program::PrintToReport(Real y, const QString& text) { reportWindow().picMain->print(y, text); }

std::vector<ReportPrint> Program::reportPrints() const
{
    return form4_ ? form4_->picMain->prints() : std::vector<ReportPrint>{};
}

void Program::showReport() { reportWindow().show(); }

void Program::destroyReport() { delete form4_.data(); }

void Program::deleteReportWindows()
{
    delete form4_.data();
    for (const QPointer<Form4>& window : closedReports_)
        delete window.data();
    closedReports_.clear();
}

}  // namespace vexlo
