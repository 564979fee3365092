// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form1.h"

#include "Controls.h"
#include "Form2.h"
#include "Form3.h"
#include "Form9.h"
#include "ExperimentHost.h"
#include "Language.h"
#include "LargePicture.h"
#include "MainMenu.h"
#include "Program.h"
#include "RunStatusBar.h"
#include "Setups.h"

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
    {&Form1::Text1, "Text1", "X1n", QT_TRANSLATE_NOOP("Tooltips", "Координата X приемника в момент T00, м (км)"), 120,
     5160, 375, 480, 5160, 855, "86,60254"},
    {&Form1::Text3, "Text3", "VX1", QT_TRANSLATE_NOOP("Tooltips", "Скорость приемника вдоль оси X, м/с (км/с)"), 1440,
     5160, 375, 1800, 5160, 855, "6"},
    {&Form1::Text2, "Text2", "X2n", QT_TRANSLATE_NOOP("Tooltips", "Координата X источника в момент T00, м (км)"), 120,
     5520, 375, 480, 5520, 855, "50"},
    {&Form1::Text4, "Text4", "VX2", QT_TRANSLATE_NOOP("Tooltips", "Скорость источника вдоль оси X, м/с (км/с)"), 1440,
     5520, 375, 1800, 5520, 855, "10"},
    {&Form1::Text5, "Text5", "Y1n", QT_TRANSLATE_NOOP("Tooltips", "Координата Y приемника в момент T00, м (км)"), 120,
     5880, 495, 480, 5880, 855, "50"},
    {&Form1::Text7, "Text7", "VY1", QT_TRANSLATE_NOOP("Tooltips", "Скорость приемника вдоль оси Y, м/с (км/с)"), 1440,
     5880, 375, 1800, 5880, 855, "0"},
    {&Form1::Text6, "Text6", "Y2n", QT_TRANSLATE_NOOP("Tooltips", "Координата Y источника в момент T00, м (км)"), 120,
     6240, 495, 480, 6240, 855, "0"},
    {&Form1::Text8, "Text8", "VY2", QT_TRANSLATE_NOOP("Tooltips", "Скорость источника вдоль оси Y, м/с (км/с)"), 1440,
     6240, 375, 1800, 6240, 855, "0"},
    // The current state during a run.
    {&Form1::Text13, "Text13", "X1=", QT_TRANSLATE_NOOP("Tooltips", "Текущая координата X приемника во время опыта, м"),
     2760, 5190, 375, 3120, 5160, 1935, "Text13"},
    {&Form1::Text14, "Text14", "X2=", QT_TRANSLATE_NOOP("Tooltips", "Текущая координата X источника во время опыта, м"),
     2760, 5520, 375, 3120, 5460, 1935, "Text14"},
    {&Form1::Text15, "Text15", "Y1=", QT_TRANSLATE_NOOP("Tooltips", "Текущая координата Y приемника во время опыта, м"),
     2760, 5820, 375, 3120, 5760, 1935, "Text15"},
    {&Form1::Text16, "Text16", "Y2=", QT_TRANSLATE_NOOP("Tooltips", "Текущая координата Y источника во время опыта, м"),
     2760, 6105, 375, 3120, 6060, 1935, "Text16"},
    {&Form1::Text11, "Text11", QT_TRANSLATE_NOOP("Captions", "R, м="),
     QT_TRANSLATE_NOOP("Tooltips", "Расстояние R от приемника до точки, где источник начал текущий период, м"), 2655,
     6360, 495, 3120, 6360, 1935, "Text11"},
    // The period, step, signal speed, run counters and picture scale.
    {&Form1::Text18, "Text18", nullptr, QT_TRANSLATE_NOOP("Tooltips", "Условный период T00, с"), 0, 0, 0, 1440, 6720,
     495, "5"},
    {&Form1::Text9, "Text9", QT_TRANSLATE_NOOP("Captions", " шаг, с"),
     QT_TRANSLATE_NOOP("Tooltips", "Шаг модели по времени, с"), 2040, 6750, 615, 2640, 6720, 615, "1E-3"},
    {&Form1::Text12, "Text12", QT_TRANSLATE_NOOP("Captions", "Vs, м/с (км/с)"),
     QT_TRANSLATE_NOOP("Tooltips", "Скорость распространения сигнала Vs, м/с (км/с)"), 3300, 6750, 1095, 4440, 6720,
     615, "20"},
    {&Form1::Text24, "Text24", QT_TRANSLATE_NOOP("Captions", "Nv0, шт="),
     QT_TRANSLATE_NOOP("Tooltips", "Число периодов передатчика в одном условном периоде T00"), 120, 7050, 735, 960,
     7020, 975, "Text24"},
    {&Form1::Text20, "Text20", QT_TRANSLATE_NOOP("Captions", "№ условного периода Т00 ="),
     QT_TRANSLATE_NOOP("Tooltips", "Номер текущего условного периода"), 2160, 7050, 2175, 4440, 7020, 615, "0"},
    {&Form1::Text10, "Text10", "NC0",
     QT_TRANSLATE_NOOP("Tooltips", "NC0: число шагов модели между обновлениями рисунка и окошек"), 4410, 8070, 375,
     4770, 8040, 375, "20"},
    // 12 px right and 8 px narrower (the width of Text27) than 8160, 615, so
    // that its caption's longest form, "Масштаб для рисунка,км/см", shows whole.
    {&Form1::Text19, "Text19", nullptr,
     QT_TRANSLATE_NOOP("Tooltips", "Масштаб рисунка: метров (километров) на сантиметр сетки"), 0, 0, 0, 8340, 7320, 495,
     "5"},
    {&Form1::Text17, "Text17", QT_TRANSLATE_NOOP("Captions", "T, с"),
     QT_TRANSLATE_NOOP("Tooltips", "Текущее время модели, с"), 6240, 7710, 375, 6600, 7680, 735, "Text17"},
    {&Form1::Text21, "Text21", nullptr, QT_TRANSLATE_NOOP("Tooltips", "Номер файла рисунка: Vexlo, номер, .bmp"), 0, 0,
     0, 8400, 8040, 375, "1"},
    // Spectral line, single values and graph points.
    {&Form1::Text30, "Text30", nullptr,
     QT_TRANSLATE_NOOP("Tooltips", "Скорость ионного пучка в долях c, для которой берутся частоты лазеров опыта"), 0, 0,
     0, 7440, 5940, 615, "0,338"},
    {&Form1::Text29, "Text29", "L0(v0)",
     QT_TRANSLATE_NOOP("Tooltips", "Несмещенная длина волны (нм) или частота (ТГц) спектральной линии"), 8280, 6000,
     495, 8880, 5970, 735, "656,28"},
    {&Form1::Text23, "Text23", " dL(dv)=",
     QT_TRANSLATE_NOOP("Tooltips",
                       "Сдвиг длины волны или частоты линии: результат расчета или измеренный сдвиг для «X=»"),
     9600, 6000, 615, 10200, 5970, 975, "Text23"},
    {&Form1::Text22, "Text22", nullptr,
     QT_TRANSLATE_NOOP("Tooltips", "VXsys: скорость системы отсчета вдоль оси X, м/с"), 0, 0, 0, 8160, 6240, 615, "0"},
    {&Form1::Text28, "Text28", nullptr,
     QT_TRANSLATE_NOOP("Tooltips", "Alfa: угол между лучом зрения и осью X, градусы"), 0, 0, 0, 8160, 6600, 615, "0"},
    {&Form1::Text27, "Text27", QT_TRANSLATE_NOOP("Captions", "Масштаб графика v/v0, ед/см"),
     QT_TRANSLATE_NOOP("Tooltips", "Масштаб графика: единиц v/v0 на сантиметр сетки"), 8880, 7350, 2415, 11280, 7320,
     495, "0,5"},
    {&Form1::Text25, "Text25", "X",
     QT_TRANSLATE_NOOP("Tooltips", "X точки графика: скорость в долях Vs или угол Q в градусах"), 9120, 7710, 255, 9300,
     7680, 735, "0"},
    {&Form1::Text26, "Text26", "Y", QT_TRANSLATE_NOOP("Tooltips", "Y точки графика: отношение частот v1/v0"), 10140,
     7710, 255, 10320, 7680, 735, "1"},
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
    {&Form1::Command1, "Command1", QT_TRANSLATE_NOOP("Captions", "Начать эксперимент"),
     QT_TRANSLATE_NOOP("Tooltips", "Начать вычислительный эксперимент с начальных положений тел"), 120, 7320, 1815,
     &Form1::Command1_Click, WaitsDuringRuns, "F5"},
    {&Form1::Command2, "Command2", QT_TRANSLATE_NOOP("Captions", "Остановить"),
     QT_TRANSLATE_NOOP("Tooltips", "Остановить эксперимент в конце текущего шага"), 120, 8040, 1095,
     &Form1::Command2_Click, Usable, "Esc"},
    {&Form1::Command3, "Command3", QT_TRANSLATE_NOOP("Captions", "Продолжить"),
     QT_TRANSLATE_NOOP("Tooltips", "Продолжить остановленный эксперимент"), 1320, 8040, 1155, &Form1::Command3_Click,
     WaitsDuringRuns, "F6"},
    {&Form1::Command4, "Command4", QT_TRANSLATE_NOOP("Captions", "Сделать NC0 шагов"),
     QT_TRANSLATE_NOOP("Tooltips", "Сделать один шаг эксперимента и остановиться"), 2520, 8040, 1815,
     &Form1::Command4_Click, WaitsDuringRuns, "F10"},
    {&Form1::Command5, "Command5", QT_TRANSLATE_NOOP("Captions", "Очистить рисунок"),
     QT_TRANSLATE_NOOP("Tooltips", "Стереть рисунок и нарисовать пустую сетку сцены"), 8520, 7005, 1575,
     &Form1::Command5_Click},
    {&Form1::Command6, "Command6", QT_TRANSLATE_NOOP("Captions", "Сохранить рисунок с №"),
     QT_TRANSLATE_NOOP("Tooltips", "Сохранить рисунок в файл Vexlo, номер, .bmp в текущей папке"), 6240, 8040, 2055,
     &Form1::Command6_Click},
    {&Form1::Command7, "Command7", QT_TRANSLATE_NOOP("Captions", "На график экспериментальные точки"),
     QT_TRANSLATE_NOOP("Tooltips", "Нанести на график наблюдаемые частоты первых 20 периодов последнего опыта"), 5160,
     7005, 3255, &Form1::Command7_Click, WaitsDuringRuns},
    {&Form1::Command8, "Command8", QT_TRANSLATE_NOOP("Captions", "About"),
     QT_TRANSLATE_NOOP("Tooltips", "Открыть описание программы"), 10200, 8040, 735, &Form1::Command8_Click},
    {&Form1::Command9, "Command9", QT_TRANSLATE_NOOP("Captions", "Калькулятор"),
     QT_TRANSLATE_NOOP("Tooltips", "Открыть калькулятор частоты приема для одного положения тел"), 8880, 8040, 1245,
     &Form1::Command9_Click},
    {&Form1::Command12, "Command12", QT_TRANSLATE_NOOP("Captions", "Построить график в функции от"),
     QT_TRANSLATE_NOOP("Tooltips", "Построить график выбранной формулы в функции от величины, выбранной под кнопкой"),
     8880, 6285, 2895, &Form1::Command12_Click, WaitsDuringRuns},
    {&Form1::Command13, "Command13", QT_TRANSLATE_NOOP("Captions", "Задать T00, с"),
     QT_TRANSLATE_NOOP("Tooltips", "Задать условный период T00: найти положения тел на период раньше и нарисовать их"),
     120, 6720, 1215, &Form1::Command13_Click, WaitsDuringRuns},
    {&Form1::Command14, "Command14", QT_TRANSLATE_NOOP("Captions", "Очистить график"),
     QT_TRANSLATE_NOOP("Tooltips", "Нарисовать пустую сетку графика для выбранной величины"), 10200, 7005, 1575,
     &Form1::Command14_Click},
    {&Form1::Command15, "Command15", QT_TRANSLATE_NOOP("Captions", "Поставить точку"),
     QT_TRANSLATE_NOOP("Tooltips", "Поставить на график точку из окошек X и Y"), 7440, 7680, 1575,
     &Form1::Command15_Click},
    {&Form1::Command16, "Command16", QT_TRANSLATE_NOOP("Captions", "Выход"),
     QT_TRANSLATE_NOOP("Tooltips", "Закрыть все окна и завершить программу"), 11040, 8040, 735,
     &Form1::Command16_Click},
    {&Form1::Command17, "Command17", QT_TRANSLATE_NOOP("Captions", "Расчет по VX1 или VX2 при Alfa="),
     QT_TRANSLATE_NOOP("Tooltips",
                       "Отношение v/v0, когда движется только приемник (VX1) или только источник (VX2) со "
                       "скоростью X·Vs, при угле луча зрения Alfa"),
     5160, 6645, 2895, &Form1::Command17_Click, WaitsDuringRuns},
    {&Form1::Command18, "Command18", QT_TRANSLATE_NOOP("Captions", "Расчет и по VX1 и по VX2 с VXsys="),
     QT_TRANSLATE_NOOP("Tooltips",
                       "Отношение v/v0 и сдвиг линии для заданных положений и скоростей в системе отсчета, "
                       "движущейся вдоль оси X со скоростью VXsys"),
     5160, 6285, 2895, &Form1::Command18_Click, WaitsDuringRuns},
    {&Form1::Command19, "Command19",
     "X=", QT_TRANSLATE_NOOP("Tooltips", "Скорость X в долях Vs по измеренному сдвигу dL линии L0, по формуле Лоренца"),
     11280, 5970, 495, &Form1::Command19_Click, WaitsDuringRuns},
    {&Form1::Command20, "Command20", "Li+",
     QT_TRANSLATE_NOOP("Tooltips", "Частоты лазеров для спектроскопии быстрого пучка ионов лития"), 5160, 5970, 495,
     &Form1::Command20_Click, WaitsDuringRuns},
};

