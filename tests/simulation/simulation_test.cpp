// The simulation: construction defaults, installing bodies, both document file forms with their load
// order and the invariants a load restores.
#include "../model/test_text.h"
#include "platform/core/code_page.h"
#include "platform/core/exceptions.h"
#include "simulation/simulation.h"
#include "simulation/simulation_files.h"
#include "system_colors.h"
#include "tests/support/archive_bytes.h"
#include "tests/support/cp932_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

namespace {

// Masses 1, 1 and 3 on three different axes: a swapped body or coordinate shows up, and the centre
// of mass lies at z = 3 * 3 / 5.
CKBodyList ThreeBodies() {
    CKBodyList list(3);
    list.bodies[0].SetPosition({1, 0, 0});
    list.bodies[1].SetPosition({0, 2, 0});
    list.bodies[2].SetPosition({0, 0, 3});
    list.bodies[2].mass = 3.0;
    return list;
}

// Copies the four bytes because the offset need not be aligned for an integer. There is no bounds
// check: the caller must leave at least four bytes from the offset on.
std::int32_t I32At(const Bytes& b, std::size_t at) {
    std::int32_t v = 0;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

} // namespace

// The expected bytes are built field by field in file order. The sizes add up as 4 for the count,
// 2 * 64 for the bodies, 76 for the screen, 12 for the timer, 21 for the colour table, 1 for the
// centre of mass flag and 4 for the fixed index: 246.
TEST(Simulation, NewDocumentSavesAs246Bytes) {
    const CKSimulation simulation;
    const Bytes bytes = Stored(simulation);
    ASSERT_EQ(bytes.size(), 246u);
    Bytes expected;
    AppendU32(expected, 2);
    for (int body = 0; body < 2; ++body) {
        AppendDouble(expected, 1.0); // mass
        for (int i = 0; i < 6; ++i)
            AppendDouble(expected, 0.0); // position, velocity
        AppendDouble(expected, 1.0);     // density
    }
    // The screen's bytes come from its own serialization, so this test pins down their place and
    // length but not their values. The text form below spells the values out.
    const Bytes screen = Stored(simulation.screen);
    ASSERT_EQ(screen.size(), 76u);
    expected.insert(expected.end(), screen.begin(), screen.end());
    AppendDouble(expected, 0.01);
    AppendU32(expected, 1);
    // Three markers for two bodies: the last one belongs to the centre of mass.
    AppendU32(expected, 3);
    expected.push_back(0);
    for (int i = 0; i < 3; ++i)
        AppendU32(expected, 0x000000);
    AppendU32(expected, 0xFFFFFF);
    expected.push_back(0);
    AppendU32(expected, 0xFFFFFFFF);
    EXPECT_EQ(bytes, expected);
}

TEST(Simulation, SetBodiesInstallsBothListsAndSizesTheTables) {
    CKSimulation simulation;
    CKBodyList list = ThreeBodies();
    list.constantG = 2.5;
    list.unitTime = 0.25;
    // A list taken from the middle of a run: installing it must set the time back to 0 while G and
    // the unit time are kept.
    list.time = 7;
    simulation.SetBodies(list);
    EXPECT_EQ(simulation.current.count, 3u);
    EXPECT_EQ(simulation.initial.count, 3u);
    EXPECT_EQ(simulation.current.constantG, 2.5);
    EXPECT_EQ(simulation.initial.unitTime, 0.25);
    EXPECT_EQ(simulation.current.time, 0.0);
    // The work copy must be filled as well as the bodies themselves.
    EXPECT_EQ(simulation.current.work[2].position.z, 3.0);
    // One marker for each of the three bodies and one for the centre of mass.
    EXPECT_EQ(simulation.leftColors.count, 4u);
    EXPECT_EQ(simulation.rightColors.count, 4u);
}

TEST(Simulation, ResetAfterARunRestoresTheInstalledBodies) {
    CKSimulation simulation;
    CKBodyList list(1);
    list.bodies[0].SetVelocity({1, 0, 0});
    list.unitTime = 0.25;
    simulation.SetBodies(list);
    simulation.screen.ZoomIn();
    for (int i = 0; i < 5; ++i)
        simulation.Tick(nullptr, nullptr);
    // The first tick moves nothing, so five ticks cover four unit times: 4 * 0.25 * 1 = 1.0, not
    // 1.25.
    EXPECT_DOUBLE_EQ(simulation.current.bodies[0].position.x, 1.0);
    // The source is the simulation's own initial list, so the installation must not clear that
    // list before it has been copied.
    simulation.SetBodies(simulation.initial);
    EXPECT_EQ(simulation.current.bodies[0].position.x, 0.0);
    EXPECT_EQ(simulation.current.unitTime, 0.25);
    EXPECT_EQ(simulation.current.targetTime, 0.0);
    // Zooming in halved the default left edge of -1, and installing the bodies again leaves that
    // alone.
    EXPECT_EQ(simulation.screen.world.left, -0.5); // the screen is not part of a reset
}

TEST(Simulation, FixedIndexNamingNoBodyIsKeptAndSavedAsCentreOfMass) {
    CKSimulation source;
    source.SetBodies(ThreeBodies());
    source.fixedIndex = 2;
    Bytes bytes = Stored(source);
    // The fixed index is the last field of a document without a physics block, so it sits in the
    // final four bytes. With softening or merging on, this offset would be wrong.
    const std::size_t fixedAt = bytes.size() - 4;
    ASSERT_EQ(I32At(bytes, fixedAt), 2);
    std::int32_t seven = 7;
    // Patched in the bytes, so that the odd value reaches the simulation by loading. With three
    // bodies the valid indices are 0 to 2.
    std::memcpy(bytes.data() + fixedAt, &seven, 4);

    CKSimulation opened;
    LoadFrom(bytes, opened);
    // The raw value stays in the field; code that needs a usable index has to go through
    // EffectiveFixedIndex.
    EXPECT_EQ(opened.fixedIndex, 7);
    EXPECT_EQ(opened.EffectiveFixedIndex(), FixCenterOfMass);
    const auto reference = opened.ReferencePoint();
    ASSERT_TRUE(reference);
    // The masses are 1, 1 and 3 and only the last body has a z, so the centre is at (3 * 3) / 5.
    EXPECT_EQ(reference->z, 9.0 / 5.0);
    EXPECT_EQ(I32At(Stored(opened), fixedAt), FixCenterOfMass);
}

// This applies to documents without softening or merging. When either is on, the physics block
// carries both values.
TEST(Simulation, ConstantGAndUnitTimeAreNotSaved) {
    CKSimulation source;
    CKBodyList list = ThreeBodies();
    list.constantG = 3;
    list.unitTime = 2;
    source.SetBodies(list);
    CKSimulation opened;
    LoadFrom(Stored(source), opened);
    EXPECT_EQ(opened.current.constantG, 1.0);
    EXPECT_EQ(opened.initial.unitTime, 0.5);
    // Shows that the document was really read and that the default values above do not come from a
    // load that did nothing.
    EXPECT_EQ(opened.current.bodies[2].mass.value, 3.0);
}

TEST_F(WithSystemColors, LoadedTablesAreResizedToTheBodiesAndTimerValuesMadeSafe) {
    // A document file whose colour table has 2 markers for 3 bodies and whose timer has 0 ticks.
    CKSimulation source;
    source.SetBodies(ThreeBodies());
    // Must come after SetBodies, which sizes the table to four markers. Two markers for three
    // bodies is a state that SetBodies itself does not produce.
    source.leftColors.SetCount(2);
    source.leftColors.markers[0].color = RGB(1, 2, 3);
    source.leftColors.SetTrail(true);
    source.timer.ticks = 0;
    source.drawCenterOfMass = true;
    CKSimulation opened;
    LoadFrom(Stored(source), opened);
    EXPECT_EQ(opened.leftColors.count, 4u);
    EXPECT_EQ(opened.rightColors.count, 4u);
    // Only the left table was coloured before saving. The file holds a single table, and loading
    // gives it to both eyes.
    EXPECT_EQ(opened.rightColors.markers[0].color, RGB(1, 2, 3));
    EXPECT_TRUE(opened.rightColors.markers[1].trail);
    // The file had markers 0 and 1 only, so this one was added by the resize and takes the button
    // text colour.
    EXPECT_EQ(opened.leftColors.markers[3].color, kButtonText);
    EXPECT_GE(opened.timer.ticks, 1u);
    EXPECT_TRUE(opened.drawCenterOfMass);
}

TEST(Simulation, TruncatedDocumentThrowsEndOfFile) {
    const Bytes whole = Stored(CKSimulation());
    // The cuts fall before the count, inside it, right after it, in the second body (bytes 68 to
    // 131), in the screen (132 to 207) and one byte before the end.
    for (std::size_t length : {0u, 3u, 4u, 100u, 200u, 245u}) {
        SCOPED_TRACE(length);
        CKSimulation opened;
        EXPECT_THROW(LoadFrom(Bytes(whole.begin(), whole.begin() + std::ptrdiff_t(length)), opened),
                     CArchiveException);
    }
}

// The text form of a new document, line by line: the depth (one tab each) and the text.
const std::pair<int, const char*> kNewDocumentText[] = {
    {0, "# K Data Text"},
    {0, "# Text File for K Ver.1.0."},
    {0, "# is first character of comment."},
    {1, "# DrawObjects"},
    {2, "# ｵﾌﾞｼﾞｪｸﾄ"},
    {3, "# 個数"},
    {3, "         2"},
    {3, "# No.1"},
    {4, "# 質量"},
    {5, "# 値"},
    {5, "1.00000"},
    {4, "# 位置"},
    {5, "# X"},
    {5, "0.00000"},
    {5, "# Y"},
    {5, "0.00000"},
    {5, "# Z"},
    {5, "0.00000"},
    {4, "# 速度"},
    {5, "# X"},
    {5, "0.00000"},
    {5, "# Y"},
    {5, "0.00000"},
    {5, "# Z"},
    {5, "0.00000"},
    {4, "# 密度"},
    {5, "# 値"},
    {5, "1.00000"},
    {3, "# No.2"},
    {4, "# 質量"},
    {5, "# 値"},
    {5, "1.00000"},
    {4, "# 位置"},
    {5, "# X"},
    {5, "0.00000"},
    {5, "# Y"},
    {5, "0.00000"},
    {5, "# Z"},
    {5, "0.00000"},
    {4, "# 速度"},
    {5, "# X"},
    {5, "0.00000"},
    {5, "# Y"},
    {5, "0.00000"},
    {5, "# Z"},
    {5, "0.00000"},
    {4, "# 密度"},
    {5, "# 値"},
    {5, "1.00000"},
    {2, "# ｽｸﾘｰﾝ"},
    {3, "# ﾓｰﾄﾞ"},
    {3, "         2"},
    {3, "# ﾜｰﾙﾄﾞ"},
    {4, "# 左"},
    {4, "-1.00000"},
    {4, "# 上"},
    {4, "-1.00000"},
    {4, "# 下"},
    {4, "1.00000"},
    {4, "# 右"},
    {4, "1.00000"},
    {3, "# ﾋﾞｭｰ"},
    {4, "# Left"},
    {4, "         0"},
    {4, "# Top"},
    {4, "         0"},
    {4, "# Right"},
    {4, "      1024"},
    {4, "# Bottom"},
    {4, "       768"},
    {3, "# ｽｸﾘｰﾝの位置"},
    {3, "0.00000"},
    {3, "# 目のｽｸﾘｰﾝからの距離"},
    {3, "10.00000"},
    {3, "# 両眼の離れ"},
    {3, "1.00000"},
    {2, "# ﾀｲﾏｰ"},
    {3, "# 時間の間隔"},
    {3, "0.01000"},
    {3, "# 回数"},
    {3, "         1"},
    {2, "# 描画"},
    {3, "# 個数"},
    {3, "         3"},
    {3, "# 軌跡"},
    {3, "False"},
    {3, "# No.1"},
    {4, "# Color"},
    {4, "         0"},
    {3, "# No.2"},
    {4, "# Color"},
    {4, "         0"},
    {3, "# No.3"},
    {4, "# Color"},
    {4, "         0"},
    {3, "# 背景色"},
    {3, "  16777215"},
    {2, "# 重心"},
    {2, "False"},
    {2, "# 固定"},
    {2, "4294967295"},
    {1, "# End of File."},
};

TEST(Simulation, TextFormOfANewDocument) {
    const CKSimulation simulation;
    std::string text;
    {
        // The text file owns the sink, which writes into the string. The block ends both before
        // the string is compared.
        CKTextFile file(std::make_unique<StringSinkFile>(text), CKTextFile::writing);
        WriteTextData(simulation, file);
        file.Close();
    }
    std::string expected;
    for (const auto& [depth, line] : kNewDocumentText)
        expected += std::string(std::size_t(depth), '\t') + line + "\r\n";
    // Compared as UTF-8 first, so that a difference can be read in the output; the next check
    // compares the exact bytes of the file.
    EXPECT_EQ(Cp932ToUtf8(text), expected);
    EXPECT_EQ(text, Utf8ToCp932(expected)) << "the labels in the file's code page";

    CKSimulation read;
    // Starts from three bodies, so the final comparison fails unless reading replaces them and
    // resizes the tables.
    read.SetBodies(ThreeBodies());
    auto file = TextFileOver(text);
    ReadTextData(read, *file);
    // The binary form serves as the equality test for all saved fields at once. It includes the
    // fixed index, which the text writes as 4294967295 and which must come back as the same four
    // bytes.
    EXPECT_EQ(Stored(read), Stored(simulation));
}
