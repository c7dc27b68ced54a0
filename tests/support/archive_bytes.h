// Helpers for tests that store a value into memory and load one from given bytes.
#pragma once

#include "model/value.h"
#include "platform/core/archive.h"
#include "platform/core/file.h"

#include <cstdint>
#include <cstring>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

inline Bytes Stored(const CKValue& value) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    value.Store(ar);
    ar.Close();
    return file.Data();
}

inline void LoadFrom(const Bytes& bytes, CKValue& value) {
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    value.Load(ar);
}

// Little-endian fields, appended in order.
inline void AppendU32(Bytes& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(std::uint8_t(v >> (8 * i)));
}

inline void AppendDouble(Bytes& out, double v) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    for (int i = 0; i < 8; ++i)
        out.push_back(std::uint8_t(bits >> (8 * i)));
}
