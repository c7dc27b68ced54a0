// The string table: the original program's strings, kept sorted by id, which the compiler checks,
// so that a look-up is a binary search; then the strings of the added commands' rows.
#include "res/strings.h"

#include "res/added_commands.h"
#include "res/framework_ids.h"
#include "res/resource_ids.h"
#include "res/translatable.h"

#include <algorithm>
#include <iterator>

namespace res {
namespace {

// Turns a numeric id into a pointer to constant text, which the caller must not free. A look-up
// tries the original rows first and asks the added commands only after a miss, so an id found in
// both places would yield the original text. Two checks run over the table during compilation: one
// guards the order that the search depends on, the other rules out such double ids. Nothing
// changes at run time, so look-ups need no set-up and no order of calls.
struct StringResource {
    // The sort key: a new row goes where its number falls, not beside related rows.
    // IDS_REGISTRY_KEY, 61216, therefore stands among the framework's ids, away from the program's
    // own commands.
    UINT id;
    const char* text;
};

// clang-format off
constexpr StringResource kStrings[] = {
    {IDR_MAINFRAME, "Kovi"},
    {IDR_KOVITYPE, "\nKovi\nKovi\nKovi Files (*.Kvi)\n.Kvi\nKovi.Document\nKovi Document"},
    {ID_FILE_WRITE_TEXT, Translatable("String", "ﾃｷｽﾄ ﾃﾞｰﾀとして書き込み\nﾃｷｽﾄ書き込み")},
    {ID_FILE_READ_TEXT, Translatable("String", "ﾃｷｽﾄ ﾃﾞｰﾀの読み込み\nﾃｷｽﾄ読み込み")},
    {ID_VIEW_ZOOM_IN, Translatable("String", "表示:拡大\n拡大")},
    {ID_VIEW_ZOOM_OUT, Translatable("String", "表示:縮小\n縮小")},
    {ID_VIEW_SHIFT_UP, Translatable("String", "表示:上へのｼﾌﾄ\nｼﾌﾄ上")},
    {ID_VIEW_SHIFT_RIGHT, Translatable("String", "表示:右へのｼﾌﾄ\nｼﾌﾄ右")},
    {ID_VIEW_SHIFT_DOWN, Translatable("String", "表示:下へのｼﾌﾄ\nｼﾌﾄ下")},
    {ID_VIEW_APPROACH, Translatable("String", "表示:接近\n接近")},
    {ID_VIEW_RECEDE, Translatable("String", "表示:離れる\n離れる")},
    {ID_SETTINGS_OBJECTS, Translatable("String", "ｵﾌﾞｼﾞｪｸﾄの設定\nｵﾌﾞｼﾞｪｸﾄ")},
    {ID_SETTINGS_RANDOM_OBJECTS, Translatable("String", "ﾗﾝﾀﾞﾑにｵﾌﾞｼﾞｪｸﾄを発生\nﾗﾝﾀﾞﾑ ｵﾌﾞｼﾞｪｸﾄ")},
    {ID_SETTINGS_START, Translatable("String", "開始\n開始")},
    {ID_SETTINGS_PAUSE, Translatable("String", "中断\n中断")},
    {ID_SETTINGS_SCREEN, Translatable("String", "ｽｸﾘｰﾝの設定\nｽｸﾘｰﾝ")},
    {ID_SETTINGS_TIMER, Translatable("String", "ﾀｲﾏｰの設定\nﾀｲﾏｰ")},
    {ID_SETTINGS_COLORS, Translatable("String", "色の設定\n色")},
    {ID_SETTINGS_RESET, Translatable("String", "ｵﾌﾞｼﾞｪｸﾄの位置のﾘｾｯﾄ\nﾘｾｯﾄ")},
    {ID_SETTINGS_DRAW_MODE, Translatable("String", "描画ﾓｰﾄﾞの設定\n描画ﾓｰﾄﾞ")},
    {ID_VIEW_STEREO_PARALLEL, Translatable("String", "表示:左右の図を平行法で見る (左目用の図が左)\n平行法")},
    {ID_VIEW_STEREO_CROSS, Translatable("String", "表示:左右の図を入れ替えて交差法で見る (右目用の図が左)\n交差法")},
    {ID_VIEW_STEREO_ANAGLYPH, Translatable("String", "表示:赤青ﾒｶﾞﾈ用の1枚の図で見る (赤が左目用)\nｱﾅｸﾞﾘﾌ")},
    {AFX_IDS_APP_TITLE, "Kovi"},
    {AFX_IDS_IDLEMESSAGE, Translatable("String", "ﾚﾃﾞｨ")},
    {ID_FILE_NEW, Translatable("String", "新規にﾌｧｲﾙを作成\n新規ﾌｧｲﾙ")},
    {ID_FILE_OPEN, Translatable("String", "既存のﾌｧｲﾙを開く\n開く")},
    {ID_FILE_CLOSE, Translatable("String", "作業中のﾌｧｲﾙを閉じる\n閉じる")},
    {ID_FILE_SAVE, Translatable("String", "作業中のﾌｧｲﾙを保存\n保存")},
    {ID_FILE_SAVE_AS, Translatable("String", "作業中のﾌｧｲﾙに名前を付けて保存\n名前をつけて保存")},
    {ID_FILE_MRU_FILE1, Translatable("String", "指定のﾌｧｲﾙを開く")},
    {ID_FILE_MRU_FILE1 + 1, Translatable("String", "指定のﾌｧｲﾙを開く")},
    {ID_FILE_MRU_FILE1 + 2, Translatable("String", "指定のﾌｧｲﾙを開く")},
    {ID_FILE_MRU_FILE1 + 3, Translatable("String", "指定のﾌｧｲﾙを開く")},
    {ID_FILE_MRU_FILE1 + 4, Translatable("String", "指定のﾌｧｲﾙを開く")},
    {ID_FILE_MRU_FILE1 + 5, Translatable("String", "指定のﾌｧｲﾙを開く")},
    {ID_FILE_MRU_FILE1 + 6, Translatable("String", "指定のﾌｧｲﾙを開く")},
    {ID_FILE_MRU_FILE1 + 7, Translatable("String", "指定のﾌｧｲﾙを開く")},
    {ID_FILE_MRU_FILE1 + 8, Translatable("String", "指定のﾌｧｲﾙを開く")},
    {ID_FILE_MRU_FILE1 + 9, Translatable("String", "指定のﾌｧｲﾙを開く")},
    {ID_FILE_MRU_FILE1 + 10, Translatable("String", "指定のﾌｧｲﾙを開く")},
    {ID_FILE_MRU_FILE1 + 11, Translatable("String", "指定のﾌｧｲﾙを開く")},
    {ID_FILE_MRU_FILE1 + 12, Translatable("String", "指定のﾌｧｲﾙを開く")},
    {ID_FILE_MRU_FILE1 + 13, Translatable("String", "指定のﾌｧｲﾙを開く")},
    {ID_FILE_MRU_FILE1 + 14, Translatable("String", "指定のﾌｧｲﾙを開く")},
    {ID_FILE_MRU_FILE1 + 15, Translatable("String", "指定のﾌｧｲﾙを開く")},
    {ID_WINDOW_ARRANGE, Translatable("String", "ｳｨﾝﾄﾞｳの下部にｱｲｺﾝを整列\nｱｲｺﾝの整列")},
    {ID_WINDOW_CASCADE, Translatable("String", "ｳｨﾝﾄﾞｳを重ねて表示\n重ねて表示")},
    {ID_WINDOW_TILE_HORZ, Translatable("String", "ｳｨﾝﾄﾞｳを上下に並べて表示\n上下に並べて表示")},
    {ID_WINDOW_TILE_VERT, Translatable("String", "ｳｨﾝﾄﾞｳを左右に並べて表示\n左右に並べて表示")},
    {ID_APP_ABOUT, Translatable("String", "ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示\nﾊﾞｰｼﾞｮﾝ情報")},
    {ID_APP_EXIT, Translatable("String", "ｱﾌﾟﾘｹｰｼｮﾝを終了し、ﾌｧｲﾙの保存を指示\n終了")},
    {ID_NEXT_PANE, Translatable("String", "次のｳｨﾝﾄﾞｳに切り替える\n次ﾍﾟｰｼﾞ")},
    {ID_PREV_PANE, Translatable("String", "前のｳｨﾝﾄﾞｳに切り替える\n前ﾍﾟｰｼﾞ")},
    {ID_INDICATOR_CAPS, "CAP"},
    {ID_INDICATOR_NUM, "NUM"},
    {ID_INDICATOR_SCRL, "SCRL"},
    {ID_VIEW_TOOLBAR, Translatable("String", "ﾂｰﾙ ﾊﾞｰの表示/非表示\nﾂｰﾙ ﾊﾞｰの表示/非表示")},
    {ID_VIEW_STATUS_BAR, Translatable("String", "ｽﾃｰﾀｽ ﾊﾞｰの表示/非表示\nｽﾃｰﾀｽ ﾊﾞｰの表示/非表示")},
    {IDS_REGISTRY_KEY, "Tavren"},
    {AFX_IDS_UNTITLED, Translatable("String", "無題")},
    {AFX_IDP_PARSE_REAL, Translatable("String", "数字を入力してください。")},
    {AFX_IDP_PARSE_INT_RANGE, Translatable("String", "%1 から %2 までの整数を入力してください。")},
    {AFX_IDP_PARSE_REAL_RANGE, Translatable("String", "%1 から %2 までの数字を入力してください。")},
    {AFX_IDP_PARSE_UINT, Translatable("String", "正の整数を入力してください。")},
};
// clang-format on

constexpr bool SortedAndUnique() {
    // Starts at 1 because each row is compared with the one before it.
    for (std::size_t i = 1; i < std::size(kStrings); ++i) {
        // With >= instead of > two rows of the same id fail as well. Gaps are allowed: 32781
        // followed by 32783 passes.
        if (kStrings[i - 1].id >= kStrings[i].id) {
            return false;
        }
    }
    return true;
}
// In a table out of order the binary search could miss a row that is there, and the text would
// silently be absent; this stops the build instead.
static_assert(SortedAndUnique(), "string table ids must be ascending and unique");

constexpr bool AddedIdsAreNew() {
    for (const StringResource& s : kStrings) {
        // Asks the added table for each original id, so a hit is a clash. This works inside a
        // static_assert only as long as FindAddedCommand can be evaluated at compile time.
        if (FindAddedCommand(s.id)) {
            return false;
        }
    }
    return true;
}
// Covers ids that have a row in kStrings. An id without one, such as the dialog template
// IDD_ABOUTBOX, is not compared here.
static_assert(AddedIdsAreNew(), "an added command's id must not be one of the original strings'");

} // namespace

const char* LoadResourceString(UINT id) {
    // Finds the first row whose id is not less than the one wanted, which need not be equal: 32782
    // has no row and lands on 32783.
    const auto* it = std::lower_bound(std::begin(kStrings), std::end(kStrings), id,
                                      [](const StringResource& s, UINT key) { return s.id < key; });
    // The end test must come first: an id above the last row gives the end pointer, which must not
    // be read. The equality test then rejects a mere neighbour.
    if (it != std::end(kStrings) && it->id == id) {
        return it->text;
    }
    const AddedCommand* added = FindAddedCommand(id);
    // An id unknown to both tables gives nullptr, so a caller has to test the result before using
    // it as text.
    return added ? added->string : nullptr;
}

} // namespace res
