// ComputeBlockRates: the arithmetic of the velocity rates (rate_columns.h) written once for any
// lane type, so that the one-lane kernel and the AVX2 kernel cannot drift apart. Each lane holds
// one body b and follows its own sum over s in ascending order; kPacks packs of lanes run side by
// side so that the square roots and divisions of independent bodies overlap.
//
// Lanes provides: kWidth; Broadcast(double) and Load(const double*) (kWidth consecutive values);
// Store(double*); +, −, ×, ÷ lane by lane; Sqrt; InRange(value, limit), a Mask of the lanes with
// |value| ≤ limit (false for NaN); & on masks; and Select(mask, ifTrue, ifFalse).
//
// Include this only from a kernel's own translation unit, with a Lanes type in an unnamed
// namespace: the instantiation then stays local to that unit, which matters for the AVX2 unit,
// compiled for AVX2, whose code must never be linked in place of another's.
#pragma once

#include "model/rate_columns.h"

template <typename Lanes, std::size_t kPacks>
void ComputeBlockRates(const CKRateColumns& c, std::size_t first, std::size_t last) {
    constexpr std::size_t kStride = Lanes::kWidth * kPacks;
    static_assert(kRateBlock % kStride == 0, "a block is a whole number of strides");
    const Lanes limit = Lanes::Broadcast(c.limit);
    for (std::size_t b = first; b < last; b += kStride) {
        Lanes xb[kPacks], yb[kPacks], zb[kPacks], sx[kPacks], sy[kPacks], sz[kPacks];
        for (std::size_t p = 0; p < kPacks; ++p) {
            const std::size_t lane = b + p * Lanes::kWidth;
            xb[p] = Lanes::Load(c.x + lane);
            yb[p] = Lanes::Load(c.y + lane);
            zb[p] = Lanes::Load(c.z + lane);
            sx[p] = sy[p] = sz[p] = Lanes::Broadcast(0.0);
        }
        for (std::size_t s = 0; s < c.count; ++s) {
            const Lanes xs = Lanes::Broadcast(c.x[s]);
            const Lanes ys = Lanes::Broadcast(c.y[s]);
            const Lanes zs = Lanes::Broadcast(c.z[s]);
            const Lanes gm = Lanes::Broadcast(c.gm[s]);
            for (std::size_t p = 0; p < kPacks; ++p) {
                const Lanes dx = xs - xb[p];
                const Lanes dy = ys - yb[p];
                const Lanes dz = zs - zb[p];
                const Lanes d = Sqrt((dx * dx + dy * dy) + dz * dz);
                const Lanes k = gm / ((d * d) * d);
                const Lanes cx = sx[p] + dx * k;
                const Lanes cy = sy[p] + dy * k;
                const Lanes cz = sz[p] + dz * k;
                const auto inRange = InRange(cx, limit) & InRange(cy, limit) & InRange(cz, limit);
                sx[p] = Select(inRange, cx, sx[p]);
                sy[p] = Select(inRange, cy, sy[p]);
                sz[p] = Select(inRange, cz, sz[p]);
            }
        }
        for (std::size_t p = 0; p < kPacks; ++p) {
            const std::size_t lane = b + p * Lanes::kWidth;
            sx[p].Store(c.ax + lane);
            sy[p].Store(c.ay + lane);
            sz[p].Store(c.az + lane);
        }
    }
}
