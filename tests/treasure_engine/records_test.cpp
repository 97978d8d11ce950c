/*
 * Tests the data the treasure engine rests on: preset rows, the byte layout of a hoard and of a
 * sub-table, and how stored tables reach the engine's slots. The layout tests write an object to
 * bytes, look at chosen offsets, then read the bytes into a fresh object. The binding test goes
 * through files instead: its fixture points the profile at a temporary folder, the test fills a
 * store there and lets it go, and only then does an engine open the tables.
 */
#include "platform/core/file.h"
#include "platform/core/paths.h"
#include "platform/core/profile.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/temp_folder.h"
#include "records/data_store.h"
#include "records/record_store.h"
#include "tests/records/store_entries.h"
#include "treasure/engine/treasure_engine.h"

#include "engine_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

// Flattens a type into 28 numbers so that a whole preset compares at once. Six chance, minimum and
// maximum triples come first, so kind k starts at index k * 3: gold, kind 2, has its chance at 6.
// The expected rows and the loop over kinds both depend on this order.
std::vector<int> Fields(const CTreasureType& t) {
    return {t.m_copperChance, t.m_copperMin,      t.m_copperMax,   t.m_silverChance,
            t.m_silverMin,    t.m_silverMax,      t.m_goldChance,  t.m_goldMin,
            t.m_goldMax,      t.m_platinumChance, t.m_platinumMin, t.m_platinumMax,
            t.m_gemChance,    t.m_gemMin,         t.m_gemMax,      t.m_artChance,
            t.m_artMin,       t.m_artMax,         t.m_magicChance, t.m_anyMagicCount,
            t.m_noWeapons,    t.m_extraPotion,    t.m_extraScroll, t.m_armorOrWeaponOnly,
            t.m_potionsMin,   t.m_potionsMax,     t.m_scrollsMin,  t.m_scrollsMax};
}

} // namespace

