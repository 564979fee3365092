// SPDX-License-Identifier: GPL-3.0-or-later
// The cone of a source faster than its signal: its half-angle, when it
// passes the receiver (against the closed form for a receiver at rest and a
// search of the exact arrival times for a moving one) and its edges.

#include "core/MachCone.h"

#include "tests/support/DesignRun.h"
#include "tests/support/ExactArrival.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace vexlo {
namespace {

// Source and receiver at time 0 and their velocities, the signal speed and
// the period, as "Начать эксперимент" leaves the record.
ExperimentState Plan(double x1, double y1, double vx1, double vy1, double x2, double y2, double vx2, double vy2,
                     double Vs, double T00 = 5)
{
    ExperimentState s;
    SetConstants(s);
    s.Vs = Vs, s.T00 = T00;
    s.Xn1[0] = x1, s.Yn1[0] = y1, s.VX[1] = vx1, s.VY[1] = vy1;
    s.Xn2[1] = x2, s.Yn2[1] = y2, s.VX[2] = vx2, s.VY[2] = vy2;
    return s;
}

TEST(MachCone, HalfAngleIsArcsinOfTheSignalOverTheSourceSpeed)
{
    struct Case {
        double vx, vy, degrees;
    };
    // 1,5·Vs: arcsin(2/3); 3·Vs: arcsin(1/3); 2·Vs at 30°: 30°.
    for (const Case& c : {Case{496.5, 0, 41.810314895778598}, Case{-993, 0, 19.471220634490691},
                          Case{662 * std::cos(0.5), 662 * std::sin(0.5), 30}}) {
        const ExperimentState s = Plan(0, 0, 0, 0, 0, 0, c.vx, c.vy, 331);
        ASSERT_TRUE(ConeHalfAngle(s)) << c.vx;
        EXPECT_NEAR(ConeHalfAngle(s)->value(), c.degrees, 1e-9) << c.vx;
    }
    for (double v : {0.0, 330.0, 331.0})
        EXPECT_FALSE(ConeHalfAngle(Plan(0, 0, 0, 0, 0, 0, v, 0, 331))) << v;
}

// A receiver at rest at distance `along` ahead on the source's line and
// `aside` off it meets the cone at along/U + aside·√(U² − V²)/(U·V).
TEST(MachCone, PassesAReceiverAtRestWhenTheClosedFormSays)
{
    struct Case {
        double U, heading, along, aside;
    };
    const double V = 331;
    for (const Case& c : {Case{1.5 * V, 0, 21982.5, 500}, Case{3 * V, 0, 20000, -2000},
                          Case{1.2 * V, 2.0, 50000, 3000}, Case{1.01 * V, -1.0, 8000, 10}}) {
        const double ux = std::cos(c.heading), uy = std::sin(c.heading);
        const double rx = 100 + c.along * ux - c.aside * uy, ry = -40 + c.along * uy + c.aside * ux;
        const ExperimentState s = Plan(rx, ry, 0, 0, 100, -40, c.U * ux, c.U * uy, V);
        const double exact = c.along / c.U + std::abs(c.aside) * std::sqrt(c.U * c.U - V * V) / (c.U * V);
        const std::optional<Real> passes = ConePassage(s);
        ASSERT_TRUE(passes) << c.U;
        EXPECT_NEAR(passes->value() / exact, 1, 1e-12) << c.U << " " << c.heading;
    }
}

// A moving receiver: the cone passes it when the first front arrives, found
// here by a golden-section search over the exact arrival times.
TEST(MachCone, PassesAMovingReceiverAtTheEarliestArrival)
{
    const double V = 20;
    struct Case {
        test::Motion receiver, source;
    };
    for (const Case& c : {Case{{3000, 200, -8, 5}, {0, 0, 45, 0}}, Case{{1500, -900, 12, 12}, {-100, 50, 30, -10}}}) {
        // The front sent at tau: the start of period 2 of periods tau long.
        const auto arrival = [&](double tau) { return test::ExactReception(c.receiver, c.source, V, tau, 2); };
        double a = 0, b = 99 * 5;
        const double g = (std::sqrt(5.0) - 1) / 2;
        while (b - a > 1e-10) {
            const double m1 = b - g * (b - a), m2 = a + g * (b - a);
            (arrival(m1) < arrival(m2) ? b : a) = (arrival(m1) < arrival(m2) ? m2 : m1);
        }
        const ExperimentState s = Plan(c.receiver.x, c.receiver.y, c.receiver.vx, c.receiver.vy, c.source.x,
                                       c.source.y, c.source.vx, c.source.vy, V);
        const std::optional<Real> passes = ConePassage(s);
        ASSERT_TRUE(passes);
        EXPECT_NEAR(passes->value(), arrival((a + b) / 2), 1e-9 * arrival((a + b) / 2));
    }
}

// No passage: a source no faster than its signal, a receiver behind the
// source's start (within the cone from the first front on), one the cone
// reaches only from fronts sent after the records' last period, and a
// receiver faster than the signal.
TEST(MachCone, NoPassageWhereNoFrontOfTheRunFormsIt)
{
    EXPECT_FALSE(ConePassage(Plan(2000, 100, 0, 0, 0, 0, 300, 0, 331)));
    EXPECT_FALSE(ConePassage(Plan(-2000, 100, 0, 0, 0, 0, 500, 0, 331)));
    EXPECT_FALSE(ConePassage(Plan(500 * 495 + 10000, 100, 0, 0, 0, 0, 500, 0, 331)));
    EXPECT_FALSE(ConePassage(Plan(2000, 100, -400, 0, 0, 0, 500, 0, 331)));
    EXPECT_TRUE(ConePassage(Plan(2000, 100, -300, 0, 0, 0, 500, 0, 331)));
}

// The edges touch the first front, of radius Vs·t about the source's start,
// and leave the apex at ±μ from the direction opposite to its motion.
TEST(MachCone, EdgesTouchTheFirstFrontAtTheHalfAngle)
{
    const double V = 331, U = 2 * V, heading = 0.3;
    const ExperimentState s = Plan(0, 0, 0, 0, 10, 20, U * std::cos(heading), U * std::sin(heading), V);
    const double t = 7;
    const PlanePoint apex{10 + U * std::cos(heading) * t, 20 + U * std::sin(heading) * t};
    const std::optional<ConeEdges> e = ConeEdgesAt(s, t, apex);
    ASSERT_TRUE(e);
    for (const PlanePoint& touch : {e->left, e->right}) {
        const double dx = touch.x.value() - apex.x.value(), dy = touch.y.value() - apex.y.value();
        EXPECT_NEAR(std::hypot(touch.x.value() - 10, touch.y.value() - 20), V * t, 1e-9);
        const double fromBehind = std::acos(-(dx * std::cos(heading) + dy * std::sin(heading)) / std::hypot(dx, dy));
        EXPECT_NEAR(fromBehind, std::numbers::pi / 6, 1e-12);  // arcsin(1/2)
    }
    // One on either side of the path.
    const auto side = [&](const PlanePoint& p) {
        return std::cos(heading) * (p.y.value() - apex.y.value()) - std::sin(heading) * (p.x.value() - apex.x.value());
    };
    EXPECT_LT(side(e->left) * side(e->right), 0);
    EXPECT_FALSE(ConeEdgesAt(s, 0, {10, 20}));
    EXPECT_FALSE(ConeEdgesAt(Plan(0, 0, 0, 0, 0, 0, V, 0, V), t, {V * t, 0}));
}

}  // namespace
}  // namespace vexlo
