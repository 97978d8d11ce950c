#pragma once
// The sample-data generator is a set of independent generators, each of
// which writes one part of the CD folder or the installed folder. A
// generator registers itself with a RegisterGenerator object in its own file.

#include "platform/core/cstring.h"

#include <functional>
#include <vector>

namespace datagen {

struct Folders {
    CString source;  // the repository's data/ folder
    CString cd;      // the CD folder being written
    CString install; // the empty installed folder being written
};

// A generator throws std::runtime_error with a clear message when it fails.
using Generator = std::function<void(const Folders&)>;

struct GeneratorEntry {
    const char* name;
    Generator run;
};

std::vector<GeneratorEntry>& Generators();

struct RegisterGenerator {
    RegisterGenerator(const char* name, Generator run) {
        Generators().push_back({name, std::move(run)});
    }
};

// Creates `path` and any missing parents; throws on failure.
void MakeFolders(const CString& path);
// Writes `bytes` as the whole file at `path`; throws on failure.
void WriteBytes(const CString& path, const std::vector<BYTE>& bytes);

} // namespace datagen
