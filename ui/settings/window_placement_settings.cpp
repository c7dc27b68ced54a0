// Loading, restoring and saving the window placement, and fitting it to the work area.
#include "ui/settings/window_placement_settings.h"

#include "platform/qt/registry_store.h"
#include "ui/settings/registry_key.h"
#include "ui/settings/registry_names.h"
#include "ui/settings/registry_values.h"

using namespace RegistryNames;

// Carries the main window's placement between the window and the registry. Loading starts from the
// window's current placement, replaces what is stored and moves the normal rectangle into the work
// area; restoring then applies the result to the window. Saving goes the other way, adjusting the
// placement so that the window does not come back minimised.
WINDOWPLACEMENT LoadWindowPlacement(const CKRegistryKey& key, const WINDOWPLACEMENT& current) {
    WINDOWPLACEMENT placement = current;
    placement.length = sizeof(WINDOWPLACEMENT);
    placement.showCmd = UINT(key.GetInt(showCommandValue, LONG(current.showCmd)));
    placement.flags = UINT(key.GetInt(flagsValue, LONG(current.flags)));
    placement.ptMinPosition = GetPoint(key, minPositionValue, current.ptMinPosition);
    placement.ptMaxPosition = GetPoint(key, maxPositionValue, current.ptMaxPosition);
    placement.rcNormalPosition = GetRect(key, normalPositionValue, current.rcNormalPosition);
    FitToWorkArea(placement.rcNormalPosition);
    return placement;
}

bool RestoreWindowPlacement(const CKRegistryKey& key, QWidget* window, int showCmd) {
    WINDOWPLACEMENT current;
    if (!GetWindowPlacement(window, &current))
        return false;
    WINDOWPLACEMENT placement = LoadWindowPlacement(key, current);
    // SW_SHOWNORMAL counts as no particular wish, so a window saved maximised opens maximised
    // again at an ordinary start. Another command, such as a request to start minimised, wins over
    // the stored one.
    if (showCmd != SW_SHOWNORMAL && showCmd != -1)
        placement.showCmd = UINT(showCmd);
    return SetWindowPlacement(window, &placement);
}

bool SaveWindowPlacement(const CKRegistryKey& key, const QWidget* window) {
    WINDOWPLACEMENT placement;
    if (!GetWindowPlacement(window, &placement))
        return false;
    const RECT& normal = placement.rcNormalPosition;
    // Tested before the first write, so an empty rectangle leaves the stored placement untouched.
    if (normal.right <= normal.left || normal.bottom <= normal.top)
        return false;
    // The flags are rebuilt from the window's present state, so none reported by
    // GetWindowPlacement are stored.
    placement.flags = 0;
    if (IsZoomed(window))
        placement.flags = WPF_RESTORETOMAXIMIZED;
    else if (IsIconic(window))
        placement.showCmd = SW_SHOWNORMAL;
    // The values and the keys of the points and the rectangle reach the file in one rewrite.
    const RegistryStore::Batch batch;
    // The writes are chained, so the first failure skips the rest and gives false; values already
    // written are not taken back.
    return SetInt(key, showCommandValue, LONG(placement.showCmd)) &&
           SetInt(key, flagsValue, LONG(placement.flags)) &&
           SetPoint(key, minPositionValue, placement.ptMinPosition) &&
           SetPoint(key, maxPositionValue, placement.ptMaxPosition) &&
           SetRect(key, normalPositionValue, placement.rcNormalPosition);
}

void FitToWorkArea(RECT& rect) {
    RECT area;
    if (!GetWorkArea(area))
        return;
    // Only the size of the work area matters, because workspace coordinates have their origin at
    // its top-left corner.
    const LONG width = area.right - area.left;
    const LONG height = area.bottom - area.top;
    // Moves opposite edges by the same amount, which keeps the rectangle's size.
    const auto shift = [&rect](LONG dx, LONG dy) {
        rect.left += dx;
        rect.right += dx;
        rect.top += dy;
        rect.bottom += dy;
    };
    // With a work area 1000 wide, a rectangle from 900 to 1200 moves left by 200 and ends up from
    // 700 to 1000.
    if (rect.right > width)
        shift(-(rect.right - width), 0);
    if (rect.bottom > height)
        shift(0, -(rect.bottom - height));
    // This comes after the right edge so that it has the last word: at width 1000, a rectangle
    // from 0 to 1200 first becomes -200 to 1000, then returns to 0 to 1200 with its left edge
    // visible.
    if (rect.left < 0)
        shift(-rect.left, 0);
    if (rect.top < 0)
        shift(0, -rect.top);
}
