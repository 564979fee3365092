// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// «Сигнал приемника»: the receiver's signal as a probe records it. The
// received oscillation above the transmitter's, scrolling with the run over
// a chosen number of conventional periods; a large counter of the frequency
// observed in the period heard whole last, beside the chosen formula's; and
// below, the observed frequency of every complete period against time, with
// the formula's curve over it. It follows a run at the pace of the screen,
// within a small share of the processor, and does nothing while hidden.

#include "windows/kit/Controls.h"
#include "windows/program/ProgramWindow.h"

#include "core/ReceiverSignal.h"
#include "core/SurfaceLayer.h"

#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <span>

namespace vexlo {

class PictureBox;

class Form9 : public ProgramWindow {
    Q_OBJECT
public:
    explicit Form9(Program& program);
    ~Form9() override;
    // The tables the window is built of: what a set-up holds of it.
    static std::span<const RowTable<Form9>> Layout();

    // Controls, by the names they carry.
    QLabel *Counter, *CounterFormula, *CounterPeriod;  // the counter
    QLineEdit* Text1;                                   // periods across the oscillations
    QGroupBox* Frame1;                                  // the counter's and the graph's unit
    QRadioButton *Option1, *Option2;                    // Hz, v/v0
    QPushButton* Command1;                              // "Закрыть"
    PictureBox* Picture1;

    // The picture and the counter brought up to date with the experiment;
    // while a run goes on, no oftener than the processor's share allows.
    void follow();
    // The picture and the counter up to date at once, while the window is shown.
    void present();
    // A run begins or has ended: its end is shown at once, and between runs
    // the window looks again now and then (a run shows itself).
    void followRun(bool running);

    void Text1_Change();    // a span that is no whole number of periods, 1 to 100, refused
    void Option_Click();    // Hz or v/v0
    void Command1_Click();  // "Закрыть"

    // The complete periods as heard, as CSV text in the user's locale; empty
    // before one is complete. The picture's context menu saves it.
    QString signalTable();
    // The table above, as scenarios export it: "signal".
    static std::span<const TableRow<Form9>> Tables();

    // Frames drawn since the window was made: none while it is hidden.
    int framesDrawn() const { return frames_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void draw();
    void showCounter(const std::vector<HeardRow>& rows);
    // The periods the box asks for, or the last it held that could be used.
    int spanPeriods();

    int span_ = 4;
    SurfaceLayer graph_;
    LayerKey graphKey_;
    std::vector<double> curveKey_;
    std::vector<CurvePoint> curve_;
    QTimer idle_;  // between runs
    QElapsedTimer sinceFrame_;
    qint64 frameCostNs_ = 0;
    int frames_ = 0;
};

}  // namespace vexlo
