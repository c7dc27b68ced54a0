// The integration of a tick job.
#include "document/tick_job.h"

void CKTickJob::Compute() noexcept {
    try {
        bodies.Tick();
    } catch (...) {
        failure = std::current_exception();
    }
}
