// CKBody: one body of the simulation, with its mass, position, velocity and density, the quantities
// derived from them, and its two stored forms.
//
// Position, velocity and density change only through their setters, which ignore values out of
// range (positions and velocities outside ±kVectorLimit or non-finite, densities outside 0.00001 to
// 999.99999). The mass is never range-checked here; the object dialog limits what the user enters.
// Loading reads each member into a scratch value and applies it through the same setters, so a
// stored value out of range leaves the body's previous value.
#pragma once

#include "model/real.h"
#include "model/vector.h"

// The masses the object dialog accepts (the model itself takes any mass).
constexpr CKRange<double> kMassRange{0.00001, 9999999.99999};
// The densities SetDensity accepts.
constexpr CKRange<double> kDensityRange{0.00001, 999.99999};

class CKBody final : public CKValue {
public:
    void ReadText(CKTextReader& reader) override;
    void Load(CArchive& archive) override;
    void WriteText(CKTextWriter& writer) const override;
    void Store(CArchive& archive) const override;

    // true and the new value when v is in range; otherwise false and no change.
    bool SetPosition(const CKVector3& v);
    bool SetVelocity(const CKVector3& v);
    // Accepted within kDensityRange; anything else (NaN included) is ignored.
    void SetDensity(const CKReal& r);

    CKReal Volume() const;        // mass / density
    CKReal Radius() const;        // (volume / (π·4/3))^(1/3)
    CKVector3 Momentum() const;   // velocity · mass
    CKReal KineticEnergy() const; // |velocity|² · 0.5 · mass
    CKReal DistanceTo(const CKBody& other) const;

    CKReal mass;
    CKVector3 position;
    CKVector3 velocity;
    CKReal density;
};
