// SPDX-License-Identifier: GPL-3.0-or-later
// The formula controls and the single values: a formula evaluated for the
// typed bodies or for one moving body, and a speed from a measured line shift.

#include "Form1.h"

#include "windows/kit/HandlerStages.h"

#include "core/Formulas.h"
#include "core/NumberText.h"
#include "core/SingleValues.h"
#include "core/Texts.h"

namespace vexlo {

bool Form1::evaluateFormula()
{
    if (EvaluateFormula(s, formulaChoice()) == FormulaOutcome::SpeedsNotBelowSignal) {
        dialogs_.message(MainTitle,
                         Tr("Messages", "Скорости источника и приемника должны быть меньше скорости сигнала"));
        return false;
    }
    Text26->setText(FormatNumber(FormulaRatio(s)));
    Text23->setText(FormatNumber(FormulaShift(s)));
    return true;
}

namespace {

MovingBody ChosenBody(const QRadioButton* receiver, const QRadioButton* source)
{
    return receiver->isChecked() ? MovingBody::Receiver
           : source->isChecked() ? MovingBody::Source
                                 : MovingBody::Neither;
}

}  // namespace

// "Расчет и по VX1 и по VX2 с VXsys=": both bodies as typed, their speeds
// taken in the frame that moves along X at VXsys.
void Form1::Command18_Click()
{
    const bool read = ReadingStage(dialogs_, MainTitle, [&] {
        s.VXsys = BoxNumber(Text22);
        s.Vs = BoxNumber(Text12);
        s.L0 = BoxNumber(Text29);
        s.X[1] = BoxNumber(Text1);
        s.Y[1] = BoxNumber(Text5);
        s.VX[1] = BoxNumber(Text3) - s.VXsys;
        s.VY[1] = 0;
        s.X[2] = BoxNumber(Text2);
        s.Y[2] = BoxNumber(Text6);
        s.VX[2] = BoxNumber(Text4) - s.VXsys;
        s.VY[2] = 0;
    });
    if (!read)
        return;

    ComputingStage(dialogs_, MainTitle, SolutionMessage(), [&] {
        SetLineOfSightFor(s, formulaChoice().formula);
        Text28->setText(FormatNumber(s.Q * s.DegPerRad));
        evaluateFormula();
    });
}

// Both bodies at rest, the line of sight at Alfa (typed in degrees).
void Form1::readAlfaWithBodiesAtRest()
{
    s.VX[1] = 0;
    s.VX[2] = 0;
    s.Q = BoxNumber(Text28) / s.DegPerRad;
}

// "Расчет по VX1 или VX2 при Alfa=": only the receiver or only the source
// moves, at X·Vs, the line of sight at Alfa.
void Form1::Command17_Click()
{
    const bool read = ReadingStage(dialogs_, MainTitle, [&] {
        s.Aux1 = BoxNumber(Text25);
        s.L0 = BoxNumber(Text29);
        s.Vs = BoxNumber(Text12);
        readAlfaWithBodiesAtRest();
    });
    if (!read)
        return;

    ComputingStage(dialogs_, MainTitle, SolutionMessage(), [&] {
        SetSpeedOfMovingBody(s, ChosenBody(Option6, Option7));
        evaluateFormula();
    });
}

// "X=": the speed, in units of Vs, at which formula (2) shifts the line L0
// by the dL shown. With neither body moving there is no speed to show, and
// X keeps its text.
void Form1::Command19_Click()
{
    const bool read = ReadingStage(dialogs_, MainTitle, [&] {
        s.L0 = BoxNumber(Text29);
        s.dL = BoxNumber(Text23);
        readAlfaWithBodiesAtRest();
    });
    if (!read)
        return;

    ComputingStage(dialogs_, MainTitle, SolutionMessage(), [&] {
        if (const auto X = SpeedFromLineShift(s, Check7->isChecked(), ChosenBody(Option6, Option7)))
            Text25->setText(FormatNumber(*X));
    });
}

}  // namespace vexlo
