// The registry calls on a settings file of the test's own: keys, typed values with their sizes,
// buffers, access rights and handles.
#include "platform/qt/registry.h"
#include "tests/platform/qt/support/registry_sandbox.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>

namespace {

// KEY_READ carries no write rights, so creating subkeys and setting values are added by name.
// HandlesCarryTheirAccess opens the same key with smaller masks to see each kind of call denied.
constexpr REGSAM kFullAccess = KEY_READ | KEY_CREATE_SUB_KEY | KEY_SET_VALUE;

// Gives each test an open handle to Software\Kovi in a sandboxed file. The sandbox is a member, so
// it is in place before SetUp creates the key and is destroyed only after TearDown has closed it.
class Registry : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here skips the test body but not TearDown, which is why TearDown checks
        // for a null key.
        ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\Kovi", kFullAccess, &key), 0);
    }
    void TearDown() override {
        if (key)
            RegCloseKey(key);
    }
    // Returns the status instead of asserting, so tests can also expect errors. The size goes
    // through unchanged, which lets a test store fewer bytes than the type normally has.
    LONG Set(const char* name, DWORD type, const void* data, DWORD size) {
        return RegSetValueEx(key, name, type, static_cast<const BYTE*>(data), size);
    }

    RegistrySandbox sandbox;
    HKEY key = nullptr;
};

} // namespace

TEST_F(Registry, OpenFindsOnlyExistingKeysAndCreateMakesThePath) {
    HKEY sub = nullptr;
    EXPECT_EQ(RegOpenKeyEx(key, "Main Window\\Placement", kFullAccess, &sub), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(sub, nullptr);
    // One call makes both levels. The open at the end of the path "main window" below relies on
    // the intermediate key existing.
    EXPECT_EQ(RegCreateKeyEx(key, "Main Window\\Placement", kFullAccess, &sub), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(sub), ERROR_SUCCESS);
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "software\\KOVI\\main window", kFullAccess, &sub),
              ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(sub), ERROR_SUCCESS);
    // The file keeps the spelling used at creation, although the key was just opened in another
    // case.
    EXPECT_TRUE(sandbox.Text().contains("[HKEY_CURRENT_USER\\Software\\Kovi\\Main Window\\Placement]"));
    // The escaped literal is A, two backslashes, B: an empty name in the middle of the path. The
    // leading backslash in the next call gives an empty first name. Both are malformed, not merely
    // missing.
    EXPECT_EQ(RegOpenKeyEx(key, "A\\\\B", kFullAccess, &sub), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegCreateKeyEx(key, "\\A", kFullAccess, &sub), ERROR_INVALID_PARAMETER);
}

