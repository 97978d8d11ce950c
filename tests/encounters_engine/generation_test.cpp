// Generation of a saved encounter: each step's draws scripted on the layer's
// rand(), with monsters of the test's own.

#include "encounters/engine/entry_ranges.h"
#include "encounters/engine/usr_enc.h"
#include "platform/core/file.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/scripted_random.h"
#include "platform/testing/temp_folder.h"
#include "services_double.h"
#include "tests/encounters_engine/largest_template.h"
#include "treasure/engine/treasure_engine.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// One weapon row of a template: up to three weapons carried together, with an empty string for an
// unused place, and the percentage of the monsters that carry them.
struct Row {
    const char* weapon1;
    const char* weapon2;
    const char* weapon3;
    int percent;
};

// The template keeps its rows in four parallel arrays, where one index means one row. They must
// grow together, or a percentage would belong to another row's weapons.
void AddRow(CEnc& encounter, const Row& row) {
    encounter.m_weapon1.Add(row.weapon1);
    encounter.m_weapon2.Add(row.weapon2);
    encounter.m_weapon3.Add(row.weapon3);
    encounter.m_weaponPercents.Add(static_cast<DWORD>(row.percent));
}

// Gives the numbers in list order, so a test can compare them with its rows in turn. The cast
// relies on m_monsters holding nothing but CUsrMon.
std::vector<int> EntryNumbers(const CUsrEnc& encounter) {
    std::vector<int> numbers;
    for (CObject* object : encounter.m_monsters)
        numbers.push_back(static_cast<CUsrMon*>(object)->m_nNumber);
    return numbers;
}

std::vector<CString> EntryWeapons(const CUsrEnc& encounter) {
    std::vector<CString> weapons;
    for (CObject* object : encounter.m_monsters)
        weapons.push_back(static_cast<CUsrMon*>(object)->m_strWeapons);
    return weapons;
}

// The template goes in as encounter and the generated one comes out as result. The wolf has 0 hit
// dice, so scripts need no hit-point draws unless a test adds the monster again with dice.
class GenerationTest : public ::testing::Test {
protected:
    void SetUp() override {
        services.Add("Ash Wolf", 0);
        encounter.m_strName = "Wolf Pack";
        encounter.m_monsters.Add("Ash Wolf");
    }
    // Drops draws that a test left unused, so they cannot reach the next one.
    void TearDown() override { vyx::ScriptRandom({}); }

    FakeEncounterServices services;
    CEnc encounter;
    CUsrEnc result;
};

// The monster step's shapes of weapon rows, on a monster of 0 hit dice (no
// hit-point draws): the scripted draws are the pick, the number and, with
// more rows than monsters, one row draw per monster.
struct ShapeCase {
    const char* what;
    std::vector<Row> rows;
    // Passed on as they stand, even when most is below fewest; generation has to put them right.
    int fewest, most;
    // Raw results of rand(), which the code under test reduces to its own range: a 7 becomes 8 on
    // a d8, and a 15 becomes 16 on the 1-99 row draw.
    std::vector<int> draws;
    std::vector<int> numbers;
    std::vector<CString> weapons;
};

