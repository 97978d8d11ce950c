// The built-in spell tables and the wizard and priest spell steps.
#include "generator_fixture.h"

#include "chargen/rules/combinations.h"
#include "platform/testing/scripted_random.h"

#include <map>

using namespace chargen;
using npc::NPCPriestSpells;
using npc::NPCWizardSpells;

namespace {

// Each row adds one to the slot at its level minus one, so a level 9 row raises count[8]. The
// caller must pass the table's highest level: a row with a level below 1 or above it would index
// outside the vector.
std::vector<int> RowsPerLevel(int levels, auto rows) {
    std::vector<int> count(static_cast<std::size_t>(levels));
    for (const auto& row : rows)
        ++count[static_cast<std::size_t>(row.level - 1)];
    return count;
}

bool Listed(const npc::CNPCWorkList& list, const char* name) {
    return list.Contains(name);
}

} // namespace

TEST(NPCSpellTables, WizardTableCountsOrderAndTellingRows) {
    const auto& rows = NPCWizardSpells();
    ASSERT_EQ(rows.size(), 467u);
    // The nine counts add up to the 467 rows asserted above, so a row moved to another level shows
    // here even though the total stays the same.
    EXPECT_EQ(RowsPerLevel(9, rows), (std::vector<int>{70, 60, 60, 58, 53, 51, 46, 35, 34}));
    const char* firstOfLevel1[] = {"Magic Missile",
                                   "Detect Magic",
                                   "Detect Undead",
                                   "Charm Person",
                                   "Sleep",
                                   "Light",
                                   "Wall of Fog",
                                   "Find Familiar",
                                   "Affect Normal Fires",
                                   "Audible Glamer",
                                   "Protection From Evil*",
                                   "Read Magic",
                                   "Shield",
                                   "Shocking Grasp",
                                   "Burning Hands",
                                   "Wizard Mark",
                                   "Cantrip"};
    for (std::size_t i = 0; i < std::size(firstOfLevel1); ++i)
        EXPECT_EQ(rows[i].name, firstOfLevel1[i]) << i;
    // The first rows of levels 3, 4 and 9 among the core rows.
    std::map<int, std::vector<CString>> firstCore;
    // Rows go into each level's list in table order, so firstCore[3][2] is the third level 3 row
    // met among the first 320. Stopping at 320 keeps the later groups out of these positions.
    for (std::size_t i = 0; i < 320; ++i)
        firstCore[rows[i].level].push_back(rows[i].name);
    EXPECT_EQ(firstCore[3][0], "Fireball");
    EXPECT_EQ(firstCore[3][2], "Hold Undead");
    EXPECT_EQ(firstCore[4][3], "Polymorph Self");
    EXPECT_EQ(firstCore[9][0], "Shape Change");
    EXPECT_EQ(firstCore[9][3], "Weird");

    // One row to be found by name, level and all nine codes together. The first code is the
    // generalist's, and 0 there means closed, as the last loop of this test checks. Lasting Breath
    // stands in the table at levels 1 and 2 with different codes, so its name alone would not tell
    // which row was meant.
    struct Telling {
        const char* name;
        int level;
        std::array<int, 9> codes;
    } telling[] = {
        {"Magic Missile", 1, {2, 2, 0, 2, 0, 2, 1, 2, 2}},
        {"Detect Magic", 1, {2, 2, 2, 1, 2, 2, 2, 2, 2}},
        {"Charm Person", 1, {2, 2, 2, 2, 1, 2, 0, 0, 2}},
        {"Abjuration Cantrip", 1, {0, 1, 2, 2, 2, 0, 2, 2, 0}},
        {"Wish", 9, {2, 2, 1, 0, 2, 2, 0, 2, 2}},
        {"Lasting Breath", 1, {0, 0, 2, 2, 2, 2, 2, 2, 1}},
        {"Lasting Breath", 2, {2, 2, 2, 2, 2, 2, 2, 2, 2}},
    };
    for (const Telling& t : telling) {
        bool found = false;
        for (const auto& row : rows)
            found = found || (row.name == t.name && row.level == t.level && row.codes == t.codes);
        EXPECT_TRUE(found) << t.name << " " << t.level;
    }
    // No row of the eight school groups is open to a generalist.
    for (std::size_t i = 320; i < 320 + 98; ++i)
        EXPECT_EQ(rows[i].codes[0], 0) << rows[i].name;
}

