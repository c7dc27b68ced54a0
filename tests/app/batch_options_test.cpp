// The batch mode's command line: accepted forms and the usage errors.
#include "app/batch_options.h"

#include "display/screen.h"
#include "simulation/draw_mode.h"

#include <gtest/gtest.h>

#include <fstream>

// Feeds argument lists straight to ParseBatchOptions and checks the result, which carries both the
// options and an error text that is empty on success. The tests of accepted forms assert the empty
// error first, so a refused list shows its message before the field checks run. The tests of
// refused forms look at the error alone. Two tests also tie BatchUsage to the limits and to the
// guide, so a change to an option's range or wording has to be carried through all of these
// together.
TEST(BatchOptions, ReadsEveryOption) {
    const auto parsed = ParseBatchOptions(
        {"in.kvi",     "--random", "12",           "--mass", "2.5",      "--position", "-3",
         "--velocity", "0.5",      "--color-mode", "0",      "--seed",   "7",          "--ticks",
         "100",        "--out",    "a.Kvi",        "--out",  "b.TXT",    "--size",     "64x48",
         "--png",      "p.png",    "--threads",    "3",      "--stereo", "cross"});
    ASSERT_EQ(parsed.error, "");
    const BatchOptions& o = parsed.options;
    EXPECT_EQ(o.input, "in.kvi");
    EXPECT_EQ(o.randomCount, 12u);
    EXPECT_EQ(o.mass, 2.5);
    EXPECT_EQ(o.position, -3.0);
    EXPECT_EQ(o.velocity, 0.5);
    EXPECT_EQ(o.colorMode, 0);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.ticks, 100u);
    // A repeated --out adds to the list in the order given instead of replacing the earlier name,
    // and the extension is accepted in mixed or upper case.
    EXPECT_EQ(o.outputs, (std::vector<std::string>{"a.Kvi", "b.TXT"}));
    EXPECT_EQ(o.viewWidth, 64);
    EXPECT_EQ(o.viewHeight, 48);
    EXPECT_TRUE(o.viewSizeGiven);
    EXPECT_EQ(o.png, "p.png");
    EXPECT_EQ(o.threads, 3u);
    EXPECT_EQ(o.stereo, StereoMode::Cross);
}

// An empty list is a valid command line: the parser itself does not insist on an input or on
// --random.
TEST(BatchOptions, DefaultsWithoutArguments) {
    const auto parsed = ParseBatchOptions({});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.input, "");
    EXPECT_FALSE(parsed.options.randomCount);
    EXPECT_EQ(parsed.options.colorMode, 4);
    EXPECT_EQ(parsed.options.viewWidth, 512);
    EXPECT_EQ(parsed.options.viewHeight, 384);
    // The flag is what tells a default size from a given one, since --size 512x384 would leave the
    // same width and height.
    EXPECT_FALSE(parsed.options.viewSizeGiven);
    EXPECT_EQ(parsed.options.stereo, StereoMode::Parallel);
}

// These texts are compared in full, so the limits must be printed in plain decimals, 0.00001 and
// not 1e-05, and alike in the errors and in the usage.
TEST(BatchOptions, MessagesAndUsageGiveTheRangesOfTheLimits) {
    EXPECT_EQ(ParseBatchOptions({"--mass", "0"}).error,
              "--mass takes a number from 0.00001 to 9999999.99999: 0");
    // A refused value is repeated after a colon; when the value is absent, as in the next check,
    // the message ends at the range.
    EXPECT_EQ(ParseBatchOptions({"--random", "0"}).error, "--random takes a whole number from 1 to 9999: 0");
    EXPECT_EQ(ParseBatchOptions({"--random"}).error, "--random takes a whole number from 1 to 9999");
    EXPECT_EQ(ParseBatchOptions({"--frobnicate"}).error, "unknown option --frobnicate");
    const std::string usage = BatchUsage();
    // The newline in the searched text pins the end of the usage line, so nothing may follow the
    // default there.
    EXPECT_NE(usage.find("mean mass of the random bodies (0.00001 to 9999999.99999, default 1)\n"),
              std::string::npos)
        << usage;
    EXPECT_NE(usage.find("--ticks N"), std::string::npos);
    EXPECT_NE(usage.find("default 0)"), std::string::npos);
}

