// The fixed display's index as the drawing-mode dialog and the drawing read it.
#include "simulation/draw_mode.h"

#include "model/body_list.h"

std::int32_t EffectiveFixedIndex(std::int32_t f, std::uint32_t n) {
    if (std::uint32_t(f) < n)
        return f;
    return f == FixNone ? FixNone : FixCenterOfMass;
}

std::optional<CKVector3> ReferencePoint(std::int32_t f, const CKBodyList& list) {
    const std::int32_t fixed = EffectiveFixedIndex(f, list.count);
    if (fixed == FixNone)
        return std::nullopt;
    if (fixed == FixCenterOfMass)
        return list.CentreOfMass();
    return list.bodies[fixed].position;
}
