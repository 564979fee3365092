// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help window: the program's description in a box that scrolls, can be
// selected and copied, and takes typing that is lost when the window closes
// (lines of at most BoundedTextBox::MaxLine characters).

#include "windows/kit/BoundedTextBox.h"
#include "windows/program/ProgramWindow.h"

#include <QLabel>
#include <QPushButton>

namespace vexlo {

class Form2 : public ProgramWindow {
    Q_OBJECT
public:
    explicit Form2(Program& program);
    ~Form2() override;

    // Controls, by the names they carry.
    BoundedTextBox* Text1;
    QPushButton* Command1;
    QLabel *Label1, *Label2;

    void Form_Load();
    void Command1_Click();  // "Закрыть"
};

}  // namespace vexlo
