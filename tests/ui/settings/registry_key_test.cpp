// CKRegistryKey: the application key, open versus create, the exact results of QueryValue and
// SetValue, and the typed readers falling back to their defaults on a wrong type or size.
#include "platform/qt/profile.h"
#include "tests/platform/qt/support/registry_sandbox.h"
#include "ui/settings/registry_key.h"

#include <gtest/gtest.h>

#include <QFile>

#include <array>
#include <cstdint>
#include <set>

namespace {

// Drives the registry wrapper against a sandboxed settings file, checking both the returned
// results and the text that ends up in the file. Tests on this fixture start with the application
// key already open and build sub-keys, values and typed reads on it. The tests named
// RegistryKeyApplication do without the fixture, because opening that key is what they examine.
class RegistryKey : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(app.OpenApplicationKey()); }
    // The sandbox is declared before the key, so it is constructed first and destroyed last; the
    // key does not outlive it.
    RegistrySandbox sandbox;
    CKRegistryKey app;
};

} // namespace

TEST(RegistryKeyApplication, OpenApplicationKeyCreatesTheThreeKeys) {
    RegistrySandbox sandbox;
    CKRegistryKey key;
    EXPECT_TRUE(key.OpenApplicationKey());
    EXPECT_NE(key.Handle(), nullptr);
    const QByteArray text = sandbox.Text();
    EXPECT_TRUE(text.contains("[HKEY_CURRENT_USER\\Software]"));
    EXPECT_TRUE(text.contains("[HKEY_CURRENT_USER\\Software\\Tavren]"));
    EXPECT_TRUE(text.contains("[HKEY_CURRENT_USER\\Software\\Tavren\\Kovi]"));
    // Opening the application key creates the path down to it, but none of the keys below it.
    EXPECT_FALSE(text.contains("Main Window"));
    EXPECT_TRUE(key.Close());
    // The first Close gave up the handle, so a second one has nothing to close and reports false.
    EXPECT_FALSE(key.Close());
}

