#include "platform/core/offscreen_window.h"

#include <algorithm>

COffscreenWindow::COffscreenWindow(int width, int height, COLORREF background)
    : image(width, height, background) {}

UINT COffscreenWindow::SetTimer(UINT id, UINT elapseMilliseconds) {
    timerId = id;
    timerPeriod = std::max<UINT>(elapseMilliseconds, 10); // the window system's floor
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
