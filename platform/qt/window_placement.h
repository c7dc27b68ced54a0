// The placement of a top-level window (show state, minimised and maximised positions, normal
// rectangle) as the window system describes it, on a Qt top-level widget, and the desktop work area.
//
// Rectangles are in workspace coordinates: relative to the top-left corner of the primary screen's
// available geometry (the screen without panels and docks). The normal rectangle is the widget's
// geometry without the window manager's frame. Qt has no minimised position and does not report where
// a maximised window sits; the two positions are kept with the widget so that they survive a round
// trip, starting as (-1, -1).
#pragma once

#include "platform/core/types.h"

class QWidget;

enum ShowCommand : UINT {
    SW_HIDE = 0,
    SW_SHOWNORMAL = 1,
    SW_SHOWMINIMIZED = 2,
    SW_SHOWMAXIMIZED = 3,
    SW_SHOWNOACTIVATE = 4,
    SW_SHOW = 5,
    SW_MINIMIZE = 6,
    SW_SHOWMINNOACTIVE = 7,
    SW_SHOWNA = 8,
    SW_RESTORE = 9,
    SW_SHOWDEFAULT = 10,
    SW_FORCEMINIMIZE = 11,
};

enum PlacementFlags : UINT {
    WPF_RESTORETOMAXIMIZED = 0x0002,
};

struct WINDOWPLACEMENT {
    UINT length = 0;
    UINT flags = 0;
    UINT showCmd = 0;
    POINT ptMinPosition;
    POINT ptMaxPosition;
    RECT rcNormalPosition;
};
static_assert(sizeof(WINDOWPLACEMENT) == 44);

// FALSE when window is null or not a top-level widget.
BOOL GetWindowPlacement(const QWidget* window, WINDOWPLACEMENT* placement);
// Places and shows the window as showCmd says; FALSE for a wrong length or an unknown show command.
BOOL SetWindowPlacement(QWidget* window, const WINDOWPLACEMENT* placement);
BOOL IsIconic(const QWidget* window);
// Maximised and not minimised.
BOOL IsZoomed(const QWidget* window);

// The primary screen's available geometry in screen coordinates (the window system's work area);
// FALSE when there is no screen.
BOOL GetWorkArea(RECT& area);
