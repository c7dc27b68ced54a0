// The screen's geometry: defaults taken from the display size, the aspect adjustment, the eyes, the
// navigation operations and the view sizes that are ignored.
#include "display/screen.h"
#include "platform/core/system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace {

// Compares exactly, with the edges in the order left, top, right, bottom. It cannot be used for
// NaN edges, since NaN equals nothing.
void ExpectRect(const CKRealRect& r, double left, double top, double right, double bottom) {
    EXPECT_EQ(r.left, left);
    EXPECT_EQ(r.top, top);
    EXPECT_EQ(r.right, right);
    EXPECT_EQ(r.bottom, bottom);
}

void ExpectVector(const CKVector2& v, double x, double y) {
    EXPECT_EQ(v.x, x);
    EXPECT_EQ(v.y, y);
}

class ScreenGeometry : public testing::Test {
protected:
    void SetUp() override { ResetSystemValues(); }
    // Some tests change the display metrics, which are shared by the whole process, so they are
    // put back for whatever test runs next.
    void TearDown() override { ResetSystemValues(); }
};

} // namespace

TEST_F(ScreenGeometry, FreshScreenFillsThe1024x768Display) {
    const CKScreen s;
    EXPECT_EQ(s.mode, CKScreen::AxisZ);
    EXPECT_EQ(s.viewRect, (RECT{0, 0, 1024, 768}));
    ExpectRect(s.world, -1, -1, 1, 1);
    // The world stays square while the visible part is trimmed to the shape of the view: 2 * 768 /
    // 1024 = 1.5 high, or 0.75 each way from the centre. The scale is 1024 / 2 = 512 on both axes.
    ExpectRect(s.mapping.from, -1, -0.75, 1, 0.75);
    ExpectRect(s.mapping.to, 0, 0, 1024, 768);
    ExpectVector(s.mapping.fromCenter, 0, 0);
    ExpectVector(s.mapping.toCenter, 512, 384);
    ExpectVector(s.mapping.scale, 512, 512);
    ExpectVector(s.leftEye, -0.5, 0);
    ExpectVector(s.rightEye, 0.5, 0);
    EXPECT_EQ(s.screenPosition, 0.0);
    EXPECT_EQ(s.eyeDistance, 10.0);
    EXPECT_EQ(s.eyeSeparation, 1.0);
}

TEST_F(ScreenGeometry, ConstructorReadsTheDisplaySize) {
    // The metrics must be set before the screen is built, because the constructor is what reads
    // them. The visible height becomes 200 * 2 / 800 = 0.5.
    SetSystemMetric(SM_CXSCREEN, 800);
    SetSystemMetric(SM_CYSCREEN, 200);
    const CKScreen s;
    EXPECT_EQ(s.viewRect, (RECT{0, 0, 800, 200}));
    ExpectRect(s.mapping.from, -1, -0.25, 1, 0.25);
    ExpectVector(s.mapping.scale, 400, 400);
}

