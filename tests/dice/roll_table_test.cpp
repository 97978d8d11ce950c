// The table roller: dice with the rule against near repeats, picking rows
// by range, the starred-row refusal and rolling for a named row.

#include "tables_fixture.h"

#include "dice/roll_table.h"
#include "platform/core/message_box.h"
#include "platform/testing/scripted_random.h"

namespace {

// rand() values that make a die of `sides` show `face`.
int Face(int face) {
    // A die shows its raw value plus one, so Face(6) scripts the raw value 5.
    return face - 1;
}

// The array holds plain CObject pointers and the cast is unchecked, so pass only lists of
// CTableRow. The roll is read from the row's own kRollValue slot, where the roller puts it beside
// the table's numbers.
std::vector<int> RollsOf(CObArray* rows) {
    std::vector<int> rolls;
    for (CObject* row : *rows)
        rolls.push_back(static_cast<CTableRow*>(row)->m_values[CTableRow::kRollValue]);
    return rolls;
}

std::vector<CString> Texts(CObArray* rows) {
    std::vector<CString> texts;
    for (CObject* row : *rows)
        texts.push_back(static_cast<CTableRow*>(row)->GetText1());
    return texts;
}

// Answers without opening anything, so a load that cannot open its file gives up at once instead
// of waiting for a user.
struct CancelEveryBox : IMessageBoxService {
    int Show(const CString&, const CString&, UINT) override { return IDCANCEL; }
};

// Passes table id 0 and no row name, so rows come from whatever LoadTable read before. It leaves
// m_nLastResult alone, which the tests set by hand to steer the rule against near repeats.
void Dice(CRollTable& roller, int dice, int sides, int modifier = 0, int entries = 1) {
    roller.SetParams(1, dice, sides, modifier, 0, entries, "");
}

} // namespace

TEST(RollDiceTest, RerollsResultsWithinOneOfThePrevious) {
    CRollTable roller;
    Dice(roller, 1, 10);
    roller.m_nLastResult = 7;
    // After a 7 the faces 6, 7 and 8 are each within one and are thrown away; 5 is two away and
    // stands. It then becomes the previous result, so the 9 below passes at its first roll.
    vyx::ScriptRandom({Face(6), Face(7), Face(8), Face(5)});
    EXPECT_EQ(roller.RollDice(), 5);
    vyx::ScriptRandom({Face(9)});
    EXPECT_EQ(roller.RollDice(), 9);
    // Nothing left over shows that the first call used four values and the second just one.
    EXPECT_EQ(vyx::ScriptedRandomLeft(), 0u);
}

TEST(RollDiceTest, ComparesThePreviousResultWithItsModifierToTheBareSum) {
    CRollTable roller;
    Dice(roller, 2, 100, 250);
    roller.m_nLastResult = 252;
    vyx::ScriptRandom({Face(1), Face(1)});
    EXPECT_EQ(roller.RollDice(), 252) << "a raw 2 is 250 away from 252";

    // A fixed seed makes the 200 rolls the same on each run. Without a modifier the bare sum
    // equals the result, so neighbours must differ by at least 2.
    vyx::SeedRandom(5);
    Dice(roller, 2, 6);
    int previous = roller.RollDice();
    for (int i = 0; i < 200; ++i) {
        const int next = roller.RollDice();
        EXPECT_GE(std::abs(next - previous), 2);
        previous = next;
    }
}

TEST(RollDiceTest, DiceThatCannotMoveAwayKeepTheLastSumInsteadOfHanging) {
    struct Case {
        int dice, sides, last, low, high;
    };
    // 1d1; 1d3 after a 2; no dice after 0; dice of fewer than one side roll nothing.
    for (const Case& c : {Case{1, 1, 1, 1, 1}, Case{1, 3, 2, 1, 3}, Case{0, 6, 0, 0, 0},
                          Case{1, 0, 1, 0, 0}, Case{3, -4, 0, 0, 0}}) {
        CRollTable roller;
        Dice(roller, c.dice, c.sides);
        roller.m_nLastResult = c.last;
        // These dice are not scripted, hence a range and not one value: after a 2, each face of a
        // d3 is within one of it, and any of them may be kept.
        const int result = roller.RollDice();
        EXPECT_GE(result, c.low) << c.dice << "d" << c.sides;
        EXPECT_LE(result, c.high) << c.dice << "d" << c.sides;
    }
}

TEST_F(TablesTest, RollEntriesPicksTheFirstRowWhoseUpperBoundHoldsTheRoll) {
    WriteTable("XWV92.tbl", Evenly(15, 2) + "");
    CRollTable roller;
    roller.LoadTable(20092);
    Dice(roller, 1, 20, 0, 3);
    // Far from every face of a d20, so the first roll is not rejected. The rows span two values
    // each: 5 falls in 5-6 (Row 2), 1 in 1-2 (Row 0) and 4 in 3-4 (Row 1).
    roller.m_nLastResult = 100;
    vyx::ScriptRandom({Face(5), Face(1), Face(4)});
    CObArray* rows = roller.RollEntries();
    EXPECT_EQ(RollsOf(rows), (std::vector<int>{5, 1, 4}));
    EXPECT_EQ(Texts(rows), (std::vector<CString>{"Row 2", "Row 0", "Row 1"}));

    // A roll past the last row (ranges end at 30 here) adds no row.
    Dice(roller, 1, 100, 0, 2);
    vyx::ScriptRandom({Face(99), Face(7)});
    // Two entries were asked for and one row comes back, so callers cannot rely on the count. The
    // three rows of the earlier call are gone as well.
    EXPECT_EQ(RollsOf(roller.RollEntries()), (std::vector<int>{7}));
}

