// Window placement on a top-level widget: workspace coordinates, show states and flags, the kept
// icon positions, and the placements that are refused.
#include "platform/qt/window_placement.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

// Workspace coordinates count from the top left of the available area, so the tests add this
// origin wherever they compare with a widget's screen geometry.
QPoint WorkOrigin() {
    return QGuiApplication::primaryScreen()->availableGeometry().topLeft();
}

// The icon position (3, 4) differs from the (-1, -1) that a fresh window reports, so reading it
// back shows that it was stored and is not a default.
WINDOWPLACEMENT Placement(UINT showCmd, RECT normal, UINT flags = 0) {
    WINDOWPLACEMENT p;
    p.length = sizeof p;
    p.showCmd = showCmd;
    p.flags = flags;
    p.ptMinPosition = {3, 4};
    p.ptMaxPosition = {-8, -8};
    p.rcNormalPosition = normal;
    return p;
}

} // namespace

TEST(WindowPlacement, NormalRectangleIsInWorkspaceCoordinates) {
    QWidget window;
    window.setGeometry(QRect(WorkOrigin() + QPoint(30, 40), QSize(300, 200)));
    WINDOWPLACEMENT p;
    ASSERT_TRUE(GetWindowPlacement(&window, &p));
    // Three 4-byte fields, two 8-byte points and a 16-byte rectangle: 12 + 16 + 16 = 44.
    EXPECT_EQ(p.length, 44u);
    EXPECT_EQ(p.showCmd, UINT(SW_SHOWNORMAL));
    EXPECT_EQ(p.flags, 0u);
    // The right and bottom edges are exclusive: 30 + 300 = 330 and 40 + 200 = 240.
    EXPECT_EQ(p.rcNormalPosition, (RECT{30, 40, 330, 240}));
    EXPECT_EQ(p.ptMinPosition, (POINT{-1, -1}));
}

TEST(WindowPlacement, SetPlacesAndShowsAndKeepsThePositions) {
    QWidget window;
    const WINDOWPLACEMENT set = Placement(SW_SHOWNORMAL, RECT{10, 20, 410, 320});
    ASSERT_TRUE(SetWindowPlacement(&window, &set));
    EXPECT_TRUE(window.isVisible());
    // The way back from edges to a size: 410 - 10 = 400 wide and 320 - 20 = 300 high.
    EXPECT_EQ(window.geometry(), QRect(WorkOrigin() + QPoint(10, 20), QSize(400, 300)));
    WINDOWPLACEMENT got;
    ASSERT_TRUE(GetWindowPlacement(&window, &got));
    EXPECT_EQ(got.rcNormalPosition, set.rcNormalPosition);
    EXPECT_EQ(got.ptMinPosition, set.ptMinPosition);
    EXPECT_EQ(got.ptMaxPosition, set.ptMaxPosition);
}

// The steps share one window, so each placement starts from the state the one before it left:
// maximised, minimised, restored, hidden.
TEST(WindowPlacement, ShowStatesAndTheRestoreToMaximisedFlag) {
    QWidget window;
    const RECT normal{10, 20, 410, 320};
    WINDOWPLACEMENT p = Placement(SW_SHOWMAXIMIZED, normal);
    ASSERT_TRUE(SetWindowPlacement(&window, &p));
    EXPECT_TRUE(IsZoomed(&window));
    WINDOWPLACEMENT got;
    ASSERT_TRUE(GetWindowPlacement(&window, &got));
    EXPECT_EQ(got.showCmd, UINT(SW_SHOWMAXIMIZED));
    // While maximised, the window still reports the rectangle it would return to, not the one it
    // fills.
    EXPECT_EQ(got.rcNormalPosition, normal);

    p = Placement(SW_SHOWMINNOACTIVE, normal, WPF_RESTORETOMAXIMIZED);
    ASSERT_TRUE(SetWindowPlacement(&window, &p));
    EXPECT_TRUE(IsIconic(&window));
    EXPECT_FALSE(IsZoomed(&window));
    ASSERT_TRUE(GetWindowPlacement(&window, &got));
    // The show command read back is the state, not the command that was set: minimising without
    // activation reads as SW_SHOWMINIMIZED.
    EXPECT_EQ(got.showCmd, UINT(SW_SHOWMINIMIZED));
    EXPECT_EQ(got.flags, UINT(WPF_RESTORETOMAXIMIZED));

    // This placement carries no flags, so the earlier WPF_RESTORETOMAXIMIZED must not survive it:
    // restoring gives a normal window, not a maximised one.
    p = Placement(SW_RESTORE, normal);
    ASSERT_TRUE(SetWindowPlacement(&window, &p));
    EXPECT_FALSE(IsIconic(&window));
    EXPECT_FALSE(IsZoomed(&window));
    p = Placement(SW_HIDE, normal);
    ASSERT_TRUE(SetWindowPlacement(&window, &p));
    EXPECT_FALSE(window.isVisible());
}

TEST(WindowPlacement, RefusesWhatTheWindowSystemRefuses) {
    QWidget window;
    QWidget child(&window);
    WINDOWPLACEMENT p = Placement(SW_SHOWNORMAL, RECT{0, 0, 100, 100});
    EXPECT_FALSE(SetWindowPlacement(&child, &p));
    EXPECT_FALSE(GetWindowPlacement(&child, &p));
    EXPECT_FALSE(GetWindowPlacement(nullptr, &p));
    // Four bytes short of the 44 that the structure takes; the rest of the placement is still
    // valid, so the length alone causes the refusal.
    p.length = 40;
    EXPECT_FALSE(SetWindowPlacement(&window, &p));
    // 12 is one past SW_FORCEMINIMIZE (11), the highest show command.
    p = Placement(12, RECT{0, 0, 100, 100});
    EXPECT_FALSE(SetWindowPlacement(&window, &p));
    // A refused placement must leave the window as it was, which here is never shown.
    EXPECT_FALSE(window.isVisible());
}

TEST(WindowPlacement, WorkAreaIsThePrimaryScreensAvailableGeometry) {
    RECT area;
    ASSERT_TRUE(GetWorkArea(area));
    const QRect g = QGuiApplication::primaryScreen()->availableGeometry();
    // Adds the width and height rather than using right() and bottom(), which in QRect are one
    // less than the exclusive edges of a RECT.
    EXPECT_EQ(area, (RECT{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()}));
}
