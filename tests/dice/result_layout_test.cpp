// The layouts of the general result window: the line builders, the list
// with its cut lines and footnotes, sub-table choice and the built-in tables.

#include "tables_fixture.h"

#include "dice/roll_result_text.h"
#include "platform/testing/scripted_random.h"

// Checks the text that a roll turns into, from single lines up to the finished list. A test fills
// a result text object, scripts the random values (counted from 0, so 4 is a face of 5), calls a
// line builder, ShowResults or RollAgain, and compares the stored lines or the list. Lines and
// their second lines sit in two parallel arrays. The list puts two heading rows before them and
// two blank rows after them, then the footnotes. Tests that read a table file write it first,
// while the built-in tables at the end need none.
class ResultLayoutTest : public TablesTest {
protected:
    // One row covering every roll, rolled once with the given d100 face.
    void RollOneRow(CRollResultText& text, int tableId, const std::string& row, int face,
                    void (CRollResultText::*builder)()) {
        CString file;
        int rows = 0;
        CTableSet::GetTableFile(tableId, file, rows);
        // The file must exist under the name that belongs to the table id before LoadTable reads
        // it.
        WriteTable(file.c_str(), row);
        text.m_roller.LoadTable(tableId);
        // The row spans 1 to 100, so whichever d100 face is scripted finds it.
        text.SetRollParams(1, 1, 100, 0, tableId, 1, "");
        // -100 lies outside 1 to 100, so the last result cannot equal the new roll.
        text.m_roller.m_nLastResult = -100;
        vyx::ScriptRandom({face - 1});
        (text.*builder)();
    }
};

TEST_F(ResultLayoutTest, LineBuildersLayOutOneRowEach) {
    struct Case {
        const char* name;
        int tableId;
        std::string row;
        int roll;
        // A pointer to the member function under test lets one loop drive all the layouts.
        void (CRollResultText::*builder)();
        CString line;
        CString more;
    };
    // 49 characters, which with the 7 of the roll column make 56, more than the 48 in front of the
    // number.
    const CString longText = "Bag of Holding with a very long name that goes on";
    // In "standard long" the line up to "name" is 43 characters, and the next blank after that
    // one, at index 48, lies past the limit, so " that goes on" moves down together with the
    // number. RollStandard shows 0 as - and -1 as *, whereas the scroll values line prints a plain
    // 0. A positive adjustment starts one column earlier than 0, which keeps its digit in the same
    // column.
    const Case cases[] = {
        {"standard", 20092, Row("Rod of Absorption", 1, 100, 7500), 7,
         &CRollResultText::RollStandard, Padded("7      Rod of Absorption", 48) + "  7500", ""},
        {"standard 0 shows -", 20092, Row("Rod", 1, 100, 0), 12, &CRollResultText::RollStandard,
         Padded("12     Rod", 48) + "  -", ""},
        {"standard -1 shows *", 20092, Row("Rod", 1, 100, -1), 12, &CRollResultText::RollStandard,
         Padded("12     Rod", 48) + "  *", ""},
        // Cut at the last blank among characters 35 to 47; the number ends the second line.
        {"standard long", 20100, Row(longText.c_str(), 1, 100, 2500), 3,
         &CRollResultText::RollStandard, "3      Bag of Holding with a very long name",
         Padded(B(6) + " that goes on", 48) + "  2500"},
        {"gem", 20085, Row("Ornamental", 1, 100, 10), 9, &CRollResultText::RollGemValues,
         Padded("9        10 gp  ", 27) + " Ornamental", ""},
        {"art without a name", 20087, Row("Item0", 1, 100, 100), 50,
         &CRollResultText::RollGemValues, Padded("50       100 gp  ", 27), ""},
        {"armour", 20105, Row("Chain mail", 1, 100), 4, &CRollResultText::RollArmorType,
         Padded("4      Chain mail", 48) + "  ", ""},
        {"adjustment +2", 20106, Row("", 1, 100, 1000, "Item1", "Item2", 2), 5,
         &CRollResultText::RollAdjustment, Padded("5     +2", 48) + "  1000", ""},
        {"adjustment 0", 21109, Row("", 1, 100, 400, "Item1", "Item2", 0), 5,
         &CRollResultText::RollAdjustment, Padded("5      0", 48) + "  400", ""},
        {"adjustment -1", 22109, Row("", 1, 100, 0, "Item1", "Item2", -1), 5,
         &CRollResultText::RollAdjustment, Padded("5      -1", 48) + "  0", ""},
        {"followers", 10031, Row("Burglar", 1, 100, 0, "1st-3rd"), 17,
         &CRollResultText::RollFollowers, Padded("17     Burglar", 35) + "  1st-3rd", ""},
        {"potion mix", 20111, Row("Explodes", 1, 100, 0, "Item1", "loudly"), 66,
         &CRollResultText::RollPotionMix, "66     Explodes loudly", ""},
        {"scroll levels", 21090, Row("Wizard spells", 1, 100, 1, "Item1", "Item2", 9), 2,
         &CRollResultText::RollScrollLevels, Padded("2      Wizard spells", 48) + "  1-9(1-7**)",
         ""},
        {"scroll levels short", 21090, Row("One spell", 1, 100, 1, "Item1", "Item2", 4), 2,
         &CRollResultText::RollScrollLevels, Padded("2      One spell", 48) + "  1-4", ""},
        {"scroll values", 22090, Row("Cursed scroll", 1, 100, 0), 20,
         &CRollResultText::RollScrollValues, Padded("20     Cursed scroll", 48) + "  0", ""},
    };
    for (const Case& c : cases) {
        CRollResultText text;
        RollOneRow(text, c.tableId, c.row, c.roll, c.builder);
        // ASSERT ends the test if no line was built, because index 0 below would then be out of
        // range.
        ASSERT_EQ(text.m_aLines.GetSize(), 1) << c.name;
        EXPECT_EQ(text.m_aLines[0], c.line) << c.name;
        EXPECT_EQ(text.m_aMoreLines[0], c.more) << c.name;
    }
}

