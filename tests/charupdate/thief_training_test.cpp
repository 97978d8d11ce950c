/*
 * Checks how a thief or bard spends skill points on the training page. Each test fills a
 * CCharRecord and a CThiefSkillTraining, and Show settles from the two levels and the record what
 * the floors are and how many points remain, returning true when the skills start over.
 * SetAdjusted then spends or frees points, and Hide writes the outcome to the record, where the
 * next Show finds it. The inputs therefore have to be set before Show, and the tests read the
 * record after Hide.
 */
#include "chargen/rules/thief_skill_record.h"
#include "charupdate/rules/thief_training.h"
#include "records/char_record.h"

#include <gtest/gtest.h>

using namespace charupdate;
using namespace chargen;

namespace {

// Exactly one class flag is set, so thief = false means a bard. starting is the level that level
// is compared with: in the tests below a higher level brings new points, an equal one carries on
// unless m_bReassign is set, and a lower one starts over.
CThiefSkillTraining Rogue(bool thief, int race, int dexterity, int level, int starting) {
    CThiefSkillTraining t;
    t.m_bThief = thief;
    t.m_bBard = !thief;
    t.m_nRace = race;
    t.m_nDexterity = dexterity;
    t.m_nLevel = level;
    t.m_nStartingLevel = starting;
    return t;
}

SkillValues Highs(const CThiefSkillTraining& t) {
    SkillValues highs{};
    for (int s = 0; s < kThiefSkillCount; ++s)
        highs[static_cast<std::size_t>(s)] = t.Range(s).high;
    return highs;
}

// Works on its own copy, so the caller's set stays as it was.
SkillValues Plus(SkillValues values, int amount) {
    for (int& v : values)
        v += amount;
    return values;
}

} // namespace

TEST(ThiefTraining, AFirstLevelThiefSpendsSixtyPointsThirtyAtMostOnASkill) {
    CCharRecord record;
    CThiefSkillTraining t = Rogue(true, 0, 12, 1, 1);
    EXPECT_FALSE(t.Show(record));
    const SkillValues initial = {20, 10, 5, 15, 10, 15, 70, 0};
    EXPECT_EQ(t.Initial(), initial);
    EXPECT_EQ(t.Adjusted(), initial);
    EXPECT_EQ(t.Floors(), initial);
    EXPECT_EQ(t.PointsLeft(), 60);
    // The room above a floor is (1 + 1) x 15 = 30 at level 1, so Climb Walls may reach 100,
    // although 60 points are there to spend.
    EXPECT_EQ(Highs(t), Plus(initial, 30));

    // Going from 70 to 95 takes 25 of the 60 points and leaves 35.
    t.SetAdjusted(kClimbWalls, 95);
    EXPECT_EQ(t.PointsLeft(), 35);
    EXPECT_EQ(t.LastChanged(), kClimbWalls + 1);
    t.Hide(record);
    EXPECT_EQ(RecordedThiefSkills(record)[kClimbWalls], 95);
    EXPECT_EQ(record.GetBaseClimbWalls(), 70);
    EXPECT_EQ(record.m_thiefSkillFloors[kClimbWalls], 70);
    // Coming back keeps the floors and what is left.
    EXPECT_FALSE(t.Show(record));
    EXPECT_EQ(t.PointsLeft(), 35);
    EXPECT_EQ(t.Floors(), initial);
}

TEST(ThiefTraining, ABardHasFourSkillsAndTwentyPoints) {
    CCharRecord record;
    CThiefSkillTraining t = Rogue(false, 3, 17, 1, 1);
    t.Show(record);
    const SkillValues initial = {25, 0, 0, 0, 0, 25, 45, 0};
    EXPECT_EQ(t.Initial(), initial);
    EXPECT_EQ(t.PointsLeft(), 20);
    for (int s : {kOpenLocks, kFindRemoveTraps, kMoveSilently, kHideInShadows}) {
        EXPECT_FALSE(t.HasSkill(s));
        EXPECT_EQ(t.InitialShown(s), CThiefSkillTraining::kEmpty);
        EXPECT_EQ(t.AdjustedShown(s), CThiefSkillTraining::kEmpty);
        EXPECT_EQ(t.Adjusted()[static_cast<std::size_t>(s)], 0);
    }
    // Its initial value is 0 too, so a zero does not mean that the skill is missing; HasSkill
    // tells the two apart.
    EXPECT_TRUE(t.HasSkill(kReadLanguages));
}

TEST(ThiefTraining, ANewLevelBringsThirtyPointsFifteenAboveEachFloor) {
    // A thief of level 3 who spent the three levels' 120 points, now level 4.
    CCharRecord record;
    const SkillValues before = {45, 25, 20, 30, 25, 25, 80, 15};
    StoreThiefSkills(record, before);
    CThiefSkillTraining t = Rogue(true, 0, 12, 4, 3);
    EXPECT_FALSE(t.Show(record));
    EXPECT_EQ(t.PointsLeft(), 30);
    // The recorded skills become the floors, so points spent at earlier levels cannot be taken
    // back.
    EXPECT_EQ(t.Floors(), before);
    EXPECT_EQ(Highs(t), Plus(before, 15));
    for (int s = 0; s < kThiefSkillCount; ++s)
        EXPECT_EQ(t.Range(s).low, before[static_cast<std::size_t>(s)]);
}

