// The fast paths against the plain loops: after several ticks every double of bodies, work and
// rates, and the clock, must be the same bits, for any count and any number of threads. Each
// path the processor has is reached through the program's own choice, the wider ones turned off,
// and the tests name the paths they ran. The lists
// hold what the range check decides on: coincident bodies, pairs so close that the cube of their
// distance underflows to 0, bodies on the limit, huge and negative masses whose terms overflow or
// point the other way, massless bodies, and velocities out of range or on the limit.
//
// The largest count is a test of its own (FastIntegratorLarge), one step only: the plain loops
// take seconds per step there and hold the 800 MB matrix. Builds with the sanitizers may leave it
// out by filter.
#include "integration_paths.h"
#include "model/body_list.h"
#include "test_bodies.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iostream>
#include <random>
#include <sstream>

namespace {

// One in eight bodies is an ordinary one; the others each take one of the cases below.
CKBody SpecialBody(std::mt19937_64& random, const CKBody& previous, CKBody body, std::size_t kind) {
    std::uniform_real_distribution<double> unit(-1, 1);
    switch (kind) {
    case 1: // coincident with the previous body
        body.position = previous.position;
        break;
    case 2: // on the limit of the range
        body.position = {kVectorLimit, -kVectorLimit, unit(random)};
        break;
    case 3: // a mass whose terms overflow, with G above 1 even G·m
        body.mass = 1e307;
        break;
    case 4:
        body.mass = 0;
        break;
    case 5: // so close to the previous body that the cube of the distance underflows to 0
        body.position = previous.position + CKVector3(1e-110, 0, 0);
        break;
    case 6: // a velocity on the limit: the trial positions leave the range
        body.velocity = {kVectorLimit, 0, -kVectorLimit};
        break;
    case 7: // unchecked fields out of range, as only direct assignment makes them
        body.mass = -3;
        body.velocity = {2e6, 0, 0};
        break;
    }
    return body;
}

CKBodyList TestList(UINT n, std::uint64_t seed) {
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> position(-10, 10), velocity(-1, 1), mass(0, 10);
    CKBodyList list(n);
    for (UINT i = 0; i < n; ++i) {
        const CKBody ordinary = MakeBody(mass(random), {position(random), position(random), position(random)},
                                         {velocity(random), velocity(random), velocity(random)});
        list.bodies[i] = i == 0 ? ordinary : SpecialBody(random, list.bodies[i - 1], ordinary, random() % 8);
    }
    const double constants[] = {1, 99999.99999, 0.00001};
    list.constantG = constants[seed % 3];
    list.unitTime = seed % 2 == 0 ? 0.5 : 0.01;
    list.ResetRun();
    return list;
}

// Every double of the state, in a fixed order: bodies, work and rates body by body, then the clock.
std::vector<double> StateOf(const CKBodySystem& system) {
    std::vector<double> values;
    for (const CKBody* array : {system.bodies.get(), system.work.get(), system.rates.get()})
        for (UINT i = 0; i < system.count; ++i) {
            const CKBody& b = array[i];
            values.insert(values.end(), {b.mass.value, b.position.x, b.position.y, b.position.z, b.velocity.x,
                                         b.velocity.y, b.velocity.z, b.density.value});
        }
    values.insert(values.end(), {system.time, system.targetTime});
    return values;
}

// Equal bit for bit, or the first double that differs, named.
::testing::AssertionResult SameBits(const std::vector<double>& actual, const std::vector<double>& expected,
                                    UINT count) {
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << "sizes " << actual.size() << " and " << expected.size();
    if (std::memcmp(actual.data(), expected.data(), actual.size() * sizeof(double)) == 0)
        return ::testing::AssertionSuccess();
    std::size_t i = 0;
    while (std::memcmp(&actual[i], &expected[i], sizeof(double)) == 0)
        ++i;
    static const char* const arrays[] = {"bodies", "work", "rates", "clock"};
    static const char* const fields[] = {"mass",       "position.x", "position.y", "position.z",
                                         "velocity.x", "velocity.y", "velocity.z", "density"};
    std::ostringstream where;
    where.precision(17);
    where << arrays[std::min<std::size_t>(i / (8 * std::size_t(count)), 3)] << "[" << i / 8 % count << "]."
          << fields[i % 8] << ": " << actual[i] << " is not " << expected[i];
    return ::testing::AssertionFailure() << where.str();
}

std::vector<double> TickedState(const CKBodyList& start, int ticks) {
    CKBodyList list(start);
    for (int tick = 0; tick < ticks; ++tick)
        list.Tick();
    return StateOf(list);
}

} // namespace

