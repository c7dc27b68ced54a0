// Document files that are cut short or hold values that make no sense: a load either throws the
// archive's error or gives a simulation that can be drawn and run without overflow or a trap.
#include "../model/test_text.h"
#include "fake_window.h"
#include "platform/core/exceptions.h"
#include "simulation/simulation.h"
#include "simulation/simulation_files.h"
#include "tests/support/archive_bytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Builds valid document files in memory, then cuts them, overwrites fields at fixed offsets or
// edits their exported text, and loads the result. A load must either throw CArchiveException or
// leave a simulation that can be drawn and ticked. The offset helpers mirror the binary layout: a
// four-byte body count, 64 bytes for each body, then the screen, timer and colour tables, with the
// fixed index in the last four bytes. A change to the stored format therefore has to be followed
// in these offsets.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Offsets into the file of a simulation with n bodies.
constexpr std::size_t BodyAt(std::size_t i) {
    // Body 0 starts at byte 4 and body 2 at byte 132. The mass comes first in the record and the
    // position begins 8 bytes in.
    return 4 + 64 * i;
}
constexpr std::size_t ScreenAt(std::size_t n) {
    // The screen's data follows the last body directly: byte 196 for three bodies, 132 for two.
    return 4 + 64 * n;
}

void PutDouble(Bytes& b, std::size_t at, double v) {
    // Copies bytes because the offsets need not be aligned for a double; body 0's position, for
    // example, starts at byte 12. The caller must keep the whole value inside the buffer, as
    // nothing is checked here.
    std::memcpy(b.data() + at, &v, 8);
}
void PutI32(Bytes& b, std::size_t at, std::int32_t v) {
    std::memcpy(b.data() + at, &v, 4);
}

Bytes ThreeBodyFile() {
    CKSimulation s;
    CKBodyList list(3);
    list.bodies[1].SetPosition({0.5, 0, 0});
    list.bodies[2].SetPosition({0, 0.5, 1});
    s.SetBodies(list);
    s.drawCenterOfMass = true;
    return Stored(s);
}

// Draws and runs a loaded simulation; the sanitizers watch for overflow and bad conversions.
void DrawAndRun(CKSimulation& s) {
    FakeWindow left(320, 240), right(320, 240);
    s.screen.SetViewSize(320, 240);
    CImageDC dc(left.Image(), &left);
    s.DrawAll(dc, Eye::Left);
    // More than one tick is needed, since the first only sets the clock's target.
    for (int i = 0; i < 3; ++i)
        s.Tick(&left, &right);
}

} // namespace

TEST(HostileFiles, EveryPrefixOfADocumentThrowsEndOfFile) {
    const Bytes whole = ThreeBodyFile();
    // Starts with an empty file and stops one byte short of the full length, so cuts inside a
    // field are covered as well as cuts between fields.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE(length);
        CKSimulation s;
        try {
            LoadFrom(Bytes(whole.begin(), whole.begin() + std::ptrdiff_t(length)), s);
            ADD_FAILURE() << "a cut file loaded";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.cause, CArchiveException::endOfFile);
        }
    }
    // The uncut file must load, which shows that the failures above come from the missing bytes
    // alone.
    CKSimulation s;
    LoadFrom(whole, s);
    EXPECT_EQ(s.current.count, 3u);
}

