// SPDX-License-Identifier: GPL-3.0-or-later
// The graphs on the main picture: the frame, the formulas swept over a speed
// or the line-of-sight angle, the experiment's points, points typed or
// pressed, and the ion-beam laser frequencies.

#include "Form1.h"

#include "windows/kit/HandlerStages.h"
#include "windows/kit/Language.h"
#include "windows/program/Program.h"

#include "windows/kit/TextFile.h"

#include "core/ExperimentalPoints.h"
#include "core/GraphFrame.h"
#include "core/GraphPoints.h"
#include "core/GraphSweep.h"
#include "core/GraphTables.h"
#include "core/IonBeam.h"
#include "core/Texts.h"
#include "surfaces/PictureBox.h"

#include <QAction>
#include <QHelpEvent>
#include <QToolTip>

namespace vexlo {

namespace {

// The tooltips a widget shows where `show` shows none of its own.
class TipsOf : public QObject {
public:
    TipsOf(QObject* parent, std::function<bool(QHelpEvent*)> show) : QObject(parent), show_(std::move(show)) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        return event->type() == QEvent::ToolTip && show_(static_cast<QHelpEvent*>(event));
    }

private:
    std::function<bool(QHelpEvent*)> show_;
};

}  // namespace

void Form1::wireGraphHandlers()
{
    connect(Picture1, &PictureBox::mousePressed, this, [this](float x, float y) { Picture1_MouseDown(x, y); });
    Picture1->installEventFilter(new TipsOf(Picture1, [this](QHelpEvent* e) { return showLegendTip(e); }));

    // The numbers behind the last curves, for a spreadsheet.
    saveSweepTable_ = new QAction(Picture1);
    ShowText(saveSweepTable_, "text", "Menus", QT_TRANSLATE_NOOP("Menus", "Сохранить таблицу графика…"));
    saveIonBeamTable_ = new QAction(Picture1);
    ShowText(saveIonBeamTable_, "text", "Menus", QT_TRANSLATE_NOOP("Menus", "Сохранить таблицу Li+…"));
    for (QAction* a : {saveSweepTable_, saveIonBeamTable_})
        Picture1->addAction(a);
    showTableActions();
    connect(saveSweepTable_, &QAction::triggered, this,
            [this] { SaveTableAs(this, dialogs_, Tr("Files", "График Vexlo4.csv"), [this] { return sweepTable(); }); });
    connect(saveIonBeamTable_, &QAction::triggered, this, [this] {
        SaveTableAs(this, dialogs_, QStringLiteral("Li+ Vexlo4.csv"), [this] { return ionBeamTable(); });
    });
}

QString Form1::sweepTable() const { return sweepCurves_.empty() ? QString() : SweepTable(sweepCurves_).text(); }

QString Form1::ionBeamTable() const
{
    return lastIonBeam_.empty() ? QString() : IonBeamTable(lastIonBeam_, lastIonBeamV0_.value()).text();
}

void Form1::showTableActions()
{
    saveSweepTable_->setEnabled(!sweepCurves_.empty());
    saveIonBeamTable_->setEnabled(!lastIonBeam_.empty());
}

void Form1::forgetSweepCurves()
{
    sweepCurves_.clear();
    curves_.clear();
    ionBeamOnPicture_ = false;
    showTableActions();
}

// "Очистить график": the frame for the quantity chosen beside "Построить
// график в функции от", its vertical scale from the box under it.
void Form1::Command14_Click()
{
    Real typedScale;
    if (!ReadingStage(dialogs_, MainTitle, [&] { typedScale = BoxNumber(Text27); }))
        return;
    // The frame starts on a cleared picture: no curve is on it.
    forgetSweepCurves();
    ComputingStage(dialogs_, MainTitle, SolutionMessage(),
                   [&] { DrawGraphFrame(s, Picture1->surface(), typedScale, Option8->isChecked()); });
}

void Form1::readSweepBoxes()
{
    s.Vs = BoxNumber(Text12);
    s.X[1] = BoxNumber(Text1);
    s.Y[1] = BoxNumber(Text5);
    s.VX[1] = BoxNumber(Text3);
    s.X[2] = BoxNumber(Text2);
    s.Y[2] = BoxNumber(Text6);
    s.VX[2] = BoxNumber(Text4);
    s.VY[1] = 0;
    s.VY[2] = 0;
}

