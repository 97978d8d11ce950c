// The sample encounters the build writes hold together: every catalogue
// monster is in a template and every name a template uses exists (monsters,
// traps, the item catalogue's weapons, armour, equipment and spells), the
// values keep the entry dialogs' ranges, the weapon-row shapes of
// generation are all there, the tables' rows come from their own filters,
// each monster lists the templates that name it, and one seed gives every
// template the same encounter twice. The last test prints a summary.

#include "encounters/engine/enc_table.h"
#include "encounters/engine/encounter_services.h"
#include "encounters/engine/entry_ranges.h"
#include "encounters/engine/mon_freq.h"
#include "encounters/engine/table_rules.h"
#include "encounters/engine/trap.h"
#include "encounters/engine/usr_enc.h"
#include "monsters/mon_document.h"
#include "platform/core/file.h"
#include "platform/core/paths.h"
#include "platform/core/profile.h"
#include "platform/core/random.h"
#include "platform/testing/temp_folder.h"
#include "platform/testing/test_folders.h"
#include "records/data_store.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>

namespace {

// The stores under test are read from the build's sample folder, while the catalogue names and the
// map text come from the source data. The tests compare the one with the other.
const std::filesystem::path kSample = std::filesystem::path(vyx::testing::BuildFolder()) / "sample";
const std::filesystem::path kSource = std::filesystem::path(vyx::testing::SourceFolder()) / "data";

// The form in which names are compared: " Dart Wall" and "dart wall" both give "DART WALL". The
// name sets hold such keys, so a lookup with a raw name would miss. The parameter is a copy, and
// the caller's string stays as it is.
std::string Key(CString name) {
    name.Trim();
    name.MakeUpper();
    return name.str();
}

// The "name" column of a catalogue source, each name trimmed.
std::set<std::string> CatalogueNames(const char* file) {
    std::ifstream in(kSource / "catalogue" / file);
    std::string line;
    // Stays -1 until the first line that is neither empty nor a comment, which is taken as the
    // header.
    int column = -1;
    std::set<std::string> names;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> cells;
        std::stringstream cellsIn(line);
        std::string cell;
        // Splitting this way gives no cell for an empty text after the last tab, so a row can have
        // fewer cells than the header.
        while (std::getline(cellsIn, cell, '\t'))
            cells.push_back(cell);
        if (column < 0) {
            // Without a "name" heading this is the number of header cells, an index past the end
            // of any row that is no longer than the header.
            column =
                static_cast<int>(std::find(cells.begin(), cells.end(), "name") - cells.begin());
            continue;
        }
        // A row too short to reach the name column is skipped, as reading its cell would run past
        // the end.
        if (column < static_cast<int>(cells.size())) {
            CString name = cells[static_cast<std::size_t>(column)].c_str();
            // A leading backslash and s are not part of the name: "\sClub" is entered as "CLUB".
            if (name.Left(2) == "\\s")
                name = name.Mid(2);
            names.insert(Key(name));
        }
    }
    // A file that cannot be opened gives no lines and so no names. It is reported here by its own
    // name, before the lookups against an empty set fail one by one.
    EXPECT_FALSE(names.empty()) << file;
    return names;
}

// The first set is taken by value, so the names are added to a copy and neither argument changes.
std::set<std::string> Union(std::set<std::string> a, const std::set<std::string>& b) {
    a.insert(b.begin(), b.end());
    return a;
}

struct Store {
    std::vector<std::unique_ptr<CEnc>> templates;
};

// The profile of a test over the build's sample folders (read only).
class EncounterContentTest : public ::testing::Test {
protected:
    // Runs once for the whole suite, and the tests share what it loads. The order counts: the
    // profile folder is set before the profile is written, and both directories are written before
    // the first store is opened, so that the stores are those of the sample.
    static void SetUpTestSuite() {
        s_profile = std::make_unique<TempFolder>("vyx-enc-content");
        ::setenv("VYX_PROFILE_DIR", s_profile->Path().c_str(), 1);
        CProfile profile("Runeval");
        profile.WriteProfileString("Directories", "Install", vyx::ProgramPath(kSample / "Install"));
        profile.WriteProfileString("Directories", "CDROM", vyx::ProgramPath(kSample / "CD"));
        s_database = LoadTemplates(CFileList::kEncounterTemplates);
        s_installed = LoadTemplates(CFileList::kInstalledTemplates);
        CFileList catalogue(CFileList::kCatalogueMonsters);
        for (const CString& name : catalogue.GetNames())
            s_monsters.insert(Key(name));
        CFileList traps(CFileList::kTraps);
        for (const CString& name : traps.GetNames())
            s_traps.insert(Key(name));
    }
    // Frees the templates while the profile folder is still there, and not at program exit. The
    // two key sets stay filled; loading again would only insert the same keys.
    static void TearDownTestSuite() {
        s_database.clear();
        s_installed.clear();
        s_profile.reset();
    }

