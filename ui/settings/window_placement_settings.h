// The main window's placement in the registry: the five values of the key "Placement" (show command,
// flags, minimised and maximised positions, normal rectangle), and fitting a restored rectangle into
// the work area. key is the already opened "Placement" key.
#pragma once

#include "platform/core/types.h"
#include "platform/qt/window_placement.h"

class CKRegistryKey;
class QWidget;

// The stored placement over current, value by value; the normal rectangle is fitted to the work area.
WINDOWPLACEMENT LoadWindowPlacement(const CKRegistryKey& key, const WINDOWPLACEMENT& current);
// Places window as stored; a showCmd other than SW_SHOWNORMAL and -1 replaces the stored one.
bool RestoreWindowPlacement(const CKRegistryKey& key, QWidget* window, int showCmd);
// Writes the window's placement; a minimised window is stored as normal, a maximised one with
// WPF_RESTORETOMAXIMIZED. Gives false, writing nothing, when the normal rectangle is empty.
bool SaveWindowPlacement(const CKRegistryKey& key, const QWidget* window);
// Moves rect (workspace coordinates) into the work area without resizing it: first back from the
// right and bottom edges, then from the left and top ones, so that a rectangle larger than the work
// area ends at its top-left corner. Unchanged when there is no work area.
void FitToWorkArea(RECT& rect);
