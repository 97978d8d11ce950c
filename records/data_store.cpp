#include "records/data_store.h"

#include "platform/core/datetime.h"
#include "platform/core/failure_report.h"
#include "platform/core/file.h"
#include "platform/core/message_box.h"
#include "platform/core/paths.h"
#include "platform/core/write_failure.h"
#include "records/claim_mark.h"
#include "records/program_folders.h"
#include "records/store_index.h"

#include <algorithm>
#include <cerrno>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

const CRuntimeClass CFileList::runtimeClass =
    CRuntimeClass::Dynamic<CFileList>("CFileList", &CDocument::runtimeClass);

namespace {

// Why the system made or wrote no file, after the name of what it refused.
CString WhyNoFileIsWritten(int error) {
    if (error == EACCES || error == EPERM)
        return "this user may not write there";
    if (error == EROFS)
        return "the disk is read-only";
    if (error == EEXIST)
        return "every name a new file may take is in use";
    CString reason = vyx::FileErrorReason(vyx::FileErrorCause(error), true);
    return reason.IsEmpty() ? CString("the system refused it") : reason;
}

enum class Root { install, cdrom, encountersFlag, monstersFlag };

struct KindInfo {
    const char* folder;
    const char* index;
    Root root;
};

const KindInfo kKinds[18] = {
    {"\\Enc\\Template\\", "index.tpl", Root::encountersFlag},
    {"\\Enc\\Tables\\", "index.etb", Root::install},
    {"\\Enc\\Saved\\", "index.esv", Root::install},
    {"\\Monsters\\Full\\", "index.mfl", Root::monstersFlag},
    {"\\Monsters\\Freq\\", "index.mfr", Root::monstersFlag},
    {"\\Monsters\\Custom\\", "index.mcs", Root::install},
    {"\\Enc\\Traps\\", "index.trp", Root::install},
    {"\\Cid\\", "index.cid", Root::cdrom},
    {"\\Custom\\", "index.cus", Root::install},
    {"\\NewTable\\", "index.ntb", Root::cdrom},
    {"\\Import\\Char\\", "index.ich", Root::install},
    {"\\Import\\Monster\\", "index.imn", Root::install},
    {"\\Import\\Object\\", "index.iob", Root::install},
    {"\\Import\\NPC\\", "index.inp", Root::install},
    {"\\Spells\\", "index.spl", Root::install},
    {"\\Bundles\\", "index.bun", Root::install},
    {"\\PSpells\\", "index.psp", Root::install},
    {"\\", "index.tpp", Root::install},
};

// The display name a data file holds: its first archive string after
// `skip` bytes. Nothing when the file cannot be opened; an empty name when
// the file does not hold a whole one.
std::optional<CString> ReadLeadingString(const CString& path, UINT skip) {
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite))
        return std::nullopt;
    std::uint64_t remaining = file.GetLength();
    auto take = [&](void* buffer, UINT count) {
        if (remaining < count || file.Read(buffer, count) != count)
            return false;
        remaining -= count;
        return true;
    };
    CString name;
    std::vector<BYTE> skipped(skip);
    if (skip > 0 && !take(skipped.data(), skip))
        return name;
    BYTE shortLength = 0;
    if (!take(&shortLength, 1))
        return name;
    std::uint64_t length = shortLength;
    if (shortLength == 0xFF) {
        BYTE word[2];
        if (!take(word, 2))
            return name;
        length = word[0] | (word[1] << 8);
        if (length == 0xFFFF) {
            BYTE dword[4];
            if (!take(dword, 4))
                return name;
            length = dword[0] | (dword[1] << 8) | (dword[2] << 16) |
                     (static_cast<std::uint64_t>(dword[3]) << 24);
        }
    }
    if (length > remaining)
        return name;
    std::string text(static_cast<std::size_t>(length), '\0');
    if (length > 0 && !take(text.data(), static_cast<UINT>(length)))
        return name;
    return CString(std::move(text));
}