TEST(NPCSpellTables, PriestTableCountsOrderAndTellingRows) {
    const auto& rows = NPCPriestSpells();
    ASSERT_EQ(rows.size(), 350u);
    // The seven levels add up to 350, and so do the 26 sphere counts below. With all rows
    // accounted for by spheres 1 to 26, a row given a sphere outside that range would leave some
    // count short.
    EXPECT_EQ(RowsPerLevel(7, rows), (std::vector<int>{45, 49, 59, 56, 56, 46, 39}));
    std::map<int, int> perSphere;
    for (const auto& row : rows)
        ++perSphere[row.sphere];
    // Spheres are numbered from 1, so the entry at index 0 is only a filler that lets
    // expected[sphere] be read without an offset.
    const int expected[27] = {0,  7, 19, 5, 14, 10, 10, 27, 35, 7,  7,  12, 25, 20,
                              20, 9, 10, 9, 1,  1,  8,  17, 18, 15, 12, 12, 20};
    for (int sphere = 1; sphere <= 26; ++sphere)
        EXPECT_EQ(perSphere[sphere], expected[sphere]) << sphere;
    const char* healingFirst[] = {"Cure Light Wounds",    "Slow Poison",
                                  "Cure Serious Wounds",  "Neutralize Poison",
                                  "Cure Critical Wounds", "Heal"};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(rows[i].name, healingFirst[i]);
        EXPECT_EQ(rows[i].sphere, 10);
    }
    // The sphere is part of the match because one spell can have a row for each of several
    // spheres: Blade Barrier is level 6 in both 6 and 9. Hold Animals varies the other way, sphere
    // 2 at levels 2 and 3.
    struct Telling {
        const char* name;
        int level, sphere;
    } telling[] = {{"Bless", 1, 1},         {"Animal Friendship", 1, 2}, {"Command", 1, 4},
                   {"Detect Magic", 1, 7},  {"Create Water", 1, 8},      {"Entangle", 1, 12},
                   {"Faerie Fire", 1, 16},  {"Plane Shift", 5, 3},       {"Blade Barrier", 6, 6},
                   {"Blade Barrier", 6, 9}, {"Holy Word", 7, 5},         {"Hold Animals", 2, 2},
                   {"Hold Animals", 3, 2}};
    for (const Telling& t : telling) {
        bool found = false;
        for (const auto& row : rows)
            found = found || (row.name == t.name && row.level == t.level && row.sphere == t.sphere);
        EXPECT_TRUE(found) << t.name;
    }
}

// Runs the wizard steps in the order they depend on: group levels, slots, own-school spells, other
// spells, then memorising. Random choices make exact lists unsuitable, so each case sets a ceiling
// on the spell level learned and is tried with five seeds.
TEST_F(GeneratorTest, WizardSpellsByIntelligenceSchoolAndBard) {
    struct Case {
        const char* classText;
        int level, intelligence;
        int highestLearned; // 0: nothing learned
    } cases[] = {
        {"Mage", 5, 8, 0},  {"Mage", 1, 18, 1},  {"Invoker", 1, 9, 1},
        {"Bard", 4, 12, 2}, {"Mage", 20, 25, 9},
    };
    for (const Case& c : cases) {
        for (unsigned seed = 1; seed <= 5; ++seed) {
            Choose("Human", c.classText, {c.level});
            gen().m_nInt = c.intelligence;
            gen().ComputeGroupLevels();
            vyx::SeedRandom(seed);
            gen().ComputeWizardSlots();
            gen().LearnOwnSchoolSpells();
            gen().LearnOtherSpells();
            gen().MemorizeWizardSpells();
            // Starts at 0 so that an empty work list gives 0. The Mage with Intelligence 8 has a
            // ceiling of 0, which any learned spell of level 1 or more would break.
            int highest = 0;
            for (const auto& spell : gen().m_lstWorkB.Entries())
                highest = std::max(highest, spell.value);
            EXPECT_LE(highest, c.highestLearned) << c.classText << " seed " << seed;
            if (c.highestLearned == 0) {
                EXPECT_TRUE(gen().m_memorizedWizard.empty());
            }
            // Memorised: at most the slots of each level, besides one school spell a level.
            std::array<int, 9> memorised{};
            for (const auto& item : gen().m_memorizedWizard) {
                // A non-zero m_nHands marks the extra school spell, which is not charged to the
                // ordinary slots. Counting it would make a specialist with full slots appear one
                // over the limit.
                if (!item->m_nHands)
                    ++memorised[static_cast<std::size_t>(item->m_nLevel - 1)];
            }
            for (int l = 0; l < 9; ++l)
                EXPECT_LE(memorised[l], gen().m_nWizardSlots[l]) << c.classText;
            EXPECT_EQ(gen().m_saWizardPageList.GetSize(), 0);
        }
    }
}

