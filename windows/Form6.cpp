#include "Form6.h"

#include "Controls.h"

namespace vexlo {

Form6::Form6(Program& program)
    : ProgramWindow(program, QStringLiteral("Заметки к постановке Vexlo4"), QRect(210, 945, 6345, 4095))
{
    Label1 = Label(this, QStringLiteral("Label1"), "Название", 120, 150, 855);
    Text1 = Box(this, "Text1", 1020, 120, 5205, "");
    Text2 = new QPlainTextEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setGeometry(PxRect(120, 510, 6105, 3060));
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A long word breaks where the line ends, so that no text of any length
    // needs a line wider than the box.
    Text2->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Label2 = Label(this, QStringLiteral("Label2"),
                   "Название и заметка сохраняются\nвместе с постановкой.", 120, 3660, 4815, 415);
    Command1 = Button(this, "Command1", "Закрыть", 5010, 3720, 1215, 300);
    connect(Command1, &QPushButton::clicked, this, &Form6::Command1_Click);
}

void Form6::setNote(const QString& title, const QString& note)
{
    Text1->setText(title);
    Text2->setPlainText(note);
}

void Form6::Command1_Click() { close(); }

}  // namespace vexlo