TEST(FastIntegrator, MatchesThePlainLoopsBitForBitForEveryCountAndThreadCount) {
    RecordProperty("paths", TestedPathsNote());
    std::cout << "fast paths tested: " << TestedPathsNote() << "\n";
    constexpr int kTicks = 3; // the first one only sets the target: two move the bodies
    // Small counts fill a block partly or exactly; from 256 bodies the blocks go to the threads.
    const UINT counts[] = {1, 2, 3, 4, 5, 7, 8, 9, 10, 13, 15, 16, 17, 31, 63, 64, 100, 255, 256, 257, 1001};
    const unsigned threadCounts[] = {1, 2, 3, 7, 0};
    for (UINT n : counts) {
        SCOPED_TRACE(::testing::Message() << n << " bodies");
        const CKBodyList start = TestList(n, n);
        std::vector<double> expected;
        {
            ScopedIntegrationPath plain(IntegrationPath::Plain);
            expected = TickedState(start, kTicks);
        }
        ASSERT_FALSE(SameBits(expected, StateOf(start), n)); // the run did change the state
        for (IntegrationPath path : AvailableFastPaths())
            for (unsigned threads : threadCounts) {
                SCOPED_TRACE(::testing::Message()
                             << PathName(path) << ", " << threads << " threads (0: all)");
                ScopedFastestPath fast(path);
                ScopedIntegrationThreads pool(threads);
                EXPECT_TRUE(SameBits(TickedState(start, kTicks), expected, n));
            }
    }
}

// Softened, every pair's cube is s·√s: the same bits on every path and thread count, also for a
// length whose square underflows to 0 (softened all the same, as the plain loops decide on ε itself).
// Two ticks: the first only sets the target, the second moves the bodies; from 256 bodies the
// evaluations go to the threads.
TEST(FastIntegrator, SofteningMatchesThePlainLoopsBitForBit) {
    RecordProperty("paths", TestedPathsNote());
    const UINT counts[] = {1, 5, 17, 257};
    const double softenings[] = {0.5, 1e-200};
    for (UINT n : counts)
        for (double softening : softenings) {
            SCOPED_TRACE(::testing::Message() << n << " bodies, softening " << softening);
            CKBodyList start = TestList(n, n + 1);
            start.softening = softening;
            std::vector<double> expected;
            {
                ScopedIntegrationPath plain(IntegrationPath::Plain);
                expected = TickedState(start, 2);
                if (n == 17 && softening == 0.5) {
                    CKBodyList pointMasses(start);
                    pointMasses.softening = 0;
                    EXPECT_FALSE(SameBits(expected, TickedState(pointMasses, 2), n)); // the softening acts
                }
            }
            for (IntegrationPath path : AvailableFastPaths())
                for (unsigned threads : {1u, 0u}) {
                    SCOPED_TRACE(::testing::Message() << PathName(path) << ", " << threads << " threads");
                    ScopedFastestPath fast(path);
                    ScopedIntegrationThreads pool(threads);
                    EXPECT_TRUE(SameBits(TickedState(start, 2), expected, n));
                }
        }
}

