#pragma once
// The notes window: the title and the teacher's note of a set-up, shown when
// a set-up with a note is opened, editable, and saved with the set-up.
// Closing it only hides it: the note stays for the next save.

#include "BoundedTextBox.h"
#include "ProgramWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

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
    QString note() const { return Text2->toPlainText(); }
    // Shows `title` and `note` in the boxes.
    void setNote(const QString& title, const QString& note);
    void Command1_Click();

protected:
    // Narrower or lower than its layout on a small screen: the note as large
    // as the window leaves it, the remark and the button below it.
    void layoutScaled(double factor) override;
};

}  // namespace vexlo
