// Helpers for the body, body list and integrator tests: building bodies, exact comparisons that
// print the values when they fail, and the archive form of a value in memory.
#pragma once

#include "model/body.h"
#include "tests/support/archive_bytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <vector>

inline CKBody MakeBody(double mass, const CKVector3& position, const CKVector3& velocity,
                       double density = 1.0) {
    CKBody body;
    body.mass = mass;
    body.position = position;
    body.velocity = velocity;
    body.density = density;
    return body;
}

inline std::string Describe(const CKVector3& v) {
    std::ostringstream out;
    out.precision(17);
    out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return out.str();
}

inline std::string Describe(const CKBody& b) {
    std::ostringstream out;
    out.precision(17);
    out << "mass " << b.mass.value << ", position " << Describe(b.position) << ", velocity "
        << Describe(b.velocity) << ", density " << b.density.value;
    return out.str();
}

// Component by component with ==, so results defined bit for bit are checked exactly.
inline ::testing::AssertionResult SameVector(const CKVector3& actual, const CKVector3& expected) {
    if (actual.x == expected.x && actual.y == expected.y && actual.z == expected.z)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Describe(actual) << " is not " << Describe(expected);
}

inline ::testing::AssertionResult SameBody(const CKBody& actual, const CKBody& expected) {
    if (actual.mass.value == expected.mass.value && SameVector(actual.position, expected.position) &&
        SameVector(actual.velocity, expected.velocity) && actual.density.value == expected.density.value)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Describe(actual) << "\n  is not " << Describe(expected);
}
