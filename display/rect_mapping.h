// CKRectMapping: the linear map from one real rectangle onto another, which takes the visible part of
// the screen plane (simulation units) to the pixels of a view. The centres and the scale are derived
// from the two rectangles and recomputed whenever either changes; no document file holds the mapping.
//
// An empty source or target side (width or height 0, so the scale would divide by zero) gives a NaN
// scale component instead of a division: every point then maps to NaN, which the dot drawing treats
// as "no mark", so nothing is drawn while such a rectangle is in force and nothing traps. Non-finite
// rectangles (from a damaged file) likewise yield non-finite positions and no marks.
#pragma once

#include "model/real_rect.h"
#include "model/vector.h"

// n / d, or NaN when d is 0 (either sign).
double QuotientOrNaN(double n, double d);

class CKRectMapping final : public CKValue {
public:
    CKRectMapping();

    void ReadText(CKTextReader& reader) override;
    void Load(CArchive& archive) override;
    void WriteText(CKTextWriter& writer) const override;
    void Store(CArchive& archive) const override;

    // Takes the rectangle, then recomputes its centre and then the scale.
    void SetFrom(const CKRealRect& rect);
    void SetTo(const CKRealRect& rect);

    // (q - fromCenter) * scale + toCenter, componentwise, each step rounded to double.
    CKVector2 Map(const CKVector2& q) const;

    CKRealRect from{-1, -1, 1, 1};
    CKRealRect to{-1, -1, 1, 1};
    CKVector2 fromCenter;
    CKVector2 toCenter;
    CKVector2 scale;

private:
    static CKVector2 Center(const CKRealRect& rect);
    void UpdateScale();
    void UpdateDerived();
};
