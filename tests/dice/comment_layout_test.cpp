// The layout of the result window with comments: three text columns,
// text 1 cut at 45, table 20113's third column on a line of its own, and
// the footnotes.

#include "tables_fixture.h"

#include "dice/roll_comment_text.h"
#include "platform/testing/scripted_random.h"

namespace {

// Checks the lines CRollCommentText::RollAgain leaves in its list. Each test writes a small table
// file, fills the object through Prepare, queues the dice with ScriptRandom and only then rolls. A
// queued value is one less than the die it stands for, so 6 rolls a 7. The list opens with the
// header and its rule, so results start at index 2; two more lines follow them, and the footnotes
// come after those.
std::vector<CString> Rows(const CStringArray& list, int first, int count) {
    std::vector<CString> rows;
    for (int i = first; i < first + count && i < list.GetSize(); ++i)
        rows.push_back(list[i]);
    return rows;
}

// A list that ends before `from` gives a negative count and so an empty result, which fails the
// comparison without reading past the end.
std::vector<CString> Tail(const CStringArray& list, int from) {
    return Rows(list, from, list.GetSize() - from);
}

} // namespace

class CommentLayoutTest : public TablesTest {
protected:
    // Fills in what every case shares, with one die rolled once. The table id has to fit the file
    // the test writes: 21043 goes with XWV43A.tbl, 20113 with XWV113.tbl.
    void Prepare(CRollCommentText& text, int tableId, int sides, int entries = 1) {
        text.m_strTitle = "Title";
        // Keeps the bare title, so a later roll can put a new subtable label on it and not on the
        // last labelled one.
        text.SaveTitle();
        text.m_strHeader = "Head";
        text.m_strHeaderRule = "----";
        text.m_nTableId = tableId;
        text.m_nRepeat = 1;
        text.m_nDice = 1;
        text.m_nSides = sides;
        text.m_nEntries = entries;
        text.m_strNote1 = "note 1";
        text.m_strNote1More = "note 1 more";
        text.m_strNote2 = "note 2";
        text.m_strNote3 = "note 3";
        text.m_strPlusNote = "plus";
        text.m_strPlusPlusNote = "plus plus";
    }
};

TEST_F(CommentLayoutTest, ColumnsAndCuts) {
    struct Case {
        const char* name;
        std::string row;
        std::vector<CString> lines;
    };
    const CString longWords = "Horse with a long mane and a tail that ends very far"; // 52
    const CString longWord = "Pneumonoultramicroscopicsilicovolcanoconiosis-like"; // 50, no blank
    // In the third case the first blank at or after position 36 is at 38, behind "that"; it stays
    // at the head of the next line. In the fourth no blank is found, so the whole word moves down
    // and the first line keeps only the roll.
    const Case cases[] = {
        {"three columns",
         Row("Punch", 1, 20, 0, "1", "10%"),
         {Padded(Padded("7      Punch", 20) + " 1", 32) + " 10%"}},
        {"placeholders", Row("Only", 1, 20), {"7      Only"}},
        {"text 1 cut at the first blank from 36",
         Row(longWords.c_str(), 1, 20),
         {"7      Horse with a long mane and a tail that", B(6) + " ends very far"}},
        {"no blank between 36 and 45",
         Row(longWord.c_str(), 1, 20, 0, "2d4"),
         {"7      ", Padded(B(6) + longWord, 20) + " 2d4"}},
    };
    for (const Case& c : cases) {
        WriteTable("XWV43A.tbl", c.row);
        CRollCommentText text;
        Prepare(text, 21043, 20);
        vyx::ScriptRandom({6});
        text.RollAgain();
        EXPECT_EQ(Rows(text.m_aList, 2, static_cast<int>(c.lines.size())), c.lines) << c.name;
        // Two lines above and two below the text: none of these rows has a star, so a footnote
        // would make the list too long.
        EXPECT_EQ(text.m_aList.GetSize(), 2 + static_cast<int>(c.lines.size()) + 2) << c.name;
    }
}

