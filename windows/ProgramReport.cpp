#include "Program.h"

#include "Form4.h"

namespace vexlo {

namespace {
const QString ReportWindowName = QStringLiteral("Form4");
}

Form4* Program::reportWindow() const
{
    const WindowSlot* s = slot(ReportWindowName);
    return static_cast<Form4*>(s ? s->window.data() : nullptr);
}

void Program::ClearReport() { static_cast<Form4*>(existing(ReportWindowName))->picMain->clear(); }

void Program::PrintToReport(Real y, const QString& text)
{
    static_cast<Form4*>(existing(ReportWindowName))->picMain->print(y, text);
}

std::vector<ReportPrint> Program::reportPrints() const
{
    const Form4* w = reportWindow();
    return w ? w->picMain->prints() : std::vector<ReportPrint>{};
}

}  // namespace vexlo
