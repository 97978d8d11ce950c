// The sample monsters' source format, and the catalogue the build writes
// from data/monsters.

#include "monsters/mon_document.h"
#include "platform/core/paths.h"
#include "platform/core/profile.h"
#include "platform/testing/test_folders.h"
#include "tests/records/bytes.h"
#include "tests/records/folders_fixture.h"
#include "tools/datagen/monster_source.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Checks the reader that turns monster source texts into CMon records, and the catalogue built
// from such texts. WriteSource always writes family.txt and closes it before returning, so a test
// may call it again to replace the source, and the expected messages start with that file name.
// The middle tests feed ReadMonsterFile good and faulty texts. The last one loads the built
// catalogue through CMonFullRay and compares it with the sources byte for byte.
std::filesystem::path WriteSource(const std::filesystem::path& folder, const std::string& text) {
    std::filesystem::create_directories(folder);
    std::filesystem::path path = folder / "family.txt";
    std::ofstream(path) << text;
    return path;
}

class MonsterSourceTest : public FoldersTest {};

} // namespace

TEST_F(MonsterSourceTest, FieldsByMeaning) {
    auto path = WriteSource(m_root / "src", R"(# a comment
name: Test Beast
id: 7
frequency: rare
appearing: 2-12
hit dice: 1-1
fly: 18 C
attack 1: 2d10+0 x1 Crushing bite
attack 2: 1d4-1 x2-3 Claws
size: SM
morale: 8-10
treasure: A 1, C 2
terrains: Forest, Aerial, Temperate Tundra
special attacks: Poison; Energy Drain
special defenses: Regeneration
picture: Beast.bmp
shape: blob
appearance: First line
 goes on.
 .
 Second paragraph.
)");
    // "Temperate Tundra" does not exist: Tundra lacks that climate.
    try {
        datagen::ReadMonsterFile(path);
        FAIL() << "an unknown terrain must stop the build";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "family.txt:13: unknown climate or terrain \"Temperate Tundra\"");
    }

    std::string text;
    {
        // The inner block closes the stream before the same file is written again.
        std::ifstream in(path);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    // 18 is the length of ", Temperate Tundra", so the separator is replaced along with the name.
    text.replace(text.find(", Temperate Tundra"), 18, ", Sub-Arctic Tundra");
    path = WriteSource(m_root / "src", text);
    auto monsters = datagen::ReadMonsterFile(path);
    ASSERT_EQ(monsters.size(), 1u);
    const CMon& mon = *monsters[0].record;
    EXPECT_EQ(mon.GetName(), "Test Beast");
    EXPECT_EQ(mon.m_nMonsterID, 7);
    EXPECT_EQ(mon.m_nFrequency, 11);
    EXPECT_EQ(mon.m_nAppearingMin, 2);
    EXPECT_EQ(mon.m_nAppearingMax, 12);
    EXPECT_EQ(mon.m_nHitDice, 1);
    // In hit dice "1-1" means one die with a bonus of -1, while in "appearing" the hyphen
    // separates the two ends of a range.
    EXPECT_EQ(mon.m_nHitDiceBonus, -1);
    EXPECT_EQ(mon.m_nMoveFly, 18);
    EXPECT_EQ(mon.GetManeuverClass(), "C");
    EXPECT_EQ(mon.m_attacks[0].nDice, 2);
    // "x1" gives a single count, and "x2-3" below gives a fewest of 2 and a greatest of 3.
    EXPECT_EQ(mon.m_attacks[0].nGreatest, 1);
    EXPECT_EQ(mon.m_attacks[1].nBonus, -1);
    EXPECT_EQ(mon.m_attacks[1].nFewest, 2);
    EXPECT_EQ(mon.m_attacks[1].nGreatest, 3);
    EXPECT_EQ(mon.GetAttackDescription(1), "Claws");
    // An attack without a line in the source ends with an empty text, not with a placeholder such
    // as a fresh CMon stores.
    EXPECT_EQ(mon.GetAttackDescription(2), "");
    // The source names only the letters, and the leading X of the stored form is added.
    EXPECT_EQ(mon.GetSize(), "XSM");
    EXPECT_EQ(mon.m_nMoraleLow, 8);
    EXPECT_EQ(mon.m_nMoraleHigh, 10);
    EXPECT_EQ(mon.m_nTreasure[0], 1);
    EXPECT_EQ(mon.m_nTreasure[2], 2);
    // "Forest" without a climate sets its flag in all five climates, 31 to 35. "Aerial" is 6 and
    // "Sub-Arctic Tundra" is 129.
    for (int flag : {31, 32, 33, 34, 35, 6, 129})
        EXPECT_EQ(mon.m_nTerrain[flag], 1) << flag;
    // 128 is the other Tundra flag, which must stay clear because the source named a climate.
    EXPECT_EQ(mon.m_nTerrain[128], 0);
    // Attacks and defenses share one flag table, with the same indexes as in mon_rules_test.cpp:
    // 13 poison, 4 energy drain, 22 regeneration.
    EXPECT_EQ(mon.m_nSpecialFlags[13], 1);
    EXPECT_EQ(mon.m_nSpecialFlags[4], 1);
    EXPECT_EQ(mon.m_nSpecialFlags[22], 1);
    // A line that starts with a blank continues the text and is joined with one blank, while a
    // lone dot becomes a line break.
    EXPECT_EQ(mon.GetAppearance(), "First line goes on.\r\nSecond paragraph.");
    EXPECT_EQ(mon.GetHabitatText(), "");
    // The shape is kept beside the record, in the entry the reader returns.
    EXPECT_EQ(monsters[0].shape, "blob");
}

