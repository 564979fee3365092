#include "Form1.h"

#include "Program.h"

#include "core/ExperimentTable.h"

namespace vexlo {

void Form1::wireReportHandlers()
{
    connect(Check5, &QCheckBox::toggled, this, [this] { Check5_Click(); });
}

// "+Создать отчет": ticked shows the report with all printed so far; cleared
// throws the report away.
void Form1::Check5_Click()
{
    if (Check5->isChecked()) {
        program_.open(QStringLiteral("Form4"));
    } else {
        program_.discard(QStringLiteral("Form4"));
    }
}

QString Form1::experimentTable() const { return ExperimentTable(s, formulaChoice()).text(); }

}  // namespace vexlo
