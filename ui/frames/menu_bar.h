// The pop-up menus of a menu resource, built from its table with the program's actions: the items in
// order with their separators (none collapsed), the item texts with their mnemonics and, after a
// tab, the name of the shortcut key. The recent-file place holder is followed by the actions of the
// other recent-file entries, which the main frame shows while the list has files for them, and the
// first language by the other interface languages. The texts are in the interface language.
#pragma once

#include "platform/core/types.h"

#include <utility>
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
    std::vector<std::pair<QMenu*, const char*>> titles; // every pop-up, nested ones too, and its text
};

CKMenu BuildMenu(const res::MenuResource& resource, CKCommandActions& actions, QWidget* parent);

// Gives the pop-ups of the built menu and the actions the texts of this menu, in the interface
// language.
void ApplyMenuTexts(const res::MenuResource& resource, const CKMenu& built, CKCommandActions& actions);
