// The integration settings: the path in force, checked against the processor, and the one pool of
// worker threads, rebuilt when the thread count changes.
#include "model/integration_settings.h"

#include "model/processor_features.h"
#include "model/worker_pool.h"

#include <memory>
#include <thread>

namespace {

// The path is chosen on the first call, by FastestIntegrationPath, which therefore must not call
// Path itself.
IntegrationPath& Path() {
    static IntegrationPath path = FastestIntegrationPath();
    return path;
}

unsigned requestedThreads = 0;

// The fast paths turned off by SetIntegrationPathOff, one bit per path.
unsigned pathsOff = 0;

unsigned Bit(IntegrationPath path) {
    return 1u << unsigned(path);
}

// In a build without the x86 kernels both AVX paths report false, so they can never be put in
// force and CurrentRateKernel needs no case for them.
bool ProcessorRuns(IntegrationPath path) {
    switch (path) {
#ifdef KOVI_HAS_X86_KERNELS
    case IntegrationPath::Avx2:
        return CpuHasAvx2();
    case IntegrationPath::Avx512:
        return CpuHasAvx512();
#else
    case IntegrationPath::Avx2:
    case IntegrationPath::Avx512:
        return false;
#endif
    default:
        return true;
    }
}

std::unique_ptr<CKWorkerPool>& Pool() {
    static std::unique_ptr<CKWorkerPool> pool;
    return pool;
}

} // namespace

bool IsIntegrationPathAvailable(IntegrationPath path) {
    return ProcessorRuns(path) && (pathsOff & Bit(path)) == 0;
}

void SetIntegrationPathOff(IntegrationPath path, bool off) {
    // These two cannot be turned off, so FastestIntegrationPath can fall back on Scalar whatever
    // else is off.
    if (path == IntegrationPath::Plain || path == IntegrationPath::Scalar)
        return;
    pathsOff = off ? pathsOff | Bit(path) : pathsOff & ~Bit(path);
    // If Avx512 is in force and is turned off, Avx2 takes over where available, otherwise Scalar.
    // Turning a path on again does not select it; that takes SetIntegrationPath.
    if (!IsIntegrationPathAvailable(Path()))
        Path() = FastestIntegrationPath();
}

// The order of the list is the order of preference. Plain is never returned, so it comes into
// force only through SetIntegrationPath.
IntegrationPath FastestIntegrationPath() {
    for (IntegrationPath path : {IntegrationPath::Avx512, IntegrationPath::Avx2})
        if (IsIntegrationPathAvailable(path))
            return path;
    return IntegrationPath::Scalar;
}

bool SetIntegrationPath(IntegrationPath path) {
    if (!IsIntegrationPathAvailable(path))
        return false;
    Path() = path;
    return true;
}

// A null kernel stands for the plain path, so a caller must test for it before calling the result.
RateKernel CurrentRateKernel() {
    switch (Path()) {
    case IntegrationPath::Plain:
        return nullptr;
#ifdef KOVI_HAS_X86_KERNELS
    case IntegrationPath::Avx2:
        return EvaluateAvx2;
    case IntegrationPath::Avx512:
        return EvaluateAvx512;
#endif
    default:
        return EvaluateScalar;
    }
}

// The old pool is destroyed here and the next IntegrationPool call builds one with the new count.
// A reference obtained earlier dangles after that, so the count must not change while the pool is
// in use.
void SetIntegrationThreads(unsigned threads) {
    if (threads == requestedThreads)
        return;
    requestedThreads = threads;
    Pool().reset();
}

unsigned IntegrationThreads() {
    if (requestedThreads != 0)
        return requestedThreads;
    // hardware_concurrency may return 0 when the number is not known; one thread is used then.
    const unsigned cores = std::thread::hardware_concurrency();
    return cores != 0 ? cores : 1;
}

CKWorkerPool& IntegrationPool() {
    std::unique_ptr<CKWorkerPool>& pool = Pool();
    if (!pool)
        pool = std::make_unique<CKWorkerPool>(IntegrationThreads());
    return *pool;
}
