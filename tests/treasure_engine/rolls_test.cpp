/*
 * Tests the engine's rolls, mostly by scripting the random draws and comparing exact results. A
 * script must list the draws in the order the engine takes them, and a passed chance takes further
 * draws for amounts, so its length depends on the outcome. Where the draws are too many to script,
 * the tests seed the generator and compare two runs that should agree. The later tests cover the
 * run counts, which hold how often each letter was rolled and are capped by groups of letters.
 */
#include "engine_fixture.h"

#include "platform/core/file.h"
#include "platform/testing/scripted_random.h"

#include <climits>
#include <cstdlib>

namespace {

// Letter numbers for RollType and CheckLimits start at 1, but the count arrays start at 0: J is
// letter 10 and its count is at index 9.
constexpr int kA = 1, kB = 2, kC = 3, kJ = 10, kQ = 17;

} // namespace

TEST_F(EngineTest, ACoinChanceOfOneHundredFailsOnOneHundred) {
    // J: copper, silver, gold, platinum, gems, art, then the magic chance.
    vyx::ScriptRandom({Face(100), 0, 0, 0, 0, 0, 0});
    m_engine.RollType(kJ, false);
    EXPECT_EQ(m_engine.m_copperTotal, 0);
    EXPECT_EQ(m_engine.m_copperRoll, 100);

    // The roll must be below the chance, so 99 passes where 100 failed. Passing takes one more
    // draw, the amount: 21 on top of J's minimum of 3 gives 24, its maximum. Silver's draw of 0 is
    // recorded as a roll of 1.
    vyx::ScriptRandom({Face(99), 21, 0, 0, 0, 0, 0, 0});
    m_engine.RollType(kJ, false);
    EXPECT_EQ(m_engine.m_copperTotal, 24);
    EXPECT_EQ(m_engine.m_copperRoll, 99);
    EXPECT_EQ(m_engine.m_silverRoll, 1);
}

TEST_F(EngineTest, ASingleRollReplacesTheResult) {
    // Q: four coin rolls, the gem chance, the count, then c, v and the text of each gem.
    vyx::ScriptRandom({0, 0, 0, 0, 0, 1, Face(30), Face(50), 0, Face(95), Face(50), 2, 0, 0});
    m_engine.RollType(kQ, false);
    ASSERT_EQ(m_engine.m_trea.m_gems.GetSize(), 2);
    EXPECT_EQ(m_engine.m_trea.m_gems[0], "50gp  Gem 50/1: clear");
    EXPECT_EQ(m_engine.m_trea.m_gems[1], "1000gp  Gem 99/3: clear");
    EXPECT_EQ(m_engine.m_gemTotal, 1050);

    // Without accumulation the earlier 1050 is dropped, leaving 5000 and not 6050, and the summary
    // counts one Q, not two.
    vyx::ScriptRandom({0, 0, 0, 0, 0, 0, Face(100), Face(50), 7, 0, 0});
    m_engine.RollType(kQ, false);
    m_engine.BuildLetterSummary();
    ASSERT_EQ(m_engine.m_trea.m_gems.GetSize(), 1);
    EXPECT_EQ(m_engine.m_trea.m_gems[0], "5000gp  Gem 100/8: clear");
    EXPECT_EQ(m_engine.m_gemTotal, 5000);
    EXPECT_EQ(m_engine.m_copperTotal + m_engine.m_goldTotal + m_engine.m_artTotal, 0);
    EXPECT_EQ(m_engine.m_letterSummary, "Qx1 ");
}

