/*
 * Carries the two vector types to and from both file forms, component by component. The readers
 * take plain values in the order x, y, z that the writers put them out in, so a changed order on
 * one side must be matched on the other. The division and the length are plain arithmetic on the
 * same fields.
 */
#include "model/vector.h"

#include "model/text_cursor.h"
#include "platform/core/archive.h"

#include <cmath>

void CKVector2::ReadText(CKTextReader& reader) {
    CKValue::ReadText(reader);
    x = reader.ReadReal();
    y = reader.ReadReal();
}

void CKVector2::Load(CArchive& archive) {
    CKValue::Load(archive);
    archive >> x >> y;
}

void CKVector2::WriteText(CKTextWriter& writer) const {
    CKValue::WriteText(writer);
    writer.Child("X").WriteReal(x);
    writer.Child("Y").WriteReal(y);
}

void CKVector2::Store(CArchive& archive) const {
    CKValue::Store(archive);
    archive << x << y;
}

void CKVector3::ReadText(CKTextReader& reader) {
    CKValue::ReadText(reader);
    x = reader.ReadReal();
    y = reader.ReadReal();
    z = reader.ReadReal();
}

void CKVector3::Load(CArchive& archive) {
    CKValue::Load(archive);
    archive >> x >> y >> z;
}

void CKVector3::WriteText(CKTextWriter& writer) const {
    CKValue::WriteText(writer);
    writer.Child("X").WriteReal(x);
    writer.Child("Y").WriteReal(y);
    writer.Child("Z").WriteReal(z);
}

void CKVector3::Store(CArchive& archive) const {
    CKValue::Store(archive);
    archive << x << y << z;
}

CKVector3& CKVector3::operator/=(const CKReal& r) {
    // A zero or NaN divisor skips the division. For example (3, -2, 0) by 0 gives (1e100, -1e100,
    // 1e100): finite, but far outside kComponentRange, so IsInRange rejects it.
    if (r.value != 0.0 && !std::isnan(r.value)) {
        x /= r.value;
        y /= r.value;
        z /= r.value;
        return *this;
    }
    auto far = [](double c) { return c < 0.0 ? -1e100 : 1e100; }; // NaN compares false: +1e100
    x = far(x);
    y = far(y);
    z = far(z);
    return *this;
}

double CKVector3::Length() const {
    return std::sqrt(LengthSquared());
}
