// The rules every dialog template keeps; see the header.
#include "tests/support/dialog_template_rules.h"

#include "res/resource_ids.h"
#include "res/win32_constants.h"

#include <cctype>
#include <cstring>
#include <set>
#include <string>
#include <vector>

using namespace res;
using T = ControlType;

// Builds the name suffix that gtest gives each case, so template 200 runs as "Dialog200". gtest
// wants these suffixes unique and made of letters, digits and underscores, so the templates of one
// instantiation need distinct ids.
std::string DialogTemplateName(const testing::TestParamInfo<const DialogTemplate*>& info) {
    return "Dialog" + std::to_string(info.param->id);
}

namespace {

// Takes the character after the first ampersand and raises it to upper case, so that "&a" and "&A"
// count as the same key. A text without an ampersand, or with one only at its very end, gives an
// empty string. The cast is needed because toupper is undefined for negative values, which bytes
// of non-ASCII text can be where char is signed.
std::string Mnemonic(const char* text) {
    const char* amp = std::strchr(text, '&');
    return amp && amp[1] ? std::string(1, char(std::toupper(static_cast<unsigned char>(amp[1])))) : "";
}

} // namespace

TEST_P(DialogTemplateRules, TheProgramsFontAndModalFrame) {
    const DialogTemplate& dialog = Dialog();
    EXPECT_STREQ(dialog.fontName, "ＭＳ Ｐゴシック");
    EXPECT_EQ(dialog.pointSize, 9);
    const DWORD frame = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT;
    // The whole style is compared, so an additional bit fails as surely as a missing one.
    EXPECT_EQ(dialog.style, frame);
}

TEST_P(DialogTemplateRules, ControlsHaveUniqueIdsAndLieInsideTheDialog) {
    const DialogTemplate& dialog = Dialog();
    std::set<WORD> ids;
    for (const DialogControl& control : dialog.controls) {
        SCOPED_TRACE(testing::Message()
                     << control.id << " \"" << control.text << "\" at " << control.x << ", " << control.y);
        // IDC_STATIC is the shared id of controls that no code looks up, so it may repeat. For
        // other ids, insert reports false the second time.
        if (control.id != IDC_STATIC) {
            EXPECT_TRUE(ids.insert(control.id).second) << "id used twice";
        }
        EXPECT_GE(control.x, 0);
        EXPECT_GE(control.y, 0);
        EXPECT_GT(control.cx, 0);
        EXPECT_GT(control.cy, 0);
        // The far edge may touch the border: x 10 with width 40 fits a dialog 50 wide, while width
        // 41 does not.
        EXPECT_LE(control.x + control.cx, dialog.cx);
        // A combo box's height includes its dropped-down list; its closed field is one line high.
        const int visibleHeight = control.type == T::ComboBox ? 12 : control.cy;
        // A combo box at y 20 with a height of 60 counts as ending at 32 here, so its list may
        // hang below the dialog.
        EXPECT_LE(control.y + visibleHeight, dialog.cy);
    }
}

// The kind bits of each style agree with the control's type; every control is a visible child.
TEST_P(DialogTemplateRules, StylesMatchTheKindOfControl) {
    for (const DialogControl& control : Dialog().controls) {
        SCOPED_TRACE(testing::Message() << control.id << " \"" << control.text << "\"");
        EXPECT_EQ(control.style & (WS_CHILD | WS_VISIBLE), WS_CHILD | WS_VISIBLE);
        EXPECT_EQ(control.style & (WS_DISABLED | WS_POPUP), 0u);
        // Holds in both directions: an icon control must name a resource, and a control of another
        // type must not.
        EXPECT_EQ(control.icon != 0, control.type == T::Icon);
        // The low style bits mean different things to buttons and to static controls, so both
        // readings are taken here and each case uses the one that belongs to its window class.
        const DWORD button = control.style & BS_TYPEMASK;
        const DWORD statik = control.style & SS_TYPEMASK;
        // There is no default case, so a new ControlType needs its own case here to have its kind
        // bits checked.
        switch (control.type) {
        case T::Label:
            EXPECT_EQ(statik, SS_LEFT);
            break;
        case T::Frame:
            EXPECT_EQ(statik, SS_BLACKFRAME);
            // SS_SUNKEN lies outside SS_TYPEMASK, so the comparison above cannot see it.
            EXPECT_TRUE(control.style & SS_SUNKEN);
            break;
        case T::Icon:
            EXPECT_EQ(statik, SS_ICON);
            EXPECT_EQ(control.icon, IDR_MAINFRAME);
            break;
        case T::Edit:
            EXPECT_EQ(control.cx, 40);
            EXPECT_EQ(control.cy, 12);
            // The exact style leaves no room for WS_GROUP. As the control after a run of radio
            // buttons must carry that bit, an edit field cannot directly follow such a run.
            EXPECT_EQ(control.style, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_RIGHT |
                                         ES_MULTILINE | ES_AUTOHSCROLL);
            EXPECT_EQ(control.exStyle, WS_EX_RIGHT);
            break;
        case T::PushButton:
            EXPECT_EQ(button, BS_PUSHBUTTON);
            EXPECT_TRUE(control.style & WS_TABSTOP);
            break;
        case T::DefPushButton:
            EXPECT_EQ(button, BS_DEFPUSHBUTTON);
            EXPECT_TRUE(control.style & WS_TABSTOP);
            break;
        case T::OwnerDrawButton:
            EXPECT_EQ(button, BS_OWNERDRAW);
            // The background swatch must stay out of the tab order; other owner-drawn buttons must
            // be in it.
            EXPECT_EQ(control.style & WS_TABSTOP, control.id == IDC_BACKGROUND_SWATCH ? 0u : WS_TABSTOP);
            break;
        case T::CheckBox:
            EXPECT_EQ(button, BS_CHECKBOX);
            break;
        case T::AutoCheckBox:
            EXPECT_EQ(button, BS_AUTOCHECKBOX);
            break;
        case T::AutoRadioButton:
            EXPECT_EQ(button, BS_AUTORADIOBUTTON);
            break;
        case T::GroupBox:
            EXPECT_EQ(button, BS_GROUPBOX);
            break;
        case T::ComboBox:
            // The combo box kind is a number in the two lowest bits, not a set of flags:
            // CBS_DROPDOWN is 2 and CBS_DROPDOWNLIST is 3, so both bits have to be compared
            // together.
            EXPECT_EQ(control.style & 0x3u, CBS_DROPDOWNLIST);
            EXPECT_EQ(control.style & (WS_VSCROLL | WS_TABSTOP), WS_VSCROLL | WS_TABSTOP);
            break;
        }
        if (control.type != T::Edit) {
            EXPECT_EQ(control.exStyle, 0u);
        }
    }
}

