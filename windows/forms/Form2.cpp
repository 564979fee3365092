// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form2.h"

#include "windows/kit/Controls.h"
#include "windows/kit/Language.h"

#include "core/HelpText.h"

namespace vexlo {

namespace {

// The order Tab follows: the text, then its button.
const char* const TabOrder[] = {"Text1", "Command1"};

}  // namespace

Form2::Form2(Program& program) : ProgramWindow(program, "About  Vexlo4", QRect(210, 945, 6345, 4095))
{
    Text1 = new BoundedTextBox(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(PxRect(0, 0, 6315, 3375));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab goes on to the button, as in every other box, rather than into the text.
    Text1->setTabChangesFocus(true);

    Label1 = Label(this, QStringLiteral("Label1"),
                   QT_TRANSLATE_NOOP("Captions", "Описание можно прокручивать, выделять и копировать (Ctrl+C)."),
                   {.left = 0, .top = 3390, .width = 6255});
    Label2 = Label(this, QStringLiteral("Label2"),
                   QT_TRANSLATE_NOOP("Captions",
                                     "Vexlo4: эффект Доплера в модели и по формулам,\n"
                                     "чтобы каждую формулу можно было проверить опытом."),
                   {.left = 120, .top = 3640, .width = 4815}, 415);
    Command1 = Button(this, "Command1", QT_TRANSLATE_NOOP("Captions", "Закрыть"),
                      {.left = 5040, .top = 3720, .width = 1215}, 300);
    Describe(Command1, QT_TRANSLATE_NOOP("Captions", "Закрыть"), QT_TRANSLATE_NOOP("Tooltips", "Закрыть описание"));
    Describe(Text1, nullptr,
             QT_TRANSLATE_NOOP("Tooltips", "Описание программы: как ставить опыт, выбирать формулы, строить графики"));
    SetReadingOrder(*this, TabOrder);
    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
    // The description in the language of the moment; what was typed into it goes.
    FollowLanguage(Text1, "text", [this] { Form_Load(); });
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
