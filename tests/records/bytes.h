#pragma once
// Hand-built byte fixtures: little-endian integers, floats and strings with
// the archive's length prefix, appended one item at a time, so that a test
// spells out a file's layout itself instead of trusting the code under test.

#include "platform/core/archive.h"
#include "platform/core/file.h"

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

struct Bytes {
    std::vector<BYTE> data;

    Bytes& u8(unsigned v) {
        data.push_back(static_cast<BYTE>(v));
        return *this;
    }
    Bytes& u16(unsigned v) { return u8(v & 0xFF).u8((v >> 8) & 0xFF); }
    Bytes& i32(std::int32_t v) {
        auto u = static_cast<std::uint32_t>(v);
        return u16(u & 0xFFFF).u16(u >> 16);
    }
    Bytes& f32(float v) { return i32(std::bit_cast<std::int32_t>(v)); }
    Bytes& chars(const std::string& s) {
        data.insert(data.end(), s.begin(), s.end());
        return *this;
    }
    // An archive string: one length byte below 255, else FF and two bytes.
    Bytes& str(const std::string& s) {
        if (s.size() < 255)
            u8(static_cast<unsigned>(s.size()));
        else
            u8(0xFF).u16(static_cast<unsigned>(s.size()));
        return chars(s);
    }
    // The count of a list (below 65535).
    Bytes& count(unsigned n) { return u16(n); }
    // A class record: FF FF, schema, name length, name.
    Bytes& newClass(unsigned schema, const std::string& name) {
        return u16(0xFFFF).u16(schema).u16(static_cast<unsigned>(name.size())).chars(name);
    }
    Bytes& append(const Bytes& other) {
        data.insert(data.end(), other.data.begin(), other.data.end());
        return *this;
    }
};

// Stores `write` into memory and returns the bytes.
template <class F> std::vector<BYTE> StoreBytes(F write) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        write(ar);
        ar.Close();
    }
    return file.Bytes();
}

// Loads from `bytes` with `read`.
template <class F> void LoadBytes(const std::vector<BYTE>& bytes, F read) {
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    read(ar);
}