TEST(BatchOptions, UsageErrors) {
    // Each list breaks one rule. Several sit just past a limit: 10000 bodies where 9999 is the
    // most, and seed 4294967296, which is 2^32 and one more than 32 bits hold. Read as width by
    // height, 0x10 has a width of zero. Two documents without an option fail because only one
    // input is taken.
    const std::vector<std::vector<std::string>> cases = {{"--random", "10000"},
                                                         {"--random", "0"},
                                                         {"--random", "x"},
                                                         {"--color-mode", "5"},
                                                         {"--ticks", "-1"},
                                                         {"--ticks", "1.5"},
                                                         {"--mass", "0"},
                                                         {"--mass", "inf"},
                                                         {"--position", "1e7"},
                                                         {"--size", "0x10"},
                                                         {"--size", "10"},
                                                         {"--out", "a.doc"},
                                                         {"input.doc"},
                                                         {"a.Kvi", "b.Kvi"},
                                                         {"--frobnicate"},
                                                         {"--seed"},
                                                         {"--seed", "4294967296"},
                                                         {"--threads", "0"},
                                                         {"--stereo", "Anaglyph"},
                                                         {"--stereo"}};
    for (const auto& args : cases) {
        std::string joined;
        for (const auto& a : args)
            joined += a + " ";
        // The joined arguments name the failing list in the test's output, as the loop shares one
        // expectation.
        SCOPED_TRACE(joined);
        EXPECT_NE(ParseBatchOptions(args).error, "");
    }
}

TEST(BatchOptions, ReadsTheSettingsAndOutputs) {
    // The world's edges start with a minus sign, so the word after an option has to be taken as
    // its value even when it looks like another option. The flags --fit, --com and --quiet stand
    // between options with values to show that they consume nothing.
    const auto parsed = ParseBatchOptions({"--g",
                                           "2.5",
                                           "--unit-time",
                                           "0.25",
                                           "--world",
                                           "-4,-3,4,3.5",
                                           "--axis",
                                           "x",
                                           "--screen-position",
                                           "1.5",
                                           "--eye-distance",
                                           "20",
                                           "--eye-separation",
                                           "0.5",
                                           "--fit",
                                           "--trail",
                                           "--no-trail",
                                           "--com",
                                           "--fixed",
                                           "3",
                                           "--background",
                                           "FF8000",
                                           "--interval",
                                           "0.02",
                                           "--ticks-per-draw",
                                           "4",
                                           "--frames",
                                           "f",
                                           "--report",
                                           "r.csv",
                                           "--every",
                                           "10",
                                           "--quiet"});
    ASSERT_EQ(parsed.error, "");
    const BatchOptions& o = parsed.options;
    EXPECT_EQ(o.constantG, 2.5);
    EXPECT_EQ(o.unitTime, 0.25);
    // An assertion, not an expectation: the lines below dereference the world, which must not
    // happen when it is unset.
    ASSERT_TRUE(o.world);
    EXPECT_EQ(o.world->left, -4.0);
    EXPECT_EQ(o.world->top, -3.0);
    EXPECT_EQ(o.world->right, 4.0);
    // Bottom is 3.5 against a top of -3, so the four edges all differ and a swapped pair would
    // show.
    EXPECT_EQ(o.world->bottom, 3.5);
    EXPECT_EQ(o.axis, CKScreen::AxisX);
    EXPECT_EQ(o.screenPosition, 1.5);
    EXPECT_EQ(o.eyeDistance, 20.0);
    EXPECT_EQ(o.eyeSeparation, 0.5);
    EXPECT_TRUE(o.fit);
    EXPECT_EQ(o.trail, false); // the last of --trail and --no-trail
    EXPECT_TRUE(o.centerOfMass);
    EXPECT_EQ(o.fixedDisplay, 2); // counted from 1 on the command line, as the dialog's list shows
    // The digits are red, green, blue, while RGB packs red into the lowest byte: FF8000 must
    // become 0x0080FF, so reading the digits as one hexadecimal number would fail here.
    EXPECT_EQ(o.background, RGB(0xFF, 0x80, 0x00));
    EXPECT_EQ(o.interval, 0.02);
    EXPECT_EQ(o.ticksPerDraw, 4u);
    EXPECT_EQ(o.frames, "f");
    EXPECT_EQ(o.report, "r.csv");
    EXPECT_EQ(o.every, 10u);
    EXPECT_TRUE(o.quiet);

    // The words com and none share the field with the zero-based body indexes, as constants of
    // their own.
    EXPECT_EQ(ParseBatchOptions({"--fixed", "com"}).options.fixedDisplay, FixCenterOfMass);
    EXPECT_EQ(ParseBatchOptions({"--fixed", "none"}).options.fixedDisplay, FixNone);
    const BatchOptions defaults = ParseBatchOptions({}).options;
    // Without their options these count as not given, whereas every has a real default of 1.
    EXPECT_FALSE(defaults.trail || defaults.constantG || defaults.world || defaults.interval);
    EXPECT_EQ(defaults.every, 1u);
}