TEST_F(EngineTest, GemValueChains) {
    struct Case {
        std::vector<int> draws; // c, v, the chain's steps, the text
        const char* line;
    };
    // The line shows the top of the band c falls in, then the text's draw plus one. With c at 1
    // the gem starts at 10gp: a step of 3 raises it, by 1 for a draw of 0 and by 6 for 50, and a
    // step of 4 with a draw of 30 lowers it by 4.
    const Case cases[] = {
        {{Face(1), Face(10), Face(6), Face(5), 0}, "2gp  Gem 25/1: clear"},
        {{Face(100), Face(1), Face(1), Face(2) - 1, 0}, "20000gp  Gem 100/1: clear"},
        {{Face(26), Face(1), Face(1), Face(6) - 1, Face(5), 0}, "25gp  Gem 50/1: clear"},
        {{Face(1), Face(1), Face(3), 0, 0}, "11gp  Gem 25/1: clear"},
        {{Face(1), Face(1), Face(3), 50, 0}, "16gp  Gem 25/1: clear"},
        {{Face(1), Face(1), Face(4), 30, 0}, "6gp  Gem 25/1: clear"},
        {{Face(70), Face(11), 3}, "100gp  Gem 70/4: clear"},
    };
    m_engine.m_currentType.m_gemChance = 100;
    m_engine.m_currentType.m_gemMin = m_engine.m_currentType.m_gemMax = 1;
    for (const Case& c : cases) {
        // The chance and the count each take a draw, even though minimum and maximum are both 1.
        std::vector<int> draws = {0, 0};
        draws.insert(draws.end(), c.draws.begin(), c.draws.end());
        vyx::ScriptRandom(draws);
        m_engine.m_trea.m_gems.RemoveAll();
        m_engine.GenerateGems();
        ASSERT_EQ(m_engine.m_trea.m_gems.GetSize(), 1);
        EXPECT_EQ(m_engine.m_trea.m_gems[0], c.line);
    }
}

TEST_F(EngineTest, ArtLinesAreBareNumbers) {
    m_engine.m_currentType.m_artChance = 50;
    m_engine.m_currentType.m_artMin = 1;
    m_engine.m_currentType.m_artMax = 2;
    // 49 is below the chance of 50, and the draw of 1 makes two objects. The draws 437 and 0 then
    // give 2437 and 10, which add up to 2447.
    vyx::ScriptRandom({Face(49), 1, Face(100), 437, Face(1), 0});
    EXPECT_EQ(m_engine.GenerateArt(), 2447);
    ASSERT_EQ(m_engine.m_trea.m_artObjects.GetSize(), 2);
    EXPECT_EQ(m_engine.m_trea.m_artObjects[0], "2437");
    EXPECT_EQ(m_engine.m_trea.m_artObjects[1], "10");
    vyx::ScriptRandom({Face(50)});
    EXPECT_EQ(m_engine.GenerateArt(), 0);
}

TEST_F(EngineTest, AccumulatedRollsAddUpWhatSingleRollsGive) {
    for (int slot = 0; slot < CTreasureEngine::kSlots; ++slot)
        FillSlot(slot, "row");
    int copper = 0, gems = 0, art = 0, xp = 0, lines = 0;
    std::srand(11);
    for (int letter : {kA, kB, kB}) {
        m_engine.RollType(letter, false);
        copper += m_engine.m_copperTotal;
        gems += m_engine.m_gemTotal;
        art += m_engine.m_artTotal;
        xp += m_engine.m_magicXPTotal;
        lines += m_engine.m_trea.m_magicItems.GetSize();
    }
    m_engine.Clear();
    // The same seed gives both passes the same draws, so the accumulated totals must equal the
    // sums taken by hand. Clear comes first because the last single roll is still held.
    std::srand(11);
    for (int letter : {kA, kB, kB})
        m_engine.RollType(letter, true);
    m_engine.BuildLetterSummary();
    EXPECT_EQ(m_engine.m_letterSummary, "Ax1 Bx2 ");
    EXPECT_EQ(m_engine.m_copperTotal, copper);
    EXPECT_EQ(m_engine.m_gemTotal, gems);
    EXPECT_EQ(m_engine.m_artTotal, art);
    EXPECT_EQ(m_engine.m_magicXPTotal, xp);
    EXPECT_EQ(m_engine.m_trea.m_magicItems.GetSize(), lines);
    EXPECT_EQ(m_engine.m_trea.m_magicValues.GetSize(), lines);
}

