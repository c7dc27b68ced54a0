// The scan for touching bodies and the merge of two of them.
#include "model/body_merging.h"

#include "model/body_list.h"
#include "model/energy_check.h"

#include <algorithm>

namespace {

// (a·ma + b·mb) / m per component; a when m is 0, where there is nothing to weigh.
CKVector3 Weighted(const CKVector3& a, double ma, const CKVector3& b, double mb, double m) {
    if (m == 0.0)
        return a;
    return CKVector3((a.x * ma + b.x * mb) / m, (a.y * ma + b.y * mb) / m, (a.z * ma + b.z * mb) / m);
}

// Body j into body i.
CKBody Merged(const CKBody& i, const CKBody& j) {
    const double mi = i.mass.value;
    const double mj = j.mass.value;
    const double m = mi + mj;
    const double volume = i.Volume().value + j.Volume().value;
    // Starting from a copy of i means that a position, velocity or density which a setter refuses
    // stays as body i had it.
    CKBody merged = i;
    merged.mass = m;
    merged.SetPosition(Weighted(i.position, mi, j.position, mj, m));
    merged.SetVelocity(Weighted(i.velocity, mi, j.velocity, mj, m));
    // Mass 2 at density 1 and mass 6 at density 3 have volumes 2 and 2, so the merged density is 8
    // / 4 = 2. Without a positive volume, i's density stays.
    if (volume > 0.0)
        merged.SetDensity(CKReal(m / volume));
    return merged;
}

// A NaN distance or radius makes the comparison false, so such a pair is not merged.
bool Touch(const CKBody& a, const CKBody& b) {
    return a.DistanceTo(b).value <= a.Radius().value + b.Radius().value;
}

} // namespace

std::vector<CKMerge> MergeTouchingBodies(CKBodyList& list) {
    std::vector<CKMerge> merges;
    double before = 0.0;
    UINT n = list.count;
    for (UINT i = 0; i < n; ++i) {
        // j moves on only when the pair does not touch, because after a merge the next body has
        // moved down to index j.
        for (UINT j = i + 1; j < n;) {
            if (!Touch(list.bodies[i], list.bodies[j])) {
                ++j;
                continue;
            }
            // This must be taken before the first merge alters the list, while count still covers
            // every body. A scan without contact skips the cost of the pair sum.
            if (merges.empty())
                before = ComputeEnergy(list).total;
            list.bodies[i] = Merged(list.bodies[i], list.bodies[j]);
            // In rates, position holds the rate of change of position, which is the velocity the
            // merged body has just been given.
            list.rates[i].position = list.bodies[i].velocity;
            std::copy(list.bodies.get() + j + 1, list.bodies.get() + n, list.bodies.get() + j);
            std::copy(list.rates.get() + j + 1, list.rates.get() + n, list.rates.get() + j);
            --n;
            merges.push_back({i, j});
        }
    }
    if (merges.empty())
        return merges;
    // n is at least 1, since body i stays, and below count, so SetCount acts. It must precede
    // ComputeEnergy, which would otherwise also count the leftover bodies past n.
    list.SetCount(n);
    std::copy_n(list.bodies.get(), n, list.work.get());
    list.lostEnergy = list.lostEnergy + (before - ComputeEnergy(list).total);
    return merges;
}
