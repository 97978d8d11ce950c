// The shipped treasure content: the sub-table store the build writes into
// the sample CD folder, the texts embedded from data/, and hoards rolled on
// both. Each table's rows and the rule rows they fit are printed.

#include "platform/core/paths.h"
#include "platform/core/profile.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/temp_folder.h"
#include "platform/testing/test_folders.h"
#include "records/item_catalogue.h"
#include "treasure/engine/built_in_texts.h"
#include "treasure/engine/treasure_engine.h"

#include "engine_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Set during static initialisation, before the tests run. The fixture copies from this folder and
// works on the copies.
const fs::path kSampleCd = fs::path(vyx::testing::BuildFolder()) / "sample" / "CD";

// Rows of a tab-separated file of data/ below its header, by column name.
std::vector<std::map<std::string, std::string>> DataRows(const std::string& file) {
    // A file that cannot be opened gives no rows instead of an error; the comparison with the
    // wizard lists then fails, since their levels are not empty.
    std::ifstream in(fs::path(vyx::testing::SourceFolder()) / "data" / file);
    std::vector<std::map<std::string, std::string>> rows;
    std::vector<std::string> header;
    for (std::string line; std::getline(in, line);) {
        // Blank lines and notes are dropped before the header is looked for, so a file may begin
        // with notes.
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> cells;
        std::istringstream cellsIn(line);
        for (std::string cell; std::getline(cellsIn, cell, '\t');)
            cells.push_back(cell);
        // The first line that is kept names the columns and yields no row itself.
        if (header.empty()) {
            header = cells;
            continue;
        }
        std::map<std::string, std::string> row;
        // Stops at the shorter of header and row. Columns a row does not reach are absent from its
        // map, and reading one with at() throws.
        for (std::size_t i = 0; i < header.size() && i < cells.size(); ++i)
            row[header[i]] = cells[i];
        rows.push_back(row);
    }
    return rows;
}

// Gem texts have the form "Azurite: Opaque, mottled deep blue", and the catalogue knows the gem by
// the part before the first colon. A text without a colon gives an empty name.
std::string GemName(const CString& text) {
    const int colon = text.Find(':');
    return colon < 0 ? std::string() : text.Left(colon).str();
}

} // namespace

// The sub-table store and the catalogue of a copy of the sample CD folder.
class ShippedTreasureTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(m_root / "cd");
        // Copying these two folders gives each test its own tables and catalogue, so the build's
        // sample folder stays as it was.
        for (const char* folder : {"NewTable", "Cid"})
            fs::copy(kSampleCd / folder, m_root / "cd" / folder, fs::copy_options::recursive);
        fs::create_directories(m_root / "install");
        ::setenv("VYX_PROFILE_DIR", (m_root / "profile").c_str(), 1);
        // The profile is opened after VYX_PROFILE_DIR is set, so that the two directory entries
        // land in the temporary folder and not in the user's own settings.
        CProfile profile("Runeval");
        profile.WriteProfileString("Directories", "Install", vyx::ProgramPath(m_root / "install"));
        // This entry is written with a closing backslash, while the install entry above has none.
        profile.WriteProfileString("Directories", "CDROM", vyx::ProgramPath(m_root / "cd") + "\\");
    }
    // The catalogue record of that exact name in category `code`, or nullptr.
    const CID* Record(int code, const CString& name) {
        // The map makes an empty pointer on the first request for a category, and the catalogue is
        // loaded then. Later requests reuse it, so records returned earlier remain valid until the
        // fixture is destroyed.
        auto& catalogue = m_catalogue[code];
        if (!catalogue) {
            catalogue = std::make_unique<CIDRay>();
            catalogue->LoadCategory(code, FALSE);
        }
        for (int i = 0; i < catalogue->m_items.GetSize(); ++i) {
            const auto* item = static_cast<const CID*>(catalogue->m_items[i]);
            // Case and blanks count here, so a table or text that spells a name slightly
            // differently finds no record and fails its test.
            if (item->GetName() == name)
                return item;
        }
        return nullptr;
    }

    // Declared first and therefore destroyed last: the catalogues and message boxes are gone
    // before the temporary folder object is.
    TempFolder m_root{"vyx-treasure-content"};
    ScriptedMessageBoxes m_boxes;
    std::map<int, std::unique_ptr<CIDRay>> m_catalogue;
};