TEST_F(Registry, ValuesKeepTheirTypeAndSize) {
    const std::int32_t number = -2;
    const double mass = 2.5;
    const char text[] = "bell";
    ASSERT_EQ(Set("Number", REG_DWORD, &number, 4), ERROR_SUCCESS);
    ASSERT_EQ(Set("Mass", REG_BINARY, &mass, 8), ERROR_SUCCESS);
    // sizeof counts the terminating NUL, so four letters are stored as 5 bytes, the size expected
    // below.
    ASSERT_EQ(Set("Edit Error", REG_SZ, text, sizeof text), ERROR_SUCCESS);
    // REG_DWORD does not force four bytes: two go in and two must be reported. The table below
    // also looks this value up as "half", in another case.
    ASSERT_EQ(Set("Half", REG_DWORD, &number, 2), ERROR_SUCCESS);

    const struct {
        const char* name;
        DWORD type;
        DWORD size;
    } expected[] = {
        {"Number", REG_DWORD, 4}, {"Mass", REG_BINARY, 8}, {"Edit Error", REG_SZ, 5}, {"half", REG_DWORD, 2}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.name);
        DWORD type = 0;
        DWORD size = 0;
        // With no data buffer the call only reports type and size, and succeeds even though size
        // starts at 0.
        ASSERT_EQ(RegQueryValueEx(key, e.name, &type, nullptr, &size), ERROR_SUCCESS);
        EXPECT_EQ(type, e.type);
        EXPECT_EQ(size, e.size);
    }
    std::int32_t readNumber = 0;
    double readMass = 0;
    // The size is the buffer's capacity on entry and the value's size on return, so it is set
    // again before the 8-byte read.
    DWORD size = 4;
    ASSERT_EQ(RegQueryValueEx(key, "Number", nullptr, reinterpret_cast<BYTE*>(&readNumber), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(readNumber, -2);
    size = 8;
    ASSERT_EQ(RegQueryValueEx(key, "Mass", nullptr, reinterpret_cast<BYTE*>(&readMass), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(readMass, 2.5);
    // -2 as 32 bits in two's complement is fffffffe.
    EXPECT_TRUE(sandbox.Text().contains("\"Number\"=dword:fffffffe"));
    EXPECT_TRUE(sandbox.Text().contains("\"Edit Error\"=\"bell\""));
}

TEST_F(Registry, SmallBufferIsRefusedAndLeftUntouched) {
    const char text[] = "a longer text";
    ASSERT_EQ(Set("Edit Error", REG_SZ, text, sizeof text), ERROR_SUCCESS);
    std::array<BYTE, 4> buffer{9, 9, 9, 9};
    DWORD size = 4;
    // The text needs 13 characters plus NUL, 14 bytes, against a capacity of 4. The size comes
    // back as 14 so a caller can retry, and the 9s would reveal a partial copy.
    EXPECT_EQ(RegQueryValueEx(key, "Edit Error", nullptr, buffer.data(), &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, sizeof text);
    EXPECT_EQ(buffer, (std::array<BYTE, 4>{9, 9, 9, 9}));
    // A buffer without a size is refused because its capacity is unknown.
    EXPECT_EQ(RegQueryValueEx(key, "Edit Error", nullptr, buffer.data(), nullptr), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegQueryValueEx(key, "Missing", nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);
}

TEST_F(Registry, DeleteRemovesOnlyExistingValues) {
    const std::int32_t number = 1;
    ASSERT_EQ(Set("Number", REG_DWORD, &number, 4), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteValue(key, "NUMBER"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteValue(key, "Number"), ERROR_FILE_NOT_FOUND);
    EXPECT_FALSE(sandbox.Text().contains("Number"));
}

TEST_F(Registry, HandlesCarryTheirAccess) {
    HKEY readOnly = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Kovi", KEY_READ, &readOnly), ERROR_SUCCESS);
    const std::int32_t number = 1;
    EXPECT_EQ(RegSetValueEx(readOnly, "Number", REG_DWORD, reinterpret_cast<const BYTE*>(&number), 4),
              ERROR_ACCESS_DENIED);
    // No value "Number" was ever stored, so getting "access denied" instead of "not found" shows
    // that rights are checked before the lookup. The query through writeOnly below shows the same
    // for reading.
    EXPECT_EQ(RegDeleteValue(readOnly, "Number"), ERROR_ACCESS_DENIED);
    HKEY sub = nullptr;
    EXPECT_EQ(RegCreateKeyEx(readOnly, "New", KEY_READ, &sub), ERROR_ACCESS_DENIED);
    HKEY writeOnly = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Kovi", KEY_SET_VALUE, &writeOnly), ERROR_SUCCESS);
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueEx(writeOnly, "Number", nullptr, nullptr, &size), ERROR_ACCESS_DENIED);
    RegCloseKey(readOnly);
    RegCloseKey(writeOnly);
}

TEST_F(Registry, ClosedAndForeignHandlesAreRefused) {
    HKEY sub = nullptr;
    ASSERT_EQ(RegCreateKeyEx(key, "Sub", kFullAccess, &sub), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(sub), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(sub), ERROR_INVALID_HANDLE);
    int notAKey = 0;
    // The address of an ordinary int stands in for a handle that the registry never gave out.
    HKEY foreign = reinterpret_cast<HKEY>(&notAKey);
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueEx(foreign, "x", nullptr, nullptr, &size), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegOpenKeyEx(foreign, "x", kFullAccess, &sub), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegCloseKey(HKEY_CURRENT_USER), ERROR_SUCCESS);
}

TEST_F(Registry, KeyRemovedFromTheFileWhileOpenIsReportedDeleted) {
    // Replaces the file's text while the fixture's handle stays open: the parent key remains and
    // Kovi is gone.
    sandbox.Write("[HKEY_CURRENT_USER\\Software]\n");
    const std::int32_t number = 1;
    EXPECT_EQ(Set("Number", REG_DWORD, &number, 4), ERROR_KEY_DELETED);
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueEx(key, "Number", nullptr, nullptr, &size), ERROR_KEY_DELETED);
    HKEY sub = nullptr;
    // Creating a subkey must not bring the deleted parent back; the unchanged text below confirms
    // that neither write left a trace.
    EXPECT_EQ(RegCreateKeyEx(key, "Sub", kFullAccess, &sub), ERROR_KEY_DELETED);
    EXPECT_EQ(sandbox.Text(), "[HKEY_CURRENT_USER\\Software]\n");
}

// Keys and values each take one line of the file, so a line break in a name would split its entry.
// Both \n and \r are covered, in a value name and in a key name.
TEST_F(Registry, NamesWithLineBreaksAreRefused) {
    const std::int32_t number = 1;
    EXPECT_EQ(Set("two\nlines", REG_DWORD, &number, 4), ERROR_INVALID_PARAMETER);
    HKEY sub = nullptr;
    EXPECT_EQ(RegCreateKeyEx(key, "bad\rname", kFullAccess, &sub), ERROR_INVALID_PARAMETER);
}
