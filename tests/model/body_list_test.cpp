// CKBodyList: the totals over its bodies and its two stored forms, with the load rules: the stored
// count goes through SetCount, one scratch body carries rejected values from body to body, and the
// load ends with ResetRun.
#include "model/body_list.h"
#include "platform/core/exceptions.h"
#include "test_bodies.h"
#include "test_text.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The arguments are mass, position, velocity and density. No value here has more than five
// decimals, the number the text form writes, so the same bodies can be expected back from both
// stored forms.
const CKBody kFirst = MakeBody(2, {1, -2, 3.5}, {0.25, 0, -4}, 5);
const CKBody kSecond = MakeBody(0.125, {-100000, 0.00001, 7}, {999999.99999, -1, 0}, 0.5);
const CKBody kThird = MakeBody(9999999.99999, {0, 0, 0}, {0, 0, 0}, 999.99999);

// Fills only the bodies, in the order given; work is left as the constructor made it.
CKBodyList ListOf(std::initializer_list<CKBody> bodies) {
    CKBodyList list(UINT(bodies.size()));
    UINT i = 0;
    for (const CKBody& body : bodies)
        list.bodies[i++] = body;
    return list;
}

// A list of five whose state differs from what any load gives: a load must replace the bodies,
// reset the clock and make work equal to bodies, and keep the constants.
CKBodyList LoadTarget() {
    CKBodyList list(5);
    for (UINT i = 0; i < 5; ++i) {
        // Bodies and work get different values (masses 50 to 54 against 60 to 64), so a load that
        // forgot either array would show.
        list.bodies[i] = MakeBody(50 + i, {1, 1, 1}, {1, 1, 1}, 9);
        list.work[i] = MakeBody(60 + i, {2, 2, 2}, {2, 2, 2});
    }
    // These two constants are the ones ExpectLoaded asks for; change them together.
    list.constantG = 3;
    list.unitTime = 0.125;
    list.time = 6;
    list.targetTime = 7;
    return list;
}

// The list must have been given G 3 and unit time 0.125 before the load, since a load keeps them.
// A wrong count ends the check at once, so the loop never reads past the arrays.
void ExpectLoaded(const CKBodyList& list, std::initializer_list<CKBody> expected) {
    ASSERT_EQ(list.count, expected.size());
    UINT i = 0;
    for (const CKBody& body : expected) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(SameBody(list.bodies[i], body));
        EXPECT_TRUE(SameBody(list.work[i], body));
        ++i;
    }
    EXPECT_EQ(list.time, 0);
    EXPECT_EQ(list.targetTime, 0);
    EXPECT_EQ(list.constantG, 3);
    EXPECT_EQ(list.unitTime, 0.125);
}

std::string TextOf(const CKBodyList& list) {
    return WrittenText([&](CKTextWriter& root) { list.WriteText(root); });
}

// The reader works on the file by reference, so the file is held here until the read is done.
void ReadTextInto(CKBodyList& list, const std::string& text) {
    auto file = TextFileOver(text);
    CKTextReader reader(*file);
    list.ReadText(reader);
}

// The archive form of a list with the given stored count and bodies.
std::vector<std::uint8_t> ArchiveWithCount(std::uint32_t storedCount, std::initializer_list<CKBody> bodies) {
    // The count takes four bytes and the body records follow without anything between them. It
    // need not match the number of bodies, which lets a test store a false count.
    std::vector<std::uint8_t> bytes(4);
    std::memcpy(bytes.data(), &storedCount, 4);
    for (const CKBody& body : bodies) {
        const auto record = Stored(body);
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    return bytes;
}

// The text form of a list with the given stored count and bodies.
std::string TextWithCount(std::uint32_t storedCount, std::initializer_list<CKBody> bodies) {
    return WrittenText([&](CKTextWriter& root) {
        // As in the archive form, the count is written as given, whatever number of bodies
        // follows.
        root.Child("個数").WriteUnsigned(storedCount);
        for (const CKBody& body : bodies) {
            CKTextWriter child = root.Child("No.");
            body.WriteText(child);
        }
    });
}

} // namespace

TEST(BodyList, Totals) {
    // Centre on x: (1*0 + 3*4) / 4 = 3. Momentum: 1*(1,0,0) + 3*(0,1,-1) = (1,3,-3). Kinetic
    // energy: 1*1/2 + 3*2/2 = 3.5.
    const CKBodyList list = ListOf({MakeBody(1, {0, 0, 0}, {1, 0, 0}), MakeBody(3, {4, 0, 0}, {0, 1, -1})});
    EXPECT_TRUE(SameVector(list.CentreOfMass(), {3, 0, 0}));
    EXPECT_TRUE(SameVector(list.TotalMomentum(), {1, 3, -3}));
    EXPECT_EQ(list.TotalKineticEnergy().value, 3.5);
}

