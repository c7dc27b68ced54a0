// CKView: the view's own pixels, painted by the document and copied to the screen.
#include "ui/views/view.h"

#include "ui/views/pixel_painting.h"
#include "window_document/document.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QWheelEvent>

// Draws into an image of its own and announces its changes through `presented`. A pass borrows the
// image with GetDC and returns it with ReleaseDC, which sends the touched rectangle to the screen
// directly or through the pacer. Invalidate redraws the whole image instead; resizing, the first
// show and RedrawWindow all lead there. Mouse events go on to the view's pointer.
CKView::CKView(CKDocument& viewed, QWidget* parent) : CView(viewed, parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
}

CKView::~CKView() = default;

CKDocument* CKView::GetDocument() const {
    return static_cast<CKDocument*>(CView::GetDocument());
}

CDC* CKView::GetDC() {
    if (dc)
        return nullptr;
    dc = std::make_unique<CImageDC>(pixels, this);
    return dc.get();
}

void CKView::ReleaseDC(CDC* released) {
    // A context that is not the one lent out is ignored, so `released` is emitted once for each
    // GetDC that succeeded.
    if (!dc || released != dc.get())
        return;
    // Copied first, because the reset destroys the context.
    const RECT touched = dc->Touched();
    dc.reset();
    if (touched.right > touched.left && touched.bottom > touched.top) {
        const QRect area(touched.left, touched.top, touched.right - touched.left,
                         touched.bottom - touched.top);
        if (PacesPresentation())
            pacer.Hold(area);
        else
            Present(area);
    }
    // The parameter hides the signal of the same name, hence `this->`. The signal also goes out
    // when the pass touched nothing.
    emit this->released();
}

void CKView::Present(const QRect& area) {
    update(area);
    emit presented(area);
}

bool CKView::PacesPresentation() const {
    const CKDocument* viewed = GetDocument();
    return viewed && viewed->FastestRun() && viewed->simulation.runTimer.IsRunning();
}

void CKView::OnDraw(CDC* context) {
    if (CKDocument* viewed = GetDocument())
        viewed->DrawView(*context);
}

void CKView::RedrawWindow() {
    Invalidate();
    // Paints within this call, where update() would wait for the event loop.
    repaint();
}

void CKView::Invalidate() {
    CKDocument* viewed = GetDocument();
    if (!viewed)
        return;
    // A context separate from `dc`, so the redraw also works while a pass has that one out, and
    // emits no `released`.
    CImageDC context(pixels, this);
    context.FillSolidRect(RECT{0, 0, pixels.Width(), pixels.Height()},
                          viewed->simulation.leftColors.background);
    OnDraw(&context);
    pacer.Forget();
    // Unlike Present, this does not ask for a repaint of the view itself: RedrawWindow and
    // showEvent do that, and Qt repaints after a resize.
    emit presented(QRect(0, 0, pixels.Width(), pixels.Height()));
}

void CKView::paintEvent(QPaintEvent* event) {
    PaintPixels(*this, pixels, *event);
}

void CKView::resizeEvent(QResizeEvent* event) {
    CView::resizeEvent(event);
    pixels = CPixelImage(width(), height());
    // The simulation learns the new size before Invalidate has the document draw.
    if (CKDocument* viewed = GetDocument())
        viewed->simulation.screen.SetViewSize(width(), height());
    Invalidate();
}

void CKView::showEvent(QShowEvent* event) {
    CView::showEvent(event);
    // Only the first show draws; later ones keep the pixels, trails included.
    if (!shown) {
        shown = true;
        Invalidate();
        update();
    }
}

void CKView::focusInEvent(QFocusEvent* event) {
    CView::focusInEvent(event);
    emit focused();
}

void CKView::wheelEvent(QWheelEvent* event) {
    pointer.Wheel(event->position(), event->angleDelta().y());
    event->accept();
}

void CKView::mousePressEvent(QMouseEvent* event) {
    CView::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        pointer.Press(event->position());
}

void CKView::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton)
        pointer.Drag(event->position());
}

void CKView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        pointer.Release(event->position(), *this, event->position().toPoint());
}

void CKView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        pointer.DoubleClick();
}

void CKView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && CKViewPointer::HideFacts())
        event->accept();
    else
        CView::keyPressEvent(event);
}
