#include "records/record_store.h"

#include "platform/core/document.h"
#include "platform/core/failure_report.h"
#include "platform/core/paths.h"
#include "platform/core/same_file.h"
#include "records/change_outcome.h"
#include "records/data_store.h"
#include "records/store_lock.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

namespace records {

namespace {

bool SamePath(const CString& a, const CString& b) {
    return vyx::NativePath(a).lexically_normal() == vyx::NativePath(b).lexically_normal();
}

// TRUE when the file at `path` no longer holds what `record` last read or
// wrote there: another program changed the record, or deleted it and made
// a file of that name since (its claim mark lost with a removed or damaged
// lock file). A file with the same bytes is the same record, however its
// inode or times changed (a touch, a backup's link, a copy put back).
bool ReplacedSince(const CDocument& record, const CString& path) {
    const auto& known = record.LastKnownFile();
    if (!known || !SamePath(known->path, path))
        return false; // nothing known of that file
    return !vyx::FileHolds(path, known->stamp);
}

// Where a line stands.
enum class LineState { stands, unlisted, changed, unknown };

// Where a line stands in `store` as last read: its entry listed and its
// file holding what the line is judged by (the first judgement takes it).
LineState StateOf(const CFileList& store, const ListedEntry& line) {
    // An entry removed and made again under its name is listed, as the
    // list filled again shows it: to the user, the record changed.
    if (store.FindEntry(line.name, line.path) < 0)
        return store.NameExists(line.name) ? LineState::changed : LineState::unlisted;
    return line.content.Holds(vyx::ContentOf(line.path)) ? LineState::stands : LineState::changed;
}

// Where a line stands, judged under the store's lock, which `whileItStands`
// holds too; what the change has to say is told after it in `head`'s words.
LineState StateUnderLock(CFileList& store, const ListedEntry& line, const CString& head,
                         const std::function<BOOL()>& whileItStands) {
    LineState state = LineState::unknown;
    const ChangeOutcome outcome = store.ChangeUnderLock([&]() -> BOOL {
        state = StateOf(store, line);
        return state == LineState::stands ? whileItStands() : TRUE;
    });
    const BOOL done = outcome.Tell(head);
    return state == LineState::stands && !done ? LineState::unknown : state;
}

// Tells, once the lock is released, that a line showed what is no longer
// there; the list behind the box already shows what it speaks of.
void SayLineIsStale(LineState state, const ListedEntry& line,
                    const std::function<void()>& fillAgain) {
    if (state != LineState::unlisted && state != LineState::changed)
        return;
    if (fillAgain)
        fillAgain();
    vyx::ReportFailure(AsListed(line.name) +
                       (state == LineState::unlisted
                            ? " is no longer listed: another program may have removed it.\n\n"
                            : " was changed by another program since the list showed it.\n\n") +
                       "The list now shows what is stored.");
}

// The entry `name` on `path` when it stands on the file `record` knows.
int OwnEntry(const CDocument& record, const CFileList& store, const CString& name,
             const CString& path) {
    const int entry = store.FindEntry(name, path);
    return entry >= 0 && !ReplacedSince(record, path) ? entry : -1;
}

// Saves `record` over its file `path`; a failure is said of the record the
// user knows as `name`.
BOOL SaveNamed(CDocument& record, const CString& name, const CString& path) {
    const vyx::DefaultFailureContext context(CouldNotSave(name));
    return record.OnSaveDocument(path);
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
    const ChangeOutcome outcome = store.ChangeUnderLock([&] {
        if (store.FindEntry(name, path) < 0)
            result = OverEntry::gone;
        else if (ReplacedSince(record, path))
            result = OverEntry::replaced;
        else if (SaveNamed(record, name, path))
            result = OverEntry::saved;
        return result == OverEntry::saved ? TRUE : FALSE;
    });
    outcome.Tell(CouldNotSave(name));
    return result;
}

CString SaveRecord(CDocument& record, const CString& name, CFileList& store, const CString& oldName,
                   const CString& oldPath, const NameTaken& taken) {
    CString saved;
    const ChangeOutcome outcome = store.ChangeUnderLock([&]() -> BOOL {
        const int own = OwnEntry(record, store, oldName, oldPath);
        const bool stands = own >= 0;
        if (!stands && store.FindEntry(oldName, oldPath) >= 0 &&
            Trimmed(name).CompareNoCase(Trimmed(oldName)) == 0) {
            // Listed as opened, but on a file another program made since:
            // only a new name keeps what was typed without writing over it.
            ReportRecordReplaced(oldName);
            return FALSE;
        }
        if (stands && name == oldName) {
            if (SaveNamed(record, oldName, oldPath))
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
    outcome.Tell(CouldNotSave(oldName));
    return saved;
}

void ReportRecordReplaced(const CString& name) {
    vyx::ReportFailure(AsListed(name) +
                           " was changed by another program after it was opened here, so it "
                           "is not saved over.\n\nPlease enter a different name to keep your "
                           "changes as a record of their own.",
                       "Record Changed");
}

BOOL DeleteRecord(CFileList& store, ListedEntry line, const std::function<void()>& fillAgain) {
    const LineState state = StateUnderLock(store, line, CouldNotDelete(line.name), [&] {
        return store.RemoveEntryAndFile(line.name, line.path);
    });
    SayLineIsStale(state, line, fillAgain);
    return state == LineState::stands ? TRUE : FALSE;
}

OverEntry SaveOverOwnFile(CDocument& document, const CString& path, const CString& name,
                          const std::function<BOOL()>& write) {
    const CString head = name.IsEmpty() ? CString(CDocument::kFailedToSave) : CouldNotSave(name);
    const auto writeNamed = [&] {
        std::optional<vyx::DefaultFailureContext> context;
        if (!name.IsEmpty())
            context.emplace(head);
        return write();
    };
    const auto& known = document.LastKnownFile();
    // Saved as another file: nothing of it was read or written here.
    if (!known || !vyx::SameFile(known->path, path))
        return writeNamed() ? OverEntry::saved : OverEntry::failed;
    OverEntry result = OverEntry::failed;
    const auto writeWhileOwn = [&] {
        if (!vyx::FileExists(path))
            result = OverEntry::gone;
        else if (!vyx::FileHolds(path, known->stamp))
            result = OverEntry::replaced;
        else if (writeNamed())
            result = OverEntry::saved;
    };
    // What the write reports is told once the lock is released.
    std::optional<ChangeOutcome> outcome;
    {
        vyx::KeptReports kept;
        const CString folder = vyx::ParentFolder(path);
        if (CFileList::HoldsStore(folder)) {
            const StoreLock lock(folder, folder + "\\index.lck");
            if (lock.IsHeld())
                writeWhileOwn();
            else
                outcome = ChangeOutcome::LockRefused(lock.Failure(), lock.WaitStopped());
        } else {
            // Two programs saving one loose file (a map, a monster) take
            // turns on its folder: each one's look at the file and its
            // write are one step, so the second sees the first's save.
            const vyx::FolderLock lock(folder);
            if (lock.IsHeld() || lock.IsUnsupported())
                writeWhileOwn();
            else
                outcome = ChangeOutcome::LockRefused(lock.Failure(), lock.WaitStopped());
        }
        if (!outcome)
            outcome.emplace(result == OverEntry::saved, kept.Take());
    }
    outcome->Tell(head);
    return result;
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
    const int count = std::min(names.GetSize(), files.GetSize());
    std::vector<LineContent> contents = LineContent::ForFill(static_cast<std::size_t>(count));
    entries.reserve(contents.size());
    const std::string& folder = store.GetFolderPath().str();
    for (int i = 0; i < count; ++i) {
        // Each path in one allocation: a list of thousands makes thousands.
        const std::string_view file = files.View(i);
        std::string path;
        path.reserve(folder.size() + file.size());
        path.append(folder).append(file);
        entries.push_back({names.GetAt(i), CString(std::move(path)), std::move(contents[i])});
    }
    return entries;
}

ListedEntry LineOf(const CDocument& record, const CString& name) {
    const auto& known = record.LastKnownFile();
    if (!known)
        return {name, CString(), LineContent(std::nullopt)};
    return {name, known->path, LineContent(known->Content())};
}

CString ListedPath(CFileList& store, ListedEntry line, const std::function<void()>& fillAgain) {
    // A command that only reads takes no lock for changes, so a store this
    // user may not write reads: a saved index replaces the old one whole,
    // and the line's file must still hold what the line showed.
    const LineState state = store.ReadAgainIfChanged() ? StateOf(store, line) : LineState::unknown;
    SayLineIsStale(state, line, fillAgain);
    return state == LineState::stands ? line.path : CString();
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
                                      vyx::DisplayPath(path) + ".");
    return record.OnOpenDocument(path);
}

BOOL OpenListedRecord(CDocument& record, CFileList& store, const ListedEntry& line) {
    const auto shown = [&record, &line] {
        if (const auto& known = record.LastKnownFile())
            line.content.TakeRead(known->Content());
        return TRUE;
    };
    {
        vyx::KeptReports quiet;
        if (OpenRecord(record, line.name, line.path))
            return shown();
        quiet.Take(); // said below when the entry still stands
    }
    if (!store.ReadAgainIfChanged() || store.FindEntry(line.name, line.path) < 0)
        return FALSE;
    return OpenRecord(record, line.name, line.path) ? shown() : FALSE;
}

} // namespace records
