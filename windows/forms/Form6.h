// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The notes window: the title and the teacher's note of a set-up, shown when
// a set-up with a note is opened, editable, and saved with the set-up.
// Closing it only hides it: the note stays for the next save.

#include "windows/kit/BoundedTextBox.h"
#include "windows/program/ProgramWindow.h"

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
    // Shows `title` and `note` in the boxes as a set-up's file holds them. A
    // ready experiment's come with the program, in Russian: they show in the
    // language of the moment, and follow a change of the language until they
    // are edited. A title or note of the user's has no translation.
    void setNote(const QString& title, const QString& note);
    // What a set-up saved now holds: a text as its file held it while the
    // user has not edited it, so that a copy follows the language too.
    QString titleToSave() const;
    QString noteToSave() const;
    void Command1_Click();

private:
    // The title and the note in the language of the moment, each where its
    // box still shows what was shown in it.
    void showNote();

    // Each text as its file holds it, and as the box last showed it.
    QString titleSource_, noteSource_, titleShown_, noteShown_;
protected:
    // Narrower or lower than its layout on a small screen: the note as large
    // as the window leaves it, the remark and the button below it.
    void layoutScaled(double factor) override;
};

}  // namespace vexlo
