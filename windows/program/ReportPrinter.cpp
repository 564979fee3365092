// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportPrinter.h"

#include "Program.h"

#include "windows/forms/Form4.h"

namespace vexlo {

void ReportPrinter::ClearReport() { program_.getOrCreate<Form4>().clearReport(); }

void ReportPrinter::PrintToReport(Real y, const QString& text) { program_.getOrCreate<Form4>().printToReport(y, text); }

void ReportPrinter::PrintFollowingLanguage(Real y, const QString& text, std::function<QString()> again)
{
    program_.getOrCreate<Form4>().printToReport(y, text, std::move(again));
}

std::vector<ReportPrint> ReportPrinter::prints() const
{
    const Form4* w = program_.window<Form4>();
    return w ? w->picMain->prints() : std::vector<ReportPrint>{};
}

}  // namespace vexlo
