// CKFullScreenWindow: a document window's panes alone on the whole screen, without menus, bars or
// title, for a 3-D television, a projector or a headset. It is a window of its own, so that the main
// window's keys (its actions, which it answers too) reach the commands as before, and it stands in
// for the document window as the panes' frame, handing the frame's calls on to it. Esc, the full
// screen command again or closing the window leaves.
#pragma once

#include "platform/qt/frame_window.h"

#include <QWidget>

#include <functional>

class CKFullScreenWindow : public QWidget, public CFrameWnd {
    Q_OBJECT
public:
    // Takes `panes` as its only child and calls `leave` when the user asks to leave.
    CKFullScreenWindow(CFrameWnd& frame, QWidget& panes, const QList<QAction*>& actions,
                       std::function<void()> leave);

    void OnUpdateFrameTitle() override { frame.OnUpdateFrameTitle(); }
    void ActivateFrame() override;
    void DestroyWindow() override { frame.DestroyWindow(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    CFrameWnd& frame;
    std::function<void()> leave;
};
