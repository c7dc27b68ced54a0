// ColorForMode: fixed colours for white and black, uniform draws with rejection for the random modes.
#include "model/color_mode.h"

#include "model/random.h"

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kBlack = 0;

int ByteSum(COLORREF c) {
    return GetRValue(c) + GetGValue(c) + GetBValue(c);
}

// Draws uniform colours until one satisfies accept.
template <typename Accept> COLORREF DrawColor(Accept accept) {
    COLORREF c;
    do
        c = TheRandom().NextUpTo(0xFFFFFF);
    while (!accept(c));
    return c;
}

} // namespace

COLORREF ColorForMode(int mode) {
    switch (mode) {
    case ColorWhite:
        return kWhite;
    case ColorBlack:
        return kBlack;
    case ColorRandomBright:
        return DrawColor([](COLORREF c) { return ByteSum(c) >= 255; });
    case ColorRandomDark:
        return DrawColor([](COLORREF c) { return ByteSum(c) <= 510; });
    case ColorRandom:
        return DrawColor([](COLORREF) { return true; });
    default:
        return kBlack;
    }
}
