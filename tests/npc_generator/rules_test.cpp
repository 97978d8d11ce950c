// The generator's identity, ability, experience, hit point, skill, save and
// combat rules, each pinned with scripted dice.
#include "generator_fixture.h"

#include "chargen/rules/combinations.h"
#include "platform/testing/scripted_random.h"

using namespace chargen;

// Each row is parsed by the same kind of call and compared slot by slot, then by group flag. The
// last two parses run on one generator to show that ParseClass starts afresh and does not add to
// what the text before it set.
TEST_F(GeneratorTest, ParseClassSetsCountCodesGroupsAndColumns) {
    struct Case {
        const char* text;
        int count;
        std::array<int, 4> codes;
        // Flags of the whole text, not of one slot: Ranger/Druid/Bard/Invoker sets warrior, rogue
        // and wizard together.
        int warrior, priest, rogue, wizard;
        // Expected m_nXpGroup of each slot. Fighter and Paladin share the warrior flag but have
        // columns 0 and 1, so the column cannot be worked out from the flag.
        std::array<int, 4> columns;
    } cases[] = {
        {"Paladin", 1, {kPaladin}, 1, 0, 0, 0, {1}},
        {"Druid", 1, {kDruid}, 0, 0, 0, 0, {4}}, // only a Cleric sets the priest flag here
        {"Fighter/Mage/Thief", 3, {kFighter, kMage, kThief}, 1, 0, 1, 1, {0, 5, 2}},
        {"Cleric/Illusionist", 2, {kCleric, kIllusionist}, 0, 1, 0, 1, {3, 5}},
        {"Ranger/Druid/Bard/Invoker",
         4,
         {kRanger, kDruid, kBard, kInvoker},
         1,
         0,
         1,
         1,
         {1, 4, 2, 5}},
    };
    for (const Case& c : cases) {
        gen().ParseClass(c.text);
        EXPECT_EQ(gen().m_nClassCount, c.count) << c.text;
        // Compares the used slots alone; the zeros that fill up the rows' arrays beyond count are
        // padding, not expectations.
        for (int p = 0; p < c.count; ++p) {
            EXPECT_EQ(gen().m_nClassCode[p], c.codes[p]) << c.text;
            EXPECT_EQ(gen().m_nXpGroup[p], c.columns[p]) << c.text;
            EXPECT_EQ(gen().m_bHasClass[c.codes[p]], 1) << c.text;
        }
        EXPECT_EQ(gen().m_bWarriorGroup, c.warrior) << c.text;
        EXPECT_EQ(gen().m_bPriestGroup, c.priest) << c.text;
        EXPECT_EQ(gen().m_bRogueGroup, c.rogue) << c.text;
        EXPECT_EQ(gen().m_bWizardGroup, c.wizard) << c.text;
    }
    // After Fighter/Thief the shorter text must clear both the rogue flag and the Thief entry, or
    // later rules would still treat the Fighter as a Thief.
    gen().ParseClass("Fighter/Thief");
    gen().ParseClass("Fighter");
    EXPECT_EQ(gen().m_bRogueGroup, 0);
    EXPECT_EQ(gen().m_bHasClass[kThief], 0);
}

// The lowest level depends on the slot and on whether the classes are dual: 2 for each class but
// the last of a dual class, 1 for the last, and 1 for the first slot of a multi-class Elf.
TEST_F(GeneratorTest, LevelRangesAndRefusals) {
    Choose("Human", "Fighter/Mage/Thief", {2, 2, 1}, true);
    EXPECT_EQ(gen().LevelRangeOf(1).low, 2);
    EXPECT_EQ(gen().LevelRangeOf(2).low, 2);
    EXPECT_EQ(gen().LevelRangeOf(3).low, 1);
    EXPECT_TRUE(gen().LevelsInRange());
    // The 1 is refused here only because the first slot of a dual class starts at 2; the Elf below
    // passes with 1 in all three slots. 21 and 25 lie above the upper end.
    for (int bad : {0, 1, 21, 25}) {
        gen().m_nLevel1 = bad;
        EXPECT_FALSE(gen().LevelsInRange()) << bad;
    }
    Choose("Elf", "Fighter/Mage/Thief", {1, 1, 1});
    EXPECT_EQ(gen().LevelRangeOf(1).low, 1);
    EXPECT_TRUE(gen().LevelsInRange());
    // The first two slots stay valid, so a refusal shows that the check reaches the third.
    gen().m_nLevel3 = 0;
    EXPECT_FALSE(gen().LevelsInRange());
}

