// Menus 128 and 129: each pop-up written out as "title": id "text", ..., with — for a separator and
// (grayed) for a grayed item, compared with the listing the menus were designed from; then the rules
// that every menu keeps (mnemonics, flags, prompts).
#include "res/framework_ids.h"
#include "res/menus.h"
#include "res/resource_ids.h"
#include "res/strings.h"
#include "res/win32_constants.h"
#include "tests/support/named_cases.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace {

using namespace res;

std::string Escaped(const char* text) {
    std::string out;
    for (const char* p = text; *p; ++p) {
        if (*p == '\t') {
            out += "\\t";
        } else {
            out += *p;
        }
    }
    return out;
}

std::string Listing(const MenuItem& popup) {
    std::string out = "\"" + Escaped(popup.text) + "\": ";
    for (std::size_t i = 0; i < popup.items.size(); ++i) {
        const MenuItem& item = popup.items[i];
        if (i > 0) {
            out += ", ";
        }
        if (item.flags & MF_SEPARATOR) {
            out += "—";
            continue;
        }
        if (item.flags & MF_POPUP) {
            out += "{" + Listing(item) + "}";
            continue;
        }
        out += std::to_string(item.id) + " \"" + Escaped(item.text) + "\"";
        if (item.flags & MF_GRAYED) {
            out += " (grayed)";
        }
    }
    return out;
}

std::vector<std::string> Listings(UINT menuId) {
    std::vector<std::string> out;
    const MenuResource* menu = FindMenu(menuId);
    if (menu) {
        for (const MenuItem& popup : menu->popups) {
            out.push_back(Listing(popup));
        }
    }
    return out;
}

// The mnemonic of a text: the character after the first single '&' (a UTF-8 sequence), or "".
std::string Mnemonic(const char* text) {
    std::string s = text;
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        if (s[i] == '&') {
            if (s[i + 1] == '&') {
                ++i;
                continue;
            }
            std::size_t n = 1;
            while (i + 1 + n < s.size() && (static_cast<unsigned char>(s[i + 1 + n]) & 0xC0) == 0x80) {
                ++n;
            }
            std::string m = s.substr(i + 1, n);
            for (char& c : m) {
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            }
            return m;
        }
    }
    return "";
}

struct MenuCase {
    const char* name;
    UINT id;
    std::vector<std::string> popups;
};

void PrintTo(const MenuCase& c, std::ostream* os) {
    *os << c.name;
}

