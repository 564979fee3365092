// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A report surface that writes down every print (y and text) and every
// clear, for tests that check what was printed where.

#include "core/Report.h"

#include <cstddef>
#include <vector>

namespace vexlo::test {

class RecordingReport : public Report {
public:
    void ClearReport() override { clears.push_back(prints.size()); }
    void PrintToReport(Real y, const QString& text) override { prints.push_back({y.value(), text}); }

    std::vector<ReportPrint> prints;  // in order, across clears
    std::vector<std::size_t> clears;  // how many prints had been made at each clear
};

}  // namespace vexlo::test
