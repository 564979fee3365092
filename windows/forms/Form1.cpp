// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form1.h"

#include "Form2.h"
#include "Form3.h"
#include "Form9.h"
#include "ExperimentHost.h"
#include "LargePicture.h"

#include "windows/kit/Controls.h"
#include "windows/kit/Language.h"
#include "windows/program/MainMenu.h"
#include "windows/program/Program.h"
#include "windows/program/Setups.h"
#include "windows/run/RunStatusBar.h"

#include "core/Messages.h"
#include "surfaces/PictureBox.h"

namespace vexlo {

Form1::Form1(Program& program)
    : ProgramWindow(program, "Vexlo4", QRect(60, 450, 11880, 8310)), s(program.state()), dialogs_(program.dialogs())
{
    buildControls();
    buildStatusBar();
    buildMenuBar();
    orderTabs();
    TakeDroppedSetups(*this, program);
    run_ = std::make_unique<ExperimentHost>(*this, program, gridLayer_);
    wireHandlers();
    Form_Load();
}

Form1::~Form1() = default;

namespace {

// The layout of the main window in twips, one row per control.
const BoxRow<Form1> Boxes[] = {
    // Positions and speeds of the two bodies.
    {.box = &Form1::Text1, .name = "Text1", .caption = "X1n",
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Координата X приемника в момент T00, м (км)"),
     .label = {.left = 120, .top = 5160, .width = 375}, .place = {.left = 480, .top = 5160, .width = 855},
     .startText = "86,60254"},
    {.box = &Form1::Text3, .name = "Text3", .caption = "VX1",
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Скорость приемника вдоль оси X, м/с (км/с)"),
     .label = {.left = 1440, .top = 5160, .width = 375}, .place = {.left = 1800, .top = 5160, .width = 855},
     .startText = "6"},
    {.box = &Form1::Text2, .name = "Text2", .caption = "X2n",
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Координата X источника в момент T00, м (км)"),
     .label = {.left = 120, .top = 5520, .width = 375}, .place = {.left = 480, .top = 5520, .width = 855},
     .startText = "50"},
    {.box = &Form1::Text4, .name = "Text4", .caption = "VX2",
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Скорость источника вдоль оси X, м/с (км/с)"),
     .label = {.left = 1440, .top = 5520, .width = 375}, .place = {.left = 1800, .top = 5520, .width = 855},
     .startText = "10"},
    {.box = &Form1::Text5, .name = "Text5", .caption = "Y1n",
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Координата Y приемника в момент T00, м (км)"),
     .label = {.left = 120, .top = 5880, .width = 495}, .place = {.left = 480, .top = 5880, .width = 855},
     .startText = "50"},
    {.box = &Form1::Text7, .name = "Text7", .caption = "VY1",
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Скорость приемника вдоль оси Y, м/с (км/с)"),
     .label = {.left = 1440, .top = 5880, .width = 375}, .place = {.left = 1800, .top = 5880, .width = 855},
     .startText = "0"},
    {.box = &Form1::Text6, .name = "Text6", .caption = "Y2n",
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Координата Y источника в момент T00, м (км)"),
     .label = {.left = 120, .top = 6240, .width = 495}, .place = {.left = 480, .top = 6240, .width = 855},
     .startText = "0"},
    {.box = &Form1::Text8, .name = "Text8", .caption = "VY2",
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Скорость источника вдоль оси Y, м/с (км/с)"),
     .label = {.left = 1440, .top = 6240, .width = 375}, .place = {.left = 1800, .top = 6240, .width = 855},
     .startText = "0"},
    // The current state during a run.
    {.box = &Form1::Text13, .name = "Text13", .caption = "X1=",
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Текущая координата X приемника во время опыта, м"),
     .label = {.left = 2760, .top = 5190, .width = 375}, .place = {.left = 3120, .top = 5160, .width = 1935},
     .startText = "Text13", .setup = SetupRole::Shown},
    {.box = &Form1::Text14, .name = "Text14", .caption = "X2=",
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Текущая координата X источника во время опыта, м"),
     .label = {.left = 2760, .top = 5520, .width = 375}, .place = {.left = 3120, .top = 5460, .width = 1935},
     .startText = "Text14", .setup = SetupRole::Shown},
    {.box = &Form1::Text15, .name = "Text15", .caption = "Y1=",
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Текущая координата Y приемника во время опыта, м"),
     .label = {.left = 2760, .top = 5820, .width = 375}, .place = {.left = 3120, .top = 5760, .width = 1935},
     .startText = "Text15", .setup = SetupRole::Shown},
    {.box = &Form1::Text16, .name = "Text16", .caption = "Y2=",
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Текущая координата Y источника во время опыта, м"),
     .label = {.left = 2760, .top = 6105, .width = 375}, .place = {.left = 3120, .top = 6060, .width = 1935},
     .startText = "Text16", .setup = SetupRole::Shown},
    {.box = &Form1::Text11, .name = "Text11", .caption = QT_TRANSLATE_NOOP("Captions", "R, м="),
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Расстояние R от приемника до точки, где источник начал текущий период, м"),
     .label = {.left = 2655, .top = 6360, .width = 495}, .place = {.left = 3120, .top = 6360, .width = 1935},
     .startText = "Text11", .setup = SetupRole::Shown},
    // The period, step, signal speed, run counters and picture scale.
    {.box = &Form1::Text18, .name = "Text18", .tip = QT_TRANSLATE_NOOP("Tooltips", "Условный период T00, с"),
     .place = {.left = 1440, .top = 6720, .width = 495}, .startText = "5"},
    {.box = &Form1::Text9, .name = "Text9", .caption = QT_TRANSLATE_NOOP("Captions", " шаг, с"),
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Шаг модели по времени, с"),
     .label = {.left = 2040, .top = 6750, .width = 615}, .place = {.left = 2640, .top = 6720, .width = 615},
     .startText = "1E-3"},
    {.box = &Form1::Text12, .name = "Text12", .caption = QT_TRANSLATE_NOOP("Captions", "Vs, м/с (км/с)"),
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Скорость распространения сигнала Vs, м/с (км/с)"),
     .label = {.left = 3300, .top = 6750, .width = 1095}, .place = {.left = 4440, .top = 6720, .width = 615},
     .startText = "20"},
    {.box = &Form1::Text24, .name = "Text24", .caption = QT_TRANSLATE_NOOP("Captions", "Nv0, шт="),
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Число периодов передатчика в одном условном периоде T00"),
     .label = {.left = 120, .top = 7050, .width = 735}, .place = {.left = 960, .top = 7020, .width = 975},
     .startText = "Text24", .setup = SetupRole::Shown},
    {.box = &Form1::Text20, .name = "Text20", .caption = QT_TRANSLATE_NOOP("Captions", "№ условного периода Т00 ="),
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Номер текущего условного периода"),
     .label = {.left = 2160, .top = 7050, .width = 2175}, .place = {.left = 4440, .top = 7020, .width = 615},
     .startText = "0", .setup = SetupRole::Shown},
    {.box = &Form1::Text10, .name = "Text10", .caption = "NC0",
     .tip = QT_TRANSLATE_NOOP("Tooltips", "NC0: число шагов модели между обновлениями рисунка и окошек"),
     .label = {.left = 4410, .top = 8070, .width = 375}, .place = {.left = 4770, .top = 8040, .width = 375},
     .startText = "20"},
    // 12 px right and 8 px narrower (the width of Text27) than 8160, 615, so
    // that its caption's longest form, "Масштаб для рисунка,км/см", shows whole.
    {.box = &Form1::Text19, .name = "Text19",
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Масштаб рисунка: метров (километров) на сантиметр сетки"),
     .place = {.left = 8340, .top = 7320, .width = 495}, .startText = "5"},
    {.box = &Form1::Text17, .name = "Text17", .caption = QT_TRANSLATE_NOOP("Captions", "T, с"),
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Текущее время модели, с"),
     .label = {.left = 6240, .top = 7710, .width = 375}, .place = {.left = 6600, .top = 7680, .width = 735},
     .startText = "Text17", .setup = SetupRole::Shown},
    {.box = &Form1::Text21, .name = "Text21",
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Номер файла рисунка: Vexlo, номер, .bmp"),
     .place = {.left = 8400, .top = 8040, .width = 375}, .startText = "1"},
    // Spectral line, single values and graph points.
    {.box = &Form1::Text30, .name = "Text30",
     .tip = QT_TRANSLATE_NOOP("Tooltips",
                              "Скорость ионного пучка в долях c, для которой берутся частоты лазеров опыта"),
     .place = {.left = 7440, .top = 5940, .width = 615}, .startText = "0,338"},
    {.box = &Form1::Text29, .name = "Text29", .caption = "L0(v0)",
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Несмещенная длина волны (нм) или частота (ТГц) спектральной линии"),
     .label = {.left = 8280, .top = 6000, .width = 495}, .place = {.left = 8880, .top = 5970, .width = 735},
     .startText = "656,28"},
    {.box = &Form1::Text23, .name = "Text23", .caption = " dL(dv)=",
     .tip = QT_TRANSLATE_NOOP("Tooltips",
                              "Сдвиг длины волны или частоты линии: результат расчета или измеренный сдвиг для «X=»"),
     .label = {.left = 9600, .top = 6000, .width = 615}, .place = {.left = 10200, .top = 5970, .width = 975},
     .startText = "Text23"},
    {.box = &Form1::Text22, .name = "Text22",
     .tip = QT_TRANSLATE_NOOP("Tooltips", "VXsys: скорость системы отсчета вдоль оси X, м/с"),
     .place = {.left = 8160, .top = 6240, .width = 615}, .startText = "0"},
    {.box = &Form1::Text28, .name = "Text28",
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Alfa: угол между лучом зрения и осью X, градусы"),
     .place = {.left = 8160, .top = 6600, .width = 615}, .startText = "0"},
    {.box = &Form1::Text27, .name = "Text27", .caption = QT_TRANSLATE_NOOP("Captions", "Масштаб графика v/v0, ед/см"),
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Масштаб графика: единиц v/v0 на сантиметр сетки"),
     .label = {.left = 8880, .top = 7350, .width = 2415}, .place = {.left = 11280, .top = 7320, .width = 495},
     .startText = "0,5"},
    {.box = &Form1::Text25, .name = "Text25", .caption = "X",
     .tip = QT_TRANSLATE_NOOP("Tooltips", "X точки графика: скорость в долях Vs или угол Q в градусах"),
     .label = {.left = 9120, .top = 7710, .width = 255}, .place = {.left = 9300, .top = 7680, .width = 735},
     .startText = "0"},
    {.box = &Form1::Text26, .name = "Text26", .caption = "Y",
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Y точки графика: отношение частот v1/v0"),
     .label = {.left = 10140, .top = 7710, .width = 255}, .place = {.left = 10320, .top = 7680, .width = 735},
     .startText = "1"},
};

// A run started inside a running one would share its state: the buttons that
// start one wait during runs. So do those whose handlers write what the loop
// reads: the set-up (places, speeds, Vs, T00, Scale), the single values (Vs,
// places and speeds, T00 with formula (3)), the sweeps (speeds, T00, NC0,
// StepCount), the experiment's points (PeriodNo) and "Li+" (PeriodNo,
// StopFlag, Tcur, R, VX). What only draws or reads stays usable. The run's
// keys are those of other programs' runs and debuggers: F5 starts, Esc
// stops, F6 goes on, F10 makes one step.
const ButtonRow<Form1> Buttons[] = {
    {.button = &Form1::Command1, .name = "Command1", .caption = QT_TRANSLATE_NOOP("Captions", "Начать эксперимент"),
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Начать вычислительный эксперимент с начальных положений тел"),
     .place = {.left = 120, .top = 7320, .width = 1815}, .click = &Form1::Command1_Click, .lock = WaitsDuringRuns,
     .shortcut = "F5"},
    {.button = &Form1::Command2, .name = "Command2", .caption = QT_TRANSLATE_NOOP("Captions", "Остановить"),
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Остановить эксперимент в конце текущего шага"),
     .place = {.left = 120, .top = 8040, .width = 1095}, .click = &Form1::Command2_Click, .shortcut = "Esc"},
    {.button = &Form1::Command3, .name = "Command3", .caption = QT_TRANSLATE_NOOP("Captions", "Продолжить"),
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Продолжить остановленный эксперимент"),
     .place = {.left = 1320, .top = 8040, .width = 1155}, .click = &Form1::Command3_Click, .lock = WaitsDuringRuns,
     .shortcut = "F6"},
    {.button = &Form1::Command4, .name = "Command4", .caption = QT_TRANSLATE_NOOP("Captions", "Сделать NC0 шагов"),
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Сделать один шаг эксперимента и остановиться"),
     .place = {.left = 2520, .top = 8040, .width = 1815}, .click = &Form1::Command4_Click, .lock = WaitsDuringRuns,
     .shortcut = "F10"},
    {.button = &Form1::Command5, .name = "Command5", .caption = QT_TRANSLATE_NOOP("Captions", "Очистить рисунок"),
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Стереть рисунок и нарисовать пустую сетку сцены"),
     .place = {.left = 8520, .top = 7005, .width = 1575}, .click = &Form1::Command5_Click},
    {.button = &Form1::Command6, .name = "Command6", .caption = QT_TRANSLATE_NOOP("Captions", "Сохранить рисунок с №"),
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Сохранить рисунок в файл Vexlo, номер, .bmp в текущей папке"),
     .place = {.left = 6240, .top = 8040, .width = 2055}, .click = &Form1::Command6_Click},
    {.button = &Form1::Command7, .name = "Command7",
     .caption = QT_TRANSLATE_NOOP("Captions", "На график экспериментальные точки"),
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Нанести на график наблюдаемые частоты первых 20 периодов последнего опыта"),
     .place = {.left = 5160, .top = 7005, .width = 3255}, .click = &Form1::Command7_Click, .lock = WaitsDuringRuns},
    {.button = &Form1::Command8, .name = "Command8", .caption = QT_TRANSLATE_NOOP("Captions", "About"),
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Открыть описание программы"),
     .place = {.left = 10200, .top = 8040, .width = 735}, .click = &Form1::Command8_Click},
    {.button = &Form1::Command9, .name = "Command9", .caption = QT_TRANSLATE_NOOP("Captions", "Калькулятор"),
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Открыть калькулятор частоты приема для одного положения тел"),
     .place = {.left = 8880, .top = 8040, .width = 1245}, .click = &Form1::Command9_Click},
    {.button = &Form1::Command12, .name = "Command12",
     .caption = QT_TRANSLATE_NOOP("Captions", "Построить график в функции от"),
     .tip = QT_TRANSLATE_NOOP("Tooltips",
                              "Построить график выбранной формулы в функции от величины, выбранной под кнопкой"),
     .place = {.left = 8880, .top = 6285, .width = 2895}, .click = &Form1::Command12_Click, .lock = WaitsDuringRuns},
    {.button = &Form1::Command13, .name = "Command13", .caption = QT_TRANSLATE_NOOP("Captions", "Задать T00, с"),
     .tip = QT_TRANSLATE_NOOP("Tooltips",
                              "Задать условный период T00: найти положения тел на период раньше и нарисовать их"),
     .place = {.left = 120, .top = 6720, .width = 1215}, .click = &Form1::Command13_Click, .lock = WaitsDuringRuns},
    {.button = &Form1::Command14, .name = "Command14", .caption = QT_TRANSLATE_NOOP("Captions", "Очистить график"),
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Нарисовать пустую сетку графика для выбранной величины"),
     .place = {.left = 10200, .top = 7005, .width = 1575}, .click = &Form1::Command14_Click},
    {.button = &Form1::Command15, .name = "Command15", .caption = QT_TRANSLATE_NOOP("Captions", "Поставить точку"),
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Поставить на график точку из окошек X и Y"),
     .place = {.left = 7440, .top = 7680, .width = 1575}, .click = &Form1::Command15_Click},
    {.button = &Form1::Command16, .name = "Command16", .caption = QT_TRANSLATE_NOOP("Captions", "Выход"),
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Закрыть все окна и завершить программу"),
     .place = {.left = 11040, .top = 8040, .width = 735}, .click = &Form1::Command16_Click},
    {.button = &Form1::Command17, .name = "Command17",
     .caption = QT_TRANSLATE_NOOP("Captions", "Расчет по VX1 или VX2 при Alfa="),
     .tip = QT_TRANSLATE_NOOP("Tooltips",
                              "Отношение v/v0, когда движется только приемник (VX1) или только источник (VX2) со "
                              "скоростью X·Vs, при угле луча зрения Alfa"),
     .place = {.left = 5160, .top = 6645, .width = 2895}, .click = &Form1::Command17_Click, .lock = WaitsDuringRuns},
    {.button = &Form1::Command18, .name = "Command18",
     .caption = QT_TRANSLATE_NOOP("Captions", "Расчет и по VX1 и по VX2 с VXsys="),
     .tip = QT_TRANSLATE_NOOP("Tooltips",
                              "Отношение v/v0 и сдвиг линии для заданных положений и скоростей в системе отсчета, "
                              "движущейся вдоль оси X со скоростью VXsys"),
     .place = {.left = 5160, .top = 6285, .width = 2895}, .click = &Form1::Command18_Click, .lock = WaitsDuringRuns},
    {.button = &Form1::Command19, .name = "Command19", .caption = "X=",
     .tip = QT_TRANSLATE_NOOP("Tooltips",
                              "Скорость X в долях Vs по измеренному сдвигу dL линии L0, по формуле Лоренца"),
     .place = {.left = 11280, .top = 5970, .width = 495}, .click = &Form1::Command19_Click, .lock = WaitsDuringRuns},
    {.button = &Form1::Command20, .name = "Command20", .caption = "Li+",
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Частоты лазеров для спектроскопии быстрого пучка ионов лития"),
     .place = {.left = 5160, .top = 5970, .width = 495}, .click = &Form1::Command20_Click, .lock = WaitsDuringRuns},
};

const CheckRow<Form1> Checks[] = {
    {.check = &Form1::Check1, .name = "Check1", .caption = QT_TRANSLATE_NOOP("Captions", "Auto"),
     .tip = QT_TRANSLATE_NOOP("Tooltips",
                              "Автоматический режим; без него опыт останавливается после каждого принятого периода и "
                              "спрашивает, продолжать ли"),
     .place = {.left = 2040, .top = 7320, .width = 735}, .on = true},
    {.check = &Form1::Check4, .name = "Check4", .caption = "+sin",
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Рисовать колебания передатчика синусоидой"),
     .place = {.left = 2040, .top = 7680, .width = 615}, .on = true},
    {.check = &Form1::Check5, .name = "Check5", .caption = QT_TRANSLATE_NOOP("Captions", "+Создать отчет"),
     .tip = QT_TRANSLATE_NOOP("Tooltips",
                              "Выводить отчет в окно отчета; снятый флажок закрывает отчет вместе с его текстом"),
     .place = {.left = 120, .top = 7560, .width = 1575}, .click = &Form1::Check5_Click},
    {.check = &Form1::Check9, .name = "Check9", .caption = QT_TRANSLATE_NOOP("Captions", "+ текст расчетов"),
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Писать на рисунке моменты времени и координаты"),
     .place = {.left = 120, .top = 7800, .width = 1695}, .on = true},
    {.check = &Form1::Check8, .name = "Check8", .caption = "v(4-5)=v(2)*G2/G1",
     .tip = QT_TRANSLATE_NOOP("Tooltips",
                              "Формула Айвса (4-5): формула Лоренца (2) с двумя релятивистскими множителями"),
     .place = {.left = 5250, .top = 5640, .width = 1695}},
    {.check = &Form1::Check12, .name = "Check12", .caption = "v0=v0+dv2",
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Схема поправок на аберрацию (3-2-2) вместо (3-2-1)"),
     .place = {.left = 6870, .top = 5640, .width = 1125}},
    {.check = &Form1::Check10, .name = "Check10", .caption = QT_TRANSLATE_NOOP("Captions", "+взять va, vp для"),
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Взять частоты лазеров опыта при скорости ионов в окошке справа"),
     .place = {.left = 5760, .top = 5970, .width = 1695}, .height = 255},
    {.check = &Form1::Check7, .name = "Check7", .caption = "L/L0",
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Считать отношения длин волн вместо отношений частот"),
     .place = {.left = 11130, .top = 7710, .width = 735}},
};

// The formula, and the variants of (4-4), of which at most one is ticked.
const FrameChild<Form1> Formulas[] = {
    OptionRow<Form1>{.option = &Form1::Option3, .name = "Option3",
                     .caption = QT_TRANSLATE_NOOP("Captions", "Лоренц (2)"),
                     .tip = QT_TRANSLATE_NOOP("Tooltips", "Формула Лоренца (2) по текущим положениям тел"),
                     .place = {.left = 60, .top = 240, .width = 1215}, .chosen = true},
    // 1065 wide rather than 975: at 975 the caption loses its closing bracket;
    // 2 px left of 1320, so that it does not touch Option1.
    OptionRow<Form1>{.option = &Form1::Option2, .name = "Option2",
                     .caption = QT_TRANSLATE_NOOP("Captions", "Сорвел (3)"),
                     .tip = QT_TRANSLATE_NOOP("Tooltips",
                                              "Формула Сорвела (3): луч зрения из точки, где источник излучил сигнал"),
                     .place = {.left = 1290, .top = 240, .width = 1065}},
    OptionRow<Form1>{.option = &Form1::Option1, .name = "Option1",
                     .caption = QT_TRANSLATE_NOOP("Captions", "СТО (4-4) v=v0*( 1-V/Vs)"),
                     .tip = QT_TRANSLATE_NOOP("Tooltips",
                                              "Формула специальной теории относительности (4-4) и ее варианты"),
                     .place = {.left = 2400, .top = 240, .width = 2175}},
    CheckRow<Form1>{.check = &Form1::Check3, .name = "Check3", .caption = "(4-1) v=v(4-4)/G",
                    .tip = QT_TRANSLATE_NOOP("Tooltips",
                                             "Вариант (4-1) формулы СТО; отмечается не больше одного варианта"),
                    .place = {.left = 4560, .top = 240, .width = 1455}, .exclusive = OneAtMost},
    CheckRow<Form1>{.check = &Form1::Check2, .name = "Check2", .caption = "(4-2) v=v0*G/(1-V/Vs)",
                    .tip = QT_TRANSLATE_NOOP("Tooltips",
                                             "Вариант (4-2) формулы СТО; отмечается не больше одного варианта"),
                    .place = {.left = 2880, .top = 480, .width = 1935}, .exclusive = OneAtMost},
    CheckRow<Form1>{.check = &Form1::Check6, .name = "Check6", .caption = "(4-3) v=v0*G/(1+V/Vs)",
                    .tip = QT_TRANSLATE_NOOP("Tooltips",
                                             "Вариант (4-3) формулы СТО; отмечается не больше одного варианта"),
                    .place = {.left = 4800, .top = 480, .width = 2040}, .exclusive = OneAtMost},
    CheckRow<Form1>{.check = &Form1::Check11, .name = "Check11", .caption = "+cos",
                    .tip = QT_TRANSLATE_NOOP("Tooltips",
                                             "Релятивистские множители по проекциям скоростей на луч зрения"),
                    .place = {.left = 6000, .top = 240, .width = 735}},
};

const FrameChild<Form1> Units[] = {
    OptionRow<Form1>{.option = &Form1::Option4, .name = "Option4", .caption = QT_TRANSLATE_NOOP("Captions", "м"),
                     .tip = QT_TRANSLATE_NOOP("Tooltips", "Координаты в метрах, скорости в метрах в секунду"),
                     .place = {.left = 40, .top = 200, .width = 495}, .chosen = true, .click = &Form1::Option4_Click},
    OptionRow<Form1>{.option = &Form1::Option5, .name = "Option5", .caption = QT_TRANSLATE_NOOP("Captions", "км"),
                     .tip = QT_TRANSLATE_NOOP("Tooltips", "Координаты в километрах, скорости в километрах в секунду"),
                     .place = {.left = 40, .top = 400, .width = 540}, .click = &Form1::Option5_Click},
};

const FrameChild<Form1> SweptQuantities[] = {
    OptionRow<Form1>{.option = &Form1::Option6, .name = "Option6", .caption = "VX1",
                     .tip = QT_TRANSLATE_NOOP("Tooltips", "График и расчеты в функции от скорости приемника VX1"),
                     .place = {.left = 120, .top = 120, .width = 615}, .chosen = true},
    OptionRow<Form1>{.option = &Form1::Option7, .name = "Option7", .caption = "VX2",
                     .tip = QT_TRANSLATE_NOOP("Tooltips", "График и расчеты в функции от скорости источника VX2"),
                     .place = {.left = 960, .top = 120, .width = 615}},
    OptionRow<Form1>{.option = &Form1::Option8, .name = "Option8", .caption = QT_TRANSLATE_NOOP("Captions", "углов Q"),
                     .tip = QT_TRANSLATE_NOOP("Tooltips", "График в функции от угла луча зрения Q"),
                     .place = {.left = 1920, .top = 120, .width = 900}},
};

const FrameChild<Form1> Aberrations[] = {
    OptionRow<Form1>{.option = &Form1::Option10, .name = "Option10", .caption = QT_TRANSLATE_NOOP("Captions", "нет"),
                     .tip = QT_TRANSLATE_NOOP("Tooltips", "Без поправок на аберрацию"),
                     .place = {.left = 120, .top = 240, .width = 735}, .chosen = true},
    OptionRow<Form1>{.option = &Form1::Option11, .name = "Option11", .caption = QT_TRANSLATE_NOOP("Captions", "прибл."),
                     .tip = QT_TRANSLATE_NOOP("Tooltips", "Приближенные поправки на аберрацию (3-2)"),
                     .place = {.left = 120, .top = 480, .width = 855}},
    OptionRow<Form1>{.option = &Form1::Option12, .name = "Option12", .caption = QT_TRANSLATE_NOOP("Captions", "точно"),
                     .tip = QT_TRANSLATE_NOOP("Tooltips", "Точные поправки на аберрацию (3-2)"),
                     .place = {.left = 120, .top = 720, .width = 735}},
};

const FrameChild<Form1> PresetButtons[] = {
    ButtonRow<Form1>{.button = &Form1::Command10, .name = "Command10", .caption = QT_TRANSLATE_NOOP("Captions", "звук"),
                     .tip = QT_TRANSLATE_NOOP("Tooltips", "Исходные данные для звука"),
                     .place = {.left = 120, .top = 240, .width = 615}, .click = &Form1::Command10_Click},
    ButtonRow<Form1>{.button = &Form1::Command11, .name = "Command11", .caption = QT_TRANSLATE_NOOP("Captions", "свет"),
                     .tip = QT_TRANSLATE_NOOP("Tooltips", "Исходные данные для света, в километрах"),
                     .place = {.left = 840, .top = 240, .width = 615}, .click = &Form1::Command11_Click},
};

const FrameRow<Form1> Frames[] = {
    {.frame = &Form1::Frame1, .name = "Frame1",
     .caption = QT_TRANSLATE_NOOP("Captions", "теоретические расчеты по формуле"),
     .place = {.left = 5160, .top = 5160, .width = 6735}, .height = 735, .holds = Formulas},
    {.frame = &Form1::Frame2, .name = "Frame2", .caption = "X, VX", .place = {.left = 4440, .top = 7320, .width = 615},
     .height = 645, .holds = Units},
    {.frame = &Form1::Frame3, .name = "Frame3", .caption = "", .place = {.left = 8880, .top = 6540, .width = 2910},
     .height = 375, .holds = SweptQuantities},
    {.frame = &Form1::Frame4, .name = "Frame4", .caption = "dv1, dv2",
     .place = {.left = 5160, .top = 7320, .width = 975}, .height = 975, .holds = Aberrations},
    {.frame = &Form1::Frame5, .name = "Frame5", .caption = QT_TRANSLATE_NOOP("Captions", "исходные данные"),
     .place = {.left = 2760, .top = 7320, .width = 1575}, .height = 615, .holds = PresetButtons},
};

// The propagation model, below the bodies' boxes in the one row they leave
// free. Built after the frames: a set-up holds the check boxes in the order
// of their rows, and has held this one after the formulas' since it came.
const CheckRow<Form1> Model[] = {
    {.check = &Form1::EmissionFronts, .name = "EmissionFronts",
     .caption = QT_TRANSLATE_NOOP("Captions", "Фронты от излучения"),
     .tip = QT_TRANSLATE_NOOP("Tooltips",
                              "Каждый фронт растет от своего момента и места излучения, сколько бы их ни было в "
                              "пути; прием находится точно внутри шага. Для тел медленнее сигнала, в режиме Auto"),
     .place = {.left = 120, .top = 6525, .width = 2415}, .lock = WaitsDuringRuns},
};

// Every table, in the order the window is built of them.
const RowTable<Form1> RowTables[] = {Boxes, Buttons, Checks, Frames, Model};

// The order Tab follows: the left part, then the right part, each frame by
// frame, top to bottom and left to right within; the run's buttons come in
// the order of a run (set T00, start, stop, continue, one step); last the
// sound and the pace in the status bar.
const char* const TabOrder[] = {
    // The bodies, their current places, the period, the run.
    "Text1", "Text3", "Text2", "Text4", "Text5", "Text7", "Text6", "Text8",
    "Text13", "Text14", "Text15", "Text16", "Text11", "EmissionFronts",
    "Command13", "Text18", "Text9", "Text12",
    "Text24", "Text20",
    "Command1", "Check1", "Command10", "Command11", "Option4", "Option5",
    "Check5", "Check4", "Check9",
    "Command2", "Command3", "Command4", "Text10",
    // The formulas, the single values, the graphs, the picture.
    "Option3", "Option2", "Option1", "Check3", "Check11", "Check2", "Check6",
    "Check8", "Check12",
    "Command20", "Check10", "Text30", "Text29", "Text23", "Command19",
    "Command18", "Text22", "Command12",
    "Command17", "Text28", "Option6", "Option7", "Option8",
    "Command7", "Command5", "Command14",
    "Option10", "Option11", "Option12", "Text19", "Text27",
    "Text17", "Command15", "Text25", "Text26", "Check7",
    "Command6", "Text21", "Command9", "Command8", "Command16",
    // The status bar: the picture's fit and «Крупно», the sound, the pace.
    "FitButton", "FitPeriod", "LargeButton", "SignalButton", "SoundCheck", "SoundChoice", "SoundTone", "PaceBox",
};

}  // namespace

void Form1::buildControls()
{
    ClientArea = new QWidget(this);
    ClientArea->setObjectName(QStringLiteral("ClientArea"));
    ClientArea->setGeometry(rect());
    QWidget* const client = ClientArea;

    Picture1 = new PictureBox(client, PxRect(45, 0, 11805, 5130));
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Describe(Picture1, nullptr,
             QT_TRANSLATE_NOOP("Tooltips", "Рисунок опыта и графиков; щелчок по графику ставит точку в окошки X и Y"));

    // The scale's caption, 5 px further left and 16 px wider than 6240, 1935,
    // to reach its box: the presets and the unit switch lengthen it.
    Label14 = Label(client, QStringLiteral("Label14"), QT_TRANSLATE_NOOP("Captions", "Масштаб рисунка, м/см"),
                    {.left = 6165, .top = 7350, .width = 2175});
    BuildLayout(*this, client, Layout());
    // The frame of the graph's quantity has no caption: the button above it
    // reads on into its options ("в функции от" "VX1").
    FollowLanguage(Frame3, "name", [this] { Frame3->setAccessibleName(Tr("Captions", "График в функции от")); });
}

void Form1::orderTabs() { SetReadingOrder(*this, TabOrder); }

// Below the client area of the layout, which grows by the bar's height:
// every control keeps its place.
void Form1::buildStatusBar()
{
    constexpr int StatusBarHeight = 360;  // twips
    StatusBar = new RunStatusBar(ClientArea);
    StatusBar->setGeometry(0, ClientArea->height(), width(), Px(StatusBarHeight));
    StatusBar->lower();  // under the boxes of the bottom row, whose last pixel row reaches it
    ClientArea->resize(width(), ClientArea->height() + Px(StatusBarHeight));
}

// Above the client area, which moves down by the bar's height: every control
// keeps its place in it.
void Form1::buildMenuBar()
{
    MenuBar = BuildMenuBar(*this, program_, MainMenuRows());
    ClientArea->move(0, MenuBar->height());
    setLayoutSize(QSize(width(), MenuBar->height() + ClientArea->height()));
}

void Form1::wireHandlers()
{
    wireExperimentHandlers();
    wireGraphHandlers();
    wireSeriesHandlers();
    connect(StatusBar->FitButton, &QToolButton::clicked, this, &Form1::FitButton_Click);
    connect(StatusBar->LargeButton, &QToolButton::clicked, this, [this] { program_.open<LargePicture>(); });
    connect(StatusBar->SignalButton, &QToolButton::clicked, this, [this] { program_.open<Form9>(); });
}

std::span<const RowTable<Form1>> Form1::Layout() { return RowTables; }

std::span<const TableRow<Form1>> Form1::Tables()
{
    static const TableRow<Form1> tables[] = {
        {"experiment", [](Form1& w) { return w.experimentTable(); }},
        {"sweep", [](Form1& w) { return w.sweepTable(); }},
        {"ions", [](Form1& w) { return w.ionBeamTable(); }},
        {"series", [](Form1& w) { return w.seriesTable(); }},
    };
    return tables;
}

FormulaChoice Form1::formulaChoice() const
{
    FormulaChoice f;
    f.formula = Option1->isChecked()   ? FormulaChoice::Formula::Relativity44
                : Option2->isChecked() ? FormulaChoice::Formula::Retarded3
                                       : FormulaChoice::Formula::Lorentz2;
    f.ives45 = Check8->isChecked();
    f.variant41 = Check3->isChecked();
    f.variant42 = Check2->isChecked();
    f.variant43 = Check6->isChecked();
    f.projectOnSight = Check11->isChecked();
    f.aberration = Option12->isChecked()   ? FormulaChoice::Aberration::Exact
                   : Option11->isChecked() ? FormulaChoice::Aberration::Approximate
                                           : FormulaChoice::Aberration::None;
    f.correctSourceFirst = Check12->isChecked();
    f.wavelengths = Check7->isChecked();
    return f;
}

void Form1::flushDisplay() { run_->present(); }

void Form1::Command8_Click() { program_.open<Form2>(); }

void Form1::Command9_Click() { program_.open<Form3>(); }

void Form1::Command16_Click() { program_.closeAllWindows(); }

}  // namespace vexlo
