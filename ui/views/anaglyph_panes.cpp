// The anaglyph picture over the two views.
#include "ui/views/anaglyph_panes.h"

#include "display/composed_picture.h"
#include "ui/views/pixel_painting.h"
#include "ui/views/view.h"

#include <QPaintEvent>

CKAnaglyphPicture::CKAnaglyphPicture(const CKView& leftView, const CKView& rightView, StereoMode shown,
                                     QWidget* parent)
    : QWidget(parent), left(leftView), right(rightView), mode(shown) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    for (const auto& [view, eye] : {std::pair{&left, Eye::Left}, std::pair{&right, Eye::Right}})
        connect(view, &CKView::presented, this, [this, eye = eye](const QRect& viewArea) {
            const RECT area =
                ComposedAreaOf(mode, eye,
                               RECT{viewArea.left(), viewArea.top(), viewArea.left() + viewArea.width(),
                                    viewArea.top() + viewArea.height()},
                               width(), height());
            const QRect changed(area.left, area.top, area.right - area.left, area.bottom - area.top);
            pending |= changed;
            update(changed);
        });
}

const CPixelImage& CKAnaglyphPicture::Pixels() {
    ComposePending();
    return pixels;
}

void CKAnaglyphPicture::ComposePending() {
    if (pending.isEmpty())
        return;
    ComposeArea(mode, left.Pixels(), right.Pixels(),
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

CKAnaglyphPanes::CKAnaglyphPanes(CKView& left, CKView& right, StereoMode mode) {
    left.setParent(this);
    right.setParent(this);
    // Created last, so that it lies over both views.
    picture = new CKAnaglyphPicture(left, right, mode, this);
    left.show();
    right.show();
}

void CKAnaglyphPanes::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    for (QObject* child : children())
        if (auto* widget = qobject_cast<QWidget*>(child))
            widget->setGeometry(rect());
}
