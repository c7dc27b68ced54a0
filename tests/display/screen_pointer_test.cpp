// The world rectangle under the pointer: the point under a pixel stays under it through a zoom and
// follows it through a pan, in views of either aspect, and the rule's rectangle exactly.
#include "display/screen_pointer.h"

#include <gtest/gtest.h>

namespace {

CKScreen ScreenOf(const CKRealRect& world, int width, int height) {
    CKScreen screen;
    screen.SetWorldAndView(world, RECT{0, 0, width, height});
    return screen;
}

TEST(ScreenPointer, ZoomKeepsThePointUnderThePixel) {
    const struct {
        const char* name;
        CKRealRect world;
        int width, height;
        CKVector2 pixel;
        double factor;
    } cases[] = {
        {"wide view, in", {-1, -1, 1, 1}, 400, 300, {100.5, 50.5}, 1 / kWheelZoomFactor},
        {"tall view, out", {-3, 2, 5, 4}, 200, 500, {180.5, 420.5}, kWheelZoomFactor},
        {"centre", {-1, -1, 1, 1}, 400, 300, {200, 150}, kWheelZoomFactor},
        {"outside the view", {0, 0, 10, 10}, 64, 48, {-20, 90}, 1 / kWheelZoomFactor},
    };
    for (const auto& c : cases) {
        CKScreen screen = ScreenOf(c.world, c.width, c.height);
        const CKVector2 q = ScreenPlanePointAt(screen, c.pixel);
        ZoomAbout(screen, c.pixel, c.factor);
        EXPECT_DOUBLE_EQ(screen.world.right - screen.world.left, (c.world.right - c.world.left) * c.factor)
            << c.name;
        EXPECT_DOUBLE_EQ(screen.world.left, q.x + (c.world.left - q.x) * c.factor) << c.name;
        EXPECT_DOUBLE_EQ(screen.world.bottom, q.y + (c.world.bottom - q.y) * c.factor) << c.name;
        const CKVector2 after = ScreenPlanePointAt(screen, c.pixel);
        EXPECT_NEAR(after.x, q.x, 1e-12 * (1 + std::abs(q.x))) << c.name;
        EXPECT_NEAR(after.y, q.y, 1e-12 * (1 + std::abs(q.y))) << c.name;
    }
    // The centre of the view shows the centre of the world rectangle.
    const CKScreen screen = ScreenOf({-3, 2, 5, 4}, 200, 500);
    EXPECT_DOUBLE_EQ(ScreenPlanePointAt(screen, {100, 250}).x, 1.0);
    EXPECT_DOUBLE_EQ(ScreenPlanePointAt(screen, {100, 250}).y, 3.0);
}

TEST(ScreenPointer, PanMovesTheWorldByTheMappedAmount) {
    CKScreen screen = ScreenOf({-2, -1, 2, 1}, 400, 200); // 100 pixels per unit
    PanBetween(screen, {50, 60}, {80, 40});               // 30 right, 20 up
    EXPECT_DOUBLE_EQ(screen.world.left, -2.3);
    EXPECT_DOUBLE_EQ(screen.world.right, 1.7);
    EXPECT_DOUBLE_EQ(screen.world.top, -0.8);
    EXPECT_DOUBLE_EQ(screen.world.bottom, 1.2);
    // The point that was under the first position is under the second now.
    CKScreen tall = ScreenOf({0, 0, 1, 1}, 100, 300);
    const CKVector2 q = ScreenPlanePointAt(tall, {10, 20});
    PanBetween(tall, {10, 20}, {70, 250});
    EXPECT_NEAR(ScreenPlanePointAt(tall, {70, 250}).x, q.x, 1e-12);
    EXPECT_NEAR(ScreenPlanePointAt(tall, {70, 250}).y, q.y, 1e-12);
}

} // namespace
