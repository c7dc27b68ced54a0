// Marks a text of the resource tables for translation without changing it: the tables keep the
// Japanese source texts, and the window program looks each one up for the interface language under
// the context of its table. lupdate collects the marked texts as it collects QT_TRANSLATE_NOOP (the
// alias is given in translations/CMakeLists.txt), so the context must be a string literal.
#pragma once

namespace res {

// The contexts of the tables' texts.
inline constexpr const char* kStringContext = "String";   // the string table
inline constexpr const char* kMenuContext = "Menu";       // menus 128 and 129
inline constexpr const char* kDialogContext = "Dialog";   // the dialog templates' captions and controls
inline constexpr const char* kExampleContext = "Example"; // the example documents' names
// The first language item's text, "日本語(&J)", under which each translation names its own language.
inline constexpr const char* kLanguageContext = "Language";

constexpr const char* Translatable(const char* /*context*/, const char* text) {
    return text;
}

} // namespace res