// Where a kind's files keep their name: a bundle file begins with its five
// coin amounts, every other record file with its name.
UINT NameOffset(int kind) {
    constexpr UINT kBundleCoinBytes = 20;
    return kind == CFileList::kBundles ? kBundleCoinBytes : 0;
}

// Data-file names compare without regard to case, as the disk's names do
// on the system the stores come from.
std::string FileNameKey(const CString& fileName) {
    CString key = fileName;
    key.MakeUpper();
    return key.str();
}

// The index reader keeps the two lists of one length; a position found in
// one is still checked against both before either is used.
bool IsEntryOf(int i, const records::NameList& displayNames, const records::NameList& fileNames) {
    return i >= 0 && i < displayNames.GetSize() && i < fileNames.GetSize();
}

std::function<void(CFileList::Step)>& StepHook() {
    static std::function<void(CFileList::Step)> hook;
    return hook;
}

void StepReached(CFileList::Step step) {
    if (StepHook())
        StepHook()(step);
}

} // namespace

CFileList::CFileList() = default;

bool CFileList::HoldsStore(const CString& folder) {
    for (const KindInfo& info : kKinds)
        if (vyx::FileExists(folder + "\\" + info.index))
            return true;
    return false;
}

CFileList::CFileList(int kind) : m_nKind(kind) {
    if (kind < 1 || kind > 18)
        return;
    const KindInfo& info = kKinds[kind - 1];
    CString install = vyx::InstallFolder();
    CString cdrom = vyx::CdromFolder();
    bool useInstall = info.root == Root::install ||
                      (info.root == Root::encountersFlag && vyx::ProfileFlagSet("Encounters")) ||
                      (info.root == Root::monstersFlag && vyx::ProfileFlagSet("Monsters"));
    m_strFolderPath = (useInstall ? install : cdrom) + info.folder;
    m_strIndexPath = m_strFolderPath + info.index;

    const CString folders[] = {
        install,
        cdrom + "\\Enc",
        install + "\\Enc",
        cdrom + "\\Cid",
        install + "\\Custom",
        install + "\\Import",
        cdrom + "\\NewTable",
        cdrom + "\\Monsters",
        install + "\\Monsters",
        install + "\\Spells",
        install + "\\Bundles",
        install + "\\PSpells",
        m_strFolderPath,
    };
    for (const CString& folder : folders) {
        if (!EnsureDirectory(folder))
            return;
    }
    m_bFoldersReady = TRUE;
    if (vyx::FileExists(m_strIndexPath)) {
        LoadIndex();
        return;
    }
    // A rebuild nobody asked for: a lock that cannot be taken is told by the
    // change the user asks for next.
    const records::ChangeOutcome outcome = WithLock([this](const records::StoreLock& lock) {
        // Another program may have made the index while this one waited.
        if (lock.IsHeld() && vyx::FileExists(m_strIndexPath))
            return LoadIndex() != FALSE;
        return Rebuild(lock, RebuildSave::quiet) != FALSE;
    });
    outcome.TellReports();
}

CString CFileList::LockPath() const {
    return m_strFolderPath + "index.lck";
}

BOOL CFileList::EnsureDirectory(const CString& path) {
    if (vyx::FolderExists(path) || vyx::FileExists(path) || vyx::CreateFolder(path))
        return TRUE;
    CString message;
    message.Format("Unable to create or locate directory: %s.\n\nPlease make sure the Runeval CD "
                   "is in your CD-ROM Drive and restart this program.",
                   vyx::DisplayPath(path));
    vyx::ReportFailure(message, nullptr, 0);
    return FALSE;
}

void CFileList::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        records::WriteStoreIndex(ar, m_displayNames, m_fileNames);
        return;
    }
    records::ReadStoreIndex(ar, m_displayNames, m_fileNames);
    ListsReplaced();
}

