// A view or frame for run-loop tests: an off-screen window that counts its device contexts and can
// be made to have no window or to refuse a device context.
#pragma once

#include "platform/core/offscreen_window.h"

class FakeWindow : public COffscreenWindow {
public:
    FakeWindow(int width = 1024, int height = 768) : COffscreenWindow(width, height) {}

    BOOL IsWindow() const override { return exists; }
    CDC* GetDC() override {
        ++contexts;
        return refuseContext ? nullptr : COffscreenWindow::GetDC();
    }

    bool exists = true;
    bool refuseContext = false;
    int contexts = 0;
};
