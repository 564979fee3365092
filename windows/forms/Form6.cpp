// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form6.h"

#include "windows/kit/Controls.h"
#include "windows/kit/Language.h"
#include "windows/program/Setups.h"

#include "core/Texts.h"

#include <algorithm>

namespace vexlo {

namespace {

// The order Tab follows: the title, the note, the button.
const char* const TabOrder[] = {"Text1", "Text2", "Command1"};

}  // namespace

Form6::Form6(Program& program)
    : ProgramWindow(program, QT_TRANSLATE_NOOP("Windows", "Заметки к постановке Vexlo4"), QRect(210, 945, 6345, 4095))
{
    Label1 = Label(this, QStringLiteral("Label1"), QT_TRANSLATE_NOOP("Captions", "Название"),
                   {.left = 120, .top = 150, .width = 855});
    Text1 = Box(this, "Text1", {.left = 1020, .top = 120, .width = 5205}, "");
    Describe(Text1, QT_TRANSLATE_NOOP("Captions", "Название"), QT_TRANSLATE_NOOP("Tooltips", "Название постановки"));
    Text2 = new BoundedTextBox(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setGeometry(PxRect(120, 510, 6105, 3060));
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A long word breaks where the line ends, so that no text of any length
    // needs a line wider than the box.
    Text2->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Tab goes on to the button, as in every other box, rather than into the note.
    Text2->setTabChangesFocus(true);
    Describe(Text2, nullptr,
             QT_TRANSLATE_NOOP("Tooltips", "Заметка к постановке: что нажимать и что должно получиться"));
    Label2 = Label(this, QStringLiteral("Label2"),
                   QT_TRANSLATE_NOOP("Captions", "Название и заметка сохраняются\nвместе с постановкой."),
                   {.left = 120, .top = 3660, .width = 4815}, 415);
    Command1 = Button(this, "Command1", QT_TRANSLATE_NOOP("Captions", "Закрыть"),
                      {.left = 5010, .top = 3720, .width = 1215}, 300);
    Describe(Command1, QT_TRANSLATE_NOOP("Captions", "Закрыть"),
             QT_TRANSLATE_NOOP("Tooltips", "Закрыть заметки; они остаются до следующего сохранения"));
    SetReadingOrder(*this, TabOrder);
    connect(Command1, &QPushButton::clicked, this, &Form6::Command1_Click);
    FollowLanguage(this, "note", [this] { showNote(); });
    setLeastSize(QSize(Px(3000), Px(2400)));
}

void Form6::layoutScaled(double factor)
{
    if (factor != 1 || squeeze() == QSize(0, 0))
        return;
    const int w = width(), h = height(), margin = Px(120);
    Text1->resize(w - Text1->x() - margin, Text1->height());
    Command1->move(w - margin - Command1->width(), h - margin - Command1->height());
    // Beside the button while the remark fits there, else above it.
    const bool beside = Label2->width() + 2 * margin <= Command1->x();
    const int remarkTop = beside ? Command1->y() - 4 : Command1->y() - 4 - Label2->height();
    Label2->setGeometry(margin, remarkTop, std::min(Label2->width(), w - 2 * margin), Label2->height());
    Text2->setGeometry(margin, Text2->y(), w - 2 * margin, remarkTop - 6 - Text2->y());
}

void Form6::setNote(const QString& title, const QString& note)
{
    titleSource_ = title;
    noteSource_ = note;
    titleShown_ = Text1->text();
    noteShown_ = this->note();
    showNote();
}

void Form6::showNote()
{
    if (Text1->text() == titleShown_) {
        Text1->setText(ExperimentText(titleSource_));
        titleShown_ = Text1->text();
    }
    if (note() == noteShown_) {
        Text2->replaceText(ExperimentText(noteSource_));
        noteShown_ = this->note();
    }
}

QString Form6::titleToSave() const { return title() == titleShown_ ? titleSource_ : title(); }

QString Form6::noteToSave() const { return note() == noteShown_ ? noteSource_ : note(); }

void Form6::Command1_Click() { close(); }

}  // namespace vexlo
