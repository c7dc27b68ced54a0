// The physics block after a document's fields: written only for softened or merging bodies, read
// back with G and the unit time, and refused, leaving the simulation as it was, when cut short or
// hostile; other bytes after the fields are ignored as they always were.
#include "platform/core/exceptions.h"
#include "simulation/simulation.h"
#include "tests/support/archive_bytes.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Each body adds 64 bytes of its own and 4 for its colour marker, hence 68. The fixed 110 bytes
// are the rest of a document, which also includes the marker of the centre of mass. Three bodies
// give 314 bytes.
constexpr std::size_t kClassicSize = 110 + 68 * 3; // three bodies
// Four tag bytes, three doubles and one flag byte: 4 + 24 + 1.
constexpr std::size_t kBlockSize = 29;

CKSimulation& WithPhysics(CKSimulation& simulation, double softening, bool merge) {
    CKBodyList list(3);
    for (UINT i = 0; i < 3; ++i)
        list.bodies[i].SetPosition({double(i), 0, 0});
    list.constantG = 2.5;
    list.unitTime = 0.125;
    list.softening = softening;
    list.mergeOnContact = merge;
    simulation.SetBodies(list);
    return simulation;
}

// The block with each field as given, after a classic document of three bodies.
Bytes DocumentWithBlock(double g, double unitTime, double softening, std::uint8_t flags) {
    CKSimulation plain;
    // Softening 0 without merging writes no block of its own, so the one appended below is the
    // only one.
    Bytes bytes = Stored(WithPhysics(plain, 0, false));
    for (char c : {'K', 'p', 'h', '1'})
        bytes.push_back(std::uint8_t(c));
    AppendDouble(bytes, g);
    AppendDouble(bytes, unitTime);
    AppendDouble(bytes, softening);
    bytes.push_back(flags);
    return bytes;
}

} // namespace

TEST(PhysicsBlock, WrittenOnlyWhenSofteningOrMergingIsOn) {
    const struct {
        double softening;
        bool merge;
        std::size_t size;
    } cases[] = {{0, false, kClassicSize},
                 {0.25, false, kClassicSize + kBlockSize},
                 {0, true, kClassicSize + kBlockSize},
                 {1e-9, true, kClassicSize + kBlockSize}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.softening << (c.merge ? " merging" : ""));
        CKSimulation source;
        const Bytes bytes = Stored(WithPhysics(source, c.softening, c.merge));
        ASSERT_EQ(bytes.size(), c.size);
        CKSimulation opened;
        LoadFrom(bytes, opened);
        // The expected size decides which G and unit time must come back: 343 bytes carry them,
        // 314 do not.
        const bool block = c.size > kClassicSize;
        for (const CKBodyList* list : {&opened.current, &opened.initial}) {
            EXPECT_EQ(list->softening, c.softening);
            EXPECT_EQ(list->mergeOnContact, c.merge);
            EXPECT_EQ(list->constantG, block ? 2.5 : 1.0); // without the block, as documents always were
            EXPECT_EQ(list->unitTime, block ? 0.125 : 0.5);
        }
        // This holds for the short form too: G falls back to 1.0 on loading, but it was never in
        // those bytes.
        EXPECT_EQ(Stored(opened), bytes); // reopens exactly as saved
    }
}

TEST(PhysicsBlock, CutShortOrHostileIsRefusedAndChangesNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Bytes valid = DocumentWithBlock(2.5, 0.125, 0.25, 1);
    std::vector<std::pair<std::string, Bytes>> cases;
    // Cuts of 1 to 28 bytes leave at least the first tag byte. Cutting all 29 would leave a
    // complete classic document, which opens, so the loop stops before that. Cuts of 26 to 28
    // leave only part of the tag, and that already counts as a block cut short.
    for (std::size_t cut = 1; cut < kBlockSize; ++cut)
        cases.emplace_back("cut at " + std::to_string(cut), Bytes(valid.begin(), valid.end() - long(cut)));
    // Each row departs from the valid block in one field, except the NaN row, which also clears
    // the flags.
    const struct {
        const char* name;
        Bytes bytes;
        CArchiveException::Cause cause;
    } hostile[] = {
        {"G 0", DocumentWithBlock(0, 0.125, 0.25, 1), CArchiveException::badIndex},
        {"unit time 1e9", DocumentWithBlock(2.5, 1e9, 0.25, 1), CArchiveException::badIndex},
        {"negative softening", DocumentWithBlock(2.5, 0.125, -1, 1), CArchiveException::badIndex},
        {"NaN softening", DocumentWithBlock(2.5, 0.125, nan, 0), CArchiveException::badIndex},
        {"unknown flags", DocumentWithBlock(2.5, 0.125, 0.25, 3), CArchiveException::badIndex},
        {"a byte after the block",
         [&] {
             // Works on a copy, so the valid block stays as it is for the other cases.
             Bytes b = valid;
             b.push_back(0);
             return b;
         }(),
         CArchiveException::badIndex},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        CKSimulation opened;
        try {
            LoadFrom(bytes, opened);
            // Not fatal: the loop goes on, and the checks after the catch still run for this case.
            ADD_FAILURE() << "opened";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.cause, CArchiveException::endOfFile);
        }
        // A new simulation has two bodies and the document three, so a count of 2 shows that
        // nothing was installed.
        EXPECT_EQ(opened.current.count, 2u); // as new
    }
    for (const auto& c : hostile) {
        SCOPED_TRACE(c.name);
        CKSimulation opened;
        try {
            LoadFrom(c.bytes, opened);
            ADD_FAILURE() << "opened";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.cause, c.cause);
        }
        EXPECT_EQ(opened.current.count, 2u);
        // Of the new state, softening would show a block applied before all its fields were
        // checked.
        EXPECT_EQ(opened.current.softening, 0.0);
    }
}

TEST(PhysicsBlock, OtherBytesAfterTheFieldsAreIgnoredAsBefore) {
    CKSimulation plain;
    Bytes bytes = Stored(WithPhysics(plain, 0, false));
    // These bytes do not begin like the tag, unlike the cut blocks above, so they are not taken
    // for a block that ends early.
    bytes.insert(bytes.end(), {'x', 'y', 'z'});
    CKSimulation opened;
    LoadFrom(bytes, opened);
    EXPECT_EQ(opened.current.count, 3u);
    EXPECT_EQ(opened.current.softening, 0.0);
    EXPECT_EQ(opened.current.constantG, 1.0);
}