// A run of radio buttons is one group: the first starts it and is the tab stop, the others neither,
// and the control after the run (if any) starts a new group, so the run is read as one choice.
TEST_P(DialogTemplateRules, RadioButtonsFormDelimitedGroups) {
    const auto controls = Dialog().controls;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].type != T::AutoRadioButton) {
            continue;
        }
        // In a sequence of label, radio, radio, edit, only the second control is a first, and the
        // check on the following control is made at the third.
        const bool first = i == 0 || controls[i - 1].type != T::AutoRadioButton;
        SCOPED_TRACE(controls[i].id);
        EXPECT_EQ(controls[i].style & (WS_GROUP | WS_TABSTOP), first ? WS_GROUP | WS_TABSTOP : 0u);
        if (i + 1 < controls.size() && controls[i + 1].type != T::AutoRadioButton) {
            EXPECT_TRUE(controls[i + 1].style & WS_GROUP) << "the group runs on into " << controls[i + 1].id;
        }
    }
}

// Mnemonics are unique in a dialog, and a label's mnemonic moves the focus to the field after it.
TEST_P(DialogTemplateRules, MnemonicsAreUniqueAndLabelsLeadToAField) {
    const auto controls = Dialog().controls;
    std::set<std::string> mnemonics;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const DialogControl& control = controls[i];
        // With SS_NOPREFIX an ampersand is plain text, not a mnemonic. The type has to be tested
        // too, because the same bit is another style in other window classes, such as
        // ES_AUTOHSCROLL in an edit field.
        if (control.style & SS_NOPREFIX && control.type == T::Label) {
            continue;
        }
        const std::string mnemonic = Mnemonic(control.text);
        // A control without a mnemonic takes no part, so a plain caption need not stand before a
        // field.
        if (mnemonic.empty()) {
            continue;
        }
        SCOPED_TRACE(control.text);
        EXPECT_TRUE(mnemonics.insert(mnemonic).second) << "mnemonic " << mnemonic << " used twice";
        if (control.type == T::Label) {
            // Must be an ASSERT: the next line reads the following control, which a label at the
            // end of the template does not have.
            ASSERT_LT(i + 1, controls.size());
            const ControlType next = controls[i + 1].type;
            // Windows passes a label's mnemonic on to the next control in template order, so the
            // order of the controls matters here, not their positions.
            EXPECT_TRUE(next == T::Edit || next == T::ComboBox);
        }
    }
}

TEST_P(DialogTemplateRules, OneDefaultButtonWhichIsOk) {
    int defaults = 0;
    for (const DialogControl& control : Dialog().controls) {
        if (control.type == T::DefPushButton) {
            ++defaults;
            EXPECT_EQ(control.id, IDOK);
            EXPECT_STREQ(control.text, "OK");
        }
        // A Cancel button is not required; only its text is checked where there is one.
        if (control.id == IDCANCEL) {
            EXPECT_STREQ(control.text, "ｷｬﾝｾﾙ");
        }
    }
    // Fails for a dialog with no default button as well as for one with two.
    EXPECT_EQ(defaults, 1);
}

// In a dialog with sunken frames, every control but OK and Cancel lies inside one of them: the
// frames group all the fields.
TEST_P(DialogTemplateRules, FramesHoldEveryFieldButTheButtons) {
    const auto controls = Dialog().controls;
    // These point into controls, which must stay alive and unchanged until the last loop is done.
    std::vector<const DialogControl*> frames;
    for (const DialogControl& c : controls) {
        if (c.type == T::Frame) {
            frames.push_back(&c);
        }
    }
    // Without frames there is nothing to be inside of, so the rule holds trivially.
    if (frames.empty()) {
        return;
    }
    for (const DialogControl& c : controls) {
        if (c.type == T::Frame || c.id == IDOK || c.id == IDCANCEL) {
            continue;
        }
        SCOPED_TRACE(testing::Message() << c.id << " \"" << c.text << "\" at " << c.x << ", " << c.y);
        // The closed height again, as in the check against the dialog's own bounds; the two values
        // must agree.
        const int height = c.type == T::ComboBox ? 12 : c.cy;
        bool inside = false;
        for (const DialogControl* f : frames) {
            // One single frame has to hold the whole control, so a control that straddles two
            // neighbouring frames fails. Shared edges are allowed.
            inside = inside || (c.x >= f->x && c.y >= f->y && c.x + c.cx <= f->x + f->cx &&
                                c.y + height <= f->y + f->cy);
        }
        EXPECT_TRUE(inside);
    }
}
