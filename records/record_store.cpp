#include "records/record_store.h"

#include "platform/core/document.h"
#include "platform/core/failure_report.h"
#include "platform/core/paths.h"
#include "records/data_store.h"

namespace records {

CString AddRecord(CDocument& record, const CString& name, CFileList& store) {
    return store.AddEntry(name,
                          [&record](const CString& path) { return record.OnSaveDocument(path); });
}

OverEntry SaveOverEntry(CDocument& record, CFileList& store, const CString& name,
                        const CString& path) {
    OverEntry result = OverEntry::failed;
    store.ChangeUnderLock([&] {
        if (store.FindEntry(name, path) < 0)
            result = OverEntry::gone;
        else if (record.OnSaveDocument(path))
            result = OverEntry::saved;
        return result == OverEntry::saved ? TRUE : FALSE;
    });
    return result;
}

CString SaveRecord(CDocument& record, const CString& name, CFileList& store, const CString& oldName,
                   const CString& oldPath) {
    CString saved;
    store.ChangeUnderLock([&]() -> BOOL {
        const int own = store.FindEntry(oldName, oldPath);
        const bool stands = own >= 0;
        if (stands && name == oldName) {
            if (record.OnSaveDocument(oldPath))
                saved = oldPath;
            return saved.IsEmpty() ? FALSE : TRUE;
        }
        // The lists find records by name: a second entry of one name could
        // never be reached from them.
        if (store.NameListedBesides(name, own)) {
            vyx::ReportFailure("The name \"" + Trimmed(name) +
                                   "\" is already in use.\n\nPlease enter a different name.",
                               "Duplicate Name");
            return FALSE;
        }
        saved = AddRecord(record, name, store);
        if (saved.IsEmpty())
            return FALSE;
        // The record is safe in its new entry: a failure to remove the old
        // one leaves two, never none.
        if (stands)
            store.RemoveEntryAndFile(oldName, oldPath);
        return TRUE;
    });
    return saved;
}

BOOL DeleteRecord(CFileList& store, const CString& name, const CString& path) {
    bool gone = false;
    const BOOL removed = store.ChangeUnderLock([&]() -> BOOL {
        gone = store.FindEntry(name, path) < 0;
        return gone || store.RemoveEntryAndFile(name, path);
    });
    return removed || gone;
}

bool EditUntilStored(const CFileList& store, const std::function<bool()>& edit,
                     const std::function<bool()>& save) {
    while (edit()) {
        if (save())
            return true;
        if (!store.IsUsable())
            return false;
    }
    return false;
}

std::vector<ListedEntry> ListedEntries(const CFileList& store) {
    const records::NameList& names = store.GetNames();
    const records::NameList& files = store.GetFileNames();
    std::vector<ListedEntry> entries;
    entries.reserve(static_cast<std::size_t>(names.GetSize()));
    for (int i = 0; i < names.GetSize() && i < files.GetSize(); ++i)
        entries.push_back({names.GetAt(i), store.GetFolderPath() + files.GetAt(i)});
    return entries;
}

CString ListedPath(CFileList& store, const ListedEntry& line,
                   const std::function<void()>& fillAgain) {
    // An index another program changed and that cannot be read has said so.
    if (!store.ReadAgainIfChanged())
        return CString();
    if (store.FindEntry(line.name, line.path) >= 0)
        return line.path;
    // The list behind the box already shows what it speaks of. `line` is the
    // caller's copy: filling the list again replaces the lines' entries.
    fillAgain();
    vyx::ReportFailure("\"" + Trimmed(line.name) +
                       "\" is no longer listed: another program may have removed it.\n\n"
                       "The list now shows what is stored.");
    return CString();
}

bool NameFreeFor(CFileList& store, const CString& name, const ListedEntry* own) {
    if (own && Trimmed(name).CompareNoCase(Trimmed(own->name)) == 0)
        return true;
    store.ReadAgainIfChanged();
    return !store.NameExists(name);
}

BOOL OpenRecord(CDocument& record, const CString& name, const CString& path) {
    CString trimmed = name;
    trimmed.Trim();
    // An entry whose file is gone (a delete or a kill between its steps):
    // the framework's open says which file and why.
    const vyx::FailureContext context("\"" + trimmed + "\" could not be opened from its file " +
                                      path + ".");
    return record.OnOpenDocument(path);
}

} // namespace records
