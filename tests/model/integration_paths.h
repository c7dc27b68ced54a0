// Helpers for the tests that run the integrator on each of its paths: the path in force, guards that
// select a path or a thread count for one scope and restore the previous one, a guard that reaches a
// path through the program's own choice by turning the wider ones off, and the list of the paths this
// processor runs, named for parameterised tests.
#pragma once

#include "model/integration_settings.h"
#include "model/processor_features.h"
#include "model/rate_columns.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// The path in force, told by the kernel that every evaluation runs (none for Plain).
inline IntegrationPath PathInForce() {
    const RateKernel kernel = CurrentRateKernel();
    if (kernel == nullptr)
        return IntegrationPath::Plain;
#ifdef KOVI_HAS_X86_KERNELS
    if (kernel == EvaluateAvx2)
        return IntegrationPath::Avx2;
    if (kernel == EvaluateAvx512)
        return IntegrationPath::Avx512;
#endif
    EXPECT_EQ(kernel, EvaluateScalar);
    return IntegrationPath::Scalar;
}

class ScopedIntegrationPath {
public:
    explicit ScopedIntegrationPath(IntegrationPath path) : previous(PathInForce()) {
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
    case IntegrationPath::Avx512:
        return "Avx512";
    }
    return "Unknown";
}

// gtest prints a path parameter by its name.
inline void PrintTo(IntegrationPath path, std::ostream* os) {
    *os << PathName(path);
}

// The fast paths from the narrowest to the widest.
constexpr IntegrationPath kFastPaths[] = {IntegrationPath::Scalar, IntegrationPath::Avx2,
                                          IntegrationPath::Avx512};

// Turns off every fast path wider than `path` for one scope, so that the program's choice
// (FastestIntegrationPath) falls on it, and checks that it does; restores the path in force.
class ScopedFastestPath {
public:
    explicit ScopedFastestPath(IntegrationPath path) : previous(PathInForce()), fastest(path) {
        for (IntegrationPath wider : kFastPaths)
            if (wider > path)
                SetIntegrationPathOff(wider, true);
        EXPECT_EQ(FastestIntegrationPath(), path);
        SetIntegrationPath(FastestIntegrationPath());
    }
    ~ScopedFastestPath() {
        for (IntegrationPath wider : kFastPaths)
            if (wider > fastest)
                SetIntegrationPathOff(wider, false);
        SetIntegrationPath(previous);
    }
    ScopedFastestPath(const ScopedFastestPath&) = delete;
    ScopedFastestPath& operator=(const ScopedFastestPath&) = delete;

private:
    IntegrationPath previous;
    IntegrationPath fastest;
};

// The fast paths this processor runs (Scalar always, Avx2 and Avx512 where it has them).
inline std::vector<IntegrationPath> AvailableFastPaths() {
    std::vector<IntegrationPath> paths;
    for (IntegrationPath path : kFastPaths)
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

// "Scalar, Avx2 (Avx512 not on this processor)": which fast paths a test ran.
inline std::string TestedPathsNote() {
    std::string tested, missing;
    for (IntegrationPath path : kFastPaths) {
        std::string& list = IsIntegrationPathAvailable(path) ? tested : missing;
        list += (list.empty() ? "" : ", ") + std::string(PathName(path));
    }
    return missing.empty() ? tested : tested + " (" + missing + " not on this processor)";
}

inline std::string ParamPathName(const ::testing::TestParamInfo<IntegrationPath>& info) {
    return PathName(info.param);
}
