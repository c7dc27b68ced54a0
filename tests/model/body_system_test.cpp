// CKBodySystem: changing the count, copying and assigning with the range rules for the constants,
// ResetRun, which allocations a tick needs, what one tick leaves for the next, and what is left when
// memory cannot be had.
#include "allocation_failure.h"
#include "integration_paths.h"
#include "model/body_system.h"
#include "test_bodies.h"

#include <gtest/gtest.h>

#include <limits>
#include <new>
#include <vector>

namespace {

// A system whose arrays tell their bodies apart: body i has mass 10 + i in bodies, 20 + i in
// work and 30 + i in rates; the constants and the clock are off their defaults.
CKBodySystem MarkedSystem(UINT n) {
    CKBodySystem system(n);
    for (UINT i = 0; i < n; ++i) {
        system.bodies[i] = MakeBody(10 + i, {double(i), 0, 0}, {0, double(i), 0}, 2);
        system.work[i] = MakeBody(20 + i, {0, 0, double(i)}, {0, 0, 0});
        system.rates[i] = MakeBody(30 + i, {0, 0, 0}, {double(i), 0, 0});
    }
    system.constantG = 2;
    system.unitTime = 0.25;
    system.time = 3;
    system.targetTime = 4;
    return system;
}

// Every array holds count bodies, or none when count is 0.
::testing::AssertionResult ArraysAgreeWithCount(const CKBodySystem& system) {
    const bool present = system.count != 0;
    if (bool(system.bodies) == present && bool(system.work) == present && bool(system.rates) == present)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "count " << system.count << " with arrays " << bool(system.bodies)
                                         << bool(system.work) << bool(system.rates);
}

void ExpectMarkedBody(const CKBodySystem& system, UINT i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(system.bodies[i].mass.value, 10 + i);
    EXPECT_EQ(system.work[i].mass.value, 20 + i);
    EXPECT_EQ(system.rates[i].mass.value, 30 + i);
}

void ExpectMarkedConstantsAndClock(const CKBodySystem& system) {
    EXPECT_EQ(system.constantG, 2);
    EXPECT_EQ(system.unitTime, 0.25);
    EXPECT_EQ(system.time, 3);
    EXPECT_EQ(system.targetTime, 4);
}

// count bodies of mass 1 on a line, one unit apart, moving across it, with the clock set for a tick.
CKBodySystem SpreadSystem(UINT count) {
    CKBodySystem system(count);
    for (UINT i = 0; i < count; ++i)
        system.bodies[i] = MakeBody(1, {double(i), 0, 0}, {0, 0.01 * i, 0});
    system.ResetRun();
    system.targetTime = 0.5;
    return system;
}

} // namespace

TEST(BodySystem, ConstructionGivesDefaultBodiesAndConstants) {
    const CKBodySystem system(3);
    EXPECT_EQ(system.count, 3u);
    EXPECT_TRUE(ArraysAgreeWithCount(system));
    for (UINT i = 0; i < 3; ++i) {
        EXPECT_TRUE(SameBody(system.bodies[i], CKBody()));
        EXPECT_TRUE(SameBody(system.work[i], CKBody()));
        EXPECT_TRUE(SameBody(system.rates[i], CKBody()));
    }
    EXPECT_EQ(system.constantG, 1.0);
    EXPECT_EQ(system.time, 0.0);
    EXPECT_EQ(system.targetTime, 0.0);
    EXPECT_EQ(system.unitTime, 0.5);

    const CKBodySystem empty(0);
    EXPECT_EQ(empty.count, 0u);
    EXPECT_TRUE(ArraysAgreeWithCount(empty));
}

