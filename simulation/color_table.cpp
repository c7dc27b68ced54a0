// Resizing, filling and serializing a view's colour table.
#include "simulation/color_table.h"

#include "model/text_cursor.h"
#include "platform/core/archive.h"
#include "platform/core/exceptions.h"
#include "platform/core/system.h"

#include <algorithm>
#include <string>
#include <utility>

// Keeps one view's markers in an owned array whose length must match count, and moves them to and
// from text and archives. Resizing, copying and removal all keep that match, and the loops over
// the markers rely on it. Both stored forms put the count and a single trail flag before the
// markers, so the readers size the array first and then copy the flag into each marker.
CKColorTable::CKColorTable(std::uint32_t n)
    : count(n), markers(std::make_unique<CKMarker[]>(n)), background(GetSysColor(COLOR_WINDOW)) {}

// Delegating first gives the new table an array of the right length, so the assignment finds equal
// counts and only copies.
CKColorTable::CKColorTable(const CKColorTable& other) : CKColorTable(other.count) {
    *this = other;
}

CKColorTable& CKColorTable::operator=(const CKColorTable& other) {
    if (this == &other)
        return *this;
    CKValue::operator=(other);
    if (count != other.count) {
        // The array is allocated before count changes, so a failed allocation leaves the old array
        // and its count together.
        markers = std::make_unique<CKMarker[]>(other.count);
        count = other.count;
    }
    std::copy_n(other.markers.get(), count, markers.get());
    background = other.background;
    return *this;
}

void CKColorTable::Swap(CKColorTable& other) noexcept {
    std::swap(count, other.count);
    markers.swap(other.markers);
    std::swap(background, other.background);
}

void CKColorTable::SetCount(std::uint32_t n) {
    if (n == count)
        return;
    auto resized = std::make_unique<CKMarker[]>(n);
    std::copy_n(markers.get(), std::min(count, n), resized.get());
    markers = std::move(resized);
    count = n;
}

CKMarker CKColorTable::RemoveMarker(std::uint32_t index) {
    const CKMarker gone = markers[index];
    // The index must be below count. With 4 markers and index 1, markers 2 and 3 move to places 1
    // and 2, and the resize to 3 drops the leftover last one. Copying forward suits this overlap
    // because the target starts before the source.
    std::copy(markers.get() + index + 1, markers.get() + count, markers.get() + index);
    SetCount(count - 1);
    return gone;
}

void CKColorTable::SetTrail(bool flag) {
    std::for_each_n(markers.get(), count, [flag](CKMarker& marker) { marker.trail = flag; });
}

bool CKColorTable::Trail() const {
    return count > 0 ? markers[0].trail : false;
}

void CKColorTable::ReadText(CKTextReader& reader) {
    CKValue::ReadText(reader);
    const auto n = std::uint32_t(reader.ReadLong());
    const bool trail = reader.ReadBool();
    if (n <= kMaxMarkers)
        SetCount(n);
    // The loop runs to count, not n, so it stays inside the array when the resize was skipped.
    for (std::uint32_t i = 0; i < count; ++i) {
        markers[i].ReadText(reader);
        markers[i].trail = trail;
    }
    background = COLORREF(reader.ReadLong());
}

void CKColorTable::Load(CArchive& archive) {
    CKValue::Load(archive);
    std::uint32_t n = 0;
    archive >> n;
    if (n > kMaxMarkers)
        throw CArchiveException(CArchiveException::badIndex);
    std::uint8_t flag = 0;
    archive >> flag;
    SetCount(n);
    // The order of reads must mirror Store: count, flag, markers, background.
    for (std::uint32_t i = 0; i < count; ++i) {
        markers[i].Load(archive);
        markers[i].trail = flag != 0;
    }
    archive >> background;
}

void CKColorTable::WriteText(CKTextWriter& writer) const {
    CKValue::WriteText(writer);
    writer.Child("個数").WriteUnsigned(count);
    writer.Child("軌跡").WriteBool(Trail());
    for (std::uint32_t i = 0; i < count; ++i) {
        CKTextWriter child = writer.Child("No." + std::to_string(i + 1));
        markers[i].WriteText(child);
    }
    writer.Child("背景色").WriteUnsigned(background);
}

void CKColorTable::Store(CArchive& archive) const {
    CKValue::Store(archive);
    archive << count << std::uint8_t(Trail() ? 1 : 0);
    for (std::uint32_t i = 0; i < count; ++i)
        markers[i].Store(archive);
    archive << background;
}
