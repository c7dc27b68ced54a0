// The batch mode's settings and outputs end to end: the report of the conserved quantities, the frames
// of --every, the fitted world, the settings the options give the document, the size of a picture, and
// bad values that leave nothing behind.
#include "simulation/simulation.h"
#include "simulation/simulation_files.h"
#include "tests/app/batch_fixture.h"

#include <cmath>
#include <sstream>

namespace {

// The rows of a CSV report after its comment lines and its header, each field read back as a double
// (an empty one as NaN).
std::vector<std::vector<double>> ReportRows(const std::string& csv, std::string& header) {
    std::istringstream lines(csv);
    while (std::getline(lines, header) && header.starts_with("# ")) {
    }
    std::vector<std::vector<double>> rows;
    for (std::string line; std::getline(lines, line);) {
        std::vector<double> row;
        std::istringstream fields(line);
        for (std::string field; std::getline(fields, field, ',');)
            row.push_back(field.empty() ? std::nan("") : std::strtod(field.c_str(), nullptr));
        rows.push_back(row);
    }
    return rows;
}

// Two bodies of mass 1 at (±1, 0, 0) with velocities (0, ±0.5, 0): with G 1, a circular orbit.
CKBodyList CircularOrbit() {
    CKBodyList list(2);
    list.bodies[0].SetPosition({1, 0, 0});
    list.bodies[0].SetVelocity({0, 0.5, 0});
    list.bodies[1].SetPosition({-1, 0, 0});
    list.bodies[1].SetVelocity({0, -0.5, 0});
    return list;
}

} // namespace

TEST_F(Batch, ReportOfACircularOrbitConservesTheEnergy) {
    CKSimulation start;
    start.SetBodies(CircularOrbit());
    SaveDocumentFile(start, Path("orbit.Kvi"));
    ASSERT_EQ(Run("orbit.Kvi --ticks 1000 --report orbit.csv --every 100"), 0) << errors;
    EXPECT_EQ(errors, ""); // not a terminal: silent
    std::string header;
    const auto rows = ReportRows(Contents("orbit.csv"), header);
    EXPECT_EQ(header,
              "messages,time,kinetic,potential,total,momentum_x,momentum_y,momentum_z,centre_x,"
              "centre_y,centre_z,energy_error,angular_momentum_x,angular_momentum_y,angular_momentum_z,"
              "lost");
    ASSERT_EQ(rows.size(), 11u);
    // L = Σ m r × v = 2 · (1, 0, 0) × (0, 0.5, 0)
    const std::vector<double> first{0, 0, 0.25, -0.5, -0.25, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0};
    EXPECT_EQ(rows[0], first);
    for (std::size_t k = 1; k < rows.size(); ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(rows[k].size(), 16u);
        EXPECT_EQ(rows[k][11], (rows[k][4] - -0.25) / 0.25);
        EXPECT_LT(std::fabs(rows[k][11]), 1e-5);
        EXPECT_LT(std::fabs(rows[k][14] - 1), 1e-5); // the integrator keeps it to its own accuracy
        EXPECT_EQ(rows[k][0], double(k * 100));
        // The first message catches the clock up to its target; each later one advances it by 0.5.
        EXPECT_EQ(rows[k][1], (double(k * 100) - 1) * 0.5);
        EXPECT_LT(std::fabs((rows[k][4] - -0.25) / -0.25), 1e-5);
        EXPECT_EQ(rows[k][4], rows[k][2] + rows[k][3]);
        EXPECT_LT(std::fabs(rows[k][9]), 1e-12); // the centre of mass stays put
    }
    EXPECT_NE(rows[10][2], 0.25); // the bodies did move
}

TEST_F(Batch, ReportDescribesTheRunInCommentLines) {
    ASSERT_EQ(Run("--random 3 --seed 4 --g 2.5 --softening 0.25 --merge --report 'a b.csv'"), 0) << errors;
    const std::string report = Contents("a b.csv");
    EXPECT_EQ(
        report.substr(0, report.find("messages,")),
        "# Kovi " KOVI_VERSION " batch report\n"
        "# command: kovi --batch --random 3 --seed 4 --g 2.5 --softening 0.25 --merge --report 'a b.csv'\n"
        "# input: a new document\n"
        "# seed: 4\n"
        "# bodies: 3\n"
        "# G: 2.5\n"
        "# unit time: 0.5\n"
        "# softening: 0.25\n"
        "# merging: on\n");
}