TEST(BodySystem, SetCountKeepsTheFirstBodiesOfEveryArray) {
    const struct {
        const char* name;
        UINT from;
        UINT to;
        UINT expected;
    } cases[] = {
        {"shrink", 5, 3, 3},
        {"grow", 3, 5, 5},
        {"from empty", 0, 2, 2},
        {"largest", 2, kMaxBodies, kMaxBodies},
        {"zero ignored", 5, 0, 5},
        {"above largest ignored", 5, 10000, 5},
        {"same count ignored", 5, 5, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CKBodySystem system = MarkedSystem(c.from);
        system.SetCount(c.to);
        ASSERT_EQ(system.count, c.expected);
        EXPECT_TRUE(ArraysAgreeWithCount(system));
        const UINT kept = std::min(c.from, c.expected);
        for (UINT i = 0; i < kept; ++i)
            ExpectMarkedBody(system, i);
        for (UINT i = kept; i < c.expected; ++i) {
            EXPECT_TRUE(SameBody(system.bodies[i], CKBody()));
            EXPECT_TRUE(SameBody(system.work[i], CKBody()));
            EXPECT_TRUE(SameBody(system.rates[i], CKBody()));
        }
        ExpectMarkedConstantsAndClock(system);
    }
}

TEST(BodySystem, ClearEmptiesTheArraysAndKeepsTheConstants) {
    CKBodySystem system = MarkedSystem(4);
    system.Clear();
    EXPECT_EQ(system.count, 0u);
    EXPECT_TRUE(ArraysAgreeWithCount(system));
    ExpectMarkedConstantsAndClock(system);
}

TEST(BodySystem, CopyConstructionCopiesEverythingAsItIs) {
    CKBodySystem original = MarkedSystem(3);
    original.constantG = 0; // out of range: assignment would refuse it, copying does not
    original.unitTime = 1000;
    const CKBodySystem copy(original);
    EXPECT_EQ(copy.count, 3u);
    for (UINT i = 0; i < 3; ++i)
        ExpectMarkedBody(copy, i);
    EXPECT_EQ(copy.constantG, 0);
    EXPECT_EQ(copy.unitTime, 1000);
    EXPECT_EQ(copy.time, 3);
    EXPECT_EQ(copy.targetTime, 4);
}

TEST(BodySystem, AssignmentTakesTheConstantsOnlyWhenInRange) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* name;
        double constantG;
        double unitTime;
        double expectedG;
        double expectedUnit;
    } cases[] = {
        {"lowest", 0.00001, 0.0001, 0.00001, 0.0001},
        {"highest", 99999.99999, 999.9999, 99999.99999, 999.9999},
        {"zero", 0, 0, 7, 9},
        {"below", 0.0000099, 0.000099, 7, 9},
        {"above", 100000, 1000, 7, 9},
        {"NaN", kNaN, kNaN, 7, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CKBodySystem source = MarkedSystem(3);
        source.constantG = c.constantG;
        source.unitTime = c.unitTime;
        CKBodySystem target(5);
        target.constantG = 7;
        target.unitTime = 9;
        target = source;
        EXPECT_EQ(target.constantG, c.expectedG);
        EXPECT_EQ(target.unitTime, c.expectedUnit);
        EXPECT_EQ(target.time, 3);
        EXPECT_EQ(target.targetTime, 4);
        ASSERT_EQ(target.count, 3u);
        for (UINT i = 0; i < 3; ++i)
            ExpectMarkedBody(target, i);
    }
}

TEST(BodySystem, SelfAssignmentChangesNothing) {
    CKBodySystem system = MarkedSystem(3);
    CKBodySystem& same = system;
    system = same;
    ASSERT_EQ(system.count, 3u);
    for (UINT i = 0; i < 3; ++i)
        ExpectMarkedBody(system, i);
    ExpectMarkedConstantsAndClock(system);
}

TEST(BodySystem, ResetRunStartsTheClockFromTheCurrentBodies) {
    CKBodySystem system = MarkedSystem(3);
    system.ResetRun();
    EXPECT_EQ(system.time, 0);
    EXPECT_EQ(system.targetTime, 0);
    for (UINT i = 0; i < 3; ++i) {
        EXPECT_TRUE(SameBody(system.work[i], system.bodies[i]));
        EXPECT_EQ(system.rates[i].mass.value, 30 + i);
    }
}

// The matrix of cubes is count × count doubles (800 MB at the largest count): a system asks for it
// only when the plain loops evaluate it, never when it is made or copied, and the fast paths never.
TEST(BodySystem, OnlyThePlainLoopsAskForTheMatrixOfCubes) {
    {
        AllocationFailure failure(sizeof(double) * kMaxBodies * kMaxBodies);
        const CKBodySystem large(kMaxBodies);
        const CKBodySystem copy(large);
        EXPECT_EQ(failure.Failures(), 0);
    }
    constexpr UINT kCount = 300;
    const std::size_t matrixBytes = sizeof(double) * kCount * kCount;
    for (IntegrationPath path : AvailablePaths()) {
        SCOPED_TRACE(PathName(path));
        ScopedIntegrationPath scoped(path);
        CKBodySystem system = SpreadSystem(kCount);
        {
            AllocationFailure failure(matrixBytes);
            if (path == IntegrationPath::Plain)
                EXPECT_THROW(system.Advance(), std::bad_alloc);
            else
                EXPECT_NO_THROW(system.Advance());
        }
        system.Advance(); // the plain loops now have their matrix
        AllocationFailure failure(matrixBytes);
        CKBodySystem copy(system);
        CKBodySystem assigned(kCount);
        assigned = system;
        EXPECT_EQ(failure.Failures(), 0) << "a copy takes no matrix";
    }
}

