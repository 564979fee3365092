// SPDX-License-Identifier: GPL-3.0-or-later
#include "SeriesDialog.h"

#include "Form1.h"

#include "windows/kit/Controls.h"
#include "windows/kit/HandlerStages.h"
#include "windows/kit/Language.h"
#include "windows/program/Program.h"
#include "windows/program/ProgramWindow.h"

namespace vexlo {

namespace {

// The layout in twips, one row per control.
const FrameChild<SeriesDialog> Varied[] = {
    OptionRow<SeriesDialog>{.option = &SeriesDialog::optReceiverSpeed, .name = "optReceiverSpeed", .caption = "VX1",
                            .tip = QT_TRANSLATE_NOOP("Tooltips", "Варьировать скорость приемника VX1, в долях Vs"),
                            .place = {.left = 120, .top = 300, .width = 735},
                            .click = &SeriesDialog::optReceiverSpeed_Click},
    OptionRow<SeriesDialog>{.option = &SeriesDialog::optSourceSpeed, .name = "optSourceSpeed", .caption = "VX2",
                            .tip = QT_TRANSLATE_NOOP("Tooltips", "Варьировать скорость источника VX2, в долях Vs"),
                            .place = {.left = 900, .top = 300, .width = 735},
                            .click = &SeriesDialog::optSourceSpeed_Click},
    OptionRow<SeriesDialog>{.option = &SeriesDialog::optReflectorSpeed, .name = "optReflectorSpeed", .caption = "VX3",
                            .tip = QT_TRANSLATE_NOOP("Tooltips",
                                                     "Варьировать скорость отражателя VX3, в долях Vs: серия опытов "
                                                     "с эхом"), .place = {.left = 1680, .top = 300, .width = 735},
                            .click = &SeriesDialog::optReflectorSpeed_Click},
    OptionRow<SeriesDialog>{.option = &SeriesDialog::optAngle, .name = "optAngle",
                            .caption = QT_TRANSLATE_NOOP("Captions", "углов Q"),
                            .tip = QT_TRANSLATE_NOOP("Tooltips", "Варьировать угол луча зрения Q, градусы"),
                            .place = {.left = 2460, .top = 300, .width = 1095}, .click = &SeriesDialog::optAngle_Click},
};

const FrameRow<SeriesDialog> Frames[] = {
    {.frame = &SeriesDialog::fraVaried, .name = "fraVaried", .caption = QT_TRANSLATE_NOOP("Captions", "варьировать"),
     .place = {.left = 120, .top = 60, .width = 3840}, .height = 615, .holds = Varied},
};

const BoxRow<SeriesDialog> Boxes[] = {
    {.box = &SeriesDialog::txtFrom, .name = "txtFrom", .caption = QT_TRANSLATE_NOOP("Captions", "от"),
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Первое значение: скорость в долях Vs или угол в градусах"),
     .label = {.left = 120, .top = 810, .width = 375}, .place = {.left = 480, .top = 780, .width = 1095},
     .startText = "-0,5"},
    {.box = &SeriesDialog::txtTo, .name = "txtTo", .caption = QT_TRANSLATE_NOOP("Captions", "до"),
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Последнее значение: скорость в долях Vs или угол в градусах"),
     .label = {.left = 1800, .top = 810, .width = 375}, .place = {.left = 2160, .top = 780, .width = 1095},
     .startText = "0,5"},
    {.box = &SeriesDialog::txtPoints, .name = "txtPoints", .caption = QT_TRANSLATE_NOOP("Captions", "точек"),
     .tip = QT_TRANSLATE_NOOP("Tooltips",
                              "Число точек серии: опытов с равными шагами от первого значения до последнего"),
     .label = {.left = 120, .top = 1170, .width = 615}, .place = {.left = 840, .top = 1140, .width = 615},
     .startText = "11"},
    {.box = &SeriesDialog::txtLastPeriod, .name = "txtLastPeriod",
     .caption = QT_TRANSLATE_NOOP("Captions", "до периода"),
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Каждый опыт идет до этого условного периода"),
     .label = {.left = 1800, .top = 1170, .width = 1095}, .place = {.left = 2880, .top = 1140, .width = 375},
     .startText = "6"},
};

// Each point's run with every front from its own emission: ticked, a series
// measures wherever both bodies are slower than the signal.
const CheckRow<SeriesDialog> Checks[] = {
    {.check = &SeriesDialog::chkEmissionFronts, .name = "chkEmissionFronts",
     .caption = QT_TRANSLATE_NOOP("Captions", "Фронты от излучения"),
     .tip = QT_TRANSLATE_NOOP("Tooltips",
                              "Опыты серии с фронтами от излучения: каждый фронт растет от своего момента и места "
                              "излучения, и сигнал может идти сколько угодно периодов"),
     .place = {.left = 120, .top = 1470, .width = 2415}, .on = true},
};

// A series writes what a run reads: never during a run, one at a time.
const ButtonRow<SeriesDialog> Buttons[] = {
    {.button = &SeriesDialog::cmdRun, .name = "cmdRun", .caption = QT_TRANSLATE_NOOP("Captions", "Провести серию"),
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Провести серию опытов в главном окне и нанести ее точки на график"),
     .place = {.left = 120, .top = 1740, .width = 1575}, .click = &SeriesDialog::cmdRun_Click, .lock = WaitsDuringRuns},
    {.button = &SeriesDialog::cmdStop, .name = "cmdStop", .caption = QT_TRANSLATE_NOOP("Captions", "Остановить"),
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Остановить серию после текущей точки"),
     .place = {.left = 1800, .top = 1740, .width = 1095}, .click = &SeriesDialog::cmdStop_Click},
    {.button = &SeriesDialog::cmdClose, .name = "cmdClose", .caption = QT_TRANSLATE_NOOP("Captions", "Закрыть"),
     .tip = QT_TRANSLATE_NOOP("Tooltips", "Закрыть окно серии"), .place = {.left = 3000, .top = 1740, .width = 855},
     .click = &SeriesDialog::cmdClose_Click},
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
