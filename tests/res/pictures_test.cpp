// Tool bar 128 and the icons: the button order, one well-formed picture per button, tool tips for
// every button, and the pixel look-up of the text pictures.
#include "res/framework_ids.h"
#include "res/icons.h"
#include "res/resource_ids.h"
#include "res/strings.h"
#include "res/toolbar.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace res;

// Every row is exactly as wide as the picture, every character is in the palette or transparent,
// and the picture is neither empty nor a solid block.
void ExpectWellFormed(const Picture& picture, int width, int height) {
    EXPECT_EQ(picture.width, width);
    EXPECT_EQ(picture.height, height);
    // Fatal, unlike the size checks above, because the loop below indexes rows up to height. An
    // ASSERT leaves only this function; the calling test goes on.
    ASSERT_EQ(picture.rows.size(), std::size_t(height));
    std::set<COLORREF> colors;
    int opaque = 0;
    for (int y = 0; y < height; ++y) {
        SCOPED_TRACE(y);
        const char* row = picture.rows[std::size_t(y)];
        // The length must be right before row[x] is read, or a short row would be read past its
        // end.
        ASSERT_EQ(std::strlen(row), std::size_t(width));
        for (int x = 0; x < width; ++x) {
            const auto color = PixelColor(picture, x, y);
            // PixelColor gives no colour both for the transparent character and for one outside
            // the palette, so the character itself decides which of the two it was.
            EXPECT_TRUE(color.has_value() || row[x] == kTransparentPixel)
                << "unknown colour '" << row[x] << "'";
            if (color) {
                ++opaque;
                colors.insert(*color);
            }
        }
    }
    // More than an eighth must be drawn: at least 31 of the 240 pixels of a 16 by 15 button, and
    // at least 129 of the 1024 of a 32 by 32 icon.
    EXPECT_GT(opaque, width * height / 8);
    EXPECT_GE(colors.size(), 2u);
}

// Joins the rows into one string that serves as a key for comparing pictures. The row breaks are
// lost, which does no harm between pictures of the same size. The palette is not part of the key,
// so pictures that differ only in their palette count as equal.
std::string Pixels(const Picture& picture) {
    std::string out;
    for (const char* row : picture.rows) {
        out += row;
    }
    return out;
}

TEST(ToolBar, ButtonsInOrderWithSeparators) {
    const ToolBarResource* toolBar = FindToolBar(IDR_MAINFRAME);
    ASSERT_NE(toolBar, nullptr);
    std::vector<UINT> commands;
    for (const ToolBarButton& button : toolBar->buttons) {
        commands.push_back(button.command);
    }
    // The zeros are the separators, which split the 13 buttons into six groups.
    const std::vector<UINT> expected = {57600, 57601, 57603, 0,     32785, 32786, 32790, 0, 32783,
                                        32784, 0,     32787, 32788, 0,     32789, 32791, 0, 57664};
    EXPECT_EQ(commands, expected);
}

TEST(ToolBar, EachButtonHasItsOwnPictureAndAToolTip) {
    const ToolBarResource* toolBar = FindToolBar(IDR_MAINFRAME);
    ASSERT_NE(toolBar, nullptr);
    EXPECT_EQ(toolBar->buttonWidth, 16);
    EXPECT_EQ(toolBar->buttonHeight, 15);
    std::set<std::string> pictures;
    for (const ToolBarButton& button : toolBar->buttons) {
        SCOPED_TRACE(button.command);
        // A separator has no picture, so it must be passed over before the picture is dereferenced
        // below.
        if (button.command == ID_SEPARATOR) {
            EXPECT_EQ(button.picture, nullptr);
            continue;
        }
        ASSERT_NE(button.picture, nullptr);
        ExpectWellFormed(*button.picture, toolBar->buttonWidth, toolBar->buttonHeight);
        EXPECT_TRUE(pictures.insert(Pixels(*button.picture)).second) << "picture used twice";
        const char* text = LoadResourceString(button.command);
        ASSERT_NE(text, nullptr);
        // The string holds the status bar prompt and the tool tip with a line break between them,
        // as in "prompt\ntip".
        const char* tip = std::strchr(text, '\n');
        ASSERT_NE(tip, nullptr);
        EXPECT_GT(std::strlen(tip + 1), 0u);
        // The distance from the start to the line break is the length of the prompt, so 0 would
        // mean a tool tip with no prompt before it.
        EXPECT_GT(tip - text, 0);
    }
}

TEST(Icons, ApplicationAndDocumentIcons) {
    const Picture* application = FindIcon(IDR_MAINFRAME);
    const Picture* document = FindIcon(IDR_KOVITYPE);
    ASSERT_NE(application, nullptr);
    ASSERT_NE(document, nullptr);
    ExpectWellFormed(*application, 32, 32);
    ExpectWellFormed(*document, 32, 32);
    EXPECT_NE(Pixels(*application), Pixels(*document));
    EXPECT_EQ(FindIcon(130), nullptr);
}

TEST(Pictures, PixelColorReadsThePalette) {
    // 'z' and '?' are left out of the palette on purpose, while '.' is given a colour that must
    // never be returned.
    constexpr const char* rows[] = {"kw.", "rz?"};
    constexpr PaletteEntry palette[] = {{'k', 0x000000}, {'w', 0xFFFFFF}, {'r', 0x0000FF}, {'.', 0x123456}};
    const Picture picture{3, 2, rows, palette};
    EXPECT_EQ(PixelColor(picture, 0, 0), COLORREF(0x000000));
    EXPECT_EQ(PixelColor(picture, 1, 0), COLORREF(0xFFFFFF));
    // A COLORREF keeps red in its lowest byte, so 0x0000FF is pure red.
    EXPECT_EQ(PixelColor(picture, 0, 1), COLORREF(0x0000FF));
    EXPECT_EQ(PixelColor(picture, 2, 0), std::nullopt) << "'.' is transparent even if the palette names it";
    EXPECT_EQ(PixelColor(picture, 1, 1), std::nullopt) << "a character outside the palette";
    // One step outside each edge of the 3 by 2 picture: left, right, top and bottom. The last
    // valid column is 2 and the last valid row is 1.
    for (auto [x, y] : {std::pair{-1, 0}, {3, 0}, {0, -1}, {0, 2}}) {
        EXPECT_EQ(PixelColor(picture, x, y), std::nullopt) << x << ", " << y;
    }
}

TEST(Pictures, StandardPaletteKeysAreUnique) {
    std::set<char> keys;
    std::set<COLORREF> colors;
    for (const PaletteEntry& entry : kStandardPalette) {
        EXPECT_TRUE(keys.insert(entry.key).second) << entry.key;
        // Two keys for one colour would let pictures that look the same differ in their text,
        // which the comparison by Pixels would miss.
        EXPECT_TRUE(colors.insert(entry.color).second) << entry.key;
        EXPECT_NE(entry.key, kTransparentPixel);
    }
    // The keys were found unique above, so the size of the set is also the number of palette
    // entries.
    EXPECT_EQ(keys.size(), 16u);
}

} // namespace
