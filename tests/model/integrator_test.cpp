// The integrator: the clock and the order of a tick, the rates of the attraction law with the terms
// that the range check drops, bodies at the edge of the range, and the accuracy of the Runge–Kutta
// step (an exact circular orbit, the error falling 16-fold when the step is halved, momentum).
// Each test runs on every path this processor has, the plain loops and the fast paths alike.
#include "integration_paths.h"
#include "model/body_list.h"
#include "test_bodies.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

CKBodyList StartedList(std::initializer_list<CKBody> bodies, double unitTime = 0.5) {
    CKBodyList list(UINT(bodies.size()));
    UINT i = 0;
    for (const CKBody& body : bodies)
        list.bodies[i++] = body;
    list.unitTime = unitTime;
    list.ResetRun();
    return list;
}

// Two unit masses at distance 2 moving at 0.5 perpendicular to the line between them, G = 1: a
// circular orbit of radius 1 about the origin with angular velocity 0.5 (period 4π).
CKBodyList CircularOrbit(double unitTime) {
    return StartedList({MakeBody(1, {1, 0, 0}, {0, 0.5, 0}), MakeBody(1, {-1, 0, 0}, {0, -0.5, 0})},
                       unitTime);
}

// Ticks until the clock has reached `until` (the first tick only sets the target).
void RunUntil(CKBodyList& list, double until) {
    while (list.time < until)
        list.Tick();
}

// How far body 0 of CircularOrbit is from where the exact orbit puts it at the list's time.
double OrbitError(const CKBodyList& list) {
    const double angle = 0.5 * list.time;
    return (list.bodies[0].position - CKVector3(std::cos(angle), std::sin(angle), 0)).Length();
}

class Integrator : public ::testing::TestWithParam<IntegrationPath> {
    ScopedIntegrationPath path{GetParam()};
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Paths, Integrator, ::testing::ValuesIn(AvailablePaths()), ParamPathName);

TEST_P(Integrator, FirstTickSetsTheTargetAndLaterTicksMoveByTheUnitTime) {
    CKBodyList list = StartedList({MakeBody(1, {0, 0, 0}, {1, 2, 3})});
    list.Tick();
    EXPECT_TRUE(SameVector(list.bodies[0].position, {0, 0, 0}));
    EXPECT_EQ(list.time, 0);
    EXPECT_EQ(list.targetTime, 0.5);

    for (int tick = 2; tick <= 4; ++tick) {
        SCOPED_TRACE(tick);
        list.Tick();
        const double moved = (tick - 1) * 0.5;
        EXPECT_NEAR(list.bodies[0].position.x, moved * 1, 1e-14);
        EXPECT_NEAR(list.bodies[0].position.y, moved * 2, 1e-14);
        EXPECT_NEAR(list.bodies[0].position.z, moved * 3, 1e-14);
        EXPECT_TRUE(SameVector(list.bodies[0].velocity, {1, 2, 3}));
        EXPECT_TRUE(SameBody(list.work[0], list.bodies[0]));
        EXPECT_EQ(list.time, moved);
        EXPECT_EQ(list.targetTime, tick * 0.5);
    }
}

TEST_P(Integrator, EachTickRunsTheUnitTimeInForceWhenTheTargetWasSet) {
    CKBodyList list = StartedList({MakeBody(1, {0, 0, 0}, {1, 0, 0})});
    list.Tick(); // target 0.5
    list.unitTime = 0.25;
    list.Tick(); // advances 0.5, target 0.75
    EXPECT_NEAR(list.bodies[0].position.x, 0.5, 1e-15);
    EXPECT_EQ(list.targetTime, 0.75);
    list.Tick(); // advances 0.25
    EXPECT_NEAR(list.bodies[0].position.x, 0.75, 1e-15);
    EXPECT_EQ(list.time, 0.75);
}

TEST_P(Integrator, AnEmptyListAdvancesOnlyItsClock) {
    CKBodyList list(0);
    list.Tick();
    list.Tick();
    EXPECT_EQ(list.time, 0.5);
    EXPECT_EQ(list.targetTime, 1.0);
    EXPECT_EQ(list.cubes.get(), nullptr);
}

TEST_P(Integrator, FirstRatesOfTwoBodiesAtRest) {
    CKBodyList list = StartedList({MakeBody(1, {-1, 0, 0}, {0, 0, 0}), MakeBody(1, {1, 0, 0}, {0, 0, 0})});
    list.ComputeDerivatives();
    EXPECT_TRUE(SameVector(list.rates[0].position, {0, 0, 0}));
    EXPECT_TRUE(SameVector(list.rates[0].velocity, {0.25, 0, 0}));
    EXPECT_TRUE(SameVector(list.rates[1].velocity, {-0.25, 0, 0}));

    list.constantG = 2;
    list.work[1].mass = 3;
    list.ComputeDerivatives();
    EXPECT_TRUE(SameVector(list.rates[0].velocity, {1.5, 0, 0})); // G·m₁·2/8
    EXPECT_TRUE(SameVector(list.rates[1].velocity, {-0.5, 0, 0}));
}

TEST(PlainLoops, StoreTheCubeOfEachPairBothWays) {
    ScopedIntegrationPath plain(IntegrationPath::Plain);
    CKBodyList list = StartedList({MakeBody(1, {-1, 0, 0}, {0, 0, 0}), MakeBody(1, {1, 0, 0}, {0, 0, 0})});
    list.ComputeDerivatives();
    EXPECT_EQ(list.cubes[0 * 2 + 1], 8);
    EXPECT_EQ(list.cubes[1 * 2 + 0], 8);
}

