// The run loop on fake windows: ticks and drawing passes, a message during a tick, start and pause, the eye
// of each view, and the drawing into the views' pixels.
#include "fake_window.h"
#include "simulation/run_loop.h"
#include "simulation/simulation.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A simulation of one body moving right, seen on the default screen of a 1024 x 768 display.
struct Running {
    Running() {
        CKBodyList list(1);
        list.bodies[0].SetVelocity({0.01, 0, 0});
        simulation.SetBodies(list);
        simulation.leftColors.markers[0].color = RGB(255, 0, 0);
        simulation.rightColors.markers[0].color = RGB(255, 0, 0);
    }
    // The windows outlive the simulation, whose timer settings stop the timer on the frame last.
    FakeWindow frame;
    FakeWindow left;
    FakeWindow right;
    CKSimulation simulation;

    // One timer message ticked in place, as the batch mode ticks.
    void Message() { simulation.Tick(&left, &right); }
};

} // namespace

TEST(RunLoop, FourTicksPerIntervalDrawOnceInFourMessages) {
    Running run;
    run.simulation.timer.ticks = 4;
    StartRun(run.simulation, &run.frame);
    ASSERT_TRUE(run.simulation.runTimer.IsRunning());
    EXPECT_EQ(run.frame.TimerId(), 100u);
    for (int message = 1; message <= 4; ++message) {
        run.Message();
        EXPECT_EQ(run.simulation.current.targetTime, 0.5 * message);
        EXPECT_EQ(run.left.contexts, message == 4 ? 1 : 0);
        EXPECT_EQ(run.right.contexts, message == 4 ? 1 : 0);
    }
}

// A view whose drawing lets one more timer message through, as a window that pumps its events
// while it draws would.
class ReenteringWindow : public FakeWindow {
public:
    CDC* GetDC() override {
        if (message && contexts == 0)
            message();
        return FakeWindow::GetDC();
    }
    std::function<void()> message;
};

TEST(RunLoop, AMessageDuringATickIsIgnored) {
    Running run;
    ReenteringWindow view;
    view.message = [&] { run.simulation.Tick(&view, &run.right); };
    run.simulation.Tick(&view, &run.right);
    EXPECT_EQ(run.simulation.current.targetTime, 0.5); // the message inside the tick ticked nothing
    EXPECT_EQ(view.contexts, 1);
    view.message = nullptr;
    run.simulation.Tick(&view, &run.right); // the next message ticks again
    EXPECT_EQ(run.simulation.current.targetTime, 1.0);
}

TEST(RunLoop, PauseThenStartRestartsTheCount) {
    Running run;
    run.simulation.timer.ticks = 3;
    StartRun(run.simulation, &run.frame);
    run.Message();
    run.Message();
    PauseRun(run.simulation);
    EXPECT_FALSE(run.simulation.runTimer.IsRunning());
    EXPECT_EQ(run.frame.TimerId(), 0u);
    StartRun(run.simulation, &run.frame);
    run.Message();
    run.Message();
    EXPECT_EQ(run.left.contexts, 0); // two messages after the restart: no pass yet
    run.Message();
    EXPECT_EQ(run.left.contexts, 1);
    EXPECT_EQ(run.simulation.current.targetTime, 2.5); // integration went on from where it was
}

TEST(RunLoop, StartWithoutAFrameChangesNothing) {
    Running run;
    StartRun(run.simulation, nullptr);
    EXPECT_FALSE(run.simulation.runTimer.IsRunning());
    run.frame.exists = false;
    StartRun(run.simulation, &run.frame);
    EXPECT_FALSE(run.simulation.runTimer.IsRunning());
}

TEST(RunLoop, ViewsWithoutWindowOrContextAreSkipped) {
    Running run;
    run.left.exists = false;
    run.Message();
    EXPECT_EQ(run.left.contexts, 0);
    EXPECT_EQ(run.right.contexts, 1);
    run.left.exists = true;
    run.right.refuseContext = true;
    run.Message();
    EXPECT_EQ(run.left.contexts, 1);
    EXPECT_EQ(run.right.contexts, 2);
}

TEST(RunLoop, AMessageDrawsIntoTheFirstTwoViews) {
    FakeWindow a, b, c;
    EXPECT_FALSE(TickedViews({}));
    EXPECT_FALSE(TickedViews({&a}));
    for (const std::vector<CWnd*>& views : {std::vector<CWnd*>{&a, &b}, std::vector<CWnd*>{&a, &b, &c}}) {
        const auto pair = TickedViews(views);
        ASSERT_TRUE(pair);
        EXPECT_EQ(pair->left, &a);
        EXPECT_EQ(pair->right, &b);
    }
}

