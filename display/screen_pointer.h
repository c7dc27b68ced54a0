// Moving the world rectangle with the pointer: the screen-plane point under a pixel position of a
// view, a zoom about that point (the wheel) and a pan that keeps the point under the pointer (a drag).
// Positions are real pixel positions of the view, as the mapping gives them: the centre of pixel
// (x, y) is (x + 0.5, y + 0.5).
#pragma once

#include "display/screen.h"

// A wheel notch scales the world rectangle by this factor (away: the reciprocal).
constexpr double kWheelZoomFactor = 1.25;

// The point of the screen plane that the mapping takes to `pixel`.
CKVector2 ScreenPlanePointAt(const CKScreen& screen, const CKVector2& pixel);

// Scales each edge of the world rectangle's distance from the point under `pixel` by `factor`, so
// that the point stays under the pixel.
void ZoomAbout(CKScreen& screen, const CKVector2& pixel, double factor);

// Moves the world rectangle so that the point under `from` comes under `to`.
void PanBetween(CKScreen& screen, const CKVector2& from, const CKVector2& to);
