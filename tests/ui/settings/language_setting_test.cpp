// The interface language in the settings file: a code of the program reads back as that language,
// anything else as Japanese.
#include "ui/settings/language_setting.h"

#include "tests/platform/qt/support/registry_sandbox.h"

#include <gtest/gtest.h>

// Feeds stored values of several kinds to the reader, then saves codes and reads them back. The
// match is exact: "EN" and "en_US" are not taken for "en" but give "ja", as do an empty string and
// values that are not strings.
TEST(LanguageSetting, ReadsAKnownCodeOrJapanese) {
    const char* const key = "[HKEY_CURRENT_USER\\Software\\Tavren\\Kovi\\Viewing]\n";
    const struct {
        const char* name;
        std::string text;
        const char* code;
    } cases[] = {
        {"missing", "", "ja"},
        {"english", std::string(key) + "\"Language\"=\"en\"\n", "en"},
        {"japanese", std::string(key) + "\"Language\"=\"ja\"\n", "ja"},
        {"no language of the program", std::string(key) + "\"Language\"=\"fr\"\n", "ja"},
        {"other case", std::string(key) + "\"Language\"=\"EN\"\n", "ja"},
        {"with a region", std::string(key) + "\"Language\"=\"en_US\"\n", "ja"},
        {"empty", std::string(key) + "\"Language\"=\"\"\n", "ja"},
        {"integer", std::string(key) + "\"Language\"=dword:00000001\n", "ja"},
        {"binary", std::string(key) + "\"Language\"=hex:65,6e,00\n", "ja"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RegistrySandbox sandbox;
        sandbox.Write(QByteArray::fromStdString(c.text));
        EXPECT_EQ(LanguageSetting(), c.code);
    }
}

TEST(LanguageSetting, SavedCodesReadBack) {
    RegistrySandbox sandbox;
    // "ja" is also the fallback, so it is saved after "en": if the second save stored nothing, the
    // read would still give "en". The order also decides which code the text check below expects.
    for (const char* code : {"en", "ja"}) {
        ASSERT_TRUE(SaveLanguageSetting(code));
        EXPECT_EQ(LanguageSetting(), code);
    }
    EXPECT_TRUE(sandbox.Text().contains("\"Language\"=\"ja\""));
}
