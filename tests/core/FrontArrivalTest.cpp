// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FrontArrival.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vexlo {
namespace {

// Each case with its arrival solved by hand: the distance the front covers
// equals the body's distance from the origin at that moment.
TEST(FrontArrival, MeetsTheBodyWhereTheFrontHasGrownToItsDistance)
{
    const double c = 20;
    struct Case {
        const char* what;
        PlanePoint at;        // the body at time 0
        PlanePoint velocity;
        double emitted;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {"at rest 100 m away", {100, 0}, {0, 0}, 0, 100 / c},
        {"at rest, emitted later", {0, -60}, {0, 0}, 3, 3 + 60 / c},
        {"running away at 5 m/s", {100, 0}, {5, 0}, 0, 100 / (c - 5)},
        {"coming closer at 5 m/s", {100, 0}, {-5, 0}, 0, 100 / (c + 5)},
        // Across the line from the origin: (v·τ)² + h² = (c·τ)².
        {"passing across at 12 m/s", {0, 80}, {12, 0}, 0, 80 / std::sqrt(c * c - 12 * 12)},
        // Emitted at 2 s, the body then at (110, 0), 110 m away, leaving at 5 m/s.
        {"emitted once the body has moved on", {100, 0}, {5, 0}, 2, 2 + 110 / (c - 5)},
        {"at the origin at the emission", {-10, 0}, {5, 0}, 2, 2},
        // Faster than the front and coming closer: met at 100 − 2c·τ = c·τ,
        // before it passes through and out again at 2c·τ − 100 = c·τ.
        {"twice as fast, coming closer", {100, 0}, {-2 * c, 0}, 0, 100 / (3 * c)},
        {"as fast, coming closer", {100, 0}, {-c, 0}, 0, 100 / (2 * c)},
        {"as fast, running away", {100, 0}, {c, 0}, 0, std::nullopt},
        {"twice as fast, running away", {100, 0}, {2 * c, 0}, 0, std::nullopt},
        {"twice as fast, across", {0, 100}, {2 * c, 0}, 0, std::nullopt},
        // (3c·τ − 100)² + 50² = (c·τ)² has no root: it flies by outside the front.
        {"three times as fast, passing by", {-100, 50}, {3 * c, 0}, 0, std::nullopt},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const std::optional<Real> t = FrontArrivalTime({0, 0}, k.emitted, c, k.at, 0, k.velocity);
        ASSERT_EQ(t.has_value(), k.expected.has_value());
        if (k.expected) {
            EXPECT_NEAR(t->value(), *k.expected, 1e-12 * (1 + *k.expected));
        }
    }
}

TEST(FrontArrival, TheSameWhereverTheBodyIsGivenAlongItsPath)
{
    // The body of "running away at 5 m/s" given at 4 s instead of at 0, and
    // the whole scene moved: the moment is the same.
    const PlanePoint origin{300, -200};
    const std::optional<Real> t =
        FrontArrivalTime(origin, 0, 20, {origin.x + 100 + 5 * 4, origin.y}, 4, {5, 0});
    ASSERT_TRUE(t);
    EXPECT_NEAR(t->value(), 100 / 15.0, 1e-12);
}

TEST(FrontArrival, NoCancellationWhenTheBodyComesCloseToTheSignalSpeed)
{
    // At 0.999999 of the signal speed, coming closer from 1 m: τ = 1/(c + v);
    // running away: τ = 1/(c − v), a million times longer.
    const double c = 331, v = 0.999999 * c;
    EXPECT_NEAR(FrontArrivalTime({0, 0}, 0, c, {1, 0}, 0, {-v, 0})->value(), 1 / (c + v), 1e-15);
    EXPECT_NEAR(FrontArrivalTime({0, 0}, 0, c, {1, 0}, 0, {v, 0})->value(), 1 / (c - v), 1e-6 / (c - v));
}

}  // namespace
}  // namespace vexlo
