#pragma once
// The notes window: the title and the teacher's note of a set-up, shown when
// a set-up with a note is opened, editable, and saved with the set-up.
// Closing it only hides it: the note stays for the next save.

#include "BoundedTextBox.h"
#include "ProgramWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocument>

namespace vexlo {

class Form6 : public ProgramWindow {
    Q_OBJECT
public:
    explicit Form6(Program& program);

    // Controls, by the names they carry.
    QLineEdit* Text1;       // the title
    BoundedTextBox* Text2;  // the note, lines of at most BoundedTextBox::MaxLine characters
    QPushButton* Command1;  // "Закрыть"
    QLabel *Label1, *Label2;

    QString title() const { return Text1->text(); }
    // The note as typed: toPlainText would make its no-break spaces plain ones.
    QString note() const
    {
        return Text2->document()->toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    }
    // Shows `title` and `note` in the boxes.
    void setNote(const QString& title, const QString& note);
    void Command1_Click();
};

}  // namespace vexlo
