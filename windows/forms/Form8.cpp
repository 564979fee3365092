// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form8.h"

#include "windows/kit/Controls.h"
#include "windows/kit/HandlerStages.h"

#include "core/ExperimentState.h"

namespace vexlo {

namespace {

// The reflector's place at time T00 and its velocity, laid out as the main
// window lays out those of the receiver and the source.
const BoxRow<Form8> Boxes[] = {
    {.box = &Form8::Text1, .name = "Text1", .caption = "X3n",
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Координата X отражателя в момент T00, м (км)"),
     .label = {.left = 120, .top = 450, .width = 375}, .place = {.left = 480, .top = 420, .width = 855},
     .startText = "150"},
    {.box = &Form8::Text2, .name = "Text2", .caption = "VX3",
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Скорость отражателя вдоль оси X, м/с (км/с)"),
     .label = {.left = 1440, .top = 450, .width = 375}, .place = {.left = 1800, .top = 420, .width = 855},
     .startText = "-2"},
    {.box = &Form8::Text3, .name = "Text3", .caption = "Y3n",
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Координата Y отражателя в момент T00, м (км)"),
     .label = {.left = 120, .top = 810, .width = 495}, .place = {.left = 480, .top = 780, .width = 855},
     .startText = "0"},
    {.box = &Form8::Text4, .name = "Text4", .caption = "VY3",
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Скорость отражателя вдоль оси Y, м/с (км/с)"),
     .label = {.left = 1440, .top = 810, .width = 375}, .place = {.left = 1800, .top = 780, .width = 855},
     .startText = "0"},
};

// The switch waits during a run, as the choice of the model does: a run
// keeps the kind it started with.
const CheckRow<Form8> Checks[] = {
    {.check = &Form8::Check1, .name = "Check1", .caption = QT_TRANSLATE_NOOP("Captions", "Отражатель включен"),
     .tip = QT_TRANSLATE_NOOP("Tooltips",
                              "Опыт с эхом: каждый фронт идет от источника к отражателю, а отраженный фронт — от "
                              "места и момента отражения к приемнику; приемник может стоять рядом с источником, как "
                              "в радаре"),
     .place = {.left = 120, .top = 120, .width = 2535}, .lock = WaitsDuringRuns},
};

const ButtonRow<Form8> Buttons[] = {
    {.button = &Form8::Command1, .name = "Command1", .caption = QT_TRANSLATE_NOOP("Captions", "Закрыть"),
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Закрыть окно; закрытое, оно забывает отражатель, и опыты идут без него"),
     .place = {.left = 1800, .top = 1140, .width = 855}, .click = &Form8::Command1_Click},
};

// Every table, in the order the window is built of them.
const RowTable<Form8> RowTables[] = {Checks, Boxes, Buttons};

// The order Tab follows: the switch, the place and velocity row by row, the button.
const char* const TabOrder[] = {"Check1", "Text1", "Text2", "Text3", "Text4", "Command1"};

}  // namespace

std::span<const RowTable<Form8>> Form8::Layout() { return RowTables; }

Form8::Form8(Program& program)
    : ProgramWindow(program, QT_TRANSLATE_NOOP("Windows", "Отражатель"), QRect(8400, 4500, 2775, 1515))
{
    BuildLayout(*this, this, Layout());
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