TEST_F(ShippedTreasureTest, EveryTableRowIsARecordOfItsCategoryWithItsExperience) {
    CTreasureEngine engine(BuiltInTreasureTexts());
    engine.OpenSubTables();
    ASSERT_EQ(engine.m_tableNames.GetSize(), 22);
    for (int slot = 0; slot < CTreasureEngine::kSlots; ++slot) {
        const char* name = CTreasureEngine::SlotName(slot);
        // Some slots may have no name; they are skipped and do not count as failures.
        if (!name)
            continue;
        const CNewTable& table = engine.SubTable(slot);
        std::cout << name << ":";
        // Rows are numbered from 1 to 20, as on a twenty-sided die, and not from 0.
        for (int row = 1; row <= 20; ++row) {
            const CString text = table.RowText(row);
            std::cout << " " << row << " " << text.str() << (row < 20 ? ";" : "\n");
            ASSERT_FALSE(text.IsEmpty()) << name << " row " << row;
            // Armour rows need just a text. The steps below would look for a catalogue record of
            // that name, which is not asked of them.
            if (slot == CTreasureEngine::kArmor)
                continue;
            // The category is the slot name up to its first blank, so a name such as "Ring A"
            // would give "Ring" and tables split into parts share one category.
            const CString category = CString(name).SpanExcluding(" ");
            const CID* record = Record(CIDRay::CategoryCode(category), text);
            // Ends the test when no record is found, because the next line reads the record's
            // experience value.
            ASSERT_NE(record, nullptr) << name << " row " << row << ": " << text.str();
            EXPECT_EQ(table.RowXP(row), record->m_nXPValue) << name << " row " << row;
            EXPECT_GT(table.RowValue(row), 0) << name << " row " << row;
        }
    }
}

TEST_F(ShippedTreasureTest, RowsThatRulesSingleOutHoldItemsTheRulesFit) {
    CTreasureEngine engine(BuiltInTreasureTexts());
    engine.OpenSubTables();
    using E = CTreasureEngine;
    // Rows first to last, both included, must hold the word somewhere in their text, with case
    // counting. The word is a part of the item name and not the whole of it.
    struct Rule {
        int slot;
        int first, last;
        const char* word;
    };
    // These rows are fixed by number, so moving an item within a shipped table breaks its rule
    // even if the table still has the same twenty items. For example, {E::kRingB, 16, 17,
    // "Wishes"} wants the word in both row 16 and row 17.
    const Rule rules[] = {
        {E::kPotionA, 1, 1, "Animal"},        {E::kPotionA, 8, 8, "Dragon"},
        {E::kPotionB, 1, 1, "Giant"},         {E::kPotionB, 2, 2, "Giant"},
        {E::kPotionB, 7, 7, "Human"},         {E::kPotionB, 14, 14, "Invulnerab"},
        {E::kPotionC, 16, 16, "Undead"},      {E::kRingA, 4, 4, "Elemental"},
        {E::kRingA, 5, 5, "Contrary"},        {E::kRingA, 19, 19, "Protection"},
        {E::kRingB, 1, 2, "Protection"},      {E::kRingB, 4, 4, "Regeneration"},
        {E::kRingB, 7, 7, "Spell Storing"},   {E::kRingB, 11, 11, "Telekinesis"},
        {E::kRingB, 16, 17, "Wishes"},        {E::kRingB, 18, 18, "Wizardry"},
        {E::kScrollB, 6, 7, "Elementals"},    {E::kScrollB, 10, 11, "Lycanthropes"},
        {E::kStaff, 8, 8, "Serpent"},         {E::kStaff, 11, 12, "Staff-Spear"},
        {E::kJewelA, 5, 5, "Grave"},          {E::kJewelA, 6, 6, "Bead"},
        {E::kJewelA, 12, 12, "Facets"},       {E::kJewelA, 13, 13, "Medallion"},
        {E::kJewelA, 16, 17, "Beads"},        {E::kJewelA, 18, 18, "Prayer"},
        {E::kJewelB, 1, 1, "Pearl of Power"}, {E::kJewelB, 3, 3, "Pearl"},
        {E::kJewelB, 6, 6, "Periapt"},        {E::kJewelB, 14, 14, "Scarab"},
        {E::kJewelB, 15, 15, "Golems"},       {E::kCloak, 6, 8, "Cloak of Protection"},
        {E::kCloak, 11, 11, "Robe"},          {E::kCloak, 17, 18, "Robe of Useful"},
        {E::kBoots, 7, 7, "Tracks"},          {E::kBoots, 8, 8, "Winged"},
        {E::kBoots, 11, 12, "Bracers"},       {E::kGirdle, 5, 6, "Giant"},
        {E::kBag, 4, 7, "Bag of Holding"},    {E::kBag, 9, 9, "Bag"},
        {E::kCandle, 10, 10, "Stones"},       {E::kCandle, 12, 12, "Pigment"},
        {E::kInstrument, 2, 2, "Chime"},      {E::kInstrument, 12, 12, "Horn"},
        {E::kInstrument, 14, 14, "Horn"},     {E::kWeirdA, 8, 9, "Crystal"},
        {E::kWeirdB, 1, 1, "Gaze"},           {E::kWeirdB, 3, 4, "Figurine"},
        {E::kWeirdB, 10, 10, "Tokens"},
    };
    for (const Rule& rule : rules)
        for (int row = rule.first; row <= rule.last; ++row) {
            const CString text = engine.SubTable(rule.slot).RowText(row);
            std::cout << CTreasureEngine::SlotName(rule.slot) << " " << row << " (" << rule.word
                      << "): " << text.str() << "\n";
            EXPECT_GE(text.Find(rule.word), 0)
                << CTreasureEngine::SlotName(rule.slot) << " " << row;
        }
    // The golem rule reads the book's experience value: only golem manuals are worth 3000.
    for (int row = 1; row <= 20; ++row) {
        const CNewTable& books = engine.SubTable(E::kBook);
        // The comparison works both ways: a golem text with another value fails, and so does a
        // 3000 on a book whose text lacks "Golem".
        EXPECT_EQ(books.RowXP(row) == 3000, books.RowText(row).Find("Golem") >= 0) << row;
    }
}

