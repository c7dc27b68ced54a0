// Helpers for tests that write or read a text data file in memory.
#pragma once

#include "model/text_cursor.h"
#include "model/text_file.h"
#include "platform/core/file.h"

#include <cstring>
#include <functional>
#include <memory>
#include <string>

// A file that appends what is written to a string the test keeps.
class StringSinkFile : public CFile {
public:
    explicit StringSinkFile(std::string& out) : sink(out) {}
    void Write(const void* data, std::size_t n) override { sink.append(static_cast<const char*>(data), n); }
    void Flush() override {}
    void Close() override {}

private:
    std::string& sink;
};

// The bytes that `write` produces through a root writer with the given label.
inline std::string WrittenText(const std::function<void(CKTextWriter&)>& write,
                               const std::string& label = "") {
    std::string bytes;
    CKTextFile file(std::make_unique<StringSinkFile>(bytes), CKTextFile::writing);
    {
        CKTextWriter root(file, label);
        write(root);
    }
    file.Close();
    return bytes;
}

// A text data file for reading whose contents are `text`.
inline std::unique_ptr<CKTextFile> TextFileOver(const std::string& text) {
    return std::make_unique<CKTextFile>(
        std::make_unique<CMemFile>(std::vector<std::uint8_t>(text.begin(), text.end())), CKTextFile::reading);
}
