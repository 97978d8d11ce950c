#pragma once
// CFileList: the data store of one record kind. Each of the eighteen kinds
// has a folder and an index file; the index holds two parallel lists, the
// display names shown to the user and the bare names of the data files
// ("%08.08s.dat") that hold one record each.
//
// Index file: a count and the display names as archive strings, then a count
// and the data-file names. Saves always go through a temporary file.
//
// A store whose folders could not be made, or whose index could not be read,
// stays empty and never writes its index, so a damaged or unreachable index
// is never replaced by an empty one.
//
// Several programs may use one store at once. Every change holds the
// folder's lock (the file "index.lck" beside the index) from reading the
// index again through saving it, so stores of one kind, in this program or
// another, keep each other's entries, and says what it has to say once the
// lock is released. Readers take no lock, so a store that this user may
// not write reads: a saved index replaces the old one whole.
//
// A new record is written before its entry is listed, so a program killed
// on the way leaves at most an unlisted file: an empty one (its name
// claimed, nothing written) goes at the next rebuild without a word.

#include "platform/core/collections.h"
#include "platform/core/document.h"
#include "platform/core/paths.h"
#include "records/change_outcome.h"
#include "records/name_list.h"
#include "records/name_lookup.h"
#include "records/name_taken.h"
#include "records/store_lock.h"

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

class CFileList : public CDocument {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    enum Kind {
        kEncounterTemplates = 1,
        kEncounterTables = 2,
        kSavedEncounters = 3,
        kCatalogueMonsters = 4,
        kMonsterFrequencies = 5,
        kCustomMonsters = 6,
        kTraps = 7,
        kCatalogue = 8,
        kCustomItems = 9,
        kMagicSubTables = 10,
        kCharacters = 11,
        kImportedMonsters = 12,
        kImportedObjects = 13,
        kNPCs = 14,
        kWizardSpells = 15,
        kBundles = 16,
        kPriestSpells = 17,
        kInstalledTemplates = 18,
    };

    // An empty store of no kind (for creation by class name).
    CFileList();
    // The store of `kind` (1 to 18): makes sure of its folders, then loads
    // its index, or rebuilds it from the data files when there is none.
    explicit CFileList(int kind);

    // The display names, in index order.
    const records::NameList& GetNames() const { return m_displayNames; }
    // The data-file names, in index order.
    const records::NameList& GetFileNames() const { return m_fileNames; }

