// The drawing-mode dialog as the user meets it: the fixed display's box and list for each stored
// index, the box that the dialog toggles itself, and the values that OK makes of them.
#include "platform/qt/message_box.h"
#include "res/resource_ids.h"
#include "simulation/draw_mode.h"
#include "tests/platform/qt/support/recorders.h"
#include "tests/platform/qt/support/registry_sandbox.h"
#include "tests/support/named_cases.h"
#include "tests/ui/dialogs/dialog_driver.h"
#include "ui/dialogs/draw_mode_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>

namespace {

using namespace res;

// Opens the drawing-mode dialog on a mode the test has prepared, works it through the driver and
// reads the mode back after OK or Cancel. A test sets the mode's fields before calling Open,
// because the dialog is built there and shows what the mode holds at that point. The opening and
// choice suites run the same fixture over rows that pair a stored index with a list entry. List
// entry 0 is the centre of mass and entry n is the body with index n - 1.
class DrawModeDialog : public testing::Test {
protected:
    void Open(UINT n) {
        mode.bodyCount = n;
        dialog = std::make_unique<CKDrawModeDialog>(mode, nullptr);
        driver = std::make_unique<DialogDriver>(*dialog);
        ASSERT_TRUE(driver->Open());
    }
    bool Checked(int id) { return qobject_cast<QCheckBox*>(driver->Control(id))->isChecked(); }
    QComboBox& List() { return *driver->ComboBox(IDC_BODY_LIST); }

    RegistrySandbox sandbox;
    SoundRecorder sounds;
    MessageRecorder messages;
    // The mode outlives the dialog that edits it, and the dialog outlives its driver, since
    // members are destroyed in reverse order.
    CKDrawMode mode;
    std::unique_ptr<CKDrawModeDialog> dialog;
    std::unique_ptr<DialogDriver> driver;
};

} // namespace

struct OpeningCase {
    const char* name;
    UINT bodies;
    std::int32_t fixedIndex;
    bool fixed;
    // The list's current entry, -1 when nothing is selected.
    int selected;
    friend void PrintTo(const OpeningCase& row, std::ostream* os) { *os << row.name; }
};

class DrawModeOpening : public DrawModeDialog, public testing::WithParamInterface<OpeningCase> {};

TEST_P(DrawModeOpening, ShowsTheFixedDisplay) {
    mode.fixedIndex = GetParam().fixedIndex;
    Open(GetParam().bodies);
    EXPECT_EQ(Checked(IDC_FIXED_DISPLAY), GetParam().fixed);
    EXPECT_EQ(List().isEnabled(), GetParam().fixed);
    EXPECT_EQ(List().currentIndex(), GetParam().selected);
    // One entry more than there are bodies, for the centre of mass; with no bodies that entry
    // stands alone.
    ASSERT_EQ(List().count(), int(GetParam().bodies) + 1);
    EXPECT_EQ(List().itemText(0), CKDrawModeDialog::kCentreOfMassEntry);
    for (UINT i = 1; i <= GetParam().bodies; ++i)
        EXPECT_EQ(List().itemText(int(i)), QString::number(i));
}

// Three bodies have the indices 0 to 2, so index 2 selects entry 3 while index 3 is the first to
// name no body.
INSTANTIATE_TEST_SUITE_P(
    Indices, DrawModeOpening,
    testing::Values(OpeningCase{"None", 3, FixNone, false, -1},
                    OpeningCase{"CentreOfMass", 3, FixCenterOfMass, true, 0},
                    OpeningCase{"Body3", 3, 2, true, 3}, OpeningCase{"FirstBody", 3, 0, true, 1},
                    // An index naming no body shows the centre of mass, with the fixed display off.
                    OpeningCase{"BeyondTheBodies", 3, 3, false, 0},
                    OpeningCase{"NoBodies", 0, FixCenterOfMass, true, 0},
                    OpeningCase{"NoBodiesNone", 0, FixNone, false, -1}),
    CaseName());

