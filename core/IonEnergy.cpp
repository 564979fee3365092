// SPDX-License-Identifier: GPL-3.0-or-later
#include "IonEnergy.h"

namespace vexlo {

Real IonEnergyFromMassAndSpeed(ExperimentState& s, Real massKg, Real speedPart)
{
    s.IonMass = massKg;
    s.V[1] = s.LightSpeed * speedPart;
    s.IonEnergy = s.V[1] * (s.IonMass * s.V[1]) / Real(2) / s.ElementaryCharge;
    return s.IonEnergy / Real(1000);
}

Real IonMassFromEnergyAndSpeed(ExperimentState& s, Real energyKeV, Real speedPart)
{
    s.IonEnergy = energyKeV * s.ElementaryCharge * Real(1000);
    s.V[1] = s.LightSpeed * speedPart;
    s.IonMass = s.IonEnergy * Real(2) / s.V[1] / s.V[1];
    return s.IonMass;
}

Real IonSpeedFromEnergyAndMass(ExperimentState& s, Real energyKeV, Real massKg)
{
    s.IonEnergy = energyKeV * s.ElementaryCharge * Real(1000);
    s.IonMass = massKg;
    s.V[1] = sqrt(Real(2) * s.IonEnergy / s.IonMass) / s.LightSpeed;
    return s.V[1];
}

}  // namespace vexlo
