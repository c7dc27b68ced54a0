// The string table. Entries are kept sorted by id, which the compiler checks, so that a look-up is a
// binary search.
#include "res/strings.h"

#include "res/framework_ids.h"
#include "res/resource_ids.h"
#include "res/translatable.h"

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
    {ID_VIEW_STEREO_HALF_SIDE_BY_SIDE, Translatable("String", "表示:左右の図を半分の幅にして1枚に並べる (3Dﾃﾚﾋﾞ用、左目用が左)\nﾊｰﾌ ｻｲﾄﾞﾊﾞｲｻｲﾄﾞ")},
    {ID_VIEW_STEREO_HALF_OVER_UNDER, Translatable("String", "表示:左右の図を半分の高さにして1枚に重ねる (3Dﾃﾚﾋﾞ用、左目用が上)\nﾊｰﾌ ｵｰﾊﾞｰｱﾝﾀﾞｰ")},
    {ID_VIEW_STEREO_DUBOIS, Translatable("String", "表示:赤青ﾒｶﾞﾈ用の色付きの1枚の図で見る (赤が左目用)\nｶﾗｰ ｱﾅｸﾞﾘﾌ")},
    {ID_VIEW_STEREO_PARALLEL_EYES, Translatable("String", "表示:左右の図を両眼の幅 (63 mm) に並べて平行法で見る\n目の幅の平行法")},
    {ID_VIEW_FIT, Translatable("String", "表示:ﾜｰﾙﾄﾞをｵﾌﾞｼﾞｪｸﾄ全体が見える大きさに合わせる\nﾌｨｯﾄ")},
    {ID_VIEW_FULL_SCREEN, Translatable("String", "表示:ｳｨﾝﾄﾞｳの図を画面全体に表示 (Esc で戻る)\n全画面")},
    {ID_VIEW_EYES_WIDER, Translatable("String", "表示:両眼の間隔を 10% 広げる\n両眼を離す")},
    {ID_VIEW_EYES_NARROWER, Translatable("String", "表示:両眼の間隔を 10% 狭める\n両眼を寄せる")},
    {ID_VIEW_KEEP_TRAILS, Translatable("String", "表示:拡大、縮小、ｼﾌﾄ、ﾌｨｯﾄ、ｻｲｽﾞ変更のあとも軌跡を残す\n軌跡を保つ")},
    {IDS_BODY_FACTS, Translatable("String", "ｵﾌﾞｼﾞｪｸﾄ %1\n質量 %2\n位置 (%3, %4, %5)\n速度 (%6, %7, %8)\n速さ %9\n重心からの距離 %10")},
    // One prompt for each command of the interface languages.
    {ID_VIEW_LANGUAGE_FIRST, Translatable("String", "表示:ﾒﾆｭｰやﾀﾞｲｱﾛｸﾞの言語を切り替える\n言語")},
    {ID_VIEW_LANGUAGE_FIRST + 1, Translatable("String", "表示:ﾒﾆｭｰやﾀﾞｲｱﾛｸﾞの言語を切り替える\n言語")},
    {ID_VIEW_LANGUAGE_FIRST + 2, Translatable("String", "表示:ﾒﾆｭｰやﾀﾞｲｱﾛｸﾞの言語を切り替える\n言語")},
    {ID_VIEW_LANGUAGE_FIRST + 3, Translatable("String", "表示:ﾒﾆｭｰやﾀﾞｲｱﾛｸﾞの言語を切り替える\n言語")},
    {ID_VIEW_LANGUAGE_FIRST + 4, Translatable("String", "表示:ﾒﾆｭｰやﾀﾞｲｱﾛｸﾞの言語を切り替える\n言語")},
    {ID_VIEW_LANGUAGE_FIRST + 5, Translatable("String", "表示:ﾒﾆｭｰやﾀﾞｲｱﾛｸﾞの言語を切り替える\n言語")},
    {ID_SETTINGS_START_PAUSE, Translatable("String", "中断中なら開始し、実行中なら中断する\n開始/中断")},
    {ID_SETTINGS_STEP, Translatable("String", "中断中にﾀｲﾏｰ ﾒｯｾｰｼﾞ1回分だけ進めて描画する\n1ｽﾃｯﾌﾟ")},
    {ID_SETTINGS_FASTEST, Translatable("String", "ﾀｲﾏｰの間隔を待たずに、計算が終わるたびに次の計算をする\n最高速で実行")},
    {ID_VIEW_READOUTS, Translatable("String", "表示:ｽﾃｰﾀｽ ﾊﾞｰに時間、ﾒｯｾｰｼﾞ数、毎秒の回数、ｵﾌﾞｼﾞｪｸﾄ数、ｴﾈﾙｷﾞｰを表示\nﾘｰﾄﾞｱｳﾄ")},
    {ID_VIEW_ENERGY_GRAPH, Translatable("String", "表示:運動、位置、全ｴﾈﾙｷﾞｰとその変化をｸﾞﾗﾌで表示\nｴﾈﾙｷﾞｰ ｸﾞﾗﾌ")},
    {ID_SETTINGS_PHYSICS, Translatable("String", "重力のｿﾌﾄﾆﾝｸﾞと接触したｵﾌﾞｼﾞｪｸﾄの合体の設定\n物理")},
    {ID_HELP_EXAMPLE_FIRST, Translatable("String", "ｻﾝﾌﾟﾙを無題の新しいﾄﾞｷｭﾒﾝﾄとして開く\nｻﾝﾌﾟﾙを開く")},
    {ID_HELP_EXAMPLE_FIRST + 1, Translatable("String", "ｻﾝﾌﾟﾙを無題の新しいﾄﾞｷｭﾒﾝﾄとして開く\nｻﾝﾌﾟﾙを開く")},
    {ID_HELP_EXAMPLE_FIRST + 2, Translatable("String", "ｻﾝﾌﾟﾙを無題の新しいﾄﾞｷｭﾒﾝﾄとして開く\nｻﾝﾌﾟﾙを開く")},
    {ID_HELP_EXAMPLE_FIRST + 3, Translatable("String", "ｻﾝﾌﾟﾙを無題の新しいﾄﾞｷｭﾒﾝﾄとして開く\nｻﾝﾌﾟﾙを開く")},
    {ID_HELP_EXAMPLE_FIRST + 4, Translatable("String", "ｻﾝﾌﾟﾙを無題の新しいﾄﾞｷｭﾒﾝﾄとして開く\nｻﾝﾌﾟﾙを開く")},
    {ID_HELP_EXAMPLE_FIRST + 5, Translatable("String", "ｻﾝﾌﾟﾙを無題の新しいﾄﾞｷｭﾒﾝﾄとして開く\nｻﾝﾌﾟﾙを開く")},
    {ID_HELP_EXAMPLE_FIRST + 6, Translatable("String", "ｻﾝﾌﾟﾙを無題の新しいﾄﾞｷｭﾒﾝﾄとして開く\nｻﾝﾌﾟﾙを開く")},
    {ID_HELP_EXAMPLE_FIRST + 7, Translatable("String", "ｻﾝﾌﾟﾙを無題の新しいﾄﾞｷｭﾒﾝﾄとして開く\nｻﾝﾌﾟﾙを開く")},
    {ID_HELP_EXAMPLE_FIRST + 8, Translatable("String", "ｻﾝﾌﾟﾙを無題の新しいﾄﾞｷｭﾒﾝﾄとして開く\nｻﾝﾌﾟﾙを開く")},
    {ID_HELP_EXAMPLE_FIRST + 9, Translatable("String", "ｻﾝﾌﾟﾙを無題の新しいﾄﾞｷｭﾒﾝﾄとして開く\nｻﾝﾌﾟﾙを開く")},
    {ID_HELP_EXAMPLE_FIRST + 10, Translatable("String", "ｻﾝﾌﾟﾙを無題の新しいﾄﾞｷｭﾒﾝﾄとして開く\nｻﾝﾌﾟﾙを開く")},
    {ID_HELP_EXAMPLE_FIRST + 11, Translatable("String", "ｻﾝﾌﾟﾙを無題の新しいﾄﾞｷｭﾒﾝﾄとして開く\nｻﾝﾌﾟﾙを開く")},
    {ID_HELP_GUIDE, Translatable("String", "Kovi の使い方をﾕｰｻﾞｰ ｶﾞｲﾄﾞで見る\nﾕｰｻﾞｰ ｶﾞｲﾄﾞ")},
    {IDS_GUIDE_TITLE, Translatable("String", "Kovi ﾕｰｻﾞｰ ｶﾞｲﾄﾞ")},
    {IDS_GUIDE_MISSING, Translatable("String", "ﾕｰｻﾞｰ ｶﾞｲﾄﾞが見つかりません。Kovi をｲﾝｽﾄｰﾙし直してください。")},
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