TEST(TreasureTypeTest, PresetsHoldTheirRows) {
    // Chance, minimum, maximum of copper, silver, gold, platinum, gems, art;
    // magic chance, any items; no weapons, extra potion, extra scroll, armour
    // or weapon only; potions and scrolls minimum and maximum.
    struct Row {
        char letter;
        std::vector<int> fields;
    };
    const Row rows[] = {
        {'A', {25, 1000, 3000, 30, 200, 2000, 40, 1000, 6000, 35, 300, 1800, 60, 10,
               40, 50,   2,    12, 30,  3,    0,  0,    0,    0,  0,   0,    0,  0}},
        {'B', {50, 1000, 6000, 25, 1000, 3000, 25, 200, 2000, 25, 100, 1000, 30, 1,
               8,  20,   1,    4,  10,   1,    0,  0,   0,    1,  0,   0,    0,  0}},
        {'D', {10, 1000, 6000, 15, 1000, 10000, 50, 1000, 3000, 15, 100, 600, 30, 1,
               10, 25,   1,    6,  15,   2,     0,  1,    0,    0,  0,   0,   0,  0}},
        {'E', {5,  1000, 6000, 25, 1000, 10000, 25, 1000, 4000, 25, 300, 1800, 15, 1,
               12, 10,   1,    6,  25,   3,     0,  0,    1,    0,  0,   0,    0,  0}},
        {'F', {0,  0,  0, 10, 3000, 18000, 40, 1000, 6000, 15, 1000, 4000, 20, 2,
               20, 10, 1, 8,  30,   5,     1,  0,    0,    0,  0,    0,    0,  0}},
        {'J',
         {100, 3, 24, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {'R', {0, 0,   0, 0, 0, 0, 100, 2, 20, 100, 10, 60, 100, 2,
               8, 100, 1, 3, 0, 0, 0,   0, 0,  0,   0,  0,  0,   0}},
        {'S', {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 8, 0, 0}},
        {'T', {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 4}},
        {'V',
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 2, 0, 0, 0, 0, 0, 0, 0, 0}},
        {'X', {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 0, 0}},
        {'Z', {100, 100, 300, 100, 100, 400, 100, 100, 600, 100, 100, 400, 55, 1,
               6,   50,  2,   12,  50,  3,   0,   0,   0,   0,   0,   0,   0,  0}},
    };
    for (const Row& row : rows) {
        CTreasureType preset;
        // SetType counts letters from 0, while the engine's RollType counts them from 1.
        preset.SetType(row.letter - 'A');
        EXPECT_EQ(Fields(preset), row.fields) << row.letter;
    }
    // Every fill writes every field, and a zero chance has zero amounts.
    CTreasureType type;
    // Z sets a copper chance of 100 and X has none, so a field that X failed to write would still
    // show Z's number.
    type.SetTypeZ();
    type.SetTypeX();
    EXPECT_EQ(Fields(type)[0], 0);
    for (int letter = 0; letter < 26; ++letter) {
        CTreasureType preset;
        preset.SetType(letter);
        const auto f = Fields(preset);
        for (int kind = 0; kind < 6; ++kind) {
            if (f[static_cast<std::size_t>(kind * 3)] == 0) {
                EXPECT_EQ(f[static_cast<std::size_t>(kind * 3 + 1)] +
                              f[static_cast<std::size_t>(kind * 3 + 2)],
                          0);
            }
        }
    }
}

// An empty record is 28 bytes of totals and four empty lists with a 2-byte count each: 28 + 4 * 2
// = 36.
TEST(TreaTest, EmptyRecordIsThirtySixBytesAndLetterCountsStayOut) {
    CTrea record;
    record.m_letterCounts[2] = 7;
    const std::vector<BYTE> bytes = Archived(record);
    EXPECT_EQ(bytes, std::vector<BYTE>(36, 0));

    CTrea full;
    full.m_copper = 1;
    full.m_silver = -2;
    // Four different bytes make the byte order visible: this total is the last of the 28 bytes,
    // and its lowest byte, 0x04, comes first at offset 24.
    full.m_magicXP = 0x01020304;
    full.m_letterCounts[0] = 5;
    // 300 characters do not fit a one-byte length, so the archive writes 0xFF and then a 16-bit
    // length. The marker stands at 30, after the totals (0 to 27) and the list's count (28 and
    // 29).
    full.m_magicItems.Add(CString('x', 300));
    full.m_magicValues.Add("1200");
    full.m_gems.Add("10gp  Gem: red");
    const auto fullBytes = Archived(full);
    // 28 bytes of totals, a 2-byte count, a 3-byte length prefix and 300 bytes, ...
    EXPECT_EQ(fullBytes[24], 0x04);
    EXPECT_EQ(fullBytes[30], 0xFF);
    CTrea again;
    ReadBack(again, fullBytes);
    EXPECT_EQ(again.m_silver, -2);
    EXPECT_EQ(again.m_magicXP, 0x01020304);
    EXPECT_EQ(again.m_magicItems[0], CString('x', 300));
    EXPECT_EQ(again.m_gems[0], "10gp  Gem: red");
    EXPECT_EQ(again.m_letterCounts[0], 0);
    EXPECT_EQ(Archived(again), fullBytes);
}

// CopyFrom replaces and does not merge: the list shrinks from two entries to one. Unlike the
// archive, it also affects the letter counts, so Z's 3 becomes 0.
TEST(TreaTest, CopyFromTakesTheOthersSizes) {
    CTrea big;
    big.m_artObjects.Add("1");
    big.m_artObjects.Add("2");
    big.m_letterCounts[25] = 3;
    CTrea small;
    small.m_gold = 9;
    small.m_artObjects.Add("300");
    big.CopyFrom(small);
    EXPECT_EQ(big.m_artObjects.GetSize(), 1);
    EXPECT_EQ(big.m_artObjects[0], "300");
    EXPECT_EQ(big.m_gold, 9);
    EXPECT_EQ(big.m_letterCounts[25], 0);
    // Changing the source afterwards shows that the copy has its own strings.
    small.m_artObjects[0] = "changed";
    EXPECT_EQ(big.m_artObjects[0], "300");
}

TEST(NewTableTest, FileIsPairsThenTextsAndAShortFileIsPadded) {
    CNewTable table;
    for (int row = 0; row < 21; ++row) {
        table.m_xp[static_cast<std::size_t>(row)] = row * 10;
        table.m_value[static_cast<std::size_t>(row)] = -row;
        table.m_rows.SetAt(row, CString('a' + row % 26, 1));
    }
    const auto bytes = Archived(table);
    // 21 rows of two 4-byte numbers make 168 bytes, the text count takes 2, and each one-letter
    // text takes a length byte and a character, 212 in all.
    ASSERT_EQ(bytes.size(), 168u + 2u + 21u * 2u);
    EXPECT_EQ(bytes[8], 10);    // row 1's experience
    EXPECT_EQ(bytes[12], 0xFF); // row 1's second number, -1
    EXPECT_EQ(bytes[168], 21);
    CNewTable again;
    ReadBack(again, bytes);
    EXPECT_EQ(again.RowText(20), table.RowText(20));
    EXPECT_EQ(again.RowValue(3), -3);

    // Three texts only: the rows above them read as empty.
    std::vector<BYTE> shortFile(bytes.begin(), bytes.begin() + 168);
    // A 2-byte count of 3, low byte first, then three texts of length 1. The number pairs are
    // complete, so row 20 keeps its experience of 200 although its text is missing.
    for (int b : {3, 0, 1, int('x'), 1, int('y'), 1, int('z')})
        shortFile.push_back(static_cast<BYTE>(b));
    CNewTable padded;
    ReadBack(padded, shortFile);
    EXPECT_EQ(padded.m_rows.GetSize(), 21);
    EXPECT_EQ(padded.RowText(2), "z");
    EXPECT_EQ(padded.RowText(20), "");
    EXPECT_EQ(padded.RowXP(20), 200);
}

class BindingTest : public ::testing::Test {
protected:
    // The variable is set before the profile is opened, so that the folder entries land in the
    // temporary folder. They must be in place before a store or an engine is made.
    void SetUp() override {
        std::filesystem::create_directories(m_root / "install");
        std::filesystem::create_directories(m_root / "cd");
        ::setenv("VYX_PROFILE_DIR", (m_root / "profile").c_str(), 1);
        CProfile profile("Runeval");
        profile.WriteProfileString("Directories", "Install", vyx::ProgramPath(m_root / "install"));
        profile.WriteProfileString("Directories", "CDROM", vyx::ProgramPath(m_root / "cd") + "\\");
    }
    // A table of the store under `name` whose row 1 reads `text`.
    static void AddTable(CFileList& store, const char* name, const char* text) {
        CNewTable table;
        table.m_rows.SetAt(1, text);
        table.m_xp[1] = 750;
        ASSERT_FALSE(records::AddRecord(table, name, store).IsEmpty());
    }
    TempFolder m_root{"vyx-treasure"};
    // No box is scripted, so one shown while tables are added or opened fails the test.
    ScriptedMessageBoxes m_boxes;
};

TEST_F(BindingTest, NamesBindExactlyAndArmorTakesTheBuiltInKinds) {
    {
        // The inner block ends the store's life before the engine opens the same tables.
        CFileList store(CFileList::kMagicSubTables);
        ASSERT_TRUE(store.IsUsable());
        AddTable(store, "BunRod", "Rod of Testing");
        AddTable(store, "bunwands", "Wand in the wrong case");
        AddTable(store, "Armor", "not read");
        AddTable(store, "Old Notes", "listed only");
        ASSERT_FALSE(AddEntryHolding(store, "BunStav", {}).IsEmpty()); // an empty file
        AddTable(store, "BunMus", "lost");
        // Only the file goes. The index still lists the name, so it counts towards the six names
        // below.
        std::filesystem::remove(vyx::NativePath(store.FindByName("BunMus")));
    }
    const CTreasureTexts texts = SmallTexts();
    CTreasureEngine engine(texts);
    engine.OpenSubTables();
    ASSERT_EQ(engine.m_tableNames.GetSize(), 6);
    EXPECT_EQ(engine.m_tableNames[1], "bunwands");
    EXPECT_EQ(engine.SubTable(CTreasureEngine::kRod).RowText(1), "Rod of Testing");
    EXPECT_EQ(engine.SubTable(CTreasureEngine::kRod).RowXP(1), 750);
    EXPECT_EQ(engine.SubTable(CTreasureEngine::kWand).RowText(1), "");
    // Armour comes from the engine's own texts: neither the stored text nor its experience of 750
    // shows up.
    EXPECT_EQ(engine.SubTable(CTreasureEngine::kArmor).RowText(1), "armour 1");
    EXPECT_EQ(engine.SubTable(CTreasureEngine::kArmor).RowText(20), "armour 20");
    EXPECT_EQ(engine.SubTable(CTreasureEngine::kArmor).RowXP(1), 0);
    EXPECT_EQ(engine.SubTable(CTreasureEngine::kStaff).RowText(1), "");
    EXPECT_EQ(engine.SubTable(CTreasureEngine::kInstrument).RowText(1), "");
    // A slot whose table file is gone still has all 21 rows, so row numbers up to 20 stay valid.
    EXPECT_EQ(engine.SubTable(CTreasureEngine::kInstrument).m_rows.GetSize(), 21);
}
