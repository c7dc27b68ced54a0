// The anaglyph picture over the two views.
#include "ui/views/anaglyph_panes.h"

#include "display/composed_picture.h"
#include "ui/views/pixel_painting.h"
#include "ui/views/view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QWheelEvent>

#include <cmath>

// Keeps one picture composed from two views and passes the mouse on to the left one. Each
// `presented` signal of a view is mapped to an area of the picture, joined to `pending` and
// scheduled for painting; the pixels of both views are read only when paintEvent or Pixels() runs
// ComposePending. Mouse positions are translated into the left view before its pointer gets them.
// The enclosing panes widget adopts both views and gives them and the picture its own rectangle.
CKAnaglyphPicture::CKAnaglyphPicture(CKView& leftView, const CKView& rightView, StereoMode shown,
                                     QWidget* parent)
    : QWidget(parent), left(leftView), right(rightView), mode(shown) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    for (const auto& [view, eye] :
         {std::pair<const CKView*, Eye>{&left, Eye::Left}, std::pair<const CKView*, Eye>{&right, Eye::Right}})
        connect(view, &CKView::presented, this, [this, eye = eye](const QRect& viewArea) {
            // The right and bottom of a RECT lie one past the last pixel, while QRect::right()
            // names the last pixel itself. They are therefore built from the width and height:
            // left 10 and width 5 give 15, not 14.
            const RECT area =
                ComposedAreaOf(mode, eye,
                               RECT{viewArea.left(), viewArea.top(), viewArea.left() + viewArea.width(),
                                    viewArea.top() + viewArea.height()},
                               width(), height());
            const QRect changed(area.left, area.top, area.right - area.left, area.bottom - area.top);
            // The union is the bounding rectangle, so two areas far apart also recompose what lies
            // between them.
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
    // Areas gathered for the old size are replaced, not joined: the new image holds nothing
    // composed yet, so all of it is due.
    pending = rect();
}

QPointF CKAnaglyphPicture::LeftViewPoint(const QPointF& at) const {
    // Rounds down rather than towards zero, because a drag can leave the widget: -0.5 belongs to
    // pixel -1, not 0.
    const POINT pixel{LONG(std::floor(at.x())), LONG(std::floor(at.y()))};
    const POINT shown = LeftViewPointOf(mode, pixel, width(), height());
    // Only whole pixels are mapped; the fraction is carried over. If pixel 10 shows pixel 20 of
    // the view, 10.75 becomes 20.75.
    return QPointF(at.x() + double(shown.x - pixel.x), at.y() + double(shown.y - pixel.y));
}

void CKAnaglyphPicture::wheelEvent(QWheelEvent* event) {
    left.Pointer().Wheel(LeftViewPoint(event->position()), event->angleDelta().y());
    event->accept();
}

void CKAnaglyphPicture::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        left.Pointer().Press(LeftViewPoint(event->position()));
}

void CKAnaglyphPicture::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton)
        left.Pointer().Drag(LeftViewPoint(event->position()));
}

void CKAnaglyphPicture::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        left.Pointer().Release(LeftViewPoint(event->position()), *this, event->position().toPoint());
}

void CKAnaglyphPicture::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        left.Pointer().DoubleClick();
}

CKAnaglyphPanes::CKAnaglyphPanes(CKView& left, CKView& right, StereoMode mode) {
    left.setParent(this);
    right.setParent(this);
    // Created last, so that it lies over both views.
    picture = new CKAnaglyphPicture(left, right, mode, this);
    // setParent() hides a widget, so the views have to be shown again.
    left.show();
    right.show();
}

void CKAnaglyphPanes::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    for (QObject* child : children())
        if (auto* widget = qobject_cast<QWidget*>(child))
            widget->setGeometry(rect());
}
