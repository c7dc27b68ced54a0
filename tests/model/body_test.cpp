// CKBody: the range checks of its setters, the derived quantities, and the two stored forms with the
// rule that a stored value out of range leaves the previous one.
#include "model/body.h"
#include "test_bodies.h"
#include "test_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Reads the bytes as doubles in the machine's own byte order. The copy by memcpy avoids reading a
// byte buffer through a double pointer. The size is divided by 8 and rounded down, so leftover
// bytes of an incomplete double are dropped; 64 bytes give 8 values.
std::vector<double> AsDoubles(const std::vector<std::uint8_t>& bytes) {
    std::vector<double> out(bytes.size() / 8);
    std::memcpy(out.data(), bytes.data(), out.size() * 8);
    return out;
}

} // namespace

TEST(Body, DefaultsToUnitMassAndDensityAtRestAtTheOrigin) {
    const CKBody body;
    EXPECT_TRUE(SameBody(body, MakeBody(1, {0, 0, 0}, {0, 0, 0}, 1)));
}

TEST(Body, PositionAndVelocityChangeOnlyWhenInRange) {
    const struct {
        const char* name;
        CKVector3 v;
        bool accepted;
    } cases[] = {
        {"limits", {999999.99999, -999999.99999, 0}, true},
        {"x above", {1000000, 0, 0}, false},
        {"z below", {0, 0, -1000000}, false},
        {"infinite y", {0, kInf, 0}, false},
        {"NaN x", {kNaN, 0, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Three different nonzero components, so a setter that stored part of a refused vector
        // would show: {1000000, 0, 0} must leave (1, 2, 3), not (1, 0, 0).
        const CKVector3 before(1, 2, 3);
        CKBody body = MakeBody(1, before, before);
        EXPECT_EQ(body.SetPosition(c.v), c.accepted);
        EXPECT_EQ(body.SetVelocity(c.v), c.accepted);
        EXPECT_TRUE(SameVector(body.position, c.accepted ? c.v : before));
        EXPECT_TRUE(SameVector(body.velocity, c.accepted ? c.v : before));
    }
}

TEST(Body, DensityIsAcceptedOnlyWithinItsRange) {
    const struct {
        double density;
        bool accepted;
    } cases[] = {{0.00001, true},    {999.99999, true}, {2.5, true}, {0, false},
                 {0.0000099, false}, {1000, false},     {-1, false}, {kNaN, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.density);
        CKBody body;
        // 7 is in range and is none of the densities tried, so finding it afterwards means the
        // call was refused. The NaN case is compared with 7 too, as NaN equals nothing.
        body.density = 7;
        body.SetDensity(c.density);
        EXPECT_EQ(body.density.value, c.accepted ? c.density : 7);
    }
}

TEST(Body, DerivedQuantities) {
    const CKBody unit;
    EXPECT_EQ(unit.Volume().value, 1);
    EXPECT_NEAR(unit.Radius().value, 0.6203504909, 1e-10);

    // Volume is 2 / 0.5 = 4, so the radius is cbrt(3 · 4 / 4π) = cbrt(3 / π). The speed squared is
    // 1 + 4 + 4 = 9, which makes the kinetic energy ½ · 2 · 9 = 9.
    const CKBody moving = MakeBody(2, {0, 0, 0}, {1, 2, 2}, 0.5);
    EXPECT_EQ(moving.Volume().value, 4);
    EXPECT_NEAR(moving.Radius().value, std::cbrt(3 / M_PI), 1e-15);
    EXPECT_TRUE(SameVector(moving.Momentum(), {2, 4, 4}));
    EXPECT_EQ(moving.KineticEnergy().value, 9);

    // The squares 4 + 9 + 36 add up to 49, so the distance is exactly 7 and can be compared
    // without a tolerance.
    const CKBody other = MakeBody(1, {2, -3, 6}, {0, 0, 0});
    EXPECT_EQ(moving.DistanceTo(other).value, 7);
    EXPECT_EQ(other.DistanceTo(moving).value, 7);
}

TEST(Body, ArchiveFormIsMassPositionVelocityDensity) {
    const CKBody body = MakeBody(2, {1, 2, 3}, {4, 5, 6}, 7);
    const auto bytes = Stored(body);
    ASSERT_EQ(bytes.size(), 64u);
    EXPECT_EQ(AsDoubles(bytes), (std::vector<double>{2, 1, 2, 3, 4, 5, 6, 7}));

    CKBody loaded;
    LoadFrom(bytes, loaded);
    EXPECT_TRUE(SameBody(loaded, body));
}

TEST(Body, LoadingKeepsTheValueOfEveryMemberOutOfRange) {
    // Mass is never checked; the position, velocity and density here all fail their checks.
    const CKBody stored = MakeBody(-3, {2e6, 0, 0}, {0, -1e7, 0}, 1000);
    // Every value here is in range and differs from the stored one, so each member of the result
    // tells which body it came from.
    const CKBody before = MakeBody(1, {1, 1, 1}, {2, 2, 2}, 3);

    CKBody fromArchive = before;
    LoadFrom(Stored(stored), fromArchive);
    EXPECT_TRUE(SameBody(fromArchive, MakeBody(-3, {1, 1, 1}, {2, 2, 2}, 3)));

    const CKBody valid = MakeBody(0.5, {-1, 2.25, 3}, {4, -5, 0.125}, 0.75);
    // The second body checks the reader's place in the text: it can only be read correctly if the
    // refused values of the first were consumed as well.
    const std::string text = WrittenText([&](CKTextWriter& root) {
        stored.WriteText(root);
        valid.WriteText(root);
    });
    auto file = TextFileOver(text);
    CKTextReader reader(*file);
    CKBody fromText = before;
    fromText.ReadText(reader);
    EXPECT_TRUE(SameBody(fromText, MakeBody(-3, {1, 1, 1}, {2, 2, 2}, 3)));
    fromText.ReadText(reader);
    EXPECT_TRUE(SameBody(fromText, valid));
}