TEST_F(GeneratorTest, SpecialistAlwaysGetsAnOwnSchoolSpellAsTheExtraOne) {
    Choose("Human", "Invoker", {1});
    gen().m_nInt = 9;
    gen().ComputeGroupLevels();
    gen().ComputeWizardSlots();
    // Every d5 comes up 5, every d100 100: only a row from index 5 on is granted.
    vyx::ScriptRandom(std::vector<int>(400, 99));
    gen().LearnOwnSchoolSpells();
    // The one spell granted must be in both lists: the work list holds everything learned, while
    // m_saOwnSchoolSpells records which came from the specialist's own school.
    ASSERT_EQ(gen().m_lstWorkB.Count(), 1);
    ASSERT_EQ(gen().m_saOwnSchoolSpells.GetSize(), 1);
    // The name is copied now, while it is the only entry, so the comparison below does not depend
    // on what the next two steps do to the work list.
    const CString first = gen().m_lstWorkB.At(0).text;
    gen().LearnOtherSpells();
    gen().MemorizeWizardSpells();
    ASSERT_FALSE(gen().m_memorizedWizard.empty());
    EXPECT_EQ(gen().m_memorizedWizard[0]->GetName(), first);
    EXPECT_EQ(gen().m_memorizedWizard[0]->m_nHands, 1);
    EXPECT_EQ(gen().m_memorizedWizard[0]->m_nLevel, 1);
}

TEST_F(GeneratorTest, PriestSpellsBySphereAndSlots) {
    struct Case {
        const char* classText;
        std::vector<int> levels;
        std::vector<const char*> chosen, never;
    } cases[] = {
        {"Cleric",
         {1},
         {"Bless", "Command", "Cure Light Wounds"},
         {"Animal Friendship", "Entangle"}},
        {"Druid", {1}, {"Bless", "Detect Magic", "Animal Friendship"}, {"Command"}},
    };
    for (const Case& c : cases) {
        Choose("Human", c.classText, c.levels);
        gen().m_nWis = 13;
        gen().ComputeGroupLevels();
        gen().ComputePriestSlots();
        // Both classes get two first-level slots at level 1 with Wisdom 13, so the differences in
        // the lists below come from their spheres and not from their slots.
        EXPECT_EQ(gen().m_nPriestSlots[0], 2) << c.classText;
        gen().ChoosePriestSpells();
        for (const char* name : c.chosen)
            EXPECT_TRUE(Listed(gen().m_lstWorkA, name)) << c.classText << " " << name;
        for (const char* name : c.never)
            EXPECT_FALSE(Listed(gen().m_lstWorkA, name)) << c.classText << " " << name;
    }
    // "Cure Light Wounds" twice in the Cleric's two slots; the next spells find them used.
    Choose("Human", "Cleric", {1});
    gen().m_nWis = 13;
    gen().ComputeGroupLevels();
    gen().ComputePriestSlots();
    gen().ChoosePriestSpells();
    // The script is set after the spells are chosen, so that its rolls serve the memorising step
    // alone.
    vyx::ScriptRandom(std::vector<int>(200, 1));
    gen().MemorizePriestSpells();
    // A spell memorised twice is one entry with a count, not two entries: the size is 1 and
    // m_nArmorClass holds the 2. Code that counts used slots must add up that field rather than
    // the entries.
    ASSERT_EQ(gen().m_memorizedPriest.size(), 1u);
    EXPECT_EQ(gen().m_memorizedPriest[0]->GetName(), "Cure Light Wounds");
    EXPECT_EQ(gen().m_memorizedPriest[0]->m_nArmorClass, 2);
    EXPECT_TRUE(gen().m_lstWorkA.Empty());

    // A Ranger 8: one first-level spell at most, of the animal or plant sphere.
    Choose("Human", "Ranger", {8});
    gen().m_nWis = 18;
    gen().ComputeGroupLevels();
    gen().ComputePriestSlots();
    // Even Wisdom 18 leaves this Ranger one first-level slot and none of the second level.
    EXPECT_EQ(gen().m_nPaladinRangerSlots[0], 1);
    EXPECT_EQ(gen().m_nPaladinRangerSlots[1], 0);
    gen().ChoosePaladinRangerSpells();
    // Paladin and Ranger spells are gathered in m_lstWorkB, while the priest steps above use
    // m_lstWorkA.
    EXPECT_TRUE(Listed(gen().m_lstWorkB, "Entangle"));
    EXPECT_FALSE(Listed(gen().m_lstWorkB, "Bless"));
    vyx::ScriptRandom(std::vector<int>(200, 1));
    gen().MemorizePaladinRangerSpells();
    EXPECT_EQ(gen().m_memorizedPaladinRanger.size(), 1u);
}

TEST_F(GeneratorTest, AMissingPriestSpellIsNotMemorisedAndKeepsItsSlots) {
    // The setup repeats the Cleric above, with the same level, Wisdom and script, except for the
    // name given to Fresh. There these rolls put Cure Light Wounds in both slots; here the list
    // must stay empty, so no other spell may take its place.
    Fresh({"Cure Light Wounds"});
    gen().ReadRace("Human");
    gen().ParseClass("Cleric");
    gen().m_nLevel1 = 1;
    gen().m_nWis = 13;
    gen().ComputeGroupLevels();
    gen().ComputePriestSlots();
    gen().ChoosePriestSpells();
    vyx::ScriptRandom(std::vector<int>(200, 1));
    gen().MemorizePriestSpells();
    EXPECT_TRUE(gen().m_memorizedPriest.empty());
}
