// CView's membership in its document's list of views.
#include "platform/qt/view.h"

#include "platform/qt/document.h"
#include "platform/qt/frame_window.h"

// Ties a view to its document: the constructor joins the document's list, and DetachDocument
// leaves it and clears the pointer, so the destructor's later call does nothing.
CView::CView(CDocument& doc, QWidget* parent) : QWidget(parent), document(&doc) {
    doc.AddView(this);
}

CView::~CView() {
    DetachDocument();
}

void CView::DetachDocument() {
    if (document)
        document->RemoveView(this);
    document = nullptr;
}

CFrameWnd* CView::GetParentFrame() const {
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* frame = dynamic_cast<CFrameWnd*>(w))
            return frame;
    return nullptr;
}
