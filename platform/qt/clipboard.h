// The clipboard's text, as the edit controls check a paste before it happens.
#pragma once

#include "platform/core/types.h"

#include <string>

// The plain text on the clipboard (UTF-8); FALSE when there is no clipboard or it offers no text.
BOOL GetClipboardText(std::string& text);