TEST(ThiefTraining, WithNothingLeftTheArrowsStayShutAndAnExcessComesOffTheSkillRaised) {
    CCharRecord record;
    // Every one of the 60 points spent, over the floors the last visit left.
    StoreThiefSkills(record, {50, 20, 15, 20, 15, 15, 70, 0});
    const SkillValues initial = {20, 10, 5, 15, 10, 15, 70, 0};
    // Spent points are counted from these floors: 30 + 10 + 10 + 5 + 5 = 60, which leaves none.
    std::copy(initial.begin(), initial.end(), record.m_thiefSkillFloors);
    CThiefSkillTraining t = Rogue(true, 0, 12, 1, 1);
    t.Show(record);
    ASSERT_EQ(t.PointsLeft(), 0);
    for (int s = 0; s < kThiefSkillCount; ++s)
        EXPECT_EQ(t.Range(s).high, t.Adjusted()[static_cast<std::size_t>(s)]) << s;

    // A skill lowered frees a point; another one raised beyond it gives the excess back.
    t.SetAdjusted(kPickPockets, 49);
    EXPECT_EQ(t.PointsLeft(), 1);
    // One free point opens the full range again, 10 + 30 = 40. The limit does not shrink to what
    // is left, so SetAdjusted has to trim.
    EXPECT_EQ(t.Range(kOpenLocks).high, 40);
    // Going from 20 to 23 needs 3 points and 1 is free, so 2 come off Open Locks itself.
    t.SetAdjusted(kOpenLocks, 23);
    EXPECT_EQ(t.Adjusted()[kOpenLocks], 21);
    EXPECT_EQ(t.Adjusted()[kPickPockets], 49);
    EXPECT_EQ(t.PointsLeft(), 0);
}

TEST(ThiefTraining, ALowerLevelAsksForTheWholeTotalAgain) {
    CCharRecord record;
    StoreThiefSkills(record, {50, 30, 25, 35, 30, 25, 85, 20});
    CThiefSkillTraining t = Rogue(true, 0, 12, 2, 3);
    EXPECT_TRUE(t.Show(record));
    EXPECT_EQ(t.Adjusted(), t.Initial());
    EXPECT_EQ(t.Floors(), t.Initial());
    // 60 points for level 1 and 30 more for level 2.
    EXPECT_EQ(t.PointsLeft(), 90);
    EXPECT_EQ(Highs(t), Plus(t.Initial(), 45)); // (2 + 1) x 15
    t.Hide(record);
    // Once left, the page no longer asks for the same levels.
    EXPECT_FALSE(t.Show(record));
}

TEST(ThiefTraining, ALowerDexterityAloneLetsTheResetPointsBeSpent) {
    CCharRecord record;
    StoreThiefSkills(record, {50, 30, 25, 35, 30, 25, 85, 20});
    CThiefSkillTraining t = Rogue(true, 0, 9, 3, 3);
    // The levels are equal, so it is this flag that makes Show start over. Hide clears it again.
    t.m_bReassign = 1;
    EXPECT_TRUE(t.Show(record));
    EXPECT_EQ(t.PointsLeft(), 120);
    EXPECT_EQ(Highs(t), Plus(t.Initial(), 60)); // (3 + 1) x 15
    t.SetAdjusted(kClimbWalls, 71);
    EXPECT_EQ(t.Adjusted()[kClimbWalls], 71);
    t.Hide(record);
    EXPECT_EQ(t.m_bReassign, 0);
}

TEST(ThiefTraining, UnknownRacesReadHumanAndDexterityStopsAtTheTable) {
    CCharRecord record;
    CThiefSkillTraining odd = Rogue(true, 9, 30, 1, 1);
    CThiefSkillTraining human = Rogue(true, 0, 25, 1, 1);
    odd.Show(record);
    human.Show(record);
    EXPECT_EQ(odd.Initial(), human.Initial());
    EXPECT_EQ(human.Initial()[kOpenLocks], 30); // 10 + 20 for Dexterity 19 to 25
}

TEST(ThiefTraining, AnArrowNeverRaisesASkillAbove170) {
    CCharRecord record;
    StoreThiefSkills(record, {20, 10, 5, 15, 10, 15, 175, 0});
    CThiefSkillTraining t = Rogue(true, 0, 12, 12, 11);
    t.Show(record);
    // 175 + 15 would be 190. The cap wins even over the recorded 175, so the upper limit lies
    // below the recorded skill here.
    EXPECT_EQ(t.Range(kClimbWalls).high, CThiefSkillTraining::kMostSkill);
}