// The order of the steps decides these numbers: the race's limits on the roll, then the race's
// adjustment, then the class floor. A Halfling Fighter's 3 becomes 7, then 6, then 9; with the
// floor ahead of the adjustment it would end at 8.
TEST_F(GeneratorTest, AbilityRollsByRaceFloorAndClass) {
    struct Case {
        const char* race;
        const char* classText;
        Ability ability;
        std::vector<int> dice; // three d6
        int expected;
    } cases[] = {
        {"Halfling", "Fighter", kStrength, {6, 6, 6}, 17}, // 18 less the Halfling's 1
        {"Halfling", "Cleric", kStrength, {1, 1, 1}, 6},   // raised to 7, less 1
        {"Halfling", "Fighter", kStrength, {1, 1, 1}, 9},  // the Fighter's floor
        {"Dwarf", "Cleric", kCharisma, {6, 6, 6}, 16},     // held at 17, less 1
        {"Dwarf", "Cleric", kCharisma, {1, 1, 2}, 3},      // 4 less 1, the base floor 3
        {"Dwarf", "Paladin", kCharisma, {1, 1, 1}, 17},    // the Paladin's floor comes last
        {"Elf", "Mage", kCharisma, {1, 1, 1}, 8},          // the Elf's roll minimum
        {"Elf", "Fighter", kConstitution, {1, 1, 1}, 7},   // rolls at least 7
        {"Human", "Paladin/Conjurer", kConstitution, {1, 1, 1}, 9}, // Paladin tested last
        {"Gnome", "Illusionist", kDexterity, {1, 1, 1}, 16},
        {"Gnome", "Fighter", kIntelligence, {1, 1, 1}, 6},
        {"Human", "Abjurer", kIntelligence, {1, 1, 1}, 9},
        {"Halfling", "Cleric", kWisdom, {6, 6, 6}, 17},
        {"Human", "Necromancer", kWisdom, {1, 1, 1}, 16},
    };
    for (const Case& c : cases) {
        Choose(c.race, c.classText, {1});
        vyx::ScriptRandom({d(6, c.dice[0]), d(6, c.dice[1]), d(6, c.dice[2])});
        EXPECT_EQ(gen().RollAbility(c.ability), c.expected) << c.race << " " << c.classText;
    }
}

