// The errors that file and archive operations throw to the command that started them.
#pragma once

#include <stdexcept>
#include <string>

// An archive ran out of data while loading (a file cut short) or met a malformed record.
class CArchiveException : public std::runtime_error {
public:
    enum Cause { endOfFile, badIndex };
    explicit CArchiveException(Cause c)
        : std::runtime_error(c == endOfFile ? "unexpected end of file" : "invalid data"), cause(c) {}
    Cause cause;
};

// The operating system refused a read, a write or a flush (disk full, permission, removed folder).
class CFileException : public std::runtime_error {
public:
    explicit CFileException(const std::string& what) : std::runtime_error(what) {}
};
