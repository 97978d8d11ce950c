#include "records/read_only_store.h"

#include "platform/core/document.h"
#include "platform/core/paths.h"
#include "records/store_index.h"

namespace {

// Reads an index file (display names, then data-file names); a damaged one
// is refused as the store itself refuses it.
class IndexReader : public CDocument {
public:
    BOOL OnOpenDocument(const char* path) override {
        return records::ReadStoreIndexFile(*this, path, names, fileNames);
    }
    records::NameList names;
    records::NameList fileNames;
};

// Reads the first text of a data file: the record's name or title.
class LeadingNameReader : public CDocument {
public:
    void Serialize(CArchive& ar) override {
        if (ar.IsLoading())
            ar >> name;
    }
    CString name;
};

} // namespace

CStringArray vyx::ReadStoreNames(const CString& folder, const CString& indexName) {
    CStringArray result;
    const CString indexPath = folder + indexName;
    if (vyx::FileExists(indexPath)) {
        IndexReader reader;
        if (vyx::FileSize(indexPath) > 0 && reader.OnOpenDocument(indexPath))
            result = reader.names.ToArray();
        return result;
    }
    if (!vyx::FolderExists(folder))
        return result;
    for (const CString& fileName : vyx::ListFiles(folder, "*.dat")) {
        if (!records::IsStoreDataFileName(fileName.str()))
            continue; // as the store's own rebuild leaves it out
        LeadingNameReader reader;
        if (reader.OnOpenDocument(folder + fileName) && !reader.name.IsEmpty())
            result.Add(reader.name);
    }
    return result;
}
