// The rows of the commands beyond the original program's against the tables built from them: each
// row's item ends every list its place names, in the rows' order, with its separator and its grey,
// and stands in no other list; each id of a row gives the row's string.
#include "res/added_commands.h"
#include "res/menus.h"
#include "res/resource_ids.h"
#include "res/strings.h"
#include "res/win32_constants.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

namespace {

using namespace res;

// The nested pop-up that holds this id, searched depth first.
std::span<const MenuItem> ListHolding(std::span<const MenuItem> items, UINT id) {
    for (const MenuItem& item : items) {
        if (item.id == id)
            return items;
        if (!item.items.empty())
            if (std::span<const MenuItem> found = ListHolding(item.items, id); !found.empty())
                return found;
    }
    return {};
}

std::span<const MenuItem> TopLevel(UINT menu, int popup) {
    return FindMenu(menu)->popups[static_cast<std::size_t>(popup)].items;
}

struct List {
    AddedPlace place;
    std::span<const MenuItem> items;
};

std::vector<List> Lists() {
    const std::span<const MenuItem> documentView = TopLevel(IDR_KOVITYPE, kDocumentViewMenu);
    return {
        {kInMainFileMenu, TopLevel(IDR_MAINFRAME, kMainFileMenu)},
        {kInMainViewMenu, TopLevel(IDR_MAINFRAME, kMainViewMenu)},
        {kInMainHelpMenu, TopLevel(IDR_MAINFRAME, kMainHelpMenu)},
        {kInDocumentFileMenu, TopLevel(IDR_KOVITYPE, kDocumentFileMenu)},
        {kInDocumentViewMenu, documentView},
        {kInSettingsMenu, TopLevel(IDR_KOVITYPE, kSettingsMenu)},
        {kInWindowMenu, TopLevel(IDR_KOVITYPE, kWindowMenu)},
        {kInDocumentHelpMenu, TopLevel(IDR_KOVITYPE, kDocumentHelpMenu)},
        {kInStereoMenu, ListHolding(documentView, ID_VIEW_STEREO_PARALLEL)},
        {kInLanguageMenu, ListHolding(documentView, ID_VIEW_LANGUAGE_FIRST)},
        {kInExampleMenu, ListHolding(TopLevel(IDR_KOVITYPE, kDocumentHelpMenu), ID_HELP_EXAMPLE_FIRST)},
    };
}

std::string Describe(const MenuItem& item) {
    if (item.flags & MF_SEPARATOR)
        return "—";
    return std::to_string(item.id) + " " + item.text + (item.flags & MF_GRAYED ? " (grayed)" : "");
}

TEST(AddedCommands, EachRowsItemEndsTheListsOfItsPlaceInTheRowsOrder) {
    const std::vector<List> lists = Lists();
    ASSERT_EQ(lists.size(), 11u); // one for each place bit
    for (const List& list : lists) {
        SCOPED_TRACE("place bit " + std::to_string(list.place));
        ASSERT_FALSE(list.items.empty());
        std::vector<std::string> expected;
        for (const AddedCommand& row : kAddedCommands) {
            if (!(row.place & list.place))
                continue;
            if (row.place & kSeparatorBefore)
                expected.push_back("—");
            expected.push_back(Describe({row.id, row.menuText, row.place & kGrayed ? MF_GRAYED : 0u, {}}));
        }
        ASSERT_LE(expected.size(), list.items.size());
        std::vector<std::string> tail;
        for (std::size_t i = list.items.size() - expected.size(); i < list.items.size(); ++i)
            tail.push_back(Describe(list.items[i]));
        EXPECT_EQ(tail, expected);
        // No added command stands among the original items before them.
        for (std::size_t i = 0; i < list.items.size() - expected.size(); ++i)
            EXPECT_EQ(FindAddedCommand(list.items[i].id), nullptr) << Describe(list.items[i]);
    }
}

TEST(AddedCommands, EveryIdOfARowGivesItsString) {
    for (const AddedCommand& row : kAddedCommands) {
        SCOPED_TRACE(row.id);
        for (UINT id = row.id; id < row.id + row.ids; ++id)
            EXPECT_EQ(LoadResourceString(id), row.string);
        EXPECT_NE(FindAddedCommand(row.id + row.ids), &row);
    }
    EXPECT_EQ(LoadResourceString(ID_VIEW_LANGUAGE_LAST), LoadResourceString(ID_VIEW_LANGUAGE_FIRST));
}

} // namespace
