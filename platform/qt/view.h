// CView: a window that shows its document. It joins the document's list of views when it is
// created and leaves it when it is destroyed or when the document closes first; the document paints
// it through OnDraw and repaints it through RedrawWindow.
#pragma once

#include "platform/core/window.h"

#include <QWidget>

class CDC;
class CDocument;
class CFrameWnd;

class CView : public QWidget, public CWnd {
public:
    CView(CDocument& document, QWidget* parent);
    ~CView() override;
    CView(const CView&) = delete;
    CView& operator=(const CView&) = delete;

    // Null once the document has closed.
    CDocument* GetDocument() const { return document; }
    // The nearest enclosing frame window, or null.
    CFrameWnd* GetParentFrame() const;

    // Paints the whole view into dc, whose background has already been erased.
    virtual void OnDraw(CDC* dc) = 0;
    // Invalidates the whole view with erasing and repaints it at once.
    virtual void RedrawWindow() = 0;

    // Leaves the document's list of views: the view shows nothing of it any more (the document is
    // closing, or the view's frame is being destroyed).
    void DetachDocument();

private:
    CDocument* document;
};
