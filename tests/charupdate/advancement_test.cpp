/*
 * Checks how race, class text, experience and scores become levels, hit points, saves, THAC0 and
 * new-ability messages. A typical test fills a CAdvancement, calls Recalculate, then changes an
 * input and calls it again, because the object carries state from pass to pass: the hit points of
 * each level, the levels already rolled and the previous Constitution. Where dice matter,
 * ScriptRandom is loaded before the call that draws from it. Its values are zero-based, so a
 * scripted 4 counts as a roll of 5. Later tests cover class parsing, the lists offered to the
 * player, and the way to and from a CCharRecord.
 */
#include "charupdate/rules/advancement.h"
#include "charupdate/rules/new_abilities.h"
#include "platform/testing/scripted_random.h"

#include <gtest/gtest.h>

using namespace charupdate;
using namespace chargen;

namespace {

// A character of race `race` and class text `cls` with `experience`, its
// scores all `score`, recalculated once as the page does after loading.
CAdvancement Character(const char* race, const char* cls, long experience, int score = 12) {
    // Recalculate is not called here; a test that needs levels calls it or sets them itself.
    CAdvancement a;
    a.m_strRace = race;
    a.m_strClass = cls;
    a.m_nExperience = experience;
    a.m_scores = {score, score, score, score, score, score};
    // Starting equal to the present Constitution means the first Recalculate finds no change to
    // carry into the hit point entries.
    a.m_nPrevConstitution = score;
    a.ParseClass();
    a.SetRaceIndex();
    // Needs the race index and class count set by the calls above. A human with two classes is a
    // dual class; another race with the same text is a multi-class that shares its experience.
    a.m_bDualClass = a.m_nRace == kHuman && a.m_nClassCount >= 2;
    a.SetClassFlags();
    return a;
}

std::array<int, 5> Saves(const CAdvancement& a) {
    return {a.m_saves.paralyzation, a.m_saves.rodStaffWand, a.m_saves.petrification,
            a.m_saves.breathWeapon, a.m_saves.spell};
}

} // namespace

// Experience is split evenly before each class looks up its level: 5000 for a Fighter/Mage is 2500
// each, enough for level 2 in both, while 4999 leaves the Mage just short, at 1. Three classes
// sharing 30000 get 10000 each, which gives 4, 4 and 5. Unused slots stay 0, and experience beyond
// level 20 adds nothing.
TEST(Advancement, LevelsFollowTheExperienceSharedAmongTheClasses) {
    struct Case {
        const char* race;
        const char* cls;
        long experience;
        std::array<int, 4> levels;
    } cases[] = {
        {"Dwarf", "Fighter", 2000, {2, 0, 0, 0}},
        {"Dwarf", "Fighter", 1999, {1, 0, 0, 0}},
        {"Dwarf", "Fighter", 3000000, {20, 0, 0, 0}},
        {"Dwarf", "Fighter", 99999999, {20, 0, 0, 0}},
        {"Elf", "Fighter/Mage", 5000, {2, 2, 0, 0}},
        {"Elf", "Fighter/Mage", 4999, {2, 1, 0, 0}},
        {"Gnome", "Fighter/Mage/Thief", 30000, {4, 4, 5, 0}},
    };
    for (const Case& c : cases) {
        CAdvancement a = Character(c.race, c.cls, c.experience);
        a.Recalculate();
        EXPECT_EQ(a.m_levels, c.levels) << c.cls << " " << c.experience;
    }
}

