// Menus 128 and 129 as data.
#include "res/menus.h"

#include "res/framework_ids.h"
#include "res/resource_ids.h"
#include "res/win32_constants.h"

namespace res {
namespace {

constexpr MenuItem Item(UINT id, const char* text) {
    return {id, text, 0, {}};
}
constexpr MenuItem Grayed(UINT id, const char* text) {
    return {id, text, MF_GRAYED, {}};
}
constexpr MenuItem Separator() {
    return {0, nullptr, MF_SEPARATOR, {}};
}
constexpr MenuItem Popup(const char* text, std::span<const MenuItem> items) {
    return {0, text, MF_POPUP, items};
}

// The menu of the main frame while no document is open.
constexpr MenuItem kMainFrameFileItems[] = {
    Item(ID_FILE_NEW, "新規作成(&N)\tCtrl+N"),
    Item(ID_FILE_OPEN, "開く(&O)...\tCtrl+O"),
    Separator(),
    Grayed(ID_FILE_MRU_FILE1, "最新のﾌｧｲﾙ"),
    Separator(),
    Item(ID_APP_EXIT, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)"),
};

// The viewing modes of every document window, at the end of both view pop-ups.
constexpr MenuItem kStereoItems[] = {
    Item(ID_VIEW_STEREO_PARALLEL, "平行法(&P)"),
    Item(ID_VIEW_STEREO_CROSS, "交差法(&C)"),
    Item(ID_VIEW_STEREO_ANAGLYPH, "ｱﾅｸﾞﾘﾌ(&A)"),
    Item(ID_VIEW_STEREO_HALF_SIDE_BY_SIDE, "ﾊｰﾌ ｻｲﾄﾞﾊﾞｲｻｲﾄﾞ(&H)"),
    Item(ID_VIEW_STEREO_HALF_OVER_UNDER, "ﾊｰﾌ ｵｰﾊﾞｰｱﾝﾀﾞｰ(&U)"),
    Item(ID_VIEW_STEREO_DUBOIS, "ｶﾗｰ ｱﾅｸﾞﾘﾌ(&D)"),
    Item(ID_VIEW_STEREO_PARALLEL_EYES, "目の幅の平行法(&E)"),
};

constexpr MenuItem kMainFrameViewItems[] = {
    Item(ID_VIEW_TOOLBAR, "ﾂｰﾙ ﾊﾞｰ(&T)"),
    Item(ID_VIEW_STATUS_BAR, "ｽﾃｰﾀｽ ﾊﾞｰ(&S)"),
    Separator(),
    Popup("立体視の方法(&M)", kStereoItems),
};

// The examples found at start-up take the ids from ID_HELP_EXAMPLE_FIRST on and their names as
// texts; this grayed item stands for them while there are none.
constexpr MenuItem kExampleItems[] = {
    Grayed(ID_HELP_EXAMPLE_FIRST, "ｻﾝﾌﾟﾙはありません"),
};

constexpr MenuItem kMainFrameHelpItems[] = {
    Item(ID_APP_ABOUT, "ﾊﾞｰｼﾞｮﾝ情報(Kovi) (&A)..."),
    Separator(),
    Popup("ｻﾝﾌﾟﾙ(&E)", kExampleItems),
    Item(ID_HELP_GUIDE, "ﾕｰｻﾞｰ ｶﾞｲﾄﾞ(&G)..."),
};

constexpr MenuItem kMainFramePopups[] = {
    Popup("ﾌｧｲﾙ(&F)", kMainFrameFileItems),
    Popup("表示(&V)", kMainFrameViewItems),
    Popup("ﾍﾙﾌﾟ(&H)", kMainFrameHelpItems),
};

// The menu while a document window is active. The platform appends the list of open document
// windows to the window pop-up.
constexpr MenuItem kDocumentFileItems[] = {
    Item(ID_FILE_NEW, "新規作成(&N)\tCtrl+N"),
    Item(ID_FILE_OPEN, "開く(&O)...\tCtrl+O"),
    Item(ID_FILE_CLOSE, "閉じる(&C)"),
    Item(ID_FILE_SAVE, "上書き保存(&S)\tCtrl+S"),
    Item(ID_FILE_SAVE_AS, "名前を付けて保存(&A)..."),
    Separator(),
    Item(ID_FILE_WRITE_TEXT, "ﾃｷｽﾄ ﾃﾞｰﾀとして書き込み(&T)..."),
    Item(ID_FILE_READ_TEXT, "ﾃｷｽﾄ ﾃﾞｰﾀの読み込み(&E)..."),
    Separator(),
    Grayed(ID_FILE_MRU_FILE1, "最新のﾌｧｲﾙ"),
    Separator(),
    Item(ID_APP_EXIT, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)"),
    Separator(),
};

constexpr MenuItem kDocumentViewItems[] = {
    Item(ID_VIEW_TOOLBAR, "ﾂｰﾙ ﾊﾞｰ(&T)"),
    Item(ID_VIEW_STATUS_BAR, "ｽﾃｰﾀｽ ﾊﾞｰ(&S)"),
    Separator(),
    Item(ID_VIEW_ZOOM_IN, "拡大(&I)\tPageDown"),
    Item(ID_VIEW_ZOOM_OUT, "縮小(&O)\tPageUp"),
    Separator(),
    Item(ID_VIEW_SHIFT_LEFT, "ｼﾌﾄ左(&L)\tLeft"),
    Item(ID_VIEW_SHIFT_UP, "ｼﾌﾄ上(&P)\tUp"),
    Item(ID_VIEW_SHIFT_RIGHT, "ｼﾌﾄ右(&R)\tRight"),
    Item(ID_VIEW_SHIFT_DOWN, "ｼﾌﾄ下(&B)\tDown"),
    Separator(),
    Item(ID_VIEW_APPROACH, "接近(&A)\tCtrl+Up"),
    Item(ID_VIEW_RECEDE, "離れる(&W)\tCtrl+Down"),
    Separator(),
    Popup("立体視の方法(&M)", kStereoItems),
    Separator(),
    Item(ID_VIEW_FIT, "ﾌｨｯﾄ(&F)\tCtrl+F"),
    Item(ID_VIEW_FULL_SCREEN, "全画面(&U)\tF11"),
    Item(ID_VIEW_EYES_WIDER, "両眼を離す(&E)\tCtrl+Right"),
    Item(ID_VIEW_EYES_NARROWER, "両眼を寄せる(&N)\tCtrl+Left"),
};

constexpr MenuItem kDocumentSettingsItems[] = {
    Item(ID_SETTINGS_START, "開始(&S)"),
    Item(ID_SETTINGS_PAUSE, "中断(&P)"),
    Item(ID_SETTINGS_RESET, "ﾘｾｯﾄ(&R)"),
    Item(ID_SETTINGS_OBJECTS, "ｵﾌﾞｼﾞｪｸﾄ(&O)..."),
    Item(ID_SETTINGS_RANDOM_OBJECTS, "ﾗﾝﾀﾞﾑ ｵﾌﾞｼﾞｪｸﾄ(&A)..."),
    Item(ID_SETTINGS_SCREEN, "ｽｸﾘｰﾝ(&E)..."),
    Item(ID_SETTINGS_TIMER, "ﾀｲﾏｰ(&T)..."),
    Item(ID_SETTINGS_COLORS, "色(&C)..."),
    Item(ID_SETTINGS_DRAW_MODE, "描画ﾓｰﾄﾞ(&D)..."),
    Item(ID_SETTINGS_PHYSICS, "物理(&Y)..."),
};

constexpr MenuItem kDocumentWindowItems[] = {
    Item(ID_WINDOW_CASCADE, "重ねて表示(&C)"),
    Item(ID_WINDOW_TILE_HORZ, "上下に並べて表示(&H)"),
    Item(ID_WINDOW_TILE_VERT, "左右に並べて表示(&T)"),
    Item(ID_WINDOW_ARRANGE, "ｱｲｺﾝの整列(&A)"),
};

constexpr MenuItem kDocumentHelpItems[] = {
    Item(ID_APP_ABOUT, "ﾊﾞｰｼﾞｮﾝ情報(&Kovi) (&A)..."),
    Separator(),
    Popup("ｻﾝﾌﾟﾙ(&E)", kExampleItems),
    Item(ID_HELP_GUIDE, "ﾕｰｻﾞｰ ｶﾞｲﾄﾞ(&G)..."),
};

constexpr MenuItem kDocumentPopups[] = {
    Popup("ﾌｧｲﾙ(&F)", kDocumentFileItems),     Popup("表示(&V)", kDocumentViewItems),
    Popup("設定(&S)", kDocumentSettingsItems), Popup("ｳｨﾝﾄﾞｳ(&W)", kDocumentWindowItems),
    Popup("ﾍﾙﾌﾟ(&H)", kDocumentHelpItems),
};

constexpr MenuResource kMenus[] = {
    {IDR_MAINFRAME, kMainFramePopups},
    {IDR_KOVITYPE, kDocumentPopups},
};

} // namespace

const MenuResource* FindMenu(UINT id) {
    for (const MenuResource& menu : kMenus) {
        if (menu.id == id) {
            return &menu;
        }
    }
    return nullptr;
}

} // namespace res
