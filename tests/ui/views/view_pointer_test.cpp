// The mouse in the views: a wheel notch gives the world rectangle of the zoom about the pointer, a
// drag moves the world by the mapped amount, a double-click gives the fit, and a click on a body
// shows its number until a click elsewhere or Esc; through the composed picture the pointer acts on
// the left view at the point it shows.
#include "tests/ui/app/app_fixture.h"

#include "display/screen_pointer.h"
#include "res/resource_ids.h"
#include "simulation/world_fit.h"
#include "ui/views/anaglyph_panes.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

namespace {

using namespace res;

void Wheel(QWidget& widget, QPointF at, int angleDelta) {
    QWheelEvent event(at, widget.mapToGlobal(at), QPoint(), QPoint(0, angleDelta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &event);
}

void Mouse(QWidget& widget, QEvent::Type type, QPointF at, Qt::MouseButtons held) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget.mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

void Click(QWidget& widget, QPointF at) {
    Mouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton);
    Mouse(widget, QEvent::MouseButtonRelease, at, Qt::NoButton);
}

// The world rectangle's rule for a notch: each edge's distance from the point under the pointer
// scaled by the factor.
CKRealRect ZoomedWorld(const CKScreen& before, QPointF at, double factor) {
    const CKRectMapping& m = before.mapping;
    const double qx = (at.x() - m.toCenter.x) / m.scale.x + m.fromCenter.x;
    const double qy = (at.y() - m.toCenter.y) / m.scale.y + m.fromCenter.y;
    const CKRealRect& w = before.world;
    return {qx + (w.left - qx) * factor, qy + (w.top - qy) * factor, qx + (w.right - qx) * factor,
            qy + (w.bottom - qy) * factor};
}

void ExpectWorld(const CKRealRect& world, const CKRealRect& expected, double tolerance = 0) {
    EXPECT_NEAR(world.left, expected.left, tolerance);
    EXPECT_NEAR(world.top, expected.top, tolerance);
    EXPECT_NEAR(world.right, expected.right, tolerance);
    EXPECT_NEAR(world.bottom, expected.bottom, tolerance);
}

class ViewPointer : public AppTest {
protected:
    void SetUp() override {
        Start();
        CKBodyList list(3);
        list.bodies[0].SetPosition(CKVector3(-0.6, 0.2, 0));
        list.bodies[1].SetPosition(CKVector3(0.3, -0.4, 0.1));
        list.bodies[2].SetPosition(CKVector3(0.5, 0.5, -0.2));
        Simulation().SetBodies(list);
        ActiveDocument().RepaintViews();
        QCoreApplication::processEvents();
    }
    void TearDown() override { CKViewPointer::HideFacts(); }

    CKSimulation& Simulation() { return ActiveDocument().simulation; }
    CKView& Pane(int column) { return *ActiveChild().Pane(column); }

    // Where body i's dot stands in the eye's view: the centre of its 2 x 2 pixels.
    QPointF DotOf(std::size_t i, Eye eye) {
        const CKColorTable& table = eye == Eye::Left ? Simulation().leftColors : Simulation().rightColors;
        const POINT at = table.markers[i].lastPoint;
        return QPointF(at.x + 1, at.y + 1);
    }

