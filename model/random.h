// CKRandom: the program's random generator, a 521-word lagged XOR sequence
// x(n) = x(n−521) XOR x(n−32), seeded from a 32-bit congruential sequence, with standard normal
// deviates by the Box–Muller method.
//
// The program has one generator, TheRandom(), seeded with the time of day in seconds during static
// initialisation, so every document draws from the same sequence. Batch runs call Seed with a fixed
// value to repeat a run. The normal deviates come in pairs (cosine first, sine second); the waiting
// second deviate is process-wide state, which Seed clears so that a seed fixes the deviates too.
#pragma once

#include <cstdint>

class CKRandom final {
public:
    static constexpr int kWords = 521;

    explicit CKRandom(std::uint32_t seed) { Seed(seed); }

    void Seed(std::uint32_t s);
    // The next 521 terms of the sequence, in place.
    void Refill();
    std::uint32_t NextWord();
    // NextWord() modulo n + 1.
    std::uint32_t NextUpTo(std::uint32_t n);
    // A standard normal deviate (mean 0, variance 1).
    double NextNormal();

    std::int32_t index = 0;           // position of the word last returned
    std::uint32_t words[kWords] = {}; // the generator table

private:
    // The Box–Muller pair in waiting, shared by the whole program.
    static bool normalWaiting;
    static double normalRadius;
    static double normalAngle;
};

// The program's one generator.
CKRandom& TheRandom();
