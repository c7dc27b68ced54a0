// COffscreenWindow: a window without a screen, whose client area is a CPixelImage. It stands in for a
// view when a document runs in the batch mode or in tests: drawing into its device context is
// exactly what a window would show. Timers are not delivered; SetTimer only records the request.
#pragma once

#include "platform/core/device_context.h"
#include "platform/core/window.h"

#include <memory>

class COffscreenWindow : public CWnd {
public:
    COffscreenWindow(int width, int height, COLORREF background = 0xFFFFFF);

    BOOL IsWindow() const override { return TRUE; }
    UINT SetTimer(UINT id, UINT elapseMilliseconds) override;
    BOOL KillTimer(UINT id) override;
    CDC* GetDC() override;
    void ReleaseDC(CDC* dc) override;

    CPixelImage& Image() { return image; }
    const CPixelImage& Image() const { return image; }
    UINT TimerId() const { return timerId; }

private:
    CPixelImage image;
    std::unique_ptr<CImageDC> dc;
    UINT timerId = 0;
};
