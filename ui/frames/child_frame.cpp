// CKChildFrame: the panes, the run's timer and the frame's part in closing its document.
#include "ui/frames/child_frame.h"

#include "display/composed_picture.h"
#include "res/framework_ids.h"
#include "res/menus.h"
#include "res/resource_ids.h"
#include "ui/controls/resource_pictures.h"
#include "ui/frames/energy_graph_window.h"
#include "ui/frames/full_screen_window.h"
#include "ui/frames/pane_splitter.h"
#include "ui/views/anaglyph_panes.h"
#include "ui/views/parallel_eyes_panes.h"
#include "ui/views/view.h"
#include "window_document/document.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QTimerEvent>

// Keeps two views of one document and moves them, without recreating them, between the splitter, a
// holder widget and a full screen window. Commands arrive through OnCmdMsg and this table, and
// timer events go to the active view's document. Closing is left to the document: closeEvent
// refuses the event and asks it. DestroyWindow cuts the ties to the document at once while the
// object itself is deleted later, so methods that can still be called in between check for null
// pointers or the destroyed flag.
const CommandEntry<CKChildFrame> CKChildFrame::kCommands[] = {
    // F6 and Shift+F6: keys only.
    {res::ID_NEXT_PANE,
     res::ID_NEXT_PANE,
     &CKChildFrame::OnSwitchPane,
     nullptr,
     nullptr,
     res::ID_NEXT_PANE,
     {}},
    {res::ID_PREV_PANE,
     res::ID_PREV_PANE,
     &CKChildFrame::OnSwitchPane,
     nullptr,
     nullptr,
     res::ID_PREV_PANE,
     {}},
    {res::ID_VIEW_FULL_SCREEN,
     res::ID_VIEW_FULL_SCREEN,
     &CKChildFrame::OnFullScreen,
     &CKChildFrame::OnUpdateFullScreen,
     nullptr,
     res::ID_VIEW_FULL_SCREEN,
     {-1, res::kDocumentViewMenu}},
    {res::ID_VIEW_ENERGY_GRAPH,
     res::ID_VIEW_ENERGY_GRAPH,
     &CKChildFrame::OnEnergyGraph,
     nullptr,
     nullptr,
     res::ID_VIEW_ENERGY_GRAPH,
     {-1, res::kDocumentViewMenu}},
};

std::span<const CommandEntry<CKChildFrame>> CKChildFrame::CommandTable() {
    return kCommands;
}

CKChildFrame::CKChildFrame(CKDocument& document) {
    setWindowIcon(ResourceIcon(res::IDR_KOVITYPE));
    splitter = new CKPaneSplitter(kMinimumPaneWidth);
    for (auto& pane : panes) {
        pane = new CKView(document, splitter);
        pane->setMinimumWidth(kMinimumPaneWidth);
        splitter->addWidget(pane);
        // Focus is what makes a pane active. The pointer is captured by value because the loop's
        // reference ends with each pass.
        connect(pane, &CKView::focused, this, [this, view = pane.data()] { SetActiveView(view); });
    }
    setWidget(splitter);
    activeView = panes[0];
    // GetDocument goes through the first pane, so the title can be set only once the panes exist.
    OnUpdateFrameTitle();
}

CKChildFrame::~CKChildFrame() {
    // The full screen window has no parent: it goes with the frame, and the panes in it.
    delete fullScreen.data();
}

CKDocument* CKChildFrame::GetDocument() const {
    return panes[0] ? panes[0]->GetDocument() : nullptr;
}

QSplitter* CKChildFrame::Splitter() const {
    return splitter;
}

UINT CKChildFrame::SetTimer(UINT id, UINT elapse) {
    // After DestroyWindow no timer may start, since KillAll has already run and does not run
    // again. 0 reports the refusal.
    return destroyed ? 0 : timers.Set(id, elapse);
}

BOOL CKChildFrame::KillTimer(UINT id) {
    return timers.Kill(id);
}

CKAnaglyphPanes* CKChildFrame::AnaglyphPanes() const {
    return anaglyph;
}

void CKChildFrame::SetStereoMode(StereoMode mode) {
    auto* panesSplitter = static_cast<CKPaneSplitter*>(splitter.data());
    if (mode == stereoMode || !panesSplitter || !panes[0] || !panes[1])
        return;
    // Moving a view to another parent can take the focus from it, so it is noted here and given
    // back at the end.
    const bool focused = activeView && activeView->hasFocus();
    // The views move into the new holder (or back into the splitter) before the old one goes.
    QPointer<QWidget> oldHolder = holder;
    if (IsComposedMode(mode)) {
        holder = anaglyph = new CKAnaglyphPanes(*panes[0], *panes[1], mode);
        holder->setMinimumWidth(kMinimumPaneWidth);
        panesSplitter->addWidget(holder);
    } else if (mode == StereoMode::ParallelEyes) {
        holder = new CKParallelEyesPanes(*panes[0], *panes[1]);
        holder->setMinimumWidth(kMinimumPaneWidth);
        panesSplitter->addWidget(holder);
    } else {
        // Cross puts the right eye on the left: first is 1, so panes[1] goes to index 0 and
        // panes[0] to index 1. Otherwise first is 0 and the left eye leads.
        const int first = mode == StereoMode::Cross ? 1 : 0;
        panesSplitter->insertWidget(0, panes[first]);
        panesSplitter->insertWidget(1, panes[1 - first]);
        // A widget is hidden when its parent changes, so the views have to be shown again.
        for (const auto& pane : panes)
            pane->show();
        panesSplitter->EqualizePanes();
    }
    // Where holder and anaglyph still point to the old widget, its deletion clears them, as they
    // are QPointers; that is why neither is reset by hand.
    delete oldHolder;
    stereoMode = mode;
    if (focused)
        activeView->setFocus(Qt::OtherFocusReason);
}

