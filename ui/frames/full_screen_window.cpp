// The panes of a document window on the whole screen.
#include "ui/frames/full_screen_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QVBoxLayout>

CKFullScreenWindow::CKFullScreenWindow(CFrameWnd& documentFrame, QWidget& panes,
                                       const QList<QAction*>& actions, std::function<void()> onLeave)
    : frame(documentFrame), leave(std::move(onLeave)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(&panes);
    addActions(actions);
}

void CKFullScreenWindow::ActivateFrame() {
    frame.ActivateFrame();
    raise();
    activateWindow();
}

void CKFullScreenWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        leave();
    else
        QWidget::keyPressEvent(event);
}

void CKFullScreenWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    leave();
}
