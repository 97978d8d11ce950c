// The rule tables: every source of data/tables becomes the table file of the
// same name in the CD folder's Tables folder.

#include "platform/core/paths.h"
#include "tools/datagen/generator.h"
#include "tools/datagen/table_source.h"

#include <algorithm>
#include <filesystem>

namespace {

void WriteTableFiles(const datagen::Folders& folders) {
    namespace fs = std::filesystem;
    const fs::path source = vyx::NativePath(folders.source) / "tables";
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(source)) {
        if (entry.path().extension() == ".tsv")
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    const CString target = folders.cd + "/Tables";
    datagen::MakeFolders(target);
    for (const fs::path& file : files) {
        auto rows = datagen::ReadTableSource(file);
        datagen::WriteBytes(target + "/" + vyx::ProgramPath(file.stem()) + ".tbl",
                            datagen::TableFileBytes(rows));
    }
}

datagen::RegisterGenerator registerTableFiles("rule tables", WriteTableFiles);

} // namespace
