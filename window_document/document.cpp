// CKDocument: lifecycle, serialization, the run's timer messages and the painting of the views.
#include "window_document/document.h"

#include "platform/core/archive.h"
#include "platform/qt/frame_window.h"
#include "platform/qt/message_box.h"
#include "platform/qt/view.h"
#include "simulation/run_loop.h"
#include "simulation/tick_thread.h"
#include "window_document/tick_mailbox.h"

#include <QtGlobal>

#include <functional>
#include <new>
#include <set>

namespace {

// Made with the first document, so that it is ready before any run; it lasts as long as the
// program, whose end does not wait for its widgets.
CPreparedMessage& MemoryMessage() {
    static auto* message = new CPreparedMessage(
        "Document", QT_TRANSLATE_NOOP("Document", "ﾒﾓﾘが足りないため、実行を中断しました。"),
        MB_OK | MB_ICONHAND);
    return *message;
}

// The documents that exist, for a lack of memory that no one document met.
std::set<CKDocument*>& LiveDocuments() {
    static std::set<CKDocument*> documents;
    return documents;
}

} // namespace

CKDocument::CKDocument()
    : tickMailbox(std::make_shared<CKTickMailbox>(tickReceiver)),
      run(simulation, std::bind_front(&CKDocument::LaunchTick, this)) {
    MemoryMessage();
    LiveDocuments().insert(this);
    LoadTextFileName();
}

void CKDocument::LaunchTick(std::shared_ptr<CKTickJob> job) {
    CKTickThread::Instance().Post([job, mailbox = tickMailbox, this] {
        job->Compute();
        mailbox->Post([job, this] { OnTickComputed(job); });
    });
}

CKDocument::~CKDocument() {
    LiveDocuments().erase(this);
    tickMailbox->Close();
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
    const auto pair = TickedViews(ViewWindows());
    if (!pair)
        return;
    try {
        run.OnTimerMessage(pair->left, pair->right);
    } catch (const std::bad_alloc&) {
        StopForLackOfMemory();
    }
}

void CKDocument::StepRun() {
    const auto pair = TickedViews(ViewWindows());
    if (!pair)
        return;
    try {
        run.Step(pair->left, pair->right);
    } catch (const std::bad_alloc&) {
        StopForLackOfMemory();
    }
}

void CKDocument::OnTickComputed(const std::shared_ptr<CKTickJob>& job) {
    const auto pair = TickedViews(ViewWindows()).value_or(CKViewPair{nullptr, nullptr});
    try {
        run.OnComputed(job, pair.left, pair.right);
    } catch (const std::bad_alloc&) {
        StopForLackOfMemory();
    }
}

void CKDocument::StopEveryRunForLackOfMemory() {
    for (CKDocument* document : LiveDocuments())
        PauseRun(document->simulation);
    MemoryMessage().Show();
}

void CKDocument::StopForLackOfMemory() {
    PauseRun(simulation);
    try {
        if (CMDIFrameWnd* main = AfxGetMainWnd())
            main->UpdateCommandUI();
    } catch (const std::bad_alloc&) {
        // The commands show their states again with the next update; the message matters more.
    }
    MemoryMessage().Show();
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
