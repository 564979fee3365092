// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calculator: one configuration of source and receiver at one moment,
// the receiver given in cartesian or in polar coordinates about the source,
// the frequency it registers by Lorentz's formula or from the retarded
// source position; below, an ion's energy, mass and speed, and the way to
// the centrifuge experiments.

#include "windows/kit/Controls.h"
#include "windows/program/ProgramWindow.h"

#include "core/Real.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <span>

namespace vexlo {

class Dialogs;
class Program;
struct ExperimentState;

class Form3 : public ProgramWindow {
    Q_OBJECT
public:
    explicit Form3(Program& program);

    // Controls, by the names they carry.
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10;
    QLineEdit *Text11, *Text12, *Text13, *Text14, *Text15, *Text16, *Text17, *Text18, *Text19;
    QPushButton *Command1, *Command2, *Command3, *Command4, *Command5, *Command6;
    QRadioButton *Option1, *Option2, *Option3, *Option4;
    QGroupBox *Frame1, *Frame2;
    QLabel* Label14;

    void Command1_Click();  // "Задать координаты"
    void Command2_Click();  // "Рассчитать частоту приема"
    void Command3_Click();  // "E = m * V^2 / 2"
    void Command4_Click();  // "m = 2 * E / V^2"
    void Command5_Click();  // "V = sqrt(2 * E / m)"
    void Command6_Click();  // "Перейти к экспериментам с эффектом Мессбауэра"

    // The tables of rows the window is built of, which set-ups hold.
    static std::span<const RowTable<Form3>> Layout();

private:
    void buildControls();
    // One direction of the ion calculation: reads `first` and `second`, in
    // that order, and writes what `compute` makes of them into `result`.
    void ionDirection(QLineEdit* first, QLineEdit* second, QLineEdit* result,
                      Real (*compute)(ExperimentState&, Real, Real));

    ExperimentState& s;
    Dialogs& dialogs_;
};

}  // namespace vexlo
