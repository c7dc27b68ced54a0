// The fitted world rectangle: the bodies' lateral extent, its margin and the views' aspect ratio.
#include "simulation/world_fit.h"

#include "simulation/simulation.h"

#include <algorithm>
#include <limits>

namespace {

// Frames the bodies in one pass over their positions: each is projected to lateral coordinates
// that widen two extents, and the extents with their margins are then matched to the view's aspect
// ratio. The early returns all come before SetWorld, so the old rectangle stays when no fit is
// possible.
constexpr double kMargin = 0.1; // of the extent, on each side

struct Extent {
    // Starting inverted at the infinities lets the first Take set both ends.
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    void Take(double v) {
        low = std::min(low, v);
        high = std::max(high, v);
    }
    double Centre() const { return (low + high) * 0.5; }
    // An extent from -1 to 3 gives 4 * 0.6 = 2.4 on either side of its centre.
    double Half() const { return (high - low) * (0.5 + kMargin); }
};

double Clamped(double v) {
    return std::clamp(v, kWorldCoordinateRange.min, kWorldCoordinateRange.max);
}

} // namespace

void FitWorldToBodies(CKSimulation& simulation) {
    const CKBodyList& list = simulation.current;
    CKScreen& screen = simulation.screen;
    if (list.count < 2)
        return;
    const auto reference = simulation.ReferencePoint();
    Extent horizontal;
    Extent vertical;
    for (UINT i = 0; i < list.count; ++i) {
        const CKVector3& p = list.bodies[i].position;
        double depth = 0;
        CKVector2 lateral;
        if (!screen.SplitForAxis(reference ? p - *reference : p, depth, lateral))
            return;
        horizontal.Take(lateral.x);
        vertical.Take(lateral.y);
    }
    // The visible rectangle keeps the world's width and takes its height from the view's aspect.
    const double vw = double(screen.viewRect.right) - double(screen.viewRect.left);
    const double vh = double(screen.viewRect.bottom) - double(screen.viewRect.top);
    if (!(vw > 0 && vh > 0))
        return;
    // The more demanding direction decides: halves of 2 and 3 in a 400 by 200 view give max(2, 3 *
    // 400 / 200) = 6, and the half height comes back as 3.
    const double halfWidth = std::max(horizontal.Half(), vertical.Half() * vw / vh);
    if (!(halfWidth > 0))
        return;
    const double halfHeight = halfWidth * vh / vw;
    const double cx = horizontal.Centre();
    const double cy = vertical.Centre();
    screen.SetWorld(CKRealRect(Clamped(cx - halfWidth), Clamped(cy - halfHeight), Clamped(cx + halfWidth),
                               Clamped(cy + halfHeight)));
}
