// CKBodySystem: the storage of the bodies and the integrator arrays, resizing, copying with the
// range rules of the constants, and the start of a run.
#include "model/body_system.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

void CopyBodies(const CKBody* from, CKBody* to, UINT n) {
    std::copy_n(from, n, to);
}

} // namespace

// During construction the virtual call reaches this class's own Resize, not an override in a
// derived class.
CKBodySystem::CKBodySystem(UINT n) {
    Resize(n);
}

CKBodySystem::CKBodySystem(const CKBodySystem& other)
    : constantG(other.constantG), time(other.time), targetTime(other.targetTime), unitTime(other.unitTime),
      softening(other.softening), mergeOnContact(other.mergeOnContact), lostEnergy(other.lostEnergy) {
    // Resize sets count as well as the arrays, so the copies below can use it.
    Resize(other.count);
    CopyBodies(other.bodies.get(), bodies.get(), count);
    CopyBodies(other.work.get(), work.get(), count);
    CopyBodies(other.rates.get(), rates.get(), count);
}

CKBodySystem& CKBodySystem::operator=(const CKBodySystem& other) {
    if (this == &other)
        return *this;
    // With equal counts the existing arrays are overwritten in place. Otherwise Clear gives the
    // old memory back before Resize asks for the new, so the two sets are not held together.
    if (count != other.count) {
        Clear();
        Resize(other.count);
    }
    CopyBodies(other.bodies.get(), bodies.get(), count);
    CopyBodies(other.work.get(), work.get(), count);
    CopyBodies(other.rates.get(), rates.get(), count);
    // A constant out of range in the other system leaves this system's own value, so the result
    // can differ from the source in these three fields.
    if (kConstantGRange.Contains(other.constantG))
        constantG = other.constantG;
    if (kUnitTimeRange.Contains(other.unitTime))
        unitTime = other.unitTime;
    if (kSofteningRange.Contains(other.softening))
        softening = other.softening;
    mergeOnContact = other.mergeOnContact;
    lostEnergy = other.lostEnergy;
    time = other.time;
    targetTime = other.targetTime;
    return *this;
}

CKBodySystem::~CKBodySystem() {
    Clear();
}

void CKBodySystem::Resize(UINT n) {
    // Every array is had before any is installed, so a failure leaves the system as it was: empty.
    std::unique_ptr<CKBody[]> newBodies, newWork, newRates;
    if (n > 0) {
        newBodies = std::make_unique<CKBody[]>(n);
        newWork = std::make_unique<CKBody[]>(n);
        newRates = std::make_unique<CKBody[]>(n);
    }
    bodies = std::move(newBodies);
    work = std::move(newWork);
    rates = std::move(newRates);
    // The matrix and the columns were sized for the old count, so they go, and a later evaluation
    // allocates them for the new one.
    cubes.reset();
    rateColumns.reset();
    count = n;
}

// Only pointers and plain values change hands, with no allocation and no range check on the
// constants. A pointer into one system's bodies belongs to the other system afterwards.
void CKBodySystem::Swap(CKBodySystem& other) noexcept {
    std::swap(count, other.count);
    bodies.swap(other.bodies);
    work.swap(other.work);
    rates.swap(other.rates);
    cubes.swap(other.cubes);
    rateColumns.swap(other.rateColumns);
    std::swap(constantG, other.constantG);
    std::swap(time, other.time);
    std::swap(targetTime, other.targetTime);
    std::swap(unitTime, other.unitTime);
    std::swap(softening, other.softening);
    std::swap(mergeOnContact, other.mergeOnContact);
    std::swap(lostEnergy, other.lostEnergy);
}

void CKBodySystem::Clear() {
    bodies.reset();
    work.reset();
    rates.reset();
    cubes.reset();
    rateColumns.reset();
    count = 0;
}

void CKBodySystem::SetCount(UINT n) {
    if (n == count || n == 0 || n > kMaxBodies)
        return;
    // Going from 3 bodies to 5 keeps 3 and leaves the last two as default bodies; going from 5 to
    // 3 drops the last two.
    const UINT kept = std::min(n, count);
    // Clear releases the arrays, so what is kept must be copied out first. If memory runs out
    // while these copies are made, the system is still unchanged; after Clear it would be left
    // empty.
    const std::vector<CKBody> savedBodies(bodies.get(), bodies.get() + kept);
    const std::vector<CKBody> savedWork(work.get(), work.get() + kept);
    const std::vector<CKBody> savedRates(rates.get(), rates.get() + kept);
    Clear();
    Resize(n);
    CopyBodies(savedBodies.data(), bodies.get(), kept);
    CopyBodies(savedWork.data(), work.get(), kept);
    CopyBodies(savedRates.data(), rates.get(), kept);
}

// The constants, the rates and the count stay as they are; bodies is the source, so it must
// already hold the starting state.
void CKBodySystem::ResetRun() {
    time = 0.0;
    targetTime = 0.0;
    lostEnergy = 0.0;
    CopyBodies(bodies.get(), work.get(), count);
}

void CKBodySystem::AllocateCubes() {
    // The cast makes the multiplication run in size_t instead of UINT; 9999 bodies need 99980001
    // entries.
    const std::size_t entries = std::size_t(count) * count;
    // The memory comes without being zeroed because the fill below writes every entry. The matrix
    // is installed only at the end, so a failed allocation leaves cubes as it was.
    auto matrix = std::make_unique_for_overwrite<double[]>(entries);
    std::fill_n(matrix.get(), entries, 1.0);
    cubes = std::move(matrix);
}
