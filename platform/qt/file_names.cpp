/*
 * Converts path bytes to text and back without loss. FromFileName decodes each valid UTF-8
 * sequence and turns any other byte into one reserved code unit, which ToFileName recognises and
 * turns back. This works only because the decoder refuses encoded surrogates, so valid input can
 * never produce a reserved unit by itself.
 */
#include "platform/qt/file_names.h"

#include <cstddef>

namespace {

constexpr char16_t kEscapeBase = 0xDC00;
// Bytes below 0x80 are valid alone, so escapes start at 0xDC00 + 0x80.
constexpr char16_t kEscapeFirst = 0xDC80;
constexpr char16_t kEscapeLast = 0xDCFF;

// The length of the valid UTF-8 sequence at `at`, or 0 when the byte there does not begin one
// (overlong forms, surrogates and code points beyond U+10FFFF are not valid).
std::size_t SequenceLength(const std::string& bytes, std::size_t at, char32_t& code) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned lead = byte(at);
    std::size_t length = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        code = lead;
        // C0 and C1 could begin only overlong forms, and F5 upwards only codes beyond U+10FFFF, so
        // the branches below leave them out.
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, code = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, code = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, code = lead & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    if (at + length > bytes.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
        // Each following byte adds six bits: E3 81 82 gives 0x3, 0xC1, then 0x3042.
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    // Were surrogates let through, ED B2 80 would become U+DC80 and return as the single byte 80.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

QString FromFileName(const std::string& path) {
    QString text;
    text.reserve(qsizetype(path.size()));
    for (std::size_t at = 0; at < path.size();) {
        char32_t code = 0;
        if (const std::size_t length = SequenceLength(path, at, code); length > 0) {
            text += QString::fromUcs4(&code, 1);
            at += length;
        } else {
            text += QChar(char16_t(kEscapeBase + static_cast<unsigned char>(path[at])));
            // Moves on by one byte only, so a valid sequence right after a bad byte is still
            // found.
            ++at;
        }
    }
    return text;
}

std::string ToFileName(const QString& path) {
    std::string bytes;
    bytes.reserve(std::size_t(path.size()));
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t unit = path[i].unicode();
        if (unit >= kEscapeFirst && unit <= kEscapeLast) {
            bytes += char(unit - kEscapeBase);
            continue;
        }
        qsizetype length = 1;
        // A proper pair is taken whole: U+1F480 is D83D DC80, and its second half must not be read
        // as an escaped byte.
        if (QChar::isHighSurrogate(unit) && i + 1 < path.size() && path[i + 1].isLowSurrogate())
            length = 2;
        bytes += path.mid(i, length).toUtf8().toStdString();
        i += length - 1;
    }
    return bytes;
}

QString ShownFileName(const QString& path) {
    QString shown = path;
    for (QChar& c : shown)
        if (c.unicode() >= kEscapeFirst && c.unicode() <= kEscapeLast)
            c = QChar::ReplacementCharacter;
    return shown;
}
