// ColorForMode: the dot colour for a body under one of the random-objects colour modes, drawn from
// the program's generator for the random modes.
#pragma once

#include "model/value_range.h"
#include "platform/core/types.h"

enum ColorMode {
    ColorWhite = 0,
    ColorBlack = 1,
    ColorRandomBright = 2, // byte sum at least 255: never black
    ColorRandomDark = 3,   // byte sum at most 510: never white
    ColorRandom = 4,       // uniform over all 2^24 colours
};

// The modes the random objects dialog offers.
constexpr CKRange<int> kColorModeRange{ColorWhite, ColorRandom};

// 0x00BBGGRR; black for a mode that is not one of the above.
COLORREF ColorForMode(int mode);
