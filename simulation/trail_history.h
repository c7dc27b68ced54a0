// CKTrailHistory: the trails of a run kept as the points that were drawn, so that a repaint under a
// new mapping (a zoom, a pan, a fit, a resize) can draw them again instead of losing them. Each
// drawing pass is kept whole: the reduced position of every marker it moved (the position less the
// reference point, as projected) with the marker's colour in each eye's table. The history holds at
// most kMaxPoints points; when a pass would pass that, the oldest passes go first.
#pragma once

#include "model/vector.h"
#include "platform/core/types.h"

#include <cstddef>
#include <deque>
#include <vector>

struct CKTrailPoint {
    CKVector3 position; // less the reference point of its pass
    COLORREF left;
    COLORREF right;
};

class CKTrailHistory {
public:
    // 32 bytes a point: at most 32 MiB of points for each document (104 passes of 9999 bodies, or
    // some 350 000 of three).
    static constexpr std::size_t kMaxPoints = std::size_t(1) << 20;

    explicit CKTrailHistory(std::size_t most = kMaxPoints) : maxPoints(most) {}

    // Adds one pass, dropping the oldest passes to stay within the most points (a pass larger than
    // that is kept alone).
    void Add(std::vector<CKTrailPoint> pass);
    void Clear();
    bool Empty() const { return passes.empty(); }
    std::size_t PointCount() const { return points; }
    // The passes, oldest first.
    const std::deque<std::vector<CKTrailPoint>>& Passes() const { return passes; }

private:
    std::size_t maxPoints;
    std::deque<std::vector<CKTrailPoint>> passes;
    std::size_t points = 0;
};
