// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// «Крупно»: the main picture for a class. A window of any size (F11 for the
// whole screen) shows the main picture drawn from its operations at the
// window's own pixels, its proportions kept, live during a run at the pace
// of the screen, with a bar in large type: the period, the model time, the
// frequency received in the last period and the chosen formula's value.

#include "ProgramWindow.h"

#include "core/ExperimentState.h"
#include "core/FormulaChoice.h"
#include "core/PeriodAnalysis.h"
#include "surfaces/RecordImage.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>

#include <optional>

namespace vexlo {

class Program;

// The picture, drawn again where it changed at every tick of the screen.
class LargePictureView : public QWidget {
    Q_OBJECT
public:
    explicit LargePictureView(QWidget* parent);
    void setRecord(const PictureRecord* record) { record_ = record; }
    // Draws what changed since the last frame and shows it.
    void refresh();
    const RecordImage& frames() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const PictureRecord* record_ = nullptr;
    RecordImage image_;
};

// The formula's name as the bar and the signal window show it: "Сорвел (3)".
QString FormulaCaption(FormulaChoice::Formula formula);

// "Период: 12    T = 57,315 с    принято в периоде 11: 0,19 Гц    Лоренц (2): 0,19 Гц".
QString LargeStatusText(const ExperimentState& s, const FormulaChoice& choice);

// What that line tells, taken from a run as it stands, to be worded (again,
// in another language) by RunLineText. The main picture's description is
// the line at the run's last completed period.
struct RunLine {
    int periodNo;
    Real Tcur, dt;
    std::optional<ReceivedPeriod> last;
    FormulaChoice::Formula formula;
};
RunLine RunLineOf(const ExperimentState& s, const FormulaChoice& choice);
QString RunLineText(const RunLine& line);

class LargePicture : public ProgramWindow {
    Q_OBJECT
public:
    explicit LargePicture(Program& program);

    LargePictureView* Picture;
    QLabel* Status;

    // One tick of the screen: the picture and the bar brought up to date.
    void tick();
    // A running experiment brings the picture up to date itself, when it
    // shows what it holds back; a timer of this window's own would be looked
    // at in every step's yield.
    void followRun(bool running);
    void toggleFullScreen();

protected:
    // Times the window's repaints: showing a frame is part of its cost.
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QTimer screen_;
    // A frame waits until the one before it has had its share of the
    // processor: a run never gives more than a tenth of its time to drawing.
    QElapsedTimer sinceFrame_;
    qint64 frameCostNs_ = 0;
    qint64 showingNs_ = 0;  // repainting the window since the last frame was drawn
};

}  // namespace vexlo
