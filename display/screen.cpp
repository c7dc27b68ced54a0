// CKScreen: construction, the aspect adjustment, the eyes and the navigation operations.
#include "display/screen.h"

#include "platform/core/system.h"

CKScreen::CKScreen() : viewRect{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)} {
    // The mapping still holds its default target here, so this call gives it the pixel rectangle
    // and derives the eyes.
    SetWorldAndView(CKRealRect(-1, -1, 1, 1), viewRect);
}

void CKScreen::SetWorldAndView(const CKRealRect& worldRect, const RECT& pixelRect) {
    world = worldRect;
    // Only an empty side is refused; a reversed rectangle passes and gives a scale of the opposite
    // sign.
    if (pixelRect.right != pixelRect.left && pixelRect.bottom != pixelRect.top) {
        viewRect = pixelRect;
        mapping.SetTo(CKRealRect(viewRect));
    }
    // Runs even when the pixel rectangle was refused, because the world has changed.
    Recompute();
}

void CKScreen::SetWorld(const CKRealRect& worldRect) {
    world = worldRect;
    Recompute();
}

void CKScreen::SetViewSize(int cx, int cy) {
    if (cx == 0 || cy == 0)
        return;
    viewRect = RECT{0, 0, cx, cy};
    mapping.SetTo(CKRealRect(viewRect));
    Recompute();
}

void CKScreen::Recompute() {
    // The view's size in doubles, so that no stored rectangle can overflow the integer subtraction.
    const double vw = double(viewRect.right) - double(viewRect.left);
    const double vh = double(viewRect.bottom) - double(viewRect.top);
    // e is what each of the top and bottom edges gives up. A world of -1 to 1 both ways in an 800
    // x 600 view needs the height 600 * 2 / 800 = 1.5, so e = 0.25 and -0.75 to 0.75 is visible.
    // In a view taller than the world's shape e is negative and the visible part reaches beyond
    // the world.
    const double e = ((world.bottom - world.top) - QuotientOrNaN(vh * (world.right - world.left), vw)) * 0.5;
    mapping.SetFrom(CKRealRect(world.left, world.top + e, world.right, world.bottom - e));
    // Must follow SetFrom, as the eyes are placed about mapping.fromCenter.
    UpdateEyes();
}

void CKScreen::UpdateEyes() {
    const double h = eyeSeparation * 0.5;
    const CKVector2& c = mapping.fromCenter;
    leftEye = CKVector2(c.x - h, c.y);
    rightEye = CKVector2(c.x + h, c.y);
}

void CKScreen::ZoomIn() {
    // A quarter off each side leaves half: -1 to 1 becomes -0.5 to 0.5.
    const double dw = (world.right - world.left) * 0.25;
    const double dh = (world.bottom - world.top) * 0.25;
    SetWorld(CKRealRect(world.left + dw, world.top + dh, world.right - dw, world.bottom - dh));
}

void CKScreen::ZoomOut() {
    // Half the size added on each side doubles it, so this undoes ZoomIn up to rounding.
    const double dw = (world.right - world.left) * 0.5;
    const double dh = (world.bottom - world.top) * 0.5;
    SetWorld(CKRealRect(world.left - dw, world.top - dh, world.right + dw, world.bottom + dh));
}

void CKScreen::ShiftLeft() {
    const double dw = (world.right - world.left) * 0.5;
    SetWorld(CKRealRect(world.left - dw, world.top, world.right - dw, world.bottom));
}

void CKScreen::ShiftRight() {
    const double dw = (world.right - world.left) * 0.5;
    SetWorld(CKRealRect(world.left + dw, world.top, world.right + dw, world.bottom));
}

void CKScreen::ShiftUp() {
    // The vertical coordinate grows downward, so moving up subtracts.
    const double dh = (world.bottom - world.top) * 0.5;
    SetWorld(CKRealRect(world.left, world.top - dh, world.right, world.bottom - dh));
}

void CKScreen::ShiftDown() {
    const double dh = (world.bottom - world.top) * 0.5;
    SetWorld(CKRealRect(world.left, world.top + dh, world.right, world.bottom + dh));
}

namespace {

// The candidate when it lies in kEyeDistanceRange (NaN does not), otherwise the current value.
double EyeDistanceStep(double current, double candidate) {
    return kEyeDistanceRange.Contains(candidate) ? candidate : current;
}

} // namespace

void CKScreen::Approach() {
    // No Recompute is needed: Project reads eyeDistance directly and the mapping does not depend
    // on it.
    eyeDistance = EyeDistanceStep(eyeDistance, eyeDistance - 10);
}

void CKScreen::Recede() {
    eyeDistance = EyeDistanceStep(eyeDistance, eyeDistance + 10);
}

void CKScreen::WidenEyes() {
    // The steps are not inverses: 1.0 widened and then narrowed gives 0.99. A separation of 0
    // stays 0, since both steps multiply.
    if (kEyeSeparationRange.Contains(eyeSeparation * 1.1))
        eyeSeparation = eyeSeparation * 1.1;
    UpdateEyes();
}

void CKScreen::NarrowEyes() {
    if (kEyeSeparationRange.Contains(eyeSeparation * 0.9))
        eyeSeparation = eyeSeparation * 0.9;
    UpdateEyes();
}
