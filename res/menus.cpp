// Menus 128 and 129 as data.
#include "res/menus.h"

#include "res/framework_ids.h"
#include "res/resource_ids.h"
#include "res/translatable.h"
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
    Item(ID_FILE_NEW, Translatable("Menu", "新規作成(&N)\tCtrl+N")),
    Item(ID_FILE_OPEN, Translatable("Menu", "開く(&O)...\tCtrl+O")),
    Separator(),
    Grayed(ID_FILE_MRU_FILE1, Translatable("Menu", "最新のﾌｧｲﾙ")),
    Separator(),
    Item(ID_APP_EXIT, Translatable("Menu", "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)")),
};

// The viewing modes of every document window, at the end of both view pop-ups.
constexpr MenuItem kStereoItems[] = {
    Item(ID_VIEW_STEREO_PARALLEL, Translatable("Menu", "平行法(&P)")),
    Item(ID_VIEW_STEREO_CROSS, Translatable("Menu", "交差法(&C)")),
    Item(ID_VIEW_STEREO_ANAGLYPH, Translatable("Menu", "ｱﾅｸﾞﾘﾌ(&A)")),
    Item(ID_VIEW_STEREO_HALF_SIDE_BY_SIDE, Translatable("Menu", "ﾊｰﾌ ｻｲﾄﾞﾊﾞｲｻｲﾄﾞ(&H)")),
    Item(ID_VIEW_STEREO_HALF_OVER_UNDER, Translatable("Menu", "ﾊｰﾌ ｵｰﾊﾞｰｱﾝﾀﾞｰ(&U)")),
    Item(ID_VIEW_STEREO_DUBOIS, Translatable("Menu", "ｶﾗｰ ｱﾅｸﾞﾘﾌ(&D)")),
    Item(ID_VIEW_STEREO_PARALLEL_EYES, Translatable("Menu", "目の幅の平行法(&E)")),
};

// The interface languages, after the viewing modes in both view pop-ups. The first item is
// Japanese, in the language of the tables' texts; its text is also the message under which each
// translation gives its own language's name, which names that translation's item.
constexpr MenuItem kLanguageItems[] = {
    Item(ID_VIEW_LANGUAGE_FIRST, Translatable("Language", "日本語(&J)")),
};

constexpr MenuItem kMainFrameViewItems[] = {
    Item(ID_VIEW_TOOLBAR, Translatable("Menu", "ﾂｰﾙ ﾊﾞｰ(&T)")),
    Item(ID_VIEW_STATUS_BAR, Translatable("Menu", "ｽﾃｰﾀｽ ﾊﾞｰ(&S)")),
    Separator(),
    Popup(Translatable("Menu", "立体視の方法(&M)"), kStereoItems),
    Popup(Translatable("Menu", "言語 - Language(&G)"), kLanguageItems),
};

// The examples found at start-up take the ids from ID_HELP_EXAMPLE_FIRST on and their names as
// texts; this grayed item stands for them while there are none.
constexpr MenuItem kExampleItems[] = {
    Grayed(ID_HELP_EXAMPLE_FIRST, Translatable("Menu", "ｻﾝﾌﾟﾙはありません")),
};

constexpr MenuItem kMainFrameHelpItems[] = {
    Item(ID_APP_ABOUT, Translatable("Menu", "ﾊﾞｰｼﾞｮﾝ情報(Kovi) (&A)...")),
    Separator(),
    Popup(Translatable("Menu", "ｻﾝﾌﾟﾙ(&E)"), kExampleItems),
    Item(ID_HELP_GUIDE, Translatable("Menu", "ﾕｰｻﾞｰ ｶﾞｲﾄﾞ(&G)...")),
};

constexpr MenuItem kMainFramePopups[] = {
    Popup(Translatable("Menu", "ﾌｧｲﾙ(&F)"), kMainFrameFileItems),
    Popup(Translatable("Menu", "表示(&V)"), kMainFrameViewItems),
    Popup(Translatable("Menu", "ﾍﾙﾌﾟ(&H)"), kMainFrameHelpItems),
};