BOOL CFileList::OnOpenDocument(const char* path) {
    std::vector<BYTE> read;
    if (!records::ReadStoreIndexFile(*this, path, m_displayNames, m_fileNames,
                                     m_keepRead ? &read : nullptr))
        return FALSE;
    // The bytes the lists were made of, read through the descriptor that
    // read them; without them the next change reads the index again.
    if (m_keepRead)
        m_indexAsKnown = std::move(read);
    else
        m_indexAsKnown.reset();
    ListsReplaced();
    return TRUE;
}

void CFileList::ListsReplaced() {
    m_listedFiles.reset();
    m_nameLookup.Forget();
}

BOOL CFileList::LoadIndex(IndexBytes bytes) {
    // Taken before the reading: a change in between makes the next look
    // read the index again.
    const std::optional<vyx::FileIdentity> identity = vyx::IdentityOf(m_strIndexPath);
    if (identity && identity->size == 0) {
        m_displayNames.RemoveAll();
        m_fileNames.RemoveAll();
        ListsReplaced();
        m_bUsable = TRUE;
        // What an empty file holds: a change in the meantime makes the next
        // change read the index again.
        m_indexAsKnown.emplace();
    } else {
        m_keepRead = bytes == IndexBytes::kept;
        m_bUsable = OnOpenDocument(m_strIndexPath);
        m_keepRead = false;
        if (!m_bUsable)
            m_indexAsKnown.reset();
    }
    m_indexAsTried = identity;
    return m_bUsable;
}

BOOL CFileList::ReadAgainIfChanged() {
    if (!m_bFoldersReady)
        return FALSE;
    const std::optional<vyx::FileIdentity> identity = vyx::IdentityOf(m_strIndexPath);
    // No file: what this store holds (rebuilt, or read before) stands. The
    // lists shown are fresh enough by the file's identity: every change
    // judges the index by its bytes under the lock.
    if (!identity || identity == m_indexAsTried)
        return m_bUsable;
    return LoadIndex();
}

records::ChangeOutcome
CFileList::WithLock(const std::function<bool(const records::StoreLock& lock)>& change) {
    vyx::KeptReports kept;
    bool done = false;
    std::optional<CString> refusal;
    bool stopped = false;
    {
        const records::StoreLock lock(m_strFolderPath, LockPath());
        if (!lock.IsHeld()) {
            refusal = lock.Failure();
            stopped = lock.WaitStopped();
        }
        done = change(lock);
    }
    if (refusal)
        return records::ChangeOutcome::LockRefused(*refusal, stopped, kept.Take());
    return {done, kept.Take()};
}

records::ChangeOutcome CFileList::ChangeUnderLock(const std::function<BOOL()>& change) {
    // A part of a change that holds the lock already: what it reports is
    // kept by that change.
    if (m_heldLock)
        return {change() != FALSE, {}};
    if (!m_bUsable)
        return {false, {}};
    return WithLock([this, &change](const records::StoreLock& lock) {
        if (!lock.IsHeld() || !RefreshBeforeChange())
            return false;
        m_heldLock = &lock;
        struct Release {
            const records::StoreLock*& held;
            ~Release() { held = nullptr; }
        } release{m_heldLock};
        return change() != FALSE;
    });
}

void CFileList::SetStepObserver(std::function<void(Step)> hook) {
    StepHook() = std::move(hook);
}

BOOL CFileList::RefreshBeforeChange() {
    if (!m_bUsable)
        return FALSE;
    if (!vyx::IdentityOf(m_strIndexPath))
        return TRUE;
    // Every change of the index replaces the file under the folder's lock,
    // which is held now: an index that holds the bytes this store read or
    // wrote last is current, whatever else of the file changed (a touch, a
    // backup's link, the same bytes put back). Its identity would not do: a
    // file made again may take a removed one's inode, size and times.
    if (m_indexAsKnown && vyx::FileHolds(m_strIndexPath, *m_indexAsKnown))
        return TRUE;
    return LoadIndex(IndexBytes::kept);
}

