// The world rectangle under the pointer: zoom about a point and pan.
#include "display/screen_pointer.h"

CKVector2 ScreenPlanePointAt(const CKScreen& screen, const CKVector2& pixel) {
    const CKRectMapping& m = screen.mapping;
    // Undoes Map in reverse order: target centre off, divided by the scale, source centre added. A
    // scale of 0 or NaN gives a non-finite point.
    return CKVector2((pixel.x - m.toCenter.x) / m.scale.x + m.fromCenter.x,
                     (pixel.y - m.toCenter.y) / m.scale.y + m.fromCenter.y);
}

void ZoomAbout(CKScreen& screen, const CKVector2& pixel, double factor) {
    const CKVector2 q = ScreenPlanePointAt(screen, pixel);
    const CKRealRect& w = screen.world;
    // With q.x = 0.5 and factor 0.8, edges -1 and 1 become -0.7 and 0.9.
    screen.SetWorld(CKRealRect(q.x + (w.left - q.x) * factor, q.y + (w.top - q.y) * factor,
                               q.x + (w.right - q.x) * factor, q.y + (w.bottom - q.y) * factor));
}

void PanBetween(CKScreen& screen, const CKVector2& from, const CKVector2& to) {
    const CKVector2 a = ScreenPlanePointAt(screen, from);
    const CKVector2 b = ScreenPlanePointAt(screen, to);
    // Both points are taken before SetWorld changes the mapping. Dragging right makes dx negative,
    // so the world rectangle moves left and the picture follows the pointer.
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    const CKRealRect& w = screen.world;
    screen.SetWorld(CKRealRect(w.left + dx, w.top + dy, w.right + dx, w.bottom + dy));
}
