// Painting one body's 2 x 2 dot into a device context, blended toward the background by its
// sub-pixel position, and erasing the part of an old dot that a new one does not cover.
// A dot's place is the integer pixel of its upper-left pixel; x == kNoPoint means "nothing drawn".
#pragma once

#include "model/vector.h"
#include "platform/core/device_context.h"
#include "platform/core/types.h"

#include <climits>

constexpr LONG kNoPoint = INT_MAX;

// Each 8-bit channel independently: ca + (cb - ca) * w, rounded; w = 0 gives a, w = 1 gives b.
COLORREF BlendColor(COLORREF a, COLORREF b, double w);

// Paints the four pixels of the dot at the real pixel position p and returns its upper-left pixel.
// A position that does not fit the 32-bit pixel range paints nothing and returns x = kNoPoint.
POINT DrawDot(CDC& dc, const CKVector2& p, COLORREF color, COLORREF background);

// Paints the 2 x 2 block at `at` (nothing when at.x is kNoPoint).
void PaintBlock(CDC& dc, POINT at, COLORREF color);

// Paints in the background colour the pixels of the old block that the new block does not cover.
void EraseUncovered(CDC& dc, POINT oldPoint, POINT newPoint, COLORREF background);
