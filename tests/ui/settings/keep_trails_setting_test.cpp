// Kept trails in the settings file: a dword, 0 by default and for any value that is not a dword.
#include "ui/settings/keep_trails_setting.h"

#include "tests/platform/qt/support/registry_sandbox.h"

#include <gtest/gtest.h>

// Checks the reader against written settings texts, then the writer against the reader. Any
// non-zero dword counts as on, so 7 gives true just as 1 does, while the string "1" has the wrong
// type and gives the default, false.
TEST(KeepTrailsSetting, ReadsTheDwordOrOff) {
    const char* const key = "[HKEY_CURRENT_USER\\Software\\Tavren\\Kovi\\Viewing]\n";
    const struct {
        const char* name;
        std::string text;
        bool keep;
    } cases[] = {
        {"missing", "", false},
        {"on", std::string(key) + "\"Keep Trails\"=dword:00000001\n", true},
        {"off", std::string(key) + "\"Keep Trails\"=dword:00000000\n", false},
        {"any other number", std::string(key) + "\"Keep Trails\"=dword:00000007\n", true},
        {"a string", std::string(key) + "\"Keep Trails\"=\"1\"\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RegistrySandbox sandbox;
        sandbox.Write(QByteArray::fromStdString(c.text));
        EXPECT_EQ(KeepTrailsSetting(), c.keep);
    }
}

TEST(KeepTrailsSetting, SavedValuesReadBack) {
    RegistrySandbox sandbox;
    ASSERT_TRUE(SaveKeepTrailsSetting(true));
    EXPECT_TRUE(KeepTrailsSetting());
    // The stored text is checked too, since a read-back alone would also pass if writer and reader
    // agreed on some other format.
    EXPECT_TRUE(sandbox.Text().contains("\"Keep Trails\"=dword:00000001"));
    // Saving false over a stored true shows that the value is replaced.
    ASSERT_TRUE(SaveKeepTrailsSetting(false));
    EXPECT_FALSE(KeepTrailsSetting());
}