TEST(ResultListTest, CutsLongLinesAtTheListWidth) {
    CRollResultText text;
    text.m_strHeader = "Roll   Item";
    text.m_strHeaderRule = "----   ----";
    // The roll column and the a's take 47 characters and the b's would bring that to 78, so the
    // cut falls on the blank before the b's. That blank stays at the start of the next piece.
    const CString words =
        "12     " + CString('a', 40) + " " + CString('b', 30) + " " + CString('c', 30) + " end";
    // With no blank there is nowhere to cut, so all 70 characters stay in one row, followed by a
    // row of just B(6) before the stored second line.
    const CString noBlank = CString('x', 70);
    text.m_aLines.Add(words);
    // An empty second line adds no row to the list, but it has to be stored to keep the two arrays
    // in step.
    text.m_aMoreLines.Add("");
    text.m_aLines.Add(noBlank);
    text.m_aMoreLines.Add("      second line");
    text.ShowResults();
    EXPECT_EQ(
        List(text.m_aList),
        (std::vector<CString>{"Roll   Item", "----   ----", "12     " + CString('a', 40),
                              B(6) + " " + CString('b', 30), B(6) + " " + CString('c', 30) + " end",
                              noBlank, B(6), "      second line", " ", " "}));
}

// The length of a run of asterisks selects the note, and rows with the same run share one copy of
// it. Notes come in number order, not row order: "1 a**" above "2 b*" still puts note one first.
TEST(ResultListTest, EachRunOfAsterisksShowsItsNoteOnce) {
    struct Case {
        const char* name;
        std::vector<CString> lines;
        std::vector<CString> notes;
    };
    const Case cases[] = {
        {"none", {"1 plain"}, {}},
        {"one mark", {"1 starred*"}, {"note one", "  more"}},
        {"two single marks still mean note 1", {"1 a*", "2 b*"}, {"note one", "  more"}},
        {"a double mark", {"1 a**"}, {"note two"}},
        {"single and double", {"1 a**", "2 b*"}, {"note one", "  more", "note two"}},
        {"three and four", {"1 a***", "2 b****"}, {"note three", "note four"}},
    };
    for (const Case& c : cases) {
        CRollResultText text;
        text.m_strNote1 = "note one";
        text.m_strNote1More = "  more";
        text.m_strNote2 = "note two";
        text.m_strNote3 = "note three";
        text.m_strNote4 = "note four";
        for (const CString& line : c.lines) {
            text.m_aLines.Add(line);
            text.m_aMoreLines.Add("");
        }
        text.ShowResults();
        std::vector<CString> shown = List(text.m_aList);
        // Skips the two heading rows, which are present even when left empty as here, then the
        // result rows and two blank rows. With one result line the notes start at index 5.
        std::vector<CString> notes(shown.begin() + 2 + static_cast<long>(c.lines.size()) + 2,
                                   shown.end());
        EXPECT_EQ(notes, c.notes) << c.name;
    }
}

