// Menus 128 (shown while no document is open) and 129 (while a document window is active): the
// pop-ups of the menu bar in order, each with its items in order. Texts carry their mnemonics ("&")
// and, after a tab, the name of the item's shortcut key.
#pragma once

#include "platform/core/types.h"

#include <span>

namespace res {

struct MenuItem {
    UINT id = 0;                     // command id; 0 for pop-ups and separators
    const char* text = nullptr;      // nullptr for separators
    UINT flags = 0;                  // MF_POPUP, MF_SEPARATOR, MF_GRAYED
    std::span<const MenuItem> items; // the items of a pop-up
};

struct MenuResource {
    UINT id;
    std::span<const MenuItem> popups; // the menu bar, left to right
};

// The pop-ups of menu 128 and of menu 129, left to right: the menu places of the command tables.
enum MainFramePopup : int { kMainFileMenu, kMainViewMenu, kMainHelpMenu };
enum DocumentPopup : int {
    kDocumentFileMenu,
    kDocumentViewMenu,
    kSettingsMenu,
    kWindowMenu,
    kDocumentHelpMenu
};

// The menu with this resource id, or nullptr.
const MenuResource* FindMenu(UINT id);

} // namespace res