TEST(Advancement, AHumanDualClassCountsTheWholeExperienceForItsNewestClass) {
    CAdvancement a = Character("Human", "Fighter", 70000);
    a.Recalculate();
    ASSERT_EQ(a.m_levels[0], 7);
    // The trailing space is trimmed before the name joins the class text. Experience goes back to
    // 0 and from here on counts for the Mage, while the Fighter keeps the 7 it had reached.
    ASSERT_TRUE(a.TakeUpDualClass("Mage "));
    EXPECT_EQ(a.m_strClass, "Fighter/Mage");
    EXPECT_EQ(a.m_nExperience, 0);
    a.Recalculate();
    EXPECT_EQ(a.m_levels[0], 7);
    EXPECT_EQ(a.m_levels[1], 1);
    // All 60000 goes to the Mage, giving level 7. That equals the Fighter's 7, and equal is not
    // ahead; 90000 gives level 8 and sets the flag.
    a.m_nExperience = 60000;
    a.Recalculate();
    EXPECT_EQ(a.m_levels[0], 7);
    EXPECT_EQ(a.m_levels[1], 7);
    EXPECT_EQ(a.m_bNewestAhead, 0);
    // Not ahead: only the newest class's group saves (wizard 6-10).
    EXPECT_EQ(Saves(a), (std::array<int, 5>{13, 9, 11, 13, 10}));
    a.m_nExperience = 90000;
    a.Recalculate();
    EXPECT_EQ(a.m_levels[1], 8);
    EXPECT_EQ(a.m_bNewestAhead, 1);
    EXPECT_EQ(a.m_nNewestClass, kMage);
}

TEST(Advancement, TheDruidsFlagsHoldItAtFifteenOrCountFromTheStepDown) {
    // The flags override what the experience alone would give: with 1 point the druid is 15 when
    // held and 16 when past the step down, where 500001 then brings level 17.
    CAdvancement held = Character("Human", "Druid", 1);
    held.m_bDruidHeld15 = 1;
    held.Recalculate();
    EXPECT_EQ(held.m_levels[0], 15);

    CAdvancement past = Character("Human", "Druid", 1);
    past.m_bDruidPast15 = 1;
    past.Recalculate();
    EXPECT_EQ(past.m_levels[0], 16);
    past.m_nExperience = 500001;
    past.Recalculate();
    EXPECT_EQ(past.m_levels[0], 17);

    // At 3,500,000 the druid is asked; No keeps 15 and asks again later.
    CAdvancement druid = Character("Human", "Druid", 3000000);
    // 3,000,000 plus 500,000 reaches the point where the question is raised. AddExperience still
    // returns true, so the caller has to test AsksDruidStepDown afterwards and pass on the answer.
    // Yes gives level 16 and sets the experience to 1.
    druid.Recalculate();
    druid.m_nAddExperience = 500000;
    ASSERT_TRUE(druid.AddExperience());
    ASSERT_TRUE(druid.AsksDruidStepDown());
    druid.AnswerDruidStepDown(false);
    EXPECT_EQ(druid.m_levels[0], 15);
    druid.m_nAddExperience = 10;
    ASSERT_TRUE(druid.AddExperience());
    EXPECT_TRUE(druid.AsksDruidStepDown());
    druid.AnswerDruidStepDown(true);
    EXPECT_EQ(druid.m_levels[0], 16);
    EXPECT_EQ(druid.m_nExperience, 1);
}