// The width is kept and the surplus height is split between top and bottom. For a 2 x 2 world in a
// 400 x 200 view the wanted height is 200 * 2 / 400 = 1, so 0.5 comes off each side. In a 100 x
// 400 view it is 8, the surplus is -6, and each edge moves out by 3. Reversed edges give a
// negative width and so a negative scale.
TEST_F(ScreenGeometry, AspectAdjustmentKeepsTheWorldWidth) {
    const struct {
        const char* name;
        CKRealRect world;
        int cx, cy;
        CKRealRect from;
        double scale;
    } cases[] = {
        {"too tall, cut", {-1, -1, 1, 1}, 400, 200, {-1, -0.5, 1, 0.5}, 200},
        {"too flat, widened", {-1, -1, 1, 1}, 100, 400, {-1, -4, 1, 4}, 50},
        {"off centre", {0, 0, 4, 1}, 200, 100, {0, -0.5, 4, 1.5}, 50},
        {"reversed edges", {1, 1, -1, -1}, 400, 200, {1, 0.5, -1, -0.5}, -200},
        // Rounding shows the order: vh * width, then / vw, then subtracted from the height, then * 0.5.
        {"order of operations",
         {-2.7, -1.1, 2.0, 3.0},
         547,
         584,
         {-2.7, -1.558957952468008, 2.0, 3.458957952468008},
         547 / 4.7},
    };
    std::set<std::string> names;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(names.insert(c.name).second);
        CKScreen s;
        s.SetViewSize(c.cx, c.cy);
        s.SetWorld(c.world);
        // The adjustment goes into mapping.from only; the world keeps the rectangle it was given,
        // so a later change of view starts from that again.
        ExpectRect(s.world, c.world.left, c.world.top, c.world.right, c.world.bottom);
        ExpectRect(s.mapping.from, c.from.left, c.from.top, c.from.right, c.from.bottom);
        ExpectRect(s.mapping.to, 0, 0, c.cx, c.cy);
        EXPECT_EQ(s.mapping.scale.x, c.scale);
        // The horizontal scale comes from the unchanged width and is exact, while the vertical one
        // is computed from adjusted edges that were already rounded.
        EXPECT_NEAR(s.mapping.scale.y, c.scale, std::abs(c.scale) * 1e-12);
    }
}

TEST_F(ScreenGeometry, EyesStandLevelWithTheVisibleCentre) {
    CKScreen s;
    s.SetViewSize(200, 100);
    s.eyeSeparation = 3;
    // SetWorld also places the eyes, so the separation assigned just before takes effect: the
    // visible centre is (2, 0.5), and 2 plus and minus 1.5 gives 0.5 and 3.5.
    s.SetWorld(CKRealRect(0, 0, 4, 1));
    ExpectVector(s.leftEye, 0.5, 0.5);
    ExpectVector(s.rightEye, 3.5, 0.5);
    s.eyeSeparation = 1;
    s.eyeDistance = 77;
    // Assigning the fields does not move the eyes; UpdateEyes has to follow. The eye distance of
    // 77 leaves both positions alone, as they depend only on the centre and the separation.
    s.UpdateEyes();
    ExpectVector(s.leftEye, 1.5, 0.5);
    ExpectVector(s.rightEye, 2.5, 0.5);
}

TEST_F(ScreenGeometry, NavigationMovesTheWorld) {
    using Operation = void (CKScreen::*)();
    // Zooming halves or doubles the world about its centre, and a shift moves it by half its own
    // width or height. The last row tells the world from its visible part: the world is 2 high and
    // the visible part only 1, and the shift is 1, half of the former.
    const struct {
        const char* name;
        Operation operation;
        CKRealRect start;
        CKRealRect expected;
    } cases[] = {
        {"ZoomIn", &CKScreen::ZoomIn, {0, 0, 4, 2}, {1, 0.5, 3, 1.5}},
        {"ZoomOut", &CKScreen::ZoomOut, {0, 0, 4, 2}, {-2, -1, 6, 3}},
        {"ShiftLeft", &CKScreen::ShiftLeft, {0, 0, 4, 2}, {-2, 0, 2, 2}},
        {"ShiftRight", &CKScreen::ShiftRight, {0, 0, 4, 2}, {2, 0, 6, 2}},
        {"ShiftUp", &CKScreen::ShiftUp, {0, 0, 4, 2}, {0, -1, 4, 1}},
        {"ShiftDown", &CKScreen::ShiftDown, {0, 0, 4, 2}, {0, 1, 4, 3}},
        {"ShiftUp from the default", &CKScreen::ShiftUp, {-1, -1, 1, 1}, {-1, -2, 1, 0}},
    };
    std::set<std::string> names;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(names.insert(c.name).second);
        CKScreen s;
        s.SetViewSize(400, 200);
        s.SetWorld(c.start);
        s.eyeDistance = 30;
        (s.*c.operation)();
        const CKRealRect& w = c.expected;
        ExpectRect(s.world, w.left, w.top, w.right, w.bottom);
        // The mapping and the eyes follow the new world; the eye distance does not change.
        const double halfHeight = (w.right - w.left) * 0.25;
        const double cy = (w.top + w.bottom) * 0.5;
        // In a 400 x 200 view the visible height is half the width, so half of that height is a
        // quarter of the width. After ZoomIn the width is 2 and the visible part runs from 0.5 to
        // 1.5.
        ExpectRect(s.mapping.from, w.left, cy - halfHeight, w.right, cy + halfHeight);
        ExpectVector(s.leftEye, (w.left + w.right) * 0.5 - 0.5, cy);
        EXPECT_EQ(s.eyeDistance, 30);
    }
}

