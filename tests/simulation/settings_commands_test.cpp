// The screen's settings as the screen dialog and the batch mode apply them: the eyes follow the new
// separation and world, and applying a screen's own settings changes nothing.
#include "display/screen.h"
#include "simulation/settings_commands.h"
#include "tests/support/archive_bytes.h"

#include <gtest/gtest.h>

namespace {

void ExpectSameDerivedState(const CKScreen& a, const CKScreen& b) {
    EXPECT_EQ(Stored(a), Stored(b));
    EXPECT_EQ(a.leftEye.x, b.leftEye.x);
    EXPECT_EQ(a.rightEye.x, b.rightEye.x);
    EXPECT_EQ(a.leftEye.y, b.leftEye.y);
    const CKVector3 point(0.3, -0.2, 0.1);
    for (const Eye eye : {Eye::Left, Eye::Right}) {
        EXPECT_EQ(a.Project(point, eye).x, b.Project(point, eye).x);
        EXPECT_EQ(a.Project(point, eye).y, b.Project(point, eye).y);
    }
}

} // namespace

TEST(ScreenSettings, TheEyesArePlacedForTheNewWorldAndSeparation) {
    CKScreen screen;
    screen.SetViewSize(400, 200);
    CKScreenSettings fields = ScreenOf(screen);
    fields.world = CKRealRect(2, -3, 6, 5);
    fields.eyeSeparation = 0.5;
    fields.axis = CKScreen::AxisX;
    ApplyScreen(screen, fields);
    EXPECT_EQ(screen.leftEye.x, 4.0 - 0.25);
    EXPECT_EQ(screen.rightEye.x, 4.0 + 0.25);
    EXPECT_EQ(screen.leftEye.y, 1.0);
    EXPECT_EQ(screen.mode, CKScreen::AxisX);
}

// The batch mode applies every field, also those that its options leave as they are.
TEST(ScreenSettings, ApplyingAScreensOwnSettingsChangesNothing) {
    CKScreen screen;
    screen.SetViewSize(333, 97);
    screen.SetWorld(CKRealRect(-1.5, 0.25, 7, 9.125));
    screen.eyeSeparation = 0.75;
    screen.UpdateEyes();
    screen.mode = 7; // as read from a file
    CKScreen applied = screen;
    ApplyScreen(applied, ScreenOf(screen));
    ExpectSameDerivedState(applied, screen);
}
