// The places of the views in parallel viewing at the eyes' width.
#include "display/parallel_eyes_layout.h"

#include <algorithm>
#include <cmath>

ParallelEyesPlaces ParallelEyesLayout(int width, int height, double pixelsPerMillimetre) {
    if (!(std::isfinite(pixelsPerMillimetre) && pixelsPerMillimetre > 0))
        pixelsPerMillimetre = kUnknownPixelsPerMillimetre;
    const double wanted = std::round(kEyesApartMillimetres * pixelsPerMillimetre);
    // The minimum is taken in double, so a huge density is cut to half the window before the
    // conversion to int.
    const int viewWidth = std::max(1, int(std::min<double>(wanted, width / 2)));
    // At 96 pixels per inch a window 1000 wide gives views of 238 and left = 262; width 0 would
    // give -1 without the max.
    const int left = std::max(0, (width - 2 * viewWidth) / 2);
    const int bottom = std::max(height, 0);
    return {RECT{left, 0, left + viewWidth, bottom}, RECT{left + viewWidth, 0, left + 2 * viewWidth, bottom}};
}
