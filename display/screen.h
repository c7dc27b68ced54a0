// CKScreen: the virtual screen through which a document's bodies are seen. A viewer with two eyes
// stands on the positive side of a screen plane and looks along one axis of the simulation space.
// It holds the user's settings (axis, world rectangle, screen plane depth, eye distance and
// separation), the pixel size of the views, and the state derived from them: the mapping from the
// visible part of the screen plane to view pixels and the lateral positions of the eyes.
//
// Screen-plane coordinates: the horizontal one grows to the right, the vertical one downward (the
// world rectangle's top is its smaller vertical value); depth grows toward the viewer.
//
// The visible rectangle keeps the world's full width and is centred vertically on it, with the view's
// aspect ratio; the world rectangle itself is never changed by that adjustment. A world of width 0
// (or whose adjusted height is 0), a view rectangle of width 0 reaching the adjustment, or non-finite
// values from a file are kept as they are: the adjustment and the scale give NaN instead of dividing
// by zero, every projected point is then NaN or non-finite, and the dot drawing leaves no mark for
// it. So nothing is drawn while such a rectangle is in force, and the next usable one draws again.
//
// Copying a screen copies every field, derived ones included.
#pragma once

#include "display/rect_mapping.h"

#include <cstdint>

// Which eye a view shows: the first view of a document the left one, the second the right one.
enum class Eye { Left, Right };

// The largest eye distance that Approach and Recede accept.
constexpr double kEyeDistanceLimit = 999999.99999;

// The values the screen dialog accepts: each edge of the world rectangle and the screen position, the
// eye distance and the eye separation.
constexpr CKRange<double> kWorldCoordinateRange{-999999.99999, 999999.99999};
constexpr CKRange<double> kScreenPositionRange = kWorldCoordinateRange;
constexpr CKRange<double> kEyeDistanceRange{0.0, kEyeDistanceLimit};
constexpr CKRange<double> kEyeSeparationRange{0.0, 99999.99999};

class CKScreen final : public CKValue {
public:
    // Viewing axis (the value of mode): the depth coordinate, then the horizontal and vertical
    // lateral ones are AxisX: x, y, z; AxisY: y, x, z; AxisZ: z, x, y. Other values are kept as read.
    enum Axis : std::int32_t { AxisX = 0, AxisY = 1, AxisZ = 2 };

    // The defaults, with the view rectangle as large as the primary display.
    CKScreen();

    // Archive form, 76 bytes: mode, world (left, top, bottom, right), the view rectangle as one raw
    // 16-byte block (left, top, right, bottom), screenPosition, eyeDistance, eyeSeparation.
    // Text form: "ﾓｰﾄﾞ", "ﾜｰﾙﾄﾞ", "ﾋﾞｭｰ", "ｽｸﾘｰﾝの位置", "目のｽｸﾘｰﾝからの距離", "両眼の離れ", in that order.
    // Reading takes the values unchecked; an empty stored view rectangle keeps the current one.
    void ReadText(CKTextReader& reader) override;
    void Load(CArchive& archive) override;
    void WriteText(CKTextWriter& writer) const override;
    void Store(CArchive& archive) const override;

    // Takes the world rectangle, and the pixel rectangle unless its width or height is 0; recomputes.
    void SetWorldAndView(const CKRealRect& worldRect, const RECT& pixelRect);
    void SetWorld(const CKRealRect& worldRect);
    // A view's new client size; a width or height of 0 (a minimised view) changes nothing.
    void SetViewSize(int cx, int cy);
    // The aspect adjustment of world into mapping.from, then UpdateEyes.
    void Recompute();
    // Places the eyes eyeSeparation apart, level with the centre of the visible rectangle.
    void UpdateEyes();

    // Navigation: zoom halves or doubles the world about its centre, a shift moves it by half its
    // width or height; Approach and Recede move the eyes 10 units and ignore a step that would leave
    // [0, kEyeDistanceLimit].
    void ZoomIn();
    void ZoomOut();
    void ShiftLeft();
    void ShiftRight();
    void ShiftUp();
    void ShiftDown();
    void Approach();
    void Recede();
    // The eye separation 10 % wider (times 1.1) or narrower (times 0.9), the eyes placed again; a
    // step that would leave kEyeSeparationRange changes nothing.
    void WidenEyes();
    void NarrowEyes();

    // The real pixel position of a point of the simulation space as the eye sees it: perspective
    // projection onto the screen plane, then the mapping. A point in or behind the plane of the eyes
    // goes to (1e100, 1e100) before the mapping, far outside every view; an unknown mode puts every
    // point at the lateral origin.
    CKVector2 Project(const CKVector3& point, Eye eye) const;
    // The depth and the lateral coordinates (horizontal, vertical) of a point for the viewing axis;
    // false for an unknown mode.
    bool SplitForAxis(const CKVector3& point, double& depth, CKVector2& lateral) const;

    std::int32_t mode = AxisZ;
    CKRectMapping mapping;
    RECT viewRect;
    CKRealRect world{-1, -1, 1, 1};
    double screenPosition = 0.0;
    double eyeDistance = 10.0;
    double eyeSeparation = 1.0;
    CKVector2 leftEye;
    CKVector2 rightEye;
};
