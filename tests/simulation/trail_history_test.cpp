// Kept trails: the history stays within its points, the oldest passes going first; a repaint with
// trails kept draws exactly the picture the run left, and after a zoom the trail again under the
// new mapping; without the option, or without trails, a repaint shows one dot per marker as before.
#include "simulation/simulation.h"
#include "simulation/trail_history.h"
#include "tests/simulation/fake_window.h"

#include <gtest/gtest.h>

namespace {

std::vector<CKTrailPoint> Pass(std::size_t points, double x) {
    return std::vector<CKTrailPoint>(points, CKTrailPoint{CKVector3(x, 0, 0), RGB(1, 2, 3), RGB(4, 5, 6)});
}

TEST(TrailHistory, TheOldestPassesGoFirst) {
    CKTrailHistory history(10);
    history.Add(Pass(4, 1));
    history.Add(Pass(4, 2));
    EXPECT_EQ(history.PointCount(), 8u);
    history.Add(Pass(4, 3)); // 12 points: the first pass goes
    ASSERT_EQ(history.Passes().size(), 2u);
    EXPECT_EQ(history.PointCount(), 8u);
    EXPECT_EQ(history.Passes().front().front().position.x, 2.0);
    history.Add(Pass(15, 4)); // larger than the history: kept alone
    ASSERT_EQ(history.Passes().size(), 1u);
    EXPECT_EQ(history.PointCount(), 15u);
    history.Clear();
    EXPECT_TRUE(history.Empty());
    EXPECT_EQ(history.PointCount(), 0u);
}

int Marked(const CPixelImage& image, COLORREF background) {
    int marked = 0;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            marked += image.GetPixel(x, y) != background;
    return marked;
}

class KeptTrails : public testing::Test {
protected:
    void SetUp() override {
        CKBodyList list(2);
        list.bodies[0].SetPosition(CKVector3(-0.5, 0, 0));
        list.bodies[0].SetVelocity(CKVector3(0, 0.5, 0));
        list.bodies[1].SetPosition(CKVector3(0.5, 0, 0));
        list.bodies[1].SetVelocity(CKVector3(0, -0.5, 0));
        simulation.SetBodies(list);
        simulation.leftColors.SetTrail(true);
        simulation.rightColors.SetTrail(true);
        simulation.screen.SetViewSize(200, 150);
        simulation.drawCenterOfMass = true;
    }

    // Erases the view and repaints it, as an invalidation does.
    void Repaint(FakeWindow& view, Eye eye) {
        view.Image().Fill(simulation.leftColors.background);
        CImageDC dc(view.Image(), &view);
        simulation.DrawAll(dc, eye);
    }

    void Run(int passes) {
        for (int k = 0; k < passes; ++k)
            simulation.Tick(&left, &right);
    }

    CKSimulation simulation;
    FakeWindow left{200, 150};
    FakeWindow right{200, 150};
};

TEST_F(KeptTrails, ARepaintDrawsThePictureTheRunLeftAndAZoomDrawsItAgain) {
    simulation.SetKeepTrails(true);
    Repaint(left, Eye::Left);
    Repaint(right, Eye::Right);
    Run(30);
    const COLORREF background = simulation.leftColors.background;
    const int trail = Marked(left.Image(), background);
    ASSERT_GT(trail, 40);
    EXPECT_EQ(simulation.KeptTrails().Passes().size(), 31u);   // the repaint's dots and a pass a tick
    EXPECT_EQ(simulation.KeptTrails().PointCount(), 31u * 3u); // two bodies and the centre of mass

    const CPixelImage leftAfterRun = left.Image();
    const CPixelImage rightAfterRun = right.Image();
    Repaint(left, Eye::Left);
    Repaint(right, Eye::Right);
    EXPECT_EQ(Marked(left.Image(), background), trail);
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 200; ++x) {
            ASSERT_EQ(left.Image().GetPixel(x, y), leftAfterRun.GetPixel(x, y)) << x << "," << y;
            ASSERT_EQ(right.Image().GetPixel(x, y), rightAfterRun.GetPixel(x, y)) << x << "," << y;
        }

    // Zoomed in, each kept point is drawn again where the new mapping puts it.
    simulation.screen.ZoomIn();
    Repaint(left, Eye::Left);
    EXPECT_GT(Marked(left.Image(), background), trail);
    for (const auto& pass : simulation.KeptTrails().Passes())
        for (const CKTrailPoint& point : pass) {
            const CKVector2 p = simulation.screen.Project(point.position, Eye::Left);
            if (p.x >= 0 && p.y >= 0 && p.x < 199 && p.y < 149) {
                EXPECT_NE(left.Image().GetPixel(int(p.x), int(p.y)), background) << p.x << "," << p.y;
            }
        }
}

TEST_F(KeptTrails, WithoutTheOptionOrTheTrailsARepaintShowsOneDotPerMarker) {
    const COLORREF background = simulation.leftColors.background;
    const struct {
        const char* name;
        bool keep;
        bool trail;
    } cases[] = {{"trails not kept", false, true}, {"no trails", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        simulation.SetKeepTrails(c.keep);
        simulation.leftColors.SetTrail(c.trail);
        simulation.rightColors.SetTrail(c.trail);
        Repaint(left, Eye::Left);
        Run(20);
        Repaint(left, Eye::Left);
        EXPECT_LE(Marked(left.Image(), background), 3 * 4) << "three 2 x 2 dots";
        EXPECT_TRUE(simulation.KeptTrails().Empty());
    }
    // Switching the option off forgets the history; new bodies do too.
    simulation.SetKeepTrails(true);
    simulation.leftColors.SetTrail(true);
    Repaint(left, Eye::Left);
    Run(3);
    EXPECT_FALSE(simulation.KeptTrails().Empty());
    simulation.SetBodies(simulation.initial);
    EXPECT_TRUE(simulation.KeptTrails().Empty());
    Repaint(left, Eye::Left);
    Run(3);
    simulation.SetKeepTrails(false);
    EXPECT_TRUE(simulation.KeptTrails().Empty());
}

} // namespace
