// The AVX-512 kernel of the fast integration, the velocity rates and the stage updates: eight
// bodies in the lanes of each register, one register at a time for the rates (two side by side
// were slower from 16 to 255 bodies, where a range holds more than one pack). This unit alone
// is compiled for AVX-512F (the pragmas below); CpuHasAvx512 (processor_features.h) tells the
// caller whether this kernel may be called.
//
// The operations are those of the AVX2 kernel, each with one IEEE rounding (add, subtract,
// multiply, divide, square root, compare, and-not on the bits for the absolute value, masked moves
// for zeroing and blending), and no fused multiply-add: the build forbids contraction. Only
// AVX-512F instructions are used (the bitwise operations on doubles are AVX-512DQ, so they go
// through the integer forms). Floating-point exceptions stay masked.
#include "model/rate_columns.h"

#ifdef KOVI_HAS_X86_KERNELS

// Before AVX-512 is turned on: their inline functions are shared with the rest of the program.
#include "model/state_columns.h"
#include "model/vector.h"

#include <immintrin.h>

#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx512f"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx512f")
#endif

#include "model/stage_lanes.h"

namespace {

struct Mask {
    __mmask8 bits;
};

// The operations are free functions: GCC does not apply the target pragma to friends defined in a
// class.
struct Lanes8 {
    static constexpr std::size_t kWidth = 8;

    static Lanes8 Broadcast(double value) { return {_mm512_set1_pd(value)}; }
    static Lanes8 Load(const double* from) { return {_mm512_loadu_pd(from)}; }
    void Store(double* to) const { _mm512_storeu_pd(to, v); }
    static Lanes8 Indices(std::size_t first) {
        const double f = double(first);
        return {_mm512_set_pd(f + 7, f + 6, f + 5, f + 4, f + 3, f + 2, f + 1, f)};
    }
    static bool AllAtMost(Lanes8 value, Lanes8 limit, std::size_t lanes) {
        const unsigned wanted = (1u << lanes) - 1;
        const unsigned held = _mm512_cmp_pd_mask(value.v, limit.v, _CMP_LE_OQ);
        return (held & wanted) == wanted;
    }

    __m512d v;
};

Lanes8 operator+(Lanes8 a, Lanes8 b) {
    return {_mm512_add_pd(a.v, b.v)};
}
Lanes8 operator-(Lanes8 a, Lanes8 b) {
    return {_mm512_sub_pd(a.v, b.v)};
}
Lanes8 operator*(Lanes8 a, Lanes8 b) {
    return {_mm512_mul_pd(a.v, b.v)};
}
Lanes8 operator/(Lanes8 a, Lanes8 b) {
    return {_mm512_div_pd(a.v, b.v)};
}
// Through the zero-masked form, every lane kept: GCC 12 warns that the plain form's undefined
// pass-through value may be used.
Lanes8 Sqrt(Lanes8 a) {
    return {_mm512_maskz_sqrt_pd(__mmask8(0xff), a.v)};
}
Lanes8 Abs(Lanes8 a) {
    const __m512i magnitude = _mm512_set1_epi64(0x7fffffffffffffff);
    return {_mm512_castsi512_pd(_mm512_and_epi64(_mm512_castpd_si512(a.v), magnitude))};
}
// |value| ≤ limit, ordered: a NaN lane fails.
Mask InRange(Lanes8 value, Lanes8 limit) {
    return {_mm512_cmp_pd_mask(Abs(value).v, limit.v, _CMP_LE_OQ)};
}
Mask Equal(Lanes8 a, Lanes8 b) {
    return {_mm512_cmp_pd_mask(a.v, b.v, _CMP_EQ_OQ)};
}
Lanes8 ZeroWhere(Mask mask, Lanes8 value) {
    return {_mm512_maskz_mov_pd(__mmask8(~mask.bits), value.v)};
}
Mask operator&(Mask a, Mask b) {
    return {__mmask8(a.bits & b.bits)};
}
Lanes8 Select(Mask mask, Lanes8 ifTrue, Lanes8 ifFalse) {
    return {_mm512_mask_blend_pd(mask.bits, ifFalse.v, ifTrue.v)};
}

} // namespace

void EvaluateAvx512(const CKEvaluation& evaluation, std::size_t first, std::size_t last) {
    EvaluateInLanes<Lanes8, 1>(evaluation, first, last);
}

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

#endif
