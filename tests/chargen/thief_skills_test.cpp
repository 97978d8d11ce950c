/*
 * Checks how a rogue's skill points are spread, apart from the pages. Opened() builds the bases
 * from race and Dexterity and spends the pool; the tests then move points with Step, start over
 * with Reset or load values with Restore. Base, Current, PointsLeft and Range read the same
 * object, so a step in one skill shows in the range of another.
 */
#include "chargen/rules/combinations.h"
#include "chargen/rules/thief_skills.h"

#include <gtest/gtest.h>

using namespace chargen;

namespace {

// The calls build on each other: ComputeBases needs the character, and Distribute adds the pool to
// the bases.
ThiefSkillPoints Opened(int race, int dexterity, bool thief, bool bard) {
    ThiefSkillPoints points;
    points.SetCharacter(race, dexterity, thief, bard);
    points.ComputeBases();
    points.Distribute();
    return points;
}

} // namespace

TEST(ThiefSkills, BasesAndOpeningDistributionByRaceAndDexterity) {
    struct Case {
        int race, dexterity;
        bool thief, bard;
        SkillValues base, current;
    };
    // The gains add up to the pool: 60 for a thief, and 5+5+5+5 = 20 for a bard. With neither
    // class both arrays stay at 0.
    const Case cases[] = {
        {kHuman, 13, true, false, {20, 10, 5, 20, 10, 15, 70, 0}, {30, 15, 10, 25, 15, 25, 80, 10}},
        {kHuman, 12, true, false, {20, 10, 5, 15, 10, 15, 70, 0}, {30, 15, 10, 20, 15, 25, 80, 10}},
        {kHalfling,
         18,
         true,
         false,
         {35, 30, 15, 40, 35, 20, 55, -5},
         {45, 35, 20, 45, 40, 30, 65, 5}},
        // A bard's four thief-only skills are 0, base and current alike.
        {kHalfElf, 16, false, true, {25, 0, 0, 0, 0, 20, 60, 5}, {30, 0, 0, 0, 0, 25, 65, 10}},
        // Neither: nothing at all.
        {kDwarf, 17, false, false, {}, {}},
    };
    for (const Case& c : cases) {
        const ThiefSkillPoints p = Opened(c.race, c.dexterity, c.thief, c.bard);
        EXPECT_EQ(p.Base(), c.base) << c.race << " " << c.dexterity;
        EXPECT_EQ(p.Current(), c.current) << c.race << " " << c.dexterity;
        EXPECT_EQ(p.PointsLeft(), 0);
    }
    // Look-ups clamp.
    EXPECT_EQ(ThiefSkillDexterityAdjustment(25, kOpenLocks), 20);
    EXPECT_EQ(ThiefSkillDexterityAdjustment(-3, kOpenLocks), 0);
    EXPECT_EQ(ThiefSkillRaceAdjustment(9, kOpenLocks), 10);
}

TEST(ThiefSkills, SpentPoolFreezesUntilOneDownReopensEverySkillToItsCap) {
    ThiefSkillPoints p = Opened(kHuman, 13, true, false);
    const SkillValues opening = p.Current();
    // Every point spent: a click up changes nothing.
    for (int s = 0; s < kThiefSkillCount; ++s)
        EXPECT_FALSE(p.Step(s, +1)) << s;
    EXPECT_EQ(p.Current(), opening);
    EXPECT_EQ(p.PointsLeft(), 0);
    // One down leaves one point and opens every skill up to base + 30.
    EXPECT_TRUE(p.Step(kClimbWalls, -1));
    EXPECT_EQ(p.PointsLeft(), 1);
    for (int s = 0; s < kThiefSkillCount; ++s)
        EXPECT_EQ(p.Range(s), (SkillRange{p.Base()[s], p.Base()[s] + 30})) << s;
    EXPECT_TRUE(p.Step(kPickPockets, +1));
    EXPECT_EQ(p.PointsLeft(), 0);
    // With no points left the top of the range falls to the current value, here 15, while the
    // floor stays at the base 10.
    EXPECT_EQ(p.Range(kOpenLocks), (SkillRange{10, 15}));
    // Nothing goes below its base.
    for (int i = 0; i < 40; ++i)
        p.Step(kOpenLocks, -1);
    // Five of the 40 clicks take 15 down to 10; the rest do nothing.
    EXPECT_EQ(p.Current()[kOpenLocks], 10);
}

TEST(ThiefSkills, CapsResetAndABardsHiddenSkills) {
    ThiefSkillPoints thief = Opened(kHuman, 13, true, false);
    thief.Reset();
    EXPECT_EQ(thief.Current(), thief.Base());
    EXPECT_EQ(thief.PointsLeft(), 60);
    for (int i = 0; i < 50; ++i)
        thief.Step(kHideInShadows, +1);
    EXPECT_EQ(thief.Current()[kHideInShadows], 10 + 30);
    EXPECT_EQ(thief.PointsLeft(), 30);

    ThiefSkillPoints bard = Opened(kHalfElf, 16, false, true);
    bard.Reset();
    EXPECT_EQ(bard.PointsLeft(), 20);
    for (int i = 0; i < 30; ++i)
        bard.Step(kReadLanguages, +1);
    // The bard's pool of 20 runs out before the cap of base + 30, so 5 ends at 25.
    EXPECT_EQ(bard.Current()[kReadLanguages], 5 + 20);
    EXPECT_EQ(bard.PointsLeft(), 0);
    EXPECT_FALSE(bard.Step(kOpenLocks, +1));
    EXPECT_EQ(bard.Current()[kOpenLocks], 0);
}

TEST(ThiefSkills, RestoredDistributionStaysWithinFloorsAndCaps) {
    ThiefSkillPoints p = Opened(kHuman, 13, true, false);
    p.Restore({25, 10, 5, 20, 10, 15, 70, 99});
    EXPECT_EQ(p.Current()[kReadLanguages], 30);
    // 99 is cut to the cap 0 + 30. Pick Pockets costs 25 - 20 = 5 and Read Languages 30, which
    // leaves 25.
    EXPECT_EQ(p.PointsLeft(), 60 - 5 - 30);
}
