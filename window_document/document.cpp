// CKDocument: lifecycle, serialization, the run's timer messages and the painting of the views.
#include "window_document/document.h"

#include "document/run_loop.h"
#include "platform/core/archive.h"
#include "platform/qt/frame_window.h"
#include "platform/qt/message_box.h"
#include "platform/qt/view.h"

#include <new>

CKDocument::CKDocument() {
    LoadTextFileName();
}

CKDocument::~CKDocument() {
    StoreTextFileName();
}

void CKDocument::Serialize(CArchive& archive) {
    if (archive.IsStoring())
        simulation.Store(archive);
    else
        simulation.Load(archive);
}

void CKDocument::OnCloseDocument() {
    PauseRun(simulation);
    CDocument::OnCloseDocument();
}

void CKDocument::OnTimerTick() {
    try {
        TickViewPairs(simulation, ViewWindows());
    } catch (const std::bad_alloc&) {
        PauseRun(simulation);
        if (CMDIFrameWnd* main = AfxGetMainWnd())
            main->UpdateCommandUI();
        AfxMessageBox("ﾒﾓﾘが足りないため、実行を中断しました。", MB_OK | MB_ICONHAND);
    }
}

void CKDocument::DrawView(CDC& dc) {
    ::DrawView(simulation, dc, ViewWindows());
}

void CKDocument::RepaintViews() {
    for (CView* view : Views())
        view->RedrawWindow();
}

std::vector<CWnd*> CKDocument::ViewWindows() const {
    return std::vector<CWnd*>(Views().begin(), Views().end());
}
