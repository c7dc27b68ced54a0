// The framework's profile string: its section key is created when missing, and anything but a
// string gives the default.
#include "platform/qt/profile.h"
#include "tests/platform/qt/support/registry_sandbox.h"

#include <gtest/gtest.h>

namespace {

// Writes values of chosen types straight into the section key, past the profile functions, so that
// GetProfileString meets data that it would not expect. The tests then compare what it returns
// with the default they passed. Each test has a RegistrySandbox in place before it touches the
// registry.
void SetRaw(const char* name, DWORD type, const QByteArray& data) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\Tavren\\Kovi\\Sounds", KEY_SET_VALUE, &key), 0);
    RegSetValueEx(key, name, type, reinterpret_cast<const BYTE*>(data.constData()), DWORD(data.size()));
    RegCloseKey(key);
}

} // namespace

TEST(Profile, MissingSectionIsCreatedAndGivesTheDefault) {
    RegistrySandbox sandbox;
    // A null default reads as the empty string.
    EXPECT_EQ(GetProfileString("Sounds", "Edit Error", nullptr), "");
    EXPECT_EQ(GetProfileString("Sounds", "Edit Error", "bell"), "bell");
    EXPECT_TRUE(sandbox.Text().contains("[HKEY_CURRENT_USER\\Software\\Tavren\\Kovi\\Sounds]"));
}

TEST(Profile, OnlyAStringIsRead) {
    RegistrySandbox sandbox;
    // The 20 bytes are 14 of text, a NUL, 4 of "tail" and the literal's own NUL. Reading stops at
    // the first NUL.
    SetRaw("Edit Error", REG_SZ, QByteArray("dialog-warning\0tail", 20));
    EXPECT_EQ(GetProfileString("Sounds", "Edit Error", nullptr), "dialog-warning");
    // The array made from a literal does not count its NUL, so the value ends with its last
    // letter.
    SetRaw("Edit Error", REG_SZ, "no terminating NUL");
    EXPECT_EQ(GetProfileString("Sounds", "Edit Error", nullptr), "no terminating NUL");
    SetRaw("Edit Error", REG_DWORD, QByteArray(4, '\1'));
    EXPECT_EQ(GetProfileString("Sounds", "Edit Error", "x"), "x");
}

TEST(Profile, WithoutTheApplicationsNamesNothingIsTouched) {
    RegistrySandbox sandbox;
    SetRegistryKey("");
    EXPECT_EQ(GetProfileString("Sounds", "Edit Error", "d"), "d");
    // Not even the section key is created, unlike in the first test.
    EXPECT_TRUE(sandbox.Text().isEmpty());
}