TEST_F(GenerationTest, MonsterStepShapesOfWeaponRows) {
    // With enough monsters a row takes its share of them without a draw: 50 and 30 percent of 10
    // give 5 and 3. With fewer monsters than rows, each monster draws against the percentages
    // added up, so row B of the four covers 11 to 20.
    const ShapeCase cases[] = {
        {"no rows", {}, 4, 4, {0, 0}, {4}, {"No Weapon"}},
        {"one row at 100 percent", {{"Club", "", "", 100}}, 3, 3, {0, 0}, {3}, {"Club"}},
        {"rows of 50 and 30 for 10",
         {{"Spear", "Dagger", "", 50}, {"Bow", "Knife", "Sling", 30}},
         10,
         10,
         {0, 0},
         {5, 3},
         {"Spear and Dagger", "Bow, Knife and Sling"}},
        {"a share below one monster is one, 0 percent all",
         {{"Club", "", "", 1}, {"Axe", "", "", 0}},
         10,
         10,
         {0, 0},
         {1, 10},
         {"Club", "Axe"}},
        {"more rows than monsters: a 1-99 draw each",
         {{"A", "", "", 10}, {"B", "", "", 10}, {"C", "", "", 10}, {"D", "", "", 10}},
         2,
         2,
         {0, 0, 15, 98}, // r = 16 reaches row B; r = 99 is never reached: the last row
         {1, 1},
         {"B", "D"}},
        {"fewest 0 is 1, most below fewest is fewest", {}, 0, -5, {0, 0}, {1}, {"No Weapon"}},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.what);
        CEnc t;
        t.m_strName = "T";
        t.m_monsters.Add("Ash Wolf");
        t.m_nMinAppearing = c.fewest;
        t.m_nMaxAppearing = c.most;
        for (const Row& row : c.rows)
            AddRow(t, row);
        // A new encounter for each case, since the entries would otherwise pile up in one list.
        CUsrEnc generated;
        vyx::ScriptRandom(c.draws);
        const int total = generated.GenerateMonsters(t, services);
        // Checks that the step takes as many draws as scripted. The number is drawn even when
        // fewest equals most; skipping that draw would shift the later ones.
        EXPECT_EQ(vyx::ScriptedRandomLeft(), 0u);
        EXPECT_EQ(EntryNumbers(generated), c.numbers);
        EXPECT_EQ(EntryWeapons(generated), c.weapons);
        // The step returns the creatures it made, not the number it rolled. For 10 rolled, rows of
        // 50 and 30 percent return 8, and the rows of 1 and 0 percent return 11.
        int sum = 0;
        for (int n : c.numbers)
            sum += n;
        EXPECT_EQ(total, sum);
    }
}

// The tally is sorted by value, not by the order rolled or as text: the wolves come up 998, 1012
// and 1001, and text order would put 1001 before 998.
TEST_F(GenerationTest, HitPointsAreTalliedRisingIncludingAThousandAndMore) {
    // Adding the same name again takes the place of the fixture's wolf, as the hit points below
    // show. The third argument is the hit-dice bonus.
    services.Add("Ash Wolf", 2, 996); // 998 to 1012
    encounter.m_nMinAppearing = encounter.m_nMaxAppearing = 3;
    // Pick, number, then two d8 per wolf: 1+1, 8+8, 3+2.
    vyx::ScriptRandom({0, 0, 0, 0, 7, 7, 2, 1});
    EXPECT_EQ(result.GenerateMonsters(encounter, services), 3);
    EXPECT_EQ(EntryAt<CUsrMon>(result.m_monsters, 0).m_strHitPoints,
              " 1x998hp, 1x1001hp, 1x1012hp,");
    EXPECT_EQ(EntryAt<CUsrMon>(result.m_monsters, 0).m_nArmorClass, 6);
    EXPECT_EQ(EntryAt<CUsrMon>(result.m_monsters, 0).m_nThac0, 17);
}

// The rolls of 1 and 8 with a bonus of -5 give -4 and 3. The first is raised to 0 and still
// counted, so the tally covers both wolves.
TEST_F(GenerationTest, NegativeHitPointsCountAsZero) {
    services.Add("Ash Wolf", 1, -5);
    encounter.m_nMinAppearing = encounter.m_nMaxAppearing = 2;
    vyx::ScriptRandom({0, 0, 0, 7});
    result.GenerateMonsters(encounter, services);
    EXPECT_EQ(EntryAt<CUsrMon>(result.m_monsters, 0).m_strHitPoints, " 1x0hp, 1x3hp,");
}

// A template without monster names takes no draw at all. One that names an unknown monster ends
// with no entries and shows a general name instead of "Nobody".
TEST_F(GenerationTest, NoMonsterNameOrAnUnknownMonsterGivesNoEntries) {
    CEnc none;
    none.m_letterCounts[1] = 2;
    vyx::ScriptRandom({0});
    EXPECT_EQ(result.GenerateMonsters(none, services), 0);
    EXPECT_EQ(vyx::ScriptedRandomLeft(), 1u); // no pick drawn
    EXPECT_EQ(result.m_letterCounts[1], 2);   // the template's letters still count

    CEnc unknown;
    unknown.m_monsters.Add("Nobody");
    CUsrEnc other;
    vyx::ScriptRandom({0, 0});
    EXPECT_EQ(other.GenerateMonsters(unknown, services), 0);
    EXPECT_EQ(other.m_strMonsterName, "Monster Name");
    EXPECT_TRUE(other.m_monsters.IsEmpty());
}

