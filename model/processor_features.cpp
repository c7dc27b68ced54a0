// The processor's and the system's vector support, read with CPUID and XGETBV once per process.
#include "model/processor_features.h"

#ifdef KOVI_HAS_X86_KERNELS

#include <cpuid.h>

namespace {

struct Features {
    bool avx2;
    bool avx512;
};

// XCR0, the register states the system saves; 0 when the system does not let programs read it.
unsigned long long SavedStates(bool osxsave) {
    if (!osxsave)
        return 0;
    unsigned low = 0, high = 0;
    __asm__ volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
    return (static_cast<unsigned long long>(high) << 32) | low;
}

Features Read() {
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx))
        return {false, false};
    const bool osxsave = (ecx & bit_OSXSAVE) != 0;
    const bool avx = (ecx & bit_AVX) != 0;
    if (__get_cpuid_max(0, nullptr) < 7)
        return {false, false};
    __cpuid_count(7, 0, eax, ebx, ecx, edx);
    const unsigned long long states = SavedStates(osxsave);
    constexpr unsigned long long kVectorStates = 0x6;  // SSE and AVX (the upper halves of YMM)
    constexpr unsigned long long kAvx512States = 0xe0; // opmask, upper halves of ZMM0-15, ZMM16-31
    const bool avx2 = avx && (ebx & bit_AVX2) != 0 && (states & kVectorStates) == kVectorStates;
    const bool avx512 = avx2 && (ebx & bit_AVX512F) != 0 && (states & kAvx512States) == kAvx512States;
    return {avx2, avx512};
}

const Features& TheFeatures() {
    static const Features features = Read();
    return features;
}

} // namespace

bool CpuHasAvx2() {
    return TheFeatures().avx2;
}

bool CpuHasAvx512() {
    return TheFeatures().avx512;
}

#endif
