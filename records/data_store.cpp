#include "records/data_store.h"

#include "platform/core/datetime.h"
#include "platform/core/file.h"
#include "platform/core/message_box.h"
#include "platform/core/paths.h"
#include "records/program_folders.h"

#include <chrono>
#include <optional>
#include <thread>

const CRuntimeClass CFileList::runtimeClass =
    CRuntimeClass::Dynamic<CFileList>("CFileList", &CDocument::runtimeClass);

namespace {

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

CString NameKey(const CString& name) {
    CString key = name;
    key.Trim();
    key.MakeUpper();
    return key;
}

// The display name a data file begins with: its first archive string.
// Nothing when the file cannot be opened; an empty name when the file does
// not hold a whole one.
std::optional<CString> ReadLeadingString(const CString& path) {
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

} // namespace

CFileList::CFileList() = default;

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
    if (!vyx::FileExists(m_strIndexPath))
        RebuildIndex();
    else
        LoadIndex();
}

BOOL CFileList::EnsureDirectory(const CString& path) {
    if (vyx::FolderExists(path) || vyx::FileExists(path) || vyx::CreateFolder(path))
        return TRUE;
    CString message;
    message.Format("Unable to create or locate directory: %s.\n\nPlease make sure the Runeval CD "
                   "is in your CD-ROM Drive and restart this program.",
                   path);
    AfxMessageBox(message, MB_OK);
    return FALSE;
}

void CFileList::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        m_displayNames.Serialize(ar);
        m_fileNames.Serialize(ar);
        return;
    }
    // Read both lists whole before either replaces what the store holds.
    CStringArray displayNames;
    CStringArray fileNames;
    displayNames.Serialize(ar);
    fileNames.Serialize(ar);
    m_displayNames.Copy(displayNames);
    m_fileNames.Copy(fileNames);
}

BOOL CFileList::LoadIndex() {
    if (vyx::FileSize(m_strIndexPath) == 0) {
        m_displayNames.RemoveAll();
        m_fileNames.RemoveAll();
        m_bUsable = TRUE;
        return TRUE;
    }
    m_bUsable = OnOpenDocument(m_strIndexPath);
    return m_bUsable;
}

BOOL CFileList::RefreshBeforeChange() {
    if (!m_bUsable)
        return FALSE;
    if (!vyx::FileExists(m_strIndexPath))
        return TRUE;
    return LoadIndex();
}

BOOL CFileList::SaveIndex() {
    return OnSaveDocument(m_strIndexPath);
}

int CFileList::FindIndex(const CString& name) const {
    CString key = NameKey(name);
    for (int i = 0; i < m_displayNames.GetSize(); ++i) {
        if (NameKey(m_displayNames.GetAt(i)) == key)
            return i;
    }
    return -1;
}

CString CFileList::FindByName(const CString& name) const {
    int i = FindIndex(name);
    if (i < 0)
        return CString();
    CString fileName = m_fileNames.GetAt(i);
    if (!IsDataFileName(fileName))
        return CString();
    return m_strFolderPath + fileName;
}

BOOL CFileList::NameExists(const CString& name) const {
    return FindIndex(name) >= 0;
}

CString CFileList::AddEntry(const CString& name) {
    if (!RefreshBeforeChange())
        return CString();
    auto taken = [this](const CString& fileName) {
        for (const CString& existing : m_fileNames) {
            if (existing.CompareNoCase(fileName) == 0)
                return true;
        }
        return vyx::FileExists(m_strFolderPath + fileName);
    };
    CString fileName;
    CString path;
    for (;;) {
        fileName = DataFileNameForTime(CTime::GetCurrentTime().GetTime());
        path = m_strFolderPath + fileName;
        if (!taken(fileName)) {
            // Creating the file claims the name for this addition.
            CFile file;
            if (file.Open(path,
                          CFile::modeCreate | CFile::modeWrite | CFile::modeCreateExclusive)) {
                file.Close();
                break;
            }
            if (!vyx::FileExists(path))
                return CString(); // the folder takes no files
        }
        // The name of this second is taken: wait for the clock to move on.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    m_displayNames.Add(name);
    m_fileNames.Add(fileName);
    if (!SaveIndex()) {
        m_displayNames.RemoveAt(m_displayNames.GetUpperBound());
        m_fileNames.RemoveAt(m_fileNames.GetUpperBound());
        vyx::DeleteFile(path);
        return CString();
    }
    return path;
}

BOOL CFileList::RemoveEntry(const CString& name) {
    if (!RefreshBeforeChange())
        return FALSE;
    int i = FindIndex(name);
    if (i < 0)
        return FALSE;
    m_displayNames.RemoveAt(i);
    m_fileNames.RemoveAt(i);
    return SaveIndex();
}

BOOL CFileList::RebuildIndex() {
    if (!m_bFoldersReady)
        return FALSE;
    m_displayNames.RemoveAll();
    m_fileNames.RemoveAll();
    for (const CString& fileName : vyx::ListFiles(m_strFolderPath, "*.dat")) {
        std::optional<CString> name = ReadLeadingString(m_strFolderPath + fileName);
        if (!name)
            continue;
        if (name->IsEmpty()) {
            CString message;
            message.Format("Unable to read data from file: %s when trying to rebuild index: %s.\n",
                           fileName, m_strIndexPath);
            message += "\nThe data from this file will not be included in the listbox.\n";
            AfxMessageBox(message, MB_OK);
            continue;
        }
        m_displayNames.Add(*name);
        m_fileNames.Add(fileName);
    }
    // A rebuilt index replaces a damaged one.
    m_bUsable = TRUE;
    return SaveIndex();
}

bool CFileList::IsDataFileName(const CString& name) {
    if (name.GetLength() != 12 || name.Right(4).CompareNoCase(".dat") != 0)
        return false;
    for (int i = 0; i < 8; ++i) {
        char ch = name[i];
        if (ch == '\\' || ch == '/' || ch == ':' || static_cast<unsigned char>(ch) < 32)
            return false;
    }
    return true;
}

CString CFileList::DataFileNameForTime(long long seconds) {
    CString digits;
    digits.Format("%lld", seconds);
    digits.MakeReverse();
    CString name;
    name.Format("%08.08s.dat", digits);
    return name;
}