    // Folder path + data-file name of the first entry whose display name
    // equals `name` (trimmed, without regard to case); empty when there is
    // none or when its data-file name is not a bare data-file name.
    CString FindByName(const CString& name) const;
    BOOL NameExists(const CString& name) const;
    // TRUE when an entry other than the one at `entry` (-1: none) is listed
    // under `name`, compared as FindByName does.
    BOOL NameListedBesides(const CString& name, int entry) const;
    // Chooses a new data-file name, creates that file empty so that no other
    // addition can take it, lets `writeRecord` write the record into it,
    // then adds the entry and saves the index. Refused, with `taken`'s
    // message, when an entry of `name` (compared as FindByName does) other
    // than the one at `besides` is listed in the index as read again under
    // the folder's lock: the lists find records by name, so a second entry
    // of one name could be reached from none of them. Returns the data
    // file's full path, or an empty string when refused, when the store is
    // unusable, the record could not be written or the index could not be
    // saved (nothing is added and the file is gone then). Never waits for
    // the clock: when the name of this second is taken, the name of the
    // next free second is used. Never claims a name again that an addition
    // to the folder claimed before (records/claim_mark.h): a deleted
    // record's file name may still be held open by a program that means to
    // save over it.
    CString AddEntry(const CString& name,
                     const std::function<BOOL(const CString& path)>& writeRecord,
                     const records::NameTaken& taken = {}, int besides = -1);
    // Removes the first entry of that name and saves the index; FALSE when
    // no entry matched, the store is unusable or the index could not be
    // saved (the entry stays listed then, here as in the file). The data
    // file stays.
    BOOL RemoveEntry(const CString& name);
    // Removes the entry whose data file is the one `path` names (two entries
    // of one name told apart); FALSE when none is. The data file stays.
    BOOL RemoveEntryOfFile(const CString& path);
    // The position of the entry listed under `name` (compared as FindByName
    // does) with the data file `path` names, in this store's folder; -1
    // when there is none. Another
    // program may have removed the entry a record was opened from and given
    // its file's name to a record of its own: only while its entry stands
    // is a file the record's.
    int FindEntry(const CString& name, const CString& path) const;
    // Removes the entry of `name` and the data file `path` names, then that
    // file, under the folder's lock: a kill or failure in between leaves a
    // file no entry names, never an entry without its file. FALSE when the
    // entry is not listed (nothing is removed) or the index could not be
    // saved (the entry and its file stay); a file that stays when its entry
    // went is reported.
    BOOL RemoveEntryAndFile(const CString& name, const CString& path);
    // Rebuilds both lists from the folder's data files and saves the index;
    // FALSE when the store's folders are missing. An empty data file is a
    // name claimed by an addition that never wrote its record: it is removed.
    BOOL RebuildIndex();
    // Reads the index again when its file changed since this store read or
    // saved it (another program's change). An index that cannot be read is
    // reported when read, and not again while the file stays as it was.
    // FALSE when the store is unusable.
    BOOL ReadAgainIfChanged();
    // Runs `change` holding the folder's lock with the index read again, so
    // that what it reads and writes in the folder, and the entries it adds
    // or removes through this store, come in one piece with other programs'
    // changes. Other programs wait for that lock, so nothing the change
    // reports is shown while it runs: the outcome keeps it, and why the
    // lock could not be taken, for the caller to tell once the lock is
    // released, in its command's words (ChangeOutcome::Tell). Not done when
    // the lock cannot be taken or the store is unusable; otherwise what
    // `change` says. Inside a change of this store, `change` runs at once
    // and what it reports is kept by that change.
    records::ChangeOutcome ChangeUnderLock(const std::function<BOOL()>& change);

    // Where a change stands, told to an observer (one that stops the program
    // between the steps shows what another program sees then): AddEntry's
    // name claimed and record written, RemoveEntryAndFile's entry unlisted
    // with its file still there.
    enum class Step { claimed, written, unlisted };
    static void SetStepObserver(std::function<void(Step)> hook);

    // The index file format.
    void Serialize(CArchive& ar) override;
    // Reads the index file through a small buffer rather than whole.
    BOOL OnOpenDocument(const char* path) override;
    // The framework's message, unless the save is one that nobody asked for.
    void ReportSaveLoadException(const char* path, const std::exception* error, BOOL saving,
                                 const char* defaultMessage) override;

    // TRUE when the folder exists or was made; otherwise shows why and
    // returns FALSE. Only the last level is made.
    BOOL EnsureDirectory(const CString& path);

    int GetKind() const { return m_nKind; }
    const CString& GetIndexPath() const { return m_strIndexPath; }
    const CString& GetFolderPath() const { return m_strFolderPath; }
    // FALSE when the folders or the index could not be reached.
    BOOL IsUsable() const { return m_bUsable; }

