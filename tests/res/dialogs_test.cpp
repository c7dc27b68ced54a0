// res/'s dialog templates: id, caption and size of each; the controls that the dialogs address, in tab
// order; and the rules every template keeps (tests/support/dialog_template_rules.h).
#include "res/dialog_templates.h"
#include "res/resource_ids.h"
#include "res/win32_constants.h"
#include "tests/support/dialog_template_rules.h"
#include "tests/support/named_cases.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace res;
using T = ControlType;

// What one template must look like, written out by hand so that a change in the resource shows up
// as a difference from this table.
struct DialogCase {
    const char* name;
    const DialogTemplate* dialogTemplate;
    UINT id;
    const char* caption;
    short cx, cy;
    // The order matters as much as the contents, since the vectors are compared element by
    // element. Labels are listed too when they have an id of their own, such as 1012 in Objects.
    std::vector<std::pair<WORD, ControlType>> addressed; // controls with an id, in tab order
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DialogCase; without it a failing case would be printed as raw bytes.
void PrintTo(const DialogCase& c, std::ostream* os) {
    *os << c.name;
}

// clang-format off
const DialogCase kDialogCases[] = {
    {"About", &kAboutDialog, 200, "Version", 217, 43, {{1, T::DefPushButton}}},
    {"Objects", &kObjectsDialog, 201, "ｵﾌﾞｼﾞｪｸﾄ", 217, 240, {
        {1030, T::Edit}, {1019, T::Edit}, {1022, T::Edit}, {1026, T::ComboBox},
        {1003, T::Edit}, {1004, T::Edit}, {1005, T::Edit}, {1006, T::Edit}, {1007, T::Edit}, {1008, T::Edit},
        {1009, T::Edit}, {1012, T::Label}, {1011, T::Edit}, {1017, T::Label},
        {1037, T::Label}, {1040, T::Label}, {1014, T::Label}, {1015, T::Label}, {1016, T::Label},
        {1, T::DefPushButton}, {2, T::PushButton}}},
    {"Screen", &kScreenDialog, 202, "ｽｸﾘｰﾝ", 218, 121, {
        {1033, T::Edit}, {1035, T::Edit}, {1039, T::Edit}, {1041, T::Edit},
        {1042, T::Edit}, {1043, T::Edit}, {1044, T::Edit},
        {1029, T::AutoRadioButton}, {1032, T::AutoRadioButton}, {1045, T::AutoRadioButton},
        {1, T::DefPushButton}, {2, T::PushButton}}},
    {"Timer", &kTimerDialog, 203, "Timer", 192, 41, {
        {1031, T::Edit}, {1027, T::Edit}, {1, T::DefPushButton}, {2, T::PushButton}}},
    {"Colors", &kColorsDialog, 204, "色", 188, 100, {
        {1018, T::OwnerDrawButton}, {1021, T::PushButton}, {1020, T::OwnerDrawButton}, {1023, T::PushButton},
        {1024, T::ComboBox}, {1025, T::OwnerDrawButton}, {1028, T::PushButton},
        {1, T::DefPushButton}, {2, T::PushButton}}},
    {"DrawMode", &kDrawModeDialog, 205, "描画ﾓｰﾄﾞ", 152, 79, {
        {1034, T::AutoCheckBox}, {1036, T::AutoCheckBox}, {1038, T::CheckBox}, {1026, T::ComboBox},
        {1, T::DefPushButton}, {2, T::PushButton}}},
    {"RandomObjects", &kRandomObjectsDialog, 206, "Random Objects", 140, 177, {
        {1030, T::Edit}, {1002, T::Edit}, {1001, T::Edit}, {1009, T::Edit},
        {1, T::DefPushButton}, {2, T::PushButton},
        {1046, T::AutoRadioButton}, {1047, T::AutoRadioButton}, {1048, T::AutoRadioButton},
        {1049, T::AutoRadioButton}, {1050, T::AutoRadioButton}}},
    {"Physics", &kPhysicsDialog, 207, "物理", 192, 41, {
        {1500, T::Edit}, {1501, T::AutoCheckBox}, {1, T::DefPushButton}, {2, T::PushButton}}},
};
// clang-format on

class DialogTest : public testing::TestWithParam<DialogCase> {
protected:
    // Gives a reference to the template that the case points to, so the tests read the resource
    // itself and not a copy.
    const DialogTemplate& Dialog() { return *GetParam().dialogTemplate; }
};

TEST_P(DialogTest, IdCaptionAndSize) {
    const DialogTemplate& dialog = Dialog();
    EXPECT_EQ(dialog.id, GetParam().id);
    // Compares the characters: the two captions are separate pointers, and equal text need not
    // share an address.
    EXPECT_STREQ(dialog.caption, GetParam().caption);
    EXPECT_EQ(dialog.cx, GetParam().cx);
    EXPECT_EQ(dialog.cy, GetParam().cy);
}

TEST_P(DialogTest, AddressedControlsInTabOrder) {
    std::vector<std::pair<WORD, ControlType>> addressed;
    for (const DialogControl& control : Dialog().controls) {
        // Controls with IDC_STATIC are skipped because that id is shared and cannot address one
        // control. The test is on the id and not on the type, so a label with its own id stays in
        // the list.
        if (control.id != IDC_STATIC) {
            addressed.push_back({control.id, control.type});
        }
    }
    // A control that is missing, added, moved or of another type fails here, as both the id and
    // the type of each pair must match.
    EXPECT_EQ(addressed, GetParam().addressed);
}

// Runs each TEST_P of DialogTest once for each row of kDialogCases, so a new row needs no new test
// code.
INSTANTIATE_TEST_SUITE_P(Dialogs, DialogTest, testing::ValuesIn(kDialogCases), CaseName());

// The rules of every template, here for res/'s own; ui_tests runs them over the dialog table.
std::vector<const DialogTemplate*> CaseTemplates() {
    // Reduces the cases to their template pointers, the parameter type that the shared rules take,
    // so that a row added to kDialogCases is also checked against those rules.
    std::vector<const DialogTemplate*> templates;
    for (const DialogCase& c : kDialogCases)
        templates.push_back(c.dialogTemplate);
    return templates;
}

INSTANTIATE_TEST_SUITE_P(Res, DialogTemplateRules, testing::ValuesIn(CaseTemplates()), DialogTemplateName);

// A set refuses a second equal element, so a false second from insert reveals a row copied without
// changing its name, template or id.
TEST(DialogTemplates, CasesCoverEachTemplateOnceWithIdsFollowingEachOther) {
    std::set<std::string> names;
    std::set<const DialogTemplate*> templates;
    std::set<UINT> ids;
    for (const DialogCase& c : kDialogCases) {
        EXPECT_TRUE(names.insert(c.name).second) << c.name;
        EXPECT_TRUE(templates.insert(c.dialogTemplate).second) << c.name;
        EXPECT_TRUE(ids.insert(c.id).second) << c.id;
    }
    // Dereferencing begin() or rbegin() of an empty set is undefined, so the test has to stop here
    // if there are no ids.
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(*ids.begin(), IDD_ABOUTBOX);
    // The set is sorted, so its ends are the lowest and highest id. Ids without gaps fill the
    // range exactly: 207 - 200 + 1 = 8 for eight ids. If 203 were missing, the range would still
    // be 8 but the size 7.
    EXPECT_EQ(*ids.rbegin() - *ids.begin() + 1, ids.size());
}

} // namespace
