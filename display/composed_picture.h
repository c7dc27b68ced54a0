// The viewing modes that show one picture composed from both eyes' views, each view drawn at the
// picture's size W x H: the grey anaglyph, the colour (dubois) anaglyph, and the half formats of
// 3-D screens.
//
// Half side by side squeezes each view to W/2 x H, left eye on the left: each channel of column x
// of a half is (a + b + 1) div 2 of the view's columns 2x and 2x + 1, and an odd W drops the view's
// last column (the picture's last column stays black). Half over under does the same with rows,
// left eye on top.
//
// The dubois anaglyph mixes both views' channels by the least-squares matrices for red–cyan
// glasses, each result rounded by floor division and clamped to 0..255.
#pragma once

#include "display/screen.h"
#include "display/stereo_picture.h"
#include "platform/core/device_context.h"
#include "platform/core/types.h"

// Whether the mode shows one composed picture rather than two panes.
bool IsComposedMode(StereoMode mode);

// The dubois anaglyph pixel of a pair of pixels.
COLORREF DuboisPixel(COLORREF left, COLORREF right);

// The area of a W x H picture that a change of `viewArea` in the eye's view changes; empty when
// none (a dropped last column or row).
RECT ComposedAreaOf(StereoMode mode, Eye eye, const RECT& viewArea, int width, int height);

// Writes `area` (clipped to `out`) of the mode's picture into `out`, whose size is the picture's.
// Pixels outside a view count as black, so views of another size (while a window is being resized)
// never read out of range.
void ComposeArea(StereoMode mode, const CPixelImage& left, const CPixelImage& right, const RECT& area,
                 CPixelImage& out);

// The point of the left eye's view that shows what a point of a W x H picture shows: in the half
// formats, both halves map onto the whole left view.
POINT LeftViewPointOf(StereoMode mode, POINT point, int width, int height);