TEST_F(Batch, EnergyWarningSpeaksOnceWhenTheTotalDrifts) {
    // The cold collapse without softening: close passes break the energy within its gallery run.
    ASSERT_EQ(
        Run(std::string("'") + KOVI_EXAMPLES_DIR + "/cold_collapse.Kvi' --softening 0 --ticks 260 --quiet"),
        0);
    EXPECT_TRUE(errors.starts_with("kovi: the total energy has changed by ")) << errors;
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    CKSimulation start;
    start.SetBodies(CircularOrbit());
    SaveDocumentFile(start, Path("orbit.Kvi"));
    ASSERT_EQ(Run("orbit.Kvi --ticks 1000"), 0);
    EXPECT_EQ(errors, "");
}

TEST_F(Batch, SofteningZeroGivesTheSameBytesAsNoOption) {
    const std::string run = "--random 20 --seed 5 --ticks 30 --fit --trail --size 64x48 ";
    ASSERT_EQ(Run(run + "--png a.png --out a.Kvi --out a.Txt --report a.csv"), 0) << errors;
    ASSERT_EQ(Run(run + "--softening 0 --png b.png --out b.Kvi --out b.Txt --report b.csv"), 0) << errors;
    for (const char* extension : {".png", ".Kvi", ".Txt"})
        EXPECT_EQ(Contents(std::string("a") + extension), Contents(std::string("b") + extension))
            << extension;
    const std::string a = Contents("a.csv"), b = Contents("b.csv");
    const std::size_t header = a.find("messages,");
    ASSERT_NE(header, std::string::npos);
    EXPECT_EQ(a.substr(header), b.substr(b.find("messages,"))); // past the command line, the same
    ASSERT_EQ(Run(run + "--softening 0.5 --png c.png"), 0) << errors;
    EXPECT_NE(Contents("a.png"), Contents("c.png"));
}

// Random bodies of density 1 crowd within their radii: the first message, which moves nothing,
// merges them; the energy they take out is in `lost`, so energy_error stays 0 there.
TEST_F(Batch, MergeTakesTouchingBodiesTogetherAndCountsTheEnergyTakenOut) {
    ASSERT_EQ(Run("--random 30 --seed 2 --merge --ticks 1 --report m.csv --out m.Kvi"), 0) << errors;
    std::string header;
    const auto rows = ReportRows(Contents("m.csv"), header);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][15], 0.0);
    EXPECT_NE(rows[1][15], 0.0);
    EXPECT_NEAR(rows[1][4] + rows[1][15], rows[0][4], 1e-12 * std::fabs(rows[0][4]));
    EXPECT_LT(std::fabs(rows[1][11]), 1e-12);
    CKSimulation opened;
    LoadDocumentFile(opened, Path("m.Kvi"));
    EXPECT_LT(opened.current.count, 30u);
    EXPECT_TRUE(opened.current.mergeOnContact);
    EXPECT_EQ(opened.leftColors.count, opened.current.count + 1);
}

TEST_F(Batch, FitKeepsARandomSystemInView) {
    // In the default world rectangle the bodies have flown out of sight after 100 ticks.
    const std::string run = "--random 30 --seed 7 --ticks 100 --size 512x384 ";
    ASSERT_EQ(Run(run + "--png plain.png"), 0) << errors;
    EXPECT_LT(MarkedPixels(DecodePng(Contents("plain.png")), 0, 1024), 10u);
    ASSERT_EQ(Run(run + "--fit --trail --png fitted.png"), 0) << errors;
    EXPECT_GT(MarkedPixels(DecodePng(Contents("fitted.png")), 0, 1024), 300u);
}

TEST_F(Batch, PictureOfThirtyDotsIsSmall) {
    ASSERT_EQ(Run("--random 30 --seed 7 --fit --size 512x384 --png dots.png"), 0) << errors;
    const PngPixels picture = DecodePng(Contents("dots.png"));
    ASSERT_EQ(picture.width, 1024u);
    EXPECT_GT(MarkedPixels(picture, 0, 1024), 60u);
    EXPECT_LT(Contents("dots.png").size(), 20000u);
}