// Runs the whole of Generate on a script of its opening draws, so a draw added or moved before
// Strength would shift the values and break the rows.
TEST_F(GeneratorTest, ExceptionalStrengthAndDualClassMinimums) {
    struct Case {
        const char* race;
        const char* classText;
        bool dual;
        // Tells whether the script holds a d100, which is apart from whether its value is kept:
        // Thief/Fighter has the warrior flag and gets a 42 in its script, yet ends with 0.
        bool rollsExceptional; // Strength 18 with the warrior flag of the class text
        int exceptional;
    } cases[] = {
        {"Human", "Fighter", false, true, 42},      {"Human", "Cleric", false, false, 0},
        {"Halfling", "Fighter", false, false, 0}, // 18 less 1 is 17
        {"Human", "Fighter/Thief", true, true, 42}, {"Human", "Thief/Fighter", true, true, 0},
    };
    for (const Case& c : cases) {
        // The three raw 5s are sixes on d6, as a raw value is one less than the face, and add up
        // to 18.
        Choose(c.race, c.classText, {2, 1}, c.dual);
        // The experience draw, a male d10, Strength 18, then the d100.
        std::vector<int> dice = {d(100, 50), d(10, 5), 5, 5, 5};
        if (c.rollsExceptional)
            dice.push_back(d(100, 42));
        vyx::ScriptRandom(dice);
        gen().Generate();
        EXPECT_EQ(gen().m_nExceptionalStr, c.exceptional) << c.race << " " << c.classText;
        EXPECT_EQ(gen().m_strGender, "Male");
    }
    // Raw zeros make each d6 a 1, so a roll of three comes to just 3. The 15 in Strength and the
    // 17 in Intelligence must therefore come from the minimums for the first and the second class
    // of a dual class.
    Choose("Human", "Fighter/Mage", {2, 1}, true);
    vyx::ScriptRandom(std::vector<int>(20, 0));
    gen().Generate();
    EXPECT_EQ(gen().m_nStr, 15);
    EXPECT_EQ(gen().m_nInt, 17);
    EXPECT_EQ(gen().m_strGender, "Female");
}

// The slot named by `changed` keeps its level and the others are moved to fit its experience: with
// slot 3 changed, {1, 1, 9} becomes {9, 10, 9}. Totals need not rise with level, since a Druid has
// 3000001 at 15 but 1 at 16.
TEST_F(GeneratorTest, ExperienceAlignsLevelsWithinTheBandLeftSoFar) {
    struct Case {
        const char* classText;
        // Slot number counted from 1, the one whose level the others must follow.
        int changed;
        std::vector<int> levels;
        std::vector<int> aligned;
        int experience; // with a d25 of 1
    } cases[] = {
        {"Mage", 1, {6}, {6}, 40001},
        {"Fighter/Thief", 1, {5, 1}, {5, 6}, 40001},
        {"Fighter/Mage", 1, {1, 7}, {1, 1}, 1},
        {"Fighter/Mage/Cleric", 3, {1, 1, 9}, {9, 10, 9}, 750001},
        {"Fighter/Mage/Thief", 1, {9, 1, 1}, {9, 10, 11}, 750001},
        {"Druid", 1, {16}, {16}, 1},
        {"Druid", 1, {20}, {20}, 2000001},
        {"Druid", 1, {15}, {15}, 3000001},
        {"Fighter", 1, {20}, {20}, 3000001},
    };
    for (const Case& c : cases) {
        Choose("Elf", c.classText, c.levels);
        vyx::ScriptRandom({d(25, 1)});
        gen().ComputeExperience(c.changed);
        // The vectors count from 0 and Level() from 1, hence the added 1.
        for (std::size_t k = 0; k < c.aligned.size(); ++k)
            EXPECT_EQ(gen().Level(static_cast<int>(k) + 1), c.aligned[k])
                << c.classText << " " << k;
        EXPECT_EQ(gen().m_nExperience, c.experience) << c.classText;
    }
}

// For a dual class the last class alone sets the band and the raw draw is added to its lower end:
// a Mage of level 3 starts at 5001, and 5001 plus 4998 gives 9999.
TEST_F(GeneratorTest, DualClassExperienceLiesInsideTheLastBand) {
    struct Case {
        const char* classText;
        std::vector<int> levels;
        int scripted;
        int experience;
    } cases[] = {
        {"Fighter/Mage", {9, 3}, 0, 5001},
        {"Fighter/Mage", {9, 3}, 4998, 9999},
        {"Fighter/Druid", {9, 16}, 32767, 32768}, // no longer an inverted band
        {"Fighter/Druid", {9, 16}, 0, 1},
    };
    for (const Case& c : cases) {
        Choose("Human", c.classText, c.levels, true);
        vyx::ScriptRandom({c.scripted});
        // 4 names none of the two slots in these rows, and the first class must keep its level.
        gen().ComputeExperience(4);
        EXPECT_EQ(gen().m_nExperience, c.experience) << c.classText;
        EXPECT_EQ(gen().m_nLevel1, c.levels[0]);
    }
}

