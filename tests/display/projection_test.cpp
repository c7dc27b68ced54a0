// Projection of points for each eye: the viewing axes, the perspective rule, points in or behind the
// plane of the eyes, unknown modes, and degenerate rectangles, all ending at pixels or at no mark.
#include "display/dot_drawing.h"
#include "display/screen.h"
#include "platform/core/system.h"
#include "recording_dc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace {

// Whether a projected position would leave a mark: DrawDot paints nothing and reports kNoPoint.
bool LeavesMark(const CKVector2& p) {
    RecordingDC dc;
    const POINT at = DrawDot(dc, p, RGB(255, 255, 255), RGB(0, 0, 0));
    // DrawDot gives two signals, the returned point and the painted pixels, and they must agree:
    // kNoPoint with nothing painted, or a real point with at least one pixel.
    EXPECT_EQ(at.x == kNoPoint, dc.pixels.empty());
    return at.x != kNoPoint;
}

} // namespace

// The eyes stand at x = -0.5 and 0.5, ten units before the plane. For the point (0, 0, 5) the left
// eye's ray meets the plane at -0.5 + 0.5 * 10 / (10 - 5) = 0.5, which maps to 0.5 * 512 + 512 =
// 768; the right eye gives the mirror image, 256.
TEST(Projection, PixelsForEachEye) {
    // The CKScreen constructor takes its view from the display size, so the reset has to come
    // before a screen is built; the rows assume 1024 x 768.
    ResetSystemValues();
    const struct {
        const char* name;
        std::int32_t mode;
        double screenPosition;
        CKVector3 point;
        CKVector2 left, right;
    } cases[] = {
        {"origin on the screen plane", CKScreen::AxisZ, 0, {0, 0, 0}, {512, 384}, {512, 384}},
        {"nearer point spreads from each eye", CKScreen::AxisZ, 0, {0, 0, 5}, {768, 384}, {256, 384}},
        {"farther point contracts toward each eye", CKScreen::AxisZ, 0, {0, 0, -10}, {384, 384}, {640, 384}},
        {"off-axis point on the plane", CKScreen::AxisZ, 0, {0.5, -0.25, 0}, {768, 256}, {768, 256}},
        {"moved screen plane", CKScreen::AxisZ, 2, {0.5, 0.25, 2}, {768, 512}, {768, 512}},
        {"AxisX looks along x", CKScreen::AxisX, 0, {5, 0.5, 0.25}, {1280, 640}, {768, 640}},
        {"AxisY looks along y", CKScreen::AxisY, 0, {0.5, 5, 0.25}, {1280, 640}, {768, 640}},
        {"unknown mode 5 is the lateral origin", 5, 0, {3, -2, 5}, {512, 384}, {512, 384}},
        {"negative mode is the lateral origin", -1, 0, {3, -2, 5}, {512, 384}, {512, 384}},
    };
    std::set<std::string> names;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(names.insert(c.name).second);
        CKScreen s;
        s.mode = c.mode;
        s.screenPosition = c.screenPosition;
        const CKVector2 l = s.Project(c.point, Eye::Left);
        const CKVector2 r = s.Project(c.point, Eye::Right);
        EXPECT_EQ(l.x, c.left.x);
        EXPECT_EQ(l.y, c.left.y);
        EXPECT_EQ(r.x, c.right.x);
        EXPECT_EQ(r.y, c.right.y);
    }
}

TEST(Projection, NoMarkInOrBehindThePlaneOfTheEyes) {
    ResetSystemValues();
    CKScreen s;
    // With the eye distance at 10 and the screen plane at 0, z = 10 lies in the plane of the eyes
    // and the other two points lie behind it.
    for (const CKVector3& p : {CKVector3(0, 0, 10), CKVector3(0, 0, 20), CKVector3(1, 1, 1e300)}) {
        SCOPED_TRACE(p.z);
        for (Eye eye : {Eye::Left, Eye::Right}) {
            const CKVector2 q = s.Project(p, eye);
            // Both eyes place such a point at 1e100, which is then mapped as usual: minus source
            // centre 0, times scale 512, plus target centre 512. The result is finite, so DrawDot
            // has to refuse it for its size.
            EXPECT_EQ(q.x, (1e100 - 0) * 512 + 512);
            EXPECT_FALSE(LeavesMark(q));
        }
    }
    // Just in front of the eyes the point is still projected, far out but finite.
    EXPECT_TRUE(std::isfinite(s.Project(CKVector3(0, 0, 9.5), Eye::Left).x));
}

TEST(Projection, NoMarkWhileTheRectanglesAreDegenerate) {
    ResetSystemValues();
    const struct {
        const char* name;
        CKRealRect world;
        double eyeDistance;
    } cases[] = {
        {"zero-width world", {0.5, -1, 0.5, 1}, 10},
        {"NaN world", {NAN, NAN, NAN, NAN}, 10},
        {"infinite world", {-INFINITY, -INFINITY, INFINITY, INFINITY}, 10},
        {"infinite eye distance", {-1, -1, 1, 1}, INFINITY},
        {"NaN eye distance", {-1, -1, 1, 1}, NAN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CKScreen s;
        s.eyeDistance = c.eyeDistance;
        s.SetWorld(c.world);
        // Converting NaN or an out-of-range double to int is undefined in C++, so these positions
        // must be refused before they become pixel coordinates.
        for (const CKVector3& p : {CKVector3(0, 0, 0), CKVector3(0.25, 0.5, 1), CKVector3(0, 0, 20)})
            EXPECT_FALSE(LeavesMark(s.Project(p, Eye::Left)));
    }
}
