// The integration of a tick job.
#include "simulation/tick_job.h"

void CKTickJob::Compute() noexcept {
    try {
        bodies.Tick();
        if (bodies.mergeOnContact)
            merges = MergeTouchingBodies(bodies);
    } catch (...) {
        failure = std::current_exception();
    }
}
