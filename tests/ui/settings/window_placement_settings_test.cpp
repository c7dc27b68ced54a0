// Points, rectangles and the main window's placement in the registry: first start and first close,
// closing minimised or maximised, the start-up show command, and fitting into the work area.
#include "tests/platform/qt/support/registry_sandbox.h"
#include "tests/platform/qt/support/rewrite_counter.h"
#include "ui/settings/registry_key.h"
#include "ui/settings/registry_names.h"
#include "ui/settings/registry_values.h"
#include "ui/settings/window_placement_settings.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

using namespace RegistryNames;

// Saves and restores the placement of real widgets through a sandboxed settings file, and also
// calls the fitting and loading steps on their own. The tests usually open the "Placement" key
// first, creating it where a save is to follow, then pass it with a window to the function tested.
// Stored rectangles count from the top left of the work area and not of the screen, so windows are
// positioned relative to that corner wherever the exact rectangle matters. This helper supplies
// the area that the expected numbers are computed from.
RECT WorkArea() {
    RECT area;
    EXPECT_TRUE(GetWorkArea(area));
    return area;
}

class Placement : public testing::Test {
protected:
    // The key "Placement" as the main frame opens it for restoring (Open) or saving (Create).
    bool OpenPlacement(CKRegistryKey& placement, bool create) {
        // The two parent keys are locals and are gone on return; the caller goes on with the
        // "Placement" key alone. The chain of calls stops at the first key that fails.
        CKRegistryKey app;
        CKRegistryKey mainWindow;
        if (!app.OpenApplicationKey())
            return false;
        return create ? mainWindow.Create(&app, mainWindowKey) && placement.Create(&mainWindow, placementKey)
                      : mainWindow.Open(&app, mainWindowKey) && placement.Open(&mainWindow, placementKey);
    }
    RegistrySandbox sandbox;
};

} // namespace

// Coordinates are relative to the work area, so its left and top edges are 0 and its right and
// bottom edges are w and h. A rectangle 100 wide at w - 50 reaches 50 past the right and is moved
// left to w - 100. One larger than the area goes to 0, 0 with its size kept and hangs over on the
// right and at the bottom.
TEST(FitToWorkArea, MovesWithoutResizing) {
    const RECT area = WorkArea();
    const LONG w = area.right - area.left;
    const LONG h = area.bottom - area.top;
    const struct {
        const char* label;
        RECT in;
        RECT out;
    } cases[] = {
        {"inside", {10, 10, 110, 60}, {10, 10, 110, 60}},
        {"past the right", {w - 50, 10, w + 50, 60}, {w - 100, 10, w, 60}},
        {"past the bottom", {10, h - 10, 110, h + 40}, {10, h - 50, 110, h}},
        {"left of the area", {-30, 10, 70, 60}, {0, 10, 100, 60}},
        {"above the area", {10, -5, 110, 45}, {10, 0, 110, 50}},
        {"larger than the area", {100, 100, 100 + w + 20, 100 + h + 30}, {0, 0, w + 20, h + 30}},
    };
    for (const auto& c : cases) {
        RECT rect = c.in;
        FitToWorkArea(rect);
        EXPECT_EQ(rect, c.out) << c.label;
    }
}

TEST_F(Placement, PointsAndRectanglesLiveInSubKeys) {
    CKRegistryKey app;
    ASSERT_TRUE(app.OpenApplicationKey());
    EXPECT_EQ(GetPoint(app, "P", POINT{5, 6}), (POINT{5, 6}));
    // Reading with a default must not create the sub-key.
    EXPECT_FALSE(sandbox.Text().contains("\\P]"));
    ASSERT_TRUE(SetPoint(app, "P", POINT{-1, 2}));
    EXPECT_EQ(GetPoint(app, "P", POINT{5, 6}), (POINT{-1, 2}));
    ASSERT_TRUE(SetRect(app, "R", RECT{1, 2, 3, 4}));
    EXPECT_EQ(GetRect(app, "R", RECT{}), (RECT{1, 2, 3, 4}));
    EXPECT_TRUE(sandbox.Text().contains("[HKEY_CURRENT_USER\\Software\\Tavren\\Kovi\\R]\n"
                                        "\"Left\"=dword:00000001\n\"Top\"=dword:00000002\n"
                                        "\"Right\"=dword:00000003\n\"Bottom\"=dword:00000004\n"));
    CKRegistryKey r;
    ASSERT_TRUE(r.Open(&app, "R"));
    ASSERT_TRUE(r.SetValue("Top", REG_SZ, "x", 2));
    // Each side falls back on its own: "Top" is now a string, so it takes the default 9, while the
    // other three keep their stored 1, 3 and 4.
    EXPECT_EQ(GetRect(app, "R", RECT{9, 9, 9, 9}), (RECT{1, 9, 3, 4}));
}

