/*
 * Copies the text byte by byte, replacing the bytes below 0x20 and the byte 0x7f by visible
 * escapes.
 */
#include "platform/core/one_line.h"

std::string OneLine(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string line;
    line.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass unchanged, so UTF-8 sequences stay whole.
        if (byte >= 0x20 && byte != 0x7f) {
            line += c;
            continue;
        }
        switch (c) {
        case '\n':
            line += "\\n";
            break;
        case '\t':
            line += "\\t";
            break;
        case '\r':
            line += "\\r";
            break;
        default:
            line += "\\x";
            // High half first: 0x07 gives "\x07".
            line += kHex[byte >> 4];
            line += kHex[byte & 0xf];
        }
    }
    return line;
}