    // TRUE when `folder` holds the index of a store of any kind: its files
    // are changed under that store's lock.
    static bool HoldsStore(const CString& folder);
    // TRUE for a name the store makes for a data file (eight digits, then
    // ".dat"); an index naming any other file is refused, and a rebuild
    // leaves other files of the folder out.
    static bool IsDataFileName(const CString& name);
    // The data-file name for a time in seconds: its decimal digits reversed,
    // the first eight of them, then ".dat".
    static CString DataFileNameForTime(long long seconds);

private:
    // Reads the index file into the lists (an empty file is an empty store),
    // keeping its bytes when a change is to judge the file by them (a list
    // does not need them).
    enum class IndexBytes { dropped, kept };
    BOOL LoadIndex(IndexBytes bytes = IndexBytes::dropped);
    // Reads the index again before a change when the file is there. Called
    // with the folder's lock held.
    BOOL RefreshBeforeChange();
    // Takes the folder's lock and runs `change` with it, held or not
    // (`lock` says); what is reported meanwhile is kept in the outcome
    // until the lock is released.
    records::ChangeOutcome
    WithLock(const std::function<bool(const records::StoreLock& lock)>& change);
    // AddEntry's work, under the lock ChangeUnderLock holds.
    CString AddUnderLock(const CString& name,
                         const std::function<BOOL(const CString& path)>& writeRecord,
                         const records::NameTaken& taken, int besides);
    // Fills both lists from the data files, then saves the index when
    // `lock` (the folder's) is held. An index rebuilt as the store opens is
    // saved quietly: when it cannot be, the store works from memory, a later
    // store rebuilds it again, and the change the user asks for next saves
    // it and is the one that reports (a full disk says so once, not twice).
    enum class RebuildSave { reported, quiet };
    BOOL Rebuild(const records::StoreLock& lock, RebuildSave save);
    // The file beside the index whose lock every change of the index holds.
    CString LockPath() const;
    // The first data-file name from `seconds` on that is neither listed nor
    // on disk, created empty; empty, reported, when no file can be created.
    CString ClaimDataFileName(const records::StoreLock& lock, long long seconds);
    // That no file could be made in the store's folder, and what the system
    // said (`error`).
    void ReportFailedClaim(int error);
    // TRUE when `folder` is this store's folder, however written.
    bool IsInFolder(const CString& folder) const;
    int FindIndex(const CString& name) const;
    // Both lists were replaced or emptied.
    void ListsReplaced();
    // Removes the entry at the index `find` gives once the index was read
    // again under the folder's lock; `head` says what could not be done.
    BOOL RemoveFoundEntry(const std::function<int()>& find, const CString& head);
    CString ReadDisplayName(const CString& fileName) const;
    // Saves the lists, without the entry at `leftOut` when it is one: a
    // removal changes the lists only once the index without it is saved.
    BOOL SaveIndex(int leftOut = -1);

    // The data-file names of the index without regard to case, each with
    // the number of entries that name it; made when first asked for after
    // the lists were read, then kept up to date by each change.
    using ListedFiles = std::unordered_map<std::string, int>;
    const ListedFiles& Listed();
    void AddListed(const CString& fileName, int count);

    CString m_strIndexPath;
    CString m_strFolderPath;
    records::NameList m_fileNames;
    records::NameList m_displayNames;
    // Where each display name stands, kept up to date by every change.
    mutable records::NameLookup m_nameLookup;
    int m_nKind = 0;
    std::optional<ListedFiles> m_listedFiles;
    // The bytes of the index file as this store read or saved it last;
    // nothing when its lists may differ from the file. Kept whole, not as a
    // digest: comparing them costs less than a digest of the file (a few
    // megabytes at most, for 100,000 entries).
    std::optional<std::vector<BYTE>> m_indexAsKnown;
    // The index file as this store last tried to read it, or saved it.
    std::optional<vyx::FileIdentity> m_indexAsTried;
    // OnOpenDocument keeps the bytes it reads (LoadIndex's IndexBytes).
    bool m_keepRead = false;
    // The second after the one whose name this store took last.
    long long m_nextSeconds = 0;
    BOOL m_bFoldersReady = FALSE;
    BOOL m_bUsable = FALSE;
    // The folder's lock while ChangeUnderLock holds it.
    const records::StoreLock* m_heldLock = nullptr;
    // Set while a save nobody asked for runs.
    bool m_bQuietSave = false;
};