TEST_F(Placement, FirstStartFindsNothingAndFirstCloseStoresAllFiveValues) {
    CKRegistryKey placement;
    // Opening without creating fails on a first start and must leave no trace in the file.
    EXPECT_FALSE(OpenPlacement(placement, false));
    EXPECT_FALSE(sandbox.Text().contains("Main Window"));

    QWidget window;
    // The offset of 40, 30 is added to the work area's corner, so the stored rectangle is the same
    // wherever that corner lies: 40 + 500 = 540 and 30 + 400 = 430.
    window.setGeometry(QRect(QGuiApplication::primaryScreen()->availableGeometry().topLeft() + QPoint(40, 30),
                             QSize(500, 400)));
    window.show();
    ASSERT_TRUE(OpenPlacement(placement, true));
    ASSERT_TRUE(SaveWindowPlacement(placement, &window));
    // The defaults -5 and 7, 7 differ from what a save stores here, so a missing value can't pass
    // for a saved one.
    EXPECT_EQ(placement.GetInt(showCommandValue, -5), LONG(SW_SHOWNORMAL));
    EXPECT_EQ(placement.GetInt(flagsValue, -5), 0);
    EXPECT_EQ(GetPoint(placement, minPositionValue, POINT{7, 7}), (POINT{-1, -1}));
    EXPECT_EQ(GetPoint(placement, maxPositionValue, POINT{7, 7}), (POINT{-1, -1}));
    EXPECT_EQ(GetRect(placement, normalPositionValue, RECT{}), (RECT{40, 30, 540, 430}));
    EXPECT_TRUE(sandbox.Text().contains(
        "[HKEY_CURRENT_USER\\Software\\Tavren\\Kovi\\Main Window\\Placement\\通常位置]"));
}

TEST_F(Placement, SavingWritesTheValuesAndTheirKeysInOneRewrite) {
    QWidget window;
    window.setGeometry(QRect(QGuiApplication::primaryScreen()->availableGeometry().topLeft() + QPoint(40, 30),
                             QSize(500, 400)));
    window.show();
    CKRegistryKey placement;
    ASSERT_TRUE(OpenPlacement(placement, true));
    // The counter starts after the keys are opened, so that their creation is not counted. The
    // save itself, with the sub-keys for the points and the rectangle, must then reach the file in
    // one step.
    RewriteCounter rewrites(sandbox.FilePath());
    ASSERT_TRUE(SaveWindowPlacement(placement, &window));
    EXPECT_EQ(rewrites.Take(), 1);
    EXPECT_EQ(GetRect(placement, normalPositionValue, RECT{}), (RECT{40, 30, 540, 430}));
}

TEST_F(Placement, KeyWithoutValuesRestoresTheWindowUnchanged) {
    CKRegistryKey placement;
    ASSERT_TRUE(OpenPlacement(placement, true));
    QWidget window;
    const QRect geometry(QGuiApplication::primaryScreen()->availableGeometry().topLeft() + QPoint(20, 20),
                         QSize(300, 200));
    window.setGeometry(geometry);
    // With no values stored, the window's own placement serves as the default. The window has not
    // been shown before, so its being visible afterwards is the work of this call.
    EXPECT_TRUE(RestoreWindowPlacement(placement, &window, SW_SHOWNORMAL));
    EXPECT_EQ(window.geometry(), geometry);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(IsZoomed(&window));
}

TEST_F(Placement, ClosingMinimisedComesBackNormal) {
    QWidget window;
    window.setGeometry(100, 100, 300, 200);
    window.showMinimized();
    ASSERT_TRUE(IsIconic(&window));
    CKRegistryKey placement;
    ASSERT_TRUE(OpenPlacement(placement, true));
    ASSERT_TRUE(SaveWindowPlacement(placement, &window));
    // A minimised state is not stored: the show command saved is the normal one, and the next
    // start does not open as an icon.
    EXPECT_EQ(placement.GetInt(showCommandValue, -5), LONG(SW_SHOWNORMAL));
    EXPECT_EQ(placement.GetInt(flagsValue, -5), 0);
}

