// The thread-count setting of the window program, read from the settings file.
#include "ui/settings/integration_setting.h"

#include "tests/platform/qt/support/registry_sandbox.h"

#include <gtest/gtest.h>

// Each case writes a whole settings text, reads the setting once and compares. The expected 0
// stands for "no usable count": a missing value, the string "4" and the dword 0x1000 (4096) all
// give it, while 3 comes back unchanged.
TEST(IntegrationSetting, ReadsTheThreadCountOrFallsBackToEveryCore) {
    const struct {
        const char* name;
        const char* text;
        unsigned threads;
    } cases[] = {
        {"missing", "", 0},
        {"three", "[HKEY_CURRENT_USER\\Software\\Tavren\\Kovi\\Integration]\n\"Threads\"=dword:00000003\n",
         3},
        {"too many", "[HKEY_CURRENT_USER\\Software\\Tavren\\Kovi\\Integration]\n\"Threads\"=dword:00001000\n",
         0},
        {"text", "[HKEY_CURRENT_USER\\Software\\Tavren\\Kovi\\Integration]\n\"Threads\"=\"4\"\n", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The sandbox is built inside the loop, before the text is written, so each case starts
        // with its own.
        RegistrySandbox sandbox;
        sandbox.Write(c.text);
        EXPECT_EQ(IntegrationThreadsSetting(), c.threads);
    }
}