// Exact equality holds because halving and doubling these values loses no bits in binary floating
// point.
TEST_F(ScreenGeometry, ZoomInThenOutRestoresTheWorld) {
    CKScreen s;
    s.ZoomIn();
    ExpectRect(s.world, -0.5, -0.5, 0.5, 0.5);
    ExpectRect(s.mapping.from, -0.5, -0.375, 0.5, 0.375);
    ExpectVector(s.mapping.scale, 1024, 1024);
    s.ZoomOut();
    ExpectRect(s.world, -1, -1, 1, 1);
    ExpectRect(s.mapping.from, -1, -0.75, 1, 0.75);
    ExpectVector(s.mapping.scale, 512, 512);
}

TEST_F(ScreenGeometry, ApproachAndRecedeStayWithinRange) {
    using Operation = void (CKScreen::*)();
    // A step is 10, and one that would leave the range is dropped whole instead of being cut to
    // the limit: 5 stays 5 and does not become 0, and 999990 stays because 1000000 is too far.
    const struct {
        const char* name;
        Operation operation;
        double start;
        double expected;
    } cases[] = {
        {"approach to 0", &CKScreen::Approach, 10, 0},
        {"approach from 0", &CKScreen::Approach, 0, 0},
        {"approach below 0", &CKScreen::Approach, 5, 5},
        {"approach", &CKScreen::Approach, 25.5, 15.5},
        {"recede", &CKScreen::Recede, 10, 20},
        {"recede to the limit", &CKScreen::Recede, 999989.99999, 999999.99999},
        {"recede past the limit", &CKScreen::Recede, 999990, 999990},
        {"approach from NaN", &CKScreen::Approach, NAN, NAN},
    };
    std::set<std::string> names;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(names.insert(c.name).second);
        CKScreen s;
        s.eyeDistance = c.start;
        (s.*c.operation)();
        // NaN compares unequal even to itself, so this row needs its own check.
        if (std::isnan(c.expected))
            EXPECT_TRUE(std::isnan(s.eyeDistance));
        else
            EXPECT_EQ(s.eyeDistance, c.expected);
        ExpectVector(s.leftEye, -0.5, 0);
        ExpectVector(s.rightEye, 0.5, 0);
        ExpectRect(s.world, -1, -1, 1, 1);
    }
}

TEST_F(ScreenGeometry, EmptyViewSizeIsIgnored) {
    CKScreen s;
    s.SetViewSize(400, 200);
    // One empty side is enough for the size to be ignored, so each side is tried alone and then
    // both together.
    for (const auto& [cx, cy] : {std::pair{0, 300}, std::pair{300, 0}, std::pair{0, 0}}) {
        SCOPED_TRACE(testing::Message() << cx << " x " << cy);
        s.SetViewSize(cx, cy);
        EXPECT_EQ(s.viewRect, (RECT{0, 0, 400, 200}));
        ExpectRect(s.mapping.to, 0, 0, 400, 200);
        ExpectRect(s.mapping.from, -1, -0.5, 1, 0.5);
        ExpectVector(s.mapping.scale, 200, 200);
    }
    s.SetViewSize(100, 400);
    EXPECT_EQ(s.viewRect, (RECT{0, 0, 100, 400}));
    ExpectRect(s.mapping.from, -1, -4, 1, 4);

    // SetWorldAndView takes the world but not an empty pixel rectangle.
    s.SetWorldAndView(CKRealRect(0, 0, 4, 1), RECT{5, 5, 5, 900});
    EXPECT_EQ(s.viewRect, (RECT{0, 0, 100, 400}));
    // The new world is fitted to the kept 100 x 400 view: 400 * 4 / 100 = 16 high around y = 0.5,
    // which gives -7.5 to 8.5.
    ExpectRect(s.mapping.from, 0, -7.5, 4, 8.5);
}