// clang-format off
const MenuCase kMenuCases[] = {
    {"NoDocument", IDR_MAINFRAME, {
        R"m("ﾌｧｲﾙ(&F)": 57600 "新規作成(&N)\tCtrl+N", 57601 "開く(&O)...\tCtrl+O", —, 57616 "最新のﾌｧｲﾙ" (grayed), —, 57665 "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)")m",
        R"m("表示(&V)": 59392 "ﾂｰﾙ ﾊﾞｰ(&T)", 59393 "ｽﾃｰﾀｽ ﾊﾞｰ(&S)", —, {"立体視の方法(&M)": 32792 "平行法(&P)", 32793 "交差法(&C)", 32794 "ｱﾅｸﾞﾘﾌ(&A)", 32795 "ﾊｰﾌ ｻｲﾄﾞﾊﾞｲｻｲﾄﾞ(&H)", 32796 "ﾊｰﾌ ｵｰﾊﾞｰｱﾝﾀﾞｰ(&U)", 32797 "ｶﾗｰ ｱﾅｸﾞﾘﾌ(&D)", 32798 "目の幅の平行法(&E)"}, {"言語 - Language(&G)": 32807 "日本語(&J)"})m",
        R"m("ﾍﾙﾌﾟ(&H)": 57664 "ﾊﾞｰｼﾞｮﾝ情報(Kovi) (&A)...", —, {"ｻﾝﾌﾟﾙ(&E)": 32826 "ｻﾝﾌﾟﾙはありません" (grayed)}, 32838 "ﾕｰｻﾞｰ ｶﾞｲﾄﾞ(&G)...")m",
    }},
    {"Document", IDR_KOVITYPE, {
        R"m("ﾌｧｲﾙ(&F)": 57600 "新規作成(&N)\tCtrl+N", 57601 "開く(&O)...\tCtrl+O", 57602 "閉じる(&C)", 57603 "上書き保存(&S)\tCtrl+S", 57604 "名前を付けて保存(&A)...", —, 32772 "ﾃｷｽﾄ ﾃﾞｰﾀとして書き込み(&T)...", 32773 "ﾃｷｽﾄ ﾃﾞｰﾀの読み込み(&E)...", —, 57616 "最新のﾌｧｲﾙ" (grayed), —, 57665 "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)", —)m",
        R"m("表示(&V)": 59392 "ﾂｰﾙ ﾊﾞｰ(&T)", 59393 "ｽﾃｰﾀｽ ﾊﾞｰ(&S)", —, 32774 "拡大(&I)\tPageDown", 32775 "縮小(&O)\tPageUp", —, 32776 "ｼﾌﾄ左(&L)\tLeft", 32777 "ｼﾌﾄ上(&P)\tUp", 32778 "ｼﾌﾄ右(&R)\tRight", 32779 "ｼﾌﾄ下(&B)\tDown", —, 32780 "接近(&A)\tCtrl+Up", 32781 "離れる(&W)\tCtrl+Down", —, {"立体視の方法(&M)": 32792 "平行法(&P)", 32793 "交差法(&C)", 32794 "ｱﾅｸﾞﾘﾌ(&A)", 32795 "ﾊｰﾌ ｻｲﾄﾞﾊﾞｲｻｲﾄﾞ(&H)", 32796 "ﾊｰﾌ ｵｰﾊﾞｰｱﾝﾀﾞｰ(&U)", 32797 "ｶﾗｰ ｱﾅｸﾞﾘﾌ(&D)", 32798 "目の幅の平行法(&E)"}, {"言語 - Language(&G)": 32807 "日本語(&J)"}, —, 32799 "ﾌｨｯﾄ(&F)\tCtrl+F", 32800 "全画面(&U)\tF11", 32801 "両眼を離す(&E)\tCtrl+Right", 32802 "両眼を寄せる(&N)\tCtrl+Left", 32803 "軌跡を保つ(&K)", 32816 "ﾘｰﾄﾞｱｳﾄ(&D)", 32820 "ｴﾈﾙｷﾞｰ ｸﾞﾗﾌ(&Y)")m",
        R"m("設定(&S)": 32785 "開始(&S)", 32786 "中断(&P)", 32790 "ﾘｾｯﾄ(&R)", 32783 "ｵﾌﾞｼﾞｪｸﾄ(&O)...", 32784 "ﾗﾝﾀﾞﾑ ｵﾌﾞｼﾞｪｸﾄ(&A)...", 32787 "ｽｸﾘｰﾝ(&E)...", 32788 "ﾀｲﾏｰ(&T)...", 32789 "色(&C)...", 32791 "描画ﾓｰﾄﾞ(&D)...", 32821 "物理(&Y)...", 32813 "開始/中断(&G)\tF5", 32814 "1ｽﾃｯﾌﾟ進める(&N)\tF10", 32815 "最高速で実行(&F)")m",
        R"m("ｳｨﾝﾄﾞｳ(&W)": 57650 "重ねて表示(&C)", 57651 "上下に並べて表示(&H)", 57652 "左右に並べて表示(&T)", 57649 "ｱｲｺﾝの整列(&A)")m",
        R"m("ﾍﾙﾌﾟ(&H)": 57664 "ﾊﾞｰｼﾞｮﾝ情報(&Kovi) (&A)...", —, {"ｻﾝﾌﾟﾙ(&E)": 32826 "ｻﾝﾌﾟﾙはありません" (grayed)}, 32838 "ﾕｰｻﾞｰ ｶﾞｲﾄﾞ(&G)...")m",
    }},
};
// clang-format on

class MenuTest : public testing::TestWithParam<MenuCase> {};