const CheckRow<Form1> Checks[] = {
    {&Form1::Check1, "Check1", QT_TRANSLATE_NOOP("Captions", "Auto"),
     QT_TRANSLATE_NOOP("Tooltips",
                       "Автоматический режим; без него опыт останавливается после каждого принятого "
                       "периода и спрашивает, продолжать ли"),
     2040, 7320, 735, true},
    {&Form1::Check4, "Check4", "+sin", QT_TRANSLATE_NOOP("Tooltips", "Рисовать колебания передатчика синусоидой"), 2040,
     7680, 615, true},
    {&Form1::Check5, "Check5", QT_TRANSLATE_NOOP("Captions", "+Создать отчет"),
     QT_TRANSLATE_NOOP("Tooltips", "Выводить отчет в окно отчета; снятый флажок закрывает отчет вместе с его текстом"),
     120, 7560, 1575, false, CheckHeight, &Form1::Check5_Click},
    {&Form1::Check9, "Check9", QT_TRANSLATE_NOOP("Captions", "+ текст расчетов"),
     QT_TRANSLATE_NOOP("Tooltips", "Писать на рисунке моменты времени и координаты"), 120, 7800, 1695, true},
    {&Form1::Check8, "Check8", "v(4-5)=v(2)*G2/G1",
     QT_TRANSLATE_NOOP("Tooltips", "Формула Айвса (4-5): формула Лоренца (2) с двумя релятивистскими множителями"),
     5250, 5640, 1695, false},
    {&Form1::Check12, "Check12", "v0=v0+dv2",
     QT_TRANSLATE_NOOP("Tooltips", "Схема поправок на аберрацию (3-2-2) вместо (3-2-1)"), 6870, 5640, 1125, false},
    {&Form1::Check10, "Check10", QT_TRANSLATE_NOOP("Captions", "+взять va, vp для"),
     QT_TRANSLATE_NOOP("Tooltips", "Взять частоты лазеров опыта при скорости ионов в окошке справа"), 5760, 5970, 1695,
     false, 255},
    // Below the bodies' boxes, in the one row they leave free.
    {&Form1::EmissionFronts, "EmissionFronts", QT_TRANSLATE_NOOP("Captions", "Фронты от излучения"),
     QT_TRANSLATE_NOOP("Tooltips",
                       "Каждый фронт растет от своего момента и места излучения, сколько бы их ни было в пути; "
                       "прием находится точно внутри шага. Для тел медленнее сигнала, в режиме Auto"),
     120, 6525, 2415, false, CheckHeight, nullptr, WaitsDuringRuns},
    {&Form1::Check7, "Check7", "L/L0",
     QT_TRANSLATE_NOOP("Tooltips", "Считать отношения длин волн вместо отношений частот"), 11130, 7710, 735, false},
};