TEST(BatchOptions, RefusesBadSettings) {
    // The error field holds only the start of the expected message, so a row may leave out the
    // range or the repeated value. The row for --every 0 also passes --frames, which keeps the
    // complaint about a missing companion option out of the way and leaves the range as the only
    // fault. In the last row --fit takes no value, so --frames is the one that lacks its file
    // name.
    const struct {
        const char* label;
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {"zero-width world", {"--world", "1,-1,1,1"}, "--world takes LEFT,TOP,RIGHT,BOTTOM"},
        {"three edges", {"--world", "-1,-1,1"}, "--world takes"},
        {"world edge out of range", {"--world", "-1e7,-1,1,1"}, "--world takes"},
        {"negative interval",
         {"--interval", "-0.5"},
         "--interval takes a number from 0.001 to 99.9999: -0.5"},
        {"every 0",
         {"--every", "0", "--frames", "f"},
         "--every takes a whole number from 1 to 4294967295: 0"},
        {"every alone", {"--every", "5"}, "--every needs --frames or --report"},
        {"ticks per draw 0",
         {"--ticks-per-draw", "0"},
         "--ticks-per-draw takes a whole number from 1 to 9999"},
        {"G out of range", {"--g", "100000"}, "--g takes a number from 0.00001 to 99999.99999"},
        {"unit time 0", {"--unit-time", "0"}, "--unit-time takes a number from 0.0001 to 999.9999"},
        {"unknown axis", {"--axis", "w"}, "--axis takes x, y or z: w"},
        {"fixed body 0", {"--fixed", "0"}, "--fixed takes a body from 1 to 9999, com or none: 0"},
        {"short colour", {"--background", "FFF"}, "--background takes a colour RRGGBB"},
        {"colour not hexadecimal", {"--background", "GG0000"}, "--background takes a colour RRGGBB"},
        {"negative eye distance",
         {"--eye-distance", "-1"},
         "--eye-distance takes a number from 0 to 999999.99999"},
        {"flag with no value", {"--fit", "--frames"}, "--frames takes a file name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string error = ParseBatchOptions(c.args).error;
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means that the message begins with the expected text; otherwise the result is npos and
        // the whole message is printed.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
}

// The guide must quote the usage text exactly, so an edit to BatchUsage needs the same edit in the
// README.
TEST(BatchOptions, TheGuideListsTheOptionsAsHelpDoes) {
    std::ifstream in(KOVI_README, std::ios::binary);
    const std::string guide(std::istreambuf_iterator<char>(in), {});
    // A file that cannot be opened reads as an empty string; stopping here keeps that apart from a
    // list that differs.
    ASSERT_FALSE(guide.empty());
    // The fences on both sides make the usage fill the whole code block, so an extra line before
    // or after it in the guide also fails.
    EXPECT_NE(guide.find("```\n" + BatchUsage() + "```\n"), std::string::npos)
        << "the README's list of the batch options differs from kovi --batch --help";
}
