#include "platform/ui/backend_library.h"

#include "platform/core/message_box.h"
#include "platform/core/paths.h"
#include "platform/ui/media_backend.h"
#include "platform/ui/print_backend.h"
#include "platform/ui/qt_text.h"

#include <QString>

#include <dlfcn.h>

#include <optional>
#include <string>
#include <system_error>

namespace vyx {

namespace {

std::filesystem::path& ChosenFolder() {
    static std::filesystem::path folder;
    return folder;
}

std::filesystem::path ProgramFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path();
}

// One library's state: not tried yet, or its back-end (nullptr: failed).
template <class Backend> std::optional<Backend*>& Loaded() {
    static std::optional<Backend*> backend;
    return backend;
}

// Loads lib<name>.so from the back-end folder, with every symbol bound at
// once (a library that does not fit the toolkit fails here, not later), and
// asks its entry point for the back-end of `version`. The library is never
// unloaded, so the back-end stays valid to the end of the program.
template <class Backend>
Backend* Load(const char* name, const char* entry, int version, CString& error) {
    const std::filesystem::path file = BackendFolder() / ("lib" + std::string(name) + ".so");
    void* library = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        error = ProgramFormOfSystemName(::dlerror()); // names the file as it is
        return nullptr;
    }
    using Entry = Backend* (*)(int);
    const auto start = reinterpret_cast<Entry>(::dlsym(library, entry));
    if (!start) {
        error = ProgramFormOfSystemName(::dlerror());
        return nullptr;
    }
    Backend* backend = start(version);
    if (!backend)
        error = ProgramPath(file) + " was built for another version of the program.";
    return backend;
}

template <class Backend>
Backend* LoadOnce(const char* name, const char* entry, int version, const char* what) {
    std::optional<Backend*>& loaded = Loaded<Backend>();
    if (!loaded) {
        CString error;
        loaded = Load<Backend>(name, entry, version, error);
        if (!*loaded) {
            const CString message =
                CString(what) + " is not available: its library could not be loaded.\n\n" + error;
            AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
        }
    }
    return *loaded;
}

} // namespace

std::filesystem::path BackendFolder() {
    return ChosenFolder().empty() ? ProgramFolder() : ChosenFolder();
}

void SetBackendFolder(const std::filesystem::path& folder) {
    ChosenFolder() = folder;
    Loaded<IPrintBackend>().reset();
    Loaded<IMediaBackend>().reset();
}

IPrintBackend* PrintBackend() {
    return LoadOnce<IPrintBackend>("vyx_print", kPrintBackendEntry, kPrintBackendVersion,
                                   "Printing");
}

IMediaBackend* MediaBackend() {
    return LoadOnce<IMediaBackend>("vyx_media", kMediaBackendEntry, kMediaBackendVersion,
                                   "Sound and movie playing");
}

} // namespace vyx
