// The colour table: both stored forms, resizing by index, assignment, and counts from damaged files.
#include "platform/core/code_page.h"
#include "platform/core/exceptions.h"
#include "simulation/color_table.h"
#include "system_colors.h"
#include "tests/model/test_text.h"
#include "tests/support/archive_bytes.h"

#include <gtest/gtest.h>

namespace {

// Checks the colour table by storing it as bytes or text, loading it back and comparing markers,
// trail flags and background. Helpers wrap the text reader and writer so that a test can go from
// table to text and back in one expression. Both forms hold the count, one trail flag for the
// whole table, the marker colours and the background, but no last drawn points. A count that is
// too large is treated differently by the two: the archive load throws, while the text load keeps
// the table's present size and reads on.
class ColorTable : public WithSystemColors {};

// The initial count matters when the text's own count is refused, because the table then keeps the
// size it was made with.
CKColorTable ReadFromText(const std::string& text, std::uint32_t initialCount = 0) {
    auto file = TextFileOver(text);
    CKTextWriter reader(*file, "");
    CKColorTable table(initialCount);
    table.ReadText(reader);
    return table;
}

std::string TextOf(const CKColorTable& table) {
    return WrittenText([&](CKTextWriter& w) { table.WriteText(w); });
}

void ExpectSameMarkers(const CKColorTable& actual, const CKColorTable& expected) {
    // Stops here when the counts differ, since the loop below would otherwise index past the end
    // of the shorter table.
    ASSERT_EQ(actual.count, expected.count);
    for (std::uint32_t i = 0; i < expected.count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(actual.markers[i].color, expected.markers[i].color);
        EXPECT_EQ(actual.markers[i].trail, expected.markers[i].trail);
        EXPECT_EQ(actual.markers[i].lastPoint, expected.markers[i].lastPoint);
    }
    EXPECT_EQ(actual.background, expected.background);
}

} // namespace

TEST_F(ColorTable, FreshTableStoresCountFlagColoursAndBackground) {
    const CKColorTable table(3);
    // The count takes four bytes, lowest first, then comes one flag byte, four bytes for each
    // colour and four for the background. Three markers give 4 + 1 + 12 + 4 = 21 bytes.
    EXPECT_EQ(Stored(table), (Bytes{3,    0, 0,    0,    0,    0x11, 0x22, 0x33, 0,    0x11, 0x22,
                                    0x33, 0, 0x11, 0x22, 0x33, 0,    0xAA, 0xBB, 0xCC, 0}));
}

TEST_F(ColorTable, EmptyTableHasNoTrailAndNoMarkerScopes) {
    CKColorTable table(0);
    // The trail setting lives in the markers, so with none there is nothing to hold it and Trail()
    // still answers false.
    table.SetTrail(true);
    EXPECT_FALSE(table.Trail());
    EXPECT_EQ(Stored(table), (Bytes{0, 0, 0, 0, 0, 0xAA, 0xBB, 0xCC, 0}));
    const std::string text = TextOf(table);
    EXPECT_NE(text.find("\tFalse\r\n"), std::string::npos);
    EXPECT_EQ(text.find("No."), std::string::npos);
}

TEST_F(ColorTable, TextFormHasCountTrailOneScopePerMarkerAndBackground) {
    CKColorTable table(2);
    table.SetTrail(true);
    // Colours are written as decimal numbers with red in the lowest byte. White is 16777215,
    // RGB(1, 0, 0) is 1, and a blue of 2 gives 2 * 65536 = 131072. Numbers are padded with spaces
    // to ten characters.
    table.markers[0].color = RGB(255, 255, 255);
    table.markers[1].color = RGB(1, 0, 0);
    table.background = RGB(0, 0, 2);
    EXPECT_EQ(TextOf(table), Utf8ToCp932("\t# 個数\r\n\t         2\r\n"
                                         "\t# 軌跡\r\n\tTrue\r\n"
                                         "\t# No.1\r\n\t\t# Color\r\n\t\t  16777215\r\n"
                                         "\t# No.2\r\n\t\t# Color\r\n\t\t         1\r\n"
                                         "\t# 背景色\r\n\t    131072\r\n"));
}

TEST_F(ColorTable, BothFormsRoundTrip) {
    CKColorTable table(4);
    table.SetTrail(true);
    // Gives each marker a different colour, for example RGB(30, 3, 200) for index 3, so that
    // swapped or repeated markers would be noticed.
    for (std::uint32_t i = 0; i < table.count; ++i)
        table.markers[i].color = RGB(BYTE(10 * i), BYTE(i), 200);
    table.background = RGB(9, 8, 7);

    // Starts empty, so the load itself must bring the table to four markers.
    CKColorTable loaded(0);
    LoadFrom(Stored(table), loaded);
    ExpectSameMarkers(loaded, table);
    ExpectSameMarkers(ReadFromText(TextOf(table)), table);
}

