// The window-system constants that the resource tables are written in: window, dialog and control
// styles, menu item flags, accelerator flags and the virtual-key codes of the accelerator keys. The
// values are those of the Win32 interface, so that the tables read like the resource scripts they stand
// for; they live in the namespace res so that they never collide with a layer that defines its own.
#pragma once

#include "platform/core/types.h"

namespace res {

// Window styles.
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_DISABLED = 0x08000000;
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_VSCROLL = 0x00200000;
constexpr DWORD WS_HSCROLL = 0x00100000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_GROUP = 0x00020000;
constexpr DWORD WS_TABSTOP = 0x00010000;

// Extended window styles.
constexpr DWORD WS_EX_RIGHT = 0x00001000;

// Dialog styles.
constexpr DWORD DS_SETFONT = 0x40;
constexpr DWORD DS_MODALFRAME = 0x80;

// Edit control styles.
constexpr DWORD ES_LEFT = 0x0000;
constexpr DWORD ES_RIGHT = 0x0002;
constexpr DWORD ES_MULTILINE = 0x0004;
constexpr DWORD ES_AUTOHSCROLL = 0x0080;

// Static control styles. The low byte is the kind of static (SS_TYPEMASK), the rest are flags.
constexpr DWORD SS_LEFT = 0x0000;
constexpr DWORD SS_ICON = 0x0003;
constexpr DWORD SS_BLACKFRAME = 0x0007;
constexpr DWORD SS_TYPEMASK = 0x001F;
constexpr DWORD SS_NOPREFIX = 0x0080;
constexpr DWORD SS_SUNKEN = 0x1000;

// Button styles. The low four bits are the kind of button (BS_TYPEMASK).
constexpr DWORD BS_PUSHBUTTON = 0x0000;
constexpr DWORD BS_DEFPUSHBUTTON = 0x0001;
constexpr DWORD BS_CHECKBOX = 0x0002;
constexpr DWORD BS_AUTOCHECKBOX = 0x0003;
constexpr DWORD BS_GROUPBOX = 0x0007;
constexpr DWORD BS_AUTORADIOBUTTON = 0x0009;
constexpr DWORD BS_OWNERDRAW = 0x000B;
constexpr DWORD BS_TYPEMASK = 0x000F;

// Combo box styles.
constexpr DWORD CBS_DROPDOWNLIST = 0x0003;

// Menu item flags.
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_SEPARATOR = 0x0800;

// Accelerator flags: the key is a virtual-key code, and which modifiers must be held.
constexpr BYTE FVIRTKEY = 0x01;
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FALT = 0x10;

// Virtual-key codes of the keys that the accelerator table uses. Letter keys are their upper-case
// ASCII codes ('N', 'O', 'S').
enum VirtualKey : WORD {
    VK_PRIOR = 0x21, // Page Up
    VK_NEXT = 0x22,  // Page Down
    VK_LEFT = 0x25,
    VK_UP = 0x26,
    VK_RIGHT = 0x27,
    VK_DOWN = 0x28,
    VK_F5 = 0x74,
    VK_F6 = 0x75,
    VK_F10 = 0x79,
    VK_F11 = 0x7A,
};

// Dialog result and control ids with a meaning of their own.
constexpr WORD IDOK = 1;
constexpr WORD IDCANCEL = 2;
constexpr WORD IDC_STATIC = 0xFFFF; // a control that the program never addresses (-1 as a 16-bit id)

} // namespace res
