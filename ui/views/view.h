// CKView: one pane of a document window, showing the document's bodies for one eye; the left pane,
// created first, shows the left eye (CKDocument::DrawView picks the eye from the view's place).
//
// The view keeps its own pixels in a CPixelImage, as a window of the original system keeps what was
// painted into it. The run paints into them through GetDC and ReleaseDC, which presents the touched
// rectangle; paintEvent only copies the pixels to the screen. An invalidation (RepaintViews, a new
// size, the first show) erases the pixels with the background of the document's left colour table,
// draws the whole view through CKDocument::DrawView and presents it at once. So the trails of a run
// stay exactly until the next invalidation, whatever the screen does to the window meanwhile.
// Whatever shows the pixels other than the view itself (the anaglyph picture) follows `presented`.
// While a fastest run goes on, the touched rectangles are presented at the screen's pace instead
// (paint_pacing.h).
#pragma once

#include "platform/core/device_context.h"
#include "platform/qt/view.h"
#include "ui/views/paint_pacing.h"
#include "ui/views/view_pointer.h"

#include <memory>

class CKDocument;

class CKView : public CView {
    Q_OBJECT
public:
    CKView(CKDocument& document, QWidget* parent);
    ~CKView() override;

    CKDocument* GetDocument() const;

    // A view is a window until its frame is destroyed, which detaches it from the document.
    BOOL IsWindow() const override { return GetDocument() != nullptr; }
    // The program sets its timer on the child frame; views refuse timers.
    UINT SetTimer(UINT, UINT) override { return 0; }
    BOOL KillTimer(UINT) override { return FALSE; }
    // A device context over the view's pixels; null while the previous one is still out.
    CDC* GetDC() override;
    void ReleaseDC(CDC* dc) override;

    void OnDraw(CDC* dc) override;
    void RedrawWindow() override;

    // What the view shows.
    const CPixelImage& Pixels() const { return pixels; }
    // What the mouse does in the view (view_pointer.h); a picture over the view hands it its events.
    CKViewPointer& Pointer() { return pointer; }

signals:
    // The view got the keyboard focus: it becomes its frame's active view.
    void focused();
    // A device context from GetDC was released: a drawing pass of the run has reached the view.
    void released();
    // The pixels of the area changed (a drawing pass, or the whole view erased and drawn afresh).
    void presented(const QRect& area);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // Esc hides the facts of a body when they are shown.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Erases the whole view with the background and draws it afresh.
    void Invalidate();
    // Asks the screen to show the area of the pixels.
    void Present(const QRect& area);
    // Whether the run's passes are presented at the screen's pace: a fastest run is going on.
    bool PacesPresentation() const;

    CPixelImage pixels;
    CKViewPointer pointer{*this};
    CKPresentationPacer pacer{*this, [this](const QRect& area) { Present(area); }};
    std::unique_ptr<CImageDC> dc;
    bool shown = false;
};
