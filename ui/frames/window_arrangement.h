// The window commands of the MDI area: cascade, tile one above the other, tile side by side and
// arrange the minimised windows along the bottom; and the list of open document windows that the
// window menu ends with.
#pragma once

class QMdiArea;
class QMenu;

void CascadeWindows(QMdiArea& area);
// Each window that is not minimised gets the full width and an equal share of the height.
void TileWindowsStacked(QMdiArea& area);
// Each window that is not minimised gets the full height and an equal share of the width.
void TileWindowsSideBySide(QMdiArea& area);
// The minimised windows in a row along the bottom edge, from the left.
void ArrangeIcons(QMdiArea& area);

// Appends a separator and one checkable entry per open window ("&1 Kovi1", the active one checked)
// to menu, replacing the entries a previous call added. Choosing an entry activates its window.
void FillWindowList(QMenu& menu, QMdiArea& area);
