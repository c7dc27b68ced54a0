// The two yardsticks of the integrator benchmark, measured on the machine it runs on, in the same
// run: the divide and square-root limit (every force term needs one correctly rounded division and
// one square root, and this loop does nothing else, independent operations four lanes wide with
// AVX2, else one) and a straightforward double loop of the same arithmetic as the integrator's
// derivative evaluation, written as anyone would and left to the compiler. Both in force terms per
// second on one thread.
#pragma once

#include <cstddef>

// Terms per second of iterations × 8 divide-and-square-root pairs (a term per lane and pair).
double DivideSqrtTermsPerSecond(std::size_t iterations);
// Terms per second of one evaluation of the double loop over n bodies.
double StraightLoopTermsPerSecond(std::size_t n);

struct MachineLimits {
    double divideSqrt;   // terms per second
    double straightLoop; // terms per second, 1000 bodies
};

// Measured once per process, the best of a few short runs.
const MachineLimits& TheMachineLimits();
