// The fixed display: which stored indices name a body, and the point that the display keeps in place.
#include "model/body_list.h"
#include "simulation/draw_mode.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>

// Checks how a stored index and a body count become an effective index, and how that index selects
// the point to hold still. An index from 0 to count - 1 names a body, FixNone stays as it is, and
// the other values tried fall back to the centre of mass. With 3 bodies, 2 is kept and 3 falls
// back. The second test shows the same fallback in ReferencePoint, which gives no point for
// FixNone.
TEST(DrawMode, EffectiveFixedIndex) {
    const struct {
        const char* name;
        std::int32_t stored;
        std::uint32_t bodies;
        std::int32_t effective;
    } cases[] = {
        {"first body", 0, 3, 0},
        {"last body", 2, 3, 2},
        {"one past the last body", 3, 3, FixCenterOfMass},
        {"after the list shrank", 5, 3, FixCenterOfMass},
        {"none", FixNone, 3, FixNone},
        {"centre of mass", FixCenterOfMass, 3, FixCenterOfMass},
        {"other negative", -7, 3, FixCenterOfMass},
        {"most negative", INT_MIN, 3, FixCenterOfMass},
        {"no bodies", 0, 0, FixCenterOfMass},
        {"none without bodies", FixNone, 0, FixNone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EffectiveFixedIndex(c.stored, c.bodies), c.effective);
    }
}

TEST(DrawMode, ReferencePointFollowsTheEffectiveFixedIndex) {
    CKBodyList list(2);
    list.bodies[0].SetPosition({0, 2, 0});
    list.bodies[1].SetPosition({4, 0, 0});
    // The other body has mass 1, so x is (1 * 0 + 3 * 4) / 4 = 3 and y is (1 * 2 + 3 * 0) / 4 =
    // 0.5.
    list.bodies[1].mass = 3.0; // centre of mass (3, 0.5, 0)

    const struct {
        const char* name;
        std::int32_t stored;
        std::optional<CKVector3> point;
    } cases[] = {
        {"first body", 0, CKVector3(0, 2, 0)},
        {"second body", 1, CKVector3(4, 0, 0)},
        {"centre of mass", FixCenterOfMass, CKVector3(3, 0.5, 0)},
        {"index that names no body", 5, CKVector3(3, 0.5, 0)},
        {"none", FixNone, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<CKVector3> point = ReferencePoint(c.stored, list);
        // Must stop on a mismatch, because the comparisons below read the expected point whenever
        // there is an actual one.
        ASSERT_EQ(point.has_value(), c.point.has_value());
        if (point) {
            EXPECT_EQ(point->x, c.point->x);
            EXPECT_EQ(point->y, c.point->y);
            EXPECT_EQ(point->z, c.point->z);
        }
    }
}
