// The velocity rates of the bodies computed from packed columns: the interface between the fast
// integration (block_integrator.cpp), which keeps the working state in columns and hands ranges
// of bodies to threads, and the kernels that do the arithmetic, one lane wide
// (rate_kernel_scalar.cpp), four lanes wide with AVX2 (rate_kernel_avx2.cpp) or eight lanes wide
// with AVX-512 (rate_kernel_avx512.cpp).
//
// For each body b the kernels compute, for every s in ascending order, the same IEEE operations as
// the plain loops of integrator.cpp: dx = x_s − x_b (and so for y, z), d = sqrt((dx·dx + dy·dy) +
// dz·dz), c = (d·d)·d, k = gm_s ÷ c, and the candidate sum + (dx·k, dy·k, dz·k), which replaces the
// sum only when every component is finite and within ±limit. With a softening length ε ≠ 0 the
// distance and cube are instead q = ((dx·dx + dy·dy) + dz·dz) + ε·ε, d = sqrt(q) and c = q·d, as
// the plain loops form them too. The plain loops take the distance of
// a pair from x_a − x_i with a < i; x_a − x_i is exactly −(x_i − x_a), so its square, and the
// distance, are the same bit for bit whichever way round. The term of b on itself needs no test to
// skip it: its dx, dy, dz are 0, so its term is NaN whatever the mass (0 × ±∞ or 0 × NaN), and the
// range check drops it as the plain loops drop the term of two coincident bodies.
//
// Memory. Each distance is computed per (b, s) when it is needed, not kept in a count × count
// matrix: a square root per ordered pair instead of one per pair, but the integration keeps only
// columns of the bodies (block_integrator.h), the threads share nothing they write, and a range's
// inputs stay in the processor's caches.
#pragma once

#include "model/processor_features.h"

#include <cstddef>

struct CKStateColumns;

// The kernels take ranges that start on a multiple of this many bodies and end on one or at the
// count; the columns are padded to a whole number of it (the padding lanes are computed and never
// read).
constexpr std::size_t kRateBlock = 8;

// The inputs and outputs of the velocity rates (rate_lanes.h).
struct CKRateColumns {
    // In, each padded to a whole number of kRateBlock: positions and G·mass (the product as the
    // plain loops form it).
    const double* x;
    const double* y;
    const double* z;
    const double* gm;
    // Out: the velocity rates.
    double* ax;
    double* ay;
    double* az;
    std::size_t count; // bodies
    double limit;      // kVectorLimit
    double softening;  // ε; 0 for point masses
};

// What follows the velocity rates of a range of bodies in an evaluation.
enum class CKStage {
    RatesOnly, // ComputeDerivatives: the rates of position, nothing else
    First,     // k1 of a step: S = k1, W = X + (h/2)·k1
    Second,    // k2: S = S + 2·k2, W = X + (h/2)·k2
    Third,     // k3: S = S + 2·k3, W = X + h·k3
    Fourth,    // k4: S = S + k4, W = X + (h/6)·S, and X = W for the next step
};

// One derivative evaluation over the state columns and the stage update that follows it: the
// velocity rates from the trial positions in position[current], then, body by body, the rate of
// position (the trial velocity when in range, else as it was) and the stage's sums and next trial
// state, positions into position[1 − current] (state_columns.h).
struct CKEvaluation {
    const CKStateColumns* columns;
    std::size_t count;
    CKStage stage;
    int current;
    double h;
    double softening; // ε of the list
};

// Evaluates the bodies first to last − 1: first a multiple of kRateBlock, last one too or the count.
using RateKernel = void (*)(const CKEvaluation& evaluation, std::size_t first, std::size_t last);

void EvaluateScalar(const CKEvaluation& evaluation, std::size_t first, std::size_t last);
#ifdef KOVI_HAS_X86_KERNELS
// Only where CpuHasAvx2 (processor_features.h).
void EvaluateAvx2(const CKEvaluation& evaluation, std::size_t first, std::size_t last);
// Only where CpuHasAvx512.
void EvaluateAvx512(const CKEvaluation& evaluation, std::size_t first, std::size_t last);
#endif