// A raw 9 on a Fighter's d10 is 10, plus 3 for Constitution 17, makes 13, while a Mage's 4 gains
// only 2. From level 10 a Fighter gets a flat 3. In a dual class the later class adds nothing
// until it passes the earlier one: after Fighter 2, a Mage's levels 1 and 2 give 0 and level 3
// gives 4 plus 2.
TEST_F(GeneratorTest, HitPointsBySlotAndLevel) {
    struct Case {
        const char* classText;
        std::vector<int> levels;
        bool dual;
        int con;
        std::vector<int> dice;                 // raw values, one per level rolled, slot 1 first
        std::vector<std::vector<int>> entries; // per slot, levels 1 up
    } cases[] = {
        {"Fighter", {1}, false, 17, {9}, {{13}}},
        {"Mage", {1}, false, 17, {3}, {{6}}},
        {"Fighter",
         {12},
         false,
         10,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0},
         {{1, 2, 3, 4, 5, 6, 7, 8, 9, 3, 3, 3}}},
        {"Fighter/Mage", {1, 1}, false, 16, {9, 0}, {{6}, {2}}},
        {"Fighter/Mage", {1, 1}, false, 1, {9, 3}, {{4}, {1}}},
        {"Fighter/Mage", {2, 3}, true, 17, {0, 0, 3, 3, 3}, {{4, 4}, {0, 0, 6}}},
        {"Fighter/Cleric", {1, 2}, true, 3, {0, 0, 0}, {{1}, {0, 1}}},
        {"Cleric/Fighter", {1, 2}, true, 18, {0, 0, 0}, {{3}, {0, 5}}},
    };
    for (const Case& c : cases) {
        Choose("Human", c.classText, c.levels, c.dual);
        gen().m_nCon = c.con;
        vyx::ScriptRandom(c.dice);
        gen().RollHitPoints();
        int total = 0;
        for (std::size_t s = 0; s < c.entries.size(); ++s) {
            for (std::size_t l = 0; l < c.entries[s].size(); ++l) {
                // Levels index the array from 1, so entry l of a row is found at l + 1.
                EXPECT_EQ(gen().m_nLevelHitPoints[s][l + 1], c.entries[s][l])
                    << c.classText << " slot " << s << " level " << l + 1;
                // Summed over all slots, zeros included, to check that m_nHitPoints agrees with
                // the per-level entries.
                total += c.entries[s][l];
            }
            EXPECT_EQ(gen().m_nLevelHitPointsCount[s], static_cast<int>(c.entries[s].size()));
        }
        EXPECT_EQ(gen().m_nHitPoints, total) << c.classText;
        // An empty script shows that levels with a flat gain or none still use up their draw;
        // skipping it would shift the dice of the levels after it.
        EXPECT_EQ(vyx::ScriptedRandomLeft(), 0u) << c.classText;
    }
}

// The Bard rows leave four skills at 0, so the points go to the other four alone. For the Thief of
// level 20 all eight stand at 95, and the spreading must end there although points remain.
TEST_F(GeneratorTest, ThiefAndBardSkillsSpreadTheirPoints) {
    struct Case {
        const char* race;
        const char* classText;
        int level, dex;
        std::array<int, 8> skills;
    } cases[] = {
        {"Human", "Thief", 1, 14, {30, 20, 15, 30, 15, 20, 75, 5}},
        {"Human", "Bard", 1, 10, {10, 0, 0, 0, 0, 25, 65, 10}},       // 20 points
        {"Halfling", "Bard", 2, 18, {40, 0, 0, 0, 0, 35, 55, 5}},     // 35 points
        {"Human", "Thief", 20, 18, {95, 95, 95, 95, 95, 95, 95, 95}}, // points left over
    };
    for (const Case& c : cases) {
        Choose(c.race, c.classText, {c.level});
        gen().m_nDex = c.dex;
        // Fills the group levels from the slots' levels, so it comes after Choose and ahead of the
        // rules that work by group; the save, stealth and combat tests keep the same order.
        gen().ComputeGroupLevels();
        gen().RollThiefSkills();
        EXPECT_EQ(gen().m_nThiefSkill, c.skills) << c.race << " " << c.classText << " " << c.level;
    }
}