TEST(Advancement, NewLevelsRollTheirHitDiceWithTheConstitutionShare) {
    // A single-class Fighter from 9 to 12: the fixed 3 for each new level, no bonus.
    CAdvancement fighter = Character("Human", "Fighter", 250000, 17);
    fighter.Recalculate();
    fighter.m_levelHp[0][9] = 5;
    for (int l = 1; l <= 9; ++l)
        fighter.m_levelHp[0][l] = 5;
    // Marks levels 1 to 9 as already rolled, so the next pass takes 10 to 12 as the new ones and
    // the hand-set 5s stay.
    fighter.m_rolledFrom = fighter.m_previousLevel = fighter.m_levels;
    fighter.m_nExperience = 1000000;
    vyx::ScriptRandom({0, 0, 0});
    fighter.Recalculate();
    EXPECT_EQ(fighter.m_levels[0], 12);
    for (int l : {10, 11, 12})
        EXPECT_EQ(fighter.m_levelHp[0][l], 3) << l;
    EXPECT_EQ(fighter.m_nHitPoints, 45 + 9);

    // A Fighter/Mage with Constitution 17 (bonus 3): half roll plus 1 for
    // each level, the remaining 1 to the Fighter once per pair of rolls.
    CAdvancement fm = Character("Elf", "Fighter/Mage", 0, 17);
    fm.Recalculate();
    fm.m_levelHp[0][1] = 6;
    // Half of 5000 takes both classes from 1 to 2, so two dice are drawn, the Mage's before the
    // Fighter's. The scripted values must follow that order.
    fm.m_nExperience = 5000;
    vyx::ScriptRandom({3, 7}); // Mage level 2: 4 / 2; Fighter level 2: 8 / 2
    fm.Recalculate();
    EXPECT_EQ(fm.m_levelHp[1][2], 2 + 1);
    EXPECT_EQ(fm.m_levelHp[0][2], 4 + 1 + 1);
    EXPECT_EQ(fm.m_nHitPoints, 6 + 6 + 3);

    // Lowering the experience clears the levels given up; climbing back rolls them anew.
    CAdvancement drop = Character("Human", "Fighter", 16000, 10);
    drop.Recalculate();
    for (int l = 1; l <= 5; ++l)
        drop.m_levelHp[0][l] = 7;
    drop.m_rolledFrom = drop.m_previousLevel = drop.m_levels;
    // 4000 drops the Fighter from 5 to 3. Entries 4 and 5 become 0, and the three remaining 7s
    // leave 21.
    drop.m_nExperience = 4000;
    drop.Recalculate();
    EXPECT_EQ(drop.m_levels[0], 3);
    EXPECT_EQ(drop.m_levelHp[0][4], 0);
    EXPECT_EQ(drop.m_levelHp[0][5], 0);
    EXPECT_EQ(drop.m_nHitPoints, 21);
}

TEST(Advancement, AConstitutionChangeMovesTheRolledEntriesNeverBelowOne) {
    CAdvancement cleric = Character("Human", "Cleric", 13000, 14);
    cleric.Recalculate();
    for (int l = 1; l <= 5; ++l)
        cleric.m_levelHp[0][l] = 1 + (l % 2);
    cleric.m_rolledFrom = cleric.m_previousLevel = cleric.m_levels;
    // Constitution 16 is worth 2 more per level than 14, so 2 becomes 4 and 1 becomes 3; going
    // back takes the same 2 off. The pass measures the change against m_nPrevConstitution and then
    // updates it, or the next pass would apply the difference again.
    cleric.m_scores[kConstitution] = 16;
    cleric.Recalculate();
    EXPECT_EQ(cleric.m_levelHp[0][1], 4);
    EXPECT_EQ(cleric.m_levelHp[0][2], 3);
    cleric.m_scores[kConstitution] = 14;
    cleric.Recalculate();
    EXPECT_EQ(cleric.m_levelHp[0][1], 2);
    EXPECT_EQ(cleric.m_levelHp[0][2], 1);
    EXPECT_EQ(cleric.m_nPrevConstitution, 14);

    // A Constitution outside 1-25 stops the pass before it reaches the table.
    cleric.m_scores[kConstitution] = 26;
    EXPECT_FALSE(cleric.Recalculate());
    EXPECT_EQ(cleric.m_nPrevConstitution, 14);
    EXPECT_EQ(cleric.m_levelHp[0][1], 2);
}

TEST(Advancement, TypedHitPointsStayThroughTheNextRoll) {
    CAdvancement a = Character("Dwarf", "Fighter", 1, 18);
    a.Recalculate();
    // At level 1 the typed total goes into that level's entry, so later rolls add to it instead of
    // replacing it.
    a.SetTypedHitPoints(10);
    EXPECT_EQ(a.m_levelHp[0][1], 10);
    a.m_nAddExperience = 4000;
    vyx::ScriptRandom({4, 5}); // levels 2 and 3: 5 and 6, +4 each
    ASSERT_TRUE(a.AddExperience());
    EXPECT_EQ(a.m_levels[0], 3);
    // 4001 experience is level 3. The typed 10 is followed by 5 + 4 and 6 + 4, making 29.
    EXPECT_EQ(a.m_nHitPoints, 10 + 9 + 10);
    EXPECT_EQ(Saves(a), (std::array<int, 5>{13, 10, 14, 16, 11}));
    EXPECT_EQ(a.m_nBaseThac0, 18);
}

