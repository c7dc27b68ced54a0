// The batch mode's command line: accepted forms and the usage errors.
#include "app/batch_options.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(o.outputs, (std::vector<std::string>{"a.Kvi", "b.TXT"}));
    EXPECT_EQ(o.viewWidth, 64);
    EXPECT_EQ(o.viewHeight, 48);
    EXPECT_TRUE(o.viewSizeGiven);
    EXPECT_EQ(o.png, "p.png");
    EXPECT_EQ(o.threads, 3u);
    EXPECT_EQ(o.stereo, StereoMode::Cross);
}

TEST(BatchOptions, DefaultsWithoutArguments) {
    const auto parsed = ParseBatchOptions({});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.input, "");
    EXPECT_FALSE(parsed.options.randomCount);
    EXPECT_EQ(parsed.options.colorMode, 4);
    EXPECT_EQ(parsed.options.viewWidth, 512);
    EXPECT_EQ(parsed.options.viewHeight, 384);
    EXPECT_FALSE(parsed.options.viewSizeGiven);
    EXPECT_EQ(parsed.options.stereo, StereoMode::Parallel);
}

TEST(BatchOptions, MessagesAndUsageGiveTheRangesOfTheLimits) {
    EXPECT_EQ(ParseBatchOptions({"--mass", "0"}).error,
              "--mass takes a number from 0.00001 to 9999999.99999: 0");
    EXPECT_EQ(ParseBatchOptions({"--random", "0"}).error, "--random takes a whole number from 1 to 9999: 0");
    EXPECT_EQ(ParseBatchOptions({"--random"}).error, "--random takes a whole number from 1 to 9999");
    EXPECT_EQ(ParseBatchOptions({"--frobnicate"}).error, "unknown option --frobnicate");
    const std::string usage = BatchUsage();
    EXPECT_NE(usage.find("  --mass M           mean mass of the random bodies (0.00001 to 9999999.99999, "
                         "default 1)\n"),
              std::string::npos)
        << usage;
    EXPECT_NE(usage.find("--ticks N"), std::string::npos);
    EXPECT_NE(usage.find("default 0)"), std::string::npos);
}

TEST(BatchOptions, UsageErrors) {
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
        SCOPED_TRACE(joined);
        EXPECT_NE(ParseBatchOptions(args).error, "");
    }
}
