// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Formulas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace vexlo {
namespace {

using Formula = FormulaChoice::Formula;
using Aberration = FormulaChoice::Aberration;

constexpr double Vs = 20;
constexpr double v0 = 0.2;
constexpr double L0 = 656.28;

// Receiver and source moving along X at vx1, vx2; the line of sight at
// `degrees`; the design-time signal speed and line.
ExperimentState Bodies(double vx1, double vx2, double degrees)
{
    ExperimentState s;
    SetConstants(s);
    s.Vs = Vs;
    s.v0 = v0;
    s.L0 = L0;
    s.VX[1] = vx1;
    s.VX[2] = vx2;
    s.Q = Real(degrees) / s.DegPerRad;
    return s;
}

FormulaChoice Choose(Formula formula, void (*adjust)(FormulaChoice&) = nullptr)
{
    FormulaChoice f;
    f.formula = formula;
    if (adjust)
        adjust(f);
    return f;
}

// Every combination of the formula controls.
std::vector<FormulaChoice> EveryChoice()
{
    std::vector<FormulaChoice> out;
    for (Formula formula : {Formula::Lorentz2, Formula::Retarded3, Formula::Relativity44})
        for (int variant = 0; variant < 4; ++variant)
            for (Aberration aberration : {Aberration::None, Aberration::Approximate, Aberration::Exact})
                for (int flags = 0; flags < 16; ++flags) {
                    FormulaChoice f;
                    f.formula = formula;
                    f.variant41 = variant == 1;
                    f.variant42 = variant == 2;
                    f.variant43 = variant == 3;
                    f.aberration = aberration;
                    f.ives45 = flags & 1;
                    f.projectOnSight = flags & 2;
                    f.correctSourceFirst = flags & 4;
                    f.wavelengths = flags & 8;
                    out.push_back(f);
                }
    return out;
}

std::string Describe(const FormulaChoice& f)
{
    return "formula " + std::to_string(int(f.formula)) + " 4-1/2/3 " + std::to_string(f.variant41) +
           std::to_string(f.variant42) + std::to_string(f.variant43) + " aberration " +
           std::to_string(int(f.aberration)) + " ives " + std::to_string(f.ives45) + " cos " +
           std::to_string(f.projectOnSight) + " 3-2-2 " + std::to_string(f.correctSourceFirst) + " L/L0 " +
           std::to_string(f.wavelengths);
}

// The ratio that EvaluateFormula shows; fails the test on the speed check.
double Ratio(ExperimentState& s, const FormulaChoice& f)
{
    EXPECT_EQ(EvaluateFormula(s, f), FormulaOutcome::Evaluated);
    return FormulaRatio(s).value();
}

TEST(EvaluateFormula, BodiesAtRestReceiveTheEmittedFrequencyByEveryFormula)
{
    for (const FormulaChoice& f : EveryChoice())
        for (double degrees : {0.0, 60.0, 135.0}) {
            ExperimentState s = Bodies(0, 0, degrees);
            ASSERT_EQ(EvaluateFormula(s, f), FormulaOutcome::Evaluated) << Describe(f);
            EXPECT_EQ(FormulaRatio(s), Real(1)) << Describe(f) << " at " << degrees;
            EXPECT_EQ(FormulaShift(s), Real(0)) << Describe(f) << " at " << degrees;
        }
}

TEST(EvaluateFormula, SpeedsNotBelowTheSignalSpeedStopBeforeAnyFormula)
{
    struct Case {
        double vx1, vx2;
        bool projectOnSight, wavelengths;
    };
    for (const Case c : {Case{Vs, 0, false, false}, {-Vs, 0, false, false}, {0, Vs, false, true},
                         {0, -Vs, false, false}, {0.6 * Vs, -0.6 * Vs, false, false},
                         {0.5 * Vs, -0.5 * Vs, false, false},
                         // The check takes the speeds before their projection.
                         {Vs, 0, true, false}, {0.6 * Vs, -0.6 * Vs, true, true}}) {
        ExperimentState s = Bodies(c.vx1, c.vx2, 60);
        s.G = s.G1 = s.G2 = s.v1calc = 99;
        FormulaChoice f;
        f.projectOnSight = c.projectOnSight;
        f.wavelengths = c.wavelengths;
        EXPECT_EQ(EvaluateFormula(s, f), FormulaOutcome::SpeedsNotBelowSignal) << c.vx1 << " " << c.vx2;
        EXPECT_DOUBLE_EQ(s.Ref0.value(), c.wavelengths ? Vs / v0 : v0);
        EXPECT_EQ(s.V12, Real(c.vx1 - c.vx2));
        EXPECT_EQ(s.V[1], Real(c.vx1));
        EXPECT_EQ(s.V[2], Real(c.vx2));
        EXPECT_EQ(s.G, Real(99));
        EXPECT_EQ(s.G1, Real(99));
        EXPECT_EQ(s.G2, Real(99));
        EXPECT_EQ(s.v1calc, Real(99));
    }
    // Just below, with the relative speed below too.
    for (const auto& [vx1, vx2] : {std::pair{0.9999 * Vs, 0.0}, {0.6 * Vs, -0.3 * Vs}, {-0.9 * Vs, -0.9 * Vs}}) {
        ExperimentState s = Bodies(vx1, vx2, 60);
        EXPECT_EQ(EvaluateFormula(s, FormulaChoice{}), FormulaOutcome::Evaluated) << vx1 << " " << vx2;
    }
}

TEST(EvaluateFormula, RatiosOfTheFormulas)
{
    const double G75 = std::sqrt(0.75);
    const double G60cos = std::sqrt(1 - 0.25 * 0.25);  // 0.5·Vs projected at 60 degrees
    struct Case {
        const char* name;
        FormulaChoice f;
        double vx1, vx2, degrees, ratio;
    };
    const Case cases[] = {
        {"(2) source ahead at Vs/2", Choose(Formula::Lorentz2), 0, 0.5 * Vs, 0, 2},
        {"(2) wavelengths", Choose(Formula::Lorentz2, [](FormulaChoice& f) { f.wavelengths = true; }), 0, 0.5 * Vs,
         0, 0.5},
        {"(2) receiver", Choose(Formula::Lorentz2), 0.5 * Vs, 0, 0, 0.5},
        {"(2) across the line of sight", Choose(Formula::Lorentz2), 0.5 * Vs, 0.3 * Vs, 90, 1},
        {"(3) at the given angle", Choose(Formula::Retarded3), 0, 0.5 * Vs, 60, 1 / 0.75},
        {"(4-5) source", Choose(Formula::Lorentz2, [](FormulaChoice& f) { f.ives45 = true; }), 0, 0.5 * Vs, 0,
         2 * G75},
        {"(4-5) receiver", Choose(Formula::Lorentz2, [](FormulaChoice& f) { f.ives45 = true; }), 0.5 * Vs, 0, 0,
         0.5 / G75},
        {"(4-5) is no part of (3)", Choose(Formula::Retarded3, [](FormulaChoice& f) { f.ives45 = true; }), 0,
         0.5 * Vs, 0, 2},
        {"(3-2) vanish along X, approximate",
         Choose(Formula::Lorentz2, [](FormulaChoice& f) { f.aberration = Aberration::Approximate; }), 0.3 * Vs,
         0.5 * Vs, 0, 0.7 / 0.5},
        {"(3-2) vanish along X, exact",
         Choose(Formula::Lorentz2, [](FormulaChoice& f) { f.aberration = Aberration::Exact; }), 0.3 * Vs, 0.5 * Vs,
         0, 0.7 / 0.5},
        {"(4-4)", Choose(Formula::Relativity44), 0.5 * Vs, 0, 0, 0.5},
        {"(4-4) source", Choose(Formula::Relativity44), 0, 0.5 * Vs, 0, 1.5},
        {"(4-1)", Choose(Formula::Relativity44, [](FormulaChoice& f) { f.variant41 = true; }), 0.5 * Vs, 0, 0,
         0.5 / G75},
        {"(4-2)", Choose(Formula::Relativity44, [](FormulaChoice& f) { f.variant42 = true; }), 0.5 * Vs, 0, 0,
         G75 / 0.5},
        {"(4-3)", Choose(Formula::Relativity44, [](FormulaChoice& f) { f.variant43 = true; }), 0.5 * Vs, 0, 0,
         G75 / 1.5},
        {"(4-4) at 60 degrees", Choose(Formula::Relativity44), 0.5 * Vs, 0, 60, 0.75},
        // Without "+cos" G is that of the whole relative speed, the formula
        // takes its projection.
        {"(4-1) at 60 degrees", Choose(Formula::Relativity44, [](FormulaChoice& f) { f.variant41 = true; }),
         0.5 * Vs, 0, 60, 0.75 / G75},
        {"(4-1) at 60 degrees +cos", Choose(Formula::Relativity44, [](FormulaChoice& f) {
             f.variant41 = true;
             f.projectOnSight = true;
         }),
         0.5 * Vs, 0, 60, 0.75 / G60cos},
        {"(4-4) wavelengths", Choose(Formula::Relativity44, [](FormulaChoice& f) { f.wavelengths = true; }),
         0.5 * Vs, 0, 0, 2},
    };
    for (const Case& c : cases) {
        ExperimentState s = Bodies(c.vx1, c.vx2, c.degrees);
        EXPECT_NEAR(Ratio(s, c.f), c.ratio, 1e-11) << c.name;
        EXPECT_NEAR(FormulaShift(s).value(), (c.ratio - 1) * L0, 1e-8) << c.name;
    }
}

TEST(EvaluateFormula, RelativisticFactorsFromTheSpeedsOrTheirProjections)
{
    for (const bool projected : {false, true}) {
        ExperimentState s = Bodies(0.5 * Vs, -0.3 * Vs, 60);
        FormulaChoice f = Choose(Formula::Relativity44);
        f.projectOnSight = projected;
        ASSERT_EQ(EvaluateFormula(s, f), FormulaOutcome::Evaluated);
        const double c = projected ? 0.5 : 1;
        EXPECT_NEAR(s.V[1].value(), c * 0.5 * Vs, 1e-11) << projected;
        EXPECT_NEAR(s.V[2].value(), -c * 0.3 * Vs, 1e-11) << projected;
        EXPECT_NEAR(s.G.value(), std::sqrt(1 - c * c * 0.64), 1e-12) << projected;
        EXPECT_NEAR(s.G1.value(), std::sqrt(1 - c * c * 0.25), 1e-12) << projected;
        EXPECT_NEAR(s.G2.value(), std::sqrt(1 - c * c * 0.09), 1e-12) << projected;
        // The formulas always take the relative speed along the line of sight.
        EXPECT_NEAR(s.V12.value(), 0.5 * 0.8 * Vs, 1e-11) << projected;
    }
    // Close to the signal speed the factors go below any floor.
    ExperimentState s = Bodies((1 - 1e-12) * Vs, 0, 0);
    ASSERT_EQ(EvaluateFormula(s, Choose(Formula::Lorentz2)), FormulaOutcome::Evaluated);
    EXPECT_NEAR(s.G.value(), std::sqrt(2e-12), 1e-8);
    EXPECT_EQ(s.G1, s.G);
    EXPECT_EQ(s.G2, Real(1));
}

TEST(EvaluateFormula, DenominatorGuardsOfTheRelativityVariants)
{
    struct Case {
        bool variant42;
        double beta, ratio;  // receiver at beta·Vs towards the source's side
    };
    auto gFor = [](double beta) { return std::sqrt(1 - beta * beta); };
    const Case cases[] = {
        {true, 0.999995, 1 - 0.999995},          // (4-2) skipped: the (4-4) value stays
        {true, 0.99998, gFor(0.99998) / 2e-5},   // (4-2) applies
        {false, -0.999995, 1 + 0.999995},        // (4-3) skipped
        {false, -0.99998, gFor(0.99998) / 2e-5}, // (4-3) applies
    };
    for (const Case& c : cases) {
        ExperimentState s = Bodies(c.beta * Vs, 0, 0);
        FormulaChoice f = Choose(Formula::Relativity44);
        f.variant42 = c.variant42;
        f.variant43 = !c.variant42;
        EXPECT_NEAR(Ratio(s, f) / c.ratio, 1, 1e-6) << c.variant42 << " " << c.beta;
    }
}

TEST(EvaluateFormula, ApproximateCorrectionsBySchemes321And322)
{
    const double q = 60 * 3.14159265359 / 180;
    const double K = (1 - std::cos(q) * 6 / Vs) / (1 - std::cos(q) * 10 / Vs);
    const double Vs2 = std::sqrt(Vs * Vs - 100), Vs1 = std::sqrt(Vs * Vs + 36);
    const double dv2 = (Vs2 / Vs - 1) * v0 * std::sin(q), dv1 = (Vs1 / Vs - 1) * v0 * std::sin(q);
    for (const bool sourceFirst : {false, true}) {
        ExperimentState s = Bodies(6, 10, 60);
        FormulaChoice f = Choose(Formula::Lorentz2);
        f.aberration = Aberration::Approximate;
        f.correctSourceFirst = sourceFirst;
        const double expected = sourceFirst ? (v0 + dv2) * K + dv1 : v0 * K + dv2 + dv1;
        EXPECT_NEAR(Ratio(s, f), expected / v0, 1e-12) << sourceFirst;
        EXPECT_NEAR(s.Vs1.value(), Vs1, 1e-12);
        EXPECT_NEAR(s.Vs2.value(), Vs2, 1e-12);
        EXPECT_NEAR(s.dv1.value(), dv1, 1e-14);
        EXPECT_NEAR(s.dv2.value(), dv2, 1e-14);
    }
    // Without a correction the effective speeds are Vs and the corrections 0.
    ExperimentState s = Bodies(6, 10, 60);
    s.Vs1 = s.Vs2 = s.dv1 = s.dv2 = 99;
    Ratio(s, Choose(Formula::Lorentz2));
    EXPECT_EQ(s.Vs1, Real(Vs));
    EXPECT_EQ(s.Vs2, Real(Vs));
    EXPECT_EQ(s.dv1, Real(0));
    EXPECT_EQ(s.dv2, Real(0));
}

TEST(EvaluateFormula, IvesFactorDoesNotSurviveACorrection)
{
    for (Aberration aberration : {Aberration::None, Aberration::Approximate, Aberration::Exact})
        for (const bool sourceFirst : {false, true}) {
            FormulaChoice lorentz = Choose(Formula::Lorentz2);
            lorentz.aberration = aberration;
            lorentz.correctSourceFirst = sourceFirst;
            FormulaChoice ives = lorentz;
            ives.ives45 = true;
            ExperimentState a = Bodies(6, 10, 60), b = Bodies(6, 10, 60);
            const double plain = Ratio(a, lorentz), withIves = Ratio(b, ives);
            if (aberration == Aberration::None) {
                EXPECT_NEAR(withIves, plain * b.G2.value() / b.G1.value(), 1e-12);
                EXPECT_GT(std::abs(withIves - plain), 1e-3);
            } else {
                EXPECT_EQ(withIves, plain) << int(aberration) << " " << sourceFirst;
            }
        }
}

TEST(EvaluateFormula, ExactCorrectionsLeaveTheSourceSpeedInV1)
{
    ExperimentState s = Bodies(3, -4, 60);
    Ratio(s, Choose(Formula::Lorentz2, [](FormulaChoice& f) { f.aberration = Aberration::Exact; }));
    EXPECT_EQ(s.V[1], Real(4));
    EXPECT_EQ(s.V[2], Real(-4));
}

TEST(EvaluateFormula, ExactCorrectionsAgreeWithTheApproximateOnes)
{
    auto corrected = [](Aberration aberration, bool sourceFirst, double vx1, double vx2, double degrees) {
        ExperimentState s = Bodies(vx1, vx2, degrees);
        FormulaChoice f = Choose(Formula::Lorentz2);
        f.aberration = aberration;
        f.correctSourceFirst = sourceFirst;
        return Ratio(s, f);
    };
    // Small speeds: both corrections are of the second order in V/Vs, the
    // Doppler shift itself of the first.
    const double beta = 1e-3;
    for (double degrees : {30.0, 60.0, 90.0, 120.0, 150.0})
        for (const bool sourceFirst : {false, true}) {
            const double exact = corrected(Aberration::Exact, sourceFirst, beta * Vs, -0.7 * beta * Vs, degrees);
            const double approx =
                corrected(Aberration::Approximate, sourceFirst, beta * Vs, -0.7 * beta * Vs, degrees);
            const double none = corrected(Aberration::None, sourceFirst, beta * Vs, -0.7 * beta * Vs, degrees);
            EXPECT_LT(std::abs(exact - approx), beta * beta) << degrees;
            EXPECT_LT(std::abs(exact - none), beta * beta) << degrees;
            if (degrees != 90.0) {
                EXPECT_GT(std::abs(none - 1), 0.5 * beta) << degrees;
            }
        }
    // Across the line of sight the two coincide at any speed.
    for (double beta : {0.1, 0.5, 0.9})
        EXPECT_NEAR(corrected(Aberration::Exact, false, beta * Vs, 0.5 * beta * Vs, 90),
                    corrected(Aberration::Approximate, false, beta * Vs, 0.5 * beta * Vs, 90), 1e-11)
            << beta;
}

TEST(Aberration, BeyondARightAngleTheSameAsTheDirectForm)
{
    // The same up to the last digits of the program's Pi.
    for (double degrees : {91.0, 120.0, 150.0, 179.0}) {
        ExperimentState s = Bodies(0, 0, degrees);
        const double S = 7, a = s.Q.value();
        s.V[1] = S;
        ReceiverAberration(s);
        SourceAberration(s);
        const double Vs1 = std::sqrt(std::pow(S * std::sin(a), 2) + std::pow(Vs - S * std::cos(a), 2));
        const double Vs2 = std::sqrt(Vs * Vs - std::pow(S * std::sin(a), 2)) + S * std::cos(a);
        EXPECT_NEAR(s.Vs1.value(), Vs1, 1e-10) << degrees;
        EXPECT_NEAR(s.dv1.value(), (S * std::cos(a) / Vs + (Vs1 / Vs - 1)) * v0, 1e-12) << degrees;
        EXPECT_NEAR(s.Vs2.value(), Vs2, 1e-10) << degrees;
        EXPECT_NEAR(s.dv2.value(), (Vs2 / Vs - 1 - S * std::cos(a) / Vs) * v0, 1e-12) << degrees;
        EXPECT_EQ(s.V[1], Real(S));
    }
}

TEST(EvaluateFormula, NumericalFailuresReachTheCaller)
{
    // No reference wavelength without a transmitter frequency.
    ExperimentState s = Bodies(6, 10, 60);
    s.v0 = 0;
    s.Ref0 = s.V12 = 99;
    EXPECT_THROW(EvaluateFormula(s, Choose(Formula::Lorentz2, [](FormulaChoice& f) { f.wavelengths = true; })),
                 CalcError);
    EXPECT_EQ(s.Ref0, Real(0));  // v0, before the wavelength fails
    EXPECT_EQ(s.V12, Real(99));

    // In frequencies it is the ratio to v0 that fails.
    s = Bodies(6, 10, 60);
    s.v0 = 0;
    ASSERT_EQ(EvaluateFormula(s, Choose(Formula::Lorentz2)), FormulaOutcome::Evaluated);
    EXPECT_THROW(FormulaRatio(s), CalcError);
    EXPECT_THROW(FormulaShift(s), CalcError);
}

}  // namespace
}  // namespace vexlo