BOOL CFileList::SaveIndex(int leftOut) {
    // The bytes the archive writes take the room of those known before.
    std::optional<std::vector<BYTE>> written = std::move(m_indexAsKnown);
    m_indexAsKnown.reset();
    const BOOL saved = SaveDocumentWith(
        m_strIndexPath,
        [this, leftOut](CArchive& ar) {
            records::WriteStoreIndex(ar, m_displayNames, m_fileNames, leftOut);
        },
        &written);
    m_indexAsKnown = saved ? std::move(written) : std::nullopt;
    if (saved)
        m_indexAsTried = vyx::IdentityOf(m_strIndexPath);
    return saved;
}

int CFileList::FindIndex(const CString& name) const {
    return m_nameLookup.Find(m_displayNames, name.str());
}

CString CFileList::FindByName(const CString& name) const {
    const int i = FindIndex(name);
    if (!IsEntryOf(i, m_displayNames, m_fileNames))
        return CString();
    const CString fileName = m_fileNames.GetAt(i);
    if (!IsDataFileName(fileName))
        return CString();
    return m_strFolderPath + fileName;
}

BOOL CFileList::NameExists(const CString& name) const {
    return FindIndex(name) >= 0;
}

BOOL CFileList::NameListedBesides(const CString& name, int entry) const {
    const int first = FindIndex(name);
    if (first < 0 || first != entry)
        return first >= 0;
    // The entry is the first of its name: any later one of that name?
    return m_nameLookup.NextOfSameKey(entry) >= 0;
}

bool CFileList::IsInFolder(const CString& folder) const {
    return vyx::NativePath(folder).lexically_normal() ==
           vyx::NativePath(m_strFolderPath).lexically_normal();
}

CString CFileList::AddEntry(const CString& name,
                            const std::function<BOOL(const CString& path)>& writeRecord,
                            const records::NameTaken& taken, int besides) {
    CString path;
    const records::ChangeOutcome outcome = ChangeUnderLock([&]() -> BOOL {
        path = AddUnderLock(name, writeRecord, taken, besides);
        return path.IsEmpty() ? FALSE : TRUE;
    });
    outcome.Tell(records::CouldNotSave(name));
    return path;
}

CString CFileList::AddUnderLock(const CString& name,
                                const std::function<BOOL(const CString& path)>& writeRecord,
                                const records::NameTaken& taken, int besides) {
    const records::StoreLock& lock = *m_heldLock;
    // Asked of the index as it is on disk now, under the lock: a list read
    // before another program added the name knows nothing of it.
    if (NameListedBesides(name, besides)) {
        records::ReportNameTaken(taken, name);
        return CString();
    }
    // What fails from here on is said of the record as the user named it.
    const vyx::DefaultFailureContext context(records::CouldNotSave(name));
    // Additions in a row start after this store's last name rather than
    // walk past all the names they took before.
    long long seconds = std::max<long long>(CTime::GetCurrentTime().GetTime(), m_nextSeconds);
    CString fileName = ClaimDataFileName(lock, seconds);
    if (fileName.IsEmpty())
        return CString(); // reported with its cause
    CString path = m_strFolderPath + fileName;
    StepReached(Step::claimed);
    if (!writeRecord(path)) {
        vyx::DeleteFile(path);
        return CString();
    }
    StepReached(Step::written);
    // Still under the lock, before the entry is listed: no later claim
    // takes this name again.
    if (const auto failed = records::WriteClaimMark(lock.File(), m_nextSeconds)) {
        vyx::DeleteFile(path);
        vyx::ReportFailure("The lock file " + vyx::DisplayPath(LockPath()) +
                           " could not be written: " + WhyNoFileIsWritten(*failed) + ".");
        return CString();
    }
    m_displayNames.Add(name.str());
    m_nameLookup.Added(m_displayNames);
    m_fileNames.Add(fileName.str());
    AddListed(fileName, 1);
    if (!SaveIndex()) {
        const int last = m_displayNames.GetSize() - 1;
        m_displayNames.RemoveAt(last);
        m_nameLookup.Removed(m_displayNames, last);
        m_fileNames.RemoveAt(last);
        AddListed(fileName, -1);
        vyx::DeleteFile(path);
        return CString();
    }
    return path;
}

