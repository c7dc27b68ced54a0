// Text for one line of a console message: a file name may hold any byte but "/" and NUL, and a line
// end or another control character in it would break the line or the terminal, so those are written
// as escapes ("\n", "\t", "\r", "\x1b").
#pragma once

#include <string>
#include <string_view>

std::string OneLine(std::string_view text);
