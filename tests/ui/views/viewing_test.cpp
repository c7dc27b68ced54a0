// The viewing modes of the document windows: the checked item, the mode of every window and of the
// next start; cross shows the same views swapped; anaglyph shows one picture of the whole window,
// composed from both eyes' views drawn at that size, through a run with trails, a view command and
// a resize; back in parallel, the panes are as before.
#include "tests/ui/app/app_fixture.h"

#include "display/parallel_eyes_layout.h"
#include "display/stereo_picture.h"
#include "model/random.h"
#include "res/framework_ids.h"
#include "res/resource_ids.h"
#include "ui/views/anaglyph_panes.h"
#include "ui/views/parallel_eyes_panes.h"

#include <QAction>
#include <QCoreApplication>
#include <QImage>
#include <QSplitter>

namespace {

using namespace res;

// Grabbing a widget renders its children too, so a splitter or holder gives one image of both
// panes as they lie in it. The fixed format lets the result be compared with other RGB32 images.
QImage Rendered(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

class Viewing : public AppTest {
protected:
    void SetUp() override {
        Start();
        InstallBodies();
    }

    // Trails are switched on before the repaint, so each test starts from freshly drawn dots and
    // the first pass it runs can already leave a trail.
    void InstallBodies() {
        TheRandom().Seed(5);
        Simulation().SetBodies(CKBodyList(8, 1.0, 0.3, 0.2));
        Simulation().leftColors.SetTrail(true);
        Simulation().rightColors.SetTrail(true);
        ActiveDocument().RepaintViews();
    }

    CKSimulation& Simulation() { return ActiveDocument().simulation; }

    // The events are processed after the passes so that paints still queued are done before a test
    // looks at what the widgets show.
    void RunPassesAndShow(int passes) {
        RunPasses(passes);
        QCoreApplication::processEvents();
    }

    // Returns the checked mode items in id order. The tests compare the whole vector with a list
    // of one, so no checked item and two checked items both fail. The loop relies on the mode ids
    // being consecutive from parallel to parallel at the eyes' width; an id outside that range
    // would go unnoticed.
    std::vector<UINT> CheckedModes() {
        Frame().UpdateCommandUI();
        std::vector<UINT> checked;
        for (UINT id = ID_VIEW_STEREO_PARALLEL; id <= ID_VIEW_STEREO_PARALLEL_EYES; ++id)
            if (Frame().Action(id)->isChecked())
                checked.push_back(id);
        return checked;
    }

    // The composed picture shows the composition of the two views it lies over.
    void ExpectPictureOfTheViews(StereoMode mode = StereoMode::Anaglyph) {
        // A failed ASSERT leaves this helper only, and the calling test goes on. Here it keeps a
        // null panes pointer from being used below.
        CKAnaglyphPanes* panes = ActiveChild().AnaglyphPanes();
        ASSERT_NE(panes, nullptr);
        const CKView& left = *ActiveChild().Pane(0);
        const CKView& right = *ActiveChild().Pane(1);
        ASSERT_EQ(left.size(), panes->size());
        ASSERT_EQ(right.size(), panes->size());
        // The composition is computed again from the views' present pixels, so a picture that lags
        // behind either view fails. The second check then compares what the widget renders with
        // the pixels it holds.
        EXPECT_EQ(ImageOf(panes->Picture().Pixels()),
                  ImageOf(StereoPicture(left.Pixels(), right.Pixels(), mode)));
        EXPECT_EQ(Rendered(panes->Picture()), ImageOf(panes->Picture().Pixels()));
    }
};

TEST_F(Viewing, TheCheckedModeAppliesToEveryWindowAndToTheNextStart) {
    EXPECT_EQ(CheckedModes(), std::vector<UINT>{ID_VIEW_STEREO_PARALLEL});
    CKChildFrame& first = ActiveChild();
    Trigger(ID_FILE_NEW);
    CKChildFrame& second = ActiveChild();
    ASSERT_NE(&first, &second);

    Trigger(ID_VIEW_STEREO_ANAGLYPH);
    EXPECT_EQ(CheckedModes(), std::vector<UINT>{ID_VIEW_STEREO_ANAGLYPH});
    EXPECT_EQ(first.GetStereoMode(), StereoMode::Anaglyph);
    EXPECT_EQ(second.GetStereoMode(), StereoMode::Anaglyph);
    Trigger(ID_VIEW_STEREO_CROSS);
    EXPECT_EQ(first.GetStereoMode(), StereoMode::Cross);
    EXPECT_EQ(second.GetStereoMode(), StereoMode::Cross);
    Trigger(ID_FILE_NEW);
    EXPECT_EQ(ActiveChild().GetStereoMode(), StereoMode::Cross) << "a new window takes the mode";

    // After the restart the modes are read from the new session's menu and active window, not
    // through the references taken before the stop.
    Stop();
    Start();
    EXPECT_EQ(CheckedModes(), std::vector<UINT>{ID_VIEW_STEREO_CROSS});
    EXPECT_EQ(ActiveChild().GetStereoMode(), StereoMode::Cross);
    // Pane numbers name the eye, not the side: in cross mode pane 1, the right eye's, lies to the
    // left of pane 0.
    EXPECT_LT(ActiveChild().Pane(1)->x(), ActiveChild().Pane(0)->x());
}

TEST_F(Viewing, CrossShowsTheSameViewsSwapped) {
    // The passes give the views trails that a fresh drawing would lack. The images taken here are
    // compared with those after the switch, so a switch that redrew the views would fail.
    RunPassesAndShow(4);
    CKChildFrame& frame = ActiveChild();
    const QImage left = ImageOf(frame.Pane(0)->Pixels());
    const QImage right = ImageOf(frame.Pane(1)->Pixels());
    const QRect leftPlace = frame.Pane(0)->geometry();
    const QRect rightPlace = frame.Pane(1)->geometry();
    const QImage parallel = Rendered(*frame.Splitter());

    Trigger(ID_VIEW_STEREO_CROSS);
    QCoreApplication::processEvents();
    // Each pane takes exactly the other's rectangle. The image comparisons below also need both
    // rectangles to be of one size, since an image of one pane is matched against the other's
    // place.
    EXPECT_EQ(frame.Pane(1)->geometry(), leftPlace);
    EXPECT_EQ(frame.Pane(0)->geometry(), rightPlace);
    EXPECT_EQ(frame.GetActiveView(), frame.Pane(0));
    const QImage crossed = Rendered(*frame.Splitter());
    EXPECT_EQ(crossed.copy(leftPlace), right);
    EXPECT_EQ(crossed.copy(rightPlace), left);
    EXPECT_EQ(crossed.copy(leftPlace), parallel.copy(rightPlace));

    // A pass of the run and a repaint reach each view in its new place.
    RunPassesAndShow(2);
    // Pane 1 is looked for in the left place, where it now lies. Its own pixels are the measure,
    // since the two passes have changed them from the images saved above.
    EXPECT_EQ(Rendered(*frame.Splitter()).copy(leftPlace), ImageOf(frame.Pane(1)->Pixels()));
    ActiveDocument().RepaintViews();
    EXPECT_EQ(ImageOf(frame.Pane(0)->Pixels()), ImageOf(Repainted(*frame.Pane(0), Eye::Left)));
    EXPECT_EQ(ImageOf(frame.Pane(1)->Pixels()), ImageOf(Repainted(*frame.Pane(1), Eye::Right)));

    Trigger(ID_VIEW_STEREO_PARALLEL);
    QCoreApplication::processEvents();
    EXPECT_EQ(frame.Pane(0)->geometry(), leftPlace);
    EXPECT_EQ(frame.Pane(1)->geometry(), rightPlace);
}

TEST_F(Viewing, AnaglyphComposesOnePictureOfTheWholeWindow) {
    CKChildFrame& frame = ActiveChild();
    const QRect leftPlace = frame.Pane(0)->geometry();
    const QRect rightPlace = frame.Pane(1)->geometry();
    const QSize whole = frame.Splitter()->size();

    Trigger(ID_VIEW_STEREO_ANAGLYPH);
    QCoreApplication::processEvents();
    // Each eye's view now covers the whole splitter instead of half of it, so the two overlap and
    // the composed picture is what shows.
    EXPECT_EQ(frame.Pane(0)->size(), whole);
    const RECT view = Simulation().screen.viewRect;
    EXPECT_EQ(view.right - view.left, whole.width()) << "the document sees views of the whole size";
    // Both eyes drawn afresh at that size, as a parallel window of that size draws them.
    EXPECT_EQ(ImageOf(frame.Pane(0)->Pixels()), ImageOf(Repainted(*frame.Pane(0), Eye::Left)));
    EXPECT_EQ(ImageOf(frame.Pane(1)->Pixels()), ImageOf(Repainted(*frame.Pane(1), Eye::Right)));
    ExpectPictureOfTheViews();

    // Trails of a run, then a view command, then a resize.
    const QImage before = ImageOf(frame.AnaglyphPanes()->Picture().Pixels());
    // The picture must both change with the passes and still equal the composition of the two
    // views. The first check alone would accept a wrong picture, the second alone one that never
    // moved.
    RunPassesAndShow(5);
    EXPECT_NE(ImageOf(frame.AnaglyphPanes()->Picture().Pixels()), before);
    ExpectPictureOfTheViews();
    // The zoom repaints the views without trails, hence the comparison with a fresh drawing. The
    // test processes no events of its own before checking that the picture has followed.
    Trigger(ID_VIEW_ZOOM_IN);
    EXPECT_EQ(ImageOf(frame.Pane(0)->Pixels()), ImageOf(Repainted(*frame.Pane(0), Eye::Left)));
    ExpectPictureOfTheViews();
    Frame().resize(Frame().width() - 31, Frame().height() - 17);
    QCoreApplication::processEvents();
    EXPECT_EQ(frame.Pane(1)->size(), frame.Splitter()->size());
    EXPECT_EQ(ImageOf(frame.Pane(1)->Pixels()), ImageOf(Repainted(*frame.Pane(1), Eye::Right)));
    ExpectPictureOfTheViews();

    // Back to two panes, equal halves as before.
    Frame().resize(Frame().width() + 31, Frame().height() + 17);
    // The frame has just been given back its 31 and 17 pixels. Without that, the panes could not
    // return to the rectangles saved at the start.
    Trigger(ID_VIEW_STEREO_PARALLEL);
    QCoreApplication::processEvents();
    EXPECT_EQ(frame.AnaglyphPanes(), nullptr);
    EXPECT_EQ(frame.Pane(0)->geometry(), leftPlace);
    EXPECT_EQ(frame.Pane(1)->geometry(), rightPlace);
    EXPECT_EQ(Rendered(*frame.Pane(0)), ImageOf(frame.Pane(0)->Pixels()));
    EXPECT_EQ(ImageOf(frame.Pane(0)->Pixels()), ImageOf(Repainted(*frame.Pane(0), Eye::Left)));
}

// The formats of 3-D screens and the colour anaglyph compose the views a parallel window of the
// picture's size draws, through the trails of a run and a zoom, and switch among each other.
TEST_F(Viewing, ScreenFormatsComposeTheParallelViewsOfTheWholeWindow) {
    CKChildFrame& frame = ActiveChild();
    const QSize whole = frame.Splitter()->size();
    const QRect leftPlace = frame.Pane(0)->geometry();
    const QRect rightPlace = frame.Pane(1)->geometry();
    const struct {
        UINT id;
        StereoMode mode;
    } formats[] = {{ID_VIEW_STEREO_HALF_SIDE_BY_SIDE, StereoMode::HalfSideBySide},
                   {ID_VIEW_STEREO_HALF_OVER_UNDER, StereoMode::HalfOverUnder},
                   {ID_VIEW_STEREO_DUBOIS, StereoMode::Dubois}};
    // Each round starts from the format and the zoom the round before left behind, with no return
    // to parallel between them.
    for (const auto& format : formats) {
        SCOPED_TRACE(StereoModeName(format.mode));
        Trigger(format.id);
        QCoreApplication::processEvents();
        ASSERT_EQ(frame.GetStereoMode(), format.mode);
        EXPECT_EQ(CheckedModes(), std::vector<UINT>{format.id});
        EXPECT_EQ(frame.Pane(0)->size(), whole);
        // The views are compared with a fresh drawing only before the passes, because the trails
        // make them differ from it afterwards. From then on the composition alone is checked.
        EXPECT_EQ(ImageOf(frame.Pane(0)->Pixels()), ImageOf(Repainted(*frame.Pane(0), Eye::Left)));
        EXPECT_EQ(ImageOf(frame.Pane(1)->Pixels()), ImageOf(Repainted(*frame.Pane(1), Eye::Right)));
        ExpectPictureOfTheViews(format.mode);
        RunPassesAndShow(3);
        ExpectPictureOfTheViews(format.mode);
        Trigger(ID_VIEW_ZOOM_IN);
        ExpectPictureOfTheViews(format.mode);
    }
    Trigger(ID_VIEW_STEREO_PARALLEL);
    QCoreApplication::processEvents();
    EXPECT_EQ(frame.AnaglyphPanes(), nullptr);
    EXPECT_EQ(frame.Pane(0)->geometry(), leftPlace);
    EXPECT_EQ(frame.Pane(1)->geometry(), rightPlace);
}

TEST_F(Viewing, ParallelAtTheEyesWidthCentresTwoViewsOnTheBackground) {
    CKChildFrame& frame = ActiveChild();
    RunPassesAndShow(2);
    Trigger(ID_VIEW_STEREO_PARALLEL_EYES);
    QCoreApplication::processEvents();
    // The cast gives null if the pane has another kind of parent. Both panes must share this
    // holder, as their positions below are relative to it.
    auto* holder = qobject_cast<CKParallelEyesPanes*>(frame.Pane(0)->parentWidget());
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(frame.Pane(1)->parentWidget(), holder);
    // The expected places are worked out from the holder's actual size and pixel density, so the
    // test does not depend on one screen.
    const ParallelEyesPlaces places =
        ParallelEyesLayout(holder->width(), holder->height(), holder->PixelsPerMillimetre());
    // The layout gives edges while QRect takes a width, hence the subtraction: edges at 100 and
    // 400 would give a width of 300.
    EXPECT_EQ(frame.Pane(0)->geometry(),
              QRect(places.left.left, 0, places.left.right - places.left.left, holder->height()));
    EXPECT_EQ(frame.Pane(1)->geometry().left(), places.right.left);
    const RECT view = Simulation().screen.viewRect;
    EXPECT_EQ(view.right - view.left, frame.Pane(0)->width()) << "the document sees the narrower views";
    // The two passes before the switch left trails at the old width. Equality with a fresh drawing
    // shows that the view was drawn anew at the new one.
    EXPECT_EQ(ImageOf(frame.Pane(0)->Pixels()), ImageOf(Repainted(*frame.Pane(0), Eye::Left)));

    const QImage shown = Rendered(*holder);
    EXPECT_EQ(shown.copy(frame.Pane(0)->geometry()), ImageOf(frame.Pane(0)->Pixels()));
    EXPECT_EQ(shown.copy(frame.Pane(1)->geometry()), ImageOf(frame.Pane(1)->Pixels()));
    // When the left view starts at column 0, the corner pixel belongs to the view and there is no
    // margin there to check.
    if (places.left.left > 0) {
        const COLORREF background = Simulation().leftColors.background;
        // A COLORREF holds red in its lowest byte, a QImage pixel blue, so the bytes are put in
        // the other order: RGB(1, 2, 3) is 0x030201 and is expected as 0x010203. The mask drops
        // the alpha byte.
        EXPECT_EQ(shown.pixel(0, 0) & 0xFFFFFFu,
                  (GetRValue(background) << 16u) | (GetGValue(background) << 8u) | GetBValue(background));
    }
    EXPECT_EQ(CheckedModes(), std::vector<UINT>{ID_VIEW_STEREO_PARALLEL_EYES});
    Trigger(ID_VIEW_STEREO_CROSS);
    QCoreApplication::processEvents();
    // Leaving the mode must put the panes back into the splitter. With that common parent, their x
    // positions can be compared.
    EXPECT_EQ(frame.Pane(0)->parentWidget(), frame.Splitter());
    EXPECT_LT(frame.Pane(1)->x(), frame.Pane(0)->x());
}

} // namespace
