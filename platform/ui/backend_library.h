#pragma once
// The layer's back-end libraries: the printers (platform/ui/print_backend.h)
// and sound and movies (platform/ui/media_backend.h) live in libraries of
// their own beside the programs, loaded the first time a program prints or
// plays something. A program's start then loads only the toolkit's widgets,
// and a program that never prints or plays never loads the rest.
//
// A library that cannot be loaded (missing, damaged, of another version) is
// said once in a message box naming the file and the reason; the program
// goes on without what it brings.

#include <filesystem>

namespace vyx {

class IPrintBackend;
class IMediaBackend;

// The folder the libraries are looked for in: the one SetBackendFolder
// chose, else the running program's own folder.
std::filesystem::path BackendFolder();
// Looks in `folder` from now on (empty: the program's own folder again) and
// forgets what was loaded or failed, so the next use loads from there.
// Programs outside the program folder (the tests, the benchmarks) point it
// at that folder.
void SetBackendFolder(const std::filesystem::path& folder);

// The back-ends, loaded on their first use; nullptr when the library cannot
// be loaded.
IPrintBackend* PrintBackend();
IMediaBackend* MediaBackend();

} // namespace vyx
