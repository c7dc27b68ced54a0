// The one-lane kernel of the fast integration, the velocity rates and the stage updates: plain
// doubles, for any processor. It is the fallback where AVX2 is missing, and keeps the columns, the
// threads and the memory use of the fast path there.
#include "model/rate_columns.h"
#include "model/stage_lanes.h"
#include "model/state_columns.h"
#include "model/vector.h"

#include <cmath>

namespace {

struct Mask {
    friend Mask operator&(Mask a, Mask b) { return {a.holds && b.holds}; }
    bool holds;
};

struct Lane {
    static constexpr std::size_t kWidth = 1;

    static Lane Broadcast(double value) { return {value}; }
    static Lane Load(const double* from) { return {*from}; }
    void Store(double* to) const { *to = v; }
    static Lane Indices(std::size_t first) { return {double(first)}; }
    static bool AllAtMost(Lane value, Lane limit, std::size_t lanes) {
        return lanes == 0 || value.v <= limit.v;
    }

    friend Lane operator+(Lane a, Lane b) { return {a.v + b.v}; }
    friend Lane operator-(Lane a, Lane b) { return {a.v - b.v}; }
    friend Lane operator*(Lane a, Lane b) { return {a.v * b.v}; }
    friend Lane operator/(Lane a, Lane b) { return {a.v / b.v}; }
    friend Lane Sqrt(Lane a) { return {std::sqrt(a.v)}; }
    friend Lane Abs(Lane a) { return {std::fabs(a.v)}; }
    friend Mask InRange(Lane value, Lane limit) { return {-limit.v <= value.v && value.v <= limit.v}; }
    friend Mask Equal(Lane a, Lane b) { return {a.v == b.v}; }
    friend Lane ZeroWhere(Mask mask, Lane value) { return {mask.holds ? 0.0 : value.v}; }
    friend Lane Select(Mask mask, Lane ifTrue, Lane ifFalse) { return mask.holds ? ifTrue : ifFalse; }

    double v;
};

} // namespace

void EvaluateScalar(const CKEvaluation& evaluation, std::size_t first, std::size_t last) {
    EvaluateInLanes<Lane, 4>(evaluation, first, last);
}
