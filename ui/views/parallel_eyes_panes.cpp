// The views of parallel viewing at the eyes' width, placed from the screen's physical size.
#include "ui/views/parallel_eyes_panes.h"

#include "display/parallel_eyes_layout.h"
#include "ui/views/view.h"
#include "window_document/document.h"

#include <QPainter>
#include <QScreen>

// Adopts two views and places them at each resize, where ParallelEyesLayout gets the widget's size
// and the screen's pixel density. The area around them is painted in the background colour of the
// left view's document.
CKParallelEyesPanes::CKParallelEyesPanes(CKView& leftView, CKView& rightView)
    : left(leftView), right(rightView) {
    // Qt does not erase the widget first, so paintEvent has to fill the whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
    left.setParent(this);
    right.setParent(this);
    left.show();
    right.show();
}

double CKParallelEyesPanes::PixelsPerMillimetre() const {
    const QScreen* shown = screen();
    if (!shown || shown->physicalSize().width() <= 0)
        return 0.0;
    // The physical size is in floating point, so the quotient keeps its fraction: 1920 pixels over
    // 500 mm give 3.84.
    return shown->geometry().width() / shown->physicalSize().width();
}

void CKParallelEyesPanes::PlaceViews() {
    const ParallelEyesPlaces places = ParallelEyesLayout(width(), height(), PixelsPerMillimetre());
    for (const auto& [view, place] : {std::pair{&left, places.left}, std::pair{&right, places.right}})
        view->setGeometry(place.left, place.top, place.right - place.left, place.bottom - place.top);
}

void CKParallelEyesPanes::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceViews();
}

void CKParallelEyesPanes::paintEvent(QPaintEvent*) {
    const CKDocument* document = left.GetDocument();
    // Without a document the background is black.
    const COLORREF background = document ? document->simulation.leftColors.background : 0;
    QPainter(this).fillRect(rect(),
                            QColor(GetRValue(background), GetGValue(background), GetBValue(background)));
}
