// The integration settings: the fast path is the default, a path the processor cannot run is
// refused, and the thread count (0 for every core) decides the size of the pool, rebuilt when the
// count changes.
#include "integration_paths.h"
#include "model/worker_pool.h"

#include <gtest/gtest.h>

#include <thread>

TEST(IntegrationSettings, TheFastestPathIsTheDefaultAndOnlyAvailablePathsAreTaken) {
    EXPECT_EQ(CurrentIntegrationPath(), FastestIntegrationPath());
    EXPECT_NE(FastestIntegrationPath(), IntegrationPath::Plain);
    EXPECT_NE(CurrentRateKernel(), nullptr);
    for (IntegrationPath path : {IntegrationPath::Plain, IntegrationPath::Scalar, IntegrationPath::Avx2}) {
        SCOPED_TRACE(PathName(path));
        const IntegrationPath before = CurrentIntegrationPath();
        const bool available = IsIntegrationPathAvailable(path);
        EXPECT_EQ(SetIntegrationPath(path), available);
        EXPECT_EQ(CurrentIntegrationPath(), available ? path : before);
        EXPECT_EQ(CurrentRateKernel() == nullptr, CurrentIntegrationPath() == IntegrationPath::Plain);
    }
    SetIntegrationPath(FastestIntegrationPath());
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
