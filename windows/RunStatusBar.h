#pragma once
// The main window's status bar, below its controls: how far a run has come
// (the period, the model time, the steps a second), and the pace of the runs.

#include "core/Real.h"

#include <QComboBox>
#include <QLabel>
#include <QStatusBar>

#include <optional>

namespace vexlo {

// "Период: 12    T = 57,315 с    4980 шагов/с": the time to the step's
// resolution; without a measured rate, no rate.
QString RunStatusText(int periodNo, Real Tcur, Real dt, std::optional<double> stepsPerSecond);

class RunStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit RunStatusBar(QWidget* parent);

    // Controls, by the names they carry.
    QLabel* RunStatus;
    QComboBox* PaceBox;  // steps a second, or "без ограничения"

    // The chosen pace in steps a second; 0 for no limit.
    int pace() const;
    // Chooses the offered pace of that many steps a second (0: no limit).
    void choosePace(int stepsPerSecond);

    void showRun(int periodNo, Real Tcur, Real dt, std::optional<double> stepsPerSecond);
    // A run that has come to the last period the records hold.
    void showLastPeriodReached(int periodNo, Real Tcur, Real dt);

signals:
    void paceChosen(int stepsPerSecond);
};

}  // namespace vexlo