TEST(Advancement, SavesThac0AndAdjustmentsFollowGroupsLevelsAndScores) {
    CAdvancement ft = Character("Elf", "Fighter/Thief", 0);
    // Each class gets 20000. The saves then combine both classes' groups, taking the lower number
    // in each column, unlike a dual class whose newest class is not ahead.
    ft.m_nExperience = 2 * 20000; // Thief 6, Fighter 5
    ft.Recalculate();
    ASSERT_EQ(ft.m_levels, (std::array<int, 4>{5, 6, 0, 0}));
    EXPECT_EQ(Saves(ft), (std::array<int, 5>{11, 12, 11, 13, 13}));

    CAdvancement paladin = Character("Human", "Paladin", 0);
    paladin.Recalculate();
    EXPECT_EQ(Saves(paladin), (std::array<int, 5>{12, 14, 13, 15, 15}));

    CAdvancement dwarf = Character("Dwarf", "Fighter", 0, 18);
    dwarf.Recalculate();
    CAdvancement human = Character("Human", "Fighter", 0, 18);
    human.Recalculate();
    // The two characters differ in race alone, so the 5 points come from being a Dwarf with
    // Constitution 18.
    EXPECT_EQ(dwarf.m_saves.rodStaffWand, human.m_saves.rodStaffWand - 5);
    EXPECT_EQ(dwarf.m_saves.spell, human.m_saves.spell - 5);

    CAdvancement worn = Character("Human", "Fighter", 3000000);
    worn.m_wornAdjustments[7] = 10;
    worn.Recalculate();
    EXPECT_EQ(worn.m_saves.paralyzation, 0);
    EXPECT_EQ(worn.m_nBaseThac0, 1);

    CAdvancement fm = Character("Elf", "Fighter/Mage", 40000);
    fm.Recalculate();
    ASSERT_EQ(fm.m_levels[0], 5);
    // The better class sets THAC0: the Fighter's level 5 gives 21 - 5 = 16, and the Mage's slower
    // progress does not raise it.
    EXPECT_EQ(fm.m_nBaseThac0, 16);

    CAdvancement strong = Character("Human", "Fighter", 0);
    strong.m_scores[kStrength] = 18;
    // Exceptional strength counts for a Fighter: 18 with 100 takes 3 off the base of 20 and adds 6
    // damage. The Cleric's 77 is cleared to 0, which leaves the plain 18, worth 1 and 2.
    strong.m_nExceptional = 100;
    strong.Recalculate();
    EXPECT_EQ(strong.m_nMeleeThac0, 17);
    EXPECT_EQ(strong.m_nDamageBonus, 6);
    CAdvancement cleric = Character("Human", "Cleric", 0);
    cleric.m_scores[kStrength] = 18;
    cleric.m_nExceptional = 77;
    cleric.Recalculate();
    EXPECT_EQ(cleric.m_nExceptional, 0);
    EXPECT_EQ(cleric.m_nMeleeThac0, 19);
    EXPECT_EQ(cleric.m_nDamageBonus, 2);

    CAdvancement quick = Character("Human", "Thief", 0);
    quick.m_scores[kDexterity] = 18;
    quick.Recalculate();
    EXPECT_EQ(quick.m_nAdjustedAC, 6);
    EXPECT_EQ(quick.m_nMissileThac0, quick.m_nBaseThac0 - 2);

    CAdvancement ranger = Character("Halfling", "Ranger", 0);
    ranger.m_scores[kDexterity] = 17;
    ranger.Recalculate();
    EXPECT_EQ(ranger.m_ranger.moveSilently, 30);
    EXPECT_EQ(ranger.m_ranger.hideInShadows, 30);

    // A score typed as 26 stops the pass: nothing derived changes.
    const int thac0 = quick.m_nMissileThac0;
    quick.m_scores[kDexterity] = 26;
    EXPECT_FALSE(quick.Recalculate());
    EXPECT_EQ(quick.m_nMissileThac0, thac0);
}

