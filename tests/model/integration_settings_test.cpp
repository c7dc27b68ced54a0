// The integration settings: the fast path is the default, a path the processor cannot run is
// refused, and the thread count (0 for every core) decides the size of the pool, rebuilt when the
// count changes.
#include "integration_paths.h"
#include "model/worker_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

TEST(IntegrationSettings, TheFastestPathIsTheDefaultAndOnlyAvailablePathsAreTaken) {
    EXPECT_EQ(PathInForce(), FastestIntegrationPath());
    EXPECT_NE(FastestIntegrationPath(), IntegrationPath::Plain);
    for (IntegrationPath path :
         {IntegrationPath::Plain, IntegrationPath::Scalar, IntegrationPath::Avx2, IntegrationPath::Avx512}) {
        SCOPED_TRACE(PathName(path));
        const IntegrationPath before = PathInForce();
        const bool available = IsIntegrationPathAvailable(path);
        EXPECT_EQ(SetIntegrationPath(path), available);
        EXPECT_EQ(PathInForce(), available ? path : before);
    }
    SetIntegrationPath(FastestIntegrationPath());
}

// Turning the wider paths off one at a time walks the choice down to Scalar, moving the path in
// force with it; turning them on again brings the widest back.
TEST(IntegrationSettings, TurningPathsOffFallsBackToTheNextWidest) {
    const IntegrationPath widest = FastestIntegrationPath();
    std::vector<IntegrationPath> chosen{widest};
    for (IntegrationPath path : {IntegrationPath::Avx512, IntegrationPath::Avx2}) {
        SetIntegrationPathOff(path, true);
        EXPECT_FALSE(IsIntegrationPathAvailable(path));
        EXPECT_FALSE(SetIntegrationPath(path));
        EXPECT_EQ(PathInForce(), FastestIntegrationPath());
        chosen.push_back(FastestIntegrationPath());
    }
    EXPECT_EQ(chosen.back(), IntegrationPath::Scalar);
    EXPECT_TRUE(std::is_sorted(chosen.rbegin(), chosen.rend())) << "each choice is no wider than the last";
    SetIntegrationPathOff(IntegrationPath::Scalar, true); // the one-lane path cannot be turned off
    EXPECT_TRUE(IsIntegrationPathAvailable(IntegrationPath::Scalar));
    for (IntegrationPath path : {IntegrationPath::Avx512, IntegrationPath::Avx2})
        SetIntegrationPathOff(path, false);
    EXPECT_EQ(FastestIntegrationPath(), widest);
    SetIntegrationPath(widest);
}

TEST(IntegrationSettings, ThePoolHasTheThreadsAskedForAndEveryCoreByDefault) {
    const unsigned cores = std::thread::hardware_concurrency();
    EXPECT_EQ(IntegrationThreads(), cores != 0 ? cores : 1);
    {
        ScopedIntegrationThreads three(3);
        EXPECT_EQ(IntegrationThreads(), 3u);
        EXPECT_EQ(IntegrationPool().Threads(), 3u);
        SetIntegrationThreads(1);
        EXPECT_EQ(IntegrationPool().Threads(), 1u);
    }
    EXPECT_EQ(IntegrationPool().Threads(), IntegrationThreads());
}