// Three dragons with one H each count as 1, the dragon leader adds nothing and the two guards add
// 2 x 4, so 9. Counting everyone would give 3 + 4 + 8 = 15.
TEST_F(GenerationTest, DragonsHoardCountsOnceAndItsDragonLeadersAddNothing) {
    CMon& dragon = services.Add("Dragon, Ember", 0);
    dragon.m_nTreasure[7] = 1; // H
    CMon& kin = services.Add("Ember Kin", 0);
    kin.m_nTreasure[7] = 4;
    CEnc lair;
    lair.m_strName = "Lair";
    lair.m_monsters.Add("Dragon, Ember");
    lair.m_nMinAppearing = lair.m_nMaxAppearing = 3;
    auto* wyrm = new CLeader;
    wyrm->m_strName = "Old dragon, the Ember";
    // Both leaders are of the same monster type with 4 of H, so a type without a hoard cannot be
    // why this one adds nothing.
    wyrm->m_strMonsterType = "Ember Kin";
    wyrm->m_nPercent = 100;
    wyrm->m_nMinAppearing = wyrm->m_nMaxAppearing = 1;
    lair.m_leaders.Add(wyrm);
    auto* guard = new CLeader;
    guard->m_strName = "Guard";
    guard->m_strMonsterType = "Ember Kin";
    guard->m_nPercent = 100;
    guard->m_nMinAppearing = guard->m_nMaxAppearing = 2;
    lair.m_leaders.Add(guard);
    // Pick, number; per leader level, presence, number.
    vyx::ScriptRandom({0, 0, 0, 0, 0, 0, 0, 0});
    result.Generate(lair, services);
    EXPECT_EQ(vyx::ScriptedRandomLeft(), 0u);
    EXPECT_EQ(result.m_letterCounts[7], 1 + 2 * 4);
    // The letters of monsters and leaders are gathered first and go into a single treasure roll,
    // so one record holds the full 9.
    ASSERT_EQ(services.rolled.size(), 1u);
    EXPECT_EQ(services.rolled[0][7], 9);
    EXPECT_EQ(result.m_treasure.m_gold, 1);
}

// A leader rolled per N monsters: n / N groups, each a presence draw and a
// number draw when present.
TEST_F(GenerationTest, LeaderPerNMonstersRollsOneGroupPerFullN) {
    CEnc t;
    t.m_monsters.Add("Ash Wolf");
    auto* leader = new CLeader;
    leader->m_strName = "Alpha";
    leader->m_strMonsterType = "Ash Wolf";
    // From 25 monsters this makes 25 / 10 = 2 groups, and the remaining 5 give none.
    leader->m_nPerMonsters = 10;
    leader->m_nPercent = 50;
    leader->m_nMinAppearing = 1;
    leader->m_nMaxAppearing = 2;
    leader->m_nLevelFrom1 = 4;
    leader->m_nLevelTo1 = 2; // counts as 4, the draw still taken
    t.m_leaders.Add(leader);

    // 25 monsters: level, unused presence, then groups (in: 1 + 1; out).
    vyx::ScriptRandom({0, 0, 50, 1, 51});
    // The result is the monsters plus the leaders, 25 + 2. Later steps build on this total.
    EXPECT_EQ(result.GenerateLeaders(t, 25, services), 27);
    EXPECT_EQ(vyx::ScriptedRandomLeft(), 0u);
    ASSERT_EQ(result.m_leaders.GetSize(), 1);
    const auto& alpha = EntryAt<CUsrLeader>(result.m_leaders, 0);
    EXPECT_EQ(alpha.m_nNumber, 2);
    EXPECT_EQ(alpha.m_nLevel, 4);
    EXPECT_EQ(alpha.m_nThac0, 17); // the record's, the leader's being 0
    // Both leaders are tallied although 0 hit dice give no points and take no draws.
    EXPECT_EQ(alpha.m_strHitPoints, " 2x0hp,");

    // 9 monsters: no group, never there.
    CUsrEnc few;
    vyx::ScriptRandom({0, 0});
    EXPECT_EQ(few.GenerateLeaders(t, 9, services), 9);
    EXPECT_TRUE(few.m_leaders.IsEmpty());
}

