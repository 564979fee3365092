// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's status bar, below its controls: how far a run has come
// (the period, the model time, the steps a second) or a series of
// experiments (its points, with a progress bar), the sound of the runs, and
// their pace.

#include "windows/kit/ElidedLabel.h"

#include "core/Real.h"
#include "core/ToneGenerator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QToolButton>
#include <QStatusBar>

#include <optional>
#include <span>
#include <vector>

namespace vexlo {

// "Период: 12    T = 57,315 с    4980 шагов/с": the time to the step's
// resolution; without a measured rate, no rate.
QString RunStatusText(int periodNo, Real Tcur, Real dt, std::optional<double> stepsPerSecond);

// How far the last run shown came: its period, model time and step.
struct RunProgress {
    int periodNo;
    Real Tcur, dt;
};

// The paces the bar offers, in steps a second (0: no limit).
std::vector<int> OfferedPaces();
struct ExperimentState;

class RunStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit RunStatusBar(QWidget* parent);

    // Controls, by the names they carry.
    ElidedLabel* RunStatus;  // the run's progress, or a note on the sound
    QToolButton* FitButton;         // «Вписать»: the picture scale that keeps both bodies in view
    QLineEdit* FitPeriod;           // up to which period
    QToolButton* LargeButton;       // «Крупно»: the picture for a class
    QToolButton* SignalButton;      // «Сигнал»: the receiver's signal and its frequency
    QCheckBox* SoundCheck;          // "Звук": a paced run is heard
    QComboBox* SoundChoice;         // who is heard: the receiver, the transmitter, both
    QComboBox* SoundTone;           // the transmitter's tone, or its own frequency
    QComboBox* PaceBox;             // steps a second, or "без ограничения"
    QProgressBar* SeriesProgress;   // shown while a series runs

    // The chosen pace in steps a second; 0 for no limit.
    int pace() const;
    // Chooses the offered pace of that many steps a second (0: no limit).
    void choosePace(int stepsPerSecond);

    void showRun(int periodNo, Real Tcur, Real dt, std::optional<double> stepsPerSecond);
    // "Серия: 3 из 20" and the bar; the text stays once the series has ended.
    void showSeries(int done, int points);
    void endSeries();
    // A run that has come to the last period the records hold.
    void showLastPeriodReached(int periodNo, Real Tcur, Real dt);
    // The last run shown, until a new lesson forgets it; none before.
    std::optional<RunProgress> lastRun() const { return lastRun_; }
    void forgetRun();

    bool soundOn() const { return SoundCheck->isEnabled() && SoundCheck->isChecked(); }
    SoundChannels soundChannels() const;
    // The tone the transmitter is heard at in `s`: its own frequency when that
    // is chosen and audible, else the chosen tone (440 Hz in place of an
    // inaudible own frequency).
    double transmitterTone(const ExperimentState& s) const;
    // The choice of the transmitter's own frequency, offered only while it is
    // audible; chosen again when offered, if the user chose it last.
    void offerTruePitch(bool audible);
    // Without a device, or after it failed: the sound control is disabled and
    // `note` shown, in its tip and in place of the run's progress until a run
    // shows it; the tone stays, since it also makes the sound files.
    void disableSound(QString (*note)());
    // The sound control as the user last left it, and every change the user
    // makes remembered for the next start of the program.
    void rememberSound();

signals:
    void paceChosen(int stepsPerSecond);
    void runShown();  // lastRun() changed
    void soundChosen();  // on or off, the channels or the tone

private:
    // One control of the bar right of the run's line, in order: its name,
    // caption and tooltip, and how it is made (which sets its member); the
    // bar names it and adds it.
    struct Row {
        const char* name;
        const char* caption;
        const char* tip;
        QWidget* (*make)(RunStatusBar& bar, const Row& row);
    };
    static std::span<const Row> Rows();

    // A control with its caption and tooltip.
    template <class Control>
    Control* captioned(const Row& row);
    // The lists of the sound and of the pace, filled and following the language.
    QComboBox* makeSoundChoice(const Row& row);
    QComboBox* makeSoundTone(const Row& row);
    QComboBox* makePaceBox(const Row& row);

    bool preferTruePitch_ = false;
    std::optional<RunProgress> lastRun_;
};

}  // namespace vexlo
