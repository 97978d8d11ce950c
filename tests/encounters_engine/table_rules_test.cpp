// The 2-20 tables' rules: the filters, the lists the four frequency lists
// feed, the random fill, the roll and the blink.

#include "encounters/engine/mon_freq.h"
#include "encounters/engine/table_rules.h"
#include "monsters/mon_abbreviated.h"
#include "platform/core/paths.h"
#include "platform/core/profile.h"
#include "platform/testing/scripted_random.h"
#include "platform/testing/temp_folder.h"

#include <gtest/gtest.h>

using namespace encounters;

namespace {

// Returns an entry the caller must give an owner. The terrains are indexes of the flags to set, so
// an empty list sets none.
CMonAbrID* Entry(const char* name, int hitDice, int activity, std::vector<int> terrains) {
    auto* entry = new CMonAbrID;
    entry->m_strName = name;
    entry->m_nHitDice = hitDice;
    entry->m_nActivity = activity;
    for (int t : terrains)
        entry->m_nTerrain[t] = 1;
    return entry;
}

// A frequency list in memory (its store is the test profile's, unused).
struct Freq {
    explicit Freq(const char* name) { list.m_strName = name; }
    // Returns itself so that calls can be chained; the list receives the pointer and the tests do
    // not delete it.
    Freq& Add(CMonAbrID* entry) {
        list.m_entries.Add(entry);
        return *this;
    }
    CMonFreq list;
};

std::vector<CString> Names(const CTableLists& lists, int list) {
    return lists.List(list);
}

TEST(TableRules, FiltersOnHitDiceActivityAndASharedTerrain) {
    CTableFilter filter;
    struct Case {
        const char* what;
        int hitDice, activity;
        std::vector<int> terrains;
        int filterActivity, minHd, maxHd;
        std::vector<int> filterTerrains; // empty: all set
        bool passes;
    };
    // The fields run in the order of Case: the entry's hit dice, activity and terrains, then the
    // filter's activity, hit dice range and terrains. In the third row 12 hit dice fail against a
    // range of 1 to 11. Activity 0 matches whichever side holds it, as the first and fifth rows
    // show.
    const Case cases[] = {
        {"default filters, one flag", 3, 1, {5}, 0, 0, 100, {}, true},
        {"no flag set never passes", 3, 0, {}, 0, 0, 100, {}, false},
        {"hit dice above the range", 12, 0, {5}, 0, 1, 11, {}, false},
        {"hit dice 0 below a lowest of 1", 0, 0, {5}, 0, 1, 100, {}, false},
        {"activity 0 passes night", 3, 0, {5}, 2, 0, 100, {}, true},
        {"day does not pass night", 3, 1, {5}, 2, 0, 100, {}, false},
        {"night passes night", 3, 2, {5}, 2, 0, 100, {}, true},
        {"terrains must meet", 3, 0, {5}, 0, 0, 100, {6}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTableFilter f;
        f.activity = c.filterActivity;
        f.minHitDice = c.minHd;
        f.maxHitDice = c.maxHd;
        if (!c.filterTerrains.empty()) {
            // A new filter has all its terrains set, so they are cleared first. Otherwise the last
            // case, with terrain 5 against 6, would still meet on 5.
            f.terrain.fill(0);
            for (int t : c.filterTerrains)
                f.terrain[static_cast<std::size_t>(t)] = 1;
        }
        std::unique_ptr<CMonAbrID> entry(Entry("M", c.hitDice, c.activity, c.terrains));
        EXPECT_EQ(PassesTableFilters(*entry, f), c.passes);
    }
}

class TableListsTest : public ::testing::Test {
protected:
    // The frequency lists' store of a folder of the test's own, never read.
    void SetUp() override {
        // Both folders and the environment variable must be in place before the profile is opened,
        // so that the paths written here go to the test's own folder and not the user's profile.
        std::filesystem::create_directories(folder / "cd");
        std::filesystem::create_directories(folder / "install");
        ::setenv("VYX_PROFILE_DIR", folder.Path().c_str(), 1);
        CProfile profile("Runeval");
        profile.WriteProfileString("Directories", "Install", vyx::ProgramPath(folder / "install"));
        profile.WriteProfileString("Directories", "CDROM", vyx::ProgramPath(folder / "cd"));
    }
    TempFolder folder{"vyx-tables"};
};

TEST_F(TableListsTest, EachListFeedsItsRaritiesAndAarakocraOnce) {
    CTableFilter filter;
    CTableLists lists;
    Freq veryRare("VeryRare");
    // Roc goes in first but is expected last, as the lists are kept in name order. The two
    // spellings of Aarakocra must end as one name, and Bare, with no terrain, must fall out.
    veryRare.Add(Entry("Roc", 18, 0, {1}))
        .Add(Entry("AAarakocra", 1, 0, {2}))
        .Add(Entry("Aarakocra", 1, 0, {3}))
        .Add(Entry("Bare", 1, 0, {}));
    AddFrequencyEntries(veryRare.list, filter, lists);
    EXPECT_EQ(Names(lists, kListVeryRare), (std::vector<CString>{"Aarakocra", "Roc"}));
    EXPECT_EQ(Names(lists, kListVeryRareOrRare), (std::vector<CString>{"Aarakocra", "Roc"}));

    Freq rare("Rare");
    rare.Add(Entry("Griffon", 7, 0, {1}));
    AddFrequencyEntries(rare.list, filter, lists);
    EXPECT_EQ(Names(lists, kListRare), std::vector<CString>{"Griffon"});
    // The shared list gathers from both frequency lists, so Griffon is sorted in between the names
    // already there.
    EXPECT_EQ(Names(lists, kListVeryRareOrRare),
              (std::vector<CString>{"Aarakocra", "Griffon", "Roc"}));

    // Only entries that pass are held; with none the name stays out.
    CTableLists none;
    Freq failing("VeryRare");
    // Each spelling fails for its own reason: the first has no terrain, the second has 200 hit
    // dice against a highest of 100.
    failing.Add(Entry("AAarakocra", 1, 0, {})).Add(Entry("Aarakocra", 200, 0, {2}));
    AddFrequencyEntries(failing.list, filter, none);
    EXPECT_TRUE(none.List(kListVeryRare).empty());
}

TEST_F(TableListsTest, RandomFillTakesEachRowFromItsRarityOrRefusesOnAnEmptyList) {
    CTableLists lists;
    for (int list = 0; list < kTableListCount; ++list)
        for (const char* name : {"b", "a", "c"})
            lists.Add(list, CString(name) + std::to_string(list).c_str());
    std::array<CString, kRowCount> rows;
    // One draw is scripted for each row, and rows[i] stands for the dice total i + 2.
    std::vector<int> draws(kRowCount, 1);
    draws[0] = 2; // row 2: Very Rare's third, "c0"
    vyx::ScriptRandom(draws);
    ASSERT_TRUE(FillTableRowsAtRandom(lists, rows));
    EXPECT_EQ(rows[0], "c0");
    EXPECT_EQ(rows[2], "b4");  // row 4: Very Rare or Rare
    EXPECT_EQ(rows[9], "b2");  // row 11: Common
    EXPECT_EQ(rows[12], "b3"); // row 14: Uncommon
    EXPECT_EQ(rows[15], "b1"); // row 17: Rare

    // One empty list is enough to refuse the whole fill. The old row must survive and the scripted
    // 5 stay undrawn, which shows the check comes before the first draw.
    lists.Clear(kListUncommon);
    std::array<CString, kRowCount> kept;
    kept[0] = "old";
    vyx::ScriptRandom({5});
    EXPECT_FALSE(FillTableRowsAtRandom(lists, kept));
    EXPECT_EQ(kept[0], "old");
    EXPECT_EQ(vyx::ScriptedRandomLeft(), 1u);
    // Clears the draw left over, so that it cannot reach a later test.
    vyx::ScriptRandom({});
}

TEST(TableRules, RollIsD8ThenD12AndTheBlinkTakesTenTicks) {
    // Draws count from zero, so 7 and 11 give 8 + 12 = 20, and 0 and 0 give 1 + 1 = 2.
    vyx::ScriptRandom({7, 11, 0, 0});
    EXPECT_EQ(RollTableDice(), 20);
    EXPECT_EQ(RollTableDice(), 2);
    CRowBlink blink;
    std::vector<CRowBlink::Step> steps;
    for (int i = 0; i < 10; ++i) {
        steps.push_back(blink.Tick());
        // The blink still runs after the ninth tick and stops on the tenth, which also shows the
        // row, so it never ends hidden.
        EXPECT_EQ(blink.Running(), i < 9);
    }
    EXPECT_EQ(steps.front(), CRowBlink::kHide);
    EXPECT_EQ(steps[1], CRowBlink::kShow);
    EXPECT_EQ(steps[8], CRowBlink::kHide);
    EXPECT_EQ(steps.back(), CRowBlink::kShowAndStop);
}

} // namespace
