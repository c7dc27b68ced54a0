// The screen and timer dialogs as the user meets them: the values shown, what can be typed, the
// messages of a failed OK, and that only a successful OK reaches the caller's settings.
#include "display/screen.h"
#include "platform/qt/message_box.h"
#include "res/resource_ids.h"
#include "simulation/timer_settings.h"
#include "tests/platform/qt/support/recorders.h"
#include "tests/platform/qt/support/registry_sandbox.h"
#include "tests/support/named_cases.h"
#include "tests/ui/dialogs/dialog_driver.h"
#include "ui/controls/number_edit.h"
#include "ui/dialogs/screen_dialog.h"
#include "ui/dialogs/timer_dialog.h"

#include <gtest/gtest.h>

#include <QRadioButton>
#include <QTest>

namespace {

using namespace res;

// Opens the screen and timer dialogs through DialogDriver and checks them from both ends. Each
// test makes a settings object, gives it to a dialog, opens the dialog and types or clicks by
// control id. It then reads the field texts, or ends the dialog and compares the settings object
// with what was typed or with its earlier values. The fixture's message recorder stands beside the
// dialog, so a test can tell a quiet OK from a refused one by the entries in messages.shown. The
// timer failures run as a table of cases on a class derived from this fixture.
class SettingsDialogs : public testing::Test {
protected:
    RegistrySandbox sandbox;
    SoundRecorder sounds;
    MessageRecorder messages;
};

// The id must name a radio button: qobject_cast gives null for any other widget, and the result is
// used directly.
bool IsChecked(DialogDriver& driver, int id) {
    return qobject_cast<QRadioButton*>(driver.Control(id))->isChecked();
}

// Compares with exact equality, since both screens are expected to get their numbers by the same
// route. EXPECT rather than ASSERT lets one failing run list every field that differs.
void ExpectSameScreen(const CKScreen& a, const CKScreen& b) {
    EXPECT_EQ(a.mode, b.mode);
    EXPECT_EQ(a.world.left, b.world.left);
    EXPECT_EQ(a.world.top, b.world.top);
    EXPECT_EQ(a.world.right, b.world.right);
    EXPECT_EQ(a.world.bottom, b.world.bottom);
    EXPECT_EQ(a.screenPosition, b.screenPosition);
    EXPECT_EQ(a.eyeDistance, b.eyeDistance);
    EXPECT_EQ(a.eyeSeparation, b.eyeSeparation);
    EXPECT_EQ(a.leftEye.x, b.leftEye.x);
    EXPECT_EQ(a.leftEye.y, b.leftEye.y);
    EXPECT_EQ(a.rightEye.x, b.rightEye.x);
    EXPECT_EQ(a.rightEye.y, b.rightEye.y);
    // Projects one point off the axes through both screens, so a difference in something Project
    // relies on shows even if no line above names it.
    EXPECT_EQ(a.Project(CKVector3(0.3, -0.2, 0.1), Eye::Left).x,
              b.Project(CKVector3(0.3, -0.2, 0.1), Eye::Left).x);
}

} // namespace

TEST_F(SettingsDialogs, ScreenDialogShowsTheDefaults) {
    CKScreen screen;
    CKScreenDialog dialog(screen, nullptr);
    DialogDriver driver(dialog);
    ASSERT_TRUE(driver.Open());
    // Each number field of this dialog shows five decimals, whatever the value.
    EXPECT_EQ(driver.Text(IDC_WORLD_LEFT), "-1.00000");
    EXPECT_EQ(driver.Text(IDC_WORLD_TOP), "-1.00000");
    EXPECT_EQ(driver.Text(IDC_WORLD_RIGHT), "1.00000");
    EXPECT_EQ(driver.Text(IDC_WORLD_BOTTOM), "1.00000");
    EXPECT_EQ(driver.Text(IDC_SCREEN_POSITION), "0.00000");
    EXPECT_EQ(driver.Text(IDC_EYE_DISTANCE), "10.00000");
    EXPECT_EQ(driver.Text(IDC_EYE_SEPARATION), "1.00000");
    EXPECT_FALSE(IsChecked(driver, IDC_AXIS_X));
    EXPECT_FALSE(IsChecked(driver, IDC_AXIS_Y));
    EXPECT_TRUE(IsChecked(driver, IDC_AXIS_Z));
}

