#include "records/store_index.h"

#include "platform/core/archive.h"
#include "platform/core/exceptions.h"

namespace records {

void ReadStoreIndex(CArchive& ar, CStringArray& displayNames, CStringArray& fileNames) {
    // Every entry takes at least its name's length byte and a data-file name
    // of twelve characters with its own, so a count the file cannot hold is
    // refused before anything is made for it, and what is made stays within
    // a small multiple of the file.
    constexpr UINT kDataFileNameBytes = 1 + 12;
    constexpr UINT kLeastEntryBytes = 1 + kDataFileNameBytes;
    const DWORD count = ar.ReadCount(kLeastEntryBytes);
    CStringArray names;
    names.SetSize(static_cast<int>(count));
    for (CString& name : names)
        ar >> name;
    if (ar.ReadCount() != count)
        throw CArchiveException(CArchiveException::badIndex,
                                "an index's names and data files differ in number");
    CStringArray files;
    files.SetSize(static_cast<int>(count));
    for (CString& file : files)
        ar >> file;
    if (ar.Remaining() != 0)
        throw CArchiveException(CArchiveException::badIndex, "bytes after an index's lists");
    displayNames.Swap(names);
    fileNames.Swap(files);
}

void WriteStoreIndex(CArchive& ar, const CStringArray& displayNames,
                     const CStringArray& fileNames) {
    ar.WriteCount(static_cast<DWORD>(displayNames.GetSize()));
    for (const CString& name : displayNames)
        ar << name;
    ar.WriteCount(static_cast<DWORD>(fileNames.GetSize()));
    for (const CString& file : fileNames)
        ar << file;
}

} // namespace records
