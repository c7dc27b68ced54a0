// The fast integration of CKBodySystem: the Runge–Kutta steps of integrator.cpp over the columns
// of CKStateColumns, the rates computed by a kernel (rate_columns.h) range by range of bodies on
// the integration pool. Each evaluation is one job: a thread computes the velocity rates of its
// range of bodies and then, for the same bodies, the rates of position, the weighted sums and the
// next trial state, so that nothing of a step runs on one thread alone. The state goes into the
// columns at the start of Step or Advance and back into the body arrays at its end.
//
// Every body's values are computed by one thread with the operations, and in the order, of the
// plain loops and of Step, so the result is the same bit for bit for any number of threads and any
// split into ranges.
#include "model/body_system.h"

#include "model/integration_settings.h"
#include "model/state_columns.h"
#include "model/worker_pool.h"

#include <algorithm>

namespace {

// Below this many pairs an evaluation stays on the calling thread: waking the workers would cost
// more than they save.
constexpr std::size_t kPairsForThreads = std::size_t(1) << 16;

// Runs one evaluation over all bodies; on the pool, when there are enough pairs, as one chunk per
// block of kRateBlock bodies. Blocks are the finest split the kernels allow, so the threads finish
// an evaluation within about a block of each other, and a block at a time costs the kernels
// nothing: the sources they read stay in the caches from block to block, and with AVX-512 one pack
// of eight lanes computes the terms as fast as two packs side by side. A thread that the system
// holds back delays an evaluation by one block.
void Evaluate(RateKernel kernel, const CKEvaluation& evaluation) {
    const std::size_t n = evaluation.count;
    if (n * n < kPairsForThreads) {
        kernel(evaluation, 0, n);
        return;
    }
    auto block = [&](std::size_t b) {
        kernel(evaluation, b * kRateBlock, std::min((b + 1) * kRateBlock, n));
    };
    IntegrationPool().Run(PaddedCount(n) / kRateBlock, block);
}

template <CKVector3 CKBody::*kMember> void Load(const CKColumn3& to, const CKBody* from, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        const CKVector3& v = from[i].*kMember;
        to.x[i] = v.x;
        to.y[i] = v.y;
        to.z[i] = v.z;
    }
}

template <CKVector3 CKBody::*kMember> void Store(CKBody* to, const CKColumn3& from, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        (to[i].*kMember).Set(from.x[i], from.y[i], from.z[i]);
}

} // namespace

CKStateColumns CKBodySystem::StateColumns() {
    const std::size_t padded = PaddedCount(count);
    if (!rateColumns)
        rateColumns = std::make_unique<double[]>(CKStateColumns::kColumns * padded); // the padding stays 0
    cubes.reset();
    return CKStateColumns(rateColumns.get(), padded);
}

// The columns from work and the kept rates of position; with `step`, the start state from bodies.
void CKBodySystem::LoadStateColumns(const CKStateColumns& c, bool step) const {
    const std::size_t n = count;
    Load<&CKBody::position>(c.position[0], work.get(), n);
    Load<&CKBody::velocity>(c.velocity, work.get(), n);
    for (std::size_t i = 0; i < n; ++i)
        c.gm[i] = work[i].mass.value * constantG;
    Load<&CKBody::position>(c.positionRate, rates.get(), n);
    if (step) {
        Load<&CKBody::position>(c.startPosition, bodies.get(), n);
        Load<&CKBody::velocity>(c.startVelocity, bodies.get(), n);
    }
}

void CKBodySystem::ComputeDerivativesInBlocks(RateKernel kernel) {
    if (count == 0)
        return;
    const CKStateColumns c = StateColumns();
    LoadStateColumns(c, false);
    Evaluate(kernel, {&c, count, CKStage::RatesOnly, 0, 0.0, softening});
    Store<&CKBody::position>(rates.get(), c.positionRate, count);
    Store<&CKBody::velocity>(rates.get(), c.velocityRate, count);
}

void CKBodySystem::StepInBlocks(RateKernel kernel, double h, int steps, bool advance) {
    if (count == 0)
        return;
    const CKStateColumns c = StateColumns(); // had before anything moves
    LoadStateColumns(c, true);
    int current = 0;
    for (int step = 0; step < steps; ++step) {
        for (CKStage stage : {CKStage::First, CKStage::Second, CKStage::Third, CKStage::Fourth}) {
            Evaluate(kernel, {&c, count, stage, current, h, softening});
            current = 1 - current;
        }
        if (advance)
            time = time + h;
    }
    Store<&CKBody::position>(work.get(), c.position[current], count);
    Store<&CKBody::velocity>(work.get(), c.velocity, count);
    Store<&CKBody::position>(rates.get(), c.positionRate, count);
    Store<&CKBody::velocity>(rates.get(), c.velocityRate, count);
    if (advance)
        std::copy_n(work.get(), count, bodies.get());
}
