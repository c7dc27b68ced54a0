// The string table: the texts of the framework and of the program by their ids, every command's
// prompt and tool tip, the recent-file prompts, the document template string, and absent ids.
#include "res/framework_ids.h"
#include "res/resource_ids.h"
#include "res/strings.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using res::LoadResourceString;

// Looks up string resources by numeric id and compares the returned text with literal tables, so a
// changed, missing or additional text shows up as a failure. Two tests pass lists of id and text
// pairs to one shared helper, while the others walk an id range, split one string into its fields,
// and probe ids that must have no text. A null pointer is the answer for an absent id, so a result
// is checked for null before its text is used.
struct StringCase {
    UINT id;
    const char* text;
};

// Reports each failure with the id of its row. A repeated id is reported and the loop goes on, but
// a null text ends the helper, so the later rows of that list are not compared.
void ExpectStrings(const std::vector<StringCase>& cases) {
    std::set<UINT> ids;
    for (const StringCase& c : cases) {
        SCOPED_TRACE(c.id);
        // The set's insert returns false in second when the id is already there, which catches a
        // row copied without changing its id.
        EXPECT_TRUE(ids.insert(c.id).second) << "id listed twice";
        const char* text = LoadResourceString(c.id);
        ASSERT_NE(text, nullptr);
        EXPECT_STREQ(text, c.text);
    }
}

TEST(StringTable, FrameworkAndProgramTexts) {
    ExpectStrings({
        {128, "Kovi"},
        {57344, "Kovi"},
        {61216, "Tavren"},
        {57345, "ﾚﾃﾞｨ"},
        {61443, "無題"},
        {59137, "CAP"},
        {59138, "NUM"},
        {59139, "SCRL"},
        {61713, "数字を入力してください。"},
        {61714, "%1 から %2 までの整数を入力してください。"},
        {61715, "%1 から %2 までの数字を入力してください。"},
        {61719, "正の整数を入力してください。"},
    });
}