// A leader whose monster is unknown is passed over before its first draw, so the draws of the next
// one do not shift. The total grows only by the leader that came: 5 + 1.
TEST_F(GenerationTest, LeaderOfAnUnknownTypeIsLeftOutAndTheTotalKept) {
    CEnc t;
    auto* ghost = new CLeader;
    ghost->m_strMonsterType = "Nobody";
    ghost->m_nPercent = 100;
    t.m_leaders.Add(ghost);
    auto* alpha = new CLeader;
    alpha->m_strMonsterType = "Ash Wolf";
    alpha->m_nPercent = 100;
    alpha->m_nMinAppearing = alpha->m_nMaxAppearing = 1;
    // Only the first weapon array is filled. The second and third have no element for this row,
    // which must read as no weapon.
    alpha->m_weapon1.Add("Fang");
    alpha->m_weaponPercents.Add(100);
    t.m_leaders.Add(alpha);
    // Only the second leader draws: level, weapon row, presence, number.
    vyx::ScriptRandom({0, 0, 0, 0});
    EXPECT_EQ(result.GenerateLeaders(t, 5, services), 6);
    EXPECT_EQ(vyx::ScriptedRandomLeft(), 0u);
    ASSERT_EQ(result.m_leaders.GetSize(), 1);
    EXPECT_EQ(EntryAt<CUsrLeader>(result.m_leaders, 0).m_weapons.GetSize(), 1);
}

// The three weapons of a row are taken in order up to the first empty one, so the net behind the
// gap is lost. A row whose first weapon is empty gives nothing.
TEST_F(GenerationTest, LeaderWeaponsStopAtTheFirstEmptyWeapon) {
    CLeader leader;
    leader.m_weapon1.Add("Sword");
    leader.m_weapon2.Add("");
    leader.m_weapon3.Add("Net");
    leader.m_weaponPercents.Add(50);
    leader.m_weapon1.Add("");
    leader.m_weaponPercents.Add(0);
    CStringArray weapons;
    // A draw of 0 counts as 1, which falls within the first row's 50 percent.
    vyx::ScriptRandom({0});
    CUsrEnc::PickLeaderWeapons(leader, weapons);
    ASSERT_EQ(weapons.GetSize(), 1);
    EXPECT_EQ(weapons[0], "Sword");
    CStringArray none;
    vyx::ScriptRandom({98}); // r = 99 is never reached: the last row, with no first weapon
    CUsrEnc::PickLeaderWeapons(leader, none);
    EXPECT_TRUE(none.IsEmpty());
}

TEST_F(GenerationTest, ItemsComeUpByTheirOddsAndOnlyThoseAreKept) {
    CEnc t;
    // The last two arguments may be inverted on purpose, and perN of 0 means the item is rolled
    // once for the whole encounter.
    auto addItem = [&](const char* name, int percent, int perN, int fewest, int most) {
        auto* item = new CItem;
        item->m_strName = name;
        item->m_nPercent = percent;
        item->m_nPerMonsters = perN;
        item->m_nNumber = fewest;
        item->m_nMaxNumber = most;
        t.m_items.Add(item);
    };
    addItem("Never", 0, 0, 1, 1);      // r = 1: not there
    addItem("Chance", 0, 0, 2, 2);     // r = 0: there even at 0 percent
    addItem("Inverted", 100, 0, 5, 3); // most below fewest: 5, the draw taken
    addItem("Per four", 50, 4, 1, 3);  // 9 / 4 = 2 groups: in (1 + 2), out
    // In order: 1 leaves out the first item; 0 and 0 are presence and number of the second; 0 and
    // 7 of the third. The 9 is the fourth item's presence draw, taken but unused because it goes
    // by groups. Then 50 brings the first group, 2 makes it 1 + 2 = 3, and 51 leaves out the
    // second.
    vyx::ScriptRandom({1, 0, 0, 0, 7, 9, 50, 2, 51});
    result.GenerateItems(t, 9);
    EXPECT_EQ(vyx::ScriptedRandomLeft(), 0u);
    // An item that does not come up gets no entry, so the indexes below are one lower than in the
    // template.
    ASSERT_EQ(result.m_items.GetSize(), 3);
    EXPECT_EQ(EntryAt<CItem>(result.m_items, 0).m_strName, "Chance");
    EXPECT_EQ(EntryAt<CItem>(result.m_items, 0).m_nNumber, 2);
    EXPECT_EQ(EntryAt<CItem>(result.m_items, 1).m_nNumber, 5);
    EXPECT_EQ(EntryAt<CItem>(result.m_items, 2).m_nNumber, 3);
    EXPECT_EQ(EntryAt<CItem>(result.m_items, 2).m_nMaxNumber, 3);
}

