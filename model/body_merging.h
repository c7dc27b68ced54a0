// Merging on contact: after a tick, bodies that touch become one. The scan takes i ascending and,
// for each, j ascending from i + 1 over the bodies left; bodies i and j touch when their distance is
// at most the sum of their radii. They become one body at index i: the sum of the masses, the
// positions and the velocities weighted by mass, the sum of the volumes (so the density is the
// mass over it). Body j leaves the list, those after it move down one place, and the scan goes on
// at the same j with the merged body. The mass is kept exactly and the momentum to rounding; the
// kinetic and potential energy that a merge takes out is added to the list's lostEnergy, so that
// E + lost stays what the integration makes of it.
//
// The scan runs on the list alone, in one fixed order, so it gives the same result on every
// integration path and thread count.
#pragma once

#include "platform/core/types.h"

#include <vector>

class CKBodyList;

struct CKMerge {
    UINT into;    // the index of the merged body
    UINT removed; // the index, in the list as it was just before, of the body that left
};

// Merges the bodies of `list` that touch; the merges in the order made (none when nothing touched).
// The list's working state equals its bodies afterwards, as after a tick.
std::vector<CKMerge> MergeTouchingBodies(CKBodyList& list);