TEST(BodyList, PotentialEnergyLeavesOutPairsAtOneSpot) {
    // Pairs (0,1) and (1,2), each at 4, count; (0,2) share a spot and are left out, as the force leaves
    // them out, instead of giving an infinite energy.
    CKBodyList list =
        ListOf({MakeBody(1, {0, 0, 0}, {}), MakeBody(3, {4, 0, 0}, {}), MakeBody(2, {0, 0, 0}, {})});
    // 0.75 + 1.5 gives -2.25 with the G of 1 that a new list has, and -4.5 once G is 2. These
    // fractions are exact in binary, so plain equality is enough.
    EXPECT_EQ(list.TotalPotentialEnergy().value, -(1.0 * 3.0 / 4.0 + 3.0 * 2.0 / 4.0));
    list.constantG = 2.0;
    EXPECT_EQ(list.TotalPotentialEnergy().value, -2.0 * (1.0 * 3.0 / 4.0 + 3.0 * 2.0 / 4.0));
    EXPECT_EQ(CKBodyList(0).TotalPotentialEnergy().value, 0.0);
}

TEST(BodyList, TotalsOfNoBodiesAndOfNoMass) {
    const CKBodyList empty(0);
    // The centre would need a division by the total mass. When that is zero, 1e100 on each axis
    // stands for no centre.
    EXPECT_TRUE(SameVector(empty.CentreOfMass(), {1e100, 1e100, 1e100}));
    EXPECT_TRUE(SameVector(empty.TotalMomentum(), {0, 0, 0}));
    EXPECT_EQ(empty.TotalKineticEnergy().value, 0);

    // One body that moves but has no mass: the total mass decides, not the count.
    const CKBodyList massless = ListOf({MakeBody(0, {-1, 2, 0}, {5, 0, 0})});
    EXPECT_TRUE(SameVector(massless.CentreOfMass(), {1e100, 1e100, 1e100}));
    EXPECT_TRUE(SameVector(massless.TotalMomentum(), {0, 0, 0}));
}

TEST(BodyList, ArchiveFormIsTheCountAndTheBodies) {
    const CKBodyList list = ListOf({kFirst, kSecond});
    const auto bytes = Stored(list);
    EXPECT_EQ(bytes, ArchiveWithCount(2, {kFirst, kSecond}));

    // The target starts with five bodies and a running clock, so the load has to shrink the list
    // and reset the time as well as read the bodies.
    CKBodyList loaded = LoadTarget();
    LoadFrom(bytes, loaded);
    ExpectLoaded(loaded, {kFirst, kSecond});
}

TEST(BodyList, TextFormOfOneDefaultBody) {
    const std::string text =
        WrittenText([](CKTextWriter& root) { ListOf({CKBody()}).WriteText(root); }, "List");
    // The labels are spelled as bytes, so that the comparison is with the file's own encoding and
    // not that of this source.
    const std::string kMass = "\x8E\xBF\x97\xCA", kPosition = "\x88\xCA\x92\x75",
                      kVelocity = "\x91\xAC\x93\x78", kDensity = "\x96\xA7\x93\x78", kValue = "\x92\x6C",
                      kCount = "\x8C\xC2\x90\x94";
    const std::string zeroAxes = "\t\t\t# X\r\n\t\t\t0.00000\r\n"
                                 "\t\t\t# Y\r\n\t\t\t0.00000\r\n"
                                 "\t\t\t# Z\r\n\t\t\t0.00000\r\n";
    // The whole text is compared, which fixes the layout: one more tab per level, a value at the
    // depth of its heading, the count padded to ten characters, reals with five decimals, and CR
    // LF line ends.
    EXPECT_EQ(text, "# List\r\n"
                    "\t# " +
                        kCount +
                        "\r\n"
                        "\t         1\r\n"
                        "\t# No.1\r\n"
                        "\t\t# " +
                        kMass +
                        "\r\n"
                        "\t\t\t# " +
                        kValue +
                        "\r\n"
                        "\t\t\t1.00000\r\n"
                        "\t\t# " +
                        kPosition + "\r\n" + zeroAxes + "\t\t# " + kVelocity + "\r\n" + zeroAxes + "\t\t# " +
                        kDensity +
                        "\r\n"
                        "\t\t\t# " +
                        kValue +
                        "\r\n"
                        "\t\t\t1.00000\r\n");
}

TEST(BodyList, TextFormLabelsEveryBodyAndReadsBack) {
    const CKBodyList list = ListOf({kFirst, kSecond, kThird});
    const std::string text = TextOf(list);
    // Numbering starts at 1. The line end is part of the search, so that No.1 could not be found
    // in a longer number.
    for (const char* label : {"# No.1\r\n", "# No.2\r\n", "# No.3\r\n"})
        EXPECT_NE(text.find(label), std::string::npos) << label;
    EXPECT_EQ(text.find("No.4"), std::string::npos);

    CKBodyList loaded = LoadTarget();
    ReadTextInto(loaded, text);
    ExpectLoaded(loaded, {kFirst, kSecond, kThird});
}

