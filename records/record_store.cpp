#include "records/record_store.h"

#include "platform/core/document.h"
#include "platform/core/failure_report.h"
#include "platform/core/paths.h"
#include "records/data_store.h"

namespace records {

namespace {

bool SamePath(const CString& a, const CString& b) {
    return vyx::NativePath(a).lexically_normal() == vyx::NativePath(b).lexically_normal();
}

// TRUE when the file at `path` is not the one `record` last read or wrote
// there: another program deleted it and made a file of that name since
// (its claim mark lost with a removed or damaged lock file).
bool ReplacedSince(const CDocument& record, const CString& path) {
    const auto& known = record.LastKnownFile();
    if (!known || !SamePath(known->path, path))
        return false; // nothing known of that file
    return vyx::IdentityOf(path) != known->identity;
}

// The entry `name` on `path` when it stands on the file `record` knows.
int OwnEntry(const CDocument& record, const CFileList& store, const CString& name,
             const CString& path) {
    const int entry = store.FindEntry(name, path);
    return entry >= 0 && !ReplacedSince(record, path) ? entry : -1;
}

CString AddBesides(CDocument& record, const CString& name, CFileList& store, const NameTaken& taken,
                   int besides) {
    return store.AddEntry(
        name, [&record](const CString& path) { return record.OnSaveDocument(path); }, taken,
        besides);
}

} // namespace

CString AddRecord(CDocument& record, const CString& name, CFileList& store,
                  const NameTaken& taken) {
    return AddBesides(record, name, store, taken, -1);
}

OverEntry SaveOverEntry(CDocument& record, CFileList& store, const CString& name,
                        const CString& path) {
    OverEntry result = OverEntry::failed;
    store.ChangeUnderLock([&] {
        if (OwnEntry(record, store, name, path) < 0)
            result = OverEntry::gone;
        else if (record.OnSaveDocument(path))
            result = OverEntry::saved;
        return result == OverEntry::saved ? TRUE : FALSE;
    });
    return result;
}

CString SaveRecord(CDocument& record, const CString& name, CFileList& store, const CString& oldName,
                   const CString& oldPath, const NameTaken& taken) {
    CString saved;
    store.ChangeUnderLock([&]() -> BOOL {
        const int own = OwnEntry(record, store, oldName, oldPath);
        const bool stands = own >= 0;
        if (!stands && store.FindEntry(oldName, oldPath) >= 0 &&
            Trimmed(name).CompareNoCase(Trimmed(oldName)) == 0) {
            // Listed as opened, but on a file another program made since:
            // only a new name keeps what was typed without writing over it.
            vyx::ReportFailure("\"" + Trimmed(oldName) +
                                   "\" was replaced by another program after it was opened "
                                   "here, so it is not saved over.\n\nPlease enter a different "
                                   "name to keep your changes as a record of their own.",
                               "Record Replaced");
            return FALSE;
        }
        if (stands && name == oldName) {
            if (record.OnSaveDocument(oldPath))
                saved = oldPath;
            return saved.IsEmpty() ? FALSE : TRUE;
        }
        // Refused under a name another entry holds: the lists find records
        // by name, so a second entry of one name could be reached from none.
        saved = AddBesides(record, name, store, taken, own);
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

bool OpenedEntryStands(const CDocument& record, const CFileList& store, const CString& name,
                       const CString& path) {
    return OwnEntry(record, store, name, path) >= 0;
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
