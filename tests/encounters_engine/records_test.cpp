// The encounter records' files, pinned by hand-built bytes: a new template,
// a new saved encounter, a leader's level ranges, two monster entries of one
// class, an empty 2-20 table and a trap.

#include "encounters/engine/enc_table.h"
#include "encounters/engine/enc_template.h"
#include "encounters/engine/trap.h"
#include "encounters/engine/usr_enc.h"
#include "tests/records/bytes.h"

#include <gtest/gtest.h>

namespace {

// The object is not const because the same Serialize both stores and loads. It is called directly,
// so the fields go out alone and the expected bytes start at the first field, with no class tag in
// front.
std::vector<BYTE> Stored(CObject& object) {
    return StoreBytes([&](CArchive& ar) { object.Serialize(ar); });
}

// Fills an object the caller has already made. The tests then store it again and compare bytes,
// which checks what was loaded without naming each field.
void Load(CObject& object, const std::vector<BYTE>& bytes) {
    LoadBytes(bytes, [&](CArchive& ar) { object.Serialize(ar); });
}

// An empty treasure takes 36 bytes: seven integers of 4 bytes and four list counts of 2 bytes.
Bytes EmptyTrea() {
    Bytes b;
    for (int i = 0; i < 7; ++i)
        b.i32(0);
    return b.count(0).count(0).count(0).count(0);
}

TEST(EncounterRecords, NewTemplateIs134BytesAndReadsBackEmpty) {
    Bytes expected;
    expected.str("").str("").i32(0).i32(0).i32(0);
    for (int i = 0; i < 26; ++i)
        expected.i32(0);
    expected.count(0).count(0).count(0); // monsters, traps, weapon 1
    expected.count(0).count(0);          // leaders, items
    expected.count(0);                   // percents
    expected.count(0).count(0);          // weapons 2 and 3
    CEnc fresh;
    EXPECT_EQ(Stored(fresh), expected.data);
    // The sum is 2 bytes for two empty strings, 12 for three integers, 104 for the 26 letter
    // counts and 16 for eight list counts.
    EXPECT_EQ(expected.data.size(), 134u);

    CEnc read;
    Load(read, expected.data);
    EXPECT_EQ(Stored(read), expected.data);
}

TEST(EncounterRecords, TemplateFileBeginsWithItsNameAndKeepsItsOrder) {
    CEnc encounter;
    encounter.m_strName = "Wolf Pack";
    encounter.m_strTreasureText = "bones";
    encounter.m_nMinAppearing = 2;
    encounter.m_nMaxAppearing = 9;
    encounter.m_nTreasureGold = 40;
    encounter.m_letterCounts[2] = 1;
    encounter.m_monsters.Add("Ash Wolf");
    encounter.m_traps.Add("Pit");
    encounter.m_weapon1.Add("Club");
    encounter.m_weaponPercents.Add(60);
    encounter.m_weapon2.Add("Dagger");
    encounter.m_weapon3.Add("");
    auto* item = new CItem;
    item->m_strName = "Pelt";
    item->m_nMaxNumber = 4;
    item->m_nNumber = 1;
    item->m_nPerMonsters = 3;
    item->m_nPercent = 50;
    item->m_nGoldValue = 7;
    encounter.m_items.Add(item);

    Bytes expected;
    // The bounds differ so that their order shows: the highest number appearing, 9, is stored
    // before the lowest, 2.
    expected.str("Wolf Pack").str("bones").i32(9).i32(2).i32(40);
    for (int i = 0; i < 26; ++i)
        expected.i32(i == 2 ? 1 : 0);
    expected.count(1).str("Ash Wolf").count(1).str("Pit").count(1).str("Club");
    expected.count(0);
    // Items are stored as objects, so the class is announced before the first one's fields. These
    // follow as highest number 4, number 1, per monsters 3, percent 50 and gold 7, all different
    // so that a swapped pair fails.
    expected.count(1).newClass(91, "CItem").str("Pelt").i32(4).i32(1).i32(3).i32(50).i32(7);
    // The percents and weapons 2 and 3 come after the leaders and items, apart from weapon 1. A
    // weapon with an empty name still counts as one entry.
    expected.count(1).i32(60).count(1).str("Dagger").count(1).str("");
    EXPECT_EQ(Stored(encounter), expected.data);
}

TEST(EncounterRecords, LeaderKeepsItsThreeLevelRangesThroughFileAndCopy) {
    CLeader leader;
    leader.m_strName = "Old Grey";
    leader.m_nLevelFrom1 = 1;
    leader.m_nLevelTo1 = 3;
    leader.m_nLevelFrom2 = 4;
    leader.m_nLevelTo2 = 6;
    leader.m_nLevelFrom3 = 7;
    leader.m_nLevelTo3 = 9;
    Bytes expected;
    expected.str("Old Grey").i32(0).i32(0).str("").str("");
    for (int i = 0; i < 7; ++i) // percent ... hit-dice bonus
        expected.i32(0);
    // Each range is stored as its from and then its to, range 1 first. Six different values make
    // any exchange visible in the bytes.
    for (int v : {1, 3, 4, 6, 7, 9})
        expected.i32(v);
    expected.str("").str("").i32(0).i32(0);
    for (int i = 0; i < 7; ++i) // weapons 2, 3, percents, weapon 1, armour, equipment, spells
        expected.count(0);
    EXPECT_EQ(Stored(leader), expected.data);

    CLeader read;
    Load(read, expected.data);
    CLeader copy;
    // Copying from the loaded leader, not the first one, lets a single comparison catch a level
    // lost in loading or in copying.
    copy.CopyFrom(read);
    EXPECT_EQ(Stored(copy), expected.data);
}

TEST(EncounterRecords, NewSavedEncounterIs75Bytes) {
    Bytes expected;
    expected.str("").str("Monster Name").str("").i32(0).i32(0).i32(0).str("").str("");
    expected.count(0);                   // traps
    expected.count(0).count(0).count(0); // leaders, items, monsters
    expected.append(EmptyTrea());        // no object tag
    expected.count(0);                   // NPCs last
    CUsrEnc fresh;
    EXPECT_EQ(Stored(fresh), expected.data);
    // The sum is 29 bytes of strings and integers, 13 of them for "Monster Name" with its length,
    // then 8 for four list counts, 36 for the treasure and 2 for the NPC count.
    EXPECT_EQ(expected.data.size(), 75u);

    CUsrEnc read;
    Load(read, expected.data);
    EXPECT_EQ(read.m_strMonsterName, "Monster Name");
    EXPECT_EQ(Stored(read), expected.data);
}

TEST(EncounterRecords, TwoMonsterEntriesWriteTheClassOnceThenABackReference) {
    CUsrEnc encounter;
    encounter.m_strTitle = "Camp";
    for (int n : {2, 3}) {
        auto* monster = new CUsrMon;
        monster->m_nNumber = n;
        encounter.m_monsters.Add(monster);
    }
    Bytes expected;
    expected.str("Camp").str("Monster Name").str("").i32(0).i32(0).i32(0).str("").str("");
    expected.count(0).count(0).count(0);
    expected.count(2);
    expected.newClass(90, "CUsrMon").i32(0).i32(2).i32(0).str("No Weapon").str("Name").str("");
    // A class reference replaces the second class record: the high bit of 0x8001 marks a class,
    // and 1 is its index, as it was the first thing the archive numbered.
    expected.u16(0x8001).i32(0).i32(3).i32(0).str("No Weapon").str("Name").str("");
    expected.append(EmptyTrea()).count(0);
    EXPECT_EQ(Stored(encounter), expected.data);

    CUsrEnc read;
    Load(read, expected.data);
    ASSERT_EQ(read.m_monsters.GetSize(), 2);
    EXPECT_EQ(EntryAt<CUsrMon>(read.m_monsters, 1).m_nNumber, 3);
}

TEST(EncounterRecords, CopiedEncounterOwnsNewEntries) {
    auto source = std::make_unique<CUsrEnc>();
    source->m_strTitle = "Ford";
    source->m_npcs.Add("Wren");
    auto* leader = new CUsrLeader;
    leader->m_strName = "Chief";
    leader->m_weapons.Add("Axe");
    source->m_leaders.Add(leader);
    auto* item = new CItem;
    item->m_strName = "Rope";
    source->m_items.Add(item);
    source->m_monsters.Add(new CUsrMon);
    source->m_treasure.m_gold = 12;
    source->m_letterCounts[0] = 5; // work field: not copied

    CUsrEnc copy;
    copy.CopyFrom(*source);
    // These bytes must be taken while the source still exists. They hold no letter counts, so the
    // source's 5 and the copy's 0 do not make the two differ.
    const auto expected = Stored(*source);
    EXPECT_NE(copy.m_leaders[0], source->m_leaders[0]);
    EXPECT_EQ(copy.m_letterCounts[0], 0);
    // Once the source is gone, the copy can give the right bytes only from entries of its own.
    source.reset();
    EXPECT_EQ(Stored(copy), expected);
}

TEST(EncounterRecords, EmptyTableIs633BytesAndTrapBeginsWithItsName) {
    Bytes table;
    for (int i = 0; i < 21; ++i)
        table.str("");
    for (int i = 0; i < 153; ++i)
        table.i32(0);
    CEncTbl empty;
    EXPECT_EQ(Stored(empty), table.data);
    // The sum is 21 bytes for the empty strings and 612 for 153 integers.
    EXPECT_EQ(table.data.size(), 633u);

    CEncTbl named;
    named.SetName("Zz");
    named.SetRoll(2, "Roc");
    named.SetRoll(20, "Titan");
    // Rows are addressed by the dice total, 2 to 20. A write to 21 must leave row 20 as it was,
    // and reading 1 gives an empty string.
    named.SetRoll(21, "ignored");
    EXPECT_EQ(named.GetRoll(20), "Titan");
    EXPECT_EQ(named.GetRoll(1), "");

    CTrap trap;
    trap.SetName("Pit");
    trap.SetDamage("2d6");
    trap.SetLocation("Door");
    Bytes expected;
    // A trap is seven strings, with the damage second and the location last.
    expected.str("Pit").str("2d6").str("").str("").str("").str("").str("Door");
    EXPECT_EQ(Stored(trap), expected.data);
}

} // namespace
