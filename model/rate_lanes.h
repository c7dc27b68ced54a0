// ComputeRatesInLanes: the arithmetic of the velocity rates (rate_columns.h) written once for any
// lane type, so that the one-lane kernel and the AVX2 kernel cannot drift apart. Each lane holds
// one body b and follows its own sum over s in ascending order; kPacks packs of lanes run side by
// side so that the square roots and divisions of independent bodies overlap.
//
// The range check is made once per stride of lanes, not once per term. While no candidate leaves
// the range, the checked sum is the plain running sum, so each stride first adds its terms
// unchecked and keeps, per lane, a bound B that grows by |k·d| with each term. B bounds every
// candidate's components: |dx| ≤ d, since sqrt(fl(dx·dx)) is |dx| again in round-to-nearest and the
// sums under the root only add non-negative values; so |dx·k| ≤ |k·d| after rounding, which is
// monotonic, and by induction |sum + dx·k| ≤ B + |k·d| after rounding too. A NaN or infinite term
// makes B NaN or infinite (a d small enough for dx·dx to underflow has a cube of 0 and an infinite
// k). So when B is within the limit at the end, no candidate was rejected and the sums are exact;
// otherwise, rarely, the stride is computed again with the check of every candidate. The self term
// of a lane's body, NaN (rate_columns.h), is the one term the unchecked pass must leave out: it takes
// +0 for its k there, so the term adds +0, which leaves the sum as it is (a running sum that starts
// at +0 is never −0 in round-to-nearest), as leaving the term out does.
//
// Lanes provides: kWidth; Broadcast(double) and Load(const double*) (kWidth consecutive values);
// Store(double*); Indices(first), lanes holding first, first + 1, …; +, −, ×, ÷ lane by lane;
// Sqrt and Abs; InRange(value, limit), a Mask of the lanes with |value| ≤ limit (false for
// NaN); Equal(a, b), a Mask; & on masks; Select(mask, ifTrue, ifFalse); ZeroWhere(mask, value), +0
// in the lanes of the mask; and AllAtMost(value, limit, lanes): whether the first `lanes` lanes (at
// most kWidth) hold values ≤ limit (false for NaN).
//
// Include this only from a kernel's own translation unit, with a Lanes type in an unnamed
// namespace: the instantiation then stays local to that unit, which matters for the AVX2 unit,
// compiled for AVX2, whose code must never be linked in place of another's. For the same reason it
// uses no library templates, and the headers with inline functions that it needs are included by
// that unit before it turns AVX2 on.
#pragma once

#include "model/rate_columns.h"

