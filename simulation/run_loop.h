// The document's side of the run loop, without any window toolkit: the views that a timer message
// draws into, the eye of a view from its place in the view list, start and pause. CKDocument calls
// these with its views.
#pragma once

#include "display/screen.h"
#include "platform/core/types.h"

#include <optional>
#include <vector>

class CDC;
class CKSimulation;
class CWnd;

struct CKViewPair {
    CWnd* left;
    CWnd* right;
};

// The views that a timer message draws into: the first two of the list, the left pane and then the
// right one. With fewer than two there is no pair, and the message is not ticked.
std::optional<CKViewPair> TickedViews(const std::vector<CWnd*>& views);

// The left eye when an even number of views precede `window` in the list (all of them when it is not
// there), else the right eye: the first view, the left pane, shows the left eye.
Eye EyeOfView(const std::vector<CWnd*>& views, const CWnd* window);

// A repaint of the view that owns `dc`, for that view's eye.
void DrawView(CKSimulation& simulation, CDC& dc, const std::vector<CWnd*>& views);

// Start sets the run's timer on the active child frame (nothing happens without one); pause stops it.
void StartRun(CKSimulation& simulation, CWnd* activeFrame);
void PauseRun(CKSimulation& simulation);
