#include "Program.h"

#include "Form1.h"
#include "Form4.h"

namespace vexlo {

Program::Program(Dialogs& dialogs) : dialogs_(dialogs) { form1_ = std::make_unique<Form1>(*this); }

Program::~Program() { deleteReportWindows(); }

ProgramWindow* Program::window(const QString& name)
{
    if (name == QLatin1String("Form1"))
        return form1_.get();
    if (name == QLatin1String("Form4"))
        return form4_.data();
    return nullptr;
}

void Program::start() { form1_->show(); }

// The help and calculator windows are still to come; their buttons exist.
void Program::openHelp() {}

void Program::openCalculator() {}

void Program::closeAllWindows()
{
    for (const char* name : {"Form1", "Form2", "Form3", "Form4", "Form5"})
        if (ProgramWindow* w = window(QString::fromLatin1(name)))
            w->close();
}

}  // namespace vexlo

namespace vexlo {

void Program::flushDisplay() { form1_->flushDisplay(); }

}  // namespace vexlo
