// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/IonEnergy.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vexlo {
namespace {

ExperimentState Started()
{
    ExperimentState s;
    SetConstants(s);
    return s;
}

// The start texts: 150 keV, 3.344556E-27 kg (a helium-4 nucleus), 0.012645 c.
constexpr double Energy = 150, Mass = 3.344556e-27, Speed = 0.012645;
constexpr double LightSpeed = 299792500, ElectronVolt = 1.60218e-19;

TEST(IonEnergy, EachDirectionFromTheStartTexts)
{
    ExperimentState s = Started();
    const double energy = IonEnergyFromMassAndSpeed(s, Mass, Speed).value();
    EXPECT_LT(energy, Energy);
    EXPECT_GT(energy, Energy * 0.9999);
    EXPECT_DOUBLE_EQ(s.V[1].value(), Speed * LightSpeed);
    EXPECT_DOUBLE_EQ(s.IonEnergy.value(), energy * 1000);  // electronvolts
    EXPECT_EQ(s.IonMass, Real(Mass));

    s = Started();
    const double mass = IonMassFromEnergyAndSpeed(s, Energy, Speed).value();
    EXPECT_NEAR(mass, Mass, Mass * 1e-4);
    EXPECT_GT(std::fabs(mass - Mass), Mass * 1e-5);  // the fifth digit differs
    EXPECT_DOUBLE_EQ(s.IonEnergy.value(), Energy * 1000 * ElectronVolt);  // joules
    EXPECT_EQ(s.IonMass, Real(mass));

    s = Started();
    const double speed = IonSpeedFromEnergyAndMass(s, Energy, Mass).value();
    EXPECT_EQ(std::trunc(speed * 1e6), 12645);  // the digits of the start text
    EXPECT_NEAR(speed * LightSpeed, 3.79e6, 0.01e6);
    EXPECT_EQ(s.V[1], Real(speed));
}

TEST(IonEnergy, TheThreeDirectionsUndoEachOther)
{
    struct Case {
        double keV, speed;
    };
    for (const Case c : {Case{150, 0.012645}, {1, 0.001}, {40000, 0.2}}) {
        ExperimentState s = Started();
        const Real mass = IonMassFromEnergyAndSpeed(s, c.keV, c.speed);
        EXPECT_NEAR(IonSpeedFromEnergyAndMass(s, c.keV, mass).value(), c.speed, c.speed * 1e-14) << c.keV;
        EXPECT_NEAR(IonEnergyFromMassAndSpeed(s, mass, c.speed).value(), c.keV, c.keV * 1e-14) << c.keV;
        // E = m·V²/2 in joules, directly.
        EXPECT_NEAR(mass.value() * std::pow(c.speed * LightSpeed, 2) / 2, c.keV * 1000 * ElectronVolt,
                    c.keV * 1e-30);
    }
}

TEST(IonEnergy, ImpossibleInputsFail)
{
    ExperimentState s = Started();
    EXPECT_THROW(IonMassFromEnergyAndSpeed(s, Energy, 0), CalcError);    // no speed
    EXPECT_THROW(IonSpeedFromEnergyAndMass(s, Energy, 0), CalcError);    // no mass
    EXPECT_THROW(IonSpeedFromEnergyAndMass(s, -Energy, Mass), CalcError);  // negative energy
    EXPECT_THROW(IonSpeedFromEnergyAndMass(s, Energy, -Mass), CalcError);  // negative mass
}

}  // namespace
}  // namespace vexlo
