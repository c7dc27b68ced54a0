// The commands and strings beyond the original program's, one row each (ids from 32795 on):
//   KOVI_ADDED_COMMAND(name, id, ids, place, menu text, string, key)
// ids: how many ids from id on share the row (a list the program fills: the languages, the
// examples). place: the lists of items whose end takes its item (AddedPlace bits, res/added_commands.h;
// kNoItem for none), with kSeparatorBefore or kGrayed where needed; within a list, items follow the
// rows' order. menu text: nullptr without an item. string: the status-bar prompt and tool tip
// ("prompt\ntip"), or the text of a string that is no command. key: Key(modifiers, virtual key), in
// the accelerator table after the original keys in the rows' order, or kNoKey.
// Each file that includes this table defines KOVI_ADDED_COMMAND first; it has no include guard, and
// its rows keep the layout of a table.
// clang-format off

// The viewing modes after the original three, in the order of StereoMode.
KOVI_ADDED_COMMAND(ID_VIEW_STEREO_HALF_SIDE_BY_SIDE, 32795, 1, kInStereoMenu,
    Translatable("Menu", "ﾊｰﾌ ｻｲﾄﾞﾊﾞｲｻｲﾄﾞ(&H)"),
    Translatable("String", "表示:左右の図を半分の幅にして1枚に並べる (3Dﾃﾚﾋﾞ用、左目用が左)\nﾊｰﾌ ｻｲﾄﾞﾊﾞｲｻｲﾄﾞ"), kNoKey)
KOVI_ADDED_COMMAND(ID_VIEW_STEREO_HALF_OVER_UNDER, 32796, 1, kInStereoMenu,
    Translatable("Menu", "ﾊｰﾌ ｵｰﾊﾞｰｱﾝﾀﾞｰ(&U)"),
    Translatable("String", "表示:左右の図を半分の高さにして1枚に重ねる (3Dﾃﾚﾋﾞ用、左目用が上)\nﾊｰﾌ ｵｰﾊﾞｰｱﾝﾀﾞｰ"), kNoKey)
KOVI_ADDED_COMMAND(ID_VIEW_STEREO_DUBOIS, 32797, 1, kInStereoMenu,
    Translatable("Menu", "ｶﾗｰ ｱﾅｸﾞﾘﾌ(&D)"),
    Translatable("String", "表示:赤青ﾒｶﾞﾈ用の色付きの1枚の図で見る (赤が左目用)\nｶﾗｰ ｱﾅｸﾞﾘﾌ"), kNoKey)
KOVI_ADDED_COMMAND(ID_VIEW_STEREO_PARALLEL_EYES, 32798, 1, kInStereoMenu,
    Translatable("Menu", "目の幅の平行法(&E)"),
    Translatable("String", "表示:左右の図を両眼の幅 (63 mm) に並べて平行法で見る\n目の幅の平行法"), kNoKey)

// The view commands of a document window: the world fitted to the bodies, full screen, the eyes
// set further apart or closer together, trails kept through a zoom, a pan, a fit and a resize, the
// run's readouts in the status bar and the energy graph window.
KOVI_ADDED_COMMAND(ID_VIEW_FIT, 32799, 1, kInDocumentViewMenu | kSeparatorBefore,
    Translatable("Menu", "ﾌｨｯﾄ(&F)\tCtrl+F"),
    Translatable("String", "表示:ﾜｰﾙﾄﾞをｵﾌﾞｼﾞｪｸﾄ全体が見える大きさに合わせる\nﾌｨｯﾄ"), Key(kCtrl, 'F'))
KOVI_ADDED_COMMAND(ID_VIEW_FULL_SCREEN, 32800, 1, kInDocumentViewMenu,
    Translatable("Menu", "全画面(&U)\tF11"),
    Translatable("String", "表示:ｳｨﾝﾄﾞｳの図を画面全体に表示 (Esc で戻る)\n全画面"), Key(kPlain, VK_F11))
KOVI_ADDED_COMMAND(ID_VIEW_EYES_WIDER, 32801, 1, kInDocumentViewMenu,
    Translatable("Menu", "両眼を離す(&E)\tCtrl+Right"),
    Translatable("String", "表示:両眼の間隔を 10% 広げる\n両眼を離す"), Key(kCtrl, VK_RIGHT))
KOVI_ADDED_COMMAND(ID_VIEW_EYES_NARROWER, 32802, 1, kInDocumentViewMenu,
    Translatable("Menu", "両眼を寄せる(&N)\tCtrl+Left"),
    Translatable("String", "表示:両眼の間隔を 10% 狭める\n両眼を寄せる"), Key(kCtrl, VK_LEFT))
KOVI_ADDED_COMMAND(ID_VIEW_KEEP_TRAILS, 32803, 1, kInDocumentViewMenu,
    Translatable("Menu", "軌跡を保つ(&K)"),
    Translatable("String", "表示:拡大、縮小、ｼﾌﾄ、ﾌｨｯﾄ、ｻｲｽﾞ変更のあとも軌跡を残す\n軌跡を保つ"), kNoKey)
