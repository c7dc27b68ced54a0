// Writing and reading the physics block after a document's fields.
#include "simulation/physics_block.h"

#include "model/body_system.h"
#include "platform/core/archive.h"
#include "platform/core/exceptions.h"

#include <cstdint>

namespace {

// Appends optional physics values to an archive and reads them back behind a tag that tells a
// block from other bytes. The writer and reader must agree on the order: tag, G, unit time,
// softening, flags.
constexpr char kTag[4] = {'K', 'p', 'h', '1'};
constexpr std::uint8_t kMergeFlag = 1;

void Refuse() {
    throw CArchiveException(CArchiveException::badIndex);
}

} // namespace

bool NeedsPhysicsBlock(const CKBodySystem& list) {
    return list.softening != 0.0 || list.mergeOnContact;
}

void StorePhysicsBlock(CArchive& archive, const CKBodySystem& list) {
    archive.Write(kTag, sizeof kTag);
    archive << list.constantG << list.unitTime << list.softening;
    archive << std::uint8_t(list.mergeOnContact ? kMergeFlag : 0);
}

void LoadPhysicsBlock(CArchive& archive, CKBodySystem& list) {
    if (archive.AtEnd())
        return;
    // Byte by byte, so that what is not a block is left unread, as before there were blocks.
    for (const char expected : kTag) {
        // A mismatch returns with the list untouched, but the bytes compared so far have been
        // consumed.
        std::uint8_t byte = 0;
        archive >> byte;
        if (char(byte) != expected)
            return;
    }
    double constantG = 0.0;
    double unitTime = 0.0;
    double softening = 0.0;
    std::uint8_t flags = 0;
    archive >> constantG >> unitTime >> softening >> flags;
    // Every check comes before the first assignment, so a refused block changes nothing in the
    // list. A flags byte of 3, for example, leaves 2 after masking and is refused.
    if (!kConstantGRange.Contains(constantG) || !kUnitTimeRange.Contains(unitTime) ||
        !kSofteningRange.Contains(softening) || (flags & ~kMergeFlag) != 0 || !archive.AtEnd())
        Refuse();
    list.constantG = constantG;
    list.unitTime = unitTime;
    list.softening = softening;
    list.mergeOnContact = (flags & kMergeFlag) != 0;
}
