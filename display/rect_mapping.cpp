// The rectangle mapping: derived centres and scale, the point map, and the mapping's own stored forms
// (from, then to; centres and scale are recomputed after reading).
#include "display/rect_mapping.h"

#include "model/text_cursor.h"

#include <limits>

double QuotientOrNaN(double n, double d) {
    return d != 0 ? n / d : std::numeric_limits<double>::quiet_NaN();
}

// The two default rectangles are equal, so the scale starts at 1 and both centres at 0: Map
// returns its argument until a rectangle is set.
CKRectMapping::CKRectMapping() {
    UpdateDerived();
}

CKVector2 CKRectMapping::Center(const CKRealRect& r) {
    return {(r.left + r.right) * 0.5, (r.top + r.bottom) * 0.5};
}

void CKRectMapping::UpdateScale() {
    scale = CKVector2(QuotientOrNaN(to.right - to.left, from.right - from.left),
                      QuotientOrNaN(to.bottom - to.top, from.bottom - from.top));
}

void CKRectMapping::UpdateDerived() {
    fromCenter = Center(from);
    toCenter = Center(to);
    UpdateScale();
}

// The scale depends on both rectangles, so it is recomputed although only one changed; toCenter
// does not depend on from and stays valid. Assigning to from directly would leave the old centre
// and scale in force.
void CKRectMapping::SetFrom(const CKRealRect& rect) {
    from = rect;
    fromCenter = Center(from);
    UpdateScale();
}

void CKRectMapping::SetTo(const CKRealRect& rect) {
    to = rect;
    toCenter = Center(to);
    UpdateScale();
}

CKVector2 CKRectMapping::Map(const CKVector2& q) const {
    // With from -1 to 1 and to 0 to 800 the scale is 400, so 0.5 becomes 0.5 * 400 + 400 = 600.
    const CKVector2 relative = q - fromCenter;
    const CKVector2 scaled = relative * scale;
    return scaled + toCenter;
}

void CKRectMapping::ReadText(CKTextReader& reader) {
    CKValue::ReadText(reader);
    from.ReadText(reader);
    to.ReadText(reader);
    // Waits until both rectangles are read, since the scale needs the new values of both.
    UpdateDerived();
}

void CKRectMapping::Load(CArchive& archive) {
    CKValue::Load(archive);
    from.Load(archive);
    to.Load(archive);
    UpdateDerived();
}

void CKRectMapping::WriteText(CKTextWriter& writer) const {
    CKValue::WriteText(writer);
    {
        CKTextWriter fromWriter = writer.Child("From");
        from.WriteText(fromWriter);
    }
    CKTextWriter toWriter = writer.Child("To");
    to.WriteText(toWriter);
}

void CKRectMapping::Store(CArchive& archive) const {
    CKValue::Store(archive);
    from.Store(archive);
    to.Store(archive);
}