    QString ShownText() {
        const QLabel* facts = CKViewPointer::ShownFacts();
        return facts ? facts->text() : QString();
    }
};

TEST_F(ViewPointer, AWheelNotchZoomsAboutThePointerAlsoDuringARun) {
    const QPointF at(70, 40);
    CKScreen before = Simulation().screen;
    Wheel(Pane(0), at, 120);
    ExpectWorld(Simulation().screen.world, ZoomedWorld(before, at, 1 / 1.25));
    EXPECT_EQ(ImageOf(Pane(1).Pixels()), ImageOf(Repainted(Pane(1), Eye::Right)))
        << "the views are repainted";

    // Half a notch does nothing until the other half comes; a notch back scales by 1.25.
    before = Simulation().screen;
    Wheel(Pane(1), at, -60);
    ExpectWorld(Simulation().screen.world, before.world);
    Wheel(Pane(1), at, -60);
    ExpectWorld(Simulation().screen.world, ZoomedWorld(before, at, 1.25));

    Trigger(ID_SETTINGS_START);
    before = Simulation().screen;
    Wheel(Pane(0), QPointF(5, 90), 240); // two notches, one after the other
    CKScreen expected = before;
    expected.SetWorld(ZoomedWorld(expected, QPointF(5, 90), 1 / 1.25));
    expected.SetWorld(ZoomedWorld(expected, QPointF(5, 90), 1 / 1.25));
    ExpectWorld(Simulation().screen.world, expected.world);
    Trigger(ID_SETTINGS_PAUSE);
    WaitForTicks();
}

TEST_F(ViewPointer, ADragMovesTheWorldByTheMappedAmount) {
    const CKScreen before = Simulation().screen;
    const QPointF from(40, 30);
    const QPointF to(75, 12);
    Mouse(Pane(0), QEvent::MouseButtonPress, from, Qt::LeftButton);
    Mouse(Pane(0), QEvent::MouseMove, QPointF(55, 20), Qt::LeftButton);
    Mouse(Pane(0), QEvent::MouseMove, to, Qt::LeftButton);
    Mouse(Pane(0), QEvent::MouseButtonRelease, to, Qt::NoButton);
    const double dx = (to.x() - from.x()) / before.mapping.scale.x;
    const double dy = (to.y() - from.y()) / before.mapping.scale.y;
    const CKRealRect& w = before.world;
    ExpectWorld(Simulation().screen.world, {w.left - dx, w.top - dy, w.right - dx, w.bottom - dy}, 1e-12);
    EXPECT_EQ(CKViewPointer::ShownFacts(), nullptr) << "a drag is no click";
    EXPECT_EQ(ImageOf(Pane(0).Pixels()), ImageOf(Repainted(Pane(0), Eye::Left)));
}

TEST_F(ViewPointer, ADoubleClickFitsTheWorldToTheBodies) {
    const CKRealRect start = Simulation().screen.world;
    FitWorldToBodies(Simulation());
    const CKRealRect fitted = Simulation().screen.world;
    Simulation().screen.SetWorld(start);
    ASSERT_NE(fitted.left, start.left);

    Mouse(Pane(1), QEvent::MouseButtonPress, QPointF(10, 10), Qt::LeftButton);
    Mouse(Pane(1), QEvent::MouseButtonRelease, QPointF(10, 10), Qt::NoButton);
    Mouse(Pane(1), QEvent::MouseButtonDblClick, QPointF(10, 10), Qt::LeftButton);
    Mouse(Pane(1), QEvent::MouseButtonRelease, QPointF(10, 10), Qt::NoButton);
    ExpectWorld(Simulation().screen.world, fitted);

    // The fit command gives the same rectangle.
    Simulation().screen.SetWorld(start);
    Trigger(ID_VIEW_FIT);
    ExpectWorld(Simulation().screen.world, fitted);
}

TEST_F(ViewPointer, AClickOnABodyShowsItsNumberUntilAClickElsewhereOrEsc) {
    Click(Pane(1), DotOf(1, Eye::Right) + QPointF(3, -2));
    ASSERT_TRUE(ShownText().startsWith(QString::fromUtf8("ｵﾌﾞｼﾞｪｸﾄ 2\n"))) << ShownText().toStdString();
    EXPECT_TRUE(ShownText().contains(QString::fromUtf8("質量 1\n"))) << ShownText().toStdString();
    EXPECT_EQ(CKViewPointer::ShownFacts()->parentWidget(), &Pane(1));

    Click(Pane(1), DotOf(1, Eye::Right) + QPointF(20, 20));
    EXPECT_EQ(CKViewPointer::ShownFacts(), nullptr);

    Click(Pane(0), DotOf(2, Eye::Left));
    EXPECT_TRUE(ShownText().startsWith(QString::fromUtf8("ｵﾌﾞｼﾞｪｸﾄ 3\n"))) << ShownText().toStdString();
    QTest::keyClick(&Pane(0), Qt::Key_Escape);
    EXPECT_EQ(CKViewPointer::ShownFacts(), nullptr);
}

TEST_F(ViewPointer, ThroughAHalfPictureThePointerActsOnTheLeftView) {
    Trigger(ID_VIEW_STEREO_HALF_SIDE_BY_SIDE);
    QCoreApplication::processEvents();
    CKAnaglyphPicture& picture = ActiveChild().AnaglyphPanes()->Picture();
    const int half = picture.width() / 2;
    const QPointF dot = DotOf(0, Eye::Left);
    // The body's dot in the right half of the picture: the left view's column 2x of half + x.
    Click(picture, QPointF(half + std::floor(dot.x() / 2), dot.y()));
    EXPECT_TRUE(ShownText().startsWith(QString::fromUtf8("ｵﾌﾞｼﾞｪｸﾄ 1\n"))) << ShownText().toStdString();
    EXPECT_EQ(CKViewPointer::ShownFacts()->parentWidget(), &picture);

    const CKScreen before = Simulation().screen;
    Wheel(picture, QPointF(half + 30, 50), 120);
    ExpectWorld(Simulation().screen.world, ZoomedWorld(before, QPointF(60, 50), 1 / 1.25));
}

// With 軌跡を保つ checked, the trails of a run are drawn again after a wheel notch: the kept points
// stand where the new mapping puts them; unchecked, the notch leaves one dot per marker.
TEST_F(ViewPointer, KeptTrailsAreDrawnAgainAfterAZoom) {
    Simulation().leftColors.SetTrail(true);
    Simulation().rightColors.SetTrail(true);
    const auto marked = [&](const CKView& view) {
        const COLORREF background = Simulation().leftColors.background;
        int count = 0;
        for (int y = 0; y < view.Pixels().Height(); ++y)
            for (int x = 0; x < view.Pixels().Width(); ++x)
                count += view.Pixels().GetPixel(x, y) != background;
        return count;
    };
    Trigger(ID_VIEW_KEEP_TRAILS);
    Frame().UpdateCommandUI();
    EXPECT_TRUE(Frame().Action(ID_VIEW_KEEP_TRAILS)->isChecked());
    EXPECT_TRUE(sandbox.Text().contains("\"Keep Trails\"=dword:00000001"));
    ActiveDocument().RepaintViews();
    RunPasses(6);
    Wheel(Pane(0), QPointF(60, 60), -120); // zoom out, so that the trail stays in view
    ASSERT_GT(Simulation().KeptTrails().Passes().size(), 2u);
    int checked = 0;
    for (const auto& pass : Simulation().KeptTrails().Passes())
        for (const CKTrailPoint& point : pass) {
            const CKVector2 p = Simulation().screen.Project(point.position, Eye::Left);
            if (p.x >= 0 && p.y >= 0 && p.x < Pane(0).width() - 1 && p.y < Pane(0).height() - 1) {
                EXPECT_NE(Pane(0).Pixels().GetPixel(int(p.x), int(p.y)), Simulation().leftColors.background);
                ++checked;
            }
        }
    EXPECT_GT(checked, 6);
    EXPECT_GT(marked(Pane(0)), 4 * 3 + 4);

    Trigger(ID_VIEW_KEEP_TRAILS);
    EXPECT_TRUE(Simulation().KeptTrails().Empty());
    RunPasses(6);
    Wheel(Pane(0), QPointF(60, 60), 120);
    EXPECT_LE(marked(Pane(0)), 3 * 4) << "one 2 x 2 dot per body";
}

} // namespace
