// The viewing mode in the settings file: each name reads back as its mode, anything else as parallel.
#include "ui/settings/stereo_mode_setting.h"

#include "tests/platform/qt/support/registry_sandbox.h"

#include <gtest/gtest.h>

// Stored mode names are read back in the first test, and modes are saved and read in the second.
// Names match exactly, so "Cross" with a capital gives parallel, as does an integer in place of a
// string. Parallel is both a real mode and the fallback, so its cases alone can't tell a match
// from a miss.
TEST(StereoModeSetting, ReadsTheNamedModeOrParallel) {
    const char* const key = "[HKEY_CURRENT_USER\\Software\\Tavren\\Kovi\\Viewing]\n";
    const struct {
        const char* name;
        std::string text;
        StereoMode mode;
    } cases[] = {
        {"missing", "", StereoMode::Parallel},
        {"cross", std::string(key) + "\"Stereo Mode\"=\"cross\"\n", StereoMode::Cross},
        {"anaglyph", std::string(key) + "\"Stereo Mode\"=\"anaglyph\"\n", StereoMode::Anaglyph},
        {"parallel at the eyes' width", std::string(key) + "\"Stereo Mode\"=\"parallel-eyes\"\n",
         StereoMode::ParallelEyes},
        {"no mode", std::string(key) + "\"Stereo Mode\"=\"sideways\"\n", StereoMode::Parallel},
        {"other case", std::string(key) + "\"Stereo Mode\"=\"Cross\"\n", StereoMode::Parallel},
        {"empty", std::string(key) + "\"Stereo Mode\"=\"\"\n", StereoMode::Parallel},
        {"integer", std::string(key) + "\"Stereo Mode\"=dword:00000001\n", StereoMode::Parallel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RegistrySandbox sandbox;
        sandbox.Write(QByteArray::fromStdString(c.text));
        EXPECT_EQ(StereoModeSetting(), c.mode);
    }
}

TEST(StereoModeSetting, SavedModesReadBack) {
    RegistrySandbox sandbox;
    // Dubois and HalfOverUnder are covered only here, not by the table above. Parallel comes last,
    // after Cross: if saving it stored nothing, the read would give Cross and fail. The text check
    // below also relies on that order.
    for (StereoMode mode : {StereoMode::Anaglyph, StereoMode::Dubois, StereoMode::HalfOverUnder,
                            StereoMode::Cross, StereoMode::Parallel}) {
        ASSERT_TRUE(SaveStereoModeSetting(mode));
        EXPECT_EQ(StereoModeSetting(), mode);
    }
    EXPECT_TRUE(sandbox.Text().contains("\"Stereo Mode\"=\"parallel\""));
}