TEST(BodySystem, ResizeWithoutMemoryLeavesTheSystemEmpty) {
    constexpr std::size_t kArrayBytes = sizeof(CKBody) * kMaxBodies;
    for (int passing = 0; passing < 3; ++passing) {
        SCOPED_TRACE(passing); // how many of the three arrays are had before the failure
        CKBodySystem system = MarkedSystem(2);
        {
            AllocationFailure failure(kArrayBytes, passing);
            EXPECT_THROW(system.SetCount(kMaxBodies), std::bad_alloc);
            EXPECT_EQ(failure.Failures(), 1);
        }
        EXPECT_EQ(system.count, 0u);
        EXPECT_TRUE(ArraysAgreeWithCount(system));
        ExpectMarkedConstantsAndClock(system);

        const CKBodySystem large(kMaxBodies);
        CKBodySystem target = MarkedSystem(2);
        {
            AllocationFailure failure(kArrayBytes, passing);
            EXPECT_THROW(target = large, std::bad_alloc);
            EXPECT_EQ(failure.Failures(), 1);
        }
        EXPECT_EQ(target.count, 0u);
        EXPECT_TRUE(ArraysAgreeWithCount(target));
    }
}

// What a path keeps from one evaluation to the next never leaks into the next count, nor from one
// path into another: after a resize, or on another path, a tick gives the bits of a fresh system.
TEST(BodySystem, ATickAfterAResizeOrAChangeOfPathIsThatOfAFreshSystem) {
    for (IntegrationPath path : AvailablePaths()) {
        SCOPED_TRACE(PathName(path));
        CKBodySystem fresh = SpreadSystem(5);
        CKBodySystem reused = SpreadSystem(3);
        {
            ScopedIntegrationPath plain(IntegrationPath::Plain);
            reused.Advance();
        }
        ScopedIntegrationPath scoped(path);
        reused.Advance();
        reused.SetCount(5);
        for (UINT i = 0; i < 5; ++i)
            reused.bodies[i] = fresh.bodies[i];
        reused.ResetRun();
        reused.targetTime = fresh.targetTime;
        fresh.Advance();
        reused.Advance();
        for (UINT i = 0; i < 5; ++i)
            EXPECT_TRUE(SameBody(reused.bodies[i], fresh.bodies[i])) << i;
    }
}

TEST(BodySystem, IntegrationWithoutMemoryForItsBuffersChangesNothing) {
    // Each count makes the path's own buffer the largest request of a step, larger than the
    // per-body sums of the step.
    struct Case {
        IntegrationPath path;
        UINT count;
        std::size_t bufferBytes;
    };
    std::vector<Case> cases{{IntegrationPath::Plain, 100, sizeof(double) * 100 * 100}};
    for (IntegrationPath path : AvailableFastPaths())
        cases.push_back({path, 4, sizeof(double) * 7 * kRateBlock});
    for (const Case& c : cases) {
        SCOPED_TRACE(PathName(c.path));
        ScopedIntegrationPath path(c.path);
        CKBodySystem system(c.count);
        for (UINT i = 0; i < c.count; ++i)
            system.bodies[i] = MakeBody(1, {double(i), 0, 0}, {0, 1, 0});
        system.ResetRun();
        system.targetTime = 0.5;
        {
            AllocationFailure failure(c.bufferBytes);
            EXPECT_THROW(system.Advance(), std::bad_alloc);
            EXPECT_EQ(failure.Failures(), 1);
        }
        EXPECT_EQ(system.count, c.count);
        EXPECT_TRUE(ArraysAgreeWithCount(system));
        EXPECT_EQ(system.cubes.get(), nullptr);
        EXPECT_EQ(system.rateColumns.get(), nullptr);
        EXPECT_EQ(system.time, 0);
        for (UINT i = 0; i < c.count; ++i) {
            EXPECT_TRUE(SameBody(system.bodies[i], MakeBody(1, {double(i), 0, 0}, {0, 1, 0})));
            EXPECT_TRUE(SameBody(system.work[i], system.bodies[i]));
        }

        system.Advance(); // with memory, the same system integrates
        EXPECT_EQ(system.time, 0.5);
        EXPECT_GT(system.bodies[0].position.y, 0.4);
    }
}
