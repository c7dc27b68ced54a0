// Moving, plotting and serializing one dot of a view.
#include "simulation/marker.h"

#include "model/text_cursor.h"
#include "model/vector.h"
#include "platform/core/archive.h"
#include "platform/core/system.h"

// Draws a view's dot and remembers its pixel, so that the next move knows what to erase. Plot
// starts from a cleared view, while MoveTo builds on the point that the previous drawing left.
CKMarker::CKMarker() : color(GetSysColor(COLOR_BTNTEXT)) {}

void CKMarker::ReadText(CKTextReader& reader) {
    CKValue::ReadText(reader);
    color = COLORREF(reader.ReadLong());
}

void CKMarker::Load(CArchive& archive) {
    CKValue::Load(archive);
    archive >> color;
}

void CKMarker::WriteText(CKTextWriter& writer) const {
    CKValue::WriteText(writer);
    writer.Child("Color").WriteUnsigned(color);
}

void CKMarker::Store(CArchive& archive) const {
    CKValue::Store(archive);
    archive << color;
}

void CKMarker::Plot(CDC& dc, const CKVector2& p, COLORREF background) {
    lastPoint = DrawDot(dc, p, color, background);
}

void CKMarker::MoveTo(CDC& dc, const CKVector2& p, COLORREF background) {
    // The new dot is drawn first because erasing needs both points, and lastPoint is replaced only
    // after the old one has been used.
    const POINT newPoint = DrawDot(dc, p, color, background);
    if (!trail)
        EraseUncovered(dc, lastPoint, newPoint, background);
    lastPoint = newPoint;
}