TEST(RunLoop, EyeComesFromThePlaceInTheViewList) {
    FakeWindow a, b, c, stranger;
    const std::vector<CWnd*> views{&a, &b, &c};
    EXPECT_EQ(EyeOfView(views, &a), Eye::Left);
    EXPECT_EQ(EyeOfView(views, &b), Eye::Right);
    EXPECT_EQ(EyeOfView(views, &c), Eye::Left);
    EXPECT_EQ(EyeOfView(views, &stranger), Eye::Right); // three views precede a window not in the list
}

TEST(RunLoop, RepaintsDrawEachPaneForItsEye) {
    CKSimulation simulation;
    CKBodyList list(1);
    list.bodies[0].SetPosition({0, 0, 5});
    simulation.SetBodies(list);
    FakeWindow left, right;
    const std::vector<CWnd*> views{&left, &right};
    CImageDC leftDc(left.Image(), &left);
    DrawView(simulation, leftDc, views);
    CImageDC rightDc(right.Image(), &right);
    DrawView(simulation, rightDc, views);
    // The default dot colour is black on white; a dot exactly on a pixel paints it and its right and
    // lower neighbours.
    EXPECT_EQ(left.Image().GetPixel(768, 384), 0x000000u);
    EXPECT_EQ(left.Image().GetPixel(256, 384), 0xFFFFFFu);
    EXPECT_EQ(right.Image().GetPixel(256, 384), 0x000000u);
    EXPECT_EQ(right.Image().GetPixel(257, 385), 0xFFFFFFu);
    EXPECT_EQ(simulation.leftColors.markers[0].lastPoint, (POINT{768, 384}));
    EXPECT_EQ(simulation.rightColors.markers[0].lastPoint, (POINT{256, 384}));
}

TEST(RunLoop, CentreOfMassMarkerStaysAtTheOriginWhenTheDisplayIsFixedOnIt) {
    CKSimulation simulation;
    CKBodyList list(2);
    list.bodies[0].SetPosition({-0.5, 0, 0});
    list.bodies[1].SetPosition({0.5, 0, 0});
    list.bodies[0].SetVelocity({0.3, 0.1, 0});
    simulation.SetBodies(list);
    simulation.drawCenterOfMass = true;
    simulation.fixedIndex = FixCenterOfMass;
    FakeWindow left, right;
    for (int i = 0; i < 5; ++i) {
        simulation.Tick(&left, &right);
        EXPECT_EQ(simulation.leftColors.markers[2].lastPoint, (POINT{512, 384}));
        EXPECT_EQ(simulation.rightColors.markers[2].lastPoint, (POINT{512, 384}));
    }
    // The incremental pass puts the right view's marker where a full redraw of that view puts it.
    CImageDC dc(right.Image(), &right);
    const POINT body0 = simulation.rightColors.markers[0].lastPoint;
    simulation.DrawAll(dc, Eye::Right);
    EXPECT_EQ(simulation.rightColors.markers[0].lastPoint, body0);
}

TEST(RunLoop, TrailsStayAndMovingDotsAreErased) {
    Running run;
    // 1/512 world unit per tick: one pixel per drawing pass on the default screen.
    run.simulation.current.bodies[0].SetVelocity({2.0 / 512, 0, 0});
    run.simulation.current.ResetRun();
    for (int i = 0; i < 4; ++i)
        run.Message();
    // Three moving passes (the first tick moves nothing) take the dot to x 515 and leave nothing behind.
    EXPECT_EQ(run.simulation.leftColors.markers[0].lastPoint, (POINT{515, 384}));
    EXPECT_EQ(run.left.Image().GetPixel(512, 384), 0xFFFFFFu);
    EXPECT_EQ(run.left.Image().GetPixel(515, 384), RGB(255, 0, 0));

    run.simulation.leftColors.SetTrail(true);
    run.simulation.rightColors.SetTrail(true);
    run.Message();
    EXPECT_EQ(run.left.Image().GetPixel(515, 384), RGB(255, 0, 0)); // the old dot stays as a trail
    EXPECT_EQ(run.left.Image().GetPixel(517, 384), RGB(255, 0, 0));
}
