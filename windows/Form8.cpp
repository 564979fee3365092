// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form8.h"

#include "Controls.h"
#include "HandlerStages.h"

#include "core/ExperimentState.h"

namespace vexlo {

namespace {

// The reflector's place at time T00 and its velocity, laid out as the main
// window lays out those of the receiver and the source.
const BoxRow<Form8> Boxes[] = {
    {&Form8::Text1, "Text1", "X3n", QT_TRANSLATE_NOOP("Tooltips", "Координата X отражателя в момент T00, м (км)"), 120,
     450, 375, 480, 420, 855, "150"},
    {&Form8::Text2, "Text2", "VX3", QT_TRANSLATE_NOOP("Tooltips", "Скорость отражателя вдоль оси X, м/с (км/с)"), 1440,
     450, 375, 1800, 420, 855, "-2"},
    {&Form8::Text3, "Text3", "Y3n", QT_TRANSLATE_NOOP("Tooltips", "Координата Y отражателя в момент T00, м (км)"), 120,
     810, 495, 480, 780, 855, "0"},
    {&Form8::Text4, "Text4", "VY3", QT_TRANSLATE_NOOP("Tooltips", "Скорость отражателя вдоль оси Y, м/с (км/с)"), 1440,
     810, 375, 1800, 780, 855, "0"},
};

// The switch waits during a run, as the choice of the model does: a run
// keeps the kind it started with.
const CheckRow<Form8> Checks[] = {
    {&Form8::Check1, "Check1", QT_TRANSLATE_NOOP("Captions", "Отражатель включен"),
     QT_TRANSLATE_NOOP("Tooltips",
                       "Опыт с эхом: каждый фронт идет от источника к отражателю, а отраженный фронт — от места и "
                       "момента отражения к приемнику; приемник может стоять рядом с источником, как в радаре"),
     120, 120, 2535, false, CheckHeight, nullptr, WaitsDuringRuns},
};

const ButtonRow<Form8> Buttons[] = {
    {&Form8::Command1, "Command1", QT_TRANSLATE_NOOP("Captions", "Закрыть"),
     QT_TRANSLATE_NOOP("Tooltips", "Закрыть окно; закрытое, оно забывает отражатель, и опыты идут без него"), 1800,
     1140, 855, &Form8::Command1_Click},
};

// The order Tab follows: the switch, the place and velocity row by row, the button.
const char* const TabOrder[] = {"Check1", "Text1", "Text2", "Text3", "Text4", "Command1"};

}  // namespace

Form8::Form8(Program& program)
    : ProgramWindow(program, QT_TRANSLATE_NOOP("Windows", "Отражатель"), QRect(8400, 4500, 2775, 1515))
{
    BuildChecks(*this, this, Checks);
    BuildBoxes(*this, this, Boxes);
    BuildButtons(*this, this, Buttons);
    SetReadingOrder(*this, TabOrder);
}

void Form8::read(ExperimentState& s) const
{
    s.X[3] = BoxNumber(Text1) * s.UnitFactor;
    s.VX[3] = BoxNumber(Text2) * s.UnitFactor;
    s.Y[3] = BoxNumber(Text3) * s.UnitFactor;
    s.VY[3] = BoxNumber(Text4) * s.UnitFactor;
}

void Form8::Command1_Click() { close(); }

}  // namespace vexlo
