// Helpers for the tests that run the integrator on each of its paths: guards that select a path or
// a thread count for one scope and restore the previous one, and the list of the paths this
// processor runs, named for parameterised tests.
#pragma once

#include "model/integration_settings.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

class ScopedIntegrationPath {
public:
    explicit ScopedIntegrationPath(IntegrationPath path) : previous(CurrentIntegrationPath()) {
        EXPECT_TRUE(SetIntegrationPath(path));
    }
    ~ScopedIntegrationPath() { SetIntegrationPath(previous); }
    ScopedIntegrationPath(const ScopedIntegrationPath&) = delete;
    ScopedIntegrationPath& operator=(const ScopedIntegrationPath&) = delete;

private:
    IntegrationPath previous;
};

// Restores the default thread count (0, every core) when it ends.
class ScopedIntegrationThreads {
public:
    explicit ScopedIntegrationThreads(unsigned threads) { SetIntegrationThreads(threads); }
    ~ScopedIntegrationThreads() { SetIntegrationThreads(0); }
    ScopedIntegrationThreads(const ScopedIntegrationThreads&) = delete;
    ScopedIntegrationThreads& operator=(const ScopedIntegrationThreads&) = delete;
};

inline const char* PathName(IntegrationPath path) {
    switch (path) {
    case IntegrationPath::Plain:
        return "Plain";
    case IntegrationPath::Scalar:
        return "Scalar";
    case IntegrationPath::Avx2:
        return "Avx2";
    }
    return "Unknown";
}

// gtest prints a path parameter by its name.
inline void PrintTo(IntegrationPath path, std::ostream* os) {
    *os << PathName(path);
}

// The fast paths this processor runs (Scalar always, Avx2 where it has AVX2).
inline std::vector<IntegrationPath> AvailableFastPaths() {
    std::vector<IntegrationPath> paths;
    for (IntegrationPath path : {IntegrationPath::Scalar, IntegrationPath::Avx2})
        if (IsIntegrationPathAvailable(path))
            paths.push_back(path);
    return paths;
}

// Every path this processor runs, the plain loops first.
inline std::vector<IntegrationPath> AvailablePaths() {
    std::vector<IntegrationPath> paths{IntegrationPath::Plain};
    for (IntegrationPath path : AvailableFastPaths())
        paths.push_back(path);
    return paths;
}

inline std::string ParamPathName(const ::testing::TestParamInfo<IntegrationPath>& info) {
    return PathName(info.param);
}
