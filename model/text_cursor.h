// CKTextReader and CKTextWriter: the reading and the labelled writing cursor over a text data file.
//
// A writer is a node of a labelled tree: its label is written as a comment line when its first child
// is created or its first line is written, at most once, and never when empty. Data lines and the
// label stand at the writer's depth (one TAB per level). Writers are short-lived stack objects; a
// composite makes one child per member with Child() and passes it on.
//
// Reading is positional: data lines are taken in file order, comments and labels are skipped, and
// past the end every read gives 0, 0.0 or false. A root writer over a file opened for reading serves
// as the reader.
#pragma once

#include "platform/core/types.h"

#include <cstdint>
#include <string>

class CKTextFile;

class CKTextReader {
public:
    explicit CKTextReader(CKTextFile& f) : file(&f) {}

    double ReadReal();
    std::int32_t ReadLong();
    bool ReadBool();

protected:
    CKTextFile* file;
};

class CKTextWriter : public CKTextReader {
public:
    // A root writer: depth 0, label pending. Labels are UTF-8; the file writes them in CP932.
    CKTextWriter(CKTextFile& f, std::string label);
    CKTextWriter(CKTextWriter&&) = default;
    CKTextWriter(const CKTextWriter&) = delete;
    CKTextWriter& operator=(const CKTextWriter&) = delete;

    // A writer one level deeper; creating it emits this writer's pending label.
    CKTextWriter Child(std::string childLabel);

    void FlushLabel();
    void WriteComment(const std::string& text);
    void WriteReal(double value);
    void WriteUnsigned(std::uint32_t value);
    void WriteBool(bool value);

private:
    CKTextWriter(CKTextFile& f, WORD d, std::string childLabel);

    WORD depth;
    std::string label;
    bool pending = true;
};
