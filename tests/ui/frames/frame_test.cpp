// Document windows: maximised on opening, two panes of equal width that stay equal, the left pane
// first in the document's views, F6 and Shift+F6 between the panes, the main window's title, and
// the window commands.
#include "tests/ui/app/app_fixture.h"

#include "res/framework_ids.h"
#include "res/resource_ids.h"

#include <QApplication>
#include <QMdiArea>
#include <QPointer>
#include <QSplitter>
#include <QTest>

namespace {

using namespace res;

using DocumentWindow = AppTest;

// The order of the document's views is tied to the position on screen: view 0 is pane 0, lies to
// the left and is the active one from the start.
TEST_F(DocumentWindow, OpensMaximisedWithTheLeftPaneFirst) {
    Start();
    CKChildFrame& frame = ActiveChild();
    EXPECT_TRUE(frame.isMaximized());
    EXPECT_EQ(frame.windowTitle(), QString("Kovi1"));
    const auto& views = ActiveDocument().Views();
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views[0], frame.Pane(0));
    EXPECT_EQ(views[1], frame.Pane(1));
    EXPECT_LT(frame.Pane(0)->x(), frame.Pane(1)->x());
    EXPECT_EQ(frame.GetActiveView(), frame.Pane(0));
}

TEST_F(DocumentWindow, PanesStayEqualHalvesWhenTheFrameIsResized) {
    // Even and odd widths, growing and shrinking, applied to the same frame one after another, so
    // that a rounding error carried over from one resize to the next would show.
    const int widths[] = {640, 641, 333, 1000, 1001, 500};
    Start();
    CKChildFrame& frame = ActiveChild();
    for (int width : widths) {
        Frame().resize(width, 400);
        // The layout has to settle before anything is measured.
        QCoreApplication::processEvents();
        const QSplitter& splitter = *frame.Splitter();
        const int left = frame.Pane(0)->width();
        SCOPED_TRACE(width);
        // Equal panes must also fill the splitter exactly, so the handle takes up the odd pixel. A
        // splitter 640 wide could be 318 + 4 + 318, and one 641 wide 318 + 5 + 318.
        EXPECT_EQ(left, frame.Pane(1)->width());
        EXPECT_EQ(left + splitter.handleWidth() + frame.Pane(1)->width(), splitter.width());
        EXPECT_EQ(frame.Pane(0)->height(), splitter.height());
        // The screen of the document has the size of the panes.
        const RECT view = ActiveDocument().simulation.screen.viewRect;
        EXPECT_EQ(view.right - view.left, left);
        EXPECT_EQ(view.bottom - view.top, frame.Pane(0)->height());
    }
    // A frame too small for two halves still gives the left pane its minimum width.
    frame.showNormal();
    // The frame was taken out of its maximised state first, because a maximised one gets its size
    // from the area around it and not from resize.
    frame.resize(40, 200);
    QCoreApplication::processEvents();
    EXPECT_GE(frame.Pane(0)->width(), CKChildFrame::kMinimumPaneWidth);
}

TEST_F(DocumentWindow, F6AndShiftF6MoveTheFocusBetweenThePanes) {
    Start();
    CKChildFrame& frame = ActiveChild();
    Frame().activateWindow();
    // Keyboard focus exists in the active window alone; without this wait focusWidget() could be
    // null when the first key is sent.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    frame.Pane(0)->setFocus();
    // With two panes both keys wrap round. Starting from pane 0, F6 goes to 1 and back to 0, and
    // Shift+F6 does the same.
    const struct {
        Qt::KeyboardModifiers modifiers;
        int pane;
    } steps[] = {{Qt::NoModifier, 1}, {Qt::NoModifier, 0}, {Qt::ShiftModifier, 1}, {Qt::ShiftModifier, 0}};
    for (const auto& step : steps) {
        // The key goes to whichever widget has the focus, so each step starts where the last one
        // ended.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, step.modifiers);
        EXPECT_EQ(QApplication::focusWidget(), frame.Pane(step.pane));
        EXPECT_EQ(frame.GetActiveView(), frame.Pane(step.pane));
    }
}

