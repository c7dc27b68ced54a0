// The string table. Entries are kept sorted by id, which the compiler checks, so that a look-up is a
// binary search.
#include "res/strings.h"

#include "res/framework_ids.h"
#include "res/resource_ids.h"

#include <algorithm>
#include <iterator>

namespace res {
namespace {

struct StringResource {
    UINT id;
    const char* text;
};

// clang-format off
constexpr StringResource kStrings[] = {
    {IDR_MAINFRAME, "Kovi"},
    {IDR_KOVITYPE, "\nKovi\nKovi\nKovi Files (*.Kvi)\n.Kvi\nKovi.Document\nKovi Document"},
    {ID_FILE_WRITE_TEXT, "ﾃｷｽﾄ ﾃﾞｰﾀとして書き込み\nﾃｷｽﾄ書き込み"},
    {ID_FILE_READ_TEXT, "ﾃｷｽﾄ ﾃﾞｰﾀの読み込み\nﾃｷｽﾄ読み込み"},
    {ID_VIEW_ZOOM_IN, "表示:拡大\n拡大"},
    {ID_VIEW_ZOOM_OUT, "表示:縮小\n縮小"},
    {ID_VIEW_SHIFT_UP, "表示:上へのｼﾌﾄ\nｼﾌﾄ上"},
    {ID_VIEW_SHIFT_RIGHT, "表示:右へのｼﾌﾄ\nｼﾌﾄ右"},
    {ID_VIEW_SHIFT_DOWN, "表示:下へのｼﾌﾄ\nｼﾌﾄ下"},
    {ID_VIEW_APPROACH, "表示:接近\n接近"},
    {ID_VIEW_RECEDE, "表示:離れる\n離れる"},
    {ID_SETTINGS_OBJECTS, "ｵﾌﾞｼﾞｪｸﾄの設定\nｵﾌﾞｼﾞｪｸﾄ"},
    {ID_SETTINGS_RANDOM_OBJECTS, "ﾗﾝﾀﾞﾑにｵﾌﾞｼﾞｪｸﾄを発生\nﾗﾝﾀﾞﾑ ｵﾌﾞｼﾞｪｸﾄ"},
    {ID_SETTINGS_START, "開始\n開始"},
    {ID_SETTINGS_PAUSE, "中断\n中断"},
    {ID_SETTINGS_SCREEN, "ｽｸﾘｰﾝの設定\nｽｸﾘｰﾝ"},
    {ID_SETTINGS_TIMER, "ﾀｲﾏｰの設定\nﾀｲﾏｰ"},
    {ID_SETTINGS_COLORS, "色の設定\n色"},
    {ID_SETTINGS_RESET, "ｵﾌﾞｼﾞｪｸﾄの位置のﾘｾｯﾄ\nﾘｾｯﾄ"},
    {ID_SETTINGS_DRAW_MODE, "描画ﾓｰﾄﾞの設定\n描画ﾓｰﾄﾞ"},
    {ID_VIEW_STEREO_PARALLEL, "表示:左右の図を平行法で見る (左目用の図が左)\n平行法"},
    {ID_VIEW_STEREO_CROSS, "表示:左右の図を入れ替えて交差法で見る (右目用の図が左)\n交差法"},
    {ID_VIEW_STEREO_ANAGLYPH, "表示:赤青ﾒｶﾞﾈ用の1枚の図で見る (赤が左目用)\nｱﾅｸﾞﾘﾌ"},
    {ID_VIEW_STEREO_HALF_SIDE_BY_SIDE, "表示:左右の図を半分の幅にして1枚に並べる (3Dﾃﾚﾋﾞ用、左目用が左)\nﾊｰﾌ ｻｲﾄﾞﾊﾞｲｻｲﾄﾞ"},
    {ID_VIEW_STEREO_HALF_OVER_UNDER, "表示:左右の図を半分の高さにして1枚に重ねる (3Dﾃﾚﾋﾞ用、左目用が上)\nﾊｰﾌ ｵｰﾊﾞｰｱﾝﾀﾞｰ"},
    {ID_VIEW_STEREO_DUBOIS, "表示:赤青ﾒｶﾞﾈ用の色付きの1枚の図で見る (赤が左目用)\nｶﾗｰ ｱﾅｸﾞﾘﾌ"},
    {ID_VIEW_STEREO_PARALLEL_EYES, "表示:左右の図を両眼の幅 (63 mm) に並べて平行法で見る\n目の幅の平行法"},
    {ID_VIEW_FIT, "表示:ﾜｰﾙﾄﾞをｵﾌﾞｼﾞｪｸﾄ全体が見える大きさに合わせる\nﾌｨｯﾄ"},
    {ID_VIEW_FULL_SCREEN, "表示:ｳｨﾝﾄﾞｳの図を画面全体に表示 (Esc で戻る)\n全画面"},
    {ID_VIEW_EYES_WIDER, "表示:両眼の間隔を 10% 広げる\n両眼を離す"},
    {ID_VIEW_EYES_NARROWER, "表示:両眼の間隔を 10% 狭める\n両眼を寄せる"},
    {IDS_BODY_FACTS, "ｵﾌﾞｼﾞｪｸﾄ %1\n質量 %2\n位置 (%3, %4, %5)\n速度 (%6, %7, %8)\n速さ %9\n重心からの距離 %10"},
    {ID_SETTINGS_PHYSICS, "重力のｿﾌﾄﾆﾝｸﾞと接触したｵﾌﾞｼﾞｪｸﾄの合体の設定\n物理"},
    {ID_HELP_EXAMPLE_FIRST, "ｻﾝﾌﾟﾙを無題の新しいﾄﾞｷｭﾒﾝﾄとして開く\nｻﾝﾌﾟﾙを開く"},
    {ID_HELP_EXAMPLE_FIRST + 1, "ｻﾝﾌﾟﾙを無題の新しいﾄﾞｷｭﾒﾝﾄとして開く\nｻﾝﾌﾟﾙを開く"},
    {ID_HELP_EXAMPLE_FIRST + 2, "ｻﾝﾌﾟﾙを無題の新しいﾄﾞｷｭﾒﾝﾄとして開く\nｻﾝﾌﾟﾙを開く"},
    {ID_HELP_EXAMPLE_FIRST + 3, "ｻﾝﾌﾟﾙを無題の新しいﾄﾞｷｭﾒﾝﾄとして開く\nｻﾝﾌﾟﾙを開く"},
    {ID_HELP_EXAMPLE_FIRST + 4, "ｻﾝﾌﾟﾙを無題の新しいﾄﾞｷｭﾒﾝﾄとして開く\nｻﾝﾌﾟﾙを開く"},
    {ID_HELP_EXAMPLE_FIRST + 5, "ｻﾝﾌﾟﾙを無題の新しいﾄﾞｷｭﾒﾝﾄとして開く\nｻﾝﾌﾟﾙを開く"},
    {ID_HELP_EXAMPLE_FIRST + 6, "ｻﾝﾌﾟﾙを無題の新しいﾄﾞｷｭﾒﾝﾄとして開く\nｻﾝﾌﾟﾙを開く"},
    {ID_HELP_EXAMPLE_FIRST + 7, "ｻﾝﾌﾟﾙを無題の新しいﾄﾞｷｭﾒﾝﾄとして開く\nｻﾝﾌﾟﾙを開く"},
    {ID_HELP_EXAMPLE_FIRST + 8, "ｻﾝﾌﾟﾙを無題の新しいﾄﾞｷｭﾒﾝﾄとして開く\nｻﾝﾌﾟﾙを開く"},
    {ID_HELP_EXAMPLE_FIRST + 9, "ｻﾝﾌﾟﾙを無題の新しいﾄﾞｷｭﾒﾝﾄとして開く\nｻﾝﾌﾟﾙを開く"},
    {ID_HELP_EXAMPLE_FIRST + 10, "ｻﾝﾌﾟﾙを無題の新しいﾄﾞｷｭﾒﾝﾄとして開く\nｻﾝﾌﾟﾙを開く"},
    {ID_HELP_EXAMPLE_FIRST + 11, "ｻﾝﾌﾟﾙを無題の新しいﾄﾞｷｭﾒﾝﾄとして開く\nｻﾝﾌﾟﾙを開く"},
    {ID_HELP_GUIDE, "Kovi の使い方をﾕｰｻﾞｰ ｶﾞｲﾄﾞで見る\nﾕｰｻﾞｰ ｶﾞｲﾄﾞ"},
    {IDS_GUIDE_TITLE, "Kovi ﾕｰｻﾞｰ ｶﾞｲﾄﾞ"},
    {IDS_GUIDE_MISSING, "ﾕｰｻﾞｰ ｶﾞｲﾄﾞが見つかりません。Kovi をｲﾝｽﾄｰﾙし直してください。"},
    {AFX_IDS_APP_TITLE, "Kovi"},
    {AFX_IDS_IDLEMESSAGE, "ﾚﾃﾞｨ"},
    {ID_FILE_NEW, "新規にﾌｧｲﾙを作成\n新規ﾌｧｲﾙ"},
    {ID_FILE_OPEN, "既存のﾌｧｲﾙを開く\n開く"},
    {ID_FILE_CLOSE, "作業中のﾌｧｲﾙを閉じる\n閉じる"},
    {ID_FILE_SAVE, "作業中のﾌｧｲﾙを保存\n保存"},
    {ID_FILE_SAVE_AS, "作業中のﾌｧｲﾙに名前を付けて保存\n名前をつけて保存"},
    {ID_FILE_MRU_FILE1, "指定のﾌｧｲﾙを開く"},
    {ID_FILE_MRU_FILE1 + 1, "指定のﾌｧｲﾙを開く"},
    {ID_FILE_MRU_FILE1 + 2, "指定のﾌｧｲﾙを開く"},
    {ID_FILE_MRU_FILE1 + 3, "指定のﾌｧｲﾙを開く"},
    {ID_FILE_MRU_FILE1 + 4, "指定のﾌｧｲﾙを開く"},
    {ID_FILE_MRU_FILE1 + 5, "指定のﾌｧｲﾙを開く"},
    {ID_FILE_MRU_FILE1 + 6, "指定のﾌｧｲﾙを開く"},
    {ID_FILE_MRU_FILE1 + 7, "指定のﾌｧｲﾙを開く"},
    {ID_FILE_MRU_FILE1 + 8, "指定のﾌｧｲﾙを開く"},
    {ID_FILE_MRU_FILE1 + 9, "指定のﾌｧｲﾙを開く"},
    {ID_FILE_MRU_FILE1 + 10, "指定のﾌｧｲﾙを開く"},
    {ID_FILE_MRU_FILE1 + 11, "指定のﾌｧｲﾙを開く"},
    {ID_FILE_MRU_FILE1 + 12, "指定のﾌｧｲﾙを開く"},
    {ID_FILE_MRU_FILE1 + 13, "指定のﾌｧｲﾙを開く"},
    {ID_FILE_MRU_FILE1 + 14, "指定のﾌｧｲﾙを開く"},
    {ID_FILE_MRU_FILE1 + 15, "指定のﾌｧｲﾙを開く"},
    {ID_WINDOW_ARRANGE, "ｳｨﾝﾄﾞｳの下部にｱｲｺﾝを整列\nｱｲｺﾝの整列"},
    {ID_WINDOW_CASCADE, "ｳｨﾝﾄﾞｳを重ねて表示\n重ねて表示"},
    {ID_WINDOW_TILE_HORZ, "ｳｨﾝﾄﾞｳを上下に並べて表示\n上下に並べて表示"},
    {ID_WINDOW_TILE_VERT, "ｳｨﾝﾄﾞｳを左右に並べて表示\n左右に並べて表示"},
    {ID_APP_ABOUT, "ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示\nﾊﾞｰｼﾞｮﾝ情報"},
    {ID_APP_EXIT, "ｱﾌﾟﾘｹｰｼｮﾝを終了し、ﾌｧｲﾙの保存を指示\n終了"},
    {ID_NEXT_PANE, "次のｳｨﾝﾄﾞｳに切り替える\n次ﾍﾟｰｼﾞ"},
    {ID_PREV_PANE, "前のｳｨﾝﾄﾞｳに切り替える\n前ﾍﾟｰｼﾞ"},
    {ID_INDICATOR_CAPS, "CAP"},
    {ID_INDICATOR_NUM, "NUM"},
    {ID_INDICATOR_SCRL, "SCRL"},
    {ID_VIEW_TOOLBAR, "ﾂｰﾙ ﾊﾞｰの表示/非表示\nﾂｰﾙ ﾊﾞｰの表示/非表示"},
    {ID_VIEW_STATUS_BAR, "ｽﾃｰﾀｽ ﾊﾞｰの表示/非表示\nｽﾃｰﾀｽ ﾊﾞｰの表示/非表示"},
    {IDS_REGISTRY_KEY, "Tavren"},
    {AFX_IDS_UNTITLED, "無題"},
    {AFX_IDP_PARSE_REAL, "数字を入力してください。"},
    {AFX_IDP_PARSE_INT_RANGE, "%1 から %2 までの整数を入力してください。"},
    {AFX_IDP_PARSE_REAL_RANGE, "%1 から %2 までの数字を入力してください。"},
    {AFX_IDP_PARSE_UINT, "正の整数を入力してください。"},
};
// clang-format on

constexpr bool SortedAndUnique() {
    for (std::size_t i = 1; i < std::size(kStrings); ++i) {
        if (kStrings[i - 1].id >= kStrings[i].id) {
            return false;
        }
    }
    return true;
}
static_assert(SortedAndUnique(), "string table ids must be ascending and unique");

} // namespace

const char* LoadResourceString(UINT id) {
    const auto* it = std::lower_bound(std::begin(kStrings), std::end(kStrings), id,
                                      [](const StringResource& s, UINT key) { return s.id < key; });
    return it != std::end(kStrings) && it->id == id ? it->text : nullptr;
}

} // namespace res
