// The two yardsticks of the integrator benchmark, measured on the machine it runs on, in the same
// run: the divide and square-root limit (every force term needs one correctly rounded division and
// one square root, and this probe does nothing else, independent operations one, four (AVX2) or
// eight (AVX-512) lanes wide; the limit is the fastest of those the processor runs) and a
// straightforward double loop of the same arithmetic as the integrator's derivative evaluation,
// written as anyone would and left to the compiler. Both in force terms per second on one thread.
#pragma once

#include <cstddef>

// Terms per second of iterations × 4 divide-and-square-root pairs `lanes` wide (1, 4 or 8; a term
// per lane and pair); 0 when the processor cannot run that width.
double DivideSqrtTermsPerSecond(std::size_t lanes, std::size_t iterations);
// Terms per second of one evaluation of the double loop over n bodies.
double StraightLoopTermsPerSecond(std::size_t n);

struct MachineLimits {
    double divideSqrt4;  // terms per second of the 4-lane probe, 0 without AVX2
    double divideSqrt8;  // of the 8-lane probe, 0 without AVX-512
    double divideSqrt;   // the widest: the fastest of the probes
    double straightLoop; // terms per second, 1000 bodies
};

// Measured once per process, the best of a few short runs.
const MachineLimits& TheMachineLimits();
