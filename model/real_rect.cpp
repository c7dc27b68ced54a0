/*
 * Moves rectangles to and from text and binary archives. Text reading goes by position and skips
 * labels, so each reader must take the edges in its writer's order: the real rectangle puts bottom
 * before right, the integer one right before bottom.
 */
#include "model/real_rect.h"

#include "model/text_cursor.h"
#include "platform/core/archive.h"

void CKRealRect::ReadText(CKTextReader& reader) {
    CKValue::ReadText(reader);
    left = reader.ReadReal();
    top = reader.ReadReal();
    bottom = reader.ReadReal();
    right = reader.ReadReal();
}

void CKRealRect::Load(CArchive& archive) {
    CKValue::Load(archive);
    archive >> left >> top >> bottom >> right;
}

void CKRealRect::WriteText(CKTextWriter& writer) const {
    CKValue::WriteText(writer);
    writer.Child("左").WriteReal(left);
    writer.Child("上").WriteReal(top);
    writer.Child("下").WriteReal(bottom);
    writer.Child("右").WriteReal(right);
}

void CKRealRect::Store(CArchive& archive) const {
    CKValue::Store(archive);
    archive << left << top << bottom << right;
}

void WriteIntRect(CKTextWriter& writer, const RECT& rect) {
    writer.Child("Left").WriteUnsigned(UINT(rect.left));
    writer.Child("Top").WriteUnsigned(UINT(rect.top));
    writer.Child("Right").WriteUnsigned(UINT(rect.right));
    writer.Child("Bottom").WriteUnsigned(UINT(rect.bottom));
}

// Undoes the unsigned form: an edge of -1 is written as 4294967295, and ReadLong wraps that back
// to -1.
void ReadIntRect(CKTextReader& reader, RECT& rect) {
    rect.left = reader.ReadLong();
    rect.top = reader.ReadLong();
    rect.right = reader.ReadLong();
    rect.bottom = reader.ReadLong();
}