    // Names and file names are parallel lists, so one index serves both. A file that fails to load
    // is reported but still added, and the tests then run on with it.
    static std::vector<std::unique_ptr<CEnc>> LoadTemplates(int kind) {
        CFileList store(kind);
        std::vector<std::unique_ptr<CEnc>> templates;
        for (int i = 0; i < store.GetNames().GetSize(); ++i) {
            auto encounter = std::make_unique<CEnc>();
            const CString path = store.GetFolderPath() + store.GetFileNames()[i];
            EXPECT_TRUE(encounter->OnOpenDocument(path.c_str())) << path.str();
            // Values cut to their ranges while loading would pass the range test below unnoticed,
            // so the flag is checked as each file is read.
            EXPECT_FALSE(encounter->m_bValuesHeld) << "nothing to cut: " << path.str();
            // Compared as written and not through Key, so a difference in case between the list
            // and the document fails too.
            EXPECT_EQ(encounter->m_strName, store.GetNames()[i]);
            templates.push_back(std::move(encounter));
        }
        return templates;
    }

    // The database's templates come first, then the installed ones. The pointers are borrowed from
    // the two static vectors and hold until the suite is torn down.
    static std::vector<const CEnc*> AllTemplates() {
        std::vector<const CEnc*> all;
        for (const auto* store : {&s_database, &s_installed})
            for (const auto& t : *store)
                all.push_back(t.get());
        return all;
    }

    static inline std::unique_ptr<TempFolder> s_profile;
    static inline std::vector<std::unique_ptr<CEnc>> s_database;
    static inline std::vector<std::unique_ptr<CEnc>> s_installed;
    // Both sets hold names in the form Key gives, not as the stores spell them.
    static inline std::set<std::string> s_monsters;
    static inline std::set<std::string> s_traps;
};

TEST_F(EncounterContentTest, TemplatesCoverTheCatalogueAndNameOnlyWhatExists) {
    ASSERT_GE(s_database.size(), 30u);
    EXPECT_GE(s_installed.size(), 3u);
    EXPECT_LE(s_installed.size(), 5u);
    // Only the database counts for coverage: a monster named by an installed template alone is
    // still reported.
    std::set<std::string> covered;
    for (const auto& t : s_database)
        for (const CString& m : t->m_monsters)
            covered.insert(Key(m));
    for (const std::string& monster : s_monsters)
        EXPECT_TRUE(covered.count(monster)) << monster << " is in no template";
    for (const CEnc* t : AllTemplates()) {
        EXPECT_FALSE(t->m_monsters.IsEmpty()) << t->m_strName.str();
        for (const CString& m : t->m_monsters)
            EXPECT_TRUE(s_monsters.count(Key(m))) << t->m_strName.str() << ": " << m.str();
        for (CObject* object : t->m_leaders) {
            const auto& leader = *static_cast<const CLeader*>(object);
            EXPECT_TRUE(s_monsters.count(Key(leader.m_strMonsterType)))
                << t->m_strName.str() << ": leader type " << leader.m_strMonsterType.str();
        }
        for (const CString& trap : t->m_traps)
            EXPECT_TRUE(s_traps.count(Key(trap))) << t->m_strName.str() << ": trap " << trap.str();
    }
    for (const auto* store : {&s_database, &s_installed}) {
        // A new set for each store: a name may appear once in both stores, but not twice in one,
        // where the second insert returns false.
        std::set<std::string> names;
        for (const auto& t : *store)
            EXPECT_TRUE(names.insert(Key(t->m_strName)).second) << t->m_strName.str();
    }
    // The custom-monster path takes this template from the database.
    auto bird = std::find_if(s_database.begin(), s_database.end(),
                             [](const auto& t) { return t->m_strName == "Bird, Flightless"; });
    // An assertion, because the next line dereferences the iterator.
    ASSERT_NE(bird, s_database.end());
    EXPECT_EQ((*bird)->m_monsters[0], "Bird, Flightless");
    // One installed template is also in the database, and one of them
    // bears a name the master list leaves out of the database's lines.
    int shared = 0;
    bool excludedShared = false;
    for (const auto& installed : s_installed) {
        // Names are matched through Key here, while "Vampire" below must be spelled exactly so.
        // The shared count has to reach 2: that template and at least one other.
        bool inDatabase = std::any_of(s_database.begin(), s_database.end(), [&](const auto& t) {
            return Key(t->m_strName) == Key(installed->m_strName);
        });
        shared += inDatabase ? 1 : 0;
        excludedShared = excludedShared || (inDatabase && installed->m_strName == "Vampire");
    }
    EXPECT_GE(shared, 2);
    EXPECT_TRUE(excludedShared);
}

