// A file name is bytes: every name comes back from its text as the same bytes, valid UTF-8 reads as
// its characters, and what is not UTF-8 is shown with replacement characters.
#include "platform/qt/file_names.h"

#include <gtest/gtest.h>

TEST(FileNames, EveryNameComesBackAsTheSameBytes) {
    const struct {
        const char* name;
        std::string bytes;
        QString shown;
    } cases[] = {
        {"ASCII", "/tmp/a b.Kvi", u"/tmp/a b.Kvi"_qs},
        {"UTF-8 of two, three and four bytes", "é日本𝄞.Kvi", u"é日本𝄞.Kvi"_qs},
        {"bytes that are not UTF-8", "x\xff\xfe.Kvi", u"x\uFFFD\uFFFD.Kvi"_qs},
        {"an overlong slash",
         "a\xc0\xaf"
         "b",
         u"a\uFFFD\uFFFDb"_qs},
        {"an encoded surrogate", "\xed\xa0\x80", u"\uFFFD\uFFFD\uFFFD"_qs},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"_qs},
        {"a sequence cut short at the end", "\xe6\x97", u"\uFFFD\uFFFD"_qs},
        {"Latin-1", "caf\xe9.Txt", u"caf\uFFFD.Txt"_qs},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString text = FromFileName(c.bytes);
        EXPECT_EQ(ToFileName(text), c.bytes);
        EXPECT_EQ(ShownFileName(text), c.shown);
    }
    EXPECT_EQ(FromFileName("é日本𝄞"), QString::fromUtf8("é日本𝄞"));
}
