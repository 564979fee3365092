#include "SeriesDialog.h"

#include "Controls.h"
#include "Form1.h"
#include "HandlerStages.h"
#include "Program.h"
#include "ProgramWindow.h"

namespace vexlo {

namespace {

// The layout in twips, one row per control.
const FrameChild<SeriesDialog> Varied[] = {
    OptionRow<SeriesDialog>{&SeriesDialog::Option1, "Option1", "VX1", 120, 300, 735, false,
                            &SeriesDialog::Option1_Click},
    OptionRow<SeriesDialog>{&SeriesDialog::Option2, "Option2", "VX2", 1080, 300, 735, false,
                            &SeriesDialog::Option2_Click},
    OptionRow<SeriesDialog>{&SeriesDialog::Option3, "Option3", "углов Q", 2040, 300, 1095, false,
                            &SeriesDialog::Option3_Click},
};

const FrameRow<SeriesDialog> Frames[] = {
    {&SeriesDialog::Frame1, "Frame1", "варьировать", 120, 60, 3840, 615, Varied},
};

const BoxRow<SeriesDialog> Boxes[] = {
    {&SeriesDialog::Text1, "Text1", "от", 120, 810, 375, 480, 780, 1095, "-0,5"},
    {&SeriesDialog::Text2, "Text2", "до", 1800, 810, 375, 2160, 780, 1095, "0,5"},
    {&SeriesDialog::Text3, "Text3", "точек", 120, 1170, 615, 840, 1140, 615, "11"},
    {&SeriesDialog::Text4, "Text4", "до периода", 1800, 1170, 1095, 2880, 1140, 375, "6"},
};

// A series writes what a run reads: never during a run, one at a time.
const ButtonRow<SeriesDialog> Buttons[] = {
    {&SeriesDialog::Command1, "Command1", "Провести серию", 120, 1440, 1575, &SeriesDialog::Command1_Click,
     WaitsDuringRuns},
    {&SeriesDialog::Command2, "Command2", "Остановить", 1800, 1440, 1095, &SeriesDialog::Command2_Click},
    {&SeriesDialog::Command3, "Command3", "Закрыть", 3000, 1440, 855, &SeriesDialog::Command3_Click},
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
    setWindowTitle(QStringLiteral("Серия опытов"));
    setFixedSize(Px(4080), Px(1740));
    BuildFrames(*this, this, Frames);
    BuildBoxes(*this, this, Boxes);
    BuildButtons(*this, this, Buttons);
    Command2->setEnabled(false);  // there while a series runs

    // The quantity the graph was last chosen for, with its range.
    Select(form.Option8->isChecked() ? Option3 : form.Option7->isChecked() ? Option2 : Option1);
}

void SeriesDialog::lockDuringRuns(QWidget* control) { program_.lockDuringRuns(control); }

void SeriesDialog::Option1_Click() { chooseKind(false); }

void SeriesDialog::Option2_Click() { chooseKind(false); }

void SeriesDialog::Option3_Click() { chooseKind(true); }

void SeriesDialog::chooseKind(bool angles)
{
    if (angles == angles_)
        return;
    angles_ = angles;
    Text1->setText(StartText(angles ? "0" : "-0,5"));
    Text2->setText(StartText(angles ? "180" : "0,5"));
}

SeriesPlan SeriesDialog::readPlan() const
{
    SeriesPlan plan;
    plan.varied = Option3->isChecked()   ? SweptQuantity::Angle
                  : Option2->isChecked() ? SweptQuantity::SourceSpeed
                                         : SweptQuantity::ReceiverSpeed;
    plan.from = BoxNumber(Text1).value();
    plan.to = BoxNumber(Text2).value();
    plan.points = BoxWholeNumberWithin(Text3, MinSeriesPoints, MaxSeriesPoints);
    plan.lastPeriod = BoxWholeNumberWithin(Text4, MinLastPeriod, MaxLastPeriod);
    if (!PlanInBounds(plan))  // a step between the two values too large to be a number
        throw UnreadableBox(InputError("no step between the values"), Text2);
    return plan;
}

void SeriesDialog::fill(const SeriesPlan& plan)
{
    Select(plan.varied == SweptQuantity::Angle         ? Option3
           : plan.varied == SweptQuantity::SourceSpeed ? Option2
                                                       : Option1);
    Text1->setText(FormatNumber(plan.from));
    Text2->setText(FormatNumber(plan.to));
    Text3->setText(FormatNumber(plan.points));
    Text4->setText(FormatNumber(plan.lastPeriod));
}

void SeriesDialog::setRunning(bool running) { Command2->setEnabled(running); }

// "Провести серию": the plan from the boxes, the series in the main window.
void SeriesDialog::Command1_Click()
{
    SeriesPlan plan;
    if (ReadingStage(program_.dialogs(), MainTitle, [&] { plan = readPlan(); }))
        form_.runSeries(plan);
}

// "Остановить": as the main window's.
void SeriesDialog::Command2_Click() { form_.stopSeries(); }

void SeriesDialog::Command3_Click() { close(); }

}  // namespace vexlo
