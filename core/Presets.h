// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two example set-ups of the main window: a sound signal in metres and a
// light signal in kilometres. The boxes take them in the user's locale; T00
// itself changes only when "Задать T00, с" reads its box.

namespace vexlo {

struct Preset {
    double Vs;         // signal speed, in the preset's unit per second
    bool kilometres;   // the unit option: "км" rather than "м"
    double v0;         // transmitter frequency, Hz
    double scale;      // picture scale, units per grid unit
    double T00;        // conventional period, s
    double dt;         // time step, s
    int NC0;           // steps between display refreshes
    double X1n, X2n;   // receiver and source X at time T00
    double VX1, VX2;   // receiver and source speeds along X
    double Y1n;        // receiver Y at time T00
};

inline constexpr Preset SoundPreset{331, false, 10000, 50, 5, 0.001, 20, 866.60254, 500, 60, 100, 500};
inline constexpr Preset LightPreset{299792.5, true, 5e14, 50, 0.005, 0.00001, 2, 866.60254, 500, 60000, 100000, 500};

}  // namespace vexlo
