#pragma once
// Entries a test adds to a store the way the programs add records: the file
// is written before the entry is listed. The bytes are the test's own (a
// damaged record, an empty file, a name the store's rebuild reads back).

#include "platform/core/paths.h"
#include "records/data_store.h"

#include <fstream>
#include <string>
#include <vector>

// Lists `name` in `store` with a file that holds `bytes`; the file's path,
// or empty when nothing was added.
inline CString AddEntryHolding(CFileList& store, const CString& name,
                               const std::vector<BYTE>& bytes) {
    return store.AddEntry(name, [&bytes](const CString& path) {
        std::ofstream out(vyx::NativePath(path), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        out.close();
        return out ? TRUE : FALSE;
    });
}

// The name as an archive string (below 255 characters), which is how the
// records of every kind but bundles open: a rebuild of the index reads it
// back as the entry's name.
inline std::vector<BYTE> NameRecord(const CString& name) {
    const std::string text = name.str();
    std::vector<BYTE> bytes{static_cast<BYTE>(text.size())};
    bytes.insert(bytes.end(), text.begin(), text.end());
    return bytes;
}

// Lists `name` with a file that opens with the name; its path, or empty.
inline CString AddNamedEntry(CFileList& store, const CString& name) {
    return AddEntryHolding(store, name, NameRecord(name));
}

// Lists the store's entries again under `names` (one for each entry, in
// index order), each keeping its data file: an index as one written before
// an addition checked the name, which may list one name twice. The records
// are added under names of their own first, so that no refusal stands in
// the way.
inline void RelistUnder(int kind, const std::vector<std::string>& names) {
    CFileList store(kind);
    std::vector<BYTE> index;
    const auto count = [&index](std::size_t n) {
        index.push_back(static_cast<BYTE>(n & 0xFF));
        index.push_back(static_cast<BYTE>((n >> 8) & 0xFF));
    };
    const auto text = [&index](const std::string& s) {
        index.push_back(static_cast<BYTE>(s.size()));
        index.insert(index.end(), s.begin(), s.end());
    };
    count(names.size());
    for (const std::string& name : names)
        text(name);
    const records::NameList& files = store.GetFileNames();
    count(static_cast<std::size_t>(files.GetSize()));
    for (const CString& file : files)
        text(file.str());
    std::ofstream out(vyx::NativePath(store.GetIndexPath()), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(index.data()),
              static_cast<std::streamsize>(index.size()));
}
