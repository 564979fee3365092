// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The report as the core prints it: onto the surface of the report window,
// which printing or clearing creates, hidden, when it does not exist.

#include "core/Report.h"

#include <vector>

namespace vexlo {

class Program;

class ReportPrinter : public Report {
public:
    explicit ReportPrinter(Program& program) : program_(program) {}

    void ClearReport() override;
    void PrintToReport(Real y, const QString& text) override;
    void PrintFollowingLanguage(Real y, const QString& text, std::function<QString()> again) override;
    // Every print on the report surface since it was last cleared, in order;
    // empty while the report window does not exist.
    std::vector<ReportPrint> prints() const;

private:
    Program& program_;
};

}  // namespace vexlo
