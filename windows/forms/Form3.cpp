// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form3.h"

#include "Form5.h"

#include "windows/kit/Controls.h"
#include "windows/kit/HandlerStages.h"
#include "windows/program/Program.h"

#include "core/Calculator.h"
#include "core/IonEnergy.h"
#include "core/Messages.h"
#include "core/NumberText.h"

namespace vexlo {

namespace {

// The layout of the calculator in twips, one row per box with its label.
const BoxRow<Form3> Boxes[] = {
    // The positions; distance and angle of the receiver from the source.
    {.box = &Form3::Text1, .name = "Text1", .caption = QT_TRANSLATE_NOOP("Captions", "X2, м"),
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Координата X источника, м"),
     .label = {.left = 120, .top = 720, .width = 495}, .place = {.left = 600, .top = 720, .width = 1695},
     .startText = "50"},
    {.box = &Form3::Text2, .name = "Text2", .caption = QT_TRANSLATE_NOOP("Captions", "Y2, м"),
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Координата Y источника, м"),
     .label = {.left = 120, .top = 1080, .width = 495}, .place = {.left = 600, .top = 1080, .width = 1695},
     .startText = "0"},
    {.box = &Form3::Text3, .name = "Text3", .caption = QT_TRANSLATE_NOOP("Captions", "X1, м"),
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Координата X приемника, м (в полярных координатах результат)"),
     .label = {.left = 120, .top = 1440, .width = 495}, .place = {.left = 600, .top = 1440, .width = 1695},
     .startText = "86,60254"},
    {.box = &Form3::Text4, .name = "Text4", .caption = QT_TRANSLATE_NOOP("Captions", "Y1, м"),
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Координата Y приемника, м (в полярных координатах результат)"),
     .label = {.left = 120, .top = 1800, .width = 495}, .place = {.left = 600, .top = 1800, .width = 1695},
     .startText = "50"},
    {.box = &Form3::Text5, .name = "Text5", .caption = QT_TRANSLATE_NOOP("Captions", "R, м"),
     .tip = QT_TRANSLATE_NOOP("Tooltips",
                              "Расстояние от источника до приемника, м (в декартовых координатах результат)"),
     .label = {.left = 120, .top = 2160, .width = 495}, .place = {.left = 600, .top = 2160, .width = 1695},
     .startText = "61,966"},
    {.box = &Form3::Text6, .name = "Text6", .caption = QT_TRANSLATE_NOOP("Captions", "Alfa, град"),
     .tip = QT_TRANSLATE_NOOP("Tooltips",
                              "Направление от источника на приемник от оси X, градусы (в декартовых координатах "
                              "результат)"),
     .label = {.left = 120, .top = 2520, .width = 855}, .place = {.left = 960, .top = 2520, .width = 1335},
     .startText = "53,794"},
    // The speeds, the signal speed and the two frequencies.
    {.box = &Form3::Text8, .name = "Text8", .caption = QT_TRANSLATE_NOOP("Captions", "VX2, м/с"),
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Скорость источника вдоль оси X, м/с"),
     .label = {.left = 2520, .top = 720, .width = 855}, .place = {.left = 3240, .top = 660, .width = 1575},
     .startText = "10"},
    {.box = &Form3::Text9, .name = "Text9", .caption = QT_TRANSLATE_NOOP("Captions", "VY2, м/с"),
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Скорость источника вдоль оси Y, м/с"),
     .label = {.left = 2520, .top = 1020, .width = 735}, .place = {.left = 3240, .top = 960, .width = 1575},
     .startText = "0"},
    {.box = &Form3::Text10, .name = "Text10", .caption = QT_TRANSLATE_NOOP("Captions", "VX1, м/с"),
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Скорость приемника вдоль оси X, м/с"),
     .label = {.left = 2520, .top = 1320, .width = 735}, .place = {.left = 3240, .top = 1260, .width = 1575},
     .startText = "6"},
    {.box = &Form3::Text11, .name = "Text11", .caption = QT_TRANSLATE_NOOP("Captions", "VY1, м/с"),
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Скорость приемника вдоль оси Y, м/с"),
     .label = {.left = 2520, .top = 1620, .width = 735}, .place = {.left = 3240, .top = 1560, .width = 1575},
     .startText = "0"},
    {.box = &Form3::Text7, .name = "Text7", .caption = QT_TRANSLATE_NOOP("Captions", "Vs, м/с"),
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Скорость распространения сигнала Vs, м/с"),
     .label = {.left = 2520, .top = 1960, .width = 615}, .place = {.left = 3240, .top = 1920, .width = 1575},
     .startText = "20"},
    {.box = &Form3::Text12, .name = "Text12", .caption = QT_TRANSLATE_NOOP("Captions", "v0, Гц"),
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Частота передатчика v0, Гц; ее берет и следующий опыт главного окна"),
     .label = {.left = 2520, .top = 2246, .width = 615}, .place = {.left = 3240, .top = 2220, .width = 1575},
     .startText = "0,2"},
    {.box = &Form3::Text13, .name = "Text13", .caption = QT_TRANSLATE_NOOP("Captions", "v1, Гц"),
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Частота v1, которую регистрирует приемник, Гц"),
     .label = {.left = 2520, .top = 2546, .width = 615}, .place = {.left = 3240, .top = 2520, .width = 1575},
     .startText = "Text13", .setup = SetupRole::Shown},
    // The result rows that finish the sentence of Label14.
    {.box = &Form3::Text14, .name = "Text14", .caption = QT_TRANSLATE_NOOP("Captions", " R, м"),
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Расстояние от точки, где источник излучил сигнал, до приемника, м"),
     .label = {.left = 0, .top = 4100, .width = 495}, .place = {.left = 480, .top = 4080, .width = 1815},
     .startText = "Text14", .setup = SetupRole::Shown},
    {.box = &Form3::Text15, .name = "Text15", .caption = QT_TRANSLATE_NOOP("Captions", "Alfa, град"),
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Направление луча зрения от оси X, градусы"),
     .label = {.left = 2520, .top = 4100, .width = 855}, .place = {.left = 3360, .top = 4080, .width = 1455},
     .startText = "Text15", .setup = SetupRole::Shown},
    {.box = &Form3::Text16, .name = "Text16",
     .caption = QT_TRANSLATE_NOOP("Captions", " при времени движения сигнала до приемника,  с"),
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Время движения сигнала от источника до приемника, с"),
     .label = {.left = 0, .top = 4460, .width = 3855}, .place = {.left = 3840, .top = 4440, .width = 975},
     .startText = "Text16", .setup = SetupRole::Shown},
    // The ion: energy, mass, speed.
    {.box = &Form3::Text17, .name = "Text17", .caption = QT_TRANSLATE_NOOP("Captions", "E, кэВ"),
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Энергия иона, кэВ"), .label = {.left = 120, .top = 4820, .width = 495},
     .place = {.left = 720, .top = 4800, .width = 735}, .startText = "150"},
    {.box = &Form3::Text18, .name = "Text18", .caption = QT_TRANSLATE_NOOP("Captions", "m, кг"),
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Масса иона, кг"), .label = {.left = 1560, .top = 4820, .width = 495},
     .place = {.left = 2040, .top = 4800, .width = 1215}, .startText = "3,344556E-27"},
    {.box = &Form3::Text19, .name = "Text19", .caption = "V/Vsv",
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Скорость иона в долях скорости света"),
     .label = {.left = 3360, .top = 4820, .width = 615}, .place = {.left = 3960, .top = 4800, .width = 855},
     .startText = "0,012645"},
};

// The buttons that write the shared state wait while a run owns it.
const ButtonRow<Form3> Buttons[] = {
    {.button = &Form3::Command1, .name = "Command1", .caption = QT_TRANSLATE_NOOP("Captions", "Задать координаты"),
     .tip = QT_TRANSLATE_NOOP("Tooltips",
                              "Дополнить положение приемника в выбранных координатах: R и Alfa из X, Y или X, Y из R "
                              "и Alfa"),
     .place = {.left = 120, .top = 2880, .width = 2055}, .click = &Form3::Command1_Click, .lock = WaitsDuringRuns},
    {.button = &Form3::Command2, .name = "Command2",
     .caption = QT_TRANSLATE_NOOP("Captions", "Рассчитать частоту приема"),
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Рассчитать частоту v1, которую регистрирует приемник, по выбранной формуле"),
     .place = {.left = 2280, .top = 2880, .width = 2535}, .click = &Form3::Command2_Click, .lock = WaitsDuringRuns},
    {.button = &Form3::Command3, .name = "Command3", .caption = "E = m * V^2 / 2",
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Энергия иона по его массе и скорости"),
     .place = {.left = 120, .top = 5160, .width = 1335}, .click = &Form3::Command3_Click, .lock = WaitsDuringRuns},
    {.button = &Form3::Command4, .name = "Command4", .caption = "m = 2 * E / V^2",
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Масса иона по его энергии и скорости"),
     .place = {.left = 1560, .top = 5160, .width = 1695}, .click = &Form3::Command4_Click, .lock = WaitsDuringRuns},
    {.button = &Form3::Command5, .name = "Command5", .caption = "V = sqrt(2 * E / m)",
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Скорость иона по его энергии и массе"),
     .place = {.left = 3360, .top = 5160, .width = 1455}, .click = &Form3::Command5_Click, .lock = WaitsDuringRuns},
    {.button = &Form3::Command6, .name = "Command6",
     .caption = QT_TRANSLATE_NOOP("Captions", "Перейти к экспериментам с эффектом Мессбауэра"),
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Открыть окно опытов с мессбауэровскими центрифугами"),
     .place = {.left = 120, .top = 5520, .width = 4695}, .click = &Form3::Command6_Click},
};

const FrameChild<Form3> ReceiverCoordinates[] = {
    OptionRow<Form3>{.option = &Form3::Option1, .name = "Option1",
                     .caption = QT_TRANSLATE_NOOP("Captions", "декартовы"),
                     .tip = QT_TRANSLATE_NOOP("Tooltips", "Положение приемника по координатам X1, Y1"),
                     .place = {.left = 120, .top = 240, .width = 1215}, .chosen = true},
    OptionRow<Form3>{.option = &Form3::Option2, .name = "Option2", .caption = QT_TRANSLATE_NOOP("Captions", "полярные"),
                     .tip = QT_TRANSLATE_NOOP("Tooltips",
                                              "Положение приемника по расстоянию R и углу Alfa от источника"),
                     .place = {.left = 1320, .top = 240, .width = 1095}},
};

const FrameChild<Form3> Formulas[] = {
    OptionRow<Form3>{.option = &Form3::Option3, .name = "Option3", .caption = QT_TRANSLATE_NOOP("Captions", "Лоренц"),
                     .tip = QT_TRANSLATE_NOOP("Tooltips", "Формула Лоренца (2) по текущим положениям"),
                     .place = {.left = 120, .top = 240, .width = 975}},
    OptionRow<Form3>{.option = &Form3::Option4, .name = "Option4", .caption = QT_TRANSLATE_NOOP("Captions", "Сорвел"),
                     .tip = QT_TRANSLATE_NOOP("Tooltips",
                                              "Формула Сорвела (3): из положения, в котором источник послал сигнал, "
                                              "приходящий сейчас"),
                     .place = {.left = 1080, .top = 240, .width = 820}, .chosen = true},
};

const FrameRow<Form3> Frames[] = {
    {.frame = &Form3::Frame1, .name = "Frame1", .caption = QT_TRANSLATE_NOOP("Captions", "Координаты приемника "),
     .place = {.left = 120, .top = 90, .width = 2535}, .height = 495, .holds = ReceiverCoordinates},
    {.frame = &Form3::Frame2, .name = "Frame2", .caption = QT_TRANSLATE_NOOP("Captions", "Формула для расчета"),
     .place = {.left = 2760, .top = 90, .width = 1935}, .height = 495, .holds = Formulas},
};

// Every table, in the order the window is built of them.
const RowTable<Form3> RowTables[] = {Frames, Boxes, Buttons};

// The order Tab follows: the receiver's place (left), then the speeds and
// frequencies (right), each with the button that uses them; the results;
// the ion and the way to the centrifuges.
const char* const TabOrder[] = {
    "Option1", "Option2", "Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Command1",
    "Option3", "Option4", "Text8", "Text9", "Text10", "Text11", "Text7", "Text12", "Text13", "Command2",
    "Text14", "Text15", "Text16",
    "Text17", "Text18", "Text19", "Command3", "Command4", "Command5",
    "Command6",
};

}  // namespace

Form3::Form3(Program& program)
    : ProgramWindow(program, QT_TRANSLATE_NOOP("Windows", "Калькулятор Vexlo4"), QRect(6615, 945, 4845, 5790)),
      s(program.state()),
      dialogs_(program.dialogs())
{
    buildControls();
}

std::span<const RowTable<Form3>> Form3::Layout() { return RowTables; }

void Form3::buildControls()
{
    BuildLayout(*this, this, Layout());

    Label14 = Label(this, QStringLiteral("Label14"),
                    QT_TRANSLATE_NOOP("Captions",
                                      "координаты источника и приемника задаются для текущего времени, но по формуле "
                                      "Сорвела  рассчет ведется с учетом запаздывания по координатам, т.е. с учетом "
                                      "времени движения сигнала от источника до приемника и получается"),
                    {.left = 120, .top = 3240, .width = 4815}, 855);
    Label14->setWordWrap(true);
    Label14->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetReadingOrder(*this, TabOrder);
}

// "Задать координаты": the receiver's place completed in the chosen
// coordinates, from the positions, the distance and the angle typed.
void Form3::Command1_Click()
{
    const bool read = ReadingStage(dialogs_, CalculatorTitle, [&] {
        s.X[1] = BoxNumber(Text3);
        s.Y[1] = BoxNumber(Text4);
        s.X[2] = BoxNumber(Text1);
        s.Y[2] = BoxNumber(Text2);
        s.R0 = BoxNumber(Text5);
        s.Q = BoxNumber(Text6);
    });
    if (!read)
        return;
    ComputingStage(dialogs_, CalculatorTitle, SolutionMessage(), [&] {
        if (Option1->isChecked()) {
            PolarFromCartesian(s);
            Text5->setText(FormatNumber(s.R0));
            Text6->setText(FormatNumber(s.Q));
        } else {
            ReceiverXFromPolar(s);
            Text3->setText(FormatNumber(s.X[1]));
            ReceiverYFromPolar(s);
            Text4->setText(FormatNumber(s.Y[1]));
        }
    });
}

// "Рассчитать частоту приема": from the positions "Задать координаты" set
// last; the transmitter frequency typed here is the one the experiment uses next.
void Form3::Command2_Click()
{
    const bool read = ReadingStage(dialogs_, CalculatorTitle, [&] {
        s.VX[1] = BoxNumber(Text10);
        s.VY[1] = BoxNumber(Text11);
        s.VX[2] = BoxNumber(Text8);
        s.VY[2] = BoxNumber(Text9);
        s.Vs = BoxNumber(Text7);
        s.v0 = BoxNumber(Text12);
    });
    if (!read)
        return;
    ComputingStage(dialogs_, CalculatorTitle, SolutionMessage(), [&] {
        ReceptionFrequency(s, Option4->isChecked());
        Text13->setText(FormatNumber(s.v1calc));
        Text14->setText(FormatNumber(s.R0));
        Text15->setText(FormatNumber(s.Q));
        Text16->setText(FormatNumber(s.T00));
    });
}

// A box that cannot be read or a computation that fails is reported with the
// calculator's messages; the box to be written keeps its text.
void Form3::ionDirection(QLineEdit* first, QLineEdit* second, QLineEdit* result,
                         Real (*compute)(ExperimentState&, Real, Real))
{
    Real a, b;
    if (!ReadingStage(dialogs_, CalculatorTitle, [&] {
            a = BoxNumber(first);
            b = BoxNumber(second);
        }))
        return;
    ComputingStage(dialogs_, CalculatorTitle, SolutionMessage(),
                   [&] { result->setText(FormatNumber(compute(s, a, b))); });
}

void Form3::Command3_Click() { ionDirection(Text18, Text19, Text17, IonEnergyFromMassAndSpeed); }

void Form3::Command4_Click() { ionDirection(Text17, Text19, Text18, IonMassFromEnergyAndSpeed); }

void Form3::Command5_Click() { ionDirection(Text17, Text18, Text19, IonSpeedFromEnergyAndMass); }

void Form3::Command6_Click() { program_.open<Form5>(); }

}  // namespace vexlo
