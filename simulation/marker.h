// CKMarker: one dot of one view. It carries the dot's colour, whether the body leaves a trail, and
// the pixel at which the dot was last drawn in its view, so that the run can move the dot without
// repainting the view: draw it at the new place and, without a trail, erase what is left of the old.
//
// Only the colour is persisted. lastPoint and trail are run state and drawing state: the colour
// table stores one trail flag for all its markers, and a loaded marker keeps its lastPoint.
#pragma once

#include "display/dot_drawing.h"
#include "model/value.h"
#include "platform/core/types.h"

class CKMarker final : public CKValue {
public:
    // Nothing drawn yet; the colour is the system's button-text colour at this moment.
    CKMarker();

    // Text form: child "Color" holding the COLORREF as an unsigned number. Archive form: 4 bytes.
    void ReadText(CKTextReader& reader) override;
    void Load(CArchive& archive) override;
    void WriteText(CKTextWriter& writer) const override;
    void Store(CArchive& archive) const override;

    // Draws the dot at the real pixel position p and remembers where; nothing is erased (the paint
    // path has just cleared the view).
    void Plot(CDC& dc, const CKVector2& p, COLORREF background);
    // Draws the dot at p and, unless the marker leaves a trail, paints over in the background colour
    // the part of the previous dot that the new one does not cover.
    void MoveTo(CDC& dc, const CKVector2& p, COLORREF background);

    POINT lastPoint{kNoPoint, 0}; // upper-left pixel of the last dot; x == kNoPoint: none
    COLORREF color;
    bool trail = false;
};
