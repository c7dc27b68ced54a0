// Random vectors, masses, bodies and lists drawn from the program's generator, and the colour
// modes. Each test seeds TheRandom() and replays the same seed to know which deviates were drawn.
#include "model/body_list.h"
#include "model/color_mode.h"
#include "model/random.h"
#include "model/random_bodies.h"
#include "test_bodies.h"

#include <gtest/gtest.h>

namespace {

// The next n deviates of the program's generator after seeding it.
std::vector<double> DeviatesAfterSeed(std::uint32_t seed, int n) {
    TheRandom().Seed(seed);
    std::vector<double> out(n);
    for (double& d : out)
        d = TheRandom().NextNormal();
    return out;
}

int ByteSum(COLORREF c) {
    return GetRValue(c) + GetGValue(c) + GetBValue(c);
}

} // namespace

TEST(RandomBodies, VectorTakesZThenYThenXTimesTheScale) {
    const auto d = DeviatesAfterSeed(8, 3);
    TheRandom().Seed(8);
    EXPECT_TRUE(SameVector(RandomVector(2.5), CKVector3(d[2], d[1], d[0]) * 2.5));
}

TEST(RandomBodies, MassIsTheAbsoluteDeviateTimesTheScale) {
    const auto d = DeviatesAfterSeed(9, 400);
    TheRandom().Seed(9);
    int negative = 0;
    for (double deviate : d) {
        EXPECT_EQ(RandomMass(3).value, std::abs(deviate * 3));
        negative += deviate < 0;
    }
    EXPECT_GT(negative, 100); // the sign really was dropped
}

TEST(RandomBodies, BodyDrawsMassThenPositionThenVelocity) {
    const auto d = DeviatesAfterSeed(10, 7);
    TheRandom().Seed(10);
    const CKBody body = RandomBody(2, 10, 0.5);
    EXPECT_TRUE(SameBody(body, MakeBody(std::abs(d[0] * 2), CKVector3(d[3], d[2], d[1]) * 10,
                                        CKVector3(d[6], d[5], d[4]) * 0.5, 1)));
}

TEST(RandomBodies, DensityIsOneAndMassNeverNegative) {
    TheRandom().Seed(11);
    for (int i = 0; i < 2000; ++i) {
        const CKBody body = RandomBody(1, 1, 1);
        ASSERT_EQ(body.density.value, 1);
        ASSERT_GE(body.mass.value, 0);
    }
}

TEST(RandomBodies, PositionsBeyondTheLimitAreRejectedWhole) {
    TheRandom().Seed(12);
    constexpr int kBodies = 3000;
    int atOrigin = 0;
    for (int i = 0; i < kBodies; ++i) {
        const CKBody body = RandomBody(1, kVectorLimit, 1);
        ASSERT_TRUE(IsInRange(body.position));
        atOrigin += body.position.x == 0 && body.position.y == 0 && body.position.z == 0;
    }
    // Each component stays within one standard deviation with probability 0.6827, all three
    // with 0.318, so about 68 % of the bodies stay at the origin.
    EXPECT_NEAR(double(atOrigin) / kBodies, 0.682, 0.03);
}

TEST(RandomBodies, ListHoldsRandomBodiesInOrderWithDefaultState) {
    TheRandom().Seed(13);
    std::vector<CKBody> expected;
    for (int i = 0; i < 4; ++i)
        expected.push_back(RandomBody(2, 3, 4));
    TheRandom().Seed(13);
    const CKBodyList list(4, 2, 3, 4);
    ASSERT_EQ(list.count, 4u);
    for (UINT i = 0; i < 4; ++i) {
        EXPECT_TRUE(SameBody(list.bodies[i], expected[i])) << i;
        EXPECT_TRUE(SameBody(list.work[i], CKBody())) << i;
        EXPECT_TRUE(SameBody(list.rates[i], CKBody())) << i;
    }
    EXPECT_EQ(list.constantG, 1.0);
    EXPECT_EQ(list.unitTime, 0.5);
    EXPECT_EQ(list.time, 0);
    EXPECT_EQ(list.targetTime, 0);
    EXPECT_EQ(list.cubes.get(), nullptr);
}

TEST(RandomBodies, FixedColorModes) {
    const struct {
        int mode;
        COLORREF color;
    } cases[] = {{0, 0xFFFFFF}, {1, 0}, {5, 0}, {7, 0}, {-1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(ColorForMode(c.mode), c.color);
    }
}

TEST(RandomBodies, RandomColorModesDrawUntilTheByteSumFits) {
    const struct {
        int mode;
        int lowestSum;
        int highestSum;
    } cases[] = {{2, 255, 765}, {3, 0, 510}, {4, 0, 765}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        CKRandom twin(14);
        TheRandom().Seed(14);
        int redrawn = 0;
        for (int i = 0; i < 20000; ++i) {
            COLORREF expected = twin.NextUpTo(0xFFFFFF);
            for (; ByteSum(expected) < c.lowestSum || ByteSum(expected) > c.highestSum; ++redrawn)
                expected = twin.NextUpTo(0xFFFFFF);
            ASSERT_EQ(ColorForMode(c.mode), expected) << i;
        }
        EXPECT_EQ(redrawn > 0, c.mode != 4); // the bounded modes did meet colours to redraw
    }
}
