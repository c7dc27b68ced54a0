// The fixed display: which stored indices name a body, and the point that the display keeps in place.
#include "document/draw_mode.h"

#include <gtest/gtest.h>

#include <climits>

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