TEST_F(ShippedTreasureTest, GemTextsNameEveryGemInItsClass) {
    const CTreasureTexts& texts = BuiltInTreasureTexts();
    // The sizes add up to 56 texts, while 49 different names are expected below, so seven entries
    // repeat a name. Garnet, present in the classes at index 2 and 3, is one of them.
    const std::size_t sizes[6] = {12, 13, 11, 6, 6, 8};
    const int values[6] = {10, 50, 100, 500, 1000, 5000};
    std::set<std::string> named;
    for (std::size_t c = 0; c < 6; ++c) {
        ASSERT_EQ(texts.gems[c].size(), sizes[c]) << c;
        for (const CString& text : texts.gems[c]) {
            const CID* gem = Record(19, GemName(text).c_str());
            ASSERT_NE(gem, nullptr) << text.str();
            named.insert(GemName(text));
            // A class holds gems of its own value or of a neighbouring class's.
            const int cost = gem->m_nCost;
            // For the class at index 2, worth 100, costs of 50, 100 and 500 pass. The tests on c
            // come first in their conditions and keep the index within the six values.
            const bool near = cost == values[c] || (c > 0 && cost == values[c - 1]) ||
                              (c < 5 && cost == values[c + 1]);
            EXPECT_TRUE(near) << text.str();
        }
    }
    EXPECT_EQ(named.size(), 49u);
    EXPECT_EQ(texts.gems[0][0], "Azurite: Opaque, mottled deep blue");
    EXPECT_EQ(texts.gems[1][0], "Bloodstone: Dark gray with red flecks");
    EXPECT_EQ(texts.gems[3][0], "Aquamarine: Pale blue green");
    EXPECT_EQ(texts.gems[5][0], "Black Sapphire: Rich black with highlights");
    // Looks for the whole text, description included, so the two classes must describe the garnet
    // in the same words.
    for (std::size_t c : {2u, 3u})
        EXPECT_NE(std::find(texts.gems[c].begin(), texts.gems[c].end(),
                            CString("Garnet: Deep red to violet crystal")),
                  texts.gems[c].end());
}

