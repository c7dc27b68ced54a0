// The physics dialog as the user meets it: the values shown, what can be typed, the message of a
// field that is no number, and that only a successful OK reaches the caller's values.
#include "platform/qt/message_box.h"
#include "res/resource_ids.h"
#include "tests/platform/qt/support/recorders.h"
#include "tests/platform/qt/support/registry_sandbox.h"
#include "tests/ui/dialogs/dialog_driver.h"
#include "ui/controls/number_edit.h"
#include "ui/dialogs/physics_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTest>

namespace {

using namespace res;

class PhysicsDialog : public testing::Test {
protected:
    // The control is looked up by its id as a plain widget; QAbstractButton is the Qt base class
    // that provides isChecked.
    bool MergeChecked(DialogDriver& driver) {
        return qobject_cast<QAbstractButton*>(driver.Control(IDC_MERGE))->isChecked();
    }

    RegistrySandbox sandbox;
    SoundRecorder sounds;
    MessageRecorder messages;
    // GoogleTest builds a new fixture for each test, so each starts from 0.25 and true, and the
    // edits move away from both.
    double softening = 0.25;
    bool merge = true;
};

} // namespace

TEST_F(PhysicsDialog, ShowsTheValuesAndOkWritesWhatWasEntered) {
    CKPhysicsDialog dialog(softening, merge, nullptr);
    DialogDriver driver(dialog);
    ASSERT_TRUE(driver.Open());
    EXPECT_EQ(driver.Text(IDC_SOFTENING), "0.25000");
    EXPECT_TRUE(MergeChecked(driver));
    // The minus and the digits 7 and 8 are dropped, yet the point and the 5 after them are still
    // taken, which gives 123456.5, shown with five decimals.
    driver.Enter(IDC_SOFTENING, "-12345678.5");
    EXPECT_EQ(driver.Text(IDC_SOFTENING), "123456.50000"); // no sign, six digits before the point
    driver.Enter(IDC_SOFTENING, "1.5");
    driver.Click(IDC_MERGE);
    EXPECT_FALSE(MergeChecked(driver));
    driver.Click(IDOK);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(dialog.result(), IDOK);
    EXPECT_EQ(softening, 1.5);
    EXPECT_FALSE(merge);
}

TEST_F(PhysicsDialog, AFieldThatIsNoNumberIsReportedAndChangesNothing) {
    CKPhysicsDialog dialog(softening, merge, nullptr);
    DialogDriver driver(dialog);
    ASSERT_TRUE(driver.Open());
    // The box is switched before the failing OK to show that merge is not written when the
    // softening is rejected.
    driver.Click(IDC_MERGE);
    // The qualified call goes straight to QLineEdit's own setText, whatever the number edit
    // declares under that name, and leaves the field empty for OK to read.
    driver.NumberEdit(IDC_SOFTENING)->QLineEdit::setText("");
    driver.Click(IDOK);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "数字を入力してください。");
    EXPECT_TRUE(dialog.isVisible());
    driver.Click(IDCANCEL);
    EXPECT_EQ(dialog.result(), IDCANCEL);
    EXPECT_EQ(softening, 0.25);
    EXPECT_TRUE(merge);
}

TEST_F(PhysicsDialog, CancelChangesNothing) {
    CKPhysicsDialog dialog(softening, merge, nullptr);
    DialogDriver driver(dialog);
    ASSERT_TRUE(driver.Open());
    driver.Enter(IDC_SOFTENING, "7");
    driver.Click(IDC_MERGE);
    // Escape must end the dialog like the Cancel button, with both edits already made.
    driver.PressKey(Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), IDCANCEL);
    EXPECT_EQ(softening, 0.25);
    EXPECT_TRUE(merge);
}