TEST_F(TablesTest, ATableWithoutRowsRollsNothing) {
    std::filesystem::remove_all(m_root / "cd" / "Tables");
    // The service is swapped only around the load, which is the one step here that prompts.
    auto previous = vyx::SetMessageBoxes(std::make_shared<CancelEveryBox>());
    CRollTable roller;
    roller.LoadTable(20092);
    vyx::SetMessageBoxes(previous);
    Dice(roller, 1, 20, 0, 3);
    EXPECT_EQ(roller.RollEntries()->GetSize(), 0);
    EXPECT_EQ(roller.RollEntriesNoRepeat()->GetSize(), 0);
    roller.m_strRowName = "Human";
    EXPECT_EQ(roller.RollEntriesByName()->GetSize(), 0);
}

TEST_F(TablesTest, NoRepeatTakesAStarredRowOnceAndPlainRowsFreely) {
    // The map gives this table 26 rows, so 24 fillers follow the two under test. They stand behind
    // "Starred*", whose upper bound of 100 already catches every d100 roll that "Plain" does not.
    WriteTable("ZKQ19.tbl", Row("Plain", 1, 50) + Row("Starred*", 51, 100) + Evenly(24, 100));
    CRollTable roller;
    roller.LoadTable(10019);
    Dice(roller, 1, 100, 0, 4);
    roller.m_nLastResult = -100;
    // 60 takes the starred row; 70 and 90 land on it again and are refused without using up an
    // entry, so 10, 20 and 30 fill the other three.
    vyx::ScriptRandom({Face(60), Face(10), Face(70), Face(20), Face(90), Face(30)});
    CObArray* rows = roller.RollEntriesNoRepeat();
    EXPECT_EQ(Texts(rows), (std::vector<CString>{"Starred*", "Plain", "Plain", "Plain"}));
    EXPECT_EQ(RollsOf(rows), (std::vector<int>{60, 10, 20, 30}));

    // Only starred rows left to take: the request ends after 1000 refusals.
    WriteTable("ZKQ19.tbl", Row("Only*", 1, 100) + Evenly(25, 100));
    roller.LoadTable(10019);
    Dice(roller, 1, 100, 0, 3);
    EXPECT_EQ(Texts(roller.RollEntriesNoRepeat()), (std::vector<CString>{"Only*"}));
}

TEST_F(TablesTest, ByNameAddsTheRollToTheNamedRowsBaseValue) {
    WriteTable("ZKQ10HF.tbl",
               Row("Dwarf", 1, 1, 43) + Row("Human", 2, 2, 60) + Row("Elf", 3, 3, 50));
    CRollTable roller;
    roller.LoadTable(12010);
    roller.SetParams(1, 2, 10, 0, 12010, 1, "Human");
    roller.m_nLastResult = 0;
    // The dice give 6 + 7 = 13 and the base value is 60, hence 73. The name alone picks the row:
    // 13 lies outside its range of 2-2.
    vyx::ScriptRandom({Face(6), Face(7)});
    CObArray* rows = roller.RollEntriesByName();
    ASSERT_EQ(rows->GetSize(), 1);
    EXPECT_EQ(roller.GetRolled(0)->m_values[0], 73);
    EXPECT_EQ(roller.GetRolled(0)->m_values[CTableRow::kRollValue], 13);

    // Two entries: never the same roll twice in a row (with a modifier the
    // dice can repeat a result), and the sums accumulate in the loaded row.
    roller.LoadTable(12010);
    roller.SetParams(1, 1, 20, 5, 12010, 2, "Human");
    roller.m_nLastResult = 0;
    // The first 4 gives 9. The second 4 is five away from 9, so the dice allow it, but it makes 9
    // again and is refused. The bare 10 is within one of 9 and is rerolled; 12 gives 17.
    vyx::ScriptRandom({Face(4), Face(4), Face(10), Face(12)});
    rows = roller.RollEntriesByName();
    EXPECT_EQ(RollsOf(rows), (std::vector<int>{9, 17}));
    // The two entries keep different sums, 69 and 86, so each is a row of its own and not the
    // loaded row itself. Without the reload above, the count would start from 73 instead of 60.
    EXPECT_EQ(roller.GetRolled(0)->m_values[0], 60 + 9);
    EXPECT_EQ(roller.GetRolled(1)->m_values[0], 60 + 9 + 17);

    roller.SetParams(1, 1, 20, 0, 12010, 1, "Centaur");
    EXPECT_EQ(roller.RollEntriesByName()->GetSize(), 0) << "an unknown name adds no row";
}
