// Compiles data/catalogue into the CD folder's "\Cid\" store: the index
// "index.cid" and one data file per category, each holding the category's
// name and its records. The installed folder gets an empty "\Custom\" store
// for the users' own items.

#include "platform/core/archive.h"
#include "platform/core/collections.h"
#include "platform/core/file.h"
#include "platform/core/paths.h"
#include "records/item_catalogue.h"
#include "tools/datagen/catalogue_source.h"
#include "tools/datagen/generator.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace datagen {

namespace {

// The data-file name of a category: its code in eight digits.
CString DataFileName(int code) {
    char name[16];
    std::snprintf(name, sizeof name, "%08d.dat", code);
    return name;
}

void BuildCatalogue(const Folders& folders) {
    const std::filesystem::path source = vyx::NativePath(folders.source) / "catalogue";
    const CString cid = vyx::ProgramPath(vyx::NativePath(folders.cd) / "Cid");
    MakeFolders(cid);
    CStringArray names;
    CStringArray files;
    for (const CIDCategory& category : kCIDCategories) {
        CatalogueSource data = ReadCatalogueFile(source, category.name, category.code);
        CObArray records;
        for (auto& item : data.records)
            records.Add(item.get());
        CString name = category.name;
        CString file = DataFileName(category.code);
        WriteArchive(cid + "/" + file,
                     [&](CArchive& ar) { CIDRay::SerializeCategory(ar, name, records); });
        names.Add(name);
        files.Add(file);
    }
    WriteStoreIndex(cid + "/index.cid", names, files);

    WriteEmptyStore(vyx::ProgramPath(vyx::NativePath(folders.install) / "Custom"), "index.cus");
}

const RegisterGenerator registerCatalogue("item catalogue", BuildCatalogue);

} // namespace

} // namespace datagen
