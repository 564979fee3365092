// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Li+": laser spectroscopy on a fast beam of ions. A line of rest frequency
// v0 is excited by a laser vp along the beam and one va against it. For the
// ion speed β = V/c, the lasers the moving ions see at v0 by the relativistic
// formula (4-3), vp = v0·(1 + β)/G and va = v0·(1 − β)/G, and the frequencies
// the ions perceive them at by the classical formula (2), v0p = vp·(1 − β) and
// v0a = va·(1 + β): both v0·G. With the lasers of an experiment instead, v0p
// falls and v0a rises with the speed, and the speed where v0p drops below v0a
// is marked.

#include "DrawingSurface.h"
#include "ExperimentState.h"

#include <optional>
#include <span>
#include <vector>

namespace vexlo {

// The lasers of a time-dilation experiment at the ion speed it ran at.
struct ExperimentLasers {
    double speed;    // β
    double vpTHz;    // along the beam
    double vaTHz;    // against it
};
std::span<const ExperimentLasers> ExperimentLaserTable();

struct IonBeamChoice {
    // "+взять va, vp для": at the speed typed beside it, the lasers of that experiment.
    bool experimentLasers = false;
    // That speed; none when its box holds no number (a failure at the first
    // sample that compares it).
    std::optional<Real> experimentSpeed;
};

constexpr int IonBeamSteps = 20000;

// One sample of the scan, for a table: k, the speed β = k/20000, the lasers
// vp and va, the frequencies v0p and v0a the ions perceive (Hz).
struct IonBeamSample {
    int k;
    double beta;
    double vp, va, v0p, v0a;
};  // the speed of sample k is c·k/20000

// The caller has put v0 (Hz) in L0. X is the speed in parts of c: 0 scans
// β = k/20000 for k = 1..19999 and draws v0p/v0 in blue and v0a/v0 in green
// on the graph frame; any other X takes the one k nearest X·20000 (halves to
// even) and also writes the figures with their wavelengths on the picture.
//
// Leaves VX(1) = c·k/20000, VX(2) = 0, V12 = VX(1), G (at least 0.00001) as
// the last sample set them, X·10000 in RadiusDrawn, the last k in PeriodNo,
// whether the crossing was marked in StopFlag, v0p in Tcur, v0a in R, vp in
// v1n(1), va in v1k(1) and v0a + v0p in v1(1). A failure (a speed above c, a
// GraphScale or v0 of 0, v0p and v0a both 0 at β = 1, no number for the
// experiment's speed) ends the scan there; what was drawn stays.
//
// The experiment's speed is read once, into `choice`: the scan runs to its
// end without giving the window system a turn, so it cannot change within it.
//
// `samples`, when given, receives every sample that reached the picture (its
// points drawn, or left out above the frame), in order.
void IonBeamFrequencies(ExperimentState& s, DrawingSurface& picture, Real X, const IonBeamChoice& choice,
                        std::vector<IonBeamSample>* samples = nullptr);

}  // namespace vexlo
