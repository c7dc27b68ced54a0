// CKScreen::Project: the perspective projection of a point onto the screen plane as one eye sees it,
// followed by the mapping to view pixels.
#include "display/screen.h"

namespace {

// Where a point in or behind the plane of the eyes goes: far outside every view.
constexpr double kFarAway = 1e100;

} // namespace

bool CKScreen::SplitForAxis(const CKVector3& point, double& depth, CKVector2& lateral) const {
    switch (mode) {
    case AxisX:
        depth = point.x;
        lateral = CKVector2(point.y, point.z);
        return true;
    case AxisY:
        depth = point.y;
        lateral = CKVector2(point.x, point.z);
        return true;
    case AxisZ:
        depth = point.z;
        lateral = CKVector2(point.x, point.y);
        return true;
    default:
        return false;
    }
}

CKVector2 CKScreen::Project(const CKVector3& point, Eye eye) const {
    double depth = 0;
    CKVector2 lateral;
    if (!SplitForAxis(point, depth, lateral))
        return mapping.Map(CKVector2(0, 0));

    // Distance of the point from the plane of the eyes.
    const double b = screenPosition - depth + eyeDistance;
    if (!(b > 0))
        return mapping.Map(CKVector2(kFarAway, kFarAway));

    const CKVector2& e = eye == Eye::Left ? leftEye : rightEye;
    const double factor = eyeDistance / b;
    const CKVector2 fromEye = lateral - e;
    return mapping.Map(CKVector2(fromEye.x * factor, fromEye.y * factor) + e);
}