TEST(BodyList, StoredCountThatSetCountIgnoresKeepsTheCurrentCount) {
    const struct {
        const char* name;
        std::uint32_t storedCount;
    } cases[] = {{"zero", 0}, {"above the largest", kMaxBodies + 1}, {"all bits", 0xFFFFFFFF}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The list has two bodies and the data three. With the stored count ignored, the load
        // still reads as many bodies as the list already holds, so the third is left unread.
        CKBodyList fromArchive(2);
        fromArchive.constantG = 3;
        fromArchive.unitTime = 0.125;
        LoadFrom(ArchiveWithCount(c.storedCount, {kFirst, kSecond, kThird}), fromArchive);
        ExpectLoaded(fromArchive, {kFirst, kSecond});

        CKBodyList fromText(2);
        fromText.constantG = 3;
        fromText.unitTime = 0.125;
        ReadTextInto(fromText, TextWithCount(c.storedCount, {kFirst, kSecond, kThird}));
        ExpectLoaded(fromText, {kFirst, kSecond});
    }
}

TEST(BodyList, RejectedValuesComeFromTheBodyReadBefore) {
    // Body 1's position and density, and body 2's velocity, fail their checks.
    const CKBody rejecting = MakeBody(4, {2e6, 0, 0}, {1, 2, 3}, 0);
    const CKBody rejectingVelocity = MakeBody(5, {6, 7, 8}, {0, -3e6, 0}, 2);
    CKBodyList fromArchive = LoadTarget();
    LoadFrom(ArchiveWithCount(3, {kFirst, rejecting, rejectingVelocity}), fromArchive);
    // Only the failing values are replaced, and a vector is replaced whole: mass 4 and velocity
    // (1,2,3) are taken, while position (1,-2,3.5) and density 5 stay from kFirst.
    const CKBody second = MakeBody(4, kFirst.position, {1, 2, 3}, kFirst.density.value);
    // The velocity is the one body 1 had, not that of kFirst: the scratch body holds the last
    // value accepted.
    const CKBody third = MakeBody(5, {6, 7, 8}, {1, 2, 3}, 2);
    ExpectLoaded(fromArchive, {kFirst, second, third});

    // The first body falls back to a default body, not to the list's own previous body.
    CKBodyList fromText = LoadTarget();
    // The target's own first body has position (1,1,1) and density 9; the expected origin and
    // density 1 are those of a default body.
    ReadTextInto(fromText, TextWithCount(1, {rejecting}));
    ExpectLoaded(fromText, {MakeBody(4, {0, 0, 0}, {1, 2, 3}, 1)});
}

TEST(BodyList, TextThatEndsEarlyGivesMasslessBodiesAtRest) {
    CKBodyList list = LoadTarget();
    ReadTextInto(list, TextWithCount(3, {kFirst}));
    // Past the end of the text values read as zero. Zero is accepted for mass, position and
    // velocity but rejected for density, which therefore stays at the 5 of kFirst.
    const CKBody missing = MakeBody(0, {0, 0, 0}, {0, 0, 0}, kFirst.density.value);
    ExpectLoaded(list, {kFirst, missing, missing});
}

TEST(BodyList, ArchiveCutShortThrowsWithTheCountInAgreement) {
    const auto bytes = Stored(ListOf({kFirst, kSecond}));
    // Three bytes short, the data ends inside the second body's record.
    const std::vector<std::uint8_t> cut(bytes.begin(), bytes.end() - 3);
    CKBodyList list = LoadTarget();
    EXPECT_THROW(LoadFrom(cut, list), CArchiveException);
    // The count had already gone from five to two and the first body was in place when the load
    // failed. Both arrays must still exist, so that the list stays usable after the exception.
    ASSERT_EQ(list.count, 2u);
    EXPECT_NE(list.bodies.get(), nullptr);
    EXPECT_NE(list.work.get(), nullptr);
    EXPECT_TRUE(SameBody(list.bodies[0], kFirst));
}

TEST(BodyList, CopiesAreIndependent) {
    CKBodyList original = ListOf({kFirst, kSecond});
    CKBodyList copy(original);
    // Starts with another size, so the assignment must take over the count as well as the bodies.
    CKBodyList assigned(7);
    assigned = original;
    // Changed only after both copies were made: if either shared its array with the original,
    // kThird would show up in it.
    original.bodies[0] = kThird;
    for (const CKBodyList* list : {&copy, &assigned}) {
        ASSERT_EQ(list->count, 2u);
        EXPECT_TRUE(SameBody(list->bodies[0], kFirst));
        EXPECT_TRUE(SameBody(list->bodies[1], kSecond));
    }
}
