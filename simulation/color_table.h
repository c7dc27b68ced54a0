// CKColorTable: the markers and the background colour of one view. With n bodies, marker i < n
// draws body i and marker n the centre of mass. Markers keep their index across a resize, so the
// colours of the bodies that remain are kept and new markers start with the default colour.
//
// The table owns its array of `count` markers; change the count only through SetCount or assignment.
// Both stored forms carry one trail flag for the whole table (the trail of marker 0).
//
// A loaded count is never trusted with memory: no more than kMaxMarkers markers (one per body of
// the largest list and one for the centre of mass) come from a file. Load throws
// CArchiveException(badIndex) for a larger count before anything is allocated. ReadText, which has no
// failure, ignores a larger count the way the body list does: the table keeps its count and reads
// that many colours.
#pragma once

#include "model/body_system.h"
#include "model/value.h"
#include "platform/core/types.h"
#include "simulation/marker.h"

#include <cstdint>
#include <memory>

constexpr std::uint32_t kMaxMarkers = kMaxBodies + 1;

class CKColorTable final : public CKValue {
public:
    // count default markers; the background is the system's window colour at this moment.
    explicit CKColorTable(std::uint32_t count);
    CKColorTable(const CKColorTable& other);
    // Copies every marker whole (colour, trail and last drawn pixel) and the background.
    CKColorTable& operator=(const CKColorTable& other);

    void ReadText(CKTextReader& reader) override;
    void Load(CArchive& archive) override;
    void WriteText(CKTextWriter& writer) const override;
    void Store(CArchive& archive) const override;

    // Resizes to n markers, keeping the first min(count, n) by index; the others are default markers.
    void SetCount(std::uint32_t n);
    // Takes marker `index` out, those after it moving down one place, and returns it.
    CKMarker RemoveMarker(std::uint32_t index);
    // Exchanges markers and background with other; never fails.
    void Swap(CKColorTable& other) noexcept;
    void SetTrail(bool flag);
    // The table's trail setting: marker 0's, or false without markers.
    bool Trail() const;

    std::uint32_t count;
    std::unique_ptr<CKMarker[]> markers;
    COLORREF background;
};