TEST_F(Placement, ClosingMaximisedRestoresMaximisedWithTheNormalRectangle) {
    const QPoint origin = QGuiApplication::primaryScreen()->availableGeometry().topLeft();
    QWidget closing;
    closing.setGeometry(QRect(origin + QPoint(60, 50), QSize(320, 240)));
    closing.show();
    // Showing the window normally first gives it a normal rectangle to remember; the save must
    // store that one and not the maximised size.
    closing.showMaximized();
    CKRegistryKey placement;
    ASSERT_TRUE(OpenPlacement(placement, true));
    ASSERT_TRUE(SaveWindowPlacement(placement, &closing));
    EXPECT_EQ(placement.GetInt(showCommandValue, -5), LONG(SW_SHOWMAXIMIZED));
    EXPECT_EQ(placement.GetInt(flagsValue, -5), LONG(WPF_RESTORETOMAXIMIZED));

    QWidget starting;
    // The new window starts at another place and size, so the rectangle found at the end can only
    // come from the key: 60 + 320 = 380 and 50 + 240 = 290.
    starting.setGeometry(QRect(origin, QSize(100, 100)));
    CKRegistryKey reopened;
    ASSERT_TRUE(OpenPlacement(reopened, false));
    // A normal start-up command does not override the stored one, so the window still comes up
    // maximised.
    ASSERT_TRUE(RestoreWindowPlacement(reopened, &starting, SW_SHOWNORMAL));
    EXPECT_TRUE(IsZoomed(&starting));
    WINDOWPLACEMENT restored;
    ASSERT_TRUE(GetWindowPlacement(&starting, &restored));
    EXPECT_EQ(restored.rcNormalPosition, (RECT{60, 50, 380, 290}));
}

TEST_F(Placement, StartUpShowCommandOverridesTheStoredOne) {
    CKRegistryKey placement;
    ASSERT_TRUE(OpenPlacement(placement, true));
    // Only the show command is stored; the other members come from the placement passed in.
    ASSERT_TRUE(SetInt(placement, showCommandValue, SW_SHOWMAXIMIZED));
    const WINDOWPLACEMENT current{};
    EXPECT_EQ(LoadWindowPlacement(placement, current).showCmd, UINT(SW_SHOWMAXIMIZED));
    // The length is filled in by the load, as the placement passed in has 0. Three 4-byte members,
    // two points of 8 bytes and a rectangle of 16 make 44.
    EXPECT_EQ(LoadWindowPlacement(placement, current).length, 44u);

    QWidget minimisedStart;
    // A start as an icon takes precedence over the stored maximised state, while -1 further down
    // leaves the stored one in force.
    ASSERT_TRUE(RestoreWindowPlacement(placement, &minimisedStart, SW_SHOWMINNOACTIVE));
    EXPECT_TRUE(IsIconic(&minimisedStart));
    QWidget defaultStart;
    ASSERT_TRUE(RestoreWindowPlacement(placement, &defaultStart, -1));
    EXPECT_TRUE(IsZoomed(&defaultStart));
}

TEST_F(Placement, StoredRectangleIsFittedAndBadValuesAreIgnored) {
    CKRegistryKey placement;
    ASSERT_TRUE(OpenPlacement(placement, true));
    const RECT area = WorkArea();
    const LONG w = area.right - area.left;
    // The rectangle is 200 wide and reaches 100 past the right edge, so it is loaded moved left by
    // 100, from w - 200 to w.
    ASSERT_TRUE(SetRect(placement, normalPositionValue, RECT{w - 100, 10, w + 100, 210}));
    // The show command is stored with the wrong type, so the load keeps the one from the current
    // placement.
    ASSERT_TRUE(placement.SetString(showCommandValue, "3"));
    WINDOWPLACEMENT current{};
    current.showCmd = SW_SHOWNORMAL;
    const WINDOWPLACEMENT loaded = LoadWindowPlacement(placement, current);
    EXPECT_EQ(loaded.rcNormalPosition, (RECT{w - 200, 10, w, 210}));
    EXPECT_EQ(loaded.showCmd, UINT(SW_SHOWNORMAL));
}

TEST_F(Placement, EmptyNormalRectangleStoresNothing) {
    QWidget window;
    window.resize(0, 0);
    CKRegistryKey placement;
    ASSERT_TRUE(OpenPlacement(placement, true));
    // The text is taken after the key is created, so the comparison covers the save alone: it must
    // refuse before writing even the show command or the flags.
    const QByteArray before = sandbox.Text();
    EXPECT_FALSE(SaveWindowPlacement(placement, &window));
    EXPECT_EQ(sandbox.Text(), before);
}
