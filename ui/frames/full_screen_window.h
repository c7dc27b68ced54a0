// CKFullScreenWindow: a document window's panes alone on the whole screen, without menus, bars or
// title, for a 3-D television, a projector or a headset. It holds the panes while it is shown and
// answers the main window's keys (its actions), so the view commands work as before; Esc, the full
// screen command again or closing the window leaves.
#pragma once

#include <QWidget>

#include <functional>

class CKFullScreenWindow : public QWidget {
    Q_OBJECT
public:
    // A window of its own, though `frame` stays its parent, so that the panes still find their
    // frame. Takes `panes` as its only child and calls `leave` when the user asks to leave.
    CKFullScreenWindow(QWidget& frame, QWidget& panes, const QList<QAction*>& actions,
                       std::function<void()> leave);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<void()> leave;
};