TEST_F(DrawModeDialog, ClickingTheBoxTogglesItAndTheList) {
    Open(3);
    driver->Click(IDC_FIXED_DISPLAY);
    EXPECT_TRUE(Checked(IDC_FIXED_DISPLAY));
    EXPECT_TRUE(List().isEnabled());
    driver->Click(IDC_FIXED_DISPLAY);
    EXPECT_FALSE(Checked(IDC_FIXED_DISPLAY));
    EXPECT_FALSE(List().isEnabled());
}

TEST_F(DrawModeDialog, OkWithTheBoxCheckedButNothingSelectedFixesNothing) {
    mode.fixedIndex = FixNone;
    Open(3);
    // Checking the box enables the list but selects nothing in it: the current entry is still the
    // -1 it opened with, and OK has no body to store.
    driver->Click(IDC_FIXED_DISPLAY);
    driver->Click(IDOK);
    EXPECT_EQ(dialog->result(), IDOK);
    EXPECT_EQ(mode.fixedIndex, FixNone);
}

struct ChoiceCase {
    const char* name;
    int entry;
    std::int32_t fixedIndex;
    friend void PrintTo(const ChoiceCase& row, std::ostream* os) { *os << row.name; }
};

class DrawModeChoice : public DrawModeDialog, public testing::WithParamInterface<ChoiceCase> {};

TEST_P(DrawModeChoice, OkStoresTheChosenEntry) {
    mode.fixedIndex = FixNone;
    Open(3);
    // With nothing fixed the list opens disabled, so the box has to be checked before an entry can
    // be chosen.
    driver->Click(IDC_FIXED_DISPLAY);
    driver->Choose(IDC_BODY_LIST, GetParam().entry);
    driver->Click(IDOK);
    EXPECT_EQ(dialog->result(), IDOK);
    EXPECT_EQ(mode.fixedIndex, GetParam().fixedIndex);
}

// Body entries are stored one lower, 1 as 0 and 3 as 2; entry 0 becomes the centre-of-mass
// constant instead of an index.
INSTANTIATE_TEST_SUITE_P(Entries, DrawModeChoice,
                         testing::Values(ChoiceCase{"CentreOfMass", 0, FixCenterOfMass},
                                         ChoiceCase{"Body1", 1, 0}, ChoiceCase{"Body3", 3, 2}),
                         CaseName());

TEST_F(DrawModeDialog, OkStoresTheFlagsAndUncheckingTheBoxFixesNothing) {
    // The two flags start with opposite values, so one click on each tests both directions, and a
    // mix-up of the two boxes shows in the opening checks.
    mode.leaveTrails = false;
    mode.drawCenterOfMass = true;
    mode.fixedIndex = 1;
    Open(3);
    EXPECT_FALSE(Checked(IDC_LEAVE_TRAILS));
    EXPECT_TRUE(Checked(IDC_DRAW_CENTRE));
    driver->Click(IDC_LEAVE_TRAILS);
    driver->Click(IDC_DRAW_CENTRE);
    // Index 1 opens with the box checked and entry 2 selected; this click unchecks it, and the
    // unchecked box then decides, whatever the list last showed.
    driver->Click(IDC_FIXED_DISPLAY);
    driver->Click(IDOK);
    EXPECT_EQ(dialog->result(), IDOK);
    EXPECT_TRUE(mode.leaveTrails);
    EXPECT_FALSE(mode.drawCenterOfMass);
    EXPECT_EQ(mode.fixedIndex, FixNone);
}

TEST_F(DrawModeDialog, CancelChangesNothing) {
    // A fixed centre of mass opens with the list enabled, so an entry can be chosen without
    // touching the box.
    mode.fixedIndex = FixCenterOfMass;
    Open(3);
    driver->Click(IDC_LEAVE_TRAILS);
    // Entry 2 would be stored as index 1 on OK; after Cancel the mode must still name the centre
    // of mass.
    driver->Choose(IDC_BODY_LIST, 2);
    driver->Click(IDCANCEL);
    EXPECT_EQ(dialog->result(), IDCANCEL);
    // The test never sets the flags, so these two checks also rely on a new mode having both off.
    EXPECT_FALSE(mode.leaveTrails);
    EXPECT_FALSE(mode.drawCenterOfMass);
    EXPECT_EQ(mode.fixedIndex, FixCenterOfMass);
}