// A Paladin saves 2 better than a Fighter in all five columns. The Constitution bonus of a Dwarf
// or Halfling touches only the second and fifth: at 18 it takes 16 to 11 and 17 to 12.
TEST_F(GeneratorTest, SavesAreTheBestOfTheGroupsLessTheBonuses) {
    struct Case {
        const char* race;
        const char* classText;
        std::vector<int> levels;
        int con;
        std::array<int, 5> saves;
    } cases[] = {
        {"Human", "Fighter", {1}, 10, {14, 16, 15, 17, 17}},
        {"Human", "Paladin", {1}, 10, {12, 14, 13, 15, 15}},
        {"Elf", "Fighter/Mage", {5, 6}, 10, {11, 9, 11, 13, 10}},
        {"Dwarf", "Fighter", {1}, 18, {14, 11, 15, 17, 12}},
        {"Halfling", "Fighter", {1}, 18, {14, 11, 15, 17, 12}},
        {"Gnome", "Thief", {20}, 25, {9, 0, 8, 12, 0}},
    };
    for (const Case& c : cases) {
        Choose(c.race, c.classText, c.levels);
        gen().m_nCon = c.con;
        gen().ComputeGroupLevels();
        gen().ComputeSavingThrows();
        // Gathers the separate members in the order of the rows' columns; the two orders must
        // change together.
        const std::array<int, 5> saves = {gen().m_nSaveParalyzation, gen().m_nSaveRodStaffWand,
                                          gen().m_nSavePetrification, gen().m_nSaveBreathWeapon,
                                          gen().m_nSaveSpell};
        EXPECT_EQ(saves, c.saves) << c.race << " " << c.classText;
    }
}

// The rows touch both ends of the scale: an Elf with Dexterity 9 has 0 for moving silently, and a
// Ranger of level 20 has 99 in both skills.
TEST_F(GeneratorTest, RangerStealthByTheRangerLevel) {
    struct Case {
        const char* race;
        const char* classText;
        std::vector<int> levels;
        int dex, move, hide;
    } cases[] = {
        {"Human", "Ranger", {1}, 17, 20, 15},
        {"Elf", "Ranger", {1}, 9, 0, 10},
        {"Human", "Fighter/Ranger", {20, 2}, 18, 31, 25}, // the ranger's level, not the first
        {"Halfling", "Ranger", {1}, 3, 25, 25},
        {"Human", "Ranger", {20}, 19, 99, 99},
    };
    for (const Case& c : cases) {
        // A row with two levels is set up as a dual class, so Fighter 20/Ranger 2 can show which
        // level counts.
        Choose(c.race, c.classText, c.levels, c.levels.size() > 1);
        gen().m_nDex = c.dex;
        gen().ComputeGroupLevels();
        gen().RollRangerStealth();
        EXPECT_EQ(gen().m_nRangerMoveSilently, c.move) << c.race << " " << c.classText;
        EXPECT_EQ(gen().m_nRangerHideInShadows, c.hide) << c.race << " " << c.classText;
    }
}