TEST(Advancement, WithoutARaceTheRaceValuesKeepTheirValues) {
    CAdvancement a = Character("", "Fighter", 0);
    // A missing race is not a failure: the pass returns true and leaves the hand-set move of 9
    // alone. Changing the text is then enough, as Recalculate looks the race up again.
    a.m_nBaseMove = 9;
    EXPECT_TRUE(a.Recalculate());
    EXPECT_EQ(a.m_nRace, -1);
    EXPECT_EQ(a.m_nBaseMove, 9);
    a.m_strRace = "Gnome";
    a.Recalculate();
    EXPECT_EQ(a.m_nBaseMove, 6);
}

TEST(Advancement, ParseClassFillsFourSlotsAndMarksAFifthInvalid) {
    CAdvancement a;
    a.m_strClass = "Fighter/Mage/Thief  ";
    a.ParseClass();
    EXPECT_EQ(a.m_nClassCount, 3);
    EXPECT_EQ(a.m_classCodes[0], kFighter);
    EXPECT_EQ(a.m_classCodes[1], kMage);
    EXPECT_EQ(a.m_classCodes[2], kThief);
    EXPECT_FALSE(a.m_bClassOverrun);
    // ParseClass does not clear a slot when a name is unknown, so a valid code is no proof that
    // the present text is valid.
    a.m_strClass = "Fighter/Mgae";
    a.ParseClass();
    EXPECT_EQ(a.m_classCodes[1], kMage); // the misspelt name keeps the slot's code
    // Slots and count stop at 4. The fifth name shows in m_bClassOverrun, which has to be checked
    // to notice it.
    a.m_strClass = "Fighter/Mage/Thief/Cleric/Bard";
    a.ParseClass();
    EXPECT_EQ(a.m_nClassCount, 4);
    EXPECT_EQ(a.m_classCodes[3], kCleric);
    EXPECT_TRUE(a.m_bClassOverrun);
}

TEST(Advancement, ListsOfRacesClassesAndDualClasses) {
    EXPECT_EQ(ClassListFor("Dwarf").size(), 31u);
    EXPECT_EQ(ClassListFor("Human").size(), 16u);
    EXPECT_EQ(AlignmentList().size(), 9u);

    CAdvancement f1 = Character("Human", "Fighter", 0);
    f1.Recalculate();
    // With nothing to offer, the result is one entry holding this sentence, not an empty list, so
    // a caller must not take it for a class.
    EXPECT_EQ(f1.DualClassCandidates(), std::vector<CString>{"No Available Classes"});
    CAdvancement f2 = Character("Human", "Fighter", 2000);
    f2.Recalculate();
    std::vector<CString> expected = {"Cleric", "Druid", "Thief", "Bard"};
    // Relies on the codes from kMage to kTransmuter being consecutive. Scores do not narrow the
    // list: Druid and Bard appear with 12 in everything.
    for (int code = kMage; code <= kTransmuter; ++code)
        expected.emplace_back(ClassName(code));
    EXPECT_EQ(f2.DualClassCandidates(), expected);
    CAdvancement cleric = Character("Human", "Cleric", 3000);
    cleric.Recalculate();
    const auto c = cleric.DualClassCandidates();
    EXPECT_EQ(std::vector<CString>(c.begin(), c.begin() + 5),
              (std::vector<CString>{"Fighter", "Paladin", "Ranger", "Thief", "Bard"}));
    CAdvancement druid = Character("Human", "Druid", 4000);
    druid.Recalculate();
    const auto d = druid.DualClassCandidates();
    EXPECT_EQ(d.front(), "Fighter");
    EXPECT_EQ(d[1], "Thief");
}

TEST(Advancement, HeightAndWeightFollowRaceAndGender) {
    CAdvancement a = Character("Halfling", "Thief", 0);
    a.m_strGender = "Female";
    // Height draws first: two rolls of 8 add 16 to 30. Weight then draws five rolls of 4, adding
    // 20 to 48.
    vyx::ScriptRandom({7, 7, 3, 3, 3, 3, 3});
    a.RerollHeightWeight();
    EXPECT_EQ(a.m_nHeight, 30 + 16);
    EXPECT_EQ(a.m_nWeight, 48 + 20);
}

