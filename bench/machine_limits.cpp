// The divide and square-root loop and the straightforward double loop of machine_limits.h.
#include "machine_limits.h"

#include "model/processor_features.h"
#include "model/vector.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <vector>

#ifdef KOVI_HAS_X86_KERNELS
#include <immintrin.h>
#endif

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// Hides a value from the optimiser, so that nothing is hoisted out of the loops or left out.
template <typename T> void Opaque(T& value) {
    asm volatile("" : "+x"(value));
}

// Each iteration: kPairs divisions and kPairs square roots, independent of each other and of the
// iterations before (their inputs pass through Opaque, their results too).
constexpr int kPairs = 4;

#ifdef KOVI_HAS_X86_KERNELS
__attribute__((target("avx2"))) double DivideSqrtAvx2(std::size_t iterations) {
    __m256d x[kPairs], y = _mm256_set_pd(3.5, 3.25, 2.75, 2.5);
    for (int p = 0; p < kPairs; ++p)
        x[p] = _mm256_set_pd(1.25 + p, 1.5 + p, 1.75 + p, 2.25 + p);
    const auto start = Clock::now();
    for (std::size_t i = 0; i < iterations; ++i) {
        for (int p = 0; p < kPairs; ++p) {
            asm volatile("" : "+x"(x[p]));
            __m256d quotient = _mm256_div_pd(x[p], y);
            __m256d root = _mm256_sqrt_pd(x[p]);
            asm volatile("" : "+x"(quotient), "+x"(root));
        }
    }
    return 4.0 * kPairs * double(iterations) / Seconds(start);
}

__attribute__((target("avx512f"))) double DivideSqrtAvx512(std::size_t iterations) {
    __m512d x[kPairs], y = _mm512_set_pd(4.5, 4.25, 3.75, 3.5, 3.25, 2.75, 2.5, 2.25);
    for (int p = 0; p < kPairs; ++p)
        x[p] = _mm512_set_pd(0.75 + p, 1.0 + p, 1.25 + p, 1.5 + p, 1.75 + p, 2.0 + p, 2.25 + p, 2.5 + p);
    const auto start = Clock::now();
    for (std::size_t i = 0; i < iterations; ++i) {
        for (int p = 0; p < kPairs; ++p) {
            asm volatile("" : "+v"(x[p]));
            __m512d quotient = _mm512_div_pd(x[p], y);
            __m512d root = _mm512_maskz_sqrt_pd(__mmask8(0xff), x[p]); // the form GCC 12 does not warn on
            asm volatile("" : "+v"(quotient), "+v"(root));
        }
    }
    return 8.0 * kPairs * double(iterations) / Seconds(start);
}
#endif

double DivideSqrtScalar(std::size_t iterations) {
    double x[kPairs], y = 3.5;
    for (int p = 0; p < kPairs; ++p)
        x[p] = 1.25 + p;
    const auto start = Clock::now();
    for (std::size_t i = 0; i < iterations; ++i) {
        for (int p = 0; p < kPairs; ++p) {
            Opaque(x[p]);
            double quotient = x[p] / y;
            double root = std::sqrt(x[p]);
            Opaque(quotient);
            Opaque(root);
        }
    }
    return kPairs * double(iterations) / Seconds(start);
}

// The velocity rates of n bodies at random positions, as a plain double loop with the range check
// of every candidate.
double StraightLoop(const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& z,
                    const std::vector<double>& gm, std::vector<double>& a) {
    const std::size_t n = x.size();
    const auto start = Clock::now();
    for (std::size_t b = 0; b < n; ++b) {
        double ax = 0, ay = 0, az = 0;
        for (std::size_t s = 0; s < n; ++s) {
            if (s == b)
                continue;
            const double dx = x[s] - x[b], dy = y[s] - y[b], dz = z[s] - z[b];
            const double d = std::sqrt((dx * dx + dy * dy) + dz * dz);
            const double k = gm[s] / ((d * d) * d);
            const double cx = ax + dx * k, cy = ay + dy * k, cz = az + dz * k;
            if (IsInRange(CKVector3(cx, cy, cz))) {
                ax = cx;
                ay = cy;
                az = cz;
            }
        }
        a[b] = ax + ay + az;
    }
    return double(n) * double(n - 1) / Seconds(start);
}

// The best of a few runs: on a busy machine the fastest is the closest to what the processor does.
template <typename Run> double Best(Run run) {
    double best = 0;
    for (int i = 0; i < 5; ++i)
        best = std::max(best, run());
    return best;
}

} // namespace

double DivideSqrtTermsPerSecond(std::size_t lanes, std::size_t iterations) {
#ifdef KOVI_HAS_X86_KERNELS
    if (lanes == 8)
        return CpuHasAvx512() ? DivideSqrtAvx512(iterations) : 0;
    if (lanes == 4)
        return CpuHasAvx2() ? DivideSqrtAvx2(iterations) : 0;
#endif
    return lanes == 1 ? DivideSqrtScalar(iterations) : 0;
}

double StraightLoopTermsPerSecond(std::size_t n) {
    std::mt19937_64 random(1);
    std::uniform_real_distribution<double> position(-10, 10), mass(0, 1);
    std::vector<double> x(n), y(n), z(n), gm(n), a(n);
    for (std::size_t i = 0; i < n; ++i) {
        x[i] = position(random);
        y[i] = position(random);
        z[i] = position(random);
        gm[i] = mass(random);
    }
    const double rate = StraightLoop(x, y, z, gm, a);
    volatile double sink = a[n / 2];
    (void)sink;
    return rate;
}

const MachineLimits& TheMachineLimits() {
    static const MachineLimits limits = [] {
        auto probe = [](std::size_t lanes) {
            return Best([lanes] { return DivideSqrtTermsPerSecond(lanes, std::size_t(1) << 22); });
        };
        MachineLimits measured{probe(4), probe(8), 0, Best([] { return StraightLoopTermsPerSecond(1000); })};
        measured.divideSqrt = std::max({probe(1), measured.divideSqrt4, measured.divideSqrt8});
        return measured;
    }();
    return limits;
}