TEST_F(DocumentWindow, ClosingTheWindowClosesItsDocument) {
    Start();
    // A second document, so that one is left over after the close and can be checked as the active
    // one.
    Trigger(ID_FILE_NEW);
    Trigger(ID_SETTINGS_START);
    QPointer<CKChildFrame> frame = &ActiveChild();
    // close() returns false because the frame refuses the close event, yet the document is gone by
    // the next line. The frame itself is deleted a little later, which is why the null check
    // follows a wait.
    EXPECT_TRUE(frame->close() == false) << "the frame goes with its document, not by itself";
    EXPECT_EQ(DocumentCount(), 1u);
    EXPECT_EQ(ActiveDocument().GetTitle(), "Kovi1");
    Wait(30);
    EXPECT_TRUE(frame.isNull());

    // A modified document asks first; cancelling keeps it.
    ActiveDocument().SetModifiedFlag(TRUE);
    // SetMessagePresenter hands back the presenter it replaces. It is put back right after the
    // close, so the fixture's own one is in place again for whatever follows.
    const MessagePresenter recorder =
        SetMessagePresenter([](const MessageBoxRequest&) { return int(IDCANCEL); });
    ActiveChild().close();
    SetMessagePresenter(recorder);
    EXPECT_EQ(DocumentCount(), 1u);
}

TEST_F(DocumentWindow, MainTitleNamesTheActiveDocument) {
    Start();
    EXPECT_EQ(Frame().windowTitle(), QString("Kovi - Kovi1"));
    Trigger(ID_FILE_NEW);
    EXPECT_EQ(Frame().windowTitle(), QString("Kovi - Kovi2"));
    // The answer for the file dialog must be queued before the command that asks for it.
    fileAnswers.push_back(PathOf("named.Kvi"));
    Trigger(ID_FILE_SAVE_AS);
    EXPECT_EQ(Frame().windowTitle(), QString("Kovi - named.Kvi"));
    EXPECT_EQ(ActiveChild().windowTitle(), QString("named.Kvi"));
    // Closing the saved document brings Kovi1 back to the front; with no document left, the title
    // is the bare program name.
    Trigger(ID_FILE_CLOSE);
    EXPECT_EQ(Frame().windowTitle(), QString("Kovi - Kovi1"));
    Trigger(ID_FILE_CLOSE);
    EXPECT_EQ(Frame().windowTitle(), QString("Kovi"));
}

TEST_F(DocumentWindow, WindowCommandsArrangeTheWindows) {
    Start();
    Trigger(ID_FILE_NEW);
    Frame().resize(800, 600);
    QCoreApplication::processEvents();
    // In creation order windows[0] is Kovi1 and windows[1] is Kovi2, whichever of them is active.
    const QList<QMdiSubWindow*> windows = Frame().MdiArea()->subWindowList(QMdiArea::CreationOrder);
    ASSERT_EQ(windows.size(), 2);
    // Read after the resize has been processed, since all expected places below are derived from
    // it.
    const QRect area = Frame().MdiArea()->viewport()->rect();

    Trigger(ID_WINDOW_TILE_HORZ);
    EXPECT_FALSE(windows[0]->isMaximized());
    // Horizontal tiling means full-width rows, the first window on top. For the second window the
    // starting edge alone is checked, which leaves open who gets the odd pixel of an uneven
    // height.
    EXPECT_EQ(windows[0]->geometry(), QRect(0, 0, area.width(), area.height() / 2));
    EXPECT_EQ(windows[1]->geometry().top(), area.height() / 2);

    Trigger(ID_WINDOW_TILE_VERT);
    EXPECT_EQ(windows[0]->geometry(), QRect(0, 0, area.width() / 2, area.height()));
    EXPECT_EQ(windows[1]->geometry().left(), area.width() / 2);

    // Arranging is tested on a minimised window, which has to land in the lower left corner of the
    // area.
    windows[0]->showMinimized();
    Trigger(ID_WINDOW_ARRANGE);
    EXPECT_EQ(windows[0]->geometry().bottom(), area.bottom());
    EXPECT_EQ(windows[0]->geometry().left(), 0);
}

} // namespace
