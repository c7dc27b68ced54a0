// UTF-8 to code page 932 and back, through iconv.
#include "platform/core/code_page.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>

namespace {

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Converts with iconv, replacing each unconvertible input character; a UTF-8 input character is
// skipped with its continuation bytes, a CP932 one byte at a time.
std::string Convert(const char* to, const char* from, std::string_view text, std::string_view replacement,
                    bool utf8Input) {
    if (IsAscii(text))
        return std::string(text);
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::string(text);
    std::string out;
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char chunk[256];
    while (inLeft > 0) {
        char* outPtr = chunk;
        std::size_t outLeft = sizeof chunk;
        const std::size_t result = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        out.append(chunk, std::size_t(outPtr - chunk));
        if (result == std::size_t(-1) && errno != E2BIG) {
            out.append(replacement);
            ++in;
            --inLeft;
            while (utf8Input && inLeft > 0 && (static_cast<unsigned char>(*in) & 0xC0) == 0x80) {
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
    return Convert("CP932", "UTF-8", utf8, "?", true);
}

std::string Cp932ToUtf8(std::string_view cp932) {
    return Convert("UTF-8", "CP932", cp932, "\xEF\xBF\xBD", false);
}
