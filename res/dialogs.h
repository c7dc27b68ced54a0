// The dialog templates as data: caption, size, font and style of each dialog, and its controls
// in tab order with their kind, id, rectangle, text and window styles. Sizes and positions are dialog
// units of the dialog's font.
#pragma once

#include "platform/core/types.h"

#include <span>

namespace res {

enum class ControlType : BYTE {
    Label,           // static text (SS_LEFT); an id when the program sets the text
    Frame,           // static frame (SS_BLACKFRAME with SS_SUNKEN: a sunken rectangle grouping fields)
    Icon,            // static icon (SS_ICON) showing the icon resource `icon`
    Edit,            // edit control
    PushButton,      // BS_PUSHBUTTON
    DefPushButton,   // BS_DEFPUSHBUTTON, the button that Enter presses
    OwnerDrawButton, // BS_OWNERDRAW, painted by the dialog
    CheckBox,        // BS_CHECKBOX, whose state the dialog sets itself
    AutoCheckBox,    // BS_AUTOCHECKBOX
    AutoRadioButton, // BS_AUTORADIOBUTTON; a group runs from a WS_GROUP button to the next WS_GROUP control
    GroupBox,        // BS_GROUPBOX, a captioned frame
    ComboBox,        // combo box (here always CBS_DROPDOWNLIST)
};

struct DialogControl {
    ControlType type;
    WORD id;            // IDC_STATIC for controls that the program never addresses
    short x, y, cx, cy; // for a combo box, cy is the height with its list dropped down
    const char* text;   // "" when the control has no text of its own
    DWORD style;        // the whole window style, WS_CHILD | WS_VISIBLE included
    DWORD exStyle;
    UINT icon; // icon resource of an Icon control, otherwise 0
};

struct DialogTemplate {
    UINT id;
    const char* caption;
    short cx, cy; // client size in dialog units
    const char* fontName;
    WORD pointSize;
    DWORD style;
    std::span<const DialogControl> controls; // in tab order
};

} // namespace res