TEST_F(EncounterContentTest, TemplateValuesKeepTheEntryDialogsRangesAndCatalogueNames) {
    const auto weapons = Union(CatalogueNames("Weapons.tsv"), CatalogueNames("BunWeap.tsv"));
    const auto armour = Union(CatalogueNames("Armor.tsv"), CatalogueNames("BunArm.tsv"));
    const auto equipment = CatalogueNames("Equip.tsv");
    const auto spells = Union(CatalogueNames("Wizard.tsv"), CatalogueNames("Priest.tsv"));
    // Leader classes are looked up as written, without Key, so their case must match the list.
    std::set<std::string> classes(encounters::kLeaderClasses.begin(),
                                  encounters::kLeaderClasses.end());
    // The columns of the weapon rows are parallel arrays. Their sizes are compared first because
    // the loop indexes all of them by row; on a mismatch the assertion leaves only this lambda,
    // and the caller goes on with its next check.
    auto checkRows = [&](const std::string& where, CWeaponRows rows) {
        ASSERT_EQ(rows.weapon2->GetSize(), rows.Count()) << where;
        ASSERT_EQ(rows.weapon3->GetSize(), rows.Count()) << where;
        ASSERT_EQ(rows.percents->GetSize(), rows.Count()) << where;
        for (int row = 0; row < rows.Count(); ++row) {
            EXPECT_TRUE(weapons.count(Key(rows.weapon1->GetAt(row)))) << where << " row " << row;
            // Only the first weapon of a row is required; the second and third may be empty, but
            // when given they must be in the catalogue.
            for (const CString& w : {rows.Weapon2(row), rows.Weapon3(row)})
                EXPECT_TRUE(w.IsEmpty() || weapons.count(Key(w))) << where << ": " << w.str();
            EXPECT_GE(rows.Percent(row), 1) << where;
            EXPECT_LE(rows.Percent(row), 100) << where;
        }
    };
    // An empty list passes, so a leader needs no armour, equipment or spells.
    auto inList = [](const std::set<std::string>& names, const CStringArray& list) {
        return std::all_of(list.begin(), list.end(),
                           [&](const CString& n) { return names.count(Key(n)) > 0; });
    };
    for (const CEnc* t : AllTemplates()) {
        const std::string where = t->m_strName.str();
        // The three checks form one chain, low limit <= minimum <= maximum <= high limit, so both
        // numbers are held within the limits.
        EXPECT_GE(t->m_nMinAppearing, encounters::kMinAppearingLow) << where;
        EXPECT_LE(t->m_nMinAppearing, t->m_nMaxAppearing) << where;
        EXPECT_LE(t->m_nMaxAppearing, encounters::kMaxAppearingHigh) << where;
        EXPECT_LE(t->m_nTreasureGold, encounters::kTemplateGoldHigh) << where;
        for (int count : t->m_letterCounts) {
            EXPECT_GE(count, 0) << where;
            EXPECT_LE(count, 3) << where;
        }
        checkRows(where, t->WeaponRows());
        for (CObject* object : t->m_items) {
            const auto& item = *static_cast<const CItem*>(object);
            EXPECT_FALSE(item.m_strName.IsEmpty()) << where;
            EXPECT_GE(item.m_nPercent, encounters::kPercentLow) << where;
            EXPECT_LE(item.m_nPercent, encounters::kPercentHigh) << where;
            // With the next check this means 1 <= number <= maximum: 2 to 5 passes, 0 to 3 does
            // not.
            EXPECT_LE(item.m_nNumber, item.m_nMaxNumber) << where << ": " << item.m_strName.str();
            EXPECT_GE(item.m_nNumber, 1) << where;
        }
        for (CObject* object : t->m_leaders) {
            const auto& leader = *static_cast<const CLeader*>(object);
            const std::string who = where + ": " + leader.m_strName.str();
            EXPECT_FALSE(leader.m_strName.IsEmpty()) << where;
            EXPECT_TRUE(leader.m_strClass.IsEmpty() || classes.count(leader.m_strClass.str()))
                << who;
            // Equal ends are allowed, so a level range left at 0 to 0 passes.
            EXPECT_LE(leader.m_nLevelFrom1, leader.m_nLevelTo1) << who;
            EXPECT_LE(leader.m_nLevelFrom2, leader.m_nLevelTo2) << who;
            EXPECT_LE(leader.m_nLevelFrom3, leader.m_nLevelTo3) << who;
            EXPECT_LE(leader.m_nMinAppearing, leader.m_nMaxAppearing) << who;
            EXPECT_GE(leader.m_nArmorClass, encounters::kLeaderArmorClassLow) << who;
            EXPECT_LE(leader.m_nArmorClass, encounters::kLeaderArmorClassHigh) << who;
            EXPECT_GE(leader.m_nPercent, 0) << who;
            EXPECT_GE(leader.m_nThac0, 0) << who;
            EXPECT_LE(leader.m_nThac0, encounters::kThac0High) << who;
            EXPECT_TRUE(inList(armour, leader.m_armor)) << who;
            EXPECT_TRUE(inList(equipment, leader.m_equipment)) << who;
            EXPECT_TRUE(inList(spells, leader.m_spells)) << who;
            checkRows(who, leader.WeaponRows());
        }
    }
}

