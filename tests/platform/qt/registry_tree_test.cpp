// The settings file's text form: every kind of value survives a round trip with its type and size,
// a hand-written file reads as documented, and damaged text is refused as a whole.
#include "platform/qt/registry.h"
#include "platform/qt/registry_tree.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Paths leave out the root: this one is written as
// [HKEY_CURRENT_USER\Software\Tavren\Kovi\Sounds].
const RegistryTree::Path kSounds{"Software", "Tavren", "Kovi", "Sounds"};

// Takes ints so that bytes above 0x7F, such as 0xE9, can stand in a braced list without a
// narrowing error; each is cast to char.
QByteArray Bytes(std::initializer_list<int> values) {
    QByteArray bytes;
    for (int v : values)
        bytes += char(v);
    return bytes;
}

struct ValueCase {
    const char* label;
    QString name;
    DWORD type;
    QByteArray data;
};

} // namespace

TEST(RegistryTree, RoundTripKeepsTypeSizeAndName) {
    // All cases share one key, so their names must differ or a later value would replace an
    // earlier one. Several do not fit the plain forms: a two-byte dword written as dword: would
    // come back with four bytes, and a quoted text gains a NUL on reading that "abc" never had.
    const std::vector<ValueCase> cases{
        {"text", "Edit Error", REG_SZ, QByteArray("/usr/share/sounds/bell.oga") + '\0'},
        {"japanese name", QString::fromUtf8("表示状態"), REG_DWORD, Bytes({1, 0, 0, 0})},
        {"quotes and backslashes", "a \"q\" \\b", REG_SZ, QByteArray("C:\\x \"y\"") + '\0'},
        {"empty text", "empty", REG_SZ, QByteArray(1, '\0')},
        {"text without NUL", "bare", REG_SZ, "abc"},
        {"text with inner NUL", "inner", REG_SZ, Bytes({'a', 0, 'b', 0})},
        {"text with newline", "lines", REG_SZ, QByteArray("a\nb") + '\0'},
        {"invalid UTF-8 text", "latin", REG_SZ, Bytes({0xE9, 0})},
        {"negative dword", "minus one", REG_DWORD, Bytes({0xFF, 0xFF, 0xFF, 0xFF})},
        {"short dword", "short", REG_DWORD, Bytes({7, 0})},
        {"double", "Mass", REG_BINARY, Bytes({0, 0, 0, 0, 0, 0, 0xF0, 0x3F})},
        {"empty binary", "nothing", REG_BINARY, {}},
        {"other type", "other", 7, Bytes({1, 2, 3})},
        {"unnamed value", "", REG_SZ, QByteArray("default") + '\0'},
    };
    std::set<std::string> labels;
    RegistryTree tree;
    // A key without values has to be written as well, or it would be lost on reading back.
    tree.CreateKey({"Software", "Empty"});
    for (const ValueCase& c : cases) {
        // Labels identify the failing case, so a duplicate stops the test.
        ASSERT_TRUE(labels.insert(c.label).second) << c.label;
        tree.SetValue(kSounds, c.name, c.type, c.data);
    }
    const auto text = tree.ToText();
    ASSERT_TRUE(text);
    const auto read = RegistryTree::FromText(*text);
    ASSERT_TRUE(read) << text->constData();
    EXPECT_TRUE(read->HasKey({"Software", "Empty"}));
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.label);
        const RegistryValue* value = read->FindValue(kSounds, c.name);
        ASSERT_NE(value, nullptr);
        // The lookup ignores case, so the exact spelling needs its own check.
        EXPECT_EQ(value->name, c.name);
        EXPECT_EQ(value->type, c.type);
        EXPECT_EQ(value->data, c.data);
    }
}

