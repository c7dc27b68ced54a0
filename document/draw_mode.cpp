/*
 * Keeps an index below n or FixNone, and turns any other into FixCenterOfMass.
 */
#include "document/draw_mode.h"

std::int32_t EffectiveFixedIndex(std::int32_t f, std::uint32_t n) {
    if (std::uint32_t(f) < n)
        return f;
    return f == FixNone ? FixNone : FixCenterOfMass;
}