TEST_P(MenuTest, PopupsListTheirItemsInOrder) {
    const std::vector<std::string> actual = Listings(GetParam().id);
    const std::vector<std::string>& expected = GetParam().popups;
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i], expected[i]) << "pop-up " << i;
    }
}

// The place holders that the program replaces by lists: the recent files and the examples.
bool IsPlaceHolder(UINT id) {
    return id == ID_FILE_MRU_FILE1 || id == ID_HELP_EXAMPLE_FIRST;
}

// The items of one pop-up: separators without text or id, commands with an id and a mnemonic of
// their own, and pop-ups (the viewing modes, the languages and the examples) with items of their own.
void ExpectWellFormedItems(std::span<const MenuItem> items) {
    std::set<std::string> mnemonics;
    for (const MenuItem& item : items) {
        if (item.flags == MF_SEPARATOR) {
            EXPECT_EQ(item.text, nullptr);
            EXPECT_EQ(item.id, 0u);
            continue;
        }
        SCOPED_TRACE(item.text);
        ASSERT_NE(item.text, nullptr);
        const std::string mnemonic = Mnemonic(item.text);
        if (item.flags == MF_POPUP) {
            EXPECT_EQ(item.id, 0u);
            EXPECT_FALSE(item.items.empty());
            ExpectWellFormedItems(item.items);
        } else {
            EXPECT_TRUE(item.items.empty());
            EXPECT_NE(item.id, 0u);
            // Only the place holders of the recent files and the examples are grayed, and they are
            // the only items without a mnemonic.
            EXPECT_EQ(item.flags, IsPlaceHolder(item.id) ? MF_GRAYED : 0u);
        }
        if (!IsPlaceHolder(item.id)) {
            ASSERT_FALSE(mnemonic.empty());
            EXPECT_TRUE(mnemonics.insert(mnemonic).second) << "mnemonic " << mnemonic << " used twice";
        }
    }
}

TEST_P(MenuTest, ItemsAreWellFormed) {
    const MenuResource* menu = FindMenu(GetParam().id);
    ASSERT_NE(menu, nullptr);
    std::set<std::string> barMnemonics;
    for (const MenuItem& popup : menu->popups) {
        SCOPED_TRACE(popup.text);
        EXPECT_EQ(popup.flags, MF_POPUP);
        EXPECT_EQ(popup.id, 0u);
        EXPECT_FALSE(popup.items.empty());
        EXPECT_TRUE(barMnemonics.insert(Mnemonic(popup.text)).second) << "mnemonic used twice on the bar";
        ExpectWellFormedItems(popup.items);
    }
}

// Every item shows a status bar prompt from the string table, except the shift to the left, which
// has no string of its own.
void ExpectPrompts(std::span<const MenuItem> items) {
    for (const MenuItem& item : items) {
        if (item.flags & MF_SEPARATOR) {
            continue;
        }
        SCOPED_TRACE(item.text);
        if (item.flags & MF_POPUP) {
            ExpectPrompts(item.items);
            continue;
        }
        const char* text = LoadResourceString(item.id);
        if (item.id == ID_VIEW_SHIFT_LEFT) {
            EXPECT_EQ(text, nullptr);
            continue;
        }
        ASSERT_NE(text, nullptr);
        const std::string prompt = std::string(text).substr(0, std::string(text).find('\n'));
        EXPECT_FALSE(prompt.empty());
    }
}

TEST_P(MenuTest, EveryCommandHasAPrompt) {
    for (const MenuItem& popup : FindMenu(GetParam().id)->popups) {
        ExpectPrompts(popup.items);
    }
}

INSTANTIATE_TEST_SUITE_P(Menus, MenuTest, testing::ValuesIn(kMenuCases), CaseName());

TEST(MenuLookUp, UnknownIdHasNoMenu) {
    EXPECT_EQ(FindMenu(0), nullptr);
    EXPECT_EQ(FindMenu(130), nullptr);
    EXPECT_EQ(FindMenu(IDD_ABOUTBOX), nullptr);
}

} // namespace
