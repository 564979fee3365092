// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Calculator.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vexlo {
namespace {

constexpr double Degrees = 180 / 3.14159265359;

// The calculator's start values: source at (50, 0) moving at 10 m/s along X,
// receiver at (86.60254, 50) moving at 6 m/s along X, Vs 20 m/s, v0 0.2 Hz.
ExperimentState StartValues()
{
    ExperimentState s;
    SetConstants(s);
    s.X[1] = 86.60254;
    s.Y[1] = 50;
    s.X[2] = 50;
    s.Y[2] = 0;
    s.VX[1] = 6;
    s.VX[2] = 10;
    s.Vs = 20;
    s.v0 = 0.2;
    s.R0 = 61.966;
    return s;
}

// Lorentz's formula from the vectors themselves: the velocities projected on
// the unit vector from the source's place (sx, sy) to the receiver.
double FrequencyFromVectors(const ExperimentState& s, double sx, double sy)
{
    const double nx = s.X[1].value() - sx, ny = s.Y[1].value() - sy, n = std::hypot(nx, ny);
    const double towards1 = (s.VX[1].value() * nx + s.VY[1].value() * ny) / n;
    const double towards2 = (s.VX[2].value() * nx + s.VY[2].value() * ny) / n;
    return (1 - towards1 / s.Vs.value()) * s.v0.value() / (1 - towards2 / s.Vs.value());
}

TEST(CalculatorCoordinates, CartesianAndPolarAreOneAnother)
{
    struct Case {
        double x1, y1, x2, y2, r, degrees, within;
    };
    for (const Case c : {Case{86.60254, 50, 50, 0, 61.966, 53.794, 5e-4},  // the start texts, rounded there
                         {3, 4, 0, 0, 5, 53.1301024, 1e-7},
                         {-1, 1, 0, 0, std::sqrt(2.0), 135, 1e-9},
                         {10, -20, 10, -15, 5, 270, 1e-9},
                         {7, 7, 7, 7, 0, 90, 0}}) {  // both at one point: the angle of the zero vector
        ExperimentState s = StartValues();
        s.X[1] = c.x1;
        s.Y[1] = c.y1;
        s.X[2] = c.x2;
        s.Y[2] = c.y2;
        PolarFromCartesian(s);
        EXPECT_NEAR(s.R0.value(), c.r, c.within) << c.x1 << ", " << c.y1;
        EXPECT_NEAR(s.Q.value(), c.degrees, c.within) << c.x1 << ", " << c.y1;
        EXPECT_EQ(s.dX, Real(c.x1 - c.x2));
        EXPECT_EQ(s.dY, Real(c.y1 - c.y2));

        // Back from the distance and angle just found: the receiver where it was.
        s.X[1] = 1e6;
        s.Y[1] = -1e6;
        ReceiverXFromPolar(s);
        ReceiverYFromPolar(s);
        EXPECT_NEAR(s.X[1].value(), c.x1, 1e-9);
        EXPECT_NEAR(s.Y[1].value(), c.y1, 1e-9);
    }

    // Polar with the distance 0 puts the receiver on the source, at any angle.
    ExperimentState s = StartValues();
    s.R0 = 0;
    s.Q = 217;
    ReceiverXFromPolar(s);
    ReceiverYFromPolar(s);
    EXPECT_EQ(s.X[1], s.X[2]);
    EXPECT_EQ(s.Y[1], s.Y[2]);
}

TEST(ReceptionFrequency, LorentzFromTheCurrentPositions)
{
    struct Case {
        double vx1, vy1, vx2, vy2;
    };
    for (const Case c : {Case{6, 0, 10, 0}, {0, 0, 0, 0}, {-4, 3, 0, -12}, {0, 15, 5, 5}}) {
        ExperimentState s = StartValues();
        s.VX[1] = c.vx1;
        s.VY[1] = c.vy1;
        s.VX[2] = c.vx2;
        s.VY[2] = c.vy2;
        s.T00 = 5;
        ReceptionFrequency(s, false);
        EXPECT_EQ(s.T00, Real(0));
        EXPECT_EQ(s.X[2], Real(50));
        EXPECT_EQ(s.R0, Real(61.966));  // what the last set-up left
        EXPECT_NEAR(s.Q.value(), std::atan2(50, 36.60254) * Degrees, 1e-9);
        EXPECT_DOUBLE_EQ(s.V[1].value(), std::hypot(c.vx1, c.vy1));
        EXPECT_DOUBLE_EQ(s.V[2].value(), std::hypot(c.vx2, c.vy2));
        EXPECT_NEAR(s.v1calc.value(), FrequencyFromVectors(s, 50, 0), 1e-12) << c.vx1 << " " << c.vy2;
    }
    ExperimentState s = StartValues();
    ReceptionFrequency(s, false);
    EXPECT_GT(s.v1calc.value(), 0.23);
    EXPECT_LT(s.v1calc.value(), 0.24);
    // The angles between the line of sight and both velocities (along X).
    EXPECT_EQ(s.CalcAngle1, s.Q);
    EXPECT_EQ(s.CalcAngle2, s.Q);
}

TEST(ReceptionFrequency, RetardedFromWhereTheSourceSentTheSignal)
{
    struct Case {
        double vx2, vy2;
    };
    for (const Case c : {Case{10, 0}, {0, 0}, {0, 12}, {-8, -6}, {19, 0}}) {
        ExperimentState s = StartValues();
        s.VX[2] = c.vx2;
        s.VY[2] = c.vy2;
        ReceptionFrequency(s, true);
        const double t = s.T00.value();
        EXPECT_GT(t, 0) << c.vx2 << ", " << c.vy2;
        // The source moved back along both axes, and the signal covers the way at Vs.
        EXPECT_DOUBLE_EQ(s.X[2].value(), 50 - t * c.vx2);
        EXPECT_DOUBLE_EQ(s.Y[2].value(), 0 - t * c.vy2);
        EXPECT_NEAR(s.R0.value(), 20 * t, 1e-9);
        EXPECT_DOUBLE_EQ(s.R0.value(), std::hypot(86.60254 - s.X[2].value(), 50 - s.Y[2].value()));
        EXPECT_NEAR(s.v1calc.value(), FrequencyFromVectors(s, s.X[2].value(), s.Y[2].value()), 1e-12);
        // The travel time is one of the quadratic's roots.
        EXPECT_TRUE(s.T00 == s.Root1 || s.T00 == s.Root2);
    }

    ExperimentState s = StartValues();
    ReceptionFrequency(s, true);
    EXPECT_LT(s.T00.value(), 5);
    EXPECT_GT(s.T00.value(), 5 - 1e-6);
    EXPECT_NEAR(s.R0.value(), 100, 1e-4);
    EXPECT_NEAR(s.Q.value(), 30, 1e-5);
    EXPECT_GT(s.v1calc.value(), 0.26);
    EXPECT_LT(s.v1calc.value(), 0.27);

    // Again without new coordinates: from the moved source, farther back.
    const ExperimentState first = s;
    ReceptionFrequency(s, true);
    EXPECT_GT(s.T00.value(), first.T00.value());
    EXPECT_LT(s.X[2].value(), first.X[2].value());
    EXPECT_NE(s.v1calc, first.v1calc);
    EXPECT_NEAR(s.R0.value(), 20 * s.T00.value(), 1e-9);
}

TEST(ReceptionFrequency, FailuresKeepTheValuesAssignedBefore)
{
    struct Case {
        const char* what;
        bool retarded;
        double y1, vx2, vs;
    };
    for (const Case c : {Case{"a source as fast as the signal", true, 50, 20, 20},
                         {"a faster source with no real root", true, 50, -40, 20},
                         {"the signal speed 0", false, 50, 10, 0},
                         {"a source at Vs straight at the receiver", false, 0, 20, 20}}) {
        ExperimentState s = StartValues();
        s.Y[1] = c.y1;
        s.VX[2] = c.vx2;
        s.Vs = c.vs;
        s.T00 = 5;
        s.v1calc = 1.5;
        EXPECT_THROW(ReceptionFrequency(s, c.retarded), CalcError) << c.what;
        EXPECT_EQ(s.T00, Real(0)) << c.what;
        EXPECT_EQ(s.X[2], Real(50)) << c.what;
        EXPECT_EQ(s.v1calc, Real(1.5)) << c.what;
    }
}

}  // namespace
}  // namespace vexlo
