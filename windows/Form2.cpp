#include "Form2.h"

#include "Controls.h"

#include "core/HelpText.h"

namespace vexlo {

Form2::Form2(Program& program) : ProgramWindow(program, QStringLiteral("About  Vexlo4"), QRect(210, 945, 6345, 4095))
{
    Text1 = new BoundedTextBox(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(PxRect(0, 0, 6315, 3375));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    Label1 = Label(this, QStringLiteral("Label1"),
                   "Описание можно прокручивать, выделять и копировать (Ctrl+C).", 0, 3390, 6255);
    Label2 = Label(this, QStringLiteral("Label2"),
                   "Vexlo4: эффект Доплера в модели и по формулам,\n"
                   "чтобы каждую формулу можно было проверить опытом.",
                   120, 3640, 4815, 415);
    Command1 = Button(this, "Command1", "Закрыть", 5040, 3720, 1215, 300);
    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
    Form_Load();
}

Form2::~Form2() = default;

// Each opening after a close starts from a fresh copy of the text.
void Form2::Form_Load()
{
    // The box breaks its lines where the text has CR LF.
    Text1->setPlainText(HelpText().replace(QLatin1String("\r\n"), QLatin1String("\n")));
}

void Form2::Command1_Click() { close(); }

}  // namespace vexlo
