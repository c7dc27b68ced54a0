// The integration of a tick job.
#include "simulation/tick_job.h"

void CKTickJob::Compute() noexcept {
    try {
        bodies.Tick();
    } catch (...) {
        failure = std::current_exception();
    }
}
