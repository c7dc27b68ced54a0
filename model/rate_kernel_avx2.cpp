// The AVX2 kernel of the fast integration, the velocity rates and the stage updates: four bodies in
// the lanes of each register, two registers side by side for the rates. This unit alone is compiled
// for AVX2 (the pragmas below), so the program still runs on any x86-64 processor; CpuHasAvx2
// (processor_features.h) tells the caller whether this kernel may be called.
//
// Only operations with one IEEE rounding each are used (add, subtract, multiply, divide, square
// root, compare, and-not for the absolute value and for zeroing, blend), and no fused multiply-add:
// AVX2 does not imply FMA, and the build forbids contraction. Division by zero gives infinity, as in
// the plain loops; floating-point exceptions stay masked.
#include "model/rate_columns.h"

#ifdef KOVI_HAS_X86_KERNELS

// Before AVX2 is turned on: their inline functions are shared with the rest of the program.
#include "model/state_columns.h"
#include "model/vector.h"

#include <immintrin.h>

#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2")
#endif

#include "model/stage_lanes.h"

namespace {

// All bits set in the lanes where a comparison held.
struct Mask {
    __m256d bits;
};

// The operations are free functions: GCC does not apply the target pragma to friends defined in a
// class.
struct Lanes4 {
    static constexpr std::size_t kWidth = 4;

    static Lanes4 Broadcast(double value) { return {_mm256_set1_pd(value)}; }
    static Lanes4 Load(const double* from) { return {_mm256_loadu_pd(from)}; }
    void Store(double* to) const { _mm256_storeu_pd(to, v); }
    static Lanes4 Indices(std::size_t first) {
        const double f = double(first);
        return {_mm256_set_pd(f + 3, f + 2, f + 1, f)};
    }
    static bool AllAtMost(Lanes4 value, Lanes4 limit, std::size_t lanes) {
        const unsigned wanted = (1u << lanes) - 1;
        const auto held = unsigned(_mm256_movemask_pd(_mm256_cmp_pd(value.v, limit.v, _CMP_LE_OQ)));
        return (held & wanted) == wanted;
    }

    __m256d v;
};

Lanes4 operator+(Lanes4 a, Lanes4 b) {
    return {_mm256_add_pd(a.v, b.v)};
}
Lanes4 operator-(Lanes4 a, Lanes4 b) {
    return {_mm256_sub_pd(a.v, b.v)};
}
Lanes4 operator*(Lanes4 a, Lanes4 b) {
    return {_mm256_mul_pd(a.v, b.v)};
}
Lanes4 operator/(Lanes4 a, Lanes4 b) {
    return {_mm256_div_pd(a.v, b.v)};
}
Lanes4 Sqrt(Lanes4 a) {
    return {_mm256_sqrt_pd(a.v)};
}
Lanes4 Abs(Lanes4 a) {
    return {_mm256_andnot_pd(_mm256_set1_pd(-0.0), a.v)};
}
// |value| ≤ limit, ordered: a NaN lane fails.
Mask InRange(Lanes4 value, Lanes4 limit) {
    return {_mm256_cmp_pd(Abs(value).v, limit.v, _CMP_LE_OQ)};
}
Mask Equal(Lanes4 a, Lanes4 b) {
    return {_mm256_cmp_pd(a.v, b.v, _CMP_EQ_OQ)};
}
Lanes4 ZeroWhere(Mask mask, Lanes4 value) {
    return {_mm256_andnot_pd(mask.bits, value.v)};
}
Mask operator&(Mask a, Mask b) {
    return {_mm256_and_pd(a.bits, b.bits)};
}
Lanes4 Select(Mask mask, Lanes4 ifTrue, Lanes4 ifFalse) {
    return {_mm256_blendv_pd(ifFalse.v, ifTrue.v, mask.bits)};
}

} // namespace

void EvaluateAvx2(const CKEvaluation& evaluation, std::size_t first, std::size_t last) {
    EvaluateInLanes<Lanes4, 2>(evaluation, first, last);
}

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

#endif
