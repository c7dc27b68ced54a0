// The views' own pixels: each pane draws its eye, a run's trails stay until the next repaint (or
// resize), and what the screen shows is exactly the view's pixels.
#include "tests/ui/app/app_fixture.h"

#include "model/random.h"
#include "platform/core/device_context.h"
#include "res/resource_ids.h"

#include <QImage>
#include <QTest>

namespace {

using namespace res;

// The comparison is exact, so a dot drawn in the background colour would not be counted. The tests
// compare counts taken before and after a run to see whether trails have been added.
int MarkedPixels(const CPixelImage& pixels, COLORREF background) {
    int marked = 0;
    for (int y = 0; y < pixels.Height(); ++y)
        for (int x = 0; x < pixels.Width(); ++x)
            marked += pixels.GetPixel(x, y) != background;
    return marked;
}

class Views : public AppTest {
protected:
    void SetUp() override {
        Start();
        // Seeding the shared generator before the body list is built keeps whatever the list draws
        // from it the same in each run.
        TheRandom().Seed(11);
        Simulation().SetBodies(CKBodyList(6, 1.0, 0.3, 0.2));
        ActiveDocument().RepaintViews();
    }

    CKSimulation& Simulation() { return ActiveDocument().simulation; }
};

TEST_F(Views, EachPaneShowsItsEye) {
    const CKView& left = *ActiveChild().Pane(0);
    const CKView& right = *ActiveChild().Pane(1);
    EXPECT_EQ(ImageOf(left.Pixels()), ImageOf(Repainted(left, Eye::Left)));
    EXPECT_EQ(ImageOf(right.Pixels()), ImageOf(Repainted(right, Eye::Right)));
    EXPECT_NE(ImageOf(left.Pixels()), ImageOf(right.Pixels()));
    EXPECT_GT(MarkedPixels(left.Pixels(), Simulation().leftColors.background), 0);
}

TEST_F(Views, TrailsStayUntilTheNextRepaint) {
    Simulation().leftColors.SetTrail(true);
    Simulation().rightColors.SetTrail(true);
    const CKView& left = *ActiveChild().Pane(0);
    const COLORREF background = Simulation().leftColors.background;
    // The baseline is taken after the repaint in SetUp and before a pass has run, so it holds the
    // bodies' dots without trails.
    const int dots = MarkedPixels(left.Pixels(), background);
    RunPasses(8);
    QCoreApplication::processEvents();
    EXPECT_GT(MarkedPixels(left.Pixels(), background), dots);
    // A fresh drawing of the left eye has no trails, so the view must differ from it until it is
    // repainted.
    EXPECT_NE(ImageOf(left.Pixels()), ImageOf(Repainted(left, Eye::Left)));
    // Painting (an expose, say) shows the trails as they are.
    ActiveChild().Pane(0)->repaint();
    EXPECT_GT(MarkedPixels(left.Pixels(), background), dots);

    ActiveDocument().RepaintViews();
    EXPECT_EQ(ImageOf(left.Pixels()), ImageOf(Repainted(left, Eye::Left)));

    RunPasses(4);
    // The four passes have left new trails. Once the events have carried the new size to the pane,
    // they must be gone again.
    Frame().resize(Frame().width() - 20, Frame().height());
    QCoreApplication::processEvents();
    EXPECT_EQ(ImageOf(left.Pixels()), ImageOf(Repainted(left, Eye::Left)));
}

TEST_F(Views, TheScreenShowsTheViewsOwnPixels) {
    Simulation().leftColors.SetTrail(true);
    Simulation().rightColors.SetTrail(true);
    RunPasses(5);
    QCoreApplication::processEvents();
    for (int column : {0, 1}) {
        CKView& view = *ActiveChild().Pane(column);
        // QImage compares images of different formats as unequal, hence the conversion of the
        // grabbed picture before the comparison.
        EXPECT_EQ(view.grab().toImage().convertToFormat(QImage::Format_RGB32), ImageOf(view.Pixels()))
            << column;
    }
}

TEST_F(Views, OneDeviceContextAtATime) {
    CKView& view = *ActiveChild().Pane(0);
    CDC* dc = view.GetDC();
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(dc->GetWindow(), &view);
    // The first context is still out, so a second request gets null. Releasing the first lets the
    // next request succeed, and that one is released in turn.
    EXPECT_EQ(view.GetDC(), nullptr);
    view.ReleaseDC(dc);
    CDC* again = view.GetDC();
    EXPECT_NE(again, nullptr);
    view.ReleaseDC(again);
}

} // namespace