// The shapes generation tells apart, and how many templates carry leaders,
// items (one roll and per N monsters) and traps.
struct Census {
    // The row counters need not add up to the number of templates, as a row count between the
    // smallest and largest number appearing falls in none of them. The two item counters count
    // single items, the others templates.
    int noRows = 0, rowsWithinCount = 0, rowsBeyondCount = 0;
    int leaders = 0, items = 0, itemsPerN = 0, itemsOnce = 0, traps = 0;
};

Census Count(const std::vector<std::unique_ptr<CEnc>>& templates) {
    Census c;
    for (const auto& t : templates) {
        const int rows = t->m_weapon1.GetSize();
        // A minimum of 0 is treated as 1. With 2 to 6 appearing, 2 rows are within the count, 7
        // are beyond it and 4 are counted nowhere. With 0 to 0, 1 row is within and 2 are beyond.
        const int fewest = std::max(t->m_nMinAppearing, 1);
        c.noRows += rows == 0;
        c.rowsWithinCount += rows > 0 && rows <= fewest;
        c.rowsBeyondCount += rows > std::max(t->m_nMaxAppearing, fewest);
        c.leaders += !t->m_leaders.IsEmpty();
        c.items += !t->m_items.IsEmpty();
        c.traps += !t->m_traps.IsEmpty();
        // Counts each item: a template with three items adds 1 to items but 3 in all to itemsPerN
        // and itemsOnce.
        for (CObject* object : t->m_items) {
            const bool perN = static_cast<const CItem*>(object)->m_nPerMonsters > 0;
            c.itemsPerN += perN;
            c.itemsOnce += !perN;
        }
    }
    return c;
}

TEST_F(EncounterContentTest, TheDatabaseHoldsEveryShapeAndEnoughLeadersItemsAndTraps) {
    const Census c = Count(s_database);
    // These are lower limits, so templates can be added to the sample without changing the test.
    EXPECT_GE(c.noRows, 5);
    EXPECT_GE(c.rowsWithinCount, 5);
    EXPECT_GE(c.rowsBeyondCount, 5);
    EXPECT_GE(c.leaders, 20);
    EXPECT_GE(c.items, 20);
    EXPECT_GT(c.itemsPerN, 0);
    EXPECT_GT(c.itemsOnce, 0);
    EXPECT_GE(c.traps, 10);
}