TEST_F(Batch, FramesAreThePicturesOfTheRunsThatStopThere) {
    const std::string run = "--random 8 --seed 3 --fit --trail --com --size 120x90 ";
    ASSERT_EQ(Run(run + "--ticks 10 --every 4 --frames frames"), 0) << errors;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir / "frames"))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"frame-00000.png", "frame-00001.png", "frame-00002.png"}));
    for (const int ticks : {0, 4, 8}) {
        SCOPED_TRACE(ticks);
        ASSERT_EQ(Run(run + "--ticks " + std::to_string(ticks) + " --png stop.png"), 0) << errors;
        const PngPixels frame = DecodePng(Contents("frames/" + names[std::size_t(ticks / 4)]));
        ASSERT_EQ(frame.width, 240u);
        EXPECT_EQ(frame.argb, DecodePng(Contents("stop.png")).argb);
    }
}

TEST_F(Batch, SettingsReachTheDocumentAsTheDialogsGiveThem) {
    ASSERT_EQ(Run("--random 4 --seed 2 --world -4,-3,4,3 --axis x --screen-position 1.5 --eye-distance 20 "
                  "--eye-separation 0.5 --trail --com --fixed 2 --background 102030 --interval 0.05 "
                  "--ticks-per-draw 3 --out set.Kvi"),
              0)
        << errors;
    CKSimulation opened;
    LoadDocumentFile(opened, Path("set.Kvi"));
    EXPECT_EQ(opened.current.count, 4u);
    EXPECT_EQ(opened.screen.world.left, -4.0);
    EXPECT_EQ(opened.screen.world.bottom, 3.0);
    EXPECT_EQ(opened.screen.mode, CKScreen::AxisX);
    EXPECT_EQ(opened.screen.screenPosition, 1.5);
    EXPECT_EQ(opened.screen.eyeDistance, 20.0);
    EXPECT_EQ(opened.screen.eyeSeparation, 0.5);
    EXPECT_TRUE(opened.leftColors.Trail());
    EXPECT_TRUE(opened.rightColors.Trail());
    EXPECT_TRUE(opened.drawCenterOfMass);
    EXPECT_EQ(opened.fixedIndex, 1);
    EXPECT_EQ(opened.leftColors.background, RGB(0x10, 0x20, 0x30));
    EXPECT_EQ(opened.rightColors.background, RGB(0x10, 0x20, 0x30));
    EXPECT_EQ(opened.timer.interval, 0.05);
    EXPECT_EQ(opened.timer.ticks, 3u);
}

TEST_F(Batch, GAndUnitTimeApplyAfterTheRandomBodies) {
    // The document files do not hold them: the report shows them at work.
    std::string header;
    ASSERT_EQ(Run("--random 3 --seed 4 --ticks 2 --report plain.csv"), 0) << errors;
    const auto plain = ReportRows(Contents("plain.csv"), header);
    ASSERT_EQ(Run("--random 3 --seed 4 --g 2.5 --unit-time 0.125 --ticks 2 --report set.csv"), 0) << errors;
    const auto set = ReportRows(Contents("set.csv"), header);
    ASSERT_EQ(set.size(), 3u);
    EXPECT_EQ(plain[2][1], 0.5); // the random bodies' unit time
    EXPECT_EQ(set[2][1], 0.125);
    EXPECT_DOUBLE_EQ(set[0][3], 2.5 * plain[0][3]);
    EXPECT_EQ(set[0][2], plain[0][2]); // the same bodies
}

TEST_F(Batch, BadValuesLeaveNothingBehind) {
    std::ofstream(dir / "plain-file") << "not a folder";
    const struct {
        const char* arguments;
        int status;
        const char* error;
    } cases[] = {
        {"--world 1,0,1,1", 2, "kovi: --world takes LEFT,TOP,RIGHT,BOTTOM"},
        {"--interval -0.5", 2, "kovi: --interval takes a number from 0.001 to 99.9999: -0.5"},
        {"--every 0", 2, "kovi: --every takes a whole number from 1"},
        {"--fixed 3", 2, "kovi: --fixed takes a body from 1 to 2, com or none: 3"},
        {"--frames plain-file/frames", 1, "kovi: plain-file/frames: "},
        {"--png nowhere/p.png", 1, "kovi: nowhere/p.png: No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        EXPECT_EQ(Run("--ticks 5 --report r.csv --frames f --out o.Kvi " + std::string(c.arguments)),
                  c.status);
        EXPECT_EQ(errors.rfind(c.error, 0), 0u) << errors;
        EXPECT_EQ(errors.find('\n'), errors.size() - 1) << errors;
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator(dir))
            left.push_back(entry.path().filename().string());
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, (std::vector<std::string>{"err.log", "out.log", "plain-file"}));
    }
}
