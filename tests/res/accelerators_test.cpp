// Accelerator table 128: the set of keys and their commands, and its agreement with the shortcut
// names that the menu items show after a tab.
#include "res/accelerators.h"
#include "res/framework_ids.h"
#include "res/menus.h"
#include "res/resource_ids.h"
#include "res/win32_constants.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <tuple>

namespace {

using namespace res;

// "Ctrl+", "Shift+" and "Alt+" before the key's name, as menus write shortcuts.
std::string KeyName(const Accelerator& a) {
    std::string name;
    if (a.flags & FCONTROL) {
        name += "Ctrl+";
    }
    if (a.flags & FSHIFT) {
        name += "Shift+";
    }
    if (a.flags & FALT) {
        name += "Alt+";
    }
    switch (a.key) {
    case VK_PRIOR:
        return name + "PageUp";
    case VK_NEXT:
        return name + "PageDown";
    case VK_LEFT:
        return name + "Left";
    case VK_UP:
        return name + "Up";
    case VK_RIGHT:
        return name + "Right";
    case VK_DOWN:
        return name + "Down";
    case VK_F5:
        return name + "F5";
    case VK_F6:
        return name + "F6";
    case VK_F10:
        return name + "F10";
    case VK_F11:
        return name + "F11";
    default:
        return name + std::string(1, char(a.key));
    }
}

using Entry = std::tuple<std::string, UINT>; // key name, command

std::set<Entry> TableEntries() {
    std::set<Entry> out;
    const AcceleratorTable* table = FindAcceleratorTable(IDR_MAINFRAME);
    if (table) {
        for (const Accelerator& a : table->entries) {
            out.insert({KeyName(a), a.command});
        }
    }
    return out;
}

TEST(Accelerators, TableHoldsExactlyTheseKeys) {
    const std::set<Entry> expected = {
        {"Ctrl+N", 57600},
        {"Ctrl+O", 57601},
        {"Ctrl+S", 57603},
        {"Down", 32779},
        {"Ctrl+Down", 32781},
        {"F6", 57680},
        {"Shift+F6", 57681},
        {"Left", 32776},
        {"PageDown", 32774},
        {"PageUp", 32775},
        {"Right", 32778},
        {"Up", 32777},
        {"Ctrl+Up", 32780},
        // The keys beyond the original program's: fit, full screen, eyes wider and narrower,
        {"Ctrl+F", 32799},
        {"F11", 32800},
        {"Ctrl+Right", 32801},
        {"Ctrl+Left", 32802},
        // Start or pause, and a step.
        {"F5", 32813},
        {"F10", 32814},
    };
    EXPECT_EQ(TableEntries(), expected);
}

TEST(Accelerators, EveryEntryIsAVirtualKeyUsedOnce) {
    const AcceleratorTable* table = FindAcceleratorTable(IDR_MAINFRAME);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->entries.size(), 19u);
    std::set<std::pair<BYTE, WORD>> keys;
    for (const Accelerator& a : table->entries) {
        SCOPED_TRACE(KeyName(a));
        EXPECT_TRUE(a.flags & FVIRTKEY);
        EXPECT_EQ(a.flags & ~(FVIRTKEY | FSHIFT | FCONTROL | FALT), 0);
        EXPECT_TRUE(keys.insert({a.flags, a.key}).second) << "key bound twice";
    }
}

// The shortcut that a menu item names after its tab is the key that sends its command, and every key
// except pane switching (which has no menu item) is named by the item of its command.
TEST(Accelerators, MenuShortcutNamesMatchTheTable) {
    const std::set<Entry> table = TableEntries();
    std::set<Entry> named;
    for (UINT menuId : {IDR_MAINFRAME, IDR_KOVITYPE}) {
        for (const MenuItem& popup : FindMenu(menuId)->popups) {
            for (const MenuItem& item : popup.items) {
                const char* tab = item.text ? std::strchr(item.text, '\t') : nullptr;
                if (!tab) {
                    continue;
                }
                SCOPED_TRACE(item.text);
                const Entry entry{tab + 1, item.id};
                EXPECT_EQ(table.count(entry), 1u);
                named.insert(entry);
            }
        }
    }
    for (const Entry& entry : table) {
        const UINT command = std::get<1>(entry);
        if (command == ID_NEXT_PANE || command == ID_PREV_PANE) {
            continue;
        }
        EXPECT_EQ(named.count(entry), 1u) << std::get<0>(entry) << " is not shown in any menu";
    }
}

TEST(Accelerators, UnknownIdHasNoTable) {
    EXPECT_EQ(FindAcceleratorTable(129), nullptr);
    EXPECT_EQ(FindAcceleratorTable(0), nullptr);
}

} // namespace
