// The string table: every text resource of the program by its id, in UTF-8. A command's string is
// its status bar prompt, then after a line feed its tool tip; string 129 is the document template
// string (window title, document name, new-file name, filter, extension, file type id and name,
// separated by line feeds).
#pragma once

#include "platform/core/types.h"

namespace res {

// The string with this id, or nullptr when the table has none.
const char* LoadResourceString(UINT id);

} // namespace res