// Lower is better for THAC0 and armour class, so bonuses are subtracted: Strength 18 with 100
// turns 20 into 17, and Dexterity 18 turns armour class 10 into 6. Penalties add, as in the
// Dwarf's 18 to 21.
TEST_F(GeneratorTest, CombatValues) {
    struct Case {
        const char* race;
        const char* classText;
        std::vector<int> levels;
        int str, exceptional, dex;
        // The grade equals Strength up to a plain 18 and goes beyond it for exceptional Strength,
        // reaching 23 at 100.
        int grade, thac0, melee, missile, damage, armorClass, move;
    } cases[] = {
        {"Human", "Fighter", {1}, 18, 100, 10, 23, 20, 17, 20, 6, 10, 12},
        {"Human", "Cleric", {1}, 18, 0, 18, 18, 20, 19, 18, 2, 6, 12},
        {"Elf", "Fighter/Mage", {5, 6}, 10, 0, 10, 10, 16, 16, 16, 0, 10, 12},
        {"Halfling", "Thief", {1}, 6, 0, 17, 6, 20, 21, 18, 0, 7, 6},
        {"Dwarf", "Cleric", {4}, 3, 0, 3, 3, 18, 21, 21, -1, 14, 6},
        {"Gnome", "Mage", {20}, 10, 0, 10, 10, 14, 14, 14, 0, 10, 6},
    };
    for (const Case& c : cases) {
        Choose(c.race, c.classText, c.levels);
        gen().m_nStr = c.str;
        gen().m_nExceptionalStr = c.exceptional;
        gen().m_nDex = c.dex;
        gen().ComputeStrengthGrade();
        gen().ComputeGroupLevels();
        gen().ComputeThac0();
        EXPECT_EQ(gen().m_nStrengthGrade, c.grade) << c.classText;
        EXPECT_EQ(gen().m_nThac0, c.thac0) << c.classText;
        EXPECT_EQ(gen().GetMeleeThac0(), c.melee) << c.classText;
        EXPECT_EQ(gen().GetMissileThac0(), c.missile) << c.classText;
        EXPECT_EQ(gen().GetStrengthDamageBonus(), c.damage) << c.classText;
        EXPECT_EQ(gen().GetDexterityArmorClass(), c.armorClass) << c.classText;
        EXPECT_EQ(gen().GetBaseMove(), c.move) << c.classText;
    }
}

// Gives each class a different level, so a group that took its level from the wrong slot would
// show.
TEST_F(GeneratorTest, GroupLevelsAndWhichSpellStepsRun) {
    Choose("Elf", "Fighter/Mage/Thief", {4, 5, 6});
    gen().ComputeGroupLevels();
    EXPECT_EQ(gen().m_nWarriorLevel, 4);
    EXPECT_EQ(gen().m_nWizardLevel, 5);
    EXPECT_EQ(gen().m_nRogueLevel, 6);
    EXPECT_EQ(gen().m_nThiefLevel, 6);
    EXPECT_TRUE(gen().m_bWarriorGroup && gen().m_bWizardGroup && gen().m_bRogueGroup);

    // The rows stand in pairs on either side of the level where spells begin: 8 for a Ranger, 9
    // for a Paladin, 2 for a Bard.
    struct Case {
        const char* classText;
        int level;
        bool wizardSpells, paladinRangerSpells;
    } cases[] = {
        {"Ranger", 8, false, true},   {"Ranger", 7, false, false}, {"Paladin", 9, false, true},
        {"Paladin", 8, false, false}, {"Bard", 2, true, false},    {"Bard", 1, false, false},
    };
    for (const Case& c : cases) {
        Choose("Human", c.classText, {c.level});
        // Seeded anew for each row so that a row's result does not depend on the rows before it.
        // Only the presence of spells is checked, not which ones the seed picks.
        vyx::SeedRandom(7);
        gen().Generate();
        EXPECT_EQ(gen().m_nSpellLevelCount > 0, c.wizardSpells) << c.classText << c.level;
        EXPECT_EQ(gen().m_nPaladinRangerSlots[0] > 0, c.paladinRangerSpells)
            << c.classText << c.level;
    }
}