TEST_F(ShippedTreasureTest, ScrollListsHaveTheirSizesAndEveryNameIsASpellOfItsLevel) {
    const CTreasureTexts& texts = BuiltInTreasureTexts();
    const std::size_t wizardSizes[9] = {70, 60, 60, 58, 53, 51, 46, 35, 34};
    const std::size_t priestSizes[7] = {46, 49, 59, 56, 55, 46, 39};
    int repeats = 0;
    // Every name is a spell record; a priest entry one of its own level (the
    // wizard lists follow the wizard spell table, which lists a few spells
    // at a second level too).
    auto check = [&](const auto& lists, const std::size_t* sizes, int code) {
        // Levels count from 0 here and from 1 in the records and messages, hence the added 1.
        for (std::size_t level = 0; level < lists.size(); ++level) {
            EXPECT_EQ(lists[level].size(), sizes[level]) << code << " level " << level + 1;
            // Starts empty for each level, so a name found at two levels is not a repeat; a name
            // listed twice within one level is.
            std::set<CString> seen;
            for (const CString& name : lists[level]) {
                repeats += seen.insert(name).second ? 0 : 1;
                const CID* spell = Record(code, name);
                ASSERT_NE(spell, nullptr) << name.str();
                // Code 885 is the priest category. A wizard spell may stand in the list of a level
                // other than its record's, so the level is not compared there.
                if (code == 885) {
                    EXPECT_EQ(spell->m_nLevel, static_cast<int>(level) + 1) << name.str();
                }
            }
        }
    };
    check(texts.wizardSpells, wizardSizes, 882);
    check(texts.priestSpells, priestSizes, 885);
    // The count runs over both calls of check, wizard and priest lists together.
    EXPECT_EQ(repeats, 95);
    EXPECT_EQ(texts.wizardSpells[0][0], "Affect Normal Fires");
    EXPECT_EQ(texts.priestSpells[0][0], "Bless");
    EXPECT_EQ(std::count(texts.wizardSpells[8].begin(), texts.wizardSpells[8].end(), "Wish"), 1);
    // A repeated entry is intended: "Weather Stasis" stands twice in the fourth-level list, and
    // dropping the second would also change that list's size and the total of repeats.
    EXPECT_EQ(
        std::count(texts.priestSpells[3].begin(), texts.priestSpells[3].end(), "Weather Stasis"),
        2);
    // The wizard lists are the rows of the wizard spell table, level by level.
    std::map<int, std::multiset<CString>> table;
    for (const auto& row : DataRows("names/wizard_spells.tsv"))
        table[std::stoi(row.at("level"))].insert(row.at("name").c_str());
    for (int level = 1; level <= 9; ++level) {
        const auto& list = texts.wizardSpells[static_cast<std::size_t>(level - 1)];
        // Indexing creates an empty set for a level the file lacks, so a missing level shows up as
        // a mismatch and not as an exception.
        EXPECT_EQ(std::multiset<CString>(list.begin(), list.end()), table[level]) << level;
    }
}

TEST(BuiltInTextsTest, KindListsHaveTheirRollsSizesAndTheQuotedRows) {
    const CTreasureTexts& texts = BuiltInTreasureTexts();
    const std::map<std::string, std::size_t> sizes = {
        {"animal", 6},
        {"dragon", 12},
        {"giant", 6},
        {"controlled", 6},
        {"element", 4},
        {"undead", 10},
        {"secondary power", 7},
        {"ring property", 6},
        {"doubles", 8},
        {"lycanthrope", 3},
        {"missile set", 7},
        {"bead", 6},
        {"patch", 12},
        {"track animal 1", 8},
        {"track animal 2", 8},
        {"girdle giant", 6},
        {"flask", 12},
        {"stone", 14},
        {"figurine", 6},
        {"token", 6},
        {"pigments", 1},
        {"scarab", 6},
        {"special armor", 5},
        {"elven size", 5},
        {"weapon 1", 7},
        {"weapon 2", 2},
        {"sword kind", 1},
        {"special weapon A", 11},
        {"special weapon B", 10},
        {"special weapon D", 1},
        {"sword property C", 6},
        {"sword property D", 9},
        {"dragon colour", 5},
    };
    // Catches a list that is present but not named in the map above, which the loop below would
    // not notice since it walks the expected names.
    EXPECT_EQ(texts.kinds.size(), sizes.size());
    // A missing list is counted as size 0, because at() would throw and end the test before the
    // remaining lists were compared.
    for (const auto& [list, size] : sizes)
        EXPECT_EQ(texts.kinds.count(list) ? texts.kinds.at(list).size() : 0u, size) << list;
    ASSERT_EQ(texts.armorKinds.size(), 20u);
    EXPECT_EQ(texts.armorKinds[0], "Banded mail");
    EXPECT_EQ(texts.armorKinds[19], "Special");
    // Rows are asked for by roll, counting from 1: "patch" has 12 rows and 12 gives its last,
    // while "dragon" with 5 gives "Red". The expected texts stand in the same order, so the two
    // arrays must be changed together.
    const std::pair<const char*, int> quoted[] = {{"animal", 1}, {"dragon", 5}, {"stone", 8},
                                                  {"patch", 12}, {"scarab", 6}, {"doubles", 4}};
    const char* expected[] = {"mammal",
                              "Red",
                              "clear. Shape: spindle",
                              "Window (2 feet by 4 feet-up to 2 feet deep).",
                              "Any golem",
                              "1st-and 2nd-level spells"};
    for (std::size_t i = 0; i < std::size(quoted); ++i)
        EXPECT_EQ(texts.Kind(quoted[i].first, quoted[i].second), expected[i]);
    // The leading blank belongs to the text, so the parser must not trim this cell.
    EXPECT_EQ(texts.Kind("sword property C", 1).Left(1), " ");
}