template <typename Lanes, std::size_t kPacks, bool kSoftened> struct RateStride {
    static constexpr std::size_t kLanes = Lanes::kWidth * kPacks;

    // Loads the positions of the lanes' bodies, first..first + kLanes − 1, and clears the sums.
    RateStride(const CKRateColumns& columns, std::size_t first)
        : c(columns), softening2(Lanes::Broadcast(columns.softening * columns.softening)) {
        for (std::size_t p = 0; p < kPacks; ++p) {
            const std::size_t lane = first + p * Lanes::kWidth;
            xb[p] = Lanes::Load(c.x + lane);
            yb[p] = Lanes::Load(c.y + lane);
            zb[p] = Lanes::Load(c.z + lane);
            index[p] = Lanes::Indices(lane);
        }
        ClearSums();
    }

    void ClearSums() {
        for (std::size_t p = 0; p < kPacks; ++p)
            sx[p] = sy[p] = sz[p] = Lanes::Broadcast(0.0);
    }

    // Source s in every lane.
    struct Source {
        explicit Source(const CKRateColumns& c, std::size_t s)
            : x(Lanes::Broadcast(c.x[s])), y(Lanes::Broadcast(c.y[s])), z(Lanes::Broadcast(c.z[s])),
              gm(Lanes::Broadcast(c.gm[s])) {}
        Lanes x, y, z, gm;
    };

    // The parts of the term of a source on the bodies of pack p: x_s − x_b (and so for y, z), the
    // distance d and k = gm_s ÷ ((d·d)·d); softened, d = sqrt(q) with q = r² + ε² and k = gm_s ÷ (q·d).
    // Either way d ≥ |dx|, |dy|, |dz|, which the bound of the unchecked sums needs.
    struct Term {
        Term(const Source& source, Lanes xb, Lanes yb, Lanes zb, Lanes softening2)
            : dx(source.x - xb), dy(source.y - yb), dz(source.z - zb) {
            if constexpr (kSoftened) {
                const Lanes q = ((dx * dx + dy * dy) + dz * dz) + softening2;
                d = Sqrt(q);
                k = source.gm / (q * d);
            } else {
                d = Sqrt((dx * dx + dy * dy) + dz * dz);
                k = source.gm / ((d * d) * d);
            }
        }
        Lanes dx, dy, dz, d, k;
    };

    // Adds the terms of the sources from..to − 1, each candidate through the range check.
    void AddChecked(std::size_t from, std::size_t to, Lanes limit) {
        for (std::size_t s = from; s < to; ++s) {
            const Source source(c, s);
            for (std::size_t p = 0; p < kPacks; ++p) {
                const Term t(source, xb[p], yb[p], zb[p], softening2);
                const Lanes cx = sx[p] + t.dx * t.k;
                const Lanes cy = sy[p] + t.dy * t.k;
                const Lanes cz = sz[p] + t.dz * t.k;
                const auto inRange = InRange(cx, limit) & InRange(cy, limit) & InRange(cz, limit);
                sx[p] = Select(inRange, cx, sx[p]);
                sy[p] = Select(inRange, cy, sy[p]);
                sz[p] = Select(inRange, cz, sz[p]);
            }
        }
    }

    // Adds the terms of the sources from..to − 1 unchecked, and |k·d| of each to bound; with kOwn,
    // the sources may be bodies of the lanes, whose self terms are left out. False as soon as bound
    // leaves the limit in one of the first `bodies` lanes (looked at every kSourcesPerCheck
    // sources): the sums are then of no use.
    template <bool kOwn>
    bool AddUnchecked(std::size_t from, std::size_t to, Lanes (&bound)[kPacks], Lanes limit,
                      std::size_t bodies) {
        constexpr std::size_t kSourcesPerCheck = 64;
        for (std::size_t piece = from; piece < to; piece += kSourcesPerCheck) {
            const std::size_t end = to - piece < kSourcesPerCheck ? to : piece + kSourcesPerCheck;
            for (std::size_t s = piece; s < end; ++s) {
                const Source source(c, s);
                for (std::size_t p = 0; p < kPacks; ++p) {
                    const Term t(source, xb[p], yb[p], zb[p], softening2);
                    Lanes k = t.k;
                    if constexpr (kOwn)
                        k = ZeroWhere(Equal(index[p], Lanes::Broadcast(double(s))), k);
                    sx[p] = sx[p] + t.dx * k;
                    sy[p] = sy[p] + t.dy * k;
                    sz[p] = sz[p] + t.dz * k;
                    bound[p] = bound[p] + Abs(k * t.d);
                }
            }
            if (!AllAtMost(bound, limit, bodies))
                return false;
        }
        return true;
    }

    // Whether bound is within the limit in the lanes of the first `bodies` lanes.
    static bool AllAtMost(const Lanes (&bound)[kPacks], Lanes limit, std::size_t bodies) {
        for (std::size_t p = 0; p < kPacks; ++p) {
            const std::size_t start = p * Lanes::kWidth;
            const std::size_t lanes = bodies <= start                  ? 0
                                      : bodies - start < Lanes::kWidth ? bodies - start
                                                                       : Lanes::kWidth;
            if (!Lanes::AllAtMost(bound[p], limit, lanes))
                return false;
        }
        return true;
    }

    void Store(std::size_t first) const {
        for (std::size_t p = 0; p < kPacks; ++p) {
            const std::size_t lane = first + p * Lanes::kWidth;
            sx[p].Store(c.ax + lane);
            sy[p].Store(c.ay + lane);
            sz[p].Store(c.az + lane);
        }
    }

    const CKRateColumns& c;
    const Lanes softening2;
    Lanes xb[kPacks], yb[kPacks], zb[kPacks], index[kPacks], sx[kPacks], sy[kPacks], sz[kPacks];
};

// The rates of the bodies first..first + kLanes − 1 (those of them below the count).
template <typename Lanes, std::size_t kPacks, bool kSoftened>
void ComputeStrideRates(const CKRateColumns& c, std::size_t first) {
    using Stride = RateStride<Lanes, kPacks, kSoftened>;
    const Lanes limit = Lanes::Broadcast(c.limit);
    const std::size_t bodies = c.count - first < Stride::kLanes ? c.count - first : Stride::kLanes;
    const std::size_t own = first + bodies; // the end of the lanes' own bodies
    Stride stride(c, first);
    Lanes bound[kPacks];
    for (Lanes& b : bound)
        b = Lanes::Broadcast(0.0);
    const bool exact = stride.template AddUnchecked<false>(0, first, bound, limit, bodies) &&
                       stride.template AddUnchecked<true>(first, own, bound, limit, bodies) &&
                       stride.template AddUnchecked<false>(own, c.count, bound, limit, bodies);
    if (!exact) {
        stride.ClearSums();
        stride.AddChecked(0, c.count, limit);
    }
    stride.Store(first);
}

// The rates of the bodies first..last − 1 (rate_columns.h): whole strides of kPacks packs, then
// single packs for the rest, so that at most kWidth − 1 lanes are padding.
template <typename Lanes, std::size_t kPacks, bool kSoftened>
void ComputeRatesInLanes(const CKRateColumns& c, std::size_t first, std::size_t last) {
    static_assert(kRateBlock % Lanes::kWidth == 0, "a block is a whole number of packs");
    std::size_t b = first;
    for (; b + Lanes::kWidth * kPacks <= last; b += Lanes::kWidth * kPacks)
        ComputeStrideRates<Lanes, kPacks, kSoftened>(c, b);
    for (; b < last; b += Lanes::kWidth)
        ComputeStrideRates<Lanes, 1, kSoftened>(c, b);
}

// The same with the cube of point masses or, for a softening length other than 0, the softened one:
// the choice is made once per range, so that the terms of point masses stay as fast as they were.
template <typename Lanes, std::size_t kPacks>
void ComputeRatesInLanes(const CKRateColumns& c, std::size_t first, std::size_t last) {
    if (c.softening == 0.0)
        ComputeRatesInLanes<Lanes, kPacks, false>(c, first, last);
    else
        ComputeRatesInLanes<Lanes, kPacks, true>(c, first, last);
}
