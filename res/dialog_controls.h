// Building blocks of the dialog template tables: one function per kind of control, giving the styles
// that every control of that kind has, and the style and font shared by every dialog. Only the
// templates include this: the dialogs_*.cpp tables, and a dialog's own file where its template
// lives beside its code.
#pragma once

#include "res/dialogs.h"
#include "res/win32_constants.h"

namespace res {

// Every dialog: a modal frame with caption and system menu, in 9-point "ＭＳ Ｐゴシック".
constexpr DWORD kDialogStyle = DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr const char* kDialogFont = "ＭＳ Ｐゴシック";
constexpr WORD kDialogPointSize = 9;

namespace dialog_controls {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

constexpr DialogControl SunkenFrame(short x, short y, short cx, short cy) {
    return {ControlType::Frame, IDC_STATIC, x, y, cx, cy, "", kChild | SS_BLACKFRAME | SS_SUNKEN, 0, 0};
}

// A left-aligned label; extra adds styles such as SS_NOPREFIX.
constexpr DialogControl Label(const char* text, short x, short y, short cx, short cy, DWORD extra = 0) {
    return {ControlType::Label, IDC_STATIC, x, y, cx, cy, text, kChild | SS_LEFT | extra, 0, 0};
}

// A left-aligned static text that the dialog fills in.
constexpr DialogControl Text(WORD id, short x, short y, short cx, short cy) {
    return {ControlType::Label, id, x, y, cx, cy, "", kChild | SS_LEFT, 0, 0};
}

constexpr DialogControl IconControl(UINT icon, short x, short y, short cx, short cy) {
    return {ControlType::Icon, IDC_STATIC, x, y, cx, cy, "", kChild | SS_ICON, 0, icon};
}

// A number field: 40 x 12, bordered, right-aligned on a single visible line.
constexpr DialogControl NumberEdit(WORD id, short x, short y) {
    return {ControlType::Edit,
            id,
            x,
            y,
            40,
            12,
            "",
            kChild | WS_BORDER | WS_TABSTOP | ES_RIGHT | ES_MULTILINE | ES_AUTOHSCROLL,
            WS_EX_RIGHT,
            0};
}

constexpr DialogControl Button(WORD id, const char* text, short x, short y, short cx, short cy) {
    return {ControlType::PushButton, id, x, y, cx, cy, text, kChild | WS_TABSTOP | BS_PUSHBUTTON, 0, 0};
}

constexpr DialogControl DefButton(WORD id, const char* text, short x, short y, short cx, short cy,
                                  DWORD extra = 0) {
    return {ControlType::DefPushButton,
            id,
            x,
            y,
            cx,
            cy,
            text,
            kChild | WS_TABSTOP | BS_DEFPUSHBUTTON | extra,
            0,
            0};
}

// A colour swatch: a button that the dialog paints. extra is WS_TABSTOP unless the swatch is skipped by Tab.
constexpr DialogControl Swatch(WORD id, short x, short y, short cx, short cy, DWORD extra) {
    return {ControlType::OwnerDrawButton, id, x, y, cx, cy, "", kChild | BS_OWNERDRAW | extra, 0, 0};
}

constexpr DialogControl DropDownList(WORD id, short x, short y, short cx, short cy) {
    return {ControlType::ComboBox,
            id,
            x,
            y,
            cx,
            cy,
            "",
            kChild | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST,
            0,
            0};
}

// A radio button; the first of a group passes WS_GROUP | WS_TABSTOP.
constexpr DialogControl AutoRadio(WORD id, const char* text, short x, short y, short cx, short cy,
                                  DWORD extra = 0) {
    return {ControlType::AutoRadioButton, id, x, y, cx, cy, text, kChild | BS_AUTORADIOBUTTON | extra, 0, 0};
}

constexpr DialogControl AutoCheck(WORD id, const char* text, short x, short y, short cx, short cy) {
    return {ControlType::AutoCheckBox, id, x, y, cx, cy, text, kChild | WS_TABSTOP | BS_AUTOCHECKBOX, 0, 0};
}

constexpr DialogControl Check(WORD id, const char* text, short x, short y, short cx, short cy) {
    return {ControlType::CheckBox, id, x, y, cx, cy, text, kChild | WS_TABSTOP | BS_CHECKBOX, 0, 0};
}

constexpr DialogControl GroupBox(const char* text, short x, short y, short cx, short cy) {
    return {ControlType::GroupBox, IDC_STATIC, x, y, cx, cy, text, kChild | BS_GROUPBOX, 0, 0};
}

} // namespace dialog_controls
} // namespace res
