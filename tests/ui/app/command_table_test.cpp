// The command tables of every target on the route against the resource tables: each command of the
// menus, the tool bar and the keys has exactly one row, each row's menu place is where its item
// stands in menus 128 and 129, and each row's prompt is a string of the string table.
#include "platform/qt/document.h"
#include "res/accelerators.h"
#include "res/framework_ids.h"
#include "res/menus.h"
#include "res/resource_ids.h"
#include "res/strings.h"
#include "res/toolbar.h"
#include "ui/app/app.h"
#include "ui/dialogs/dialog_table.h"
#include "ui/frames/child_frame.h"
#include "ui/frames/main_frame.h"
#include "window_document/document.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

struct Row {
    std::string target;
    UINT first;
    UINT last;
    UINT prompt;
    MenuPlace menu;
};

template <typename Target> void AddRows(std::vector<Row>& rows, const char* target) {
    for (const CommandEntry<Target>& entry : Target::CommandTable())
        rows.push_back({target, entry.first, entry.last, entry.prompt, entry.menu});
}

std::vector<Row> AllRows() {
    std::vector<Row> rows;
    AddRows<CDocument>(rows, "CDocument");
    AddRows<CKDocument>(rows, "CKDocument");
    AddRows<CKChildFrame>(rows, "CKChildFrame");
    AddRows<CKMainFrame>(rows, "CKMainFrame");
    AddRows<CKApp>(rows, "CKApp");
    // A settings dialog that opens by its own command stands for the document's row of that command,
    // with its item in the settings pop-up.
    for (const CKDialogRow& dialog : DialogTable())
        if (dialog.open)
            rows.push_back({std::string("dialog ") + dialog.name, dialog.command, dialog.command,
                            dialog.command, MenuPlace{-1, res::kSettingsMenu}});
    return rows;
}

void CollectItems(std::span<const res::MenuItem> items, int popup, std::map<UINT, std::set<int>>& places) {
    for (const res::MenuItem& item : items) {
        if (!item.items.empty())
            CollectItems(item.items, popup, places);
        else if (item.id != 0)
            places[item.id].insert(popup);
    }
}

// For each command id in the menu, the indices of the pop-ups of the menu bar that hold it.
std::map<UINT, std::set<int>> MenuPlaces(UINT menuId) {
    std::map<UINT, std::set<int>> places;
    const res::MenuResource* menu = res::FindMenu(menuId);
    EXPECT_NE(menu, nullptr) << menuId;
    if (menu)
        for (size_t i = 0; i < menu->popups.size(); ++i)
            CollectItems(menu->popups[i].items, static_cast<int>(i), places);
    return places;
}

std::set<int> Expected(int popup) {
    return popup < 0 ? std::set<int>{} : std::set<int>{popup};
}

} // namespace

TEST(CommandTables, EveryCommandOfTheMenusToolBarAndKeysHasExactlyOneRow) {
    std::set<UINT> ids;
    for (UINT menu : {res::IDR_MAINFRAME, res::IDR_KOVITYPE})
        for (const auto& [id, popups] : MenuPlaces(menu))
            ids.insert(id);
    for (const res::ToolBarButton& button : res::FindToolBar(res::IDR_MAINFRAME)->buttons)
        if (button.command != res::ID_SEPARATOR)
            ids.insert(button.command);
    for (const res::Accelerator& key : res::FindAcceleratorTable(res::IDR_MAINFRAME)->entries)
        ids.insert(key.command);
    ASSERT_GT(ids.size(), 30u);

    const std::vector<Row> rows = AllRows();
    for (UINT id : ids) {
        std::vector<std::string> holders;
        for (const Row& row : rows)
            if (id >= row.first && id <= row.last)
                holders.push_back(row.target);
        EXPECT_EQ(holders.size(), 1u) << "command " << id << " has " << holders.size() << " rows";
    }
}

TEST(CommandTables, EachRowsMenuPlaceAndPromptAreThoseOfTheResourceTables) {
    const std::map<UINT, std::set<int>> frameMenu = MenuPlaces(res::IDR_MAINFRAME);
    const std::map<UINT, std::set<int>> documentMenu = MenuPlaces(res::IDR_KOVITYPE);
    const auto placesOf = [](const std::map<UINT, std::set<int>>& menu, UINT id) {
        const auto it = menu.find(id);
        return it == menu.end() ? std::set<int>{} : it->second;
    };
    for (const Row& row : AllRows()) {
        SCOPED_TRACE(row.target + " row of command " + std::to_string(row.first));
        // The item of a run of ids (the recent files) is its first id's.
        EXPECT_EQ(placesOf(frameMenu, row.first), Expected(row.menu.frameMenu));
        EXPECT_EQ(placesOf(documentMenu, row.first), Expected(row.menu.documentMenu));
        for (UINT id = row.first; id <= row.last; ++id) {
            if (row.prompt == 0)
                EXPECT_EQ(res::LoadResourceString(id), nullptr) << "a string the row does not name";
            else
                EXPECT_NE(res::LoadResourceString(row.prompt + (id - row.first)), nullptr) << id;
        }
    }
}
