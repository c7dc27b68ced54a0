// The sound of a rejected keystroke or paste: the user's entry in the "Sounds" section of the
// application key (a sound file or a sound name), else the information beep.
#pragma once

#include "platform/core/types.h"

// Reads the entry through the profile functions (creating the "Sounds" key when missing); a
// non-empty text plays asynchronously and its result is returned, an empty one gives
// MessageBeep(MB_ICONASTERISK).
bool PlayEditErrorSound(const char* entry);
