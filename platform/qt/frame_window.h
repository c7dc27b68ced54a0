// The frame windows as the document side of the framework reaches them. A CFrameWnd shows views of
// one document: its title follows the document's, and closing the document destroys it. The
// CMDIFrameWnd is the program's main window, through which the document commands find the active
// child frame (where the run's timer is set) and the parent of their dialogs.
#pragma once

#include "platform/core/types.h"

class CWnd;
class QWidget;

class CFrameWnd {
public:
    // The document's title has changed.
    virtual void OnUpdateFrameTitle() = 0;
    // Brings the frame to the front and makes it the active one.
    virtual void ActivateFrame() = 0;
    // Detaches the frame's views from their document at once and removes the frame; the widgets go
    // away when control returns to the event loop.
    virtual void DestroyWindow() = 0;

protected:
    ~CFrameWnd() = default;
};

class CMDIFrameWnd {
public:
    // The active child frame, or null when no document window is open.
    virtual CWnd* MDIGetActive() = 0;
    // The main window as a widget: the parent of the settings dialogs.
    virtual QWidget* Window() = 0;
    // Brings the enabled and checked states of the menus and the tool bar up to date, after the
    // program changed a state on its own (not through a command).
    virtual void UpdateCommandUI() = 0;

protected:
    ~CMDIFrameWnd() = default;
};

// The application's main window; null before it is created and after it is gone.
CMDIFrameWnd* AfxGetMainWnd();
void AfxSetMainWnd(CMDIFrameWnd* frame);
