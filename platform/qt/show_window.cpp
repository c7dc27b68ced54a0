// Show commands as Qt window states.
#include "platform/qt/show_window.h"

#include "platform/qt/window_placement.h"

#include <QWidget>

// Turns a show command into one of the widget's show calls. Several commands share a call:
// SW_SHOWNOACTIVATE (4) runs showNormal() just as SW_SHOWNORMAL (1) does, while SW_SHOW (5) uses
// show(), which leaves a maximised window maximised.
BOOL ShowWindow(QWidget* window, int showCommand) {
    if (!window)
        return FALSE;
    switch (showCommand) {
    case -1:
    case SW_SHOW:
    case SW_SHOWNA:
        window->show();
        return TRUE;
    case SW_HIDE:
        window->hide();
        return TRUE;
    case SW_SHOWNORMAL:
    case SW_SHOWNOACTIVATE:
    case SW_RESTORE:
    case SW_SHOWDEFAULT:
        window->showNormal();
        return TRUE;
    case SW_SHOWMAXIMIZED:
        window->showMaximized();
        return TRUE;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
    case SW_FORCEMINIMIZE:
        window->showMinimized();
        return TRUE;
    default:
        return FALSE;
    }
}