TEST_F(SettingsDialogs, ScreenDialogBoundsWhatCanBeTyped) {
    CKScreen screen;
    CKScreenDialog dialog(screen, nullptr);
    DialogDriver driver(dialog);
    ASSERT_TRUE(driver.Open());
    // The eye fields take no sign: "-5" ends as 5 and "+2" as 2. Losing the minus changes the
    // value, so the test reads the text back instead of trusting what was typed.
    driver.Enter(IDC_EYE_DISTANCE, "-5");
    driver.Enter(IDC_EYE_SEPARATION, "+2");
    EXPECT_EQ(driver.Text(IDC_EYE_DISTANCE), "5.00000");
    EXPECT_EQ(driver.Text(IDC_EYE_SEPARATION), "2.00000");
    for (int id : {IDC_WORLD_LEFT, IDC_WORLD_TOP, IDC_WORLD_RIGHT, IDC_WORLD_BOTTOM, IDC_SCREEN_POSITION,
                   IDC_EYE_DISTANCE}) {
        // Seven digits are typed and six stay: 1234567 becomes 123456, then gets its decimals.
        driver.Enter(id, "1234567");
        EXPECT_EQ(driver.Text(id), "123456.00000") << id;
    }
    // The separation holds one digit less than the other fields, so it is tested outside the loop:
    // 1234567 becomes 12345.
    driver.Enter(IDC_EYE_SEPARATION, "1234567");
    EXPECT_EQ(driver.Text(IDC_EYE_SEPARATION), "12345.00000");
    // A world edge keeps its minus sign, unlike the eye distance above.
    driver.Enter(IDC_WORLD_LEFT, "-7.5");
    EXPECT_EQ(driver.Text(IDC_WORLD_LEFT), "-7.50000");
}

TEST_F(SettingsDialogs, ScreenDialogOkWritesTheEditedScreen) {
    CKScreen screen;
    CKScreenDialog dialog(screen, nullptr);
    DialogDriver driver(dialog);
    ASSERT_TRUE(driver.Open());
    // Left beyond right: no relation between the edges is checked.
    driver.Enter(IDC_WORLD_LEFT, "5");
    driver.Enter(IDC_WORLD_TOP, "-2");
    driver.Enter(IDC_WORLD_RIGHT, "1.5");
    driver.Enter(IDC_WORLD_BOTTOM, "3");
    driver.Enter(IDC_SCREEN_POSITION, "-4");
    driver.Enter(IDC_EYE_DISTANCE, "20");
    driver.Enter(IDC_EYE_SEPARATION, "0.25");
    // Choosing Y must also clear Z, which is checked by default; the next two lines check both
    // halves of that.
    driver.Click(IDC_AXIS_Y);
    EXPECT_TRUE(IsChecked(driver, IDC_AXIS_Y));
    EXPECT_FALSE(IsChecked(driver, IDC_AXIS_Z));
    driver.Click(IDOK);

    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), IDOK);
    // The expected screen is built with the screen's own methods. UpdateEyes comes after the
    // position, distance and separation are set, so that the eye points compared later follow from
    // the new values and not from the defaults.
    CKScreen expected;
    expected.SetWorld(CKRealRect(5, -2, 1.5, 3));
    expected.screenPosition = -4;
    expected.eyeDistance = 20;
    expected.eyeSeparation = 0.25;
    expected.UpdateEyes();
    expected.mode = CKScreen::AxisY;
    ExpectSameScreen(screen, expected);
}

TEST_F(SettingsDialogs, ScreenDialogWithAnUnknownAxisChecksNoneAndStoresX) {
    CKScreen screen;
    // 7 is none of the three axis modes, so no button matches it when the dialog opens.
    screen.mode = 7;
    CKScreenDialog dialog(screen, nullptr);
    DialogDriver driver(dialog);
    ASSERT_TRUE(driver.Open());
    for (int id : {IDC_AXIS_X, IDC_AXIS_Y, IDC_AXIS_Z})
        EXPECT_FALSE(IsChecked(driver, id)) << id;
    // OK without a choice still succeeds and replaces the 7 by AxisX, so here OK changes the mode
    // although the user touched nothing.
    driver.Click(IDOK);
    EXPECT_EQ(dialog.result(), IDOK);
    EXPECT_EQ(screen.mode, CKScreen::AxisX);
}

// Text that is no number reaches a field through the context menu's Paste, which is not filtered.
TEST_F(SettingsDialogs, ScreenDialogReportsAFieldThatIsNoNumberAndKeepsTheScreen) {
    CKScreen screen;
    // The copy is taken before the dialog exists, because the dialog is given the screen itself.
    const CKScreen before = screen;
    CKScreenDialog dialog(screen, nullptr);
    DialogDriver driver(dialog);
    ASSERT_TRUE(driver.Open());
    // A valid edit goes in before the bad one. If OK wrote field by field and stopped at the
    // error, -3 would already be in the screen and the comparison below would fail.
    driver.Enter(IDC_WORLD_LEFT, "-3");
    // The qualified call runs QLineEdit's own setText on the edit. "1-2" has only characters that
    // occur in numbers, yet it is not a number as a whole.
    driver.NumberEdit(IDC_EYE_DISTANCE)->QLineEdit::setText("1-2");
    driver.Click(IDOK);
    // ASSERT, because the next line reads the first entry.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "数字を入力してください。");
    EXPECT_TRUE(dialog.isVisible());
    // The focus lands on the field that failed, not on the first field or the OK button.
    EXPECT_EQ(QApplication::focusWidget(), driver.Control(IDC_EYE_DISTANCE));
    ExpectSameScreen(screen, before);
    driver.Click(IDCANCEL);
    EXPECT_EQ(dialog.result(), IDCANCEL);
    ExpectSameScreen(screen, before);
}