// Status bar prompt, a line feed, then the tool tip.
TEST(StringTable, CommandPromptsAndToolTips) {
    // clang-format off
    ExpectStrings({
    {32772, "ﾃｷｽﾄ ﾃﾞｰﾀとして書き込み\nﾃｷｽﾄ書き込み"},
    {32773, "ﾃｷｽﾄ ﾃﾞｰﾀの読み込み\nﾃｷｽﾄ読み込み"},
    {32774, "表示:拡大\n拡大"},
    {32775, "表示:縮小\n縮小"},
    {32777, "表示:上へのｼﾌﾄ\nｼﾌﾄ上"},
    {32778, "表示:右へのｼﾌﾄ\nｼﾌﾄ右"},
    {32779, "表示:下へのｼﾌﾄ\nｼﾌﾄ下"},
    {32780, "表示:接近\n接近"},
    {32781, "表示:離れる\n離れる"},
    {32783, "ｵﾌﾞｼﾞｪｸﾄの設定\nｵﾌﾞｼﾞｪｸﾄ"},
    {32784, "ﾗﾝﾀﾞﾑにｵﾌﾞｼﾞｪｸﾄを発生\nﾗﾝﾀﾞﾑ ｵﾌﾞｼﾞｪｸﾄ"},
    {32785, "開始\n開始"},
    {32786, "中断\n中断"},
    {32787, "ｽｸﾘｰﾝの設定\nｽｸﾘｰﾝ"},
    {32788, "ﾀｲﾏｰの設定\nﾀｲﾏｰ"},
    {32789, "色の設定\n色"},
    {32790, "ｵﾌﾞｼﾞｪｸﾄの位置のﾘｾｯﾄ\nﾘｾｯﾄ"},
    {32791, "描画ﾓｰﾄﾞの設定\n描画ﾓｰﾄﾞ"},
    {32792, "表示:左右の図を平行法で見る (左目用の図が左)\n平行法"},
    {32793, "表示:左右の図を入れ替えて交差法で見る (右目用の図が左)\n交差法"},
    {32794, "表示:赤青ﾒｶﾞﾈ用の1枚の図で見る (赤が左目用)\nｱﾅｸﾞﾘﾌ"},
    {57600, "新規にﾌｧｲﾙを作成\n新規ﾌｧｲﾙ"},
    {57601, "既存のﾌｧｲﾙを開く\n開く"},
    {57602, "作業中のﾌｧｲﾙを閉じる\n閉じる"},
    {57603, "作業中のﾌｧｲﾙを保存\n保存"},
    {57604, "作業中のﾌｧｲﾙに名前を付けて保存\n名前をつけて保存"},
    {57649, "ｳｨﾝﾄﾞｳの下部にｱｲｺﾝを整列\nｱｲｺﾝの整列"},
    {57650, "ｳｨﾝﾄﾞｳを重ねて表示\n重ねて表示"},
    {57651, "ｳｨﾝﾄﾞｳを上下に並べて表示\n上下に並べて表示"},
    {57652, "ｳｨﾝﾄﾞｳを左右に並べて表示\n左右に並べて表示"},
    {57664, "ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示\nﾊﾞｰｼﾞｮﾝ情報"},
    {57665, "ｱﾌﾟﾘｹｰｼｮﾝを終了し、ﾌｧｲﾙの保存を指示\n終了"},
    {57680, "次のｳｨﾝﾄﾞｳに切り替える\n次ﾍﾟｰｼﾞ"},
    {57681, "前のｳｨﾝﾄﾞｳに切り替える\n前ﾍﾟｰｼﾞ"},
    {59392, "ﾂｰﾙ ﾊﾞｰの表示/非表示\nﾂｰﾙ ﾊﾞｰの表示/非表示"},
    {59393, "ｽﾃｰﾀｽ ﾊﾞｰの表示/非表示\nｽﾃｰﾀｽ ﾊﾞｰの表示/非表示"},
    });
    // clang-format on
}

TEST(StringTable, RecentFilesShareOnePromptWithoutToolTip) {
    // The range holds sixteen ids, both ends included.
    for (UINT id = 57616; id <= 57631; ++id) {
        SCOPED_TRACE(id);
        ASSERT_NE(LoadResourceString(id), nullptr);
        EXPECT_STREQ(LoadResourceString(id), "指定のﾌｧｲﾙを開く");
    }
    // The ids just outside the range must be absent, which fixes its limits exactly.
    EXPECT_EQ(LoadResourceString(57615), nullptr);
    EXPECT_EQ(LoadResourceString(57632), nullptr);
}

// No window title of its own, document name, new-file name, filter, extension, file type id and name.
TEST(StringTable, DocumentTemplateStringHasSevenFields) {
    const char* text = LoadResourceString(res::IDR_KOVITYPE);
    ASSERT_NE(text, nullptr);
    std::vector<std::string> fields;
    std::istringstream in(text);
    // Splitting at line feeds keeps an empty first field when the text starts with a line feed. A
    // single line feed at the very end would add no field.
    for (std::string field; std::getline(in, field, '\n');) {
        fields.push_back(field);
    }
    const std::vector<std::string> expected = {
        "", "Kovi", "Kovi", "Kovi Files (*.Kvi)", ".Kvi", "Kovi.Document", "Kovi Document",
    };
    EXPECT_EQ(fields, expected);
}

TEST(StringTable, AbsentIdsGiveNull) {
    // Several ids lie right beside ones that exist: 127 is just below 128, 32776 falls between
    // 32775 and 32777, and 61716 follows 61715. The last two are the largest 16-bit and 32-bit
    // values, so an id cut down to 16 bits would turn the last into 65535.
    for (UINT id : {0u, 1u, 127u, 130u, 32776u, 32782u, 57346u, 61712u, 61716u, 65535u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(LoadResourceString(id), nullptr);
    }
}

} // namespace