TEST(Advancement, AddingExperienceIsRefusedOutsideItsRange) {
    CAdvancement a = Character("Human", "Fighter", 99999990);
    // The sum would be 100,000,000, one more than the largest total accepted; the second attempt
    // would give -1.
    a.m_nAddExperience = 10;
    EXPECT_FALSE(a.AddExperience());
    EXPECT_EQ(a.m_nExperience, 99999990);
    a.m_nAddExperience = -99999991;
    EXPECT_FALSE(a.AddExperience());
}

TEST(Advancement, LoadingAHandEnteredCharacterKeepsItsTotal) {
    CCharRecord record;
    record.SetLevel1(5);
    record.SetHitPoints(30);
    record.SetRace("Human");
    record.SetClassName("Fighter");
    record.SetExperience(16000);
    for (auto setter :
         {&CCharRecord::SetStrength, &CCharRecord::SetDexterity, &CCharRecord::SetConstitution,
          &CCharRecord::SetIntelligence, &CCharRecord::SetWisdom, &CCharRecord::SetCharisma})
        (record.*setter)(12);
    CAdvancement a;
    a.LoadFromRecord(record);
    a.AfterLoad();
    // The record holds a total but no entries by level, so the whole 30 goes into the entry for
    // the current level, 5. The sum then still matches when it is stored again.
    EXPECT_EQ(a.m_levelHp[0][5], 30);
    EXPECT_EQ(a.m_nHitPoints, 30);
    CCharRecord stored;
    a.StoreToRecord(stored);
    EXPECT_EQ(stored.GetHitPoints(), 30);
    EXPECT_EQ(stored.GetMaxHitPoints(), 30);
    EXPECT_EQ(stored.m_hitPointTableA[5], 30);
    EXPECT_EQ(stored.GetSaveParalyzation(), 11); // recomputed, though nothing was changed
}

TEST(NewAbilities, EachClassTellsWhatItsNewLevelsBring) {
    // A message can repeat: a Cleric going from 1 to 3 gains two levels and gets 159 and 160
    // twice. Scores matter too, since a Mage with 9 gets no 152. A combination is not its single
    // classes' lists joined: a Fighter going from 2 to 3 gets 130 and 131, a Fighter/Mage 130 of
    // these, a Fighter/Druid neither.
    struct Case {
        const char* race;
        const char* cls;
        int score;
        std::array<int, 4> from, to;
        std::vector<int> messages;
    } cases[] = {
        {"Human", "Fighter", 12, {6}, {7}, {132}},
        {"Human", "Fighter", 12, {2}, {3}, {130, 131}},
        // The proficiency lines come first, then the class's own.
        {"Human", "Mage", 12, {8}, {9}, {153, 152}},
        {"Human", "Mage", 9, {8}, {9}, {153}},
        {"Human", "Cleric", 15, {1}, {3}, {161, 159, 159, 160, 160}},
        {"Human", "Fighter", 12, {3}, {3}, {}},
        {"Elf", "Fighter/Druid", 12, {2, 2}, {3, 3}, {159, 165, 166, 167, 168}},
        {"Elf", "Fighter/Mage", 12, {2, 2}, {3, 3}, {130, 153, 152}},
    };
    for (const Case& c : cases) {
        CAdvancement a = Character(c.race, c.cls, 0, c.score);
        // Set directly, with no Recalculate afterwards, because 0 experience would bring the
        // levels back to 1.
        a.m_levels = c.to;
        EXPECT_EQ(a.NewAbilityMessages(c.from), c.messages) << c.cls;
    }
    EXPECT_STREQ(NewAbilityText(130),
                 "Fighter: Your character now gains an additional weapon proficiency.");
    // The ids have gaps, so a caller must test for null before using a text.
    EXPECT_EQ(NewAbilityText(157), nullptr);
    int texts = 0;
    for (int id = kFirstNewAbilityText; id <= kLastNewAbilityText; ++id)
        texts += NewAbilityText(id) != nullptr;
    EXPECT_EQ(texts, 66);
}
