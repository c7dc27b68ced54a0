// CKBodyList: the persisted body list of a simulation. It keeps its bodies, integrator arrays,
// constant G and clock in its CKBodySystem base and adds the two stored forms, the per-tick advance
// and the totals that the object dialog and the centre-of-mass marker show.
//
// Both stored forms hold the count and the bodies only: loading keeps the receiving list's constant
// G and unit time, and ends with ResetRun so that a run starts from the loaded bodies.
#pragma once

#include "model/body_system.h"
#include "model/value.h"

class CKBodyList final : public CKValue, public CKBodySystem {
public:
    explicit CKBodyList(UINT n) : CKBodySystem(n) {}
    // n random bodies drawn from the program's generator (random_bodies.cpp).
    CKBodyList(UINT n, double massScale, double positionScale, double velocityScale);

    // The count (taken as unsigned) then each body; a count that SetCount ignores (0, above
    // kMaxBodies) keeps the current count, and that many bodies are read.
    void ReadText(CKTextReader& reader) override;
    void Load(CArchive& archive) override;
    // "個数" with the count, then one child "No.1", "No.2", ... per body.
    void WriteText(CKTextWriter& writer) const override;
    // The count as 32 bits, then the 64-byte records of bodies.
    void Store(CArchive& archive) const override;

    // Advance to the target, then set the next target one unitTime later: the first tick after
    // ResetRun moves nothing.
    void Tick();

    CKVector3 TotalMomentum() const;
    CKReal TotalKineticEnergy() const;
    // -G Σ_{i<j} m_i m_j / r_ij, leaving out the pairs at distance 0 as the force leaves them out;
    // with a softening length ε, r_ij is √(r² + ε²), as the forces soften it.
    CKReal TotalPotentialEnergy() const;
    // Σ position·mass ÷ Σ mass with the guarded division: (±1e100, ...) for a total mass of 0.
    CKVector3 CentreOfMass() const;
};