TEST_P(Integrator, TwoBodiesAtRestFallTogetherSymmetrically) {
    CKBodyList list = StartedList({MakeBody(1, {-1, 0, 0}, {0, 0, 0}), MakeBody(1, {1, 0, 0}, {0, 0, 0})});
    double previous = 1;
    for (int tick = 0; tick < 4; ++tick) {
        list.Tick();
        EXPECT_EQ(list.bodies[0].position.x, -list.bodies[1].position.x);
        EXPECT_LE(list.bodies[1].position.x, previous);
        previous = list.bodies[1].position.x;
        EXPECT_NEAR(list.TotalMomentum().x, 0, 1e-15);
    }
    EXPECT_LT(previous, 0.9);
}

TEST_P(Integrator, TermsThatFailTheRangeCheckAreDroppedAndTheOthersStillAdd) {
    const struct {
        const char* name;
        CKBody partner; // acts on body 0 before the distant body 2 does
    } cases[] = {
        {"coincident", MakeBody(1, {0, 0, 0}, {0, 0, 0})},
        {"coincident and massless", MakeBody(0, {0, 0, 0}, {0, 0, 0})},
        {"term beyond the limit", MakeBody(1e6, {1e-3, 0, 0}, {0, 0, 0})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CKBodyList list =
            StartedList({MakeBody(1, {0, 0, 0}, {0, 0, 0}), c.partner, MakeBody(1, {2, 0, 0}, {0, 0, 0})});
        list.ComputeDerivatives();
        EXPECT_TRUE(SameVector(list.rates[0].velocity, {0.25, 0, 0}));
    }

    CKBodyList pair = StartedList({MakeBody(1, {0, 0, 0}, {0, 0, 0}), MakeBody(1, {0, 0, 0}, {0, 0, 0}),
                                   MakeBody(1, {2, 0, 0}, {0, 0, 0})});
    pair.ComputeDerivatives();
    EXPECT_TRUE(SameVector(pair.rates[1].velocity, {0.25, 0, 0}));
    EXPECT_TRUE(SameVector(pair.rates[2].velocity, {-0.5, 0, 0}));
    for (int tick = 0; tick < 3; ++tick)
        pair.Tick();
    for (UINT i = 0; i < 3; ++i)
        EXPECT_TRUE(IsInRange(pair.bodies[i].position) && IsInRange(pair.bodies[i].velocity)) << i;
    EXPECT_EQ(pair.bodies[0].position.x, pair.bodies[1].position.x);
}

TEST_P(Integrator, ALoneBodyStopsAtTheLastPositionInRange) {
    const struct {
        const char* name;
        double start;
        double afterFirstMove;
    } cases[] = {
        {"every stage out of range", 999999.9, 999999.9},
        {"only the half-step stays in range", 999999.0, 999999.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CKBodyList list = StartedList({MakeBody(1, {c.start, 0, 0}, {10, 0, 0})});
        list.Tick();
        EXPECT_EQ(list.bodies[0].position.x, c.start);
        for (int tick = 0; tick < 3; ++tick) {
            list.Tick();
            EXPECT_EQ(list.bodies[0].position.x, c.afterFirstMove);
            EXPECT_TRUE(SameVector(list.bodies[0].velocity, {10, 0, 0}));
        }
    }
}

TEST_P(Integrator, CircularOrbitKeepsItsSeparationOverOnePeriod) {
    CKBodyList list = CircularOrbit(0.05);
    double largestDeviation = 0;
    while (list.time < 4 * std::numbers::pi) {
        list.Tick();
        largestDeviation =
            std::max(largestDeviation, std::abs(list.bodies[0].DistanceTo(list.bodies[1]).value - 2));
    }
    EXPECT_LT(largestDeviation, 0.0001);
    EXPECT_LT(OrbitError(list), 1e-6);
}

TEST_P(Integrator, ErrorFallsSixteenfoldWhenTheStepIsHalved) {
    const double until = 2 * std::numbers::pi; // half a revolution, a whole number of ticks for both
    CKBodyList coarse = CircularOrbit(std::numbers::pi / 8);
    CKBodyList fine = CircularOrbit(std::numbers::pi / 16);
    RunUntil(coarse, until);
    RunUntil(fine, until);
    ASSERT_NEAR(coarse.time, until, 1e-12);
    ASSERT_NEAR(fine.time, until, 1e-12);
    const double coarseError = OrbitError(coarse);
    const double fineError = OrbitError(fine);
    ASSERT_GT(fineError, 1e-12); // well above rounding, so the ratio measures the method
    EXPECT_NEAR(coarseError / fineError, 16, 2);
}

TEST_P(Integrator, MomentumIsKeptWithUnequalMasses) {
    CKBodyList list = StartedList({MakeBody(5, {0, 0, 0}, {0, 0.1, 0}), MakeBody(1, {3, 0, 0}, {0, 1.2, 0.3}),
                                   MakeBody(0.5, {-2, 1, 0.5}, {0.4, -0.8, 0})},
                                  0.1);
    const CKVector3 before = list.TotalMomentum();
    for (int tick = 0; tick < 100; ++tick)
        list.Tick();
    const CKVector3 drift = list.TotalMomentum() - before;
    EXPECT_LT(drift.Length(), 1e-12);
    EXPECT_GT(list.bodies[0].position.Length(), 0.5); // the bodies did interact and move
}