TEST(RegistryKeyApplication, FailsWithoutNamesOrAWritableStore) {
    RegistrySandbox sandbox;
    // The profile name is set by a free function, not on the key, so it is put back before the
    // next part. Otherwise the second failure could still come from the empty name and not from
    // the file.
    SetProfileName("");
    CKRegistryKey key;
    EXPECT_FALSE(key.OpenApplicationKey());
    SetProfileName("Kovi");
    sandbox.Write("not a settings file");
    QFile::setPermissions(sandbox.FilePath(), QFileDevice::ReadOwner);
    EXPECT_FALSE(key.OpenApplicationKey());
    EXPECT_EQ(key.Handle(), nullptr);
    // Typed readers may be called on a key that failed to open; they give the caller's default.
    EXPECT_EQ(key.GetInt("Number", 10), 10);
    QFile::setPermissions(sandbox.FilePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The failed open must leave a file it could not use exactly as it was.
    EXPECT_EQ(sandbox.Text(), "not a settings file");
}

TEST_F(RegistryKey, OpenNeverCreatesAndCreateDoes) {
    CKRegistryKey random;
    // A failed Open leaves the handle null. A null parent, a null name and a parent that is not
    // open are reported as false too, for Open or Create.
    EXPECT_FALSE(random.Open(&app, "Random Objects"));
    EXPECT_EQ(random.Handle(), nullptr);
    EXPECT_FALSE(random.Open(nullptr, "Random Objects"));
    EXPECT_FALSE(random.Open(&app, nullptr));
    const CKRegistryKey closed;
    EXPECT_FALSE(random.Create(&closed, "Random Objects"));
    EXPECT_TRUE(random.Create(&app, "Random Objects"));
    CKRegistryKey again;
    EXPECT_TRUE(again.Open(&app, "Random Objects"));
    // Opening another key into the same object closes the first handle.
    EXPECT_TRUE(again.Open(&app, "Random Objects"));
    EXPECT_TRUE(again.Close());
}

// The result is the value's size in bytes, and 0 means failure. A null buffer only asks for the
// size; a real buffer must hold the whole value, so 3 bytes for a 4-byte dword give 0, while 8
// bytes still give 4. The type must match even when only the size is asked for.
TEST_F(RegistryKey, QueryValueResults) {
    const std::int32_t number = 25;
    ASSERT_TRUE(app.SetValue("Number", REG_DWORD, &number, 4));
    std::array<BYTE, 8> buffer{};
    EXPECT_EQ(app.QueryValue("Number", REG_DWORD, nullptr, 0), 4u);
    EXPECT_EQ(app.QueryValue("Number", REG_DWORD, buffer.data(), 8), 4u);
    // The number is stored low byte first, so 25 is found whole in the first byte.
    EXPECT_EQ(buffer[0], 25);
    EXPECT_EQ(app.QueryValue("Number", REG_DWORD, buffer.data(), 3), 0u);
    EXPECT_EQ(app.QueryValue("Number", REG_BINARY, buffer.data(), 8), 0u);
    EXPECT_EQ(app.QueryValue("Number", REG_BINARY, nullptr, 0), 0u);
    EXPECT_EQ(app.QueryValue("Missing", REG_DWORD, nullptr, 0), 0u);
    EXPECT_EQ(app.QueryValue(nullptr, REG_DWORD, nullptr, 0), 0u);
    const CKRegistryKey closed;
    EXPECT_EQ(closed.QueryValue("Number", REG_DWORD, nullptr, 0), 0u);
}

TEST_F(RegistryKey, SetValueResults) {
    const std::int32_t number = 25;
    // Length 0 is refused when there is data; together with a null pointer it is the request to
    // delete.
    EXPECT_FALSE(app.SetValue("Number", REG_DWORD, &number, 0));
    EXPECT_FALSE(app.SetValue(nullptr, REG_DWORD, &number, 4));
    EXPECT_FALSE(CKRegistryKey().SetValue("Number", REG_DWORD, &number, 4));
    EXPECT_TRUE(app.SetValue("Number", REG_DWORD, &number, 4));
    // A null data pointer deletes the value, whatever type is passed.
    EXPECT_TRUE(app.SetValue("Number", REG_SZ, nullptr, 0));
    EXPECT_EQ(app.QueryValue("Number", REG_DWORD, nullptr, 0), 0u);
    // A null pointer with a length of 4 is no request to delete; the value itself is already gone
    // at this point.
    EXPECT_FALSE(app.SetValue("Number", REG_DWORD, nullptr, 4));
}

TEST_F(RegistryKey, Strings) {
    EXPECT_EQ(app.GetString("File Name", "*.Txt"), "*.Txt");
    EXPECT_TRUE(app.SetString("File Name", "/home/u/orbits.Txt"));
    // The stored size counts the terminating zero: 18 characters and 1 make 19.
    EXPECT_EQ(app.QueryValue("File Name", REG_SZ, nullptr, 0), 19u);
    EXPECT_EQ(app.GetString("File Name", "*.Txt"), "/home/u/orbits.Txt");
    EXPECT_TRUE(app.SetString("Empty", ""));
    // A stored empty string is a value of its own and is not replaced by the default.
    EXPECT_EQ(app.GetString("Empty", "default"), "");
    const char inner[] = {'a', '\0', 'b', '\0'};
    ASSERT_TRUE(app.SetValue("Inner", REG_SZ, inner, 4));
    // Four bytes are stored, but the reader ends the string at the first zero, which leaves "a".
    EXPECT_EQ(app.GetString("Inner", "x"), "a");
    EXPECT_TRUE(app.SetString("File Name", nullptr));
    EXPECT_EQ(app.GetString("File Name", "*.Txt"), "*.Txt");
    // Null deletes the value, and the call above already did so; deleting a missing value is
    // false.
    EXPECT_FALSE(app.SetString("File Name", nullptr));
}

// SetValue stores any length under any type, so the check falls to the readers. GetInt takes only
// a REG_DWORD of 4 bytes, and GetDouble only a REG_BINARY of 8; anything else gives the default.
// The 8-byte dword and the 2-byte dword fail by size alone, "Half" read as an integer by its type.
TEST_F(RegistryKey, TypedReadersIgnoreAWrongTypeOrSize) {
    const std::int32_t minusOne = -1;
    const double half = 0.5;
    const std::int64_t wide = 7;
    ASSERT_TRUE(app.SetValue("Negative", REG_DWORD, &minusOne, 4));
    ASSERT_TRUE(app.SetValue("Half", REG_BINARY, &half, 8));
    ASSERT_TRUE(app.SetString("Number as text", "25"));
    ASSERT_TRUE(app.SetValue("Short double", REG_BINARY, &half, 4));
    ASSERT_TRUE(app.SetValue("Wide integer", REG_DWORD, &wide, 8));
    ASSERT_TRUE(app.SetValue("Short integer", REG_DWORD, &minusOne, 2));
    ASSERT_TRUE(app.SetValue("Double as integer", REG_DWORD, &minusOne, 4));

    EXPECT_EQ(app.GetInt("Negative", 10), -1);
    EXPECT_EQ(app.GetDouble("Half", 1.0), 0.5);
    EXPECT_EQ(app.GetInt("Number as text", 10), 10);
    EXPECT_EQ(app.GetDouble("Short double", 1.0), 1.0);
    EXPECT_EQ(app.GetInt("Wide integer", 10), 10);
    EXPECT_EQ(app.GetInt("Short integer", 10), 10);
    EXPECT_EQ(app.GetDouble("Double as integer", 1.0), 1.0);
    EXPECT_EQ(app.GetInt("Half", 10), 10);
    EXPECT_EQ(app.GetString("Negative", "d"), "d");
    EXPECT_EQ(app.GetInt("Missing", 4), 4);
}

TEST_F(RegistryKey, ValuesWrittenByHandAreRead) {
    // The application key was opened before this text was written, yet the new sub-key is found
    // through it, so an open key must see later changes of the file. The dword is in hexadecimal:
    // 19 is 25.
    sandbox.Write(sandbox.Text() + "[HKEY_CURRENT_USER\\Software\\Tavren\\Kovi\\Random Objects]\n"
                                   "\"Number\"=dword:00000019\n"
                                   "\"Mass\"=hex:00,00,00,00,00,00,00,40\n");
    CKRegistryKey random;
    ASSERT_TRUE(random.Open(&app, "Random Objects"));
    EXPECT_EQ(random.GetInt("Number", 10), 25);
    EXPECT_EQ(random.GetDouble("Mass", 1.0), 2.0);
}
