// UTF-8 to code page 932, through iconv.
#include "platform/core/code_page.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>

namespace {

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Converts UTF-8 with iconv, replacing each unconvertible input character, which is skipped with its
// continuation bytes.
std::string ConvertUtf8(const char* to, std::string_view text, std::string_view replacement) {
    if (IsAscii(text))
        return std::string(text);
    iconv_t cd = iconv_open(to, "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::string(text);
    std::string out;
    // iconv's signature wants a non-const pointer, but it only reads the input.
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char chunk[256];
    while (inLeft > 0) {
        char* outPtr = chunk;
        std::size_t outLeft = sizeof chunk;
        const std::size_t result = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        // This comes before the error check because the characters converted ahead of a bad one
        // are already in chunk.
        out.append(chunk, std::size_t(outPtr - chunk));
        // E2BIG only means that chunk is full, and the next round goes on with it emptied. On
        // other errors iconv leaves in at the offending character: for F0 9F 98 80 the lead byte
        // is skipped here and the three continuation bytes below, giving one replacement. Dropping
        // at least one byte keeps the loop moving.
        if (result == std::size_t(-1) && errno != E2BIG) {
            out.append(replacement);
            ++in;
            --inLeft;
            while (inLeft > 0 && (static_cast<unsigned char>(*in) & 0xC0) == 0x80) {
                ++in;
                --inLeft;
            }
        }
    }
    iconv_close(cd);
    return out;
}

} // namespace

std::string Utf8ToCp932(std::string_view utf8) {
    return ConvertUtf8("CP932", utf8, "?");
}
