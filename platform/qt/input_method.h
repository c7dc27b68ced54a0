// The input method manager's open state on Qt: every widget has its own input context, which is open
// when the widget takes text from the input method (Qt::WA_InputMethodEnabled).
#pragma once

#include "platform/core/types.h"

class QWidget;

struct HIMC__;
using HIMC = HIMC__*;

// The input context of a widget, or null for none; release it again with ImmReleaseContext.
HIMC ImmGetContext(QWidget* widget);
BOOL ImmReleaseContext(QWidget* widget, HIMC context);
BOOL ImmGetOpenStatus(HIMC context);
// Opens or closes the input method for the context's widget and tells the platform's input method.
BOOL ImmSetOpenStatus(HIMC context, BOOL open);