// The custom monster's 6 replaces the template's 2, and the encounter then names its template
// "CUSTOM", although the title keeps "Wolf Pack". The treasure text, gold and traps still come
// from the template.
TEST_F(GenerationTest, CustomMonsterTakesItsOwnNumbersAndTheTemplateBecomesCustom) {
    services.AddCustom("Ash Wolf", 6, 6);
    encounter.m_nMinAppearing = encounter.m_nMaxAppearing = 2;
    encounter.m_strTreasureText = "a den";
    encounter.m_nTreasureGold = 30;
    encounter.m_traps.Add("Snare");
    vyx::ScriptRandom({0, 0});
    result.Generate(encounter, services);
    EXPECT_EQ(result.m_strTitle, "Encounter with Wolf Pack");
    EXPECT_EQ(result.m_strTemplateName, "CUSTOM");
    EXPECT_EQ(EntryNumbers(result), std::vector<int>{6});
    EXPECT_EQ(result.m_strTreasureText, "a den");
    EXPECT_EQ(result.m_nTreasureGold, 30);
    ASSERT_EQ(result.m_traps.GetSize(), 1);
}

// Three wolves with 2,000,000,000 each would make 6,000,000,000, beyond an int; the count stops at
// the largest value instead of wrapping.
TEST_F(GenerationTest, LetterCountsHoldAtTheLargestInt) {
    services.Add("Ash Wolf", 0).m_nTreasure[0] = 2000000000;
    encounter.m_nMinAppearing = encounter.m_nMaxAppearing = 3;
    vyx::ScriptRandom({0, 0});
    result.GenerateMonsters(encounter, services);
    EXPECT_EQ(result.m_letterCounts[0], 2147483647);
}

// Compares the saved bytes, so a difference in any stored field shows, not just in those a test
// thinks to read.
TEST_F(GenerationTest, OneSeedGivesTheSameEncounter) {
    services.Add("Ash Wolf", 3, 1);
    encounter.m_nMinAppearing = 2;
    encounter.m_nMaxAppearing = 12;
    AddRow(encounter, {"Club", "", "", 60});
    AddRow(encounter, {"Spear", "", "", 40});
    auto bytes = [&](unsigned seed) {
        // Seeding inside the helper starts both runs at the same point of the sequence.
        vyx::SeedRandom(seed);
        CUsrEnc generated;
        generated.Generate(encounter, services);
        CMemFile file;
        CArchive ar(&file, CArchive::store);
        generated.Serialize(ar);
        // The archive buffers what it stores; closing it writes the rest to the file before the
        // bytes are taken.
        ar.Close();
        return file.Bytes();
    };
    EXPECT_EQ(bytes(77), bytes(77));
}

// The creatures of a hit points text (" 2x5hp, 1x7hp,"): how many, the
// lowest and highest total and the mean.
struct TallyText {
    long long creatures = 0;
    // The -1 in both limits means that nothing was read, which a real total cannot be confused
    // with, since hit points are held at 0 or more.
    long long lowest = -1;
    long long highest = -1;
    double mean = 0;
};

// Relies on the text being in rising order: the first group gives the lowest and the last one the
// highest. For " 2x5hp, 1x7hp," it reads 3 creatures, 5, 7 and a mean of 17 / 3.
TallyText ReadTally(const CString& text) {
    TallyText read;
    double sum = 0;
    const char* at = text.c_str();
    long long count = 0;
    long long points = 0;
    int used = 0;
    // The %n stores how many characters were read and is not counted in the result, hence 2 and
    // not 3. It comes after the comma, so each group must end with one; " 2x5hp," moves the
    // position on by 7.
    while (std::sscanf(at, " %lldx%lldhp,%n", &count, &points, &used) == 2) {
        read.creatures += count;
        sum += static_cast<double>(count) * static_cast<double>(points);
        if (read.lowest < 0)
            read.lowest = points;
        read.highest = points;
        at += used;
    }
    // An empty text has no creatures, and the check avoids a division by zero.
    read.mean = read.creatures ? sum / static_cast<double>(read.creatures) : 0;
    return read;
}