TEST_F(EncounterContentTest, TrapsHaveAllSevenTexts) {
    CFileList store(CFileList::kTraps);
    EXPECT_GE(store.GetNames().GetSize(), 12);
    for (int i = 0; i < store.GetNames().GetSize(); ++i) {
        CTrap trap;
        ASSERT_TRUE(trap.OnOpenDocument((store.GetFolderPath() + store.GetFileNames()[i]).c_str()));
        // The seventh text, the name, is checked against the store's list; the other six must only
        // not be empty.
        EXPECT_EQ(trap.GetName(), store.GetNames()[i]);
        for (const CString& text :
             {trap.GetLocation(), trap.GetSpecialEffects(), trap.GetSavingThrows(),
              trap.GetCharactersTrapped(), trap.GetDetectionModifier(), trap.GetDamage()})
            EXPECT_FALSE(text.IsEmpty()) << trap.GetName().str();
    }
}

TEST_F(EncounterContentTest, TableRowsComeFromTheirOwnFilters) {
    CFileList store(CFileList::kEncounterTables);
    ASSERT_EQ(store.GetNames().GetSize(), 3);
    CMonFreq freq;
    for (int i = 0; i < store.GetNames().GetSize(); ++i) {
        CEncTbl table;
        ASSERT_TRUE(
            table.OnOpenDocument((store.GetFolderPath() + store.GetFileNames()[i]).c_str()));
        // The filter is rebuilt from the values saved in the table itself, so a table whose rows
        // were chosen under other settings fails.
        encounters::CTableFilter filter;
        filter.activity = table.m_nActivity;
        filter.minHitDice = table.m_nMinHitDice;
        filter.maxHitDice = table.m_nMaxHitDice;
        filter.terrain = table.m_terrain;
        encounters::CTableLists lists;
        encounters::RefillTableLists(freq, filter, lists);
        for (int row = encounters::kFirstRow; row <= encounters::kLastRow; ++row) {
            // Each row draws on the list of its own rarity. A monster that passes the filter but
            // stands in another rarity's list fails, and so does any row whose list is empty.
            const auto& list = lists.List(encounters::RarityListOfRow(row));
            EXPECT_NE(std::find(list.begin(), list.end(), table.GetRoll(row)), list.end())
                << table.GetName().str() << " row " << row << ": " << table.GetRoll(row).str();
        }
    }
}

TEST_F(EncounterContentTest, EachMonsterListsTheTemplatesThatNameIt) {
    // Keyed by monster, with the template names as written. Being sets, they take a template once
    // even if it names a monster twice or stands in both stores under one name.
    std::map<std::string, std::set<std::string>> expected;
    for (const CEnc* t : AllTemplates())
        for (const CString& m : t->m_monsters)
            expected[Key(m)].insert(t->m_strName.str());
    CMonFullRay document(FALSE);
    for (const CString& name : document.GetFileList()->GetNames()) {
        ASSERT_TRUE(document.LoadByName(name));
        const auto& list = document.m_mon.m_arrEncounters;
        std::set<std::string> listed;
        for (const CString& t : list)
            listed.insert(t.str());
        // The set drops repeated names, so a smaller size than the list's shows that the monster
        // lists a template twice.
        EXPECT_EQ(static_cast<int>(listed.size()), list.GetSize()) << name.str() << " twice";
        // Indexing the map creates an empty set for a monster no template names, so such a monster
        // must list none.
        EXPECT_EQ(listed, expected[Key(name)]) << name.str();
    }
}