const CFileList::ListedFiles& CFileList::Listed() {
    if (!m_listedFiles) {
        m_listedFiles.emplace();
        m_listedFiles->reserve(static_cast<std::size_t>(m_fileNames.GetSize()));
        for (const CString& fileName : m_fileNames)
            ++(*m_listedFiles)[FileNameKey(fileName)];
    }
    return *m_listedFiles;
}

void CFileList::AddListed(const CString& fileName, int count) {
    if (!m_listedFiles)
        return; // made whole when next asked for
    auto entry = m_listedFiles->try_emplace(FileNameKey(fileName), 0).first;
    entry->second += count;
    if (entry->second <= 0)
        m_listedFiles->erase(entry);
}

CString CFileList::ClaimDataFileName(const records::StoreLock& lock, long long seconds) {
    seconds = std::max(seconds, records::ReadClaimMark(lock.File(), seconds));
    const ListedFiles& listed = Listed();
    // A name holds the last eight digits of the time, so names repeat after
    // that many seconds.
    for (long long step = 0; step < records::kDistinctNames; ++step) {
        CString fileName = DataFileNameForTime(seconds + step);
        if (listed.count(FileNameKey(fileName)))
            continue;
        // Creating the file claims the name for this addition.
        CString path = m_strFolderPath + fileName;
        if (vyx::MakeNewFile(path)) {
            m_nextSeconds = seconds + step + 1;
            return fileName;
        }
        // A file of that name is there, unlisted (one a killed program
        // claimed): the next second's name. Any other reason is the folder's.
        if (errno != EEXIST) {
            ReportFailedClaim(errno);
            return CString();
        }
    }
    ReportFailedClaim(EEXIST);
    return CString();
}

void CFileList::ReportFailedClaim(int error) {
    // The folder, which the user can mend; a data file's name says nothing.
    vyx::ReportFailure("No new file could be made in the folder " +
                       vyx::DisplayPath(vyx::WithoutTrailingSeparator(m_strFolderPath)) + ": " +
                       WhyNoFileIsWritten(error) + ".");
}

BOOL CFileList::RemoveEntry(const CString& name) {
    return RemoveFoundEntry([this, &name] { return FindIndex(name); },
                            records::CouldNotDelete(name));
}

BOOL CFileList::RemoveEntryOfFile(const CString& path) {
    const std::string wanted = FileNameKey(vyx::BaseName(path));
    return RemoveFoundEntry(
        [this, &wanted] {
            for (int i = 0; i < m_fileNames.GetSize(); ++i)
                if (FileNameKey(m_fileNames.GetAt(i)) == wanted)
                    return i;
            return -1;
        },
        "The entry of " + vyx::DisplayPath(path) + " could not be removed.");
}

int CFileList::FindEntry(const CString& name, const CString& path) const {
    const CString baseName = vyx::BaseName(path);
    // A file of that name in another folder (another store's) is none of
    // this store's entries.
    if (!IsInFolder(path.Left(path.GetLength() - baseName.GetLength())))
        return -1;
    const std::string wanted = FileNameKey(baseName);
    CString nameKey = name;
    nameKey.Trim();
    for (int i = 0; i < m_fileNames.GetSize() && i < m_displayNames.GetSize(); ++i) {
        if (FileNameKey(m_fileNames.GetAt(i)) != wanted)
            continue;
        CString listed = m_displayNames.GetAt(i);
        listed.Trim();
        if (listed.CompareNoCase(nameKey) == 0)
            return i;
    }
    return -1;
}

