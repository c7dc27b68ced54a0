// The UTF-8 form of CP932 text that the program wrote, so that a test compares its text files with
// expectations it can read. Text that is not valid CP932 comes back as "<not CP932>".
#pragma once

#include <iconv.h>

#include <string>
#include <string_view>

inline std::string Cp932ToUtf8(std::string_view cp932) {
    iconv_t cd = iconv_open("UTF-8", "CP932");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return "<no CP932 converter>";
    // A CP932 character of one or two bytes takes at most three in UTF-8.
    std::string out(cp932.size() * 3, '\0');
    char* in = const_cast<char*>(cp932.data());
    std::size_t inLeft = cp932.size();
    char* next = out.data();
    std::size_t outLeft = out.size();
    const std::size_t result = iconv(cd, &in, &inLeft, &next, &outLeft);
    iconv_close(cd);
    if (result == std::size_t(-1))
        return "<not CP932>";
    out.resize(out.size() - outLeft);
    return out;
}
