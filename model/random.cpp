// CKRandom: seeding, refilling and drawing from the lagged XOR table, the Box–Muller deviates, and
// the program's one generator, seeded from the clock before main() runs.
#include "model/random.h"

#include <cmath>
#include <ctime>
#include <numbers>

bool CKRandom::normalWaiting = false;
double CKRandom::normalRadius = 0.0;
double CKRandom::normalAngle = 0.0;

namespace {

constexpr double kWordScale = 0x1p-32; // a word + 0.5 times this lies strictly between 0 and 1

// Seeds the generator during static initialisation, before the program starts.
[[maybe_unused]] const CKRandom& seededAtStart = TheRandom();

} // namespace

CKRandom& TheRandom() {
    static CKRandom generator(static_cast<std::uint32_t>(std::time(nullptr)));
    return generator;
}

void CKRandom::Seed(std::uint32_t s) {
    // Each of the first 17 words collects the top bits of 32 successive congruential states, the
    // latest in bit 31.
    std::uint32_t u = 0;
    for (int i = 0; i <= 16; ++i) {
        for (int bit = 0; bit < 32; ++bit) {
            s = s * 1566083941u + 1u;
            u = (u >> 1) | (s & 0x80000000u);
        }
        words[i] = u;
    }
    words[16] = (words[16] << 23) ^ (words[0] >> 9) ^ words[15];
    for (int i = 17; i < kWords; ++i)
        words[i] = (words[i - 17] << 23) ^ (words[i - 16] >> 9) ^ words[i - 1];
    for (int pass = 0; pass < 3; ++pass)
        Refill();
    index = kWords - 1; // the first NextWord refills and returns word 0
    normalWaiting = false;
}

void CKRandom::Refill() {
    for (int i = 0; i < 32; ++i)
        words[i] ^= words[i + 489];
    for (int i = 32; i < kWords; ++i)
        words[i] ^= words[i - 32];
}

std::uint32_t CKRandom::NextWord() {
    ++index;
    if (index >= kWords) {
        Refill();
        index = 0;
    }
    return words[index];
}

std::uint32_t CKRandom::NextUpTo(std::uint32_t n) {
    const std::uint32_t word = NextWord();
    const std::uint32_t modulus = n + 1u;
    return modulus == 0 ? word : word % modulus; // n = 2^32 − 1: modulo 2^32 is the word itself
}

double CKRandom::NextNormal() {
    if (normalWaiting) {
        normalWaiting = false;
        return normalRadius * std::sin(normalAngle);
    }
    normalWaiting = true;
    const double u1 = NextWord();
    normalRadius = std::sqrt(-2.0 * std::log(1.0 - (u1 + 0.5) * kWordScale));
    const double u2 = NextWord();
    normalAngle = std::numbers::pi * ((u2 + 0.5) * kWordScale) * 2.0;
    return normalRadius * std::cos(normalAngle);
}