TEST(FastIntegratorLarge, MatchesThePlainLoopsBitForBitForOneStepOfTheLargestCount) {
    const CKBodyList start = TestList(kMaxBodies, 1);
    auto stepped = [&start] {
        CKBodyList list(start);
        list.Step(0.1);
        return StateOf(list);
    };
    std::vector<double> expected;
    {
        ScopedIntegrationPath plain(IntegrationPath::Plain);
        expected = stepped();
    }
    for (IntegrationPath path : AvailableFastPaths()) {
        SCOPED_TRACE(PathName(path));
        ScopedFastestPath fast(path);
        EXPECT_TRUE(SameBits(stepped(), expected, kMaxBodies));
    }
}

// Lists of ordinary bodies, where the fast paths add most terms without checking each candidate,
// with a few bodies placed so that the check of single candidates decides a sum.
TEST(FastIntegrator, MatchesThePlainLoopsWhereSingleCandidatesLeaveTheRange) {
    struct Placed {
        UINT index;
        CKBody body;
    };
    const struct {
        const char* name;
        std::vector<Placed> placed;
    } cases[] = {
        {"ordinary bodies only", {}},
        // Body 0's sum reaches 0.6e6, the next term would take it to 1.2e6 and is dropped, and a
        // later one takes it back to about 0, where adding the dropped term would have left 0.6e6.
        {"a sum that would leave the range and come back",
         {{0, MakeBody(1, {0, 0, 0}, {0, 0, 0})},
          {5, MakeBody(0.6e6, {1, 0, 0}, {0, 0, 0})},
          {20, MakeBody(2.4e6, {2, 0, 0}, {0, 0, 0})},
          {30, MakeBody(0.6e6, {-1, 0, 0}, {0, 0, 0})}}},
        {"coincident bodies in different strides",
         {{3, MakeBody(2, {1, 1, 1}, {0, 0, 0})}, {17, MakeBody(3, {1, 1, 1}, {0, 0, 0})}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::mt19937_64 random(7);
        std::uniform_real_distribution<double> position(-10, 10), velocity(-1, 1), mass(0, 10);
        CKBodyList start(40);
        for (UINT i = 0; i < start.count; ++i)
            start.bodies[i] = MakeBody(mass(random), {position(random), position(random), position(random)},
                                       {velocity(random), velocity(random), velocity(random)});
        for (const Placed& p : c.placed)
            start.bodies[p.index] = p.body;
        start.ResetRun();
        std::vector<double> expected;
        {
            ScopedIntegrationPath plain(IntegrationPath::Plain);
            CKBodyList list(start);
            list.ComputeDerivatives();
            EXPECT_LT(std::abs(list.rates[0].velocity.x), 1e5); // the dropped term stays dropped
            expected = TickedState(start, 3);
        }
        for (IntegrationPath path : AvailableFastPaths()) {
            SCOPED_TRACE(PathName(path));
            ScopedFastestPath fast(path);
            EXPECT_TRUE(SameBits(TickedState(start, 3), expected, start.count));
        }
    }
}

// Small systems of ordinary bodies, where no sum leaves the range and the fast paths keep every
// unchecked sum: each count up to two registers of eight bodies, and one past.
TEST(FastIntegrator, MatchesThePlainLoopsForSmallSystemsOfOrdinaryBodies) {
    for (UINT n = 1; n <= 17; ++n) {
        SCOPED_TRACE(::testing::Message() << n << " bodies");
        std::mt19937_64 random(n);
        std::uniform_real_distribution<double> position(-10, 10), velocity(-1, 1), mass(0, 10);
        CKBodyList start(n);
        for (UINT i = 0; i < n; ++i)
            start.bodies[i] = MakeBody(mass(random), {position(random), position(random), position(random)},
                                       {velocity(random), velocity(random), velocity(random)});
        start.ResetRun();
        std::vector<double> expected;
        {
            ScopedIntegrationPath plain(IntegrationPath::Plain);
            expected = TickedState(start, 3);
        }
        for (IntegrationPath path : AvailableFastPaths()) {
            SCOPED_TRACE(PathName(path));
            ScopedFastestPath fast(path);
            EXPECT_TRUE(SameBits(TickedState(start, 3), expected, n));
        }
    }
}
