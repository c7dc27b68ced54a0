// Full screen: the active document's panes alone fill a window of their own on the whole screen,
// the view commands and their keys still work there, and Esc or the command again brings them back
// into their frame as they were; closing the document leaves full screen first.
#include "tests/ui/app/app_fixture.h"

#include "res/framework_ids.h"
#include "res/resource_ids.h"

#include <QAction>
#include <QSplitter>
#include <QTest>

namespace {

using namespace res;

class FullScreen : public AppTest {
protected:
    void SetUp() override { Start(); }

    bool Checked() {
        Frame().UpdateCommandUI();
        return Frame().Action(ID_VIEW_FULL_SCREEN)->isChecked();
    }
};

TEST_F(FullScreen, ThePanesFillTheScreenAndEscBringsThemBack) {
    CKChildFrame& frame = ActiveChild();
    const QRect leftPlace = frame.Pane(0)->geometry();
    EXPECT_FALSE(Checked());

    Trigger(ID_VIEW_FULL_SCREEN);
    QWidget* window = frame.FullScreenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isFullScreen());
    EXPECT_EQ(frame.Pane(0)->window(), window);
    EXPECT_EQ(frame.Pane(1)->window(), window);
    EXPECT_EQ(frame.Splitter()->geometry(), window->rect()) << "nothing but the panes";
    EXPECT_TRUE(Checked());
    const RECT view = ActiveDocument().simulation.screen.viewRect;
    EXPECT_EQ(view.right - view.left, frame.Pane(0)->width());

    // The main window's keys reach the commands from the full screen window, once it is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    const CKRealRect world = ActiveDocument().simulation.screen.world;
    QTest::keyClick(frame.Pane(0), Qt::Key_PageDown);
    EXPECT_EQ(ActiveDocument().simulation.screen.world.right - ActiveDocument().simulation.screen.world.left,
              (world.right - world.left) * 0.5);

    QTest::keyClick(frame.Pane(0), Qt::Key_Escape);
    EXPECT_EQ(frame.FullScreenWindow(), nullptr);
    EXPECT_EQ(frame.widget(), frame.Splitter());
    EXPECT_EQ(frame.Pane(0)->window(), &Frame());
    QCoreApplication::processEvents();
    EXPECT_EQ(frame.Pane(0)->geometry(), leftPlace);
    EXPECT_FALSE(Checked());

    // The command toggles, and closing the document ends full screen with it.
    Trigger(ID_VIEW_FULL_SCREEN);
    ASSERT_NE(frame.FullScreenWindow(), nullptr);
    Trigger(ID_VIEW_FULL_SCREEN);
    EXPECT_EQ(frame.FullScreenWindow(), nullptr);
    Trigger(ID_VIEW_FULL_SCREEN);
    QPointer<QWidget> open = frame.FullScreenWindow();
    Trigger(ID_FILE_CLOSE);
    EXPECT_TRUE(open.isNull() || open->isHidden());
    EXPECT_TRUE(QTest::qWaitFor([&] { return open.isNull(); })) << "the window is deleted";
    EXPECT_EQ(DocumentCount(), 0u);
}

} // namespace
