// The framework's own prompts for the dialog data exchange, with the numbers they carry in the string
// table, and the filling of their %1 and %2 places.
#pragma once

#include "platform/core/types.h"

#include <string>
#include <string_view>

enum FrameworkPrompt : UINT {
    AFX_IDP_PARSE_REAL = 61713,       // 数字を入力してください。
    AFX_IDP_PARSE_INT_RANGE = 61714,  // %1 から %2 までの整数を入力してください。
    AFX_IDP_PARSE_REAL_RANGE = 61715, // %1 から %2 までの数字を入力してください。
    AFX_IDP_PARSE_UINT = 61719,       // 正の整数を入力してください。
};

// The prompt's text (UTF-8) in the interface language; empty for a number that is not one of the prompts.
std::string FrameworkPromptText(UINT id);

// The prompt with %1 and %2 replaced by the two texts (AfxFormatString2).
std::string FormatFrameworkPrompt(UINT id, std::string_view first, std::string_view second);
