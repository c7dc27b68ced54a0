/*
 * Lays a tree of labels over the flat lines of a CKTextFile. Reads pass straight to the file,
 * while every write first flushes the pending label, then indents, then writes its line.
 */
#include "model/text_cursor.h"

#include "model/text_file.h"

double CKTextReader::ReadReal() {
    return file->ReadReal();
}
std::int32_t CKTextReader::ReadLong() {
    return file->ReadLong();
}
bool CKTextReader::ReadBool() {
    return file->ReadBool();
}

CKTextWriter::CKTextWriter(CKTextFile& f, std::string rootLabel) : CKTextWriter(f, 0, std::move(rootLabel)) {}

CKTextWriter::CKTextWriter(CKTextFile& f, WORD d, std::string childLabel)
    : CKTextReader(f), depth(d), label(std::move(childLabel)) {}

// Flushes only this writer's label; the child's waits for its own first write or child. Labels
// therefore come out parent first.
CKTextWriter CKTextWriter::Child(std::string childLabel) {
    CKTextWriter child(*file, WORD(depth + 1), std::move(childLabel));
    FlushLabel();
    return child;
}

// The flag drops even for an empty label, which writes nothing, not even indentation.
void CKTextWriter::FlushLabel() {
    if (!pending)
        return;
    pending = false;
    if (!label.empty()) {
        file->WriteIndent(depth);
        file->WriteComment(label);
    }
}

void CKTextWriter::WriteComment(const std::string& text) {
    FlushLabel();
    file->WriteIndent(depth);
    file->WriteComment(text);
}

void CKTextWriter::WriteReal(double value) {
    FlushLabel();
    file->WriteIndent(depth);
    file->WriteReal(value);
}

void CKTextWriter::WriteUnsigned(std::uint32_t value) {
    FlushLabel();
    file->WriteIndent(depth);
    file->WriteUnsigned(value);
}

void CKTextWriter::WriteBool(bool value) {
    FlushLabel();
    file->WriteIndent(depth);
    file->WriteBool(value);
}