TEST(RegistryTree, ReadsHandWrittenFile) {
    // Mixes what an editor may leave behind: a UTF-8 byte order mark, both line endings, two
    // comment styles, blanks around a header and an equals sign, and a lower-case root.
    const QByteArray text = "\xEF\xBB\xBF; written by hand\r\n"
                            "# another comment\r\n"
                            "\r\n"
                            "  [hkey_current_user\\Software\\Tavren\\Kovi\\Sounds]  \r\n"
                            "\"Edit Error\" = \"bell\"\r\n"
                            "\"Path\"=\"C:\\sounds\\ding.wav\"\r\n"
                            "[HKEY_CURRENT_USER\\Software\\Tavren\\Kovi\\Random Objects]\n"
                            "\"Number\"=dword:A\n"
                            "\"Mass\"=hex: 00, 00,00,00,00,00,f0,3F\n"
                            "@=hex(4):2a,00,00,00\n";
    const auto tree = RegistryTree::FromText(text);
    ASSERT_TRUE(tree);
    const RegistryValue* sound = tree->FindValue({"SOFTWARE", "tavren", "Kovi", "sounds"}, "edit error");
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->type, DWORD(REG_SZ));
    // The reader adds the terminating NUL to quoted text, giving 5 bytes for "bell".
    EXPECT_EQ(sound->data, QByteArray("bell") + '\0');
    // In the file these backslashes are single, unlike in the C++ literal. One that stands before
    // an ordinary character, as in \s or \d, is kept as it is.
    EXPECT_EQ(tree->FindValue(kSounds, "Path")->data, QByteArray("C:\\sounds\\ding.wav") + '\0');
    const RegistryTree::Path random{"Software", "Tavren", "Kovi", "Random Objects"};
    // A dword may have fewer than eight digits: A is 10, held as the little-endian bytes 0A 00 00
    // 00.
    EXPECT_EQ(tree->FindValue(random, "Number")->data, Bytes({10, 0, 0, 0}));
    EXPECT_EQ(tree->FindValue(random, "Mass")->data, Bytes({0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
    // @ names the unnamed value, looked up with an empty name. The number in hex(4) is the type,
    // and 4 is REG_DWORD.
    EXPECT_EQ(tree->FindValue(random, "")->type, DWORD(REG_DWORD));
    // This key has no header of its own; it exists because deeper keys were read.
    EXPECT_TRUE(tree->HasKey({"Software", "Tavren"}));
}

TEST(RegistryTree, RefusesDamagedText) {
    // Apart from the first three and the path cases, each text opens with a valid key so that only
    // the value line can cause the refusal. Seventeen names below the root are one more than the
    // sixteen that a later test reads successfully.
    const std::vector<std::pair<const char*, QByteArray>> cases{
        {"value before any key", "\"a\"=\"b\"\n"},
        {"key outside the user's root", "[HKEY_LOCAL_MACHINE\\Software]\n"},
        {"root without separator", "[HKEY_CURRENT_USERS]\n"},
        {"empty key name", "[HKEY_CURRENT_USER\\Software\\\\Kovi]\n"},
        {"unterminated name", "[HKEY_CURRENT_USER\\A]\n\"a=\"b\"\n"},
        {"unterminated text", "[HKEY_CURRENT_USER\\A]\n\"a\"=\"b\n"},
        {"text followed by more", "[HKEY_CURRENT_USER\\A]\n\"a\"=\"b\" x\n"},
        {"no equals sign", "[HKEY_CURRENT_USER\\A]\n\"a\" \"b\"\n"},
        {"unknown data form", "[HKEY_CURRENT_USER\\A]\n\"a\"=qword:1\n"},
        {"dword too long", "[HKEY_CURRENT_USER\\A]\n\"a\"=dword:123456789\n"},
        {"dword not hex", "[HKEY_CURRENT_USER\\A]\n\"a\"=dword:12g4\n"},
        {"byte too long", "[HKEY_CURRENT_USER\\A]\n\"a\"=hex:100\n"},
        {"empty byte", "[HKEY_CURRENT_USER\\A]\n\"a\"=hex:01,,02\n"},
        {"type not closed", "[HKEY_CURRENT_USER\\A]\n\"a\"=hex(4:01\n"},
        {"stray line", "[HKEY_CURRENT_USER\\A]\nhello\n"},
        {"invalid UTF-8", "[HKEY_CURRENT_USER\\\xFF]\n"},
        {"key deeper than the limit", "[HKEY_CURRENT_USER" + QByteArray("\\k").repeated(17) + "]\n"},
        {"line longer than the limit",
         "[HKEY_CURRENT_USER\\A]\n\"a\"=\"" + QByteArray(RegistryTree::kMaxLineLength, 'x') + "\"\n"},
    };
    std::set<std::string> labels;
    for (const auto& [label, text] : cases) {
        ASSERT_TRUE(labels.insert(label).second) << label;
        EXPECT_FALSE(RegistryTree::FromText(text)) << label;
    }
}

TEST(RegistryTree, NamesCompareWithoutCaseAndKeepTheirSpelling) {
    RegistryTree tree;
    // The result tells whether anything changed: true for a new value, false for the same type and
    // data under another spelling, true again once type and data differ.
    EXPECT_TRUE(tree.SetValue({"Software", "Tavren"}, "Number", REG_DWORD, Bytes({1, 0, 0, 0})));
    EXPECT_FALSE(tree.SetValue({"SOFTWARE", "tavren"}, "NUMBER", REG_DWORD, Bytes({1, 0, 0, 0})));
    EXPECT_TRUE(tree.SetValue({"software", "TAVREN"}, "number", REG_SZ, "x"));
    // SetValue had already created Software on the way to Tavren, so there is nothing left to
    // create.
    EXPECT_FALSE(tree.CreateKey({"SoftWare"}));
    const QString text = QString::fromUtf8(tree.ToText().value());
    EXPECT_TRUE(text.contains("[HKEY_CURRENT_USER\\Software\\Tavren]")) << text.toStdString();
    // The first spelling, "Number", survives the later writes. The text has no NUL, so it is
    // written as raw bytes with its type: 1 for REG_SZ, and 78 for x.
    EXPECT_TRUE(text.contains("\"Number\"=hex(1):78")) << text.toStdString();
    EXPECT_TRUE(tree.DeleteValue({"Software", "Tavren"}, "nUmBeR"));
    EXPECT_FALSE(tree.DeleteValue({"Software", "Tavren"}, "Number"));
}

// A text within the limits whose rewritten form would not be: implicit parent keys are written out,
// and short hex bytes are written with two digits.
TEST(RegistryTree, RefusesTextThatWouldBeRewrittenBeyondTheLimits) {
    // Each name takes an equal share of the longest line, less two characters, so fifteen of them
    // with their backslashes leave room for the root and the number.
    const QByteArray name(RegistryTree::kMaxLineLength / RegistryTree::kMaxDepth - 2, 'n');
    QByteArray deepKeys;
    // The number at the top makes every path distinct, so no parents are shared. Written out, the
    // 16 keys of a path hold 0 to 15 long names, 120 in all against the 15 read: about eight times
    // the text. A quarter of the size limit thus grows to about twice the limit.
    for (int i = 0; deepKeys.size() < RegistryTree::kMaxTextSize / 4; ++i)
        deepKeys += "[HKEY_CURRENT_USER\\" + QByteArray::number(i) + ("\\" + name).repeated(15) + "]\n";
    // Two characters per byte keep this line just within the limit: with L as the limit, L - 20
    // for the repeats, 8 for the name and prefix and 1 for the last digit make L - 11. Rewritten
    // as "01," each byte takes three, about one and a half times the limit.
    const QByteArray shortBytes = "[HKEY_CURRENT_USER\\A]\n\"a\"=hex:" +
                                  QByteArray("1,").repeated(RegistryTree::kMaxLineLength / 2 - 10) + "1\n";
    for (const QByteArray& text : {deepKeys, shortBytes}) {
        // Makes sure that the refusal below cannot come from the size of the text as given.
        ASSERT_LE(text.size(), RegistryTree::kMaxTextSize);
        EXPECT_FALSE(RegistryTree::FromText(text));
    }
    // The same key at the depth limit reads, and writes back as it was read.
    const QByteArray one = deepKeys.left(deepKeys.indexOf('\n') + 1);
    const auto tree = RegistryTree::FromText(one);
    ASSERT_TRUE(tree);
    ASSERT_TRUE(tree->ToText());
    EXPECT_TRUE(RegistryTree::FromText(*tree->ToText()));
}

TEST(RegistryTree, AValueTooLargeForTheFileHasNoText) {
    RegistryTree tree;
    // Each byte takes two digits and a comma, so a third of the line limit nearly fills the line
    // by itself, and the name and prefix push it over. The limit shows up when the text is made.
    tree.SetValue({"A"}, "big", REG_BINARY, QByteArray(RegistryTree::kMaxLineLength / 3, 'b'));
    EXPECT_FALSE(tree.ToText());
}
