// CKBodySystem::ComputeDerivativesInBlocks: the fast evaluation of the rates. It copies the
// positions and G·masses of `work` into the rate columns, lets the kernel compute the velocity rates
// block by block of kRateBlock bodies, spread over the integration pool, and writes each block's
// rates back as the plain loops do: the rate of position is the body's velocity when that is in
// range (otherwise it keeps its previous value), the rate of velocity the kernel's sum.
//
// Every body's sum is computed by one thread in the plain loops' order, so the result is the same
// bit for bit for any number of threads and any split into blocks.
#include "model/body_system.h"

#include "model/integration_settings.h"
#include "model/worker_pool.h"

#include <algorithm>

namespace {

constexpr std::size_t kColumns = 7; // x, y, z, gm in; ax, ay, az out

// Below this many pairs an evaluation stays on the calling thread: waking the workers would cost
// more than they save.
constexpr std::size_t kPairsForThreads = std::size_t(1) << 16;

} // namespace

void CKBodySystem::ComputeDerivativesInBlocks(RateKernel kernel) {
    const std::size_t n = count;
    if (n == 0)
        return;
    const std::size_t padded = (n + kRateBlock - 1) / kRateBlock * kRateBlock;
    if (!rateColumns)
        rateColumns = std::make_unique<double[]>(kColumns * padded); // the padding lanes stay 0
    cubes.reset();

    double* const column = rateColumns.get();
    const CKRateColumns columns{column,
                                column + padded,
                                column + 2 * padded,
                                column + 3 * padded,
                                column + 4 * padded,
                                column + 5 * padded,
                                column + 6 * padded,
                                n,
                                kVectorLimit};
    for (std::size_t i = 0; i < n; ++i) {
        column[i] = work[i].position.x;
        column[padded + i] = work[i].position.y;
        column[2 * padded + i] = work[i].position.z;
        column[3 * padded + i] = work[i].mass.value * constantG;
    }

    auto computeBlock = [&](std::size_t block) {
        const std::size_t first = block * kRateBlock;
        const std::size_t end = std::min(first + kRateBlock, n);
        kernel(columns, first, end);
        for (std::size_t b = first; b < end; ++b) {
            CKBody& rate = rates[b];
            rate.SetPosition(work[b].velocity);
            rate.velocity.Set(columns.ax[b], columns.ay[b], columns.az[b]);
        }
    };
    const std::size_t blocks = padded / kRateBlock;
    if (n * n < kPairsForThreads) {
        for (std::size_t block = 0; block < blocks; ++block)
            computeBlock(block);
    } else {
        IntegrationPool().Run(blocks, computeBlock);
    }
}
