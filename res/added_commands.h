// The commands and strings beyond the original program's as data: the rows of
// res/added_command_rows.h, which also name their ids (res/resource_ids.h). The menus, the string
// table and the accelerator table end their lists with these rows, after the original program's
// entries, whose bytes and order stay as they were.
#pragma once

#include "res/resource_ids.h"
#include "res/translatable.h"
#include "res/win32_constants.h"

#include <span>

namespace res {

// The lists of items that an added command's item can end (bits, any number of them), and how the
// item stands there.
enum AddedPlace : unsigned {
    kNoItem = 0,
    kInMainFileMenu = 1u << 0, // menu 128, while no document is open
    kInMainViewMenu = 1u << 1,
    kInMainHelpMenu = 1u << 2,
    kInDocumentFileMenu = 1u << 3, // menu 129, while a document window is active
    kInDocumentViewMenu = 1u << 4,
    kInSettingsMenu = 1u << 5,
    kInWindowMenu = 1u << 6,
    kInDocumentHelpMenu = 1u << 7,
    kInStereoMenu = 1u << 8,   // the viewing modes, in both view menus
    kInLanguageMenu = 1u << 9, // the interface languages, in both view menus
    kInExampleMenu = 1u << 10, // the examples, in both help menus
    kInHelpMenus = kInMainHelpMenu | kInDocumentHelpMenu,
    kItemLists = (1u << 11) - 1,
    kSeparatorBefore = 1u << 11, // a separator goes before the item in each of its lists
    kGrayed = 1u << 12,          // the item is grayed (a place holder)
};

// Modifiers of an accelerator key.
inline constexpr BYTE kPlain = FVIRTKEY;
inline constexpr BYTE kCtrl = FVIRTKEY | FCONTROL;
inline constexpr BYTE kShift = FVIRTKEY | FSHIFT;

struct AddedKey {
    BYTE flags = 0; // 0: no key
    WORD key = 0;
};
constexpr AddedKey Key(BYTE flags, WORD key) {
    return {flags, key};
}
inline constexpr AddedKey kNoKey{};

struct AddedCommand {
    UINT id;
    UINT ids;             // the ids id to id + ids - 1 share the row's item place, string and key
    unsigned place;       // AddedPlace bits
    const char* menuText; // nullptr without an item
    const char* string;   // prompt and tool tip, or a plain string
    AddedKey key;

    constexpr bool Holds(UINT other) const { return other >= id && other - id < ids; }
};

inline constexpr AddedCommand kAddedCommands[] = {
#define KOVI_ADDED_COMMAND(name, id, ids, place, menuText, string, key)                                      \
    {name, ids, place, menuText, string, key},
#include KOVI_ADDED_COMMAND_ROWS
#undef KOVI_ADDED_COMMAND
};

// The row that holds this id, or nullptr.
constexpr const AddedCommand* FindAddedCommand(UINT id) {
    for (const AddedCommand& row : kAddedCommands) {
        if (row.Holds(id)) {
            return &row;
        }
    }
    return nullptr;
}

namespace added_commands_checks {

constexpr bool RowsAreWellFormed() {
    for (const AddedCommand& row : kAddedCommands) {
        const bool hasItem = (row.place & kItemLists) != 0;
        if (row.ids == 0 || hasItem != (row.menuText != nullptr) ||
            ((row.place & ~kItemLists) != 0 && !hasItem)) {
            return false;
        }
        for (const AddedCommand& other : kAddedCommands) {
            if (&other != &row && (other.Holds(row.id) || row.Holds(other.id))) {
                return false;
            }
        }
    }
    return true;
}
static_assert(RowsAreWellFormed(),
              "each added row needs ids of its own and an item text exactly when it has a place");

} // namespace added_commands_checks

} // namespace res