// The menu while a document window is active. The platform appends the list of open document
// windows to the window pop-up.
constexpr MenuItem kDocumentFileItems[] = {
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

constexpr MenuItem kDocumentViewItems[] = {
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
    Separator(),
    Item(ID_VIEW_FIT, Translatable("Menu", "ﾌｨｯﾄ(&F)\tCtrl+F")),
    Item(ID_VIEW_FULL_SCREEN, Translatable("Menu", "全画面(&U)\tF11")),
    Item(ID_VIEW_EYES_WIDER, Translatable("Menu", "両眼を離す(&E)\tCtrl+Right")),
    Item(ID_VIEW_EYES_NARROWER, Translatable("Menu", "両眼を寄せる(&N)\tCtrl+Left")),
    Item(ID_VIEW_KEEP_TRAILS, Translatable("Menu", "軌跡を保つ(&K)")),
    Item(ID_VIEW_READOUTS, Translatable("Menu", "ﾘｰﾄﾞｱｳﾄ(&D)")),
    Item(ID_VIEW_ENERGY_GRAPH, Translatable("Menu", "ｴﾈﾙｷﾞｰ ｸﾞﾗﾌ(&Y)")),
};

constexpr MenuItem kDocumentSettingsItems[] = {
    Item(ID_SETTINGS_START, Translatable("Menu", "開始(&S)")),
    Item(ID_SETTINGS_PAUSE, Translatable("Menu", "中断(&P)")),
    Item(ID_SETTINGS_RESET, Translatable("Menu", "ﾘｾｯﾄ(&R)")),
    Item(ID_SETTINGS_OBJECTS, Translatable("Menu", "ｵﾌﾞｼﾞｪｸﾄ(&O)...")),
    Item(ID_SETTINGS_RANDOM_OBJECTS, Translatable("Menu", "ﾗﾝﾀﾞﾑ ｵﾌﾞｼﾞｪｸﾄ(&A)...")),
    Item(ID_SETTINGS_SCREEN, Translatable("Menu", "ｽｸﾘｰﾝ(&E)...")),
    Item(ID_SETTINGS_TIMER, Translatable("Menu", "ﾀｲﾏｰ(&T)...")),
    Item(ID_SETTINGS_COLORS, Translatable("Menu", "色(&C)...")),
    Item(ID_SETTINGS_DRAW_MODE, Translatable("Menu", "描画ﾓｰﾄﾞ(&D)...")),
    Item(ID_SETTINGS_PHYSICS, Translatable("Menu", "物理(&Y)...")),
    Item(ID_SETTINGS_START_PAUSE, Translatable("Menu", "開始/中断(&G)\tF5")),
    Item(ID_SETTINGS_STEP, Translatable("Menu", "1ｽﾃｯﾌﾟ進める(&N)\tF10")),
    Item(ID_SETTINGS_FASTEST, Translatable("Menu", "最高速で実行(&F)")),
};

constexpr MenuItem kDocumentWindowItems[] = {
    Item(ID_WINDOW_CASCADE, Translatable("Menu", "重ねて表示(&C)")),
    Item(ID_WINDOW_TILE_HORZ, Translatable("Menu", "上下に並べて表示(&H)")),
    Item(ID_WINDOW_TILE_VERT, Translatable("Menu", "左右に並べて表示(&T)")),
    Item(ID_WINDOW_ARRANGE, Translatable("Menu", "ｱｲｺﾝの整列(&A)")),
};

constexpr MenuItem kDocumentHelpItems[] = {
    Item(ID_APP_ABOUT, Translatable("Menu", "ﾊﾞｰｼﾞｮﾝ情報(&Kovi) (&A)...")),
    Separator(),
    Popup(Translatable("Menu", "ｻﾝﾌﾟﾙ(&E)"), kExampleItems),
    Item(ID_HELP_GUIDE, Translatable("Menu", "ﾕｰｻﾞｰ ｶﾞｲﾄﾞ(&G)...")),
};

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
    for (const MenuResource& menu : kMenus) {
        if (menu.id == id) {
            return &menu;
        }
    }
    return nullptr;
}

} // namespace res
