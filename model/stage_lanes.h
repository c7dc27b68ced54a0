// UpdateStatesInLanes and EvaluateInLanes: the stage update of the fast integration written once
// for any lane type (rate_lanes.h), kWidth bodies at a time. For each body it does what Step and the
// plain loops do (integrator.cpp), with the same operations in the same order: the rate of position
// is the trial velocity when that is in range; the sums S are k1, then S + 2·k2, S + 2·k3, S + 1·k4
// (each weight multiplied in as the plain loops do); the trial state is X + (h·0.5)·D, X + h·D, and
// last X + (h·(1/6))·S, each vector through the range check, a rejected one keeping its value.
//
// Lanes past the count (the padding of the last pack) are computed and never read. Include this
// only from a kernel's own translation unit, after state_columns.h and vector.h, as rate_lanes.h.
#pragma once

#include "model/rate_lanes.h"
#include "model/state_columns.h"
#include "model/vector.h"

template <typename Lanes> struct Vector3Lanes {
    static Vector3Lanes Load(const CKColumn3& c, std::size_t b) {
        return {Lanes::Load(c.x + b), Lanes::Load(c.y + b), Lanes::Load(c.z + b)};
    }
    void Store(const CKColumn3& c, std::size_t b) const {
        x.Store(c.x + b);
        y.Store(c.y + b);
        z.Store(c.z + b);
    }
    // this + from·factor
    Vector3Lanes Plus(const Vector3Lanes& from, Lanes factor) const {
        return {x + from.x * factor, y + from.y * factor, z + from.z * factor};
    }
    // this where every component is within ±limit, otherwise keep (CKBody::SetPosition).
    Vector3Lanes OrIfOutOfRange(const Vector3Lanes& keep, Lanes limit) const {
        const auto inRange = InRange(x, limit) & InRange(y, limit) & InRange(z, limit);
        return {Select(inRange, x, keep.x), Select(inRange, y, keep.y), Select(inRange, z, keep.z)};
    }

    Lanes x, y, z;
};

template <typename Lanes>
void UpdateStatesInLanes(const CKEvaluation& e, std::size_t first, std::size_t last) {
    using V = Vector3Lanes<Lanes>;
    const CKStateColumns& c = *e.columns;
    const Lanes limit = Lanes::Broadcast(kVectorLimit);
    const double factors[] = {0.0, e.h * 0.5, e.h * 0.5, e.h, e.h * (1.0 / 6)};
    const double weights[] = {0.0, 0.0, 2.0, 2.0, 1.0};
    const Lanes factor = Lanes::Broadcast(factors[int(e.stage)]);
    const Lanes weight = Lanes::Broadcast(weights[int(e.stage)]);
    for (std::size_t b = first; b < last; b += Lanes::kWidth) {
        const V velocity = V::Load(c.velocity, b);
        const V d = velocity.OrIfOutOfRange(V::Load(c.positionRate, b), limit);
        d.Store(c.positionRate, b);
        if (e.stage == CKStage::RatesOnly)
            continue;
        const V dv = V::Load(c.velocityRate, b);
        V sum = d, velocitySum = dv;
        if (e.stage != CKStage::First) {
            sum = V::Load(c.positionSum, b).Plus(d, weight);
            velocitySum = V::Load(c.velocitySum, b).Plus(dv, weight);
        }
        sum.Store(c.positionSum, b);
        velocitySum.Store(c.velocitySum, b);
        const bool last4 = e.stage == CKStage::Fourth;
        const V position = V::Load(c.startPosition, b)
                               .Plus(last4 ? sum : d, factor)
                               .OrIfOutOfRange(V::Load(c.position[e.current], b), limit);
        const V nextVelocity = V::Load(c.startVelocity, b)
                                   .Plus(last4 ? velocitySum : dv, factor)
                                   .OrIfOutOfRange(velocity, limit);
        position.Store(c.position[1 - e.current], b);
        nextVelocity.Store(c.velocity, b);
        if (last4) {
            position.Store(c.startPosition, b);
            nextVelocity.Store(c.startVelocity, b);
        }
    }
}

template <typename Lanes, std::size_t kPacks>
void EvaluateInLanes(const CKEvaluation& e, std::size_t first, std::size_t last) {
    const CKStateColumns& c = *e.columns;
    const CKColumn3& w = c.position[e.current];
    const CKRateColumns rates{
        w.x,     w.y,          w.z,        c.gm, c.velocityRate.x, c.velocityRate.y, c.velocityRate.z,
        e.count, kVectorLimit, e.softening};
    ComputeRatesInLanes<Lanes, kPacks>(rates, first, last);
    UpdateStatesInLanes<Lanes>(e, first, last);
}
