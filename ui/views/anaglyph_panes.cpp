// The anaglyph picture over the two views.
#include "ui/views/anaglyph_panes.h"

#include "display/stereo_picture.h"
#include "ui/views/pixel_painting.h"
#include "ui/views/view.h"

#include <QPaintEvent>

CKAnaglyphPicture::CKAnaglyphPicture(const CKView& leftView, const CKView& rightView, QWidget* parent)
    : QWidget(parent), left(leftView), right(rightView) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    for (const CKView* view : {&left, &right})
        connect(view, &CKView::presented, this, [this](const QRect& area) {
            pending |= area;
            update(area);
        });
}

const CPixelImage& CKAnaglyphPicture::Pixels() {
    ComposePending();
    return pixels;
}

void CKAnaglyphPicture::ComposePending() {
    if (pending.isEmpty())
        return;
    ComposeAnaglyph(left.Pixels(), right.Pixels(),
                    RECT{pending.left(), pending.top(), pending.left() + pending.width(),
                         pending.top() + pending.height()},
                    pixels);
    pending = QRect();
}

void CKAnaglyphPicture::paintEvent(QPaintEvent* event) {
    ComposePending();
    PaintPixels(*this, pixels, *event);
}

void CKAnaglyphPicture::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    pixels = CPixelImage(width(), height());
    pending = rect();
}

CKAnaglyphPanes::CKAnaglyphPanes(CKView& left, CKView& right) {
    left.setParent(this);
    right.setParent(this);
    // Created last, so that it lies over both views.
    picture = new CKAnaglyphPicture(left, right, this);
    left.show();
    right.show();
}

void CKAnaglyphPanes::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    for (QObject* child : children())
        if (auto* widget = qobject_cast<QWidget*>(child))
            widget->setGeometry(rect());
}
