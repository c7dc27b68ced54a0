// System colours and metrics, whose values the host sets: the window program from the desktop, the
// batch mode and the tests the classic values (a 1024 x 768 screen, black on white, grey buttons).
#pragma once

#include "platform/core/types.h"

enum SysColorIndex : int {
    COLOR_WINDOW = 5,
    COLOR_BTNFACE = 15,
    COLOR_BTNSHADOW = 16,
    COLOR_BTNTEXT = 18,
};

enum SystemMetricIndex : int {
    SM_CXSCREEN = 0,
    SM_CYSCREEN = 1,
};

COLORREF GetSysColor(int index);
int GetSystemMetrics(int index);

// Host side: replace one value, or return every value to the classic defaults.
void SetSysColor(int index, COLORREF color);
void SetSystemMetric(int index, int value);
void ResetSystemValues();
