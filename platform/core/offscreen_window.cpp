// The off-screen window: its image, its device contexts and its recorded timers.
#include "platform/core/offscreen_window.h"

COffscreenWindow::COffscreenWindow(int width, int height, COLORREF background)
    : image(width, height, background) {}

UINT COffscreenWindow::SetTimer(UINT id, UINT) {
    timerId = id;
    return id;
}

BOOL COffscreenWindow::KillTimer(UINT id) {
    if (id == 0 || id != timerId)
        return FALSE;
    timerId = 0;
    return TRUE;
}

CDC* COffscreenWindow::GetDC() {
    if (dc)
        return nullptr; // one context at a time
    dc = std::make_unique<CImageDC>(image, this);
    return dc.get();
}

void COffscreenWindow::ReleaseDC(CDC* released) {
    if (released == dc.get())
        dc.reset();
}