BOOL CFileList::RemoveEntryAndFile(const CString& name, const CString& path) {
    const CString head = records::CouldNotDelete(name);
    const records::ChangeOutcome outcome = ChangeUnderLock([this, &name, &path, &head] {
        if (!RemoveFoundEntry([this, &name, &path] { return FindEntry(name, path); }, head))
            return FALSE;
        StepReached(Step::unlisted);
        // Still under the lock: an addition never meets a file that goes
        // while it claims a name.
        if (vyx::FileExists(path) && !vyx::DeleteFile(path))
            vyx::ReportFailure("The entry \"" + Trimmed(name) + "\" was removed, but its file " +
                                   vyx::DisplayPath(path) + " could not be deleted.",
                               "Delete Failed");
        return TRUE;
    });
    return outcome.Tell(head);
}

BOOL CFileList::RemoveFoundEntry(const std::function<int()>& find, const CString& head) {
    const records::ChangeOutcome outcome = ChangeUnderLock([this, &find, &head]() -> BOOL {
        const int i = find();
        if (!IsEntryOf(i, m_displayNames, m_fileNames))
            return FALSE;
        // The index is saved without the entry before the lists lose it: an
        // index that could not be saved leaves both as they were.
        {
            const vyx::FailureContext context(head);
            if (!SaveIndex(i))
                return FALSE;
        }
        AddListed(m_fileNames.GetAt(i), -1);
        m_displayNames.RemoveAt(i);
        m_nameLookup.Removed(m_displayNames, i);
        m_fileNames.RemoveAt(i);
        return TRUE;
    });
    return outcome.Tell(head);
}

BOOL CFileList::RebuildIndex() {
    if (!m_bFoldersReady)
        return FALSE;
    const records::ChangeOutcome outcome = WithLock([this](const records::StoreLock& lock) {
        return Rebuild(lock, RebuildSave::reported) != FALSE;
    });
    return outcome.Tell(kFailedToSave);
}

BOOL CFileList::Rebuild(const records::StoreLock& lock, RebuildSave save) {
    m_displayNames.RemoveAll();
    m_fileNames.RemoveAll();
    ListsReplaced();
    for (const CString& fileName : vyx::ListFiles(m_strFolderPath, "*.dat")) {
        // A file of another name is none of the store's records: an index
        // naming it would be refused when read again.
        if (!IsDataFileName(fileName))
            continue;
        std::optional<CString> name =
            ReadLeadingString(m_strFolderPath + fileName, NameOffset(m_nKind));
        if (!name)
            continue;
        if (name->IsEmpty() && vyx::FileSize(m_strFolderPath + fileName) == 0) {
            // A name claimed by an addition that stopped before its record.
            vyx::DeleteFile(m_strFolderPath + fileName);
            continue;
        }
        if (name->IsEmpty()) {
            CString message;
            message.Format("Unable to read data from file: %s when trying to rebuild index: %s.\n",
                           fileName, vyx::DisplayPath(m_strIndexPath));
            message += "\nThe data from this file will not be included in the listbox.\n";
            vyx::ReportNotice(message);
            continue;
        }
        m_displayNames.Add(name->str());
        m_fileNames.Add(fileName.str());
    }
    // A rebuilt index replaces a damaged one; it is saved only under the
    // lock (the caller tells a lock that could not be taken).
    m_bUsable = TRUE;
    if (!lock.IsHeld())
        return FALSE;
    if (save == RebuildSave::quiet) {
        m_bQuietSave = true;
        const BOOL saved = SaveIndex();
        m_bQuietSave = false;
        return saved;
    }
    return SaveIndex();
}

void CFileList::ReportSaveLoadException(const char* path, const std::exception* error, BOOL saving,
                                        const char* defaultMessage) {
    if (!m_bQuietSave)
        CDocument::ReportSaveLoadException(path, error, saving, defaultMessage);
}

bool CFileList::IsDataFileName(const CString& name) {
    return records::IsStoreDataFileName(name.str());
}

CString CFileList::DataFileNameForTime(long long seconds) {
    CString digits;
    digits.Format("%lld", seconds);
    digits.MakeReverse();
    CString name;
    name.Format("%08.08s.dat", digits);
    return name;
}
