// What the X server holds about a top-level window, read as a window manager reads it: its title
// (_NET_WM_NAME and WM_NAME, as UTF-8), the process that made it (_NET_WM_PID), whether it is a
// dialog, and what it shows.
#pragma once

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>

// Xlib's display and window, without its header (whose macros clash with Qt's names).
struct _XDisplay;
using XDisplay = _XDisplay*;
using XWindow = unsigned long;

struct XTitle {
    std::string netName; // _NET_WM_NAME
    std::string wmName;  // WM_NAME
    bool operator==(const XTitle&) const = default;
};

std::ostream& operator<<(std::ostream& out, const XTitle& title);

// Opens a connection (nullptr: the DISPLAY variable's) on which a window that closes while it is
// being read counts as a window without properties, instead of ending the test program: the windows
// of the program under test come and go while the test lists them.
XDisplay OpenDisplay(const char* name);

XTitle TitleOf(XDisplay display, XWindow window);
// -1 when the window does not name its process.
long long ProcessOf(XDisplay display, XWindow window);
// Whether the window says it is a dialog (_NET_WM_WINDOW_TYPE), as a message box does.
bool IsDialog(XDisplay display, XWindow window);
// A fingerprint of the pixels the window shows; nullopt when they cannot be read.
std::optional<std::size_t> PictureOf(XDisplay display, XWindow window);
