/*
 * Rebuilds, in saved monster files, the list of encounter templates that contain each monster. Run
 * checks the root and both data folders, then ResetMonsters empties the lists and ReadTemplates
 * adds each template's name to the monsters it names. Both passes make their documents with the
 * factories given to the constructor, not with the registered ones, which wait here for a caller
 * to fetch. A failed save ends the run, while a monster that cannot be read is passed over.
 */
#include "records/serialized_files_conversion.h"

#include "platform/core/paths.h"
#include "platform/core/profile.h"

namespace {

// Made on the first call, so a registration during another file's static initialisation still
// finds a constructed factory.
ConversionMonsterFactory& MonsterFactory() {
    static ConversionMonsterFactory factory;
    return factory;
}

ConversionTemplateFactory& TemplateFactory() {
    static ConversionTemplateFactory factory;
    return factory;
}

// "c:\..." names a drive of another system: never a folder "c:" here.
bool HasDriveLetter(const CString& path) {
    return path.GetLength() >= 2 && path[1] == ':';
}

// A folder that cannot be used gives an empty list, so a pass over it does nothing and still
// succeeds. The names come without their folder, which the callers put in front.
std::vector<CString> DataFiles(const CString& folder) {
    if (HasDriveLetter(folder) || !vyx::FolderExists(folder))
        return {};
    return vyx::ListFiles(folder, "*.dat");
}

} // namespace

void RegisterConversionMonsters(ConversionMonsterFactory factory) {
    MonsterFactory() = std::move(factory);
}

void RegisterConversionTemplates(ConversionTemplateFactory factory) {
    TemplateFactory() = std::move(factory);
}

const ConversionMonsterFactory& ConversionMonsters() {
    return MonsterFactory();
}

const ConversionTemplateFactory& ConversionTemplates() {
    return TemplateFactory();
}

bool ConversionAvailable() {
    return MonsterFactory() && TemplateFactory();
}

// The default has a drive letter, which Run refuses, so nothing is converted until the profile
// names a folder that exists.
CString ConversionRootFolder() {
    CString root = CProfile("Runeval").GetProfileString("Directories", "Prepare", "");
    if (root.IsEmpty())
        return "c:\\VYX";
    // Run appends "\Monsters\Full" and "\enc\template", so separators at the end go first:
    // "/data/prep//" becomes "/data/prep".
    while (!root.IsEmpty() && (root.Right(1) == "\\" || root.Right(1) == "/"))
        root = root.Left(root.GetLength() - 1);
    return root;
}

CSerializedFilesConversion::CSerializedFilesConversion(ConversionMonsterFactory monsters,
                                                       ConversionTemplateFactory templates)
    : m_monsters(std::move(monsters)), m_templates(std::move(templates)) {}

void CSerializedFilesConversion::Status(const CString& text) const {
    if (onStatus)
        onStatus(text);
}

void CSerializedFilesConversion::Run(const CString& root) {
    if (HasDriveLetter(root) || !vyx::FolderExists(root)) {
        Status("The preparation folder " + root + " does not exist. Nothing was converted.");
        return;
    }
    // The two passes belong together: the first empties every monster's
    // list of templates, which only the second fills again.
    const CString monsters = root + "\\Monsters\\Full";
    const CString templates = root + "\\enc\\template";
    for (const CString& folder : {monsters, templates}) {
        if (!vyx::FolderExists(folder)) {
            Status("The folder " + folder + " does not exist. Nothing was converted.");
            return;
        }
    }
    // The passes join folder and file name as they stand, hence the added backslash. On false the
    // pass has already sent its last status through Stopped.
    if (m_monsters && !ResetMonsters(monsters + "\\"))
        return;
    if (m_monsters && m_templates && !ReadTemplates(templates + "\\"))
        return;
    Status("Conversion Done");
}

void CSerializedFilesConversion::Stopped(const CString& what) const {
    Status("Could not save " + what + ". The conversion stopped before it finished.");
}

bool CSerializedFilesConversion::ResetMonsters(const CString& folder) {
    int n = 0;
    for (const CString& name : DataFiles(folder)) {
        const CString path = folder + name;
        CString status;
        // Counted before the file is opened, so a skipped file keeps its number: the twelfth shows
        // as 0012.
        status.Format("Resetting Monster File # %4.4d, %s", ++n, path.c_str());
        Status(status);
        std::unique_ptr<IConversionMonster> monster = m_monsters();
        // A file that cannot be read whole stays as it is.
        if (!monster->Open(path))
            continue;
        monster->ContainingTemplates().RemoveAll();
        if (!monster->Save(path)) {
            Stopped(path);
            return false;
        }
    }
    return true;
}

// Each monster is loaded, changed and saved before the next name is looked up. A template naming
// one catalogue monster twice therefore finds its own name on file the second time, and adds
// nothing.
bool CSerializedFilesConversion::ReadTemplates(const CString& folder) {
    int n = 0;
    for (const CString& name : DataFiles(folder)) {
        const CString path = folder + name;
        CString status;
        status.Format("Reading Template File # %4.4d, %s", ++n, path.c_str());
        Status(status);
        std::unique_ptr<IConversionTemplate> encounter = m_templates();
        // The result needs no test: a failed Open leaves the fields empty, so the loop below has
        // no names to visit.
        encounter->Open(path);
        const CString templateName = encounter->Name();
        for (CString monsterName : encounter->MonsterNames()) {
            monsterName.Trim();
            std::unique_ptr<IConversionMonster> monster = m_monsters();
            // A monster that is not there, or whose file cannot be read
            // whole, counts as missing: a partial record is never saved.
            if (!monster->LoadByName(monsterName)) {
                if (onMissingMonster)
                    onMissingMonster(templateName);
                continue;
            }
            CStringArray& containing = monster->ContainingTemplates();
            bool listed = false;
            // Each entry is a copy, so trimming it for the comparison leaves the stored list
            // unchanged.
            for (CString entry : containing)
                listed = listed || entry.Trim() == templateName;
            if (listed)
                continue;
            containing.Add(templateName);
            if (!monster->SaveByName()) {
                Stopped("the monster " + monsterName + " for the template " + templateName);
                return false;
            }
        }
    }
    return true;
}