// Counts and dice beyond what the dialogs accept, as a file may hold them,
// are held to the dialogs' ranges as the template is read; generation from
// the largest template they allow ends at once with every creature rolled.
TEST_F(GenerationTest, ExtremeCountsAndDiceAreHeldToTheDialogsRangesAndRollAtOnce) {
    using namespace encounters;
    CEnc huge;
    huge.m_strName = "Endless Wolves";
    huge.m_monsters.Add("Ash Wolf");
    huge.m_nMinAppearing = 2000000000;
    huge.m_nMaxAppearing = 2000000000;
    huge.m_nTreasureGold = 2000000000;
    AddRow(huge, {"Spear", "", "", 500});
    auto* leader = new CLeader;
    leader->m_strName = "Alpha";
    leader->m_nArmorClass = leader->m_nThac0 = 2000000000;
    leader->m_nPercent = -5;
    leader->m_weapon1.Add("Club");
    leader->m_weapon2.Add("");
    leader->m_weapon3.Add("");
    leader->m_weaponPercents.Add(200);
    leader->m_strMonsterType = "Ash Wolf";
    leader->m_nMinAppearing = 2000000000;
    leader->m_nMaxAppearing = 2000000000;
    leader->m_nHitDice = 2000000000;
    leader->m_nHitDiceBonus = 5;
    leader->m_nLevelFrom1 = leader->m_nLevelTo1 = 2000000000;
    leader->m_nXp = leader->m_nTreasureGold = 2000000000;
    huge.m_leaders.Add(leader);
    huge.m_letterCounts.fill(2000000000);
    auto* other = new CLeader;
    other->m_strName = CString('O', 150);
    other->m_nPerMonsters = 2000000000;
    other->m_nHitDiceBonus = -2000000000;
    other->m_nArmorClass = other->m_nThac0 = -2000000000;
    huge.m_leaders.Add(other);
    auto* item = new CItem;
    item->m_strName = "Bone";
    item->m_nPercent = 100;
    item->m_nPerMonsters = 2000000000;
    item->m_nNumber = 2000000000;
    item->m_nMaxNumber = 2000000000;
    item->m_nGoldValue = 2000000000;
    huge.m_items.Add(item);
    auto* long_named = new CItem;
    long_named->m_strName = CString('L', 60);
    long_named->m_nPercent = 300;
    huge.m_items.Add(long_named);
    CEnc read;
    // The ranges are applied while reading, so the checks below look at the copy and not at the
    // template filled in above.
    ReadBack(huge, read);
    EXPECT_TRUE(read.m_bValuesHeld);
    // Stops the test if the number was not cut, because the generation further down would
    // otherwise run on two billion wolves. The same holds for the leader's hit dice below.
    ASSERT_EQ(read.m_nMinAppearing, kMaxAppearingHigh);
    ASSERT_EQ(read.m_nMaxAppearing, kMaxAppearingHigh);
    EXPECT_EQ(read.m_nTreasureGold, kTemplateGoldHigh);
    EXPECT_EQ(read.m_weaponPercents[0], static_cast<DWORD>(kPercentHigh));
    const auto& alpha = EntryAt<CLeader>(read.m_leaders, 0);
    EXPECT_EQ(alpha.m_nArmorClass, kLeaderArmorClassHigh);
    EXPECT_EQ(alpha.m_nThac0, kThac0High);
    EXPECT_EQ(alpha.m_nPercent, 0);
    EXPECT_EQ(alpha.m_weaponPercents[0], static_cast<DWORD>(kPercentHigh));
    EXPECT_EQ(alpha.m_nMinAppearing, kLeaderAppearingHigh);
    EXPECT_EQ(alpha.m_nMaxAppearing, kLeaderAppearingHigh);
    ASSERT_EQ(alpha.m_nHitDice, kHitDiceHigh);
    // A value already within its range passes through unchanged.
    EXPECT_EQ(alpha.m_nHitDiceBonus, 5);
    EXPECT_EQ(alpha.m_nLevelFrom1, kLevelHigh);
    EXPECT_EQ(alpha.m_nLevelTo1, kLevelHigh);
    EXPECT_EQ(alpha.m_nXp, kLeaderXpHigh);
    EXPECT_EQ(alpha.m_nTreasureGold, kLeaderGoldHigh);
    const auto& second = EntryAt<CLeader>(read.m_leaders, 1);
    EXPECT_EQ(second.m_nPerMonsters, kMaxAppearingHigh);
    EXPECT_EQ(second.m_nHitDiceBonus, -kHitDiceBonusHigh);
    EXPECT_EQ(second.m_strName, CString('O', kLeaderNameLength));
    EXPECT_EQ(second.m_nArmorClass, kLeaderArmorClassLow);
    EXPECT_EQ(second.m_nThac0, 0) << "a leader's 0 takes its monster's THAC0";
    // Each letter has its own limit. The array starts at 0 and MostRollsOf at 1, hence the + 1.
    for (std::size_t letter = 0; letter < read.m_letterCounts.size(); ++letter)
        EXPECT_EQ(read.m_letterCounts[letter],
                  CTreasureEngine::MostRollsOf(static_cast<int>(letter) + 1));
    const auto& bone = EntryAt<CItem>(read.m_items, 0);
    EXPECT_EQ(bone.m_nNumber, kItemNumberHigh);
    EXPECT_EQ(bone.m_nMaxNumber, kItemNumberHigh);
    EXPECT_EQ(bone.m_nPerMonsters, kItemNumberHigh);
    EXPECT_EQ(bone.m_nGoldValue, kItemNumberHigh);
    const auto& longNamed = EntryAt<CItem>(read.m_items, 1);
    EXPECT_EQ(longNamed.m_strName, CString('L', kItemNameLength));
    EXPECT_EQ(longNamed.m_nPercent, kPercentHigh);

    // The largest the dialogs allow: every wolf and leader is rolled, and
    // the totals keep the dice's odds.
    services.Add("Ash Wolf", 3);
    // One group per creature makes the item's sum as large as it can get, so that the limit on the
    // generated number is reached.
    EntryAt<CItem>(read.m_items, 0).m_nPerMonsters = 1;
    vyx::SeedRandom(5);
    result.Generate(read, services);
    // The 500 percent was cut to the highest percentage on reading, so the single weapon row takes
    // all the wolves into one entry.
    ASSERT_EQ(result.m_monsters.GetSize(), 1);
    const auto& wolves = EntryAt<CUsrMon>(result.m_monsters, 0);
    EXPECT_EQ(wolves.m_nNumber, kMaxAppearingHigh);
    const TallyText wolfPoints = ReadTally(wolves.m_strHitPoints);
    EXPECT_EQ(wolfPoints.creatures, kMaxAppearingHigh);
    // Three d8 range from 3 to 24 with a mean of 3 x 4.5 = 13.5. Checking the mean as well shows
    // that the totals follow the dice and are not merely within the limits.
    EXPECT_GE(wolfPoints.lowest, 3);
    EXPECT_LE(wolfPoints.highest, 24);
    EXPECT_NEAR(wolfPoints.mean, 13.5, 0.01);
    ASSERT_EQ(result.m_leaders.GetSize(), 1);
    const auto& leaders = EntryAt<CUsrLeader>(result.m_leaders, 0);
    EXPECT_EQ(leaders.m_nNumber, kLeaderAppearingHigh);
    const TallyText leaderPoints = ReadTally(leaders.m_strHitPoints);
    EXPECT_EQ(leaderPoints.creatures, kLeaderAppearingHigh);
    // The bonus of 5 is added once per leader, not per die, so it appears once in the lowest, the
    // highest and the mean.
    EXPECT_GE(leaderPoints.lowest, kHitDiceHigh + 5);
    EXPECT_LE(leaderPoints.highest, 8 * kHitDiceHigh + 5);
    EXPECT_NEAR(leaderPoints.mean, 4.5 * kHitDiceHigh + 5, 1.0);
    ASSERT_GE(result.m_items.GetSize(), 1);
    // As many as the encounter's Item Detail dialog takes, not more.
    EXPECT_EQ(EntryAt<CItem>(result.m_items, 0).m_nNumber, kEncounterItemHigh);
}

