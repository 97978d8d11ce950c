// Compiles data/encounters into the encounter generator's stores: the
// template database (the CD folder's "\Enc\Template\"), the installed
// templates (the installed folder's own "index.tpp"), the traps
// ("\Enc\Traps\"); then, late, when the catalogue monsters, frequency lists,
// sub-tables and bundles are written: each catalogue monster's list of the
// templates that name it (the conversion's two passes over both template
// folders), the 2-20 tables ("\Enc\Tables\", rows drawn through the table
// dialog's rules under each table's filters) and the saved encounters
// ("\Enc\Saved\", generated with fixed seeds).

#include "encounters/engine/conversion_template.h"
#include "encounters/engine/enc_table.h"
#include "encounters/engine/encounter_services.h"
#include "encounters/engine/mon_freq.h"
#include "encounters/engine/table_rules.h"
#include "encounters/engine/template_lookup.h"
#include "encounters/engine/usr_enc.h"
#include "monsters/conversion_monster.h"
#include "platform/core/paths.h"
#include "platform/core/profile.h"
#include "platform/core/random.h"
#include "tools/datagen/encounter_source.h"
#include "tools/datagen/generator.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include <unistd.h>

namespace datagen {

namespace {

// Turns the text sources under the encounters folder into numbered record files with an index
// beside them, in two registered steps. The first reads templates and traps and passes them to
// WriteStore. The late step first points the program's profile at the folders being written, then
// updates the monsters' template lists, draws the tables and generates the saved encounters, since
// those use the program's own engine. Errors in the data are thrown as exceptions that name the
// offending record.
CString DataFileName(int number) {
    // Eight digits, ".dat" and the closing null take 13 bytes: 7 gives "00000007.dat". Sixteen
    // bytes also hold the longest int, which has 11 characters.
    char name[16];
    std::snprintf(name, sizeof name, "%08d.dat", number);
    return name;
}

// Writes each document as "%08d.dat" (1, 2, ...) and the store's index.
template <class Records, class NameOf>
void WriteStore(const CString& folder, const char* indexName, Records& records, NameOf nameOf) {
    MakeFolders(folder);
    CStringArray names;
    CStringArray files;
    std::set<std::string> seen;
    int number = 0;
    for (auto& record : records) {
        // The key serves only to find duplicates: "Orc Band" and " orc band" both become "ORC
        // BAND" and count as the same name. The index gets the name as nameOf returns it.
        CString key = nameOf(*record);
        key.Trim();
        key.MakeUpper();
        // insert reports false when the key is already in the set. The throw comes before the
        // index is written, though the files of earlier records are already in the folder.
        if (!seen.insert(key.str()).second)
            throw std::runtime_error("\"" + nameOf(*record).str() + "\" is there twice");
        // The number is raised before use, so the first file is "00000001.dat".
        const CString file = DataFileName(++number);
        WriteArchive(folder + "/" + file, [&](CArchive& ar) { record->Serialize(ar); });
        // Names and files are added together, so an entry has the same position in both arrays;
        // WriteStoreIndex is given them as parallel lists.
        names.Add(nameOf(*record));
        files.Add(file);
    }
    WriteStoreIndex(folder + "/" + indexName, names, files);
}

std::filesystem::path Source(const Folders& folders, const char* file) {
    return vyx::NativePath(folders.source) / "encounters" / file;
}

// WriteStore looks for duplicates within one store, so a name may stand in both the database and
// the installed templates. File numbers begin again at 1 in each store, which is why no two stores
// may share a folder.
void BuildTemplatesAndTraps(const Folders& folders) {
    auto database = ReadTemplateFile(Source(folders, "templates.txt"));
    auto installed = ReadTemplateFile(Source(folders, "installed.txt"));
    auto traps = ReadTrapFile(Source(folders, "traps.txt"));
    auto templateName = [](const CEnc& e) { return e.m_strName; };
    WriteStore(folders.cd + "/Enc/Template", "index.tpl", database, templateName);
    WriteStore(folders.install, "index.tpp", installed, templateName);
    WriteStore(folders.install + "/Enc/Traps", "index.trp", traps,
               [](const CTrap& t) { return t.GetName(); });
}

RegisterGenerator templates("encounter templates and traps", BuildTemplatesAndTraps);

// The program's stores find their folders through the profile: for the late
// step a profile of its own names the folders being written.
class ProfileOverFolders {
public:
    // Sets the variable before CProfile is made, so that the two directory entries go into the
    // temporary profile and not the user's own. The process number in the folder name keeps two
    // generators running at once apart.
    explicit ProfileOverFolders(const Folders& folders) {
        // The value is copied at once, because the pointer from getenv may become invalid when
        // setenv changes the variable.
        if (const char* old = std::getenv("VYX_PROFILE_DIR"))
            m_old = old;
        m_folder =
            std::filesystem::temp_directory_path() / ("vyx-datagen-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
        ::setenv("VYX_PROFILE_DIR", m_folder.c_str(), 1);
        CProfile profile("Runeval");
        profile.WriteProfileString("Directories", "Install", folders.install);
        profile.WriteProfileString("Directories", "CDROM", folders.cd);
    }
    // Also runs when a late step throws, so the environment is put back and the temporary folder
    // removed on failure too.
    ~ProfileOverFolders() {
        if (m_old)
            ::setenv("VYX_PROFILE_DIR", m_old->c_str(), 1);
        else
            ::unsetenv("VYX_PROFILE_DIR");
        // The overload that takes an error code does not throw for a file system error, which
        // matters in a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

private:
    std::filesystem::path m_folder;
    // Empty means the variable was not set at all, which is different from being set to an empty
    // string; the destructor unsets it in the first case and restores it in the second.
    std::optional<std::string> m_old;
};

// The three calls run in this order and the first that fails skips the rest. Unknown monster names
// do not stop the passes: the callback gathers them, so that one error can list them all.
void FillMonsterTemplateLists(const Folders& folders) {
    CSerializedFilesConversion conversion(MakeConversionMonster, MakeConversionTemplate);
    std::string missing;
    conversion.onMissingMonster = [&](const CString& name) {
        missing += " \"" + name.str() + "\"";
    };
    if (!conversion.ResetMonsters(folders.cd + "\\Monsters\\Full\\") ||
        !conversion.ReadTemplates(folders.cd + "\\Enc\\Template\\") ||
        !conversion.ReadTemplates(folders.install + "\\"))
        throw std::runtime_error("cannot save the monster files of " + datagen::Shown(folders.cd));
    if (!missing.empty())
        throw std::runtime_error("templates name monsters the catalogue lacks:" + missing);
}

void BuildTables(const Folders& folders) {
    std::vector<std::unique_ptr<CEncTbl>> tables;
    CMonFreq freq;
    for (const TableRecipe& recipe : ReadTableFile(Source(folders, "tables.txt"))) {
        encounters::CTableFilter filter;
        filter.activity = recipe.activity;
        filter.minHitDice = recipe.minHitDice;
        filter.maxHitDice = recipe.maxHitDice;
        filter.terrain = recipe.terrain;
        encounters::CTableLists lists;
        encounters::RefillTableLists(freq, filter, lists);
        std::array<CString, encounters::kRowCount> rows;
        // Seeding just before each draw ties a table's rows to its own recipe. Adding or moving
        // another recipe leaves them as they were.
        vyx::SeedRandom(recipe.seed);
        if (!encounters::FillTableRowsAtRandom(lists, rows))
            throw std::runtime_error("table \"" + recipe.name +
                                     "\": its filters leave a list empty");
        auto table = std::make_unique<CEncTbl>();
        table->SetName(recipe.name.c_str());
        // Rows are numbered from kFirstRow but the array from 0, so the first row takes rows[0].
        for (int row = encounters::kFirstRow; row <= encounters::kLastRow; ++row)
            table->SetRoll(row, rows[static_cast<std::size_t>(row - encounters::kFirstRow)]);
        // The filters are stored with the rows they produced, so the table carries the settings it
        // was drawn under.
        table->m_nActivity = recipe.activity;
        table->m_nMinHitDice = recipe.minHitDice;
        table->m_nMaxHitDice = recipe.maxHitDice;
        std::copy(recipe.terrain.begin(), recipe.terrain.end(), table->m_terrain.begin());
        tables.push_back(std::move(table));
    }
    WriteStore(folders.install + "/Enc/Tables", "index.etb", tables,
               [](const CEncTbl& t) { return t.GetName(); });
}

// The title is the store's key, so two recipes whose titles differ only in case or outer blanks
// are refused. A recipe that names an unknown template stops the whole step.
void BuildSavedEncounters(const Folders& folders) {
    std::vector<std::unique_ptr<CUsrEnc>> saved;
    CEncounterServices services;
    for (const SavedRecipe& recipe : ReadSavedFile(Source(folders, "saved.txt"))) {
        CEnc encounter;
        if (!FindTemplate(recipe.templateName.c_str(), encounter))
            throw std::runtime_error("saved encounter \"" + recipe.title + "\": no template \"" +
                                     recipe.templateName + "\"");
        auto generated = std::make_unique<CUsrEnc>();
        vyx::SeedRandom(recipe.seed);
        generated->Generate(encounter, services);
        // Set after Generate, so the recipe's title and bundle have the last word; its traps are
        // added to whatever the encounter already holds.
        generated->m_strTitle = recipe.title.c_str();
        generated->m_strBundleName = recipe.bundle.c_str();
        for (const std::string& trap : recipe.traps)
            generated->m_traps.Add(trap.c_str());
        saved.push_back(std::move(generated));
    }
    WriteStore(folders.install + "/Enc/Saved", "index.esv", saved,
               [](const CUsrEnc& e) { return e.m_strTitle; });
}

// The profile object comes first and lives to the end of the function, because the table and
// encounter steps use engine objects that are given no folder here.
void BuildLateEncounterStores(const Folders& folders) {
    ProfileOverFolders profile(folders);
    FillMonsterTemplateLists(folders);
    BuildTables(folders);
    BuildSavedEncounters(folders);
}

RegisterGenerator late("monster template lists, 2-20 tables and saved encounters",
                       BuildLateEncounterStores, Phase::late);

} // namespace

} // namespace datagen