TEST_F(SettingsDialogs, ScreenDialogCancelChangesNothing) {
    CKScreen screen;
    const CKScreen before = screen;
    CKScreenDialog dialog(screen, nullptr);
    DialogDriver driver(dialog);
    ASSERT_TRUE(driver.Open());
    driver.Enter(IDC_WORLD_RIGHT, "9");
    driver.Click(IDC_AXIS_X);
    // Escape must end the dialog in the same way as the Cancel button, with IDCANCEL as the
    // result.
    driver.PressKey(Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), IDCANCEL);
    ExpectSameScreen(screen, before);
}

TEST_F(SettingsDialogs, TimerDialogShowsTheDefaultsAndBoundsWhatCanBeTyped) {
    CKTimerSettings timer;
    CKTimerDialog dialog(timer, nullptr);
    DialogDriver driver(dialog);
    ASSERT_TRUE(driver.Open());
    EXPECT_EQ(driver.Text(IDC_INTERVAL), "0.0100");
    EXPECT_EQ(driver.Text(IDC_TICKS), "1");
    // The interval keeps four decimals, so the fifth digit is dropped. The 0.0005 that remains is
    // below the smallest interval OK accepts: the range is not enforced while typing.
    driver.Enter(IDC_INTERVAL, "0.00051");
    EXPECT_EQ(driver.Text(IDC_INTERVAL), "0.0005");
    // Two digits fit before the point. The 3 of "123.5" is refused, but typing goes on with the
    // point and the 5, which gives 12.5.
    driver.Enter(IDC_INTERVAL, "123.5");
    EXPECT_EQ(driver.Text(IDC_INTERVAL), "12.5000");
    driver.Enter(IDC_TICKS, "12345");
    EXPECT_EQ(driver.Text(IDC_TICKS), "1234");
    // The tick count is whole, so the point is refused and the digits around it close up: "3.7"
    // becomes 37, not 3 or 4.
    driver.Enter(IDC_TICKS, "3.7");
    EXPECT_EQ(driver.Text(IDC_TICKS), "37");
}

// One refused entry: the two texts typed and the message expected. PrintTo makes googletest show
// the row's name in its output instead of the raw bytes of the struct.
struct TimerCase {
    const char* name;
    const char* interval;
    const char* ticks;
    const char* message;
    friend void PrintTo(const TimerCase& row, std::ostream* os) { *os << row.name; }
};

// WithParamInterface is added to the fixture because SettingsDialogs is already a testing::Test;
// TestWithParam would bring in a second one.
class TimerDialogChecks : public SettingsDialogs, public testing::WithParamInterface<TimerCase> {};

// A failed OK keeps the dialog open and the caller's settings as they were, also after Cancel.
TEST_P(TimerDialogChecks, FailedOkReportsAndKeepsTheSettings) {
    // 0.5 and 4 differ from the defaults and from every text in the table, so both an overwrite
    // and a fall back to the defaults would show.
    CKTimerSettings timer;
    timer.interval = 0.5;
    timer.ticks = 4;
    CKTimerDialog dialog(timer, nullptr);
    DialogDriver driver(dialog);
    ASSERT_TRUE(driver.Open());
    driver.Enter(IDC_INTERVAL, GetParam().interval);
    driver.Enter(IDC_TICKS, GetParam().ticks);
    driver.Click(IDOK);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, GetParam().message);
    EXPECT_TRUE(dialog.isVisible());
    driver.Click(IDCANCEL);
    EXPECT_EQ(dialog.result(), IDCANCEL);
    EXPECT_EQ(timer.interval, 0.5);
    EXPECT_EQ(timer.ticks, 4u);
}

// Each row breaks a rule that typing lets through. 0.0005 fits the four decimals but is below
// 0.001, and TicksZero has a valid interval so that the check of the ticks is reached.
INSTANTIATE_TEST_SUITE_P(
    Entries, TimerDialogChecks,
    testing::Values(TimerCase{"IntervalZero", "0", "5", "0.001 から 99.9999 までの数字を入力してください。"},
                    TimerCase{"IntervalTooShort", "0.0005", "5",
                              "0.001 から 99.9999 までの数字を入力してください。"},
                    TimerCase{"TicksZero", "1", "0", "1 から 9999 までの整数を入力してください。"},
                    // The interval is checked first.
                    TimerCase{"BothZero", "0", "0", "0.001 から 99.9999 までの数字を入力してください。"}),
    CaseName());

TEST_F(SettingsDialogs, TimerDialogOkWritesIntervalAndTicks) {
    CKTimerSettings timer;
    CKTimerDialog dialog(timer, nullptr);
    DialogDriver driver(dialog);
    ASSERT_TRUE(driver.Open());
    // 2.25 has an exact binary form, so the result can be compared without a tolerance.
    driver.Enter(IDC_INTERVAL, "2.25");
    driver.Enter(IDC_TICKS, "30");
    driver.Click(IDOK);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(dialog.result(), IDOK);
    EXPECT_EQ(timer.interval, 2.25);
    EXPECT_EQ(timer.ticks, 30u);
}
