// Conversion of the program's UTF-8 strings into code page 932 (Shift_JIS as Windows extends it), the
// encoding of the Japanese labels in text data files.
#pragma once

#include <string>
#include <string_view>

// Text that has no CP932 form is replaced character by character with '?'.
std::string Utf8ToCp932(std::string_view utf8);