TEST_F(ScreenGeometry, DegenerateRectanglesMapToNonFinitePositions) {
    const struct {
        const char* name;
        CKRealRect world;
        int displayWidth, displayHeight;
    } cases[] = {
        {"zero width", {1, -1, 1, 1}, 1024, 768},
        {"infinite width", {-INFINITY, -1, INFINITY, 1}, 1024, 768},
        {"NaN edge", {NAN, -1, 1, 1}, 1024, 768},
        // The constructor keeps an empty display size as the view rectangle until a view is sized.
        {"display of width 0", {-1, -1, 1, 1}, 0, 768},
        {"display of height 0, so zero height after adjustment", {-1, -1, 1, 1}, 1024, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetSystemMetric(SM_CXSCREEN, c.displayWidth);
        SetSystemMetric(SM_CYSCREEN, c.displayHeight);
        CKScreen s;
        s.SetWorld(c.world);
        const CKVector2 p = s.mapping.Map(CKVector2(0.5, 0.5));
        // One non-finite coordinate is enough to make a point unusable, so the two are tested
        // together. With a display of height 0, for instance, the visible height is also 0 and the
        // vertical scale is 0 / 0.
        EXPECT_FALSE(std::isfinite(p.x) && std::isfinite(p.y));
        // A usable world and view draw again.
        s.SetViewSize(1024, 768);
        s.SetWorld(CKRealRect(-1, -1, 1, 1));
        // The scale is computed afresh from the world and the view, so NaN or infinity from the
        // earlier state does not linger.
        ExpectVector(s.mapping.scale, 512, 512);
    }
}

TEST_F(ScreenGeometry, ZeroWidthWorldGivesNaNScale) {
    CKScreen s;
    s.SetWorld(CKRealRect(1, -1, 1, 1));
    ExpectRect(s.world, 1, -1, 1, 1);
    // Both axes must give NaN. A bare division of 1024 by a width of 0 would give infinity and
    // fail here.
    EXPECT_TRUE(std::isnan(s.mapping.scale.x));
    EXPECT_TRUE(std::isnan(s.mapping.scale.y));
}

TEST_F(ScreenGeometry, EyesWidenAndNarrowByATenthWithinRange) {
    using Operation = void (CKScreen::*)();
    // The expected values are written as products so that they round as the operation does. The
    // limit refuses a step instead of clamping it: 99999 * 1.1 is about 109999 and is dropped,
    // while 90908 * 1.1 is about 99998.8 and is taken.
    const struct {
        const char* name;
        Operation operation;
        double start;
        double expected;
    } cases[] = {
        {"wider", &CKScreen::WidenEyes, 1.0, 1.0 * 1.1},
        {"narrower", &CKScreen::NarrowEyes, 2.0, 2.0 * 0.9},
        {"narrower from 0", &CKScreen::NarrowEyes, 0.0, 0.0},
        {"wider past the limit", &CKScreen::WidenEyes, 99999.0, 99999.0},
        {"wider to the limit", &CKScreen::WidenEyes, 90908.0, 90908.0 * 1.1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CKScreen s;
        s.eyeSeparation = c.start;
        (s.*c.operation)();
        EXPECT_EQ(s.eyeSeparation, c.expected);
        // No UpdateEyes is called here, so the operation itself has to move the eyes to half the
        // new separation on either side of the centre.
        ExpectVector(s.leftEye, -c.expected * 0.5, 0);
        ExpectVector(s.rightEye, c.expected * 0.5, 0);
    }
}
