// The bounded history of a run's trails.
#include "simulation/trail_history.h"

#include <utility>

// Appends whole passes and evicts the oldest while the running point total exceeds the limit,
// sparing the newest pass.
void CKTrailHistory::Add(std::vector<CKTrailPoint> pass) {
    points += pass.size();
    passes.push_back(std::move(pass));
    while (points > maxPoints && passes.size() > 1) {
        points -= passes.front().size();
        passes.pop_front();
    }
}

void CKTrailHistory::Clear() {
    passes.clear();
    points = 0;
}
