#pragma once
// The sample-data generator is a set of independent generators, each of
// which writes one part of the CD folder or the installed folder. A
// generator registers itself with a RegisterGenerator object in its own file.

#include "platform/core/archive.h"
#include "platform/core/collections.h"
#include "platform/core/cstring.h"
#include "platform/core/file.h"

#include <stdexcept>

#include <functional>
#include <string>
#include <vector>

namespace datagen {

struct Folders {
    CString source;  // the repository's data/ folder
    CString cd;      // the CD folder being written
    CString install; // the empty installed folder being written
};

// A generator throws std::runtime_error with a clear message when it fails.
using Generator = std::function<void(const Folders&)>;

// Late generators run after all the others: they read what those wrote.
enum class Phase { normal, late };

struct GeneratorEntry {
    const char* name;
    Generator run;
    Phase phase = Phase::normal;
};

std::vector<GeneratorEntry>& Generators();

struct RegisterGenerator {
    RegisterGenerator(const char* name, Generator run, Phase phase = Phase::normal) {
        Generators().push_back({name, std::move(run), phase});
    }
};

// A path of the programs' form as a message shows it: the system's bytes,
// so a folder of any name reads as the user named it.
std::string Shown(const CString& path);
// Creates `path` and any missing parents; throws on failure.
void MakeFolders(const CString& path);
// Writes `bytes` as the whole file at `path`; throws on failure.
void WriteBytes(const CString& path, const std::vector<BYTE>& bytes);

// Writes a file through an archive; throws on failure.
template <class Write> void WriteArchive(const CString& path, Write write) {
    CFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite))
        throw std::runtime_error("cannot write " + Shown(path));
    CArchive ar(&file, CArchive::store);
    write(ar);
    ar.Close();
    file.Close();
}

// A data store's index: the display names, then the data-file names.
inline void WriteStoreIndex(const CString& path, CStringArray& names, CStringArray& files) {
    WriteArchive(path, [&](CArchive& ar) {
        names.Serialize(ar);
        files.Serialize(ar);
    });
}

// An empty data store: `folder` and its index file `indexName` listing nothing.
inline void WriteEmptyStore(const CString& folder, const char* indexName) {
    MakeFolders(folder);
    CStringArray none;
    CStringArray noFiles;
    WriteStoreIndex(folder + "/" + indexName, none, noFiles);
}

} // namespace datagen
