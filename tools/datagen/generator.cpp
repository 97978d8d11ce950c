// The generators' registry and the file helpers they share.

#include "tools/datagen/generator.h"

#include "platform/core/paths.h"

#include <filesystem>
#include <fstream>

namespace datagen {

// The list is a local static so that it exists at the first call. RegisterGenerator objects in
// other files run during static initialization, whose order across files is not fixed.
std::vector<GeneratorEntry>& Generators() {
    static std::vector<GeneratorEntry> generators;
    return generators;
}

void MakeFolders(const CString& path) {
    std::error_code error;
    // A folder that already exists is no error here, so callers need not test for it first.
    std::filesystem::create_directories(vyx::NativePath(path), error);
    if (error)
        throw std::runtime_error("cannot create " + Shown(path) + ": " + error.message());
}

void WriteBytes(const CString& path, const std::vector<BYTE>& bytes) {
    std::ofstream out(vyx::NativePath(path), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + Shown(path));
}

std::string Shown(const CString& path) {
    return Utf8FromCp1252(path.str());
}

} // namespace datagen