TEST_F(EncounterContentTest, SavedEncountersAreTheMapsLabelsAndAHoardWithATrap) {
    CFileList store(CFileList::kSavedEncounters);
    std::set<std::string> titles;
    bool hoardWithTrap = false;
    for (int i = 0; i < store.GetNames().GetSize(); ++i) {
        CUsrEnc saved;
        ASSERT_TRUE(
            saved.OnOpenDocument((store.GetFolderPath() + store.GetFileNames()[i]).c_str()));
        titles.insert(saved.m_strTitle.str());
        EXPECT_FALSE(saved.m_monsters.IsEmpty()) << saved.m_strTitle.str();
        // Both conditions must hold for the same saved encounter; a hoard without traps and a trap
        // elsewhere do not add up to one.
        hoardWithTrap =
            hoardWithTrap || (saved.m_strBundleName == "Sample Hoard" && !saved.m_traps.IsEmpty());
    }
    EXPECT_EQ(titles.size(), 3u);
    EXPECT_TRUE(hoardWithTrap);
    CFileList bundles(CFileList::kBundles);
    EXPECT_TRUE(bundles.NameExists("Sample Hoard"));
    // The encounter labels of the sample map name saved encounters.
    std::ifstream map(kSource / "maps" / "Greywater Vale.txt");
    // Takes the quoted title: a line such as encounter 12,7 x "Old Mill" gives Old Mill. The raw
    // string needs its own delimiter because the pattern contains a closing parenthesis followed
    // by a quote.
    const std::regex label(R"re(^encounter\s+\d+,\d+\s+\S+\s+"([^"]+)")re");
    std::string line;
    int labels = 0;
    while (std::getline(map, line)) {
        std::smatch m;
        if (std::regex_search(line, m, label)) {
            ++labels;
            EXPECT_TRUE(titles.count(m[1])) << m[1];
        }
    }
    // Also catches a map file that cannot be opened, which would give no labels and leave the loop
    // with nothing to check.
    EXPECT_EQ(labels, 2);
}

TEST_F(EncounterContentTest, OneSeedGivesEveryTemplateTheSameEncounterTwice) {
    // Both runs use the same services object, so anything the first run leaves in it must not
    // change the second.
    CEncounterServices services;
    auto run = [&] {
        // Seeded once for each run and not for each template. The draws run on from one template
        // to the next, so one extra draw shifts every later encounter as well.
        vyx::SeedRandom(20241215);
        std::vector<BYTE> all;
        for (const CEnc* t : AllTemplates()) {
            CUsrEnc generated;
            generated.Generate(*t, services);
            EXPECT_FALSE(generated.m_monsters.IsEmpty()) << t->m_strName.str();
            CMemFile file;
            CArchive ar(&file, CArchive::store);
            generated.Serialize(ar);
            // Closing the archive flushes its buffer into the file; the bytes read before that
            // could be incomplete.
            ar.Close();
            const auto bytes = file.Bytes();
            all.insert(all.end(), bytes.begin(), bytes.end());
        }
        return all;
    };
    const auto first = run();
    // Compares the serialized bytes of all the encounters together, so a difference in any saved
    // field fails, though not by the template's name.
    EXPECT_EQ(run(), first);
}

// Prints figures for the build log and expects nothing; the limits are checked in the tests above.
TEST_F(EncounterContentTest, Summary) {
    const Census c = Count(s_database);
    CFileList traps(CFileList::kTraps);
    std::set<std::string> covered;
    for (const auto& t : s_database)
        for (const CString& m : t->m_monsters)
            covered.insert(Key(m));
    std::size_t hits = 0;
    // Counts catalogue monsters found in templates, so a template name outside the catalogue
    // cannot push the share above 100.
    for (const std::string& monster : s_monsters)
        hits += covered.count(monster);
    // The share is a whole number rounded down, 199 of 200 giving 99, and an empty catalogue
    // prints 0 instead of dividing by zero.
    std::cout << "Templates: " << s_database.size() << " in the database, " << s_installed.size()
              << " installed; catalogue monsters covered: " << hits << " of " << s_monsters.size()
              << " (" << (s_monsters.empty() ? 0 : hits * 100 / s_monsters.size()) << " %)\n"
              << "Weapon rows: none " << c.noRows << ", within the number appearing "
              << c.rowsWithinCount << ", beyond it " << c.rowsBeyondCount << "\n"
              << "With leaders " << c.leaders << ", items " << c.items << " (" << c.itemsOnce
              << " one roll, " << c.itemsPerN << " per N), traps " << c.traps << "; "
              << traps.GetNames().GetSize() << " traps in the store\n";
}

} // namespace
