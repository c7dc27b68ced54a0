// CKBody: the range-checked setters, the derived quantities and the archive and text forms of a body.
#include "model/body.h"

#include "model/text_cursor.h"
#include "platform/core/archive.h"

#include <cmath>
#include <numbers>

namespace {

// Reads the four members in stored order through scratch values; readInto fills one value from
// the source (archive or text), and each value is applied through the body's own checks.
template <typename ReadInto> void LoadBody(CKBody& body, ReadInto readInto) {
    CKReal scalar;
    CKVector3 vector;
    readInto(scalar);
    body.mass = scalar;
    readInto(vector);
    body.SetPosition(vector);
    readInto(vector);
    body.SetVelocity(vector);
    readInto(scalar);
    body.SetDensity(scalar);
}

void WriteMember(CKTextWriter& writer, const char* label, const CKValue& member) {
    CKTextWriter child = writer.Child(label);
    member.WriteText(child);
}

} // namespace

void CKBody::ReadText(CKTextReader& reader) {
    CKValue::ReadText(reader);
    LoadBody(*this, [&reader](CKValue& value) { value.ReadText(reader); });
}

void CKBody::Load(CArchive& archive) {
    CKValue::Load(archive);
    LoadBody(*this, [&archive](CKValue& value) { value.Load(archive); });
}

void CKBody::WriteText(CKTextWriter& writer) const {
    CKValue::WriteText(writer);
    WriteMember(writer, "質量", mass);
    WriteMember(writer, "位置", position);
    WriteMember(writer, "速度", velocity);
    WriteMember(writer, "密度", density);
}

void CKBody::Store(CArchive& archive) const {
    CKValue::Store(archive);
    mass.Store(archive);
    position.Store(archive);
    velocity.Store(archive);
    density.Store(archive);
}

bool CKBody::SetPosition(const CKVector3& v) {
    if (!IsInRange(v))
        return false;
    position = v;
    return true;
}

bool CKBody::SetVelocity(const CKVector3& v) {
    if (!IsInRange(v))
        return false;
    velocity = v;
    return true;
}

void CKBody::SetDensity(const CKReal& r) {
    if (kDensityRange.Contains(r.value))
        density = r.value;
}

CKReal CKBody::Volume() const {
    return mass / density;
}

CKReal CKBody::Radius() const {
    const double sphereFactor = std::numbers::pi * 4 / 3;
    return CKReal(std::pow(Volume().value / sphereFactor, 1.0 / 3.0));
}

CKVector3 CKBody::Momentum() const {
    return velocity * mass;
}

CKReal CKBody::KineticEnergy() const {
    return CKReal(velocity.LengthSquared() * 0.5 * mass.value);
}

CKReal CKBody::DistanceTo(const CKBody& other) const {
    return CKReal((position - other.position).Length());
}
