// CKRandom: the seeding from the congruential sequence, the lagged XOR recurrence across refills,
// the word limits of NextUpTo, and the Box–Muller deviates (pairing, reproducibility, moments).
#include "model/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr int kN = CKRandom::kWords;

// The 521 words that Seed(s) builds before its three refills, from the definition of the seeding.
std::vector<std::uint32_t> SeedingWords(std::uint32_t s) {
    std::vector<std::uint32_t> x(kN);
    for (int i = 0; i < 17; ++i) {
        std::uint32_t word = 0;
        for (int bit = 0; bit < 32; ++bit) { // the j-th state of the word lands in bit j
            s = s * 1566083941u + 1u;
            word |= (s >> 31) << bit;
        }
        x[i] = word;
    }
    x[16] = (x[16] << 23) ^ (x[0] >> 9) ^ x[15];
    for (int i = 17; i < kN; ++i)
        x[i] = (x[i - 17] << 23) ^ (x[i - 16] >> 9) ^ x[i - 1];
    return x;
}

} // namespace

TEST(Random, SeedBuildsTheTableAndRefillsItThreeTimes) {
    for (std::uint32_t seed : {0u, 1u, 12345u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(seed);
        const CKRandom random(seed);
        EXPECT_EQ(random.index, kN - 1);
        // The table holds x(3·521) ... x(4·521 − 1) of x(n) = x(n − 521) XOR x(n − 32); running the
        // recurrence backwards, x(n − 521) = x(n) XOR x(n − 32), must give the seeding words.
        std::vector<std::uint32_t> x(4 * kN);
        std::copy(random.words, random.words + kN, x.begin() + 3 * kN);
        for (int n = 4 * kN - 1; n >= kN; --n)
            x[n - kN] = x[n] ^ x[n - 32];
        EXPECT_EQ(std::vector<std::uint32_t>(x.begin(), x.begin() + kN), SeedingWords(seed));
    }
}

TEST(Random, WordsRunThroughOneRefillBeforeTheNext) {
    CKRandom random(2024);
    CKRandom table = random;
    table.Refill();
    for (int i = 0; i < kN; ++i)
        ASSERT_EQ(random.NextWord(), table.words[i]) << i;
    EXPECT_EQ(random.index, kN - 1);
    table.Refill();
    EXPECT_EQ(random.NextWord(), table.words[0]);
    EXPECT_EQ(random.index, 0);
}

TEST(Random, OutputFollowsTheLaggedXorRecurrence) {
    CKRandom random(77);
    std::vector<std::uint32_t> out(5 * kN);
    for (auto& word : out)
        word = random.NextWord();
    for (std::size_t n = kN; n < out.size(); ++n)
        ASSERT_EQ(out[n], out[n - kN] ^ out[n - 32]) << n;
}

TEST(Random, NextUpToIsTheWordModuloOneMore) {
    CKRandom random(5);
    CKRandom twin(5);
    for (int i = 0; i < 2000; ++i) {
        EXPECT_EQ(random.NextUpTo(0), 0u);
        twin.NextWord();
        EXPECT_EQ(random.NextUpTo(0xFFFFFF), twin.NextWord() & 0xFFFFFF);
        EXPECT_EQ(random.NextUpTo(6), twin.NextWord() % 7);
        EXPECT_EQ(random.NextUpTo(0xFFFFFFFF), twin.NextWord());
    }
}

TEST(Random, NormalDeviatesComeInCosineSinePairs) {
    CKRandom random(99);
    CKRandom twin(99);
    for (int pair = 0; pair < 200; ++pair) {
        SCOPED_TRACE(pair);
        const double first = random.NextNormal();
        const double second = random.NextNormal();
        const double t1 = (twin.NextWord() + 0.5) / 4294967296.0;
        const double t2 = (twin.NextWord() + 0.5) / 4294967296.0;
        const double radiusSquared = -2 * std::log(1 - t1);
        EXPECT_NEAR(first * first + second * second, radiusSquared, 1e-12 * (1 + radiusSquared));
        const double angle = std::atan2(second, first); // θ = 2πt2, folded into (−π, π]
        EXPECT_NEAR(std::remainder(angle - 2 * std::numbers::pi * t2, 2 * std::numbers::pi), 0, 1e-9);
    }
}

TEST(Random, AFixedSeedRepeatsWordsAndDeviates) {
    auto draw = [](CKRandom& random) {
        std::vector<double> out;
        for (int i = 0; i < 1500; ++i) {
            out.push_back(random.NextWord());
            out.push_back(random.NextNormal());
        }
        return out;
    };
    CKRandom random(31337);
    const auto first = draw(random);
    random.NextNormal(); // leaves a deviate waiting, which seeding discards
    random.Seed(31337);
    EXPECT_EQ(draw(random), first);
    random.Seed(31338);
    EXPECT_NE(draw(random), first);
}

TEST(Random, NormalDeviatesHaveMeanZeroAndVarianceOne) {
    CKRandom random(4242);
    constexpr int kSamples = 200000;
    double sum = 0, sumSquares = 0;
    for (int i = 0; i < kSamples; ++i) {
        const double d = random.NextNormal();
        sum += d;
        sumSquares += d * d;
    }
    const double mean = sum / kSamples;
    const double variance = sumSquares / kSamples - mean * mean;
    EXPECT_NEAR(mean, 0, 0.01);      // about 4.5 standard errors
    EXPECT_NEAR(variance, 1, 0.015); // about 4.7 standard errors
}