KOVI_ADDED_COMMAND(ID_VIEW_READOUTS, 32816, 1, kInDocumentViewMenu,
    Translatable("Menu", "ﾘｰﾄﾞｱｳﾄ(&D)"),
    Translatable("String", "表示:ｽﾃｰﾀｽ ﾊﾞｰに時間、ﾒｯｾｰｼﾞ数、毎秒の回数、ｵﾌﾞｼﾞｪｸﾄ数、ｴﾈﾙｷﾞｰを表示\nﾘｰﾄﾞｱｳﾄ"), kNoKey)
KOVI_ADDED_COMMAND(ID_VIEW_ENERGY_GRAPH, 32820, 1, kInDocumentViewMenu,
    Translatable("Menu", "ｴﾈﾙｷﾞｰ ｸﾞﾗﾌ(&Y)"),
    Translatable("String", "表示:運動、位置、全ｴﾈﾙｷﾞｰとその変化をｸﾞﾗﾌで表示\nｴﾈﾙｷﾞｰ ｸﾞﾗﾌ"), kNoKey)

// The facts of a body that a click in a view shows: its number, mass, position (three values),
// velocity (three), speed and distance from the centre of mass, as %1 to %10.
KOVI_ADDED_COMMAND(IDS_BODY_FACTS, 32805, 1, kNoItem, nullptr,
    Translatable("String", "ｵﾌﾞｼﾞｪｸﾄ %1\n質量 %2\n位置 (%3, %4, %5)\n速度 (%6, %7, %8)\n速さ %9\n重心からの距離 %10"), kNoKey)

// The interface languages: Japanese, then one command for each translation built into the
// program, at most kMaxTranslations of them. The language pop-up lists the first; the program adds
// the others. The first item's text is also the message under which each translation gives its own
// language's name.
KOVI_ADDED_COMMAND(ID_VIEW_LANGUAGE_FIRST, 32807, kMaxTranslations + 1, kInLanguageMenu,
    Translatable("Language", "日本語(&J)"),
    Translatable("String", "表示:ﾒﾆｭｰやﾀﾞｲｱﾛｸﾞの言語を切り替える\n言語"), kNoKey)

// Softening and merging, then the time controls: start or pause from one key, one step while
// paused, the fastest run.
KOVI_ADDED_COMMAND(ID_SETTINGS_PHYSICS, 32821, 1, kInSettingsMenu,
    Translatable("Menu", "物理(&Y)..."),
    Translatable("String", "重力のｿﾌﾄﾆﾝｸﾞと接触したｵﾌﾞｼﾞｪｸﾄの合体の設定\n物理"), kNoKey)
KOVI_ADDED_COMMAND(ID_SETTINGS_START_PAUSE, 32813, 1, kInSettingsMenu,
    Translatable("Menu", "開始/中断(&G)\tF5"),
    Translatable("String", "中断中なら開始し、実行中なら中断する\n開始/中断"), Key(kPlain, VK_F5))
KOVI_ADDED_COMMAND(ID_SETTINGS_STEP, 32814, 1, kInSettingsMenu,
    Translatable("Menu", "1ｽﾃｯﾌﾟ進める(&N)\tF10"),
    Translatable("String", "中断中にﾀｲﾏｰ ﾒｯｾｰｼﾞ1回分だけ進めて描画する\n1ｽﾃｯﾌﾟ"), Key(kPlain, VK_F10))
KOVI_ADDED_COMMAND(ID_SETTINGS_FASTEST, 32815, 1, kInSettingsMenu,
    Translatable("Menu", "最高速で実行(&F)"),
    Translatable("String", "ﾀｲﾏｰの間隔を待たずに、計算が終わるたびに次の計算をする\n最高速で実行"), kNoKey)

// The help menu's examples (one id for each example document found, at most kMaxExamples; the
// grayed item stands for them while there are none) and the user's guide, whose window has a
// title, and a message when the guide is not installed.
KOVI_ADDED_COMMAND(ID_HELP_EXAMPLE_FIRST, 32826, kMaxExamples, kInExampleMenu | kGrayed,
    Translatable("Menu", "ｻﾝﾌﾟﾙはありません"),
    Translatable("String", "ｻﾝﾌﾟﾙを無題の新しいﾄﾞｷｭﾒﾝﾄとして開く\nｻﾝﾌﾟﾙを開く"), kNoKey)
KOVI_ADDED_COMMAND(ID_HELP_GUIDE, ID_HELP_EXAMPLE_FIRST + kMaxExamples, 1, kInHelpMenus,
    Translatable("Menu", "ﾕｰｻﾞｰ ｶﾞｲﾄﾞ(&G)..."),
    Translatable("String", "Kovi の使い方をﾕｰｻﾞｰ ｶﾞｲﾄﾞで見る\nﾕｰｻﾞｰ ｶﾞｲﾄﾞ"), kNoKey)
KOVI_ADDED_COMMAND(IDS_GUIDE_TITLE, ID_HELP_GUIDE + 1, 1, kNoItem, nullptr,
    Translatable("String", "Kovi ﾕｰｻﾞｰ ｶﾞｲﾄﾞ"), kNoKey)
KOVI_ADDED_COMMAND(IDS_GUIDE_MISSING, ID_HELP_GUIDE + 2, 1, kNoItem, nullptr,
    Translatable("String", "ﾕｰｻﾞｰ ｶﾞｲﾄﾞが見つかりません。Kovi をｲﾝｽﾄｰﾙし直してください。"), kNoKey)
// clang-format on