TEST(BuiltInTextsTest, AMalformedRowNamesItsFileAndLine) {
    // The first text holds the gems and the third the spells. 33 is not one of the six gem
    // classes, and priest level 8 lies beyond the seven priest lists; both must throw.
    EXPECT_THROW(ParseTreasureTexts("class\ttext\n33\tStone: grey\n", "", ""), std::runtime_error);
    EXPECT_THROW(ParseTreasureTexts("", "", "class\tlevel\tname\npriest\t8\tWish\n"),
                 std::runtime_error);
    try {
        ParseTreasureTexts("", "list\ttext\n# note\nanimal\n", "");
        FAIL();
    } catch (const std::runtime_error& error) {
        // Notes and the header count as lines: the header is 1, the note 2, and "animal", with one
        // cell where two are wanted, is 3.
        EXPECT_STREQ(error.what(), "texts.tsv:3: expected 2 cells");
    }
}

TEST_F(ShippedTreasureTest, SeededHoardsRepeatAndEveryLineParses) {
    CTreasureEngine engine(BuiltInTreasureTexts());
    engine.OpenSubTables();
    // Three of these names end in a blank, "Cloaks and Robes " among them. The comparison is
    // exact, so trimming them here would turn their lines into unparsed ones.
    static const std::set<std::string> categories = {
        "Potions and Oils",
        "Scroll",
        "Rings",
        "Rods",
        "Staves",
        "Wands",
        "Books, Librams, Manuals, Tomes",
        "Jewels, Jewelry, Phylacteries",
        "Cloaks and Robes ",
        "Boots, Bracers, Gloves ",
        "Girdles, Hats, Helms",
        "Bags, Bottles, Pouches, Containers ",
        "Candles, Dusts, Ointments, Incense, and Stones",
        "Household Items and Tools",
        "Musical Instruments",
        "The Weird Stuff",
        "Armor",
        "Weapon"};
    // The category runs up to the first colon, since the group excludes colons, and some text must
    // follow it. A line such as "400 XP Rings: Some ring" gives "Rings" as the second part.
    const std::regex main("(\\d+) XP ([^:]+): .+");
    const std::regex heading("(Wizard|Priest) Scroll No\\. \\d+|Scroll: Lorewarden's Choice\\. "
                             "Select (Wizard|Priest) spells");
    // Exactly two blanks stand between "gp" and the gem's name, and the name ends at the first
    // colon.
    const std::regex gemLine("\\d+gp  ([^:]+): .+");
    std::set<std::string> gems;
    // Lines that fit no pattern are gathered rather than failed one by one, so a single message
    // can give their number and the first of them.
    std::vector<std::string> unparsed;
    auto check = [&](const CTreasureEngine& rolled) {
        for (int line = 0; line < rolled.m_trea.m_magicItems.GetSize(); ++line) {
            const std::string text = rolled.m_trea.m_magicItems[line].str();
            std::smatch parts;
            const bool isMain =
                std::regex_match(text, parts, main) && categories.count(parts[2].str());
            // True when the line begins with four blanks: rfind with position 0 can match at the
            // start alone. Such lines belong to the item above them and are not checked further.
            const bool isDetail = text.rfind("    ", 0) == 0;
            if (!isMain && !isDetail && !std::regex_match(text, heading))
                unparsed.push_back(text);
        }
        for (int line = 0; line < rolled.m_trea.m_gems.GetSize(); ++line) {
            const std::string text = rolled.m_trea.m_gems[line].str();
            std::smatch parts;
            if (std::regex_match(text, parts, gemLine))
                gems.insert(parts[1].str());
            else
                unparsed.push_back(text);
        }
    };
    const auto first = SeededHoards(engine, 7, check);
    // Runs on the same engine as the first pass, so the equality also requires that nothing left
    // over from that pass affects the rolls.
    EXPECT_EQ(SeededHoards(engine, 7, [](const CTreasureEngine&) {}), first);
    // The message is built when the expectation fails, so front() is not reached while the vector
    // is empty.
    EXPECT_TRUE(unparsed.empty()) << unparsed.size() << " lines, the first: " << unparsed.front();
    // The set holds a name once however often it was rolled, and each name must be a record in
    // category 19, as the gem texts are.
    for (const std::string& gem : gems)
        EXPECT_NE(Record(19, gem.c_str()), nullptr) << gem;
}