// A template opened with values beyond its dialogs' ranges says so once,
// naming it; one within them says nothing.
TEST_F(GenerationTest, ATemplateWhoseValuesWereCutSaysSoOnceOnOpening) {
    TempFolder folder("held-template");
    const CString path = (folder / "wolves.tpl").string().c_str();
    auto* item = new CItem;
    item->m_strName = "Bone";
    // Three values are out of range, two in the item and one in the template itself, yet a single
    // message is expected for them.
    item->m_nGoldValue = 2000000000;
    item->m_nPercent = 300;
    encounter.m_items.Add(item);
    encounter.m_nTreasureGold = -4;
    // Saving must write the values as they are; were they cut here, the first opening would have
    // nothing to report.
    ASSERT_TRUE(encounter.OnSaveDocument(path));
    {
        ScriptedMessageBoxes boxes;
        boxes.Expect("Some values of the encounter template \"Wolf Pack\" were beyond what its "
                     "dialogs accept and have been cut to fit them.");
        CEnc read;
        EXPECT_TRUE(read.OnOpenDocument(path));
        // Pending at 0 shows that the expected message came, and a history of one that no second
        // followed.
        EXPECT_EQ(boxes.Pending(), 0u);
        EXPECT_EQ(boxes.History().size(), 1u);
        // Saved again, it opens without a word.
        ASSERT_TRUE(read.OnSaveDocument(path));
    }
    // No message is expected here. The file now holds the cut values, so opening it neither shows
    // a box nor sets m_bValuesHeld.
    ScriptedMessageBoxes quiet;
    CEnc again;
    EXPECT_TRUE(again.OnOpenDocument(path));
    EXPECT_FALSE(again.m_bValuesHeld);
    EXPECT_TRUE(quiet.History().empty());
}

