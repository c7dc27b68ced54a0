// CKChildFrame: the window of one document inside the main frame. It opens maximised and holds a
// splitter with two CKView panes side by side, the left one created first, so that it is the first
// view of the document and shows the left eye. The panes stay equal halves of the frame.
//
// The frame is the window on which the run's timer is set (CKRunTimer::Start with the active
// child frame): every timer message goes to the document of the frame's active view, which is the
// pane that last had the keyboard focus (the left one at first). F6 and Shift+F6 (next and previous
// pane) move the focus between the panes.
//
// How the panes are shown follows the viewing mode (display/stereo_picture.h): side by side, left eye
// on the left (parallel) or on the right (cross), both views under one composed picture of the whole
// frame (anaglyph_panes.h: the anaglyphs and the half formats), or side by side at the eyes' width
// (parallel_eyes_panes.h). The views, their order in the document and the active view stay
// the same in every mode.
#pragma once

#include "display/stereo_picture.h"
#include "platform/core/window.h"
#include "platform/qt/command_target.h"
#include "platform/qt/frame_window.h"
#include "platform/qt/window_timers.h"

#include "ui/frames/energy_graph_window.h"
#include "ui/views/view.h"

#include <QMdiSubWindow>
#include <QPointer>

#include <array>

class CKAnaglyphPanes;
class CKDocument;
class QSplitter;

class CKChildFrame : public QMdiSubWindow, public CWnd, public CFrameWnd, public CCmdTarget {
    Q_OBJECT
public:
    // The command table, one row per command this target handles.
    static std::span<const CommandEntry<CKChildFrame>> CommandTable();
    static constexpr int kMinimumPaneWidth = 10;

    explicit CKChildFrame(CKDocument& document);
    ~CKChildFrame() override;

    // The document of the panes; null once the frame is destroyed.
    CKDocument* GetDocument() const;
    // Column 0 (left eye) or 1 (right eye).
    CKView* Pane(int column) const { return panes[column]; }
    CKView* GetActiveView() const { return activeView; }
    void SetActiveView(CKView* view) { activeView = view; }
    QSplitter* Splitter() const;
    StereoMode GetStereoMode() const { return stereoMode; }
    void SetStereoMode(StereoMode mode);
    // Full screen: the panes leave the frame for a window of their own on the whole screen
    // (full_screen_window.h), and come back.
    void SetFullScreen(bool on);
    // The full screen window while the panes are in it, else null.
    QWidget* FullScreenWindow() const;
    // The composed picture's panes while the mode is a composed one, else null.
    CKAnaglyphPanes* AnaglyphPanes() const;
    // The energy graph window once the command opened it and until it is closed, else null.
    CKEnergyGraphWindow* EnergyGraph() const;

    // The frame is a window from its creation until DestroyWindow.
    BOOL IsWindow() const override { return !destroyed; }
    UINT SetTimer(UINT id, UINT elapseMilliseconds) override;
    BOOL KillTimer(UINT id) override;
    // The program never paints into a frame.
    CDC* GetDC() override { return nullptr; }
    void ReleaseDC(CDC*) override {}

    void OnUpdateFrameTitle() override;
    void ActivateFrame() override;
    void DestroyWindow() override;

    BOOL OnCmdMsg(UINT id, CmdCall call, CCmdUI* ui) override;

protected:
    void timerEvent(QTimerEvent* event) override;
    // Closing the frame closes its document (after asking about unsaved changes).
    void closeEvent(QCloseEvent* event) override;

private:
    void OnTimer();
    void OnSwitchPane(UINT id);
    void OnEnergyGraph(UINT id);
    void OnFullScreen(UINT id);
    void OnUpdateFullScreen(CCmdUI& ui);

    static const CommandEntry<CKChildFrame> kCommands[];

    CWindowTimers timers{*this};
    std::array<QPointer<CKView>, 2> panes;
    QPointer<CKView> activeView;
    StereoMode stereoMode = StereoMode::Parallel;
    // What holds the views outside the splitter's two panes (the composed picture, the views at
    // the eyes' width); null in parallel and cross.
    QPointer<QWidget> holder;
    QPointer<CKAnaglyphPanes> anaglyph;
    QPointer<QSplitter> splitter;
    QPointer<QWidget> fullScreen;
    QPointer<CKEnergyGraphWindow> energyGraph;
    bool destroyed = false;
};