void CKChildFrame::OnUpdateFrameTitle() {
    if (const CKDocument* document = GetDocument())
        setWindowTitle(QString::fromStdString(document->GetTitle()));
}

void CKChildFrame::ActivateFrame() {
    if (isMinimized())
        showNormal();
    if (QMdiArea* area = mdiArea())
        area->setActiveSubWindow(this);
}

void CKChildFrame::DestroyWindow() {
    if (destroyed)
        return;
    // Brings the splitter back first, so that the panes go with the frame and not with the
    // separate window.
    SetFullScreen(false);
    destroyed = true;
    timers.KillAll();
    // The graph reads the document, which may go before the frame's deferred deletion.
    delete energyGraph;
    for (const auto& pane : panes)
        if (pane)
            pane->DetachDocument();
    if (QMdiArea* area = mdiArea())
        area->removeSubWindow(this);
    hide();
    // The deletion waits for the event loop, so a handler of this frame that is still on the call
    // stack returns into a live object.
    deleteLater();
}

BOOL CKChildFrame::OnCmdMsg(UINT id, CmdCall call, CCmdUI* ui) {
    return DispatchCommand<CKChildFrame>(*this, kCommands, id, call, ui);
}

void CKChildFrame::timerEvent(QTimerEvent* event) {
    // QMdiSubWindow can have timers of its own, so an event whose id was not set here goes on to
    // the base class.
    if (timers.IdOf(event->timerId()) != 0)
        OnTimer();
    else
        QMdiSubWindow::timerEvent(event);
}

void CKChildFrame::OnTimer() {
    if (CKView* view = GetActiveView())
        if (CKDocument* document = view->GetDocument())
            document->OnTimerTick();
}

void CKChildFrame::closeEvent(QCloseEvent* event) {
    // Ignored in every case, so Qt does not close the window itself. When SaveModified returns
    // false, the frame simply stays open.
    event->ignore();
    CKDocument* document = GetDocument();
    if (document && document->SaveModified())
        document->OnCloseDocument();
}

void CKChildFrame::OnSwitchPane(UINT id) {
    const int current = activeView == panes[1] ? 1 : 0;
    const int step = id == res::ID_NEXT_PANE ? 1 : -1;
    // Adding 2 keeps the index from going negative: backwards from pane 0, (0 - 1 + 2) % 2 is 1,
    // where -1 % 2 would be -1.
    CKView* next = panes[(current + step + 2) % 2];
    if (!next)
        return;
    next->setFocus(Qt::OtherFocusReason);
    // Set directly as well, because a focus change in an inactive window takes effect only when
    // that window becomes active.
    SetActiveView(next);
}

QWidget* CKChildFrame::FullScreenWindow() const {
    return fullScreen;
}

void CKChildFrame::SetFullScreen(bool on) {
    if (on == (fullScreen != nullptr) || !splitter)
        return;
    const bool focused = activeView && activeView->hasFocus();
    if (on) {
        QMdiArea* area = mdiArea();
        // Shortcuts with window context answer only in a window that holds the actions, so the
        // main window's are passed on.
        const QList<QAction*> actions = area ? area->window()->actions() : QList<QAction*>();
        setWidget(nullptr); // gives the splitter back without deleting it
        fullScreen = new CKFullScreenWindow(*this, *splitter, actions, [this] { SetFullScreen(false); });
        fullScreen->setWindowTitle(windowTitle());
        fullScreen->showFullScreen();
        fullScreen->activateWindow();
    } else {
        QWidget* window = fullScreen;
        // Cleared before the splitter moves, so a nested call to leave full screen returns at the
        // first test.
        fullScreen = nullptr;
        setWidget(splitter);
        splitter->show();
        window->hide();
        // The window can itself be the caller, through the callback it was given, so it is not
        // deleted on the spot.
        window->deleteLater();
        if (QMdiArea* area = mdiArea())
            area->window()->activateWindow();
    }
    if (focused || on)
        if (activeView)
            activeView->setFocus(Qt::OtherFocusReason);
}

void CKChildFrame::OnEnergyGraph(UINT) {
    CKDocument* document = GetDocument();
    if (!document)
        return;
    // The pointer is null again after the graph was closed, and the new window then starts with an
    // empty series.
    if (!energyGraph)
        energyGraph = new CKEnergyGraphWindow(*document, this);
    energyGraph->show();
    energyGraph->raise();
    energyGraph->activateWindow();
}

CKEnergyGraphWindow* CKChildFrame::EnergyGraph() const {
    return energyGraph;
}

void CKChildFrame::OnFullScreen(UINT) {
    SetFullScreen(fullScreen == nullptr);
}

void CKChildFrame::OnUpdateFullScreen(CCmdUI& ui) {
    ui.SetCheck(fullScreen ? 1 : 0);
}