// A leader or an item rolled per group of many monsters draws how many
// groups come and what they add from the odds: the sums keep their means.
TEST_F(GenerationTest, ManyGroupsDrawTheirNumbersFromTheOdds) {
    services.Add("Ash Wolf", 1);
    encounter.m_nMinAppearing = encounter.m_nMaxAppearing = 4000000;
    auto* leader = new CLeader;
    leader->m_strMonsterType = "Ash Wolf";
    // 4,000,000 wolves make 4,000 groups. At 100 percent with exactly one leader each, the number
    // is certain whatever the seed.
    leader->m_nPerMonsters = 1000;
    leader->m_nPercent = 100;
    leader->m_nMinAppearing = leader->m_nMaxAppearing = 1;
    encounter.m_leaders.Add(leader);
    // The two items differ only in their odds. Each is rolled once per creature and adds 1 to 3,
    // so 2 on average.
    for (int percent : {50, 100}) {
        auto* item = new CItem;
        item->m_nPercent = percent;
        item->m_nPerMonsters = 1;
        item->m_nNumber = 1;
        item->m_nMaxNumber = 3;
        encounter.m_items.Add(item);
    }
    // A fixed seed keeps the sums the same from run to run.
    vyx::SeedRandom(3);
    result.Generate(encounter, services);
    ASSERT_EQ(result.m_leaders.GetSize(), 1);
    EXPECT_EQ(EntryAt<CUsrLeader>(result.m_leaders, 0).m_nNumber, 4000)
        << "4,000 groups, every one there, one each";
    ASSERT_EQ(result.m_items.GetSize(), 2);
    // 4,004,000 groups: a draw of 0 to 50 of 0 to 100 comes up 51 times in 101.
    EXPECT_NEAR(EntryAt<CItem>(result.m_items, 0).m_nNumber, 4004000.0 * 51 / 101 * 2, 20000);
    // At 100 percent each group comes, so the mean is 8,008,000. The 4,000 leaders are part of the
    // groups, since items are rolled on the total after the leader step. The margin of 20,000 is
    // more than eight standard deviations of either sum, so it allows for chance but not for wrong
    // odds.
    EXPECT_NEAR(EntryAt<CItem>(result.m_items, 1).m_nNumber, 4004000.0 * 2, 20000);
}

} // namespace
