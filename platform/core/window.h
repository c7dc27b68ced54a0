// The window interface that the run loop needs: existence, window timers and device contexts.
// The window program implements it on its frames and views; tests implement it with fakes.
#pragma once

#include "platform/core/types.h"

class CDC;

class CWnd {
public:
    virtual ~CWnd() = default;
    // TRUE while the window exists (has a handle).
    virtual BOOL IsWindow() const = 0;
    // Starts a periodic timer that delivers timer messages to this window; returns the timer's
    // identifier, or 0 when the window system refuses it.
    virtual UINT SetTimer(UINT id, UINT elapseMilliseconds) = 0;
    virtual BOOL KillTimer(UINT id) = 0;
    // A device context for painting into the window's client area, or null when none can be had.
    virtual CDC* GetDC() = 0;
    virtual void ReleaseDC(CDC* dc) = 0;
};
