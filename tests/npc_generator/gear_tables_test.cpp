// The gear tables built in from data/names: the weapon ranks, the given
// names and the magic item lists.
#include "npc/generator/npc_gear_tables.h"

#include "chargen/rules/proficiency_tables.h"
#include "charupdate/rules/proficiency_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

using npc::NPCWeaponRanks;
using npc::WeaponRankRow;

namespace {

// Returns the names ranked in one column, best first, for either the melee or the missile part.
// The column is 1-based while the rank array starts at 0, hence the column - 1. A negative rank
// means the weapon is not ranked there. The map sorts by rank, so the index of a name in the
// result is its rank.
std::vector<CString> RankedInColumn(bool missile, int column) {
    std::map<int, CString> byRank;
    for (const WeaponRankRow& row : NPCWeaponRanks()) {
        const int rank = row.rank[static_cast<std::size_t>(column - 1)];
        if (row.missile == missile && rank >= 0) {
            // A second row with the same rank fails the test here and is left out, since emplace
            // keeps the entry already present.
            EXPECT_TRUE(byRank.emplace(rank, row.name).second)
                << "column " << column << " rank " << rank << " twice";
        }
    }
    std::vector<CString> names;
    for (const auto& [rank, name] : byRank) {
        // Before the push, the size is the next rank expected. Ranks 0, 1, 3 fail at 3, where the
        // size is still 2.
        EXPECT_EQ(rank, static_cast<int>(names.size())) << "column " << column << " has a gap";
        names.push_back(name);
    }
    return names;
}

} // namespace

TEST(NPCGearTables, WeaponRanksRowsColumnsAndTellingRows) {
    const auto& rows = NPCWeaponRanks();
    ASSERT_EQ(rows.size(), 84u);
    // The melee rows come first. With 84 rows and 20 missile rows, indices 0 to 63 are melee and
    // 64 to 83 missile, which is why the names at 63 and 64 are checked as the edges.
    EXPECT_TRUE(std::is_partitioned(rows.begin(), rows.end(),
                                    [](const WeaponRankRow& row) { return !row.missile; }));
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const auto& r) { return r.missile; }), 20);
    EXPECT_EQ(rows[0].name, "Awl pike");
    EXPECT_EQ(rows[63].name, "Whip");
    EXPECT_EQ(rows[64].name, "Arquebus");
    EXPECT_EQ(rows[83].name, "Short bow");

    // The missile flag is part of the key because a name such as Dagger or Dirk has a row in both
    // parts. The columns text is compared character by character, so its padding blanks count, as
    // do the two blanks at the end of the name "Sling  ".
    struct Telling {
        bool missile;
        const char* name;
        const char* columns;
    } telling[] = {
        {false, "Long sword", "00,21, 0, 1, 0, 0, 0, -, -, -, 0, 0, 0, 0, 0, 0, -, -, -"},
        {false, "Dagger or Dirk", "51, 5, 6, 7,11,15, 7, 2, -, 7, 5, -, -,12, -, -, -, -, -"},
        {false, "Quarterstaff", "26,15,17,18, -,11,18, 1, 4, 4, 3, -, 3,10, 3, -, 2, 2, 2"},
        {true, "Dagger or Dirk", " -, -, -, 2, -, -, -, 1, -, -, -, -, 2, -, 3, -, 2, 2, -"},
        {true, "Sling  ", " 7, -, -, 0, -, 6, -, 3, 0, 1, 2, -, 0, 3, 2, -, 1, 0, 0"},
        {true, "Short bow", " 5, -, 2, -, 3, -, -, -, -, -, 0, 0, -, 0, 0, 0, -, -, -"},
    };
    for (const Telling& t : telling) {
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const WeaponRankRow& r) {
            return r.missile == t.missile && r.name == t.name;
        });
        // This must stop the test, because the row is dereferenced next.
        ASSERT_NE(row, rows.end()) << t.name;
        EXPECT_EQ(row->columns, t.columns) << t.name;
    }

    // Ranked weapons per column (melee, missile), each part ranked from 0 without gaps.
    const int counts[19][2] = {{61, 18}, {26, 3}, {26, 4}, {26, 5}, {18, 6}, {27, 7}, {26, 2},
                               {7, 4},   {11, 4}, {11, 3}, {11, 5}, {2, 1},  {5, 4},  {20, 8},
                               {5, 4},   {2, 1},  {5, 4},  {5, 4},  {5, 1}};
    for (int column = 1; column <= 19; ++column) {
        // Together with the gap check in the helper, the count fixes the whole range: 61 melee
        // weapons in column 1 means ranks 0 to 60.
        EXPECT_EQ(RankedInColumn(false, column).size(), counts[column - 1][0]) << column;
        EXPECT_EQ(RankedInColumn(true, column).size(), counts[column - 1][1]) << column;
    }
    const std::vector<CString> melee = RankedInColumn(false, 1);
    // The position is the rank, so this pins ranks 0 to 9 of the melee part of column 1.
    EXPECT_EQ(std::vector<CString>(melee.begin(), melee.begin() + 10),
              (std::vector<CString>{"Long sword", "Bastard sword", "Halberd", "Two-handed sword",
                                    "Battle axe", "Morning star", "Claymore", "Rapier",
                                    "Broad sword", "Scimitar"}));
    const std::vector<CString> missile = RankedInColumn(true, 1);
    EXPECT_EQ(
        std::vector<CString>(missile.begin(), missile.begin() + 8),
        (std::vector<CString>{"Light crossbow", "Heavy crossbow", "Composite long bow", "Long bow",
                              "Composite short bow", "Short bow", "Javelin", "Sling  "}));
}

