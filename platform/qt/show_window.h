// ShowWindow on a top-level widget: the window system's show commands (window_placement.h) as Qt
// window states. -1 stands for no show command: the window is shown in the state it has.
#pragma once

#include "platform/core/types.h"

class QWidget;

// FALSE for a command that is not a show command; the window is not touched then.
BOOL ShowWindow(QWidget* window, int showCommand);
