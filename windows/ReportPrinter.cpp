// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportPrinter.h"

#include "Form4.h"
#include "Program.h"

namespace vexlo {

void ReportPrinter::ClearReport() { program_.getOrCreate<Form4>().picMain->clear(); }

void ReportPrinter::PrintToReport(Real y, const QString& text) { program_.getOrCreate<Form4>().picMain->print(y, text); }

std::vector<ReportPrint> ReportPrinter::prints() const
{
    const Form4* w = program_.window<Form4>();
    return w ? w->picMain->prints() : std::vector<ReportPrint>{};
}

}  // namespace vexlo
