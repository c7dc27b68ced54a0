/*
 * Persists one double as a text line or as archive data. Each override handles the CKValue part
 * first, so loading must keep the order of storing.
 */
#include "model/real.h"

#include "model/text_cursor.h"
#include "platform/core/archive.h"

void CKReal::ReadText(CKTextReader& reader) {
    CKValue::ReadText(reader);
    value = reader.ReadReal();
}

void CKReal::Load(CArchive& archive) {
    CKValue::Load(archive);
    archive >> value;
}

void CKReal::WriteText(CKTextWriter& writer) const {
    CKValue::WriteText(writer);
    writer.Child("値").WriteReal(value);
}

void CKReal::Store(CArchive& archive) const {
    CKValue::Store(archive);
    archive << value;
}
