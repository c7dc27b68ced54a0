// The stored forms of CKScreen. Reading fills temporaries first and then goes through
// SetWorldAndView, so the derived mapping and eyes always follow the values read, and an empty stored
// view rectangle leaves the current one in place. The view rectangle's archive form is one raw block
// of four little-endian 32-bit integers, left, top, right, bottom.
#include "display/screen.h"

#include "model/text_cursor.h"
#include "platform/core/archive.h"

#include <array>

namespace {

constexpr std::size_t kRawRectSize = 16;

void StoreRawRect(CArchive& archive, const RECT& rect) {
    std::array<std::uint8_t, kRawRectSize> bytes{};
    const LONG fields[4] = {rect.left, rect.top, rect.right, rect.bottom};
    for (std::size_t i = 0; i < 4; ++i)
        for (std::size_t b = 0; b < 4; ++b)
            bytes[i * 4 + b] = std::uint8_t(std::uint32_t(fields[i]) >> (8 * b));
    archive.Write(bytes.data(), bytes.size());
}

RECT LoadRawRect(CArchive& archive) {
    std::array<std::uint8_t, kRawRectSize> bytes{};
    archive.Read(bytes.data(), bytes.size());
    LONG fields[4] = {};
    for (std::size_t i = 0; i < 4; ++i) {
        std::uint32_t word = 0;
        for (std::size_t b = 0; b < 4; ++b)
            word |= std::uint32_t(bytes[i * 4 + b]) << (8 * b);
        fields[i] = LONG(word);
    }
    return RECT{fields[0], fields[1], fields[2], fields[3]};
}

} // namespace

void CKScreen::ReadText(CKTextReader& reader) {
    CKValue::ReadText(reader);
    const std::int32_t readMode = reader.ReadLong();
    CKRealRect readWorld;
    readWorld.ReadText(reader);
    RECT readView;
    ReadIntRect(reader, readView);
    screenPosition = reader.ReadReal();
    eyeDistance = reader.ReadReal();
    eyeSeparation = reader.ReadReal();
    mode = readMode;
    SetWorldAndView(readWorld, readView);
}

void CKScreen::Load(CArchive& archive) {
    CKValue::Load(archive);
    std::int32_t readMode = 0;
    archive >> readMode;
    CKRealRect readWorld;
    readWorld.Load(archive);
    const RECT readView = LoadRawRect(archive);
    archive >> screenPosition >> eyeDistance >> eyeSeparation;
    mode = readMode;
    SetWorldAndView(readWorld, readView);
}

void CKScreen::WriteText(CKTextWriter& writer) const {
    CKValue::WriteText(writer);
    writer.Child("ﾓｰﾄﾞ").WriteUnsigned(std::uint32_t(mode));
    {
        CKTextWriter worldWriter = writer.Child("ﾜｰﾙﾄﾞ");
        world.WriteText(worldWriter);
    }
    {
        CKTextWriter viewWriter = writer.Child("ﾋﾞｭｰ");
        WriteIntRect(viewWriter, viewRect);
    }
    writer.Child("ｽｸﾘｰﾝの位置").WriteReal(screenPosition);
    writer.Child("目のｽｸﾘｰﾝからの距離").WriteReal(eyeDistance);
    writer.Child("両眼の離れ").WriteReal(eyeSeparation);
}

void CKScreen::Store(CArchive& archive) const {
    CKValue::Store(archive);
    archive << mode;
    world.Store(archive);
    StoreRawRect(archive, viewRect);
    archive << screenPosition << eyeDistance << eyeSeparation;
}
