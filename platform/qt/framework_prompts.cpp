// The data-exchange prompts and their place filling.
#include "platform/qt/framework_prompts.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<UINT, const char*>, 4> kPrompts{{
    {AFX_IDP_PARSE_REAL, "数字を入力してください。"},
    {AFX_IDP_PARSE_INT_RANGE, "%1 から %2 までの整数を入力してください。"},
    {AFX_IDP_PARSE_REAL_RANGE, "%1 から %2 までの数字を入力してください。"},
    {AFX_IDP_PARSE_UINT, "正の整数を入力してください。"},
}};

} // namespace

std::string FrameworkPromptText(UINT id) {
    for (const auto& [number, text] : kPrompts)
        if (number == id)
            return text;
    return {};
}

std::string FormatFrameworkPrompt(UINT id, std::string_view first, std::string_view second) {
    const std::string pattern = FrameworkPromptText(id);
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && (pattern[i + 1] == '1' || pattern[i + 1] == '2')) {
            text += pattern[i + 1] == '1' ? first : second;
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}
