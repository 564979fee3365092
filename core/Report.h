// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The report surface as the computations write to it: a page 600 units high
// (y = 600 at the top), on which each print starts at x = 0 and the given y,
// and a CR LF pair in the text starts a new line.

#include "Real.h"

#include <QString>

#include <functional>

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
    // A print in the program's words: `text`, which `again` makes anew in the
    // language of the moment, from the values it keeps, whenever the language
    // changes while the print is on the report.
    virtual void PrintFollowingLanguage(Real y, const QString& text, std::function<QString()> again)
    {
        (void)again;
        PrintToReport(y, text);
    }
};

// A report nobody reads: for a computation whose table has no place on the page.
class NoReport : public Report {
public:
    void ClearReport() override {}
    void PrintToReport(Real, const QString&) override {}
};

}  // namespace vexlo
