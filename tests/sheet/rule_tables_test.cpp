// The rule tables the sheet prints from: rows found by their keys, with
// their columns at fixed places.

#include "sheet/rule_tables.h"

#include <gtest/gtest.h>

namespace {

// Each row function returns whether its key has a row and hands the text back through the last
// argument. The checks cut the text by character position, so a column that shifts by a single
// blank fails.
TEST(RuleTables, AbilityRowsAreFoundByScoreAndCutByPosition) {
    CString row;
    ASSERT_TRUE(CSheetRuleTables::StrengthRow(18, 0, row));
    EXPECT_EQ(row.Left(11), "18         ");
    EXPECT_EQ(row.GetLength(), 70);
    // The second key is matched by range: 63 falls in the row for 51 to 75, while 0 above gave the
    // plain row for 18.
    ASSERT_TRUE(CSheetRuleTables::StrengthRow(18, 63, row));
    EXPECT_EQ(row.Left(10), "18/ 51- 75");
    ASSERT_TRUE(CSheetRuleTables::StrengthRow(18, 100, row));
    EXPECT_EQ(row.Mid(43, 8), "16(6)   ");
    ASSERT_TRUE(CSheetRuleTables::StrengthRow(19, 0, row));
    // The name and its blank are 11 characters, so the row ends at 59 + 11 = 70, the same length
    // as the row for 18.
    EXPECT_EQ(row.Mid(59), "Hill Giant ");
    EXPECT_EQ(row.Mid(51, 3), "50%");
    // No row: other scores with exceptional Strength, or beyond 100.
    row = "kept";
    EXPECT_FALSE(CSheetRuleTables::StrengthRow(17, 5, row));
    EXPECT_FALSE(CSheetRuleTables::StrengthRow(18, 101, row));
    EXPECT_FALSE(CSheetRuleTables::StrengthRow(99, 0, row));
    // A failed look-up leaves the caller's text as it was.
    EXPECT_EQ(row, "kept");

    // The flag chooses between two bonuses for the same score: +3 with TRUE, +2 with FALSE.
    ASSERT_TRUE(CSheetRuleTables::ConstitutionRow(17, TRUE, row));
    EXPECT_EQ(row.Mid(8, 2), "+3");
    ASSERT_TRUE(CSheetRuleTables::ConstitutionRow(17, FALSE, row));
    EXPECT_EQ(row.Mid(8, 2), "+2");
    ASSERT_TRUE(CSheetRuleTables::ConstitutionRow(20, TRUE, row));
    EXPECT_EQ(row.Mid(46, 10), "1/6 turns ");
    // The note is 59 characters long and starts at 56, so 16 blanks fill the row up to 131.
    EXPECT_EQ(row.Mid(56), "All 1s rolled for Hit Dice are automatically considered 2s." +
                               CString(std::string(131 - 56 - 59, ' ').c_str()));
    ASSERT_TRUE(CSheetRuleTables::ConstitutionRow(20, FALSE, row));
    EXPECT_EQ(row.Mid(56, 1), " "); // the others' notes start at 60
    ASSERT_TRUE(CSheetRuleTables::ConstitutionRow(25, TRUE, row));
    EXPECT_EQ(row.Mid(19, 3), "100");

    ASSERT_TRUE(CSheetRuleTables::DexterityRow(16, row));
    // Three columns joined for one comparison: +1 at 8, +1 at 24 and -2 at 40.
    EXPECT_EQ(row.Mid(8, 2) + row.Mid(24, 2) + row.Mid(40, 2), "+1+1-2");
    ASSERT_TRUE(CSheetRuleTables::IntelligenceRow(19, row));
    EXPECT_EQ(row, "19 8  9th  95% All 1st-level");
    ASSERT_TRUE(CSheetRuleTables::IntelligenceRow(9, row));
    EXPECT_EQ(row.Mid(10, 4), " 35%");
    ASSERT_TRUE(CSheetRuleTables::CharismaRow(25, row));
    EXPECT_EQ(row, "25 50 +20 +14");

    ASSERT_TRUE(CSheetRuleTables::WisdomRow(18, row));
    EXPECT_EQ(row.GetLength(), 60);
    EXPECT_EQ(row.Mid(58), "--");
    ASSERT_TRUE(CSheetRuleTables::WisdomRow(21, row));
    // The last column is not padded, so the length of a row depends on its text.
    EXPECT_EQ(row.Mid(58), "cause fear, charm person, command, friends, hypnotism, forget, hold "
                           "person, ray of enfeeblement, scare, fear");
    ASSERT_TRUE(CSheetRuleTables::WisdomRow(13, row));
    // The blank belongs to the second piece, " 0%", which is three characters wide.
    EXPECT_EQ(row.Mid(6, 5) + row.Mid(54, 3), "1-1st 0%");
}

TEST(RuleTables, RatesOfFireAndExperienceStillNeeded) {
    // The name is trimmed in place and keeps its capitals, although the look-up ignores case.
    CString name = "  SHORT bow ", rate;
    ASSERT_TRUE(CSheetRuleTables::RateOfFire(name, rate));
    EXPECT_EQ(name, "SHORT bow");
    EXPECT_EQ(rate, "2/1");
    name = "Sling";
    ASSERT_TRUE(CSheetRuleTables::RateOfFire(name, rate));
    // The rate keeps its column width of three, like "2/1".
    EXPECT_EQ(rate, "1  ");
    name = "Long sword";
    EXPECT_FALSE(CSheetRuleTables::RateOfFire(name, rate));

    struct Case {
        int level;
        const char* name;
        int experience;
        const char* needed;
    };
    // The result is a threshold less the experience: a level 1 fighter with 500 still needs 1500
    // of 2000, and one of level 5 with 10000 needs 22000 of 32000. Beyond the threshold it is 0,
    // not negative, as for the Bard.
    const Case cases[] = {
        {1, "fighter", 500, "1500"},      {16, "Druid", 0, "500000"},    {25, "Mage", 0, "3750000"},
        {5, " Fighter ", 10000, "22000"}, {6, "Thief", 10000, "30000"},  {3, "Bard", 999999, "0"},
        {4, "Ranger", 0, "18000"},        {2, "Illusionist", 0, "5000"},
    };
    for (const Case& c : cases) {
        CString text;
        EXPECT_TRUE(CSheetRuleTables::XpForNextLevel(c.level, c.name, text, c.experience));
        EXPECT_EQ(text, c.needed) << c.name << " " << c.level;
    }
    // Below level 0 there is no row; the experience of the worst case stays in range.
    CString text;
    // 0 - (-2147483648) is one more than a 32-bit int can hold, so the difference needs a wider
    // type. The text is written here even though the result is FALSE.
    EXPECT_FALSE(CSheetRuleTables::XpForNextLevel(-5, "Mage", text, -2147483647 - 1));
    EXPECT_EQ(text, "2147483648");
}

} // namespace
