// CKBodyList: the stored forms of the list, the tick, and the totals over its bodies.
#include "model/body_list.h"

#include "model/text_cursor.h"
#include "platform/core/archive.h"

#include <cmath>
#include <cstdio>

namespace {

// Sets the stored count, then loads every body through one scratch body made before the loop: a
// member that a body's check rejects keeps the value it had in the previous body read.
template <typename ReadBody> void LoadList(CKBodyList& list, UINT storedCount, ReadBody readBody) {
    // Arrays are sized by list.count, so the loop runs to that and not to storedCount: with 3
    // bodies in the list and a stored count of 20000, SetCount does nothing and three bodies are
    // read.
    list.SetCount(storedCount);
    CKBody scratch;
    for (UINT i = 0; i < list.count; ++i) {
        readBody(scratch);
        list.bodies[i] = scratch;
    }
    // The loop fills bodies only. ResetRun copies them into work and zeroes the clock, so it has
    // to come after the last body is read.
    list.ResetRun();
}

} // namespace

void CKBodyList::ReadText(CKTextReader& reader) {
    CKValue::ReadText(reader);
    // A count of -1 becomes 4294967295 here, which is above kMaxBodies, so SetCount ignores it.
    const UINT storedCount = static_cast<UINT>(reader.ReadLong());
    LoadList(*this, storedCount, [&reader](CKBody& body) { body.ReadText(reader); });
}

void CKBodyList::Load(CArchive& archive) {
    CKValue::Load(archive);
    UINT storedCount = 0;
    archive >> storedCount;
    LoadList(*this, storedCount, [&archive](CKBody& body) { body.Load(archive); });
}

void CKBodyList::WriteText(CKTextWriter& writer) const {
    CKValue::WriteText(writer);
    writer.Child("個数").WriteUnsigned(count);
    for (UINT i = 1; i <= count; ++i) {
        // Room for "No.", the ten digits of the largest 32-bit count and the terminator, 14
        // characters in all.
        char label[16];
        std::snprintf(label, sizeof label, "No.%lu", static_cast<unsigned long>(i));
        CKTextWriter child = writer.Child(label);
        bodies[i - 1].WriteText(child);
    }
}

void CKBodyList::Store(CArchive& archive) const {
    CKValue::Store(archive);
    archive << count;
    for (UINT i = 0; i < count; ++i)
        bodies[i].Store(archive);
}

// Advance runs to the target set by the tick before. With a unitTime of 0.5 the first tick after
// ResetRun goes from 0 to 0, the second from 0 to 0.5.
void CKBodyList::Tick() {
    Advance();
    targetTime = targetTime + unitTime;
}

CKVector3 CKBodyList::TotalMomentum() const {
    CKVector3 total(0.0, 0.0, 0.0);
    for (UINT i = 0; i < count; ++i)
        total += bodies[i].Momentum();
    return total;
}

CKReal CKBodyList::TotalKineticEnergy() const {
    double total = 0.0;
    for (UINT i = 0; i < count; ++i)
        total = total + bodies[i].KineticEnergy().value;
    return CKReal(total);
}

CKReal CKBodyList::TotalPotentialEnergy() const {
    const double softening2 = softening * softening;
    double sum = 0.0;
    for (UINT i = 0; i < count; ++i)
        for (UINT j = i + 1; j < count; ++j) {
            const double r =
                softening == 0.0
                    ? bodies[i].DistanceTo(bodies[j]).value
                    : std::sqrt((bodies[i].position - bodies[j].position).LengthSquared() + softening2);
            // With a softening of 2, two bodies at the same place have r = 2 and count; with no
            // softening their r is 0 and the pair is skipped, which avoids the division by zero.
            if (r != 0.0)
                sum = sum + bodies[i].mass.value * bodies[j].mass.value / r;
        }
    return CKReal(-constantG * sum);
}

// Masses 1 and 3 at x = 0 and x = 4 give a weighted sum of 12 over a total of 4, so the centre is
// at x = 3.
CKVector3 CKBodyList::CentreOfMass() const {
    CKVector3 weighted(0.0, 0.0, 0.0);
    double totalMass = 0.0;
    for (UINT i = 0; i < count; ++i) {
        weighted += bodies[i].position * bodies[i].mass;
        totalMass = totalMass + bodies[i].mass.value;
    }
    return weighted / CKReal(totalMass);
}
