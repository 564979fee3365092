// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// «Серия опытов»: what a series varies (the receiver's speed, the source's
// speed or the line-of-sight angle), from what to what, in how many points,
// and up to which period each experiment runs. The series itself is the main
// window's: it works in the set-up typed there and draws on its picture.

#include "core/ExperimentSeries.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vexlo {

class Form1;
class Program;

class SeriesDialog : public QDialog {
    Q_OBJECT
public:
    SeriesDialog(Form1& form, Program& program);

    // Controls, by the names they carry: named as the report window's are,
    // apart from the main window's, whose child this dialog is.
    QGroupBox* fraVaried;
    QRadioButton *optReceiverSpeed, *optSourceSpeed, *optAngle;  // "VX1", "VX2", "углов Q"
    QRadioButton* optReflectorSpeed;  // "VX3", the reflector of an echo run
    QLineEdit *txtFrom, *txtTo;                                  // "от", "до"
    QLineEdit *txtPoints, *txtLastPeriod;                        // "точек", "до периода"
    QCheckBox* chkEmissionFronts;                                // "Фронты от излучения"
    QPushButton *cmdRun, *cmdStop, *cmdClose;  // "Провести серию", "Остановить", "Закрыть"

    void optReceiverSpeed_Click();  // "VX1"
    void optSourceSpeed_Click();    // "VX2"
    void optReflectorSpeed_Click();  // "VX3"
    void optAngle_Click();          // "углов Q"
    void cmdRun_Click();            // "Провести серию"
    void cmdStop_Click();           // "Остановить"
    void cmdClose_Click();          // "Закрыть"
    // A control whose handler writes what a run reads waits while one runs.
    void lockDuringRuns(QWidget* control);

    // The plan the boxes hold; UnreadableBox for a box that holds none, or a
    // number of points or a last period out of bounds.
    SeriesPlan readPlan() const;
    // Writes `plan` into the controls, each number in the user's locale.
    void fill(const SeriesPlan& plan);
    // While a series runs, «Остановить» is there to end it.
    void setRunning(bool running);

private:
    // Speeds and angles have ranges of their own: a change between the two
    // kinds puts that kind's whole range into "от" and "до".
    void chooseKind(bool angles);

    Form1& form_;
    Program& program_;
    bool angles_ = false;
};

}  // namespace vexlo
