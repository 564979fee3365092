// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form3.h"

#include "Controls.h"
#include "Form5.h"
#include "HandlerStages.h"
#include "Program.h"

#include "core/Calculator.h"
#include "core/IonEnergy.h"
#include "core/Messages.h"
#include "core/NumberText.h"

namespace vexlo {

namespace {

// The layout of the calculator in twips, one row per box with its label.
const BoxRow<Form3> Boxes[] = {
    // The positions; distance and angle of the receiver from the source.
    {&Form3::Text1, "Text1", QT_TRANSLATE_NOOP("Captions", "X2, м"),
     QT_TRANSLATE_NOOP("Tooltips", "Координата X источника, м"), 120, 720, 495, 600, 720, 1695, "50"},
    {&Form3::Text2, "Text2", QT_TRANSLATE_NOOP("Captions", "Y2, м"),
     QT_TRANSLATE_NOOP("Tooltips", "Координата Y источника, м"), 120, 1080, 495, 600, 1080, 1695, "0"},
    {&Form3::Text3, "Text3", QT_TRANSLATE_NOOP("Captions", "X1, м"),
     QT_TRANSLATE_NOOP("Tooltips", "Координата X приемника, м (в полярных координатах результат)"), 120, 1440, 495, 600,
     1440, 1695, "86,60254"},
    {&Form3::Text4, "Text4", QT_TRANSLATE_NOOP("Captions", "Y1, м"),
     QT_TRANSLATE_NOOP("Tooltips", "Координата Y приемника, м (в полярных координатах результат)"), 120, 1800, 495, 600,
     1800, 1695, "50"},
    {&Form3::Text5, "Text5", QT_TRANSLATE_NOOP("Captions", "R, м"),
     QT_TRANSLATE_NOOP("Tooltips", "Расстояние от источника до приемника, м (в декартовых координатах результат)"), 120,
     2160, 495, 600, 2160, 1695, "61,966"},
    {&Form3::Text6, "Text6", QT_TRANSLATE_NOOP("Captions", "Alfa, град"),
     QT_TRANSLATE_NOOP("Tooltips",
                       "Направление от источника на приемник от оси X, градусы (в декартовых координатах результат)"),
     120, 2520, 855, 960, 2520, 1335, "53,794"},
    // The speeds, the signal speed and the two frequencies.
    {&Form3::Text8, "Text8", QT_TRANSLATE_NOOP("Captions", "VX2, м/с"),
     QT_TRANSLATE_NOOP("Tooltips", "Скорость источника вдоль оси X, м/с"), 2520, 720, 855, 3240, 660, 1575, "10"},
    {&Form3::Text9, "Text9", QT_TRANSLATE_NOOP("Captions", "VY2, м/с"),
     QT_TRANSLATE_NOOP("Tooltips", "Скорость источника вдоль оси Y, м/с"), 2520, 1020, 735, 3240, 960, 1575, "0"},
    {&Form3::Text10, "Text10", QT_TRANSLATE_NOOP("Captions", "VX1, м/с"),
     QT_TRANSLATE_NOOP("Tooltips", "Скорость приемника вдоль оси X, м/с"), 2520, 1320, 735, 3240, 1260, 1575, "6"},
    {&Form3::Text11, "Text11", QT_TRANSLATE_NOOP("Captions", "VY1, м/с"),
     QT_TRANSLATE_NOOP("Tooltips", "Скорость приемника вдоль оси Y, м/с"), 2520, 1620, 735, 3240, 1560, 1575, "0"},
    {&Form3::Text7, "Text7", QT_TRANSLATE_NOOP("Captions", "Vs, м/с"),
     QT_TRANSLATE_NOOP("Tooltips", "Скорость распространения сигнала Vs, м/с"), 2520, 1960, 615, 3240, 1920, 1575,
     "20"},
    {&Form3::Text12, "Text12", QT_TRANSLATE_NOOP("Captions", "v0, Гц"),
     QT_TRANSLATE_NOOP("Tooltips", "Частота передатчика v0, Гц; ее берет и следующий опыт главного окна"), 2520, 2246,
     615, 3240, 2220, 1575, "0,2"},
    {&Form3::Text13, "Text13", QT_TRANSLATE_NOOP("Captions", "v1, Гц"),
     QT_TRANSLATE_NOOP("Tooltips", "Частота v1, которую регистрирует приемник, Гц"), 2520, 2546, 615, 3240, 2520, 1575,
     "Text13"},
    // The result rows that finish the sentence of Label14.
    {&Form3::Text14, "Text14", QT_TRANSLATE_NOOP("Captions", " R, м"),
     QT_TRANSLATE_NOOP("Tooltips", "Расстояние от точки, где источник излучил сигнал, до приемника, м"), 0, 4100, 495,
     480, 4080, 1815, "Text14"},
    {&Form3::Text15, "Text15", QT_TRANSLATE_NOOP("Captions", "Alfa, град"),
     QT_TRANSLATE_NOOP("Tooltips", "Направление луча зрения от оси X, градусы"), 2520, 4100, 855, 3360, 4080, 1455,
     "Text15"},
    {&Form3::Text16, "Text16", QT_TRANSLATE_NOOP("Captions", " при времени движения сигнала до приемника,  с"),
     QT_TRANSLATE_NOOP("Tooltips", "Время движения сигнала от источника до приемника, с"), 0, 4460, 3855, 3840, 4440,
     975, "Text16"},
    // The ion: energy, mass, speed.
    {&Form3::Text17, "Text17", QT_TRANSLATE_NOOP("Captions", "E, кэВ"),
     QT_TRANSLATE_NOOP("Tooltips", "Энергия иона, кэВ"), 120, 4820, 495, 720, 4800, 735, "150"},
    {&Form3::Text18, "Text18", QT_TRANSLATE_NOOP("Captions", "m, кг"), QT_TRANSLATE_NOOP("Tooltips", "Масса иона, кг"),
     1560, 4820, 495, 2040, 4800, 1215, "3,344556E-27"},
    {&Form3::Text19, "Text19", "V/Vsv", QT_TRANSLATE_NOOP("Tooltips", "Скорость иона в долях скорости света"), 3360,
     4820, 615, 3960, 4800, 855, "0,012645"},
};

// The buttons that write the shared state wait while a run owns it.
const ButtonRow<Form3> Buttons[] = {
    {&Form3::Command1, "Command1", QT_TRANSLATE_NOOP("Captions", "Задать координаты"),
     QT_TRANSLATE_NOOP("Tooltips",
                       "Дополнить положение приемника в выбранных координатах: R и Alfa из X, Y или X, Y "
                       "из R и Alfa"),
     120, 2880, 2055, &Form3::Command1_Click, WaitsDuringRuns},
    {&Form3::Command2, "Command2", QT_TRANSLATE_NOOP("Captions", "Рассчитать частоту приема"),
     QT_TRANSLATE_NOOP("Tooltips", "Рассчитать частоту v1, которую регистрирует приемник, по выбранной формуле"), 2280,
     2880, 2535, &Form3::Command2_Click, WaitsDuringRuns},
    {&Form3::Command3, "Command3", "E = m * V^2 / 2",
     QT_TRANSLATE_NOOP("Tooltips", "Энергия иона по его массе и скорости"), 120, 5160, 1335, &Form3::Command3_Click,
     WaitsDuringRuns},
    {&Form3::Command4, "Command4", "m = 2 * E / V^2",
     QT_TRANSLATE_NOOP("Tooltips", "Масса иона по его энергии и скорости"), 1560, 5160, 1695, &Form3::Command4_Click,
     WaitsDuringRuns},
    {&Form3::Command5, "Command5", "V = sqrt(2 * E / m)",
     QT_TRANSLATE_NOOP("Tooltips", "Скорость иона по его энергии и массе"), 3360, 5160, 1455, &Form3::Command5_Click,
     WaitsDuringRuns},
    {&Form3::Command6, "Command6", QT_TRANSLATE_NOOP("Captions", "Перейти к экспериментам с эффектом Мессбауэра"),
     QT_TRANSLATE_NOOP("Tooltips", "Открыть окно опытов с мессбауэровскими центрифугами"), 120, 5520, 4695,
     &Form3::Command6_Click},
};

const FrameChild<Form3> ReceiverCoordinates[] = {
    OptionRow<Form3>{&Form3::Option1, "Option1", QT_TRANSLATE_NOOP("Captions", "декартовы"),
                     QT_TRANSLATE_NOOP("Tooltips", "Положение приемника по координатам X1, Y1"), 120, 240, 1215, true},
    OptionRow<Form3>{&Form3::Option2, "Option2", QT_TRANSLATE_NOOP("Captions", "полярные"),
                     QT_TRANSLATE_NOOP("Tooltips", "Положение приемника по расстоянию R и углу Alfa от источника"),
                     1320, 240, 1095, false},
};

const FrameChild<Form3> Formulas[] = {
    OptionRow<Form3>{&Form3::Option3, "Option3", QT_TRANSLATE_NOOP("Captions", "Лоренц"),
                     QT_TRANSLATE_NOOP("Tooltips", "Формула Лоренца (2) по текущим положениям"), 120, 240, 975, false},
    OptionRow<Form3>{&Form3::Option4, "Option4", QT_TRANSLATE_NOOP("Captions", "Сорвел"),
                     QT_TRANSLATE_NOOP("Tooltips",
                                       "Формула Сорвела (3): из положения, в котором источник послал "
                                       "сигнал, приходящий сейчас"),
                     1080, 240, 820, true},
};

const FrameRow<Form3> Frames[] = {
    {&Form3::Frame1, "Frame1", QT_TRANSLATE_NOOP("Captions", "Координаты приемника "), 120, 90, 2535, 495,
     ReceiverCoordinates},
    {&Form3::Frame2, "Frame2", QT_TRANSLATE_NOOP("Captions", "Формула для расчета"), 2760, 90, 1935, 495, Formulas},
};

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

void Form3::buildControls()
{
    BuildFrames(*this, this, Frames);
    BuildBoxes(*this, this, Boxes);
    BuildButtons(*this, this, Buttons);

    Label14 = Label(this, QStringLiteral("Label14"),
                    QT_TRANSLATE_NOOP("Captions",
                                      "координаты источника и приемника задаются для текущего времени, но по формуле "
                                      "Сорвела  рассчет ведется с учетом запаздывания по координатам, т.е. с учетом "
                                      "времени движения сигнала от источника до приемника и получается"),
                    120, 3240, 4815, 855);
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