// "Построить график в функции от": the chosen formula over 5000 values of
// the chosen quantity, the bodies' places and speeds as typed (no unit factor:
// only ratios and angles come out).
void Form1::Command12_Click()
{
    if (!ReadingStage(dialogs_, MainTitle, [&] { readSweepBoxes(); }))
        return;

    const SweptQuantity swept = Option8->isChecked()   ? SweptQuantity::Angle
                                : Option7->isChecked() ? SweptQuantity::SourceSpeed
                                                       : SweptQuantity::ReceiverSpeed;
    const FormulaChoice formula = formulaChoice();
    SweepCurve curve = NewSweepCurve(formula, swept, s);
    std::vector<SweepSample> drawn;
    ComputingStage(dialogs_, MainTitle, SolutionMessage(), [&] {
        const SweepOutcome outcome = SweepFormula(s, formula, swept, Picture1->surface(), program_.report(),
                                                  Check5->isChecked(), &drawn);
        if (outcome == SweepOutcome::SpeedAboveSignal)
            showSweepRefused();
    });
    // What was drawn, up to a failure, is a curve of the table.
    if (!drawn.empty()) {
        sweepCurves_.push_back(std::move(curve));
        noteCurve(formula, swept);
        showTableActions();
    }
}

void Form1::noteCurve(const FormulaChoice& f, SweptQuantity swept)
{
    const LegendRow* row = &LegendRowOf(QString::fromUtf8(SampleLabels(f, swept).back()));
    if (std::find(curves_.begin(), curves_.end(), row) == curves_.end())
        curves_.push_back(row);
}

bool Form1::showLegendTip(QHelpEvent* event)
{
    if (!pictureIsAGraph())
        return false;
    const QPointF at = Picture1->userAt(event->pos());
    const LegendRow* row = LegendRowAt(at.x(), at.y());
    if (!row)
        return false;
    QToolTip::showText(event->globalPos(), Tr("Pictures", row->name), Picture1);
    return true;
}

void Form1::showSweepRefused()
{
    dialogs_.message(MainTitle,
                     Tr("Messages", "Скорости источника и приемника не должны быть больше скорости сигнала"));
}

// "На график экспериментальные точки": the first 20 periods of the last
// experiment; their table when a report is requested.
void Form1::Command7_Click()
{
    ComputingStage(dialogs_, MainTitle, SolutionMessage(),
                   [&] { PlotExperimentalPoints(s, Picture1->surface(), program_.report(), Check5->isChecked()); });
}

// "Поставить точку": the point typed in the boxes "X" and "Y".
void Form1::Command15_Click()
{
    const bool read = ReadingStage(dialogs_, MainTitle, [&] {
        s.Aux1 = BoxNumber(Text25);
        s.Aux2 = BoxNumber(Text26);
    });
    if (!read)
        return;
    ComputingStage(dialogs_, MainTitle, SolutionMessage(),
                   [&] { MarkTypedPoint(s, Picture1->surface(), Option8->isChecked()); });
}

// A press on the picture marks the point and puts its graph values into the
// boxes "X" and "Y", whatever the picture shows.
void Form1::Picture1_MouseDown(float x, float y)
{
    const PressedPoint point = MarkPressedPoint(s, Picture1->surface(), x, y, Option8->isChecked());
    if (point.X)
        Text25->setText(*point.X);
    if (point.Y)
        Text26->setText(*point.Y);
    if (!point.found)
        dialogs_.message(PictureTitle, Tr("Messages", "Не могу найти эту точку"));
}

// "Li+": the lasers for the line L0(v0) (in THz here) on a beam at the speed
// X (in parts of c), or across all speeds when X is 0.
void Form1::Command20_Click()
{
    Real X;
    const bool read = ReadingStage(dialogs_, MainTitle, [&] {
        s.L0 = BoxNumber(Text29) * Real(1e12);
        X = BoxNumber(Text25);
    });
    if (!read)
        return;

    IonBeamChoice choice;
    choice.experimentLasers = Check10->isChecked();
    if (choice.experimentLasers) {
        try {
            choice.experimentSpeed = ParseNumber(Text30->text());
        } catch (const InputError&) {
        }
    }
    const Real v0 = s.L0;
    std::vector<IonBeamSample> samples;
    ComputingStage(dialogs_, MainTitle, SolutionMessage(),
                   [&] { IonBeamFrequencies(s, Picture1->surface(), X, choice, &samples); });
    if (!samples.empty()) {
        lastIonBeam_ = std::move(samples);
        lastIonBeamV0_ = v0;
        ionBeamOnPicture_ = true;
        showTableActions();
    }
}

}  // namespace vexlo