// The formula, and the variants of (4-4), of which at most one is ticked.
const FrameChild<Form1> Formulas[] = {
    OptionRow<Form1>{&Form1::Option3, "Option3", QT_TRANSLATE_NOOP("Captions", "Лоренц (2)"),
                     QT_TRANSLATE_NOOP("Tooltips", "Формула Лоренца (2) по текущим положениям тел"), 60, 240, 1215,
                     true},
    // 1065 wide rather than 975: at 975 the caption loses its closing bracket;
    // 2 px left of 1320, so that it does not touch Option1.
    OptionRow<Form1>{
        &Form1::Option2, "Option2", QT_TRANSLATE_NOOP("Captions", "Сорвел (3)"),
        QT_TRANSLATE_NOOP("Tooltips", "Формула Сорвела (3): луч зрения из точки, где источник излучил сигнал"), 1290,
        240, 1065, false},
    OptionRow<Form1>{&Form1::Option1, "Option1", QT_TRANSLATE_NOOP("Captions", "СТО (4-4) v=v0*( 1-V/Vs)"),
                     QT_TRANSLATE_NOOP("Tooltips", "Формула специальной теории относительности (4-4) и ее варианты"),
                     2400, 240, 2175, false},
    CheckRow<Form1>{&Form1::Check3, "Check3", "(4-1) v=v(4-4)/G",
                    QT_TRANSLATE_NOOP("Tooltips", "Вариант (4-1) формулы СТО; отмечается не больше одного варианта"),
                    4560, 240, 1455, false, CheckHeight, &Form1::Check3_Click},
    CheckRow<Form1>{&Form1::Check2, "Check2", "(4-2) v=v0*G/(1-V/Vs)",
                    QT_TRANSLATE_NOOP("Tooltips", "Вариант (4-2) формулы СТО; отмечается не больше одного варианта"),
                    2880, 480, 1935, false, CheckHeight, &Form1::Check2_Click},
    CheckRow<Form1>{&Form1::Check6, "Check6", "(4-3) v=v0*G/(1+V/Vs)",
                    QT_TRANSLATE_NOOP("Tooltips", "Вариант (4-3) формулы СТО; отмечается не больше одного варианта"),
                    4800, 480, 2040, false, CheckHeight, &Form1::Check6_Click},
    CheckRow<Form1>{&Form1::Check11, "Check11", "+cos",
                    QT_TRANSLATE_NOOP("Tooltips", "Релятивистские множители по проекциям скоростей на луч зрения"),
                    6000, 240, 735, false},
};