TEST(NPCGearTables, GivenNamesAndMagicItemNumbers) {
    // The set drops repeated names, so 52 entries mean that no name occurs twice within a list or
    // in both lists.
    std::set<CString> names(npc::NPCMaleNames().begin(), npc::NPCMaleNames().end());
    names.insert(npc::NPCFemaleNames().begin(), npc::NPCFemaleNames().end());
    EXPECT_EQ(names.size(), 52u);

    // Every number a roll can draw names an item of its own categories.
    struct Roll {
        // Categories 1 to 9 and 15 share one running numbering, 1 to 220, without gaps. The groups
        // {10}, {13}, {11} and {12, 16, 14} each start again at 1, so a number means nothing
        // without its categories.
        std::initializer_list<int> categories;
        int low, high;
    } rolls[] = {{{10}, 1, 51},   {{13}, 1, 18},   {{11}, 1, 33},   {{12, 16, 14}, 1, 45},
                 {{1}, 1, 21},    {{2}, 22, 38},   {{3}, 39, 53},   {{4}, 54, 72},
                 {{5}, 73, 86},   {{6}, 87, 103},  {{7}, 104, 121}, {{8}, 122, 167},
                 {{9}, 168, 189}, {{15}, 190, 220}};
    for (const Roll& roll : rolls) {
        for (int number = roll.low; number <= roll.high; ++number) {
            int category = -1;
            EXPECT_FALSE(npc::NPCMagicItemName(roll.categories, number, category).IsEmpty())
                << number;
        }
    }
    int category = 0;
    // With several categories asked for, the last argument reports which one holds the item:
    // number 14 of the joint list 12, 16, 14 belongs to 16.
    EXPECT_EQ(npc::NPCMagicItemName({12, 16, 14}, 14, category), "Wand of Conjuration");
    EXPECT_EQ(category, 16);
    EXPECT_EQ(npc::NPCMagicItemName({6}, 87, category), "Girdle of Dwarvenkind");
}

// The generator's rows are the update wizard's proficiencies in their own
// order, so the proficiencies page shows every one an NPC gets.
TEST(NPCGearTables, NonweaponRowsAreTheUpdateWizardsProficiencies) {
    const std::vector<CString> general = charupdate::UpdateGeneralProficiencies();
    int named = 0;
    for (const npc::NonweaponRow& row : npc::NonweaponRows()) {
        const CString name = row.name;
        // Rows without a name are passed over. The totals at the end allow for three of them: 66
        // rows, 63 named.
        if (name.IsEmpty())
            continue;
        ++named;
        EXPECT_NE(name, "Animal Training");
        CString entry;
        entry.Format("%d %s", row.cost, row.name);
        // The mask 1111 marks a general proficiency, which is looked up as "cost name" text in the
        // general list. Other masks belong to group proficiencies, found by name and then compared
        // by cost and mask.
        if (CString(row.mask) == "1111") {
            EXPECT_NE(std::find(general.begin(), general.end(), entry), general.end()) << entry;
            continue;
        }
        // The groups are held in a local so that the iterator found in them stays valid for the
        // checks below.
        const auto groups = chargen::GroupProficiencies();
        const auto found = std::find_if(groups.begin(), groups.end(),
                                        [&](const auto& g) { return name == g.name; });
        ASSERT_NE(found, groups.end()) << entry;
        EXPECT_EQ(found->cost, row.cost) << entry;
        EXPECT_EQ(charupdate::GroupMask(*found), row.mask) << entry;
    }
    EXPECT_EQ(named, 63);
    EXPECT_EQ(npc::NonweaponRows().size(), 66u);
}

// A column ranks only weapons of its class's list on the proficiencies page.
TEST(NPCGearTables, EachColumnRanksOnlyWeaponsOfItsClassList) {
    using charupdate::WeaponList;
    // Entry column - 1 is the list that goes with a column. Columns 17 to 19 use the lists that
    // join two classes.
    const WeaponList lists[19] = {
        WeaponList::kAllWeapons, WeaponList::kAllWeapons,   WeaponList::kAllWeapons,
        WeaponList::kAllWeapons, WeaponList::kAllWeapons,   WeaponList::kAllWeapons,
        WeaponList::kAllWeapons, WeaponList::kWizard,       WeaponList::kCleric,
        WeaponList::kDruid,      WeaponList::kThief,        WeaponList::kThief,
        WeaponList::kThief,      WeaponList::kAllWeapons,   WeaponList::kThief,
        WeaponList::kThief,      WeaponList::kWizardCleric, WeaponList::kWizardDruid,
        WeaponList::kClericThief};
    for (int column = 1; column <= 19; ++column) {
        const std::vector<CString>& list = charupdate::WeaponListEntries(lists[column - 1]);
        for (const WeaponRankRow& row : NPCWeaponRanks()) {
            if (row.rank[static_cast<std::size_t>(column - 1)] < 0)
                continue;
            // The table pads some names, as in "Sling  ", so a trimmed copy is compared, and
            // without regard to case.
            CString name = row.name;
            name.Trim();
            EXPECT_TRUE(
                std::any_of(list.begin(), list.end(),
                            [&](const CString& entry) { return entry.CompareNoCase(name) == 0; }))
                << "column " << column << ": " << name;
        }
    }
}