// The d6 picks the sub-table, 1 to 4 for A and 5 or 6 for B, and its label is put on the title
// kept by SaveTitle, so labels do not add up from roll to roll. A's heading has its asterisk on
// the first roll and after another A, but not after a B.
TEST_F(TablesTest, SubTableLabelsNeverPileUpAndTheScrollHeadingFollowsThePreviousChoice) {
    // Both rows cover the whole d20, so only the d6 decides which row is shown.
    WriteTable("XWV90_A.tbl", Row("Spell scroll", 1, 20, 1, "Item1", "Item2", 3));
    WriteTable("XWV90_B.tbl", Row("Protection*", 1, 20, 2000));
    CRollResultText text;
    text.m_strTitle = "XWV Table 90: Scrolls (D6)";
    text.SaveTitle();
    text.m_nTableId = 21090;
    text.m_nDice = 1;
    text.m_nSides = 20;
    text.m_nRepeat = 1;
    // d6 sub-table die, then the d20.
    vyx::ScriptRandom({0, 4});
    text.RollAgain();
    EXPECT_EQ(text.m_strTitle, "XWV Table 90: Scrolls (D6) Subtable A (1-4)");
    EXPECT_EQ(text.m_aList[0], "Roll   Item*                                      Level Range");
    // The 5 is a d6 of 6, so B is chosen; the asterisk in "Protection*" then calls for note 1.
    vyx::ScriptRandom({5, 9});
    text.RollAgain();
    EXPECT_EQ(text.m_strTitle, "XWV Table 90: Scrolls (D6) Subtable B (5-6)");
    EXPECT_EQ(text.m_aList[0], "Roll   Item                                       XP Value");
    // Two headings, one row, two blanks and the two lines of note 1 make 7, which puts the note at
    // index 5.
    EXPECT_EQ(text.m_aList.GetSize(), 2 + 1 + 2 + 2) << "B shows note 1 only";
    EXPECT_EQ(text.m_aList[5],
              "The XP Value (experience point value) for spell scrolls is equal to");
    // A d6 of 2 chooses A straight after B, the case in which the heading loses its asterisk.
    vyx::ScriptRandom({1, 14});
    text.RollAgain();
    EXPECT_EQ(text.m_strTitle, "XWV Table 90: Scrolls (D6) Subtable A (1-4)");
    EXPECT_EQ(text.m_aList[0], "Roll   Item                                       Level Range");
    vyx::ScriptRandom({2, 3});
    text.RollAgain();
    EXPECT_EQ(text.m_aList[0], "Roll   Item*                                      Level Range");
}

// The number of lines is itself rolled as 4d6, giving 4 to 24, while the 1d100 set here is for the
// single lines. Equal sizes after every roll show that the lines of the previous roll are
// replaced, not added to.
TEST_F(TablesTest, ThiefsFollowersRollFourD6Lines) {
    WriteTable("ZKQ31.tbl", Evenly(17, 6));
    CRollResultText text;
    text.m_nTableId = 10031;
    text.m_nRepeat = 1;
    text.m_nDice = 1;
    text.m_nSides = 100;
    vyx::SeedRandom(11);
    for (int i = 0; i < 20; ++i) {
        text.RollAgain();
        EXPECT_GE(text.m_nEntries, 4);
        EXPECT_LE(text.m_nEntries, 24);
        EXPECT_EQ(text.m_aLines.GetSize(), text.m_nEntries);
    }
}

TEST(BuiltInTablesTest, LanguagesSpellFailureAndTraits) {
    CRollResultText languages;
    languages.m_nTableId = 118;
    // 99 is the top face, printed as 100 and not as 00.
    vyx::ScriptRandom({99});
    languages.RollAgain();
    EXPECT_EQ(languages.m_strTitle, "XWV Table 118: Languages Spoken by Weapon");
    EXPECT_EQ(List(languages.m_aList),
              (std::vector<CString>{"Roll   Number of Languages", "----   -------------------",
                                    "100    6*", " ", " ",
                                    "* Or the result of 2 additional rolls ignoring a score of 00,",
                                    "  whichever is the greater."}));
    // The same object rolls again. 41 brings no asterisk, so the earlier note must be gone,
    // leaving 5 rows instead of 7.
    vyx::ScriptRandom({40});
    languages.RollAgain();
    EXPECT_EQ(languages.m_aList[2], "41     2");
    EXPECT_EQ(languages.m_aList.GetSize(), 5);

    CRollResultText failure;
    failure.m_nTableId = 112;
    failure.m_nFailChance = 65;
    // The chance is inclusive: with 65, a roll of 65 is still a total failure and 66 is the first
    // that is not.
    vyx::ScriptRandom({64});
    failure.RollAgain();
    EXPECT_EQ(failure.m_aLines[0], "65     Total Failure");
    vyx::ScriptRandom({65});
    failure.RollAgain();
    EXPECT_EQ(failure.m_aLines[0], "66     Reversal or Harmful Effect");

    CRollResultText traits;
    traits.m_nTableId = 70;
    vyx::ScriptRandom({0});
    traits.RollAgain();
    EXPECT_EQ(traits.m_aLines[0], "1      Garrulous ");
    EXPECT_STREQ(CRollResultText::Trait(100), "Warlike");
    EXPECT_STREQ(CRollResultText::Trait(63), "Narrow-Minded");
}