const FrameChild<Form1> Units[] = {
    OptionRow<Form1>{&Form1::Option4, "Option4", QT_TRANSLATE_NOOP("Captions", "м"),
                     QT_TRANSLATE_NOOP("Tooltips", "Координаты в метрах, скорости в метрах в секунду"), 40, 200, 495,
                     true, &Form1::Option4_Click},
    OptionRow<Form1>{&Form1::Option5, "Option5", QT_TRANSLATE_NOOP("Captions", "км"),
                     QT_TRANSLATE_NOOP("Tooltips", "Координаты в километрах, скорости в километрах в секунду"), 40, 400,
                     540, false, &Form1::Option5_Click},
};

const FrameChild<Form1> SweptQuantities[] = {
    OptionRow<Form1>{&Form1::Option6, "Option6", "VX1",
                     QT_TRANSLATE_NOOP("Tooltips", "График и расчеты в функции от скорости приемника VX1"), 120, 120,
                     615, true},
    OptionRow<Form1>{&Form1::Option7, "Option7", "VX2",
                     QT_TRANSLATE_NOOP("Tooltips", "График и расчеты в функции от скорости источника VX2"), 960, 120,
                     615, false},
    OptionRow<Form1>{&Form1::Option8, "Option8", QT_TRANSLATE_NOOP("Captions", "углов Q"),
                     QT_TRANSLATE_NOOP("Tooltips", "График в функции от угла луча зрения Q"), 1920, 120, 900, false},
};

