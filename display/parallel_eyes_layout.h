// Parallel viewing at the eyes' width: the two views side by side, each as wide as the distance
// between a viewer's eyes on the screen, so that their centres stand that far apart and any viewer
// can fuse them without shrinking the window. The pair is centred in the window, each view as high
// as the window; what is left over around them shows the background.
#pragma once

#include "platform/core/types.h"

// The distance between the centres of the views on the screen: a grown-up's eyes apart.
constexpr double kEyesApartMillimetres = 63.0;
// The screen's pixels per millimetre when it does not tell its physical size (96 per inch).
constexpr double kUnknownPixelsPerMillimetre = 96.0 / 25.4;

struct ParallelEyesPlaces {
    RECT left;
    RECT right;
};

// The places of the views in a window of width x height pixels on a screen of that many pixels per
// millimetre (a value that is not positive and finite counts as unknown). Each view is
// kEyesApartMillimetres wide, rounded to a pixel, and at most half the window (at least one pixel).
ParallelEyesPlaces ParallelEyesLayout(int width, int height, double pixelsPerMillimetre);
