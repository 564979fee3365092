// SPDX-License-Identifier: GPL-3.0-or-later
#include "SeriesDialog.h"

#include "Controls.h"
#include "Form1.h"
#include "HandlerStages.h"
#include "Language.h"
#include "Program.h"
#include "ProgramWindow.h"

namespace vexlo {

namespace {

// The layout in twips, one row per control.
const FrameChild<SeriesDialog> Varied[] = {
    OptionRow<SeriesDialog>{&SeriesDialog::optReceiverSpeed, "optReceiverSpeed", "VX1",
                            QT_TRANSLATE_NOOP("Tooltips", "Варьировать скорость приемника VX1, в долях Vs"), 120, 300,
                            735, false, &SeriesDialog::optReceiverSpeed_Click},
    OptionRow<SeriesDialog>{&SeriesDialog::optSourceSpeed, "optSourceSpeed", "VX2",
                            QT_TRANSLATE_NOOP("Tooltips", "Варьировать скорость источника VX2, в долях Vs"), 900, 300,
                            735, false, &SeriesDialog::optSourceSpeed_Click},
    OptionRow<SeriesDialog>{&SeriesDialog::optReflectorSpeed, "optReflectorSpeed", "VX3",
                            QT_TRANSLATE_NOOP("Tooltips",
                                              "Варьировать скорость отражателя VX3, в долях Vs: серия опытов с эхом"),
                            1680, 300, 735, false, &SeriesDialog::optReflectorSpeed_Click},
    OptionRow<SeriesDialog>{&SeriesDialog::optAngle, "optAngle", QT_TRANSLATE_NOOP("Captions", "углов Q"),
                            QT_TRANSLATE_NOOP("Tooltips", "Варьировать угол луча зрения Q, градусы"), 2460, 300, 1095,
                            false, &SeriesDialog::optAngle_Click},
};

const FrameRow<SeriesDialog> Frames[] = {
    {&SeriesDialog::fraVaried, "fraVaried", QT_TRANSLATE_NOOP("Captions", "варьировать"), 120, 60, 3840, 615, Varied},
};

const BoxRow<SeriesDialog> Boxes[] = {
    {&SeriesDialog::txtFrom, "txtFrom", QT_TRANSLATE_NOOP("Captions", "от"),
     QT_TRANSLATE_NOOP("Tooltips", "Первое значение: скорость в долях Vs или угол в градусах"), 120, 810, 375, 480, 780,
     1095, "-0,5"},
    {&SeriesDialog::txtTo, "txtTo", QT_TRANSLATE_NOOP("Captions", "до"),
     QT_TRANSLATE_NOOP("Tooltips", "Последнее значение: скорость в долях Vs или угол в градусах"), 1800, 810, 375, 2160,
     780, 1095, "0,5"},
    {&SeriesDialog::txtPoints, "txtPoints", QT_TRANSLATE_NOOP("Captions", "точек"),
     QT_TRANSLATE_NOOP("Tooltips", "Число точек серии: опытов с равными шагами от первого значения до последнего"), 120,
     1170, 615, 840, 1140, 615, "11"},
    {&SeriesDialog::txtLastPeriod, "txtLastPeriod", QT_TRANSLATE_NOOP("Captions", "до периода"),
     QT_TRANSLATE_NOOP("Tooltips", "Каждый опыт идет до этого условного периода"), 1800, 1170, 1095, 2880, 1140, 375,
     "6"},
};

// Each point's run with every front from its own emission: ticked, a series
// measures wherever both bodies are slower than the signal.
const CheckRow<SeriesDialog> Checks[] = {
    {&SeriesDialog::chkEmissionFronts, "chkEmissionFronts", QT_TRANSLATE_NOOP("Captions", "Фронты от излучения"),
     QT_TRANSLATE_NOOP("Tooltips",
                       "Опыты серии с фронтами от излучения: каждый фронт растет от своего момента и места излучения, "
                       "и сигнал может идти сколько угодно периодов"),
     120, 1470, 2415, true},
};

// A series writes what a run reads: never during a run, one at a time.
const ButtonRow<SeriesDialog> Buttons[] = {
    {&SeriesDialog::cmdRun, "cmdRun", QT_TRANSLATE_NOOP("Captions", "Провести серию"),
     QT_TRANSLATE_NOOP("Tooltips", "Провести серию опытов в главном окне и нанести ее точки на график"), 120, 1740,
     1575, &SeriesDialog::cmdRun_Click, WaitsDuringRuns},
    {&SeriesDialog::cmdStop, "cmdStop", QT_TRANSLATE_NOOP("Captions", "Остановить"),
     QT_TRANSLATE_NOOP("Tooltips", "Остановить серию после текущей точки"), 1800, 1740, 1095,
     &SeriesDialog::cmdStop_Click},
    {&SeriesDialog::cmdClose, "cmdClose", QT_TRANSLATE_NOOP("Captions", "Закрыть"),
     QT_TRANSLATE_NOOP("Tooltips", "Закрыть окно серии"), 3000, 1740, 855, &SeriesDialog::cmdClose_Click},
};

// The order Tab follows: what is varied, over what range, then the buttons.
const char* const TabOrder[] = {
    "optReceiverSpeed", "optSourceSpeed", "optReflectorSpeed", "optAngle", "txtFrom", "txtTo", "txtPoints",
    "txtLastPeriod", "chkEmissionFronts", "cmdRun", "cmdStop", "cmdClose",
};

// The number of points or the last period, refused outside [low, high].
int BoxWholeNumberWithin(QLineEdit* box, int low, int high)
{
    const int v = BoxWholeNumber(box);
    if (v < low || v > high)
        throw UnreadableBox(InputError("out of bounds"), box);
    return v;
}

}  // namespace

SeriesDialog::SeriesDialog(Form1& form, Program& program) : QDialog(&form), form_(form), program_(program)
{
    setObjectName(QStringLiteral("SeriesDialog"));
    ShowText(this, "windowTitle", "Windows", QT_TRANSLATE_NOOP("Windows", "Серия опытов"));
    setFixedSize(Px(4080), Px(2040));
    BuildFrames(*this, this, Frames);
    BuildBoxes(*this, this, Boxes);
    BuildChecks(*this, this, Checks);
    BuildButtons(*this, this, Buttons);
    SetReadingOrder(*this, TabOrder);
    EnterPressesButtons(*this);
    cmdStop->setEnabled(false);  // there while a series runs

    // The quantity the graph was last chosen for, with its range.
    Select(form.Option8->isChecked() ? optAngle : form.Option7->isChecked() ? optSourceSpeed : optReceiverSpeed);
}

void SeriesDialog::lockDuringRuns(QWidget* control) { program_.lockDuringRuns(control); }

void SeriesDialog::optReceiverSpeed_Click() { chooseKind(false); }

void SeriesDialog::optSourceSpeed_Click() { chooseKind(false); }

void SeriesDialog::optReflectorSpeed_Click() { chooseKind(false); }

void SeriesDialog::optAngle_Click() { chooseKind(true); }

void SeriesDialog::chooseKind(bool angles)
{
    if (angles == angles_)
        return;
    angles_ = angles;
    txtFrom->setText(StartText(angles ? "0" : "-0,5"));
    txtTo->setText(StartText(angles ? "180" : "0,5"));
}

SeriesPlan SeriesDialog::readPlan() const
{
    SeriesPlan plan;
    plan.varied = optAngle->isChecked()            ? SweptQuantity::Angle
                  : optSourceSpeed->isChecked()    ? SweptQuantity::SourceSpeed
                  : optReflectorSpeed->isChecked() ? SweptQuantity::ReflectorSpeed
                                                   : SweptQuantity::ReceiverSpeed;
    plan.from = BoxNumber(txtFrom).value();
    plan.to = BoxNumber(txtTo).value();
    plan.points = BoxWholeNumberWithin(txtPoints, MinSeriesPoints, MaxSeriesPoints);
    plan.lastPeriod = BoxWholeNumberWithin(txtLastPeriod, MinLastPeriod, MaxLastPeriod);
    plan.emissionFronts = chkEmissionFronts->isChecked();
    if (!PlanInBounds(plan))  // a step between the two values too large to be a number
        throw UnreadableBox(InputError("no step between the values"), txtTo);
    return plan;
}

void SeriesDialog::fill(const SeriesPlan& plan)
{
    Select(plan.varied == SweptQuantity::Angle            ? optAngle
           : plan.varied == SweptQuantity::SourceSpeed    ? optSourceSpeed
           : plan.varied == SweptQuantity::ReflectorSpeed ? optReflectorSpeed
                                                          : optReceiverSpeed);
    txtFrom->setText(FormatNumber(plan.from));
    txtTo->setText(FormatNumber(plan.to));
    txtPoints->setText(FormatNumber(plan.points));
    txtLastPeriod->setText(FormatNumber(plan.lastPeriod));
    chkEmissionFronts->setChecked(plan.emissionFronts);
}

void SeriesDialog::setRunning(bool running) { cmdStop->setEnabled(running); }

// "Провести серию": the plan from the boxes, the series in the main window.
void SeriesDialog::cmdRun_Click()
{
    SeriesPlan plan;
    if (ReadingStage(program_.dialogs(), MainTitle, [&] { plan = readPlan(); }))
        form_.runSeries(plan);
}

// "Остановить": as the main window's.
void SeriesDialog::cmdStop_Click() { form_.stopSeries(); }

void SeriesDialog::cmdClose_Click() { close(); }

}  // namespace vexlo
