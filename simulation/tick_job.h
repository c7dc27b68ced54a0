// CKTickJob: one tick of a run, integrated on a copy of the simulation's current bodies. The copy
// holds the whole integrator state (bodies, working arrays, constants and clock), so advancing it
// gives the same bits as advancing the current list in place; because nothing else reads it, another
// thread can advance it while the simulation is drawn, saved and edited. The simulation takes the
// result back with CKSimulation::FinishTick.
#pragma once

#include "model/body_list.h"
#include "model/body_merging.h"

#include <cstdint>
#include <exception>
#include <vector>

struct CKTickJob {
    CKTickJob(const CKBodyList& from, std::uint64_t fromGeneration)
        : bodies(from), generation(fromGeneration) {}

    // One integrator tick of `bodies`, and the merges of the bodies that then touch when the list
    // merges on contact. A failure (no memory) is kept in `failure`.
    void Compute() noexcept;

    CKBodyList bodies;
    std::vector<CKMerge> merges;
    const std::uint64_t generation; // the simulation's generation of the bodies copied
    std::exception_ptr failure;
};
