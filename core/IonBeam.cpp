// SPDX-License-Identifier: GPL-3.0-or-later
#include "IonBeam.h"

#include "GraphFrame.h"
#include "NumberText.h"
#include "Texts.h"

namespace vexlo {

namespace {

const ExperimentLasers Lasers[] = {
    {0.338, 777.21, 384.226},
    {0.064, 582.49, 512.671},
    {0.03, 563.209, 530.222},
};

const Real Tera = 1e12;
constexpr double FactorFloor = 0.00001;
constexpr Colour AlongColour = RgbColor(0, 0, 255);    // v0p
constexpr Colour AgainstColour = RgbColor(0, 255, 0);  // v0a

Real ExperimentSpeed(const IonBeamChoice& choice)
{
    if (!choice.experimentSpeed)
        throw InputError("the experiment's ion speed is not a number");
    return *choice.experimentSpeed;
}

// The numbers of the block, truncated: a frequency in THz and its wavelength
// (and twice and four times it) in nm, to three decimals.
QString Frequency(Real f) { return FormatNumber(Fix(f / 1e9) / 1000); }
QString Wavelength(const ExperimentState& s, Real f, int divisor)
{
    return FormatNumber(Fix(s.LightSpeed * Tera / f) / divisor);
}
QString L(const ExperimentState& s, Real f) { return Wavelength(s, f, 1000); }
QString L2(const ExperimentState& s, Real f) { return Wavelength(s, f, 500); }
QString L4(const ExperimentState& s, Real f) { return Wavelength(s, f, 250); }

void Line(DrawingSurface& picture, Real y, const QString& text)
{
    picture.setCursor(-18.5, y);
    picture.drawText(text);
}

// The figures of one speed; vp, va, v0p and v0a are in v1n(1), v1k(1), Tcur and R.
void WriteBlock(ExperimentState& s, DrawingSurface& picture)
{
    const Real v0 = s.L0, vp = s.v1n[1], va = s.v1k[1], v0p = s.Tcur, v0a = s.R;
    Line(picture, 8, Tr("Pictures", "одночастотная Л или V схема (требуемые значения)"));
    Line(picture, 7.3, QStringLiteral("v0=  ") + Frequency(v0) + QStringLiteral("    L0=  ") + L(s, v0));
    Line(picture, 6, QStringLiteral("vp=  ") + Frequency(vp));
    Line(picture, 5.3, QStringLiteral("va = ") + Frequency(va));
    Line(picture, 4,
         QStringLiteral("v0p=  ") + Frequency(v0p) + QStringLiteral("    L0p=  ") + L(s, v0p) +
             QStringLiteral("    2*L0p=  ") + L2(s, v0p) + QStringLiteral("    4*L0p=  ") + L4(s, v0p));
    Line(picture, 3.3,
         QStringLiteral("v0a=  ") + Frequency(v0a) + QStringLiteral("    L0a=  ") + L(s, v0a) +
             QStringLiteral("    2*L0a=  ") + L2(s, v0a) + QStringLiteral("    4*L0a=  ") + L4(s, v0a));
    s.v1[1] = v0a + v0p;  // reachable by a two-photon or cascade scheme
    Line(picture, 2, Tr("Pictures", "двухчастотная каскадная или двухфотонная схема (возможная частота)"));
    const Real v1 = s.v1[1];
    Line(picture, 1.3,
         QStringLiteral("v1= v0a+v0p=  ") + Frequency(v1) + QStringLiteral("    L01=  ") + L(s, v1) +
             QStringLiteral("    2*L01=  ") + L2(s, v1));
}

}  // namespace

std::span<const ExperimentLasers> ExperimentLaserTable() { return Lasers; }

void IonBeamFrequencies(ExperimentState& s, DrawingSurface& picture, Real X, const IonBeamChoice& choice,
                        std::vector<IonBeamSample>* samples)
{
    if (samples)
        samples->clear();
    const Real c = s.LightSpeed;
    const Real v0 = s.L0;
    s.RadiusDrawn = X * 10000;
    int first = 1, last = IonBeamSteps - 1;
    if (X != 0)
        first = last = ToInt32(s.RadiusDrawn * 2);
    s.StopFlag = 0;  // the crossing not marked yet

    // A quotient that comes again is worked out once, where it first comes:
    // the same numbers, failing where they would, in fewer divisions.
    for (int k = first; k <= last; ++k) {
        s.PeriodNo = k;
        const Real VX1 = c * Real(k) / IonBeamSteps;
        s.VX[1] = VX1;
        s.VX[2] = 0;
        const Real V12 = VX1 - Real(0);
        s.V12 = V12;
        Real G = sqrt(Real(1) - V12 * V12 / (c * c));
        if (G < FactorFloor)
            G = FactorFloor;
        s.G = G;

        // Lasers that the moving ions see at v0, by (4-3).
        const Real beta = V12 / c;
        Real vp = v0 * (Real(1) + beta) / G;
        s.v1n[1] = vp;
        Real va = v0 * (Real(1) - beta) / G;
        s.v1k[1] = va;
        if (choice.experimentLasers)
            for (const ExperimentLasers& row : Lasers)
                if (ExperimentSpeed(choice) == row.speed) {
                    s.v1n[1] = vp = Real(row.vpTHz) * Tera;
                    s.v1k[1] = va = Real(row.vaTHz) * Tera;
                }

        // What the ions perceive, by (2).
        const Real speed = VX1 / c;
        const Real v0p = (Real(1) - speed) * vp;
        s.Tcur = v0p;
        const Real v0a = (speed + 1) * va;
        s.R = v0a;
        // Points at 20 graph units or higher are left out.
        const Real x = GraphXFromSpeed(speed);
        if (const Real y = GraphYFromRatio(s, v0p / v0); y < 20)
            picture.drawPoint(x, y, AlongColour);
        if (const Real y = GraphYFromRatio(s, v0a / v0); y < 20)
            picture.drawPoint(x, y, AgainstColour);
        if (samples)  // a sample that has reached the picture
            samples->push_back(
                {k, (Real(k) / IonBeamSteps).value(), vp.value(), va.value(), v0p.value(), v0a.value()});

        if (v0p / v0a < 1 && s.StopFlag == 0) {
            s.StopFlag = 1;
            if (choice.experimentLasers) {
                picture.setCursor(15, 16);
                picture.drawText(QStringLiteral("V/Vsv=  ") + FormatNumber(Real(k) / IonBeamSteps));
                const Real at = Real(20) * Real(k) / IonBeamSteps;
                picture.drawLine(at, 17, at, 0, Black);
            }
        }
        if (X != 0)
            WriteBlock(s, picture);
    }
}

}  // namespace vexlo
