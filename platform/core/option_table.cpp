// The number readers and the layout of the usage entries of option tables.
#include "platform/core/option_table.h"

#include "platform/core/decimal_text.h"

#include <cctype>
#include <charconv>

namespace {

constexpr std::size_t kHelpColumn = 25; // where the help texts start
constexpr std::size_t kLineWidth = 96;

} // namespace

bool ReadDecimal(const std::string& text, double& value) {
    // The whole text, from its first character: ScanDecimal alone would skip leading white space.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0])))
        return false;
    // The scan may stop before the end, so a length short of the whole text is a refusal; value is
    // written only on success.
    const DecimalScan scan = ScanDecimal(text);
    if (scan.length != text.size() || scan.rangeError)
        return false;
    value = scan.value;
    return true;
}

bool ReadUnsigned(const std::string& text, std::uint64_t& value) {
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0])))
        return false;
    // from_chars stops at the first non-digit and reports overflow in ec, so both are checked. For
    // "12x" value already holds 12 when the result is false.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

std::string NumberText(double value) {
    // The longest fixed text of a double takes fewer than 330 characters (a sign, "0." and about
    // 324 decimals), so the conversion cannot run out of room.
    char text[400];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    return std::string(text, written.ptr);
}

std::string UsageEntry(const std::string& names, const std::string& help, const std::string& values,
                       const std::string& defaultText) {
    std::string detail;
    if (!values.empty() && !defaultText.empty())
        detail = " (" + values + ", default " + defaultText + ")";
    else if (!values.empty() || !defaultText.empty())
        detail = " (" + (values.empty() ? "default " + defaultText : values) + ")";
    std::string line = "  " + names;
    // At least two blanks part the names from the help: 21 characters of names stay on its line,
    // 22 push it to the next.
    if (line.size() + 1 >= kHelpColumn)
        line += "\n" + std::string(kHelpColumn, ' ');
    else
        line.resize(kHelpColumn, ' ');
    std::size_t column = kHelpColumn;
    const std::string words = help + detail;
    for (std::size_t at = 0; at < words.size();) {
        const std::size_t space = words.find(' ', at);
        const std::string word =
            words.substr(at, space == std::string::npos ? std::string::npos : space - at);
        at = space == std::string::npos ? words.size() : space + 1;
        // A word is never split: at column 90 a word of 5 ends at 96 and stays, one of 6 wraps.
        // The first word of a line goes in whatever its length.
        if (column > kHelpColumn && column + 1 + word.size() > kLineWidth) {
            line += "\n" + std::string(kHelpColumn, ' ');
            column = kHelpColumn;
        } else if (column > kHelpColumn) {
            line += ' ';
            ++column;
        }
        line += word;
        column += word.size();
    }
    return line + "\n";
}
