// The texts of the program's Qt code in the interface language: each is looked up through Qt's
// translators (QCoreApplication::translate, which lupdate collects), and stays as written, Japanese,
// when no translation is installed or the translation has none.
#pragma once

#include <string>
#include <string_view>

// The text in the interface language, as UTF-8.
std::string TranslatedText(const char* context, const char* text);

// The pattern with %1 and %2 replaced by the arguments byte for byte, so that a file name that is no
// valid UTF-8 comes through unchanged (AfxFormatString2).
std::string FillPlaces(std::string_view pattern, std::string_view first, std::string_view second = {});
