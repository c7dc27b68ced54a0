// The data-exchange prompts and their place filling.
#include "platform/qt/framework_prompts.h"

#include "platform/qt/translated_text.h"

#include <QtGlobal>

#include <array>
#include <utility>

namespace {

// The macro only marks the texts for the translation tools; the table keeps the source text. Its
// context must stay the same as the one FrameworkPromptText passes, or the translation is not
// found.
constexpr std::array<std::pair<UINT, const char*>, 4> kPrompts{{
    {AFX_IDP_PARSE_REAL, QT_TRANSLATE_NOOP("Framework", "数字を入力してください。")},
    {AFX_IDP_PARSE_INT_RANGE, QT_TRANSLATE_NOOP("Framework", "%1 から %2 までの整数を入力してください。")},
    {AFX_IDP_PARSE_REAL_RANGE, QT_TRANSLATE_NOOP("Framework", "%1 から %2 までの数字を入力してください。")},
    {AFX_IDP_PARSE_UINT, QT_TRANSLATE_NOOP("Framework", "正の整数を入力してください。")},
}};

} // namespace

std::string FrameworkPromptText(UINT id) {
    // Translated at each call, so the table needs no rebuilding when the language changes.
    for (const auto& [number, text] : kPrompts)
        if (number == id)
            return TranslatedText("Framework", text);
    return {};
}

std::string FormatFrameworkPrompt(UINT id, std::string_view first, std::string_view second) {
    return FillPlaces(FrameworkPromptText(id), first, second);
}
