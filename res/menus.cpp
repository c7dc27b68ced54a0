// Menus 128 and 129 as data: the original program's items, each list followed by the items of the
// added commands' rows (res/added_command_rows.h) for its place.
#include "res/menus.h"

#include "res/added_commands.h"
#include "res/framework_ids.h"
#include "res/resource_ids.h"
#include "res/translatable.h"
#include "res/win32_constants.h"

#include <array>
#include <cstddef>

namespace res {
namespace {

// Builds both menu bars at compile time, from the leaves up: small helpers make single items, each
// list is joined with the added commands that belong to it, pop-ups refer to the finished lists,
// and the resource table refers to the pop-ups. The links from menu to pop-ups and from pop-up to
// items are spans into other constant arrays, not copies, so a list must be declared before the
// pop-up that uses it and must have static storage. FindMenu only searches the finished table, and
// the pointer it returns stays valid for the life of the program.
constexpr MenuItem Item(UINT id, const char* text) {
    return {id, text, 0, {}};
}
constexpr MenuItem Grayed(UINT id, const char* text) {
    return {id, text, MF_GRAYED, {}};
}
constexpr MenuItem Separator() {
    return {0, nullptr, MF_SEPARATOR, {}};
}
// The id stays 0 because choosing a pop-up only opens it. The span holds just a pointer and a
// length, so the items passed must outlive the menu; the namespace-level arrays below do.
constexpr MenuItem Popup(const char* text, std::span<const MenuItem> items) {
    return {0, text, MF_POPUP, items};
}

// The items that the added commands' rows put at the end of the list of this place.
constexpr std::size_t AddedItemCount(AddedPlace list) {
    std::size_t count = 0;
    for (const AddedCommand& row : kAddedCommands) {
        // The place is a set of bits: one row can name several lists and is then counted, and
        // later added, in each of them.
        if (row.place & list) {
            // A row with kSeparatorBefore takes two slots, the separator and the item.
            count += row.place & kSeparatorBefore ? 2 : 1;
        }
    }
    return count;
}

// A list of items: the original items given, then the added commands' items of that place.
template <AddedPlace list, std::size_t own>
constexpr std::array<MenuItem, own + AddedItemCount(list)> WithAddedItems(const MenuItem* ownItems) {
    // The size is exact, so the loops below must fill it under the same conditions that
    // AddedItemCount counts by. For 6 own items and two matching rows, one of them with
    // kSeparatorBefore, it is 6 + 1 + 2 = 9, and next ends at 9. A row counted but not written
    // would leave an empty item at the end; one written but not counted would run past the array
    // and stop the constant evaluation.
    std::array<MenuItem, own + AddedItemCount(list)> items{};
    std::size_t next = 0;
    for (; next < own; ++next) {
        items[next] = ownItems[next];
    }
    for (const AddedCommand& row : kAddedCommands) {
        if (!(row.place & list)) {
            continue;
        }
        if (row.place & kSeparatorBefore) {
            items[next++] = Separator();
        }
        // The items span stays empty: an added row can be a command but not a pop-up.
        items[next++] = {row.id, row.menuText, row.place & kGrayed ? MF_GRAYED : 0u, {}};
    }
    return items;
}
// Lets the compiler count the original items from the array's type. The call passes a pointer,
// which cannot bind to an array reference, so it reaches the overload above and does not recurse.
template <AddedPlace list, std::size_t own> constexpr auto WithAddedItems(const MenuItem (&ownItems)[own]) {
    return WithAddedItems<list, own>(&ownItems[0]);
}
// A pop-up that holds added items only.
template <AddedPlace list> constexpr auto AddedItems() {
    // C++ has no arrays of length 0, hence the pointer overload with own set to 0: the copy loop
    // ends at once and nullptr is not read.
    return WithAddedItems<list, 0>(nullptr);
}

// The menu of the main frame while no document is open.
constexpr MenuItem kOriginalMainFrameFileItems[] = {
    Item(ID_FILE_NEW, Translatable("Menu", "新規作成(&N)\tCtrl+N")),
    Item(ID_FILE_OPEN, Translatable("Menu", "開く(&O)...\tCtrl+O")),
    Separator(),
    Grayed(ID_FILE_MRU_FILE1, Translatable("Menu", "最新のﾌｧｲﾙ")),
    Separator(),
    Item(ID_APP_EXIT, Translatable("Menu", "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)")),
};
constexpr auto kMainFrameFileItems = WithAddedItems<kInMainFileMenu>(kOriginalMainFrameFileItems);

// The viewing modes of every document window, at the end of both view pop-ups.
constexpr MenuItem kOriginalStereoItems[] = {
    Item(ID_VIEW_STEREO_PARALLEL, Translatable("Menu", "平行法(&P)")),
    Item(ID_VIEW_STEREO_CROSS, Translatable("Menu", "交差法(&C)")),
    Item(ID_VIEW_STEREO_ANAGLYPH, Translatable("Menu", "ｱﾅｸﾞﾘﾌ(&A)")),
};
// Both view pop-ups point to this one array, so a change here shows in the main frame's menu and
// in the document's.
constexpr auto kStereoItems = WithAddedItems<kInStereoMenu>(kOriginalStereoItems);

// The interface languages and the examples, pop-ups beyond the original program's after the
// viewing modes and after the about item.
constexpr auto kLanguageItems = AddedItems<kInLanguageMenu>();
constexpr auto kExampleItems = AddedItems<kInExampleMenu>();

constexpr MenuItem kOriginalMainFrameViewItems[] = {
    Item(ID_VIEW_TOOLBAR, Translatable("Menu", "ﾂｰﾙ ﾊﾞｰ(&T)")),
    Item(ID_VIEW_STATUS_BAR, Translatable("Menu", "ｽﾃｰﾀｽ ﾊﾞｰ(&S)")),
    Separator(),
    Popup(Translatable("Menu", "立体視の方法(&M)"), kStereoItems),
    Popup(Translatable("Menu", "言語 - Language(&G)"), kLanguageItems),
};
constexpr auto kMainFrameViewItems = WithAddedItems<kInMainViewMenu>(kOriginalMainFrameViewItems);

constexpr MenuItem kOriginalMainFrameHelpItems[] = {
    Item(ID_APP_ABOUT, Translatable("Menu", "ﾊﾞｰｼﾞｮﾝ情報(Kovi) (&A)...")),
    Separator(),
    Popup(Translatable("Menu", "ｻﾝﾌﾟﾙ(&E)"), kExampleItems),
};
constexpr auto kMainFrameHelpItems = WithAddedItems<kInMainHelpMenu>(kOriginalMainFrameHelpItems);

// The order must follow MainFramePopup in res/menus.h, whose values are positions in this list:
// file 0, view 1, help 2.
constexpr MenuItem kMainFramePopups[] = {
    Popup(Translatable("Menu", "ﾌｧｲﾙ(&F)"), kMainFrameFileItems),
    Popup(Translatable("Menu", "表示(&V)"), kMainFrameViewItems),
    Popup(Translatable("Menu", "ﾍﾙﾌﾟ(&H)"), kMainFrameHelpItems),
};

// The menu while a document window is active. The platform appends the list of open document
// windows to the window pop-up.
constexpr MenuItem kOriginalDocumentFileItems[] = {
    Item(ID_FILE_NEW, Translatable("Menu", "新規作成(&N)\tCtrl+N")),
    Item(ID_FILE_OPEN, Translatable("Menu", "開く(&O)...\tCtrl+O")),
    Item(ID_FILE_CLOSE, Translatable("Menu", "閉じる(&C)")),
    Item(ID_FILE_SAVE, Translatable("Menu", "上書き保存(&S)\tCtrl+S")),
    Item(ID_FILE_SAVE_AS, Translatable("Menu", "名前を付けて保存(&A)...")),
    Separator(),
    Item(ID_FILE_WRITE_TEXT, Translatable("Menu", "ﾃｷｽﾄ ﾃﾞｰﾀとして書き込み(&T)...")),
    Item(ID_FILE_READ_TEXT, Translatable("Menu", "ﾃｷｽﾄ ﾃﾞｰﾀの読み込み(&E)...")),
    Separator(),
    Grayed(ID_FILE_MRU_FILE1, Translatable("Menu", "最新のﾌｧｲﾙ")),
    Separator(),
    Item(ID_APP_EXIT, Translatable("Menu", "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)")),
    Separator(),
};
// The original list already ends in a separator, so the first added row for this place is set
// apart without kSeparatorBefore.
constexpr auto kDocumentFileItems = WithAddedItems<kInDocumentFileMenu>(kOriginalDocumentFileItems);

constexpr MenuItem kOriginalDocumentViewItems[] = {
    Item(ID_VIEW_TOOLBAR, Translatable("Menu", "ﾂｰﾙ ﾊﾞｰ(&T)")),
    Item(ID_VIEW_STATUS_BAR, Translatable("Menu", "ｽﾃｰﾀｽ ﾊﾞｰ(&S)")),
    Separator(),
    Item(ID_VIEW_ZOOM_IN, Translatable("Menu", "拡大(&I)\tPageDown")),
    Item(ID_VIEW_ZOOM_OUT, Translatable("Menu", "縮小(&O)\tPageUp")),
    Separator(),
    Item(ID_VIEW_SHIFT_LEFT, Translatable("Menu", "ｼﾌﾄ左(&L)\tLeft")),
    Item(ID_VIEW_SHIFT_UP, Translatable("Menu", "ｼﾌﾄ上(&P)\tUp")),
    Item(ID_VIEW_SHIFT_RIGHT, Translatable("Menu", "ｼﾌﾄ右(&R)\tRight")),
    Item(ID_VIEW_SHIFT_DOWN, Translatable("Menu", "ｼﾌﾄ下(&B)\tDown")),
    Separator(),
    Item(ID_VIEW_APPROACH, Translatable("Menu", "接近(&A)\tCtrl+Up")),
    Item(ID_VIEW_RECEDE, Translatable("Menu", "離れる(&W)\tCtrl+Down")),
    Separator(),
    Popup(Translatable("Menu", "立体視の方法(&M)"), kStereoItems),
    Popup(Translatable("Menu", "言語 - Language(&G)"), kLanguageItems),
};
constexpr auto kDocumentViewItems = WithAddedItems<kInDocumentViewMenu>(kOriginalDocumentViewItems);

constexpr MenuItem kOriginalDocumentSettingsItems[] = {
    Item(ID_SETTINGS_START, Translatable("Menu", "開始(&S)")),
    Item(ID_SETTINGS_PAUSE, Translatable("Menu", "中断(&P)")),
    Item(ID_SETTINGS_RESET, Translatable("Menu", "ﾘｾｯﾄ(&R)")),
    Item(ID_SETTINGS_OBJECTS, Translatable("Menu", "ｵﾌﾞｼﾞｪｸﾄ(&O)...")),
    Item(ID_SETTINGS_RANDOM_OBJECTS, Translatable("Menu", "ﾗﾝﾀﾞﾑ ｵﾌﾞｼﾞｪｸﾄ(&A)...")),
    Item(ID_SETTINGS_SCREEN, Translatable("Menu", "ｽｸﾘｰﾝ(&E)...")),
    Item(ID_SETTINGS_TIMER, Translatable("Menu", "ﾀｲﾏｰ(&T)...")),
    Item(ID_SETTINGS_COLORS, Translatable("Menu", "色(&C)...")),
    Item(ID_SETTINGS_DRAW_MODE, Translatable("Menu", "描画ﾓｰﾄﾞ(&D)...")),
};
constexpr auto kDocumentSettingsItems = WithAddedItems<kInSettingsMenu>(kOriginalDocumentSettingsItems);

constexpr MenuItem kOriginalDocumentWindowItems[] = {
    Item(ID_WINDOW_CASCADE, Translatable("Menu", "重ねて表示(&C)")),
    Item(ID_WINDOW_TILE_HORZ, Translatable("Menu", "上下に並べて表示(&H)")),
    Item(ID_WINDOW_TILE_VERT, Translatable("Menu", "左右に並べて表示(&T)")),
    Item(ID_WINDOW_ARRANGE, Translatable("Menu", "ｱｲｺﾝの整列(&A)")),
};
constexpr auto kDocumentWindowItems = WithAddedItems<kInWindowMenu>(kOriginalDocumentWindowItems);

constexpr MenuItem kOriginalDocumentHelpItems[] = {
    Item(ID_APP_ABOUT, Translatable("Menu", "ﾊﾞｰｼﾞｮﾝ情報(&Kovi) (&A)...")),
    Separator(),
    Popup(Translatable("Menu", "ｻﾝﾌﾟﾙ(&E)"), kExampleItems),
};
constexpr auto kDocumentHelpItems = WithAddedItems<kInDocumentHelpMenu>(kOriginalDocumentHelpItems);

// Positions follow DocumentPopup: settings is 2 and window 3, so a pop-up inserted here needs its
// enumerator at the same position.
constexpr MenuItem kDocumentPopups[] = {
    Popup(Translatable("Menu", "ﾌｧｲﾙ(&F)"), kDocumentFileItems),
    Popup(Translatable("Menu", "表示(&V)"), kDocumentViewItems),
    Popup(Translatable("Menu", "設定(&S)"), kDocumentSettingsItems),
    Popup(Translatable("Menu", "ｳｨﾝﾄﾞｳ(&W)"), kDocumentWindowItems),
    Popup(Translatable("Menu", "ﾍﾙﾌﾟ(&H)"), kDocumentHelpItems),
};

constexpr MenuResource kMenus[] = {
    {IDR_MAINFRAME, kMainFramePopups},
    {IDR_KOVITYPE, kDocumentPopups},
};

} // namespace

const MenuResource* FindMenu(UINT id) {
    // Bound by reference: the address returned must be that of the table's entry, not of a loop
    // copy.
    for (const MenuResource& menu : kMenus) {
        if (menu.id == id) {
            return &menu;
        }
    }
    return nullptr;
}

} // namespace res
