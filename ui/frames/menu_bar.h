// The pop-up menus of a menu resource, built from its table with the program's actions: the items in
// order with their separators (none collapsed), the item texts with their mnemonics and, after a
// tab, the name of the shortcut key. The recent-file place holder is followed by the actions of the
// other recent-file entries, which the main frame shows while the list has files for them.
#pragma once

#include "platform/core/types.h"

#include <vector>

class CKCommandActions;
class QMenu;
class QWidget;

namespace res {
struct MenuResource;
}

struct CKMenu {
    UINT id = 0;
    std::vector<QMenu*> popups;  // the menu bar, left to right
    QMenu* windowMenu = nullptr; // the pop-up to which the list of open windows is appended
};

CKMenu BuildMenu(const res::MenuResource& resource, CKCommandActions& actions, QWidget* parent);

// Gives the actions the item texts of this menu.
void ApplyMenuTexts(const res::MenuResource& resource, CKCommandActions& actions);
