// Weapon rows: their list lines, the repair of rows an older file left
// short, and finding and removing the row a line stands for.

#include "encounters/engine/weapon_rows.h"

#include <gtest/gtest.h>

namespace {

using namespace encounters;

// Checks weapon rows kept as parallel lists, three of weapon names and one of percents, where one
// index stands for one row. The lists are filled in full or left short, passed on through
// WeaponRows(), and read back as list lines. Such a line is also the key by which a row is found
// again, so the removal test takes the line first, looks up its index and then removes that index.
TEST(WeaponRows, LineJoinsTheWeaponsThatAreThere) {
    struct Case {
        const char* weapon1;
        const char* weapon2;
        const char* weapon3;
        long percent;
        const char* line;
    };
    const Case cases[] = {
        {"Spear", "", "", 40, "Spear\t40%"},
        {"Spear", "Shield", "", 100, "Spear and Shield\t100%"},
        {"Spear", "Shield", "Dagger", 0, "Spear and Shield and Dagger\t0%"},
        {"Spear", "", "Dagger", 5, "Spear and Dagger\t5%"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WeaponRowLine(c.weapon1, c.weapon2, c.weapon3, c.percent), CString(c.line))
            << c.line;
}

TEST(WeaponRows, RepairGivesShortRowsFullPercentAndNoFurtherWeapons) {
    CEnc enc;
    // The first list alone is filled, so its length decides that there are three rows.
    for (const char* weapon : {"Club", "Sling", "Axe"})
        enc.m_weapon1.Add(weapon);
    RepairWeaponRows(enc.WeaponRows());
    // Asserted rather than expected, since the loop below indexes the lists up to row 2.
    ASSERT_EQ(enc.m_weaponPercents.GetSize(), 3);
    ASSERT_EQ(enc.m_weapon2.GetSize(), 3);
    ASSERT_EQ(enc.m_weapon3.GetSize(), 3);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(enc.m_weaponPercents[row], 100u);
        EXPECT_TRUE(enc.m_weapon2[row].IsEmpty());
        EXPECT_TRUE(enc.m_weapon3[row].IsEmpty());
    }
    EXPECT_EQ(WeaponRowLine(enc.WeaponRows(), 1), CString("Sling\t100%"));
}

TEST(WeaponRows, RepairKeepsTheEntriesAFileHolds) {
    // A leader's lists: one percent and one second weapon for two rows.
    CLeader leader;
    leader.m_weapon1.Add("Club");
    leader.m_weapon1.Add("Sling");
    leader.m_weapon2.Add("Shield");
    leader.m_weaponPercents.Add(30);
    RepairWeaponRows(leader.WeaponRows());
    EXPECT_EQ(WeaponRowLine(leader.WeaponRows(), 0), CString("Club and Shield\t30%"));
    // Row 1 lies past the single percent and the single second weapon, so it gets the defaults,
    // while row 0 keeps its 30.
    EXPECT_EQ(WeaponRowLine(leader.WeaponRows(), 1), CString("Sling\t100%"));
    EXPECT_EQ(leader.m_weapon3.GetSize(), 2);
}

TEST(WeaponRows, RemovingTheSelectedLineTakesItsOwnRow) {
    // Two rows share their first weapon; the second row's line is selected.
    CEnc enc;
    AppendWeaponRow(enc.WeaponRows(), "Spear", "", "", 60);
    AppendWeaponRow(enc.WeaponRows(), "Spear", "Net", "", 40);
    AppendWeaponRow(enc.WeaponRows(), "Bow", "", "", 10);
    const CString selected = WeaponRowLine(enc.WeaponRows(), 1);
    // The leading blanks go, and so does the tab with the percent behind it.
    EXPECT_EQ(WeaponRowQuestionText("  " + selected), CString("Spear and Net"));

    // Row 0 begins with Spear as well, so a search by first weapon would give 0 here.
    const int row = FindWeaponRow(enc.WeaponRows(), selected);
    ASSERT_EQ(row, 1);
    RemoveWeaponRow(enc.WeaponRows(), row);
    ASSERT_EQ(enc.WeaponRows().Count(), 2);
    EXPECT_EQ(WeaponRowLine(enc.WeaponRows(), 0), CString("Spear\t60%"));
    EXPECT_EQ(WeaponRowLine(enc.WeaponRows(), 1), CString("Bow\t10%"));
    EXPECT_EQ(FindWeaponRow(enc.WeaponRows(), selected), -1);
}

TEST(WeaponRows, RemovingFromShortListsLeavesWhatDoesNotReach) {
    CEnc enc;
    enc.m_weapon1.Add("Club");
    enc.m_weapon1.Add("Sling");
    enc.m_weapon2.Add("Shield");
    // Row 1 exists in the first list alone; the Shield at index 0 belongs to the Club and must
    // stay.
    RemoveWeaponRow(enc.WeaponRows(), 1);
    EXPECT_EQ(enc.m_weapon1.GetSize(), 1);
    EXPECT_EQ(enc.m_weapon2.GetSize(), 1);
    EXPECT_EQ(enc.m_weapon3.GetSize(), 0);
    EXPECT_EQ(enc.m_weaponPercents.GetSize(), 0);
}

} // namespace