TEST_F(EngineTest, LimitsTestOnlyTheLettersGroup) {
    // The groups are letters 1 to 9, 10 to 16 and 17 to 26, with limits of 100, 10,000 and 500.
    // Each starts one short of its limit, here 60 + 39 = 99, so one more roll is allowed.
    m_engine.m_runCounts[0] = 60;
    m_engine.m_runCounts[8] = 39;
    m_engine.m_runCounts[9] = 9999;
    m_engine.m_runCounts[25] = 499;
    EXPECT_TRUE(m_engine.CheckLimits(kA));
    EXPECT_TRUE(m_engine.CheckLimits(kJ));
    EXPECT_TRUE(m_engine.CheckLimits(26));
    m_engine.m_runCounts[1] = 1;
    m_engine.m_runCounts[15] = 1;
    m_engine.m_runCounts[16] = 1;
    EXPECT_FALSE(m_engine.CheckLimits(9));
    EXPECT_FALSE(m_engine.CheckLimits(16));
    EXPECT_FALSE(m_engine.CheckLimits(kQ));
    m_engine.Clear();
    EXPECT_TRUE(m_engine.CheckLimits(kA));
}

TEST_F(EngineTest, LetterCountsRollEachLetterAndBoundDamagedCounts) {
    std::srand(5);
    CTreasureEngine reference(m_texts);
    for (int i = 0; i < 3; ++i)
        reference.RollType(kC, true);

    std::srand(5);
    // The counts say how often to roll, and each roll is counted again, so 3 becomes 6. A negative
    // count rolls nothing and stays as it is.
    m_engine.m_runCounts[2] = 3;
    m_engine.m_runCounts[4] = -7;
    m_engine.m_trea.m_letterCounts[0] = 4;
    m_engine.RollLetterCounts();
    EXPECT_EQ(m_engine.m_runCounts[2], 6);
    EXPECT_EQ(m_engine.m_runCounts[4], -7);
    EXPECT_EQ(m_engine.m_trea.m_letterCounts[0], 4);
    EXPECT_EQ(m_engine.m_trea.m_copper, reference.m_copperTotal);
    EXPECT_EQ(m_engine.m_trea.m_gemValue, reference.m_gemTotal);
    EXPECT_EQ(m_engine.m_trea.m_magicXP, reference.m_magicXPTotal);
    EXPECT_EQ(m_engine.m_trea.m_gems.GetSize(), reference.m_trea.m_gems.GetSize());
    EXPECT_EQ(m_engine.m_letterCountRun, 0);

    // A damaged count rolls at most 10,000 times and the totals stop at the largest int.
    m_engine.Clear();
    m_engine.m_runCounts[9] = 2000000000;
    // Only 5 is left below the largest int, and a J roll that passes adds at least 3, so two of
    // them would overflow a plain sum.
    m_engine.m_copperTotal = INT_MAX - 5;
    m_engine.RollLetterCounts();
    EXPECT_EQ(m_engine.m_runCounts[9], 2000000000 + CTreasureEngine::MostRollsOf(10));
    EXPECT_EQ(m_engine.m_trea.m_copper, INT_MAX);

    // A group rolls no more in all than its limit, letters in order.
    m_engine.Clear();
    // A uses 80 of its group's 100 rolls and leaves 20 for B. The limit bounds the rolls made by
    // this call, not the stored count, which reaches 160 for A.
    m_engine.m_runCounts[0] = 80;
    m_engine.m_runCounts[1] = 80;
    m_engine.m_runCounts[25] = 2000000000;
    m_engine.RollLetterCounts();
    EXPECT_EQ(m_engine.m_runCounts[0], 160);
    EXPECT_EQ(m_engine.m_runCounts[1], 80 + 20);
    EXPECT_EQ(m_engine.m_runCounts[25], 2000000000 + 500);
    EXPECT_EQ(CTreasureEngine::MostRollsOf(1), 100);
    EXPECT_EQ(CTreasureEngine::MostRollsOf(16), 10000);
    EXPECT_EQ(CTreasureEngine::MostRollsOf(26), 500);
}

TEST_F(EngineTest, ASeededEngineRollsTheSameHoardsTwice) {
    for (int slot = 0; slot < CTreasureEngine::kSlots; ++slot)
        FillSlot(slot, "row");
    // Both calls use the same engine and seed, so what the first run leaves behind must not change
    // the second. The callback checks that magic items and their values stay paired.
    auto hoards = [this] {
        return SeededHoards(m_engine, 2024, [](const CTreasureEngine& engine) {
            EXPECT_EQ(engine.m_trea.m_magicItems.GetSize(), engine.m_trea.m_magicValues.GetSize());
        });
    };
    const auto first = hoards();
    EXPECT_EQ(hoards(), first);
}