TEST_F(ColorTable, ResizeKeepsMarkersByIndexAndAddsDefaults) {
    CKColorTable table(3);
    table.SetTrail(true);
    for (std::uint32_t i = 0; i < 3; ++i) {
        table.markers[i].color = RGB(BYTE(i + 1), 0, 0);
        table.markers[i].lastPoint = {LONG(i), 7};
    }
    SetSysColor(COLOR_BTNTEXT, RGB(0x44, 0x55, 0x66)); // new markers read the colour when they are made

    // Growing must carry over colour, trail and last point of markers 0 to 2, while markers 3 to 5
    // start with the new button text colour, no trail and no drawn point.
    table.SetCount(6);
    ASSERT_EQ(table.count, 6u);
    for (std::uint32_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(table.markers[i].color, RGB(BYTE(i + 1), 0, 0));
        EXPECT_TRUE(table.markers[i].trail);
        EXPECT_EQ(table.markers[i].lastPoint, (POINT{LONG(i), 7}));
    }
    for (std::uint32_t i = 3; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(table.markers[i].color, RGB(0x44, 0x55, 0x66));
        EXPECT_FALSE(table.markers[i].trail);
        EXPECT_EQ(table.markers[i].lastPoint, (POINT{kNoPoint, 0}));
    }
    // True although markers 3 to 5 have no trail, so the answer does not require a trail on all
    // markers. This is also the value that goes into the stored flag byte.
    EXPECT_TRUE(table.Trail());

    // The single flag byte gives every marker its trail again after a reload.
    CKColorTable reloaded(0);
    LoadFrom(Stored(table), reloaded);
    for (std::uint32_t i = 0; i < reloaded.count; ++i)
        EXPECT_TRUE(reloaded.markers[i].trail) << i;

    // Shrinking drops markers from the end; index 1 keeps its colour and its point.
    table.SetCount(2);
    ASSERT_EQ(table.count, 2u);
    EXPECT_EQ(table.markers[1].color, RGB(2, 0, 0));
    EXPECT_EQ(table.markers[1].lastPoint, (POINT{1, 7}));
}

TEST_F(ColorTable, AnyNonZeroFlagByteSetsEveryTrail) {
    const struct {
        const char* name;
        std::uint8_t flag;
        bool trail;
    } cases[] = {{"zero", 0, false}, {"one", 1, true}, {"seven", 7, true}, {"all bits", 0xFF, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes bytes{2, 0, 0, 0, c.flag};
        AppendU32(bytes, RGB(1, 2, 3));
        AppendU32(bytes, RGB(4, 5, 6));
        AppendU32(bytes, RGB(7, 8, 9));
        // Starts with another count and the opposite trail setting, so the checks pass only if the
        // load replaces both.
        CKColorTable table(3);
        table.SetTrail(!c.trail);
        LoadFrom(bytes, table);
        ASSERT_EQ(table.count, 2u);
        EXPECT_EQ(table.markers[0].color, RGB(1, 2, 3));
        EXPECT_EQ(table.markers[1].color, RGB(4, 5, 6));
        EXPECT_EQ(table.markers[0].trail, c.trail);
        EXPECT_EQ(table.markers[1].trail, c.trail);
        EXPECT_EQ(table.background, RGB(7, 8, 9));
    }
}

TEST_F(ColorTable, AssignmentCopiesEveryMarkerWholeAndTheBackground) {
    CKColorTable source(3);
    source.SetTrail(true);
    source.markers[2].color = RGB(1, 2, 3);
    source.markers[2].lastPoint = {40, 50};
    source.background = RGB(4, 5, 6);

    // Covers a target that is empty, of equal size and larger than the source; each must end with
    // exactly three markers.
    for (std::uint32_t targetCount : {0u, 3u, 8u}) {
        SCOPED_TRACE(targetCount);
        CKColorTable target(targetCount);
        target = source;
        ExpectSameMarkers(target, source);
    }

    CKColorTable copy(source);
    ExpectSameMarkers(copy, source);
    copy.markers[2].color = RGB(9, 9, 9); // a copy has its own markers
    EXPECT_EQ(source.markers[2].color, RGB(1, 2, 3));

    // Assigning through the reference makes this a self-assignment. An operator that released its
    // markers before copying them would lose them here.
    const CKColorTable& same = source;
    source = same;
    EXPECT_EQ(source.count, 3u);
    EXPECT_EQ(source.markers[2].lastPoint, (POINT{40, 50}));
}

TEST_F(ColorTable, ArchiveCountsAboveTheLargestTableAreRejected) {
    const struct {
        const char* name;
        std::uint32_t count;
        CArchiveException::Cause cause;
    } cases[] = {
        {"largest table, file cut short", kMaxMarkers, CArchiveException::endOfFile},
        {"one more than the largest", kMaxMarkers + 1, CArchiveException::badIndex},
        {"four billion", 0xFFFFFFFF, CArchiveException::badIndex},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes bytes;
        // Only one flag byte and one colour follow the count. A count equal to the limit is
        // accepted, so the load goes on and runs out of data; one more is refused as a bad index.
        // The differing causes show which check stopped the load.
        AppendU32(bytes, c.count);
        bytes.push_back(1);
        AppendU32(bytes, RGB(1, 2, 3));
        CKColorTable table(3);
        try {
            LoadFrom(bytes, table);
            ADD_FAILURE() << "no exception";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.cause, c.cause);
        }
    }
}

TEST_F(ColorTable, TextCountsAboveTheLargestTableKeepTheCount) {
    // The refused counts are the largest 32-bit value, the limit plus one, and a negative number.
    // The lines after the count are still read in their usual order, so the two existing markers
    // get 255 and 65280 and the background gets 16711680.
    for (const char* count : {"4294967295", "10001", "-1"}) {
        SCOPED_TRACE(count);
        const CKColorTable table =
            ReadFromText(std::string(count) + "\r\nTrue\r\n255\r\n65280\r\n16711680\r\n", 2);
        ASSERT_EQ(table.count, 2u);
        EXPECT_EQ(table.markers[0].color, 255u);
        EXPECT_EQ(table.markers[1].color, 65280u);
        EXPECT_TRUE(table.markers[1].trail);
        EXPECT_EQ(table.background, 16711680u);
    }
    // The limit itself is accepted and resizes the table, even though the text ends right after
    // it.
    EXPECT_EQ(ReadFromText("10000\r\n", 2).count, kMaxMarkers);
}
