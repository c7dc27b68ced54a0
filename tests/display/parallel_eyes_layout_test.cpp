// The views of parallel viewing at the eyes' width: 63 mm wide and centred, at most half the window,
// and an unknown screen size read as 96 pixels per inch.
#include "display/parallel_eyes_layout.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(ParallelEyesLayout, ViewsStandTheEyesApartCentredInTheWindow) {
    const struct {
        const char* name;
        int width, height;
        double pixelsPerMillimetre;
        LONG left, viewWidth;
    } cases[] = {
        {"96 dpi", 1000, 600, 96.0 / 25.4, 262, 238}, // 63 mm = 238.1 px
        {"4 px/mm", 1001, 300, 4.0, 248, 252},        // an odd margin leaves its pixel on the right
        {"narrow window", 300, 200, 4.0, 0, 150},     // at most half the window
        {"odd narrow window", 301, 200, 4.0, 0, 150},
        {"unknown size", 1000, 600, 0.0, 262, 238},
        {"not a number", 1000, 600, std::numeric_limits<double>::quiet_NaN(), 262, 238},
        {"one pixel", 1, 5, 4.0, 0, 1},
    };
    for (const auto& c : cases) {
        const ParallelEyesPlaces places = ParallelEyesLayout(c.width, c.height, c.pixelsPerMillimetre);
        EXPECT_EQ(places.left.left, c.left) << c.name;
        EXPECT_EQ(places.left.right - places.left.left, c.viewWidth) << c.name;
        EXPECT_EQ(places.right.left, places.left.right) << c.name;
        EXPECT_EQ(places.right.right - places.right.left, c.viewWidth) << c.name;
        EXPECT_EQ(places.left.top, 0) << c.name;
        EXPECT_EQ(places.right.bottom, c.height) << c.name;
    }
}

} // namespace