const FrameChild<Form1> Aberrations[] = {
    OptionRow<Form1>{&Form1::Option10, "Option10", QT_TRANSLATE_NOOP("Captions", "нет"),
                     QT_TRANSLATE_NOOP("Tooltips", "Без поправок на аберрацию"), 120, 240, 735, true},
    OptionRow<Form1>{&Form1::Option11, "Option11", QT_TRANSLATE_NOOP("Captions", "прибл."),
                     QT_TRANSLATE_NOOP("Tooltips", "Приближенные поправки на аберрацию (3-2)"), 120, 480, 855, false},
    OptionRow<Form1>{&Form1::Option12, "Option12", QT_TRANSLATE_NOOP("Captions", "точно"),
                     QT_TRANSLATE_NOOP("Tooltips", "Точные поправки на аберрацию (3-2)"), 120, 720, 735, false},
};

const FrameChild<Form1> PresetButtons[] = {
    ButtonRow<Form1>{&Form1::Command10, "Command10", QT_TRANSLATE_NOOP("Captions", "звук"),
                     QT_TRANSLATE_NOOP("Tooltips", "Исходные данные для звука"), 120, 240, 615,
                     &Form1::Command10_Click},
    ButtonRow<Form1>{&Form1::Command11, "Command11", QT_TRANSLATE_NOOP("Captions", "свет"),
                     QT_TRANSLATE_NOOP("Tooltips", "Исходные данные для света, в километрах"), 840, 240, 615,
                     &Form1::Command11_Click},
};

const FrameRow<Form1> Frames[] = {
    {&Form1::Frame1, "Frame1", QT_TRANSLATE_NOOP("Captions", "теоретические расчеты по формуле"), 5160, 5160, 6735, 735,
     Formulas},
    {&Form1::Frame2, "Frame2", "X, VX", 4440, 7320, 615, 645, Units},
    {&Form1::Frame3, "Frame3", "", 8880, 6540, 2910, 375, SweptQuantities},
    {&Form1::Frame4, "Frame4", "dv1, dv2", 5160, 7320, 975, 975, Aberrations},
    {&Form1::Frame5, "Frame5", QT_TRANSLATE_NOOP("Captions", "исходные данные"), 2760, 7320, 1575, 615, PresetButtons},
};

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
    Label14 = Label(client, QStringLiteral("Label14"), QT_TRANSLATE_NOOP("Captions", "Масштаб рисунка, м/см"), 6165,
                    7350, 2175);
    BuildBoxes(*this, client, Boxes);
    BuildButtons(*this, client, Buttons);
    BuildChecks(*this, client, Checks);

    BuildFrames(*this, client, Frames);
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
