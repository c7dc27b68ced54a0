// A fastest run's drawing passes reach the views' pixels one by one, but the screen is shown them at
// most at its refresh rate; a timed run shows every pass, and the last pass of a fastest run shows
// once it pauses.
#include "tests/ui/app/app_fixture.h"

#include "res/resource_ids.h"
#include "tests/model/test_bodies.h"
#include "ui/views/paint_pacing.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <limits>

namespace {

using namespace res;

TEST(PaintPacing, TheScreensRateOrASaneOneWhenItReportsNonsense) {
    const struct {
        double reported;
        int milliseconds;
    } cases[] = {
        {60.0, 17},
        {144.0, 7},
        {30.0, 34},
        {0.0, 17},
        {-1.0, 17},
        {std::numeric_limits<double>::quiet_NaN(), 17},
        {std::numeric_limits<double>::infinity(), 17},
        {1e6, 17},
        {0.5, 17},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PresentationIntervalMs(c.reported), c.milliseconds) << c.reported;
}

// Counts, for one view, its paints, its drawing passes and its presentations, the passes presented
// by the time they were released, and whether a pass is still waiting for its presentation.
class ViewCounter : public QObject {
public:
    explicit ViewCounter(CKView& view) {
        view.installEventFilter(this);
        connect(&view, &CKView::presented, this, [this] {
            ++presentations;
            passWaiting = false;
        });
        connect(&view, &CKView::released, this, [this] {
            ++passes;
            const bool presentedNow = presentations != lastPresentations;
            presentedAtOnce += presentedNow;
            passWaiting = !presentedNow;
            lastPresentations = presentations;
        });
    }
    int paints = 0;
    int passes = 0;
    int presentations = 0;
    int presentedAtOnce = 0;
    bool passWaiting = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }

private:
    int lastPresentations = 0;
};

class FastestRunPaints : public AppTest {
protected:
    void SetUp() override {
        Start();
        // Two bodies circling each other a good part of a turn per tick, so that every pass moves
        // their dots.
        CKBodyList pair(2);
        pair.bodies[0] = MakeBody(1, {-1, 0, 0}, {0, -0.5, 0});
        pair.bodies[1] = MakeBody(1, {1, 0, 0}, {0, 0.5, 0});
        ActiveDocument().simulation.SetBodies(pair);
        ActiveDocument().RepaintViews();
        Wait(50);
    }
};

TEST_F(FastestRunPaints, AreBoundedByTheRefreshRateWhileEveryPassIsDrawn) {
    CKView& view = *ActiveChild().Pane(1);
    ViewCounter counter(view);
    Trigger(ID_SETTINGS_FASTEST);
    Trigger(ID_SETTINGS_START);
    QElapsedTimer elapsed;
    elapsed.start();
    // An event loop of its own: a test's wait sleeps between its rounds, which would pace the run.
    QEventLoop loop;
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    loop.exec();
    Trigger(ID_SETTINGS_PAUSE);
    const double seconds = double(elapsed.elapsed()) / 1000.0;
    const double interval = PresentationIntervalMs(view.screen()->refreshRate()) / 1000.0;
    const int bound = int(std::ceil(seconds / interval)) + 2;
    EXPECT_LE(counter.paints, bound) << counter.passes << " passes in " << seconds << " s";
    EXPECT_LE(counter.presentations, bound);
    EXPECT_GT(counter.paints, 0);
    WaitForTicks();
    // Every message was a drawing pass (ticks is 1) into the view's pixels.
    EXPECT_EQ(std::uint64_t(counter.passes), ActiveDocument().simulation.Messages());
    // The last pass is shown after the pause.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !counter.passWaiting; }, kEventDeadlineMs));
}

TEST_F(FastestRunPaints, ATimedRunPresentsEveryPassAtOnce) {
    CKView& view = *ActiveChild().Pane(1);
    ViewCounter counter(view);
    QSignalSpy passes(&view, &CKView::released);
    Trigger(ID_SETTINGS_START);
    while (passes.count() < 5)
        ASSERT_TRUE(passes.wait(10000));
    Trigger(ID_SETTINGS_PAUSE);
    EXPECT_EQ(counter.presentedAtOnce, counter.passes);
}

} // namespace