TEST_F(CommentLayoutTest, IntelligenceTableSplitsTextThreeAndAddsThePlusNotes) {
    WriteTable("XWV113.tbl", Row("17", 1, 91, 0, "Semi-empathy*", "Detect magic in 10 ft radius") +
                                 Row("18", 92, 97, 0, "Speech**", "Short") +
                                 Row("19", 98, 100, 0, "Item1", "Item2"));
    struct Case {
        int roll;
        std::vector<CString> rows;
        std::vector<CString> notes;
    };
    // The third column always takes two lines, the second blank when the text is short. One star
    // brings the note 1 pair, two stars bring note 2 and the plus note. The line for 99 shows
    // neither of its row's other texts.
    const Case cases[] = {
        {40,
         {Padded(Padded("40     17", 20) + " Semi-empathy*", 44) + " Detect magic in 10 ft",
          B(45) + " radius"},
         {"note 1", "note 1 more"}},
        {95,
         {Padded(Padded("95     18", 20) + " Speech**", 44) + " Short", B(45)},
         {"note 2", "plus"}},
        {99, {"99     19"}, {"plus plus"}},
    };
    for (const Case& c : cases) {
        CRollCommentText text;
        Prepare(text, 20113, 100);
        vyx::ScriptRandom({c.roll - 1});
        text.RollAgain();
        const int rows = static_cast<int>(c.rows.size());
        EXPECT_EQ(Rows(text.m_aList, 2, rows), c.rows) << c.roll;
        EXPECT_EQ(Tail(text.m_aList, 2 + rows + 2), c.notes) << c.roll;
    }
}

TEST_F(CommentLayoutTest, EqualFollowerLinesBothShowAndTwoStarredRowsShowNoteOne) {
    WriteTable("ZKQ19.tbl", Row("Bear*", 1, 10) + Row("Hawk", 11, 20) + Row("Wolf*", 21, 100));
    CRollCommentText text;
    // With the entry count at 0, the number of rows is rolled first.
    Prepare(text, 10019, 100, 0);
    // 2d6 entries (1 + 2 = 3), then the three rolls.
    vyx::ScriptRandom({0, 1, 4, 14, 29});
    text.RollAgain();
    EXPECT_EQ(Rows(text.m_aList, 2, 3),
              (std::vector<CString>{"5      Bear*", "15     Hawk", "30     Wolf*"}));
    // Index 7 is past the two heading lines, three rows and two lines below them. Two starred rows
    // still bring note 1 only once.
    EXPECT_EQ(Tail(text.m_aList, 7), (std::vector<CString>{"note 1", "note 1 more"}));

    // The same row with the same roll twice: both lines stay.
    WriteTable("ZKQ36.tbl", Row("Hunter", 1, 85));
    CRollCommentText skills;
    Prepare(skills, 10036, 85);
    skills.m_nModifier = 10;
    // d100 of 86 or more: two rows; then raw 5 + 10 = 15 twice (15 is far from the raw 5).
    vyx::ScriptRandom({90, 4, 4});
    skills.RollAgain();
    EXPECT_EQ(Rows(skills.m_aList, 2, 2), (std::vector<CString>{"15     Hunter", "15     Hunter"}));
}

// The row has no star, so the notes here come from the table itself.
TEST_F(CommentLayoutTest, ExtraordinaryPowersAlwaysShowNoteOne) {
    WriteTable("XWV116.tbl", Row("Detect gems", 1, 100));
    CRollCommentText text;
    Prepare(text, 20116, 100);
    vyx::ScriptRandom({10});
    text.RollAgain();
    EXPECT_EQ(Tail(text.m_aList, 5), (std::vector<CString>{"note 1", "note 1 more"}));
}

TEST_F(CommentLayoutTest, WeaponTypeAppendsOneSubTableLabel) {
    WriteTable("XWV108_A.tbl", Row("Sword", 1, 20));
    WriteTable("XWV108_B.tbl", Row("Axe", 1, 20));
    CRollCommentText text;
    Prepare(text, 21108, 20);
    // The first value picks the subtable and the second the row: 1 is a roll of 2, within 1-2, so
    // table A, and 5 is a roll of 6.
    vyx::ScriptRandom({1, 5});
    text.RollAgain();
    EXPECT_EQ(text.m_strTitle, "TitleSubtable A (1-2)");
    EXPECT_EQ(text.m_aList[2], "6      Sword");
    vyx::ScriptRandom({2, 9});
    text.RollAgain();
    // The label for A is gone, since the second roll starts from the saved title; 2 is a roll of
    // 3, which falls to B.
    EXPECT_EQ(text.m_strTitle, "TitleSubtable B (3-6)");
    EXPECT_EQ(text.m_aList[2], "10     Axe");
}
