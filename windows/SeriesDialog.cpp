#include "SeriesDialog.h"

#include "Controls.h"
#include "Form1.h"
#include "HandlerStages.h"
#include "Program.h"
#include "ProgramWindow.h"

namespace vexlo {

namespace {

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

    Frame1 = Frame(this, "Frame1", "варьировать", 120, 60, 3840, 615);
    Option1 = Option(Frame1, "Option1", "VX1", 120, 300, 735, false);
    Option2 = Option(Frame1, "Option2", "VX2", 1080, 300, 735, false);
    Option3 = Option(Frame1, "Option3", "углов Q", 2040, 300, 1095, false);
    Text1 = LabelledBox(this, "Text1", "от", 120, 810, 375, 480, 780, 1095, "-0,5");
    Text2 = LabelledBox(this, "Text2", "до", 1800, 810, 375, 2160, 780, 1095, "0,5");
    Text3 = LabelledBox(this, "Text3", "точек", 120, 1170, 615, 840, 1140, 615, "11");
    Text4 = LabelledBox(this, "Text4", "до периода", 1800, 1170, 1095, 2880, 1140, 375, "6");
    Command1 = Button(this, "Command1", "Провести серию", 120, 1440, 1575);
    Command2 = Button(this, "Command2", "Остановить", 1800, 1440, 1095);
    Command3 = Button(this, "Command3", "Закрыть", 3000, 1440, 855);

    // The quantity the graph was last chosen for.
    (form.Option8->isChecked() ? Option3 : form.Option7->isChecked() ? Option2 : Option1)->setChecked(true);
    angles_ = Option3->isChecked();
    if (angles_) {
        Text1->setText(StartText("0"));
        Text2->setText(StartText("180"));
    }
    for (QRadioButton* o : {Option1, Option2, Option3})
        connect(o, &QRadioButton::toggled, this, [this] { chooseKind(Option3->isChecked()); });

    // A series writes what a run reads: one at a time, never during a run.
    program.lockDuringRuns(Command1);
    Command2->setEnabled(false);
    connect(Command1, &QPushButton::clicked, this, &SeriesDialog::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, [this] { form_.stopSeries(); });
    connect(Command3, &QPushButton::clicked, this, &QDialog::close);
}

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
    (plan.varied == SweptQuantity::Angle          ? Option3
     : plan.varied == SweptQuantity::SourceSpeed ? Option2
                                                 : Option1)
        ->setChecked(true);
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

}  // namespace vexlo
