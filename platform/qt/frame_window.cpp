// The application's main window, as one process-wide pointer.
#include "platform/qt/frame_window.h"

namespace {

CMDIFrameWnd* mainWindow = nullptr;

} // namespace

CMDIFrameWnd* AfxGetMainWnd() {
    return mainWindow;
}

void AfxSetMainWnd(CMDIFrameWnd* frame) {
    mainWindow = frame;
}
