// The dialog template objects, one per dialog, defined in the dialogs_*.cpp tables; the dialog table
// (ui/dialogs/dialog_table.h) lists them.
#pragma once

#include "res/dialogs.h"

namespace res {

extern const DialogTemplate kAboutDialog;         // 200, "Version"
extern const DialogTemplate kObjectsDialog;       // 201
extern const DialogTemplate kScreenDialog;        // 202
extern const DialogTemplate kTimerDialog;         // 203, "Timer"
extern const DialogTemplate kColorsDialog;        // 204
extern const DialogTemplate kDrawModeDialog;      // 205
extern const DialogTemplate kRandomObjectsDialog; // 206, "Random Objects"
extern const DialogTemplate kPhysicsDialog;       // 207, beyond the original program's

} // namespace res
