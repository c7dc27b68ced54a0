// CKReal: one persisted double. It defaults to 1.0 (not 0), so every real member that is not set
// otherwise (masses, densities, distance cubes) starts at 1.
#pragma once

#include "model/value.h"

class CKReal final : public CKValue {
public:
    CKReal() = default;
    CKReal(double v) : value(v) {}

    void ReadText(CKTextReader& reader) override;
    void Load(CArchive& archive) override;
    void WriteText(CKTextWriter& writer) const override;
    void Store(CArchive& archive) const override;

    // Plain division of the values, no guard.
    friend CKReal operator/(const CKReal& a, const CKReal& b) { return CKReal(a.value / b.value); }

    double value = 1.0;
};

// (r·r)·r
inline CKReal Cube(const CKReal& r) {
    return CKReal((r.value * r.value) * r.value);
}
