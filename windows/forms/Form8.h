// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// «Отражатель»: a third body with its own place and velocity in the plane.
// Switched on, it makes the run an echo run: every front goes from the
// source to the reflector, and a reflected front from there to the receiver,
// as in a radar speed gun, an ultrasound probe or a bat's call.

#include "windows/kit/Controls.h"
#include "windows/program/ProgramWindow.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace vexlo {

struct ExperimentState;

class Form8 : public ProgramWindow {
    Q_OBJECT
public:
    explicit Form8(Program& program);

    // Controls, by the names they carry.
    QCheckBox* Check1;  // "Отражатель включен"
    QLineEdit *Text1, *Text2, *Text3, *Text4;  // X3n, VX3, Y3n, VY3
    QPushButton* Command1;  // "Закрыть"

    bool on() const { return Check1->isChecked(); }
    // The reflector's place at time T00 and its velocity, each times the
    // unit factor already in `s`, into X(3), Y(3), VX(3), VY(3); an
    // unreadable box fails as the main window's do.
    void read(ExperimentState& s) const;

    void Command1_Click();

    // The tables of rows the window is built of, which set-ups hold.
    static std::span<const RowTable<Form8>> Layout();
};

}  // namespace vexlo
