// The text rules of the number edit on arbitrary input, checked against their invariants:
// a formatted number fits its length and parses back; normalising text the syntax allows is idempotent
// and stays allowed; a keystroke the filter accepts keeps the text within the syntax.
#include "platform/core/number_text.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void Require(bool condition, int line) {
    if (!condition) {
        std::fprintf(stderr, "invariant of line %d broken\n", line);
        std::abort();
    }
}

} // namespace

#define REQUIRE(condition) Require(condition, __LINE__)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 12)
        return 0;
    NumberFormat format;
    format.isSigned = data[0] & 1;
    format.intDigits = std::uint16_t(1 + data[1] % 10);
    format.fracDigits = std::uint16_t(data[2] % 8);
    double value = 0;
    std::memcpy(&value, data + 3, sizeof value);
    const std::size_t selA = data[11];
    const std::string text(reinterpret_cast<const char*>(data + 12), size - 12);

    const std::string fixed = FormatFixed(value, format.fracDigits, kMaxNumberText);
    REQUIRE(fixed.size() <= kMaxNumberText);
    if (!fixed.empty()) {
        double back = 0;
        REQUIRE(ParseReal(fixed, back));
        REQUIRE(std::isfinite(value));
    }

    double parsed = 0;
    if (ParseReal(text, parsed))
        REQUIRE(std::isfinite(parsed));

    // Text the field's own syntax allows normalises to canonical text that stays allowed.
    const bool allowed = CheckNumberSyntax(format, text);
    std::string normal = text;
    if (allowed && NormalizeNumberText(format, normal)) {
        REQUIRE(CheckNumberSyntax(format, normal));
        std::string again = normal;
        REQUIRE(NormalizeNumberText(format, again));
        REQUIRE(again == normal);
    }

    if (allowed && CheckNumberLimits(format, text)) {
        const std::size_t start = std::min(selA, text.size());
        for (const char32_t c : {U'0', U'7', U'.', U'-', U'+', U'e', U'\u3042'}) {
            const CharDecision d = NumberAcceptChar(format, text, start, text.size(), c);
            if (!d.accept || d.moveSelection || c > 0x7F)
                continue;
            const std::string typed = text.substr(0, start) + char(c);
            REQUIRE(CheckNumberSyntax(format, typed));
        }
    }
    (void)ReadLong(text);
    return 0;
}
