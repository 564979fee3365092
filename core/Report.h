// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The report surface as the computations write to it: a page 600 units high
// (y = 600 at the top), on which each print starts at x = 0 and the given y,
// and a CR LF pair in the text starts a new line.

#include "Real.h"

#include <QString>

namespace vexlo {

struct ReportPrint {
    double y;
    QString text;
};

class Report {
public:
    virtual ~Report() = default;
    virtual void ClearReport() = 0;
    virtual void PrintToReport(Real y, const QString& text) = 0;
};

// A report nobody reads: for a computation whose table has no place on the page.
class NoReport : public Report {
public:
    void ClearReport() override {}
    void PrintToReport(Real, const QString&) override {}
};

}  // namespace vexlo
