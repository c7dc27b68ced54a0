// The build must keep a multiply and an add two roundings: the integrator's bits rest on it. The
// product-sum (1 + 2^-27)(1 - 2^-27) - 1 is 0 when the product is rounded first and -2^-54 when a
// fused multiply-add computes it, so it shows a contraction in the plain code and in code built for
// the vector units that have a fused multiply-add, where the compiler would use one if allowed.
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Volatile, so that the compiler cannot fold the product-sum at build time.
volatile double a = 1.0 + std::ldexp(1.0, -27);
volatile double b = 1.0 - std::ldexp(1.0, -27);
volatile double c = -1.0;

double ProductSum(double x, double y, double z) {
    return x * y + z;
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define KOVI_PROBE_X86 1
__attribute__((target("fma"))) double ProductSumFma(double x, double y, double z) {
    return x * y + z;
}
__attribute__((target("avx512f"))) double ProductSumAvx512(double x, double y, double z) {
    return x * y + z;
}
#endif

} // namespace

TEST(FloatingPoint, AMultiplyAndAnAddAreNeverContracted) {
    ASSERT_NE(std::fma(a, b, c), 0.0) << "the probe's values do not tell a contraction apart";
    EXPECT_EQ(ProductSum(a, b, c), 0.0);
#ifdef KOVI_PROBE_X86
    if (__builtin_cpu_supports("fma")) {
        EXPECT_EQ(ProductSumFma(a, b, c), 0.0) << "contracted in code for the fused multiply-add";
    }
    if (__builtin_cpu_supports("avx512f")) {
        EXPECT_EQ(ProductSumAvx512(a, b, c), 0.0) << "contracted in code for AVX-512";
    }
#endif
}