// A monster marked "FF LF" stores its line breaks the older catalogue way,
// in every text; one without "fly:" has no manoeuvrability class.
TEST_F(MonsterSourceTest, LineBreaksAsTheOlderCatalogueWroteThem) {
    auto path = WriteSource(m_root / "src", R"(name: Old Beast
line breaks: FF LF
appearance: One.
 .
 Two.
special attacks text: First.
 .
 Second.
name: New Beast
habitat: One.
 .
 Two.
)");
    auto monsters = datagen::ReadMonsterFile(path);
    ASSERT_EQ(monsters.size(), 2u);
    EXPECT_EQ(monsters[0].record->GetAppearance(), "One.\xFF\nTwo.");
    EXPECT_EQ(monsters[0].record->GetSpecialAttacks(), "First.\xFF\nSecond.");
    // The "line breaks" setting ends with its monster: the next "name:" line starts again with CR
    // LF.
    EXPECT_EQ(monsters[1].record->GetHabitatText(), "One.\r\nTwo.");
    EXPECT_EQ(monsters[1].record->GetManeuverClass(), "");
}

TEST_F(MonsterSourceTest, FaultsNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"id: 3\n", "family.txt:1: a monster starts with its \"name:\" line"},
        {"name: A\nhit dice: three\n", "family.txt:2: not a whole number: \"three\""},
        {"name: A\ncolour: red\n", "family.txt:2: unknown field \"colour\""},
        {"name: A\nspecial attacks: Regeneration\n",
         "family.txt:2: not a special attack: \"Regeneration\""},
        {"name: A\nattack 1: a bite\n",
         "family.txt:2: an attack is \"1d6+1 x1-2 Bite\": \"a bite\""},
        {"name: A\nsize: Q\n", "family.txt:2: sizes are the letters T S M L H G: \"Q\""},
        {"name: A\nfly: 12\n", "family.txt:2: fly takes a rate and a class A to E: \"12\""},
        {"name: A\njust words\n", "family.txt:2: a line is \"field: value\""},
        {"name: A\nline breaks: LF\n",
         "family.txt:2: line breaks are \"CR LF\" or \"FF LF\": \"LF\""},
    };
    for (const auto& [source, message] : cases) {
        auto path = WriteSource(m_root / "src", source);
        try {
            datagen::ReadMonsterFile(path);
            // ADD_FAILURE lets the loop go on to the other cases, where FAIL would leave the test.
            ADD_FAILURE() << source;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
}

// The catalogue the build wrote: every monster loads by name and saves back
// byte for byte, and has its picture.
TEST_F(MonsterSourceTest, ShippedMonstersLoadByNameAndResaveByteForByte) {
    const std::filesystem::path cd =
        std::filesystem::path(vyx::testing::BuildFolder()) / "sample" / "CD";
    // The CDROM folder is pointed at the built sample before the document looks for its catalogue.
    CProfile("Runeval").WriteProfileString("Directories", "CDROM", vyx::ProgramPath(cd));
    auto sources = datagen::ReadMonsterFolder(
        std::filesystem::path(vyx::testing::SourceDataFolder()) / "monsters");
    // Without a lower limit, an empty source folder would let the loop below pass without checking
    // anything.
    ASSERT_GE(sources.size(), 20u);
    CMonFullRay doc(FALSE);
    // The loop only looks up names taken from the sources, so an extra file in the catalogue would
    // show here alone.
    ASSERT_EQ(doc.GetFileList()->GetNames().GetSize(), static_cast<int>(sources.size()));
    for (const auto& source : sources) {
        CString name = source.record->GetName();
        ASSERT_TRUE(doc.LoadByName(name)) << name.c_str();
        CString path = doc.GetFileList()->FindByName(name);
        std::vector<BYTE> onDisk;
        vyx::ReadWholeFile(path, onDisk);
        // This compares a load and save of the file itself. The comparison below starts from the
        // source text instead, and so checks that the built file still matches its source.
        EXPECT_EQ(StoreBytes([&](CArchive& ar) { doc.m_mon.Serialize(ar); }), onDisk)
            << name.c_str();
        // The build fills in the templates that name the monster.
        source.record->m_arrEncounters.Copy(doc.m_mon.m_arrEncounters);
        EXPECT_EQ(StoreBytes([&](CArchive& ar) { source.record->Serialize(ar); }), onDisk)
            << name.c_str();
        // The picture's size from its BMP header.
        std::vector<BYTE> picture;
        vyx::ReadWholeFile(vyx::ProgramPath(cd / "Bitmaps" / doc.m_mon.GetBitmapName().c_str()),
                           picture);
        // 26 bytes reach to the end of the width at offset 18 and the height at offset 22, each
        // four bytes long.
        ASSERT_GE(picture.size(), 26u) << name.c_str();
        EXPECT_EQ(picture[0], 'B');
        // Only the low two bytes are read, low byte first: 0x5E and 0x01 give 350. A negative
        // height, which BMP uses for top-down rows, would read as a large number and break the
        // limit below.
        int width = picture[18] | picture[19] << 8;
        int height = picture[22] | picture[23] << 8;
        EXPECT_GT(width, 0);
        EXPECT_LE(width, 350);
        EXPECT_LE(height, 513);
    }
}
