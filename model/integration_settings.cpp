// The integration settings: the path in force, checked against the processor, and the one pool of
// worker threads, rebuilt when the thread count changes.
#include "model/integration_settings.h"

#include "model/worker_pool.h"

#include <memory>
#include <thread>

namespace {

IntegrationPath& Path() {
    static IntegrationPath path = FastestIntegrationPath();
    return path;
}

unsigned requestedThreads = 0;

std::unique_ptr<CKWorkerPool>& Pool() {
    static std::unique_ptr<CKWorkerPool> pool;
    return pool;
}

} // namespace

bool IsIntegrationPathAvailable(IntegrationPath path) {
    if (path != IntegrationPath::Avx2)
        return true;
#ifdef KOVI_HAS_AVX2_KERNEL
    return CpuHasAvx2();
#else
    return false;
#endif
}

IntegrationPath FastestIntegrationPath() {
    return IsIntegrationPathAvailable(IntegrationPath::Avx2) ? IntegrationPath::Avx2
                                                             : IntegrationPath::Scalar;
}

bool SetIntegrationPath(IntegrationPath path) {
    if (!IsIntegrationPathAvailable(path))
        return false;
    Path() = path;
    return true;
}

IntegrationPath CurrentIntegrationPath() {
    return Path();
}

RateKernel CurrentRateKernel() {
    switch (Path()) {
    case IntegrationPath::Plain:
        return nullptr;
#ifdef KOVI_HAS_AVX2_KERNEL
    case IntegrationPath::Avx2:
        return EvaluateAvx2;
#endif
    default:
        return EvaluateScalar;
    }
}

void SetIntegrationThreads(unsigned threads) {
    if (threads == requestedThreads)
        return;
    requestedThreads = threads;
    Pool().reset();
}

unsigned IntegrationThreads() {
    if (requestedThreads != 0)
        return requestedThreads;
    const unsigned cores = std::thread::hardware_concurrency();
    return cores != 0 ? cores : 1;
}

CKWorkerPool& IntegrationPool() {
    std::unique_ptr<CKWorkerPool>& pool = Pool();
    if (!pool)
        pool = std::make_unique<CKWorkerPool>(IntegrationThreads());
    return *pool;
}