TEST(HostileFiles, NonsenseValuesLoadAndDrawSafely) {
    const struct {
        const char* name;
        // A plain function pointer is enough here because the lambdas capture nothing.
        void (*damage)(Bytes&);
    } cases[] = {
        {"NaN and infinite positions",
         [](Bytes& b) {
             PutDouble(b, BodyAt(0) + 8, kNaN);
             PutDouble(b, BodyAt(1) + 16, kInf);
         }},
        {"infinite and NaN masses",
         [](Bytes& b) {
             PutDouble(b, BodyAt(0), kInf);
             PutDouble(b, BodyAt(1), kNaN);
         }},
        {"huge mass", [](Bytes& b) { PutDouble(b, BodyAt(2), 1e308); }},
        {"world of width 0", [](Bytes& b) { PutDouble(b, ScreenAt(3) + 28, -1.0); }},
        {"NaN world", [](Bytes& b) { PutDouble(b, ScreenAt(3) + 4, kNaN); }},
        {"extreme view rectangle",
         [](Bytes& b) {
             // These are the lowest and highest 32-bit values. Their difference, 4294967295, does
             // not fit a signed 32-bit integer, so a width computed in that type would overflow.
             PutI32(b, ScreenAt(3) + 36, std::numeric_limits<std::int32_t>::min());
             PutI32(b, ScreenAt(3) + 44, std::numeric_limits<std::int32_t>::max());
         }},
        {"mode 5", [](Bytes& b) { PutI32(b, ScreenAt(3), 5); }},
        {"eye distance 0", [](Bytes& b) { PutDouble(b, ScreenAt(3) + 60, 0.0); }},
        {"infinite eye values",
         [](Bytes& b) {
             PutDouble(b, ScreenAt(3) + 52, -kInf);
             PutDouble(b, ScreenAt(3) + 68, kInf);
         }},
        {"NaN interval and no ticks",
         [](Bytes& b) {
             // The timer follows 76 bytes of screen data: eight bytes of interval, then the tick
             // count at 84. Both are unusable here, and the load must replace them with a finite
             // interval and at least one tick.
             PutDouble(b, ScreenAt(3) + 76, kNaN);
             PutI32(b, ScreenAt(3) + 84, 0);
         }},
        {"fixed index beyond the bodies", [](Bytes& b) { PutI32(b, b.size() - 4, 123456); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes bytes = ThreeBodyFile();
        c.damage(bytes);
        CKSimulation s;
        LoadFrom(bytes, s);
        // One marker for each of the three bodies and one for the centre of mass.
        EXPECT_EQ(s.leftColors.count, 4u);
        EXPECT_GE(s.timer.ticks, 1u);
        EXPECT_TRUE(std::isfinite(s.timer.interval));
        DrawAndRun(s);
    }
}

TEST(HostileFiles, CountsWithoutTheirRecordsThrow) {
    Bytes manyBodies;
    // Announces 9999 bodies, but the file ends after the count.
    AppendU32(manyBodies, 9999);
    Bytes hugeTable = Stored(CKSimulation());
    // A new simulation has two bodies. The timer starts 76 bytes into the screen offset and takes
    // 12, so the first colour table's count lies at 132 + 88 = 220.
    PutI32(hugeTable, ScreenAt(2) + 76 + 12, -1); // a colour table of 4294967295 markers
    for (const Bytes* bytes : {&manyBodies, &hugeTable}) {
        CKSimulation s;
        EXPECT_THROW(LoadFrom(*bytes, s), CArchiveException);
    }
}

TEST(HostileFiles, TextImportInstallsWhatTheReadingRulesGive) {
    // A line of exactly the permitted length is still read. It holds no number and counts as 0,
    // and the next line then gives the first mass, 2.5.
    const std::string longLine(CKTextFile::kMaxLineLength, 'x');
    const struct {
        const char* name;
        std::string text;
        UINT count;
        double firstMass;
    } cases[] = {
        // A count of 0 leaves the two bodies of the scratch list; what follows reads as 0.
        {"no data", "", 2, 0.0},
        {"only comments", "# K Data Text\r\n#\r\n\t# x\r\n", 2, 0.0},
        {"garbage", "count?\r\nabc\r\n0x10\r\ninf\r\n", 2, 0.0},
        {"a line at the length limit", longLine + "\r\n" + "2.5\r\n", 2, 2.5},
        // A NUL ends the number: "3" counts three bodies, a line starting with NUL reads as 0.
        {"NUL bytes",
         std::string("3\0\0\r\n", 5) + std::string("\0"
                                                   "1.5\r\n",
                                                   6),
         3, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CKSimulation s;
        auto file = TextFileOver(c.text);
        ReadTextData(s, *file);
        EXPECT_EQ(s.current.count, c.count);
        EXPECT_EQ(s.current.bodies[0].mass.value, c.firstMass);
        EXPECT_EQ(s.leftColors.count, c.count + 1);
        EXPECT_GE(s.timer.ticks, 1u);
        DrawAndRun(s);
    }
}

TEST(HostileFiles, TextImportRefusesInvalidDataAndChangesNothing) {
    CKSimulation source;
    source.SetBodies(CKBodyList(3));
    // A distinctive interval, so that its text 0.25000 can be found and replaced below.
    source.timer.interval = 0.25;
    std::string exported;
    {
        CKTextFile file(std::make_unique<StringSinkFile>(exported), CKTextFile::writing);
        WriteTextData(source, file);
        file.Close();
    }
    // Changes the first occurrence in a copy of the exported text. If the text is not found, the
    // expectation names it and replace then throws out_of_range.
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = exported;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    // The fixed index is the last value in the text. Replacing only that leaves everything before
    // it valid, so the refusal comes after the rest has been read.
    const std::size_t fixedAt = exported.rfind("4294967295");
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"a mass beyond the range of a double", replaced("1.00000", "-1e400")},
        {"an interval beyond the range of a double", replaced("0.25000", "1e400")},
        {"a line one byte beyond the limit, last",
         exported.substr(0, fixedAt) + std::string(CKTextFile::kMaxLineLength + 1, ' ') + "7\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CKSimulation s;
        // Interval and zoom are moved away from their defaults, so an import that reset the
        // simulation before failing would be seen in the stored bytes.
        s.timer.interval = 0.5;
        s.screen.ZoomIn();
        const Bytes before = Stored(s);
        auto file = TextFileOver(c.text);
        try {
            ReadTextData(s, *file);
            ADD_FAILURE() << "the import succeeded";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.cause, CArchiveException::badIndex);
        }
        EXPECT_EQ(Stored(s), before);
        // Two bodies and the centre of mass. The imported text describes three bodies, which would
        // have made this 4.
        EXPECT_EQ(s.rightColors.count, 3u);
    }
}
