// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Any two of an ion's accelerating energy, mass and speed give the third,
// for ions accelerated with full efficiency: the classical kinetic energy
// E = m·V²/2, the speed given as a part of the speed of light LightSpeed,
// the energy in kiloelectronvolts (ElementaryCharge joules per electronvolt).

#include "ExperimentState.h"

namespace vexlo {

// E = m·V²/2 in keV. Leaves IonMass, V(1) in m/s and IonEnergy in eV.
Real IonEnergyFromMassAndSpeed(ExperimentState& s, Real massKg, Real speedPart);

// m = 2·E/V² in kg. Leaves IonEnergy in joules, V(1) in m/s and IonMass.
Real IonMassFromEnergyAndSpeed(ExperimentState& s, Real energyKeV, Real speedPart);

// V = √(2·E/m) as a part of the speed of light. Leaves IonEnergy in joules,
// IonMass and V(1) as that part.
Real IonSpeedFromEnergyAndMass(ExperimentState& s, Real energyKeV, Real massKg);

}  // namespace vexlo
