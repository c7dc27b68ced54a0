// Conversion between the program's UTF-8 strings and code page 932 (Shift_JIS as Windows extends
// it), the encoding of the Japanese labels in text data files.
#pragma once

#include <string>
#include <string_view>

// Text that has no CP932 form is replaced character by character with '?'.
std::string Utf8ToCp932(std::string_view utf8);
// Bytes that are not valid CP932 are replaced with U+FFFD.
std::string Cp932ToUtf8(std::string_view cp932);
