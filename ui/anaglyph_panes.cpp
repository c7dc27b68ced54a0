// The anaglyph picture over the two views.
#include "ui/anaglyph_panes.h"

#include "display/stereo_picture.h"
#include "ui/pixel_painting.h"
#include "ui/view.h"

#include <QPaintEvent>

// Keeps a composed image of both views and paints from it. Each area a view presents is composed
// first and then scheduled for painting, so paintEvent only copies finished pixels. A resize
// replaces the image and composes it whole.
CKAnaglyphPicture::CKAnaglyphPicture(const CKView& leftView, const CKView& rightView, QWidget* parent)
    : QWidget(parent), left(leftView), right(rightView) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    for (const CKView* view : {&left, &right})
        connect(view, &CKView::presented, this, [this](const QRect& area) {
            Compose(area);
            update(area);
        });
}

void CKAnaglyphPicture::Compose(const QRect& area) {
    // RECT edges are exclusive, while QRect::right() is the last column: left 10 and width 5 need
    // 15, not 14.
    ComposeAnaglyph(left.Pixels(), right.Pixels(),
                    RECT{area.left(), area.top(), area.left() + area.width(), area.top() + area.height()},
                    pixels);
}

void CKAnaglyphPicture::paintEvent(QPaintEvent* event) {
    PaintPixels(*this, pixels, *event);
}

void CKAnaglyphPicture::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    pixels = CPixelImage(width(), height());
    Compose(rect());
}

CKAnaglyphPanes::CKAnaglyphPanes(CKView& left, CKView& right) {
    left.setParent(this);
    right.setParent(this);
    // Created last, so that it lies over both views.
    picture = new CKAnaglyphPicture(left, right, this);
    // setParent hides a widget, so both views must be shown again.
    left.show();
    right.show();
}

void CKAnaglyphPanes::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Views since moved to another parent are no longer children and keep their size.
    for (QObject* child : children())
        if (auto* widget = qobject_cast<QWidget*>(child))
            widget->setGeometry(rect());
}
