// The panes of a document window on the whole screen.
#include "ui/frames/full_screen_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QVBoxLayout>

CKFullScreenWindow::CKFullScreenWindow(QWidget& frame, QWidget& panes, const QList<QAction*>& actions,
                                       std::function<void()> onLeave)
    : QWidget(&frame, Qt::Window), leave(std::move(onLeave)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(&panes);
    addActions(actions);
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
