// Reading rule tables: the id map, the folder, the file format with its
// quirks, the open-error prompt and the built-in treasure types.

#include "tables_fixture.h"

#include "dice/table_set.h"
#include "platform/testing/scripted_message_boxes.h"

#include <set>

namespace {

// The cast is unchecked and the index must be within GetRows(). The row belongs to the set, and a
// later LoadTable writes new contents into the same object, so read what you need before loading
// again.
CTableRow* RowAt(CTableSet& set, int i) {
    return static_cast<CTableRow*>(set.GetRows().GetAt(i));
}

// The six numbers of a row in file order: lower, upper, data values 1 to 4.
std::vector<int> Numbers(const CTableRow* row) {
    return {row->m_values[CTableRow::kLowerBound],
            row->m_values[CTableRow::kUpperBound],
            row->m_values[0],
            row->m_values[1],
            row->m_values[2],
            row->m_values[3]};
}

} // namespace

TEST(TableMapTest, ListsSixtyEightIdsWithTheirFilesAndRowCounts) {
    const auto& files = CTableSet::TableFiles();
    EXPECT_EQ(files.size(), 68u);
    std::set<int> ids;
    for (const TableFileEntry& entry : files)
        ids.insert(entry.id);
    // As many different ids as entries means that no id is listed twice.
    EXPECT_EQ(ids.size(), 68u);

    struct Case {
        int id;
        const char* file;
        int rows;
    };
    for (const Case& c : {Case{10019, "ZKQ19.tbl", 26}, Case{11010, "ZKQ10HM.tbl", 7},
                          Case{20088, "XWV88X.tbl", 19}, Case{22070, "XWV70B.tbl", 101},
                          Case{23089, "XWV89_C.tbl", 19}, Case{24110, "XWV110_D.tbl", 16},
                          Case{22117, "XWV117B.tbl", 8}}) {
        CString file = "NONE";
        int rows = 0;
        CTableSet::GetTableFile(c.id, file, rows);
        EXPECT_EQ(file, c.file) << c.id;
        EXPECT_EQ(rows, c.rows) << c.id;
    }
    CString file = "NONE";
    int rows = 0;
    // 70 is not a listed id, and both variables keep what they held before the call. Callers must
    // therefore set them first; a load of an unlisted id ends up asking for a file called "NONE".
    CTableSet::GetTableFile(70, file, rows);
    EXPECT_EQ(file, "NONE");
    EXPECT_EQ(rows, 0);
}

TEST_F(TablesTest, ReadsTextsAsWrittenAndNumbersWithEitherLineEnd) {
    for (const char* lineEnd : {"\r\n", "\n"}) {
        std::string rows =
            Row("  * Leading blanks kept", 1, 4, 250, "Second", "Item2", -3, lineEnd) +
            Row("Last", 5, 20, 0, "Item1", " third ", 7, lineEnd);
        WriteTable("XWV106.tbl", rows);
        // A new set for each line end, so rows left from the first pass cannot stand in for rows
        // that the second pass failed to read.
        CTableSet set;
        set.LoadTable(20106);
        ASSERT_EQ(set.GetRows().GetSize(), 7) << "rows come from the map";
        EXPECT_EQ(RowAt(set, 0)->GetText1(), "  * Leading blanks kept");
        EXPECT_EQ(RowAt(set, 0)->GetText2(), "Second");
        EXPECT_EQ(Numbers(RowAt(set, 0)), (std::vector<int>{1, 4, 250, -3, 0, 0}));
        EXPECT_EQ(RowAt(set, 1)->GetText3(), " third ");
        EXPECT_EQ(Numbers(RowAt(set, 1)), (std::vector<int>{5, 20, 0, 7, 0, 0}));
        // The file holds two rows: the other five read as empty texts and zeros.
        EXPECT_EQ(RowAt(set, 6)->GetText1(), "");
        EXPECT_EQ(Numbers(RowAt(set, 6)), (std::vector<int>(6, 0)));
    }
}

TEST_F(TablesTest, NumberTokensEndAtOneBlankOrTheLineEnd) {
    struct Case {
        const char* name;
        std::string file;
        std::vector<int> first;  // numbers of row 0
        const char* secondText1; // text 1 of row 1
        std::vector<int> second; // numbers of row 1
    };
    // Every case but one puts this row after its first, so its numbers show how far a misread line
    // shifts what follows. With a blank before the first number, "6" becomes text 1, "B" and "b2"
    // follow, and "b3" is read as the first number, 0; then come 7 to 11.
    const std::string next = "B\r\nb2\r\nb3\r\n7 8 9 10 11 12\r\n";
    const Case cases[] = {
        {"one number per line",
         "A\r\na2\r\na3\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n" + next,
         {1, 2, 3, 4, 5, 6},
         "B",
         {7, 8, 9, 10, 11, 12}},
        // The empty token reads as 0; the line's last number is left for the next text 1.
        {"blank before the first number",
         "A\r\na2\r\na3\r\n 1 2 3 4 5 6\r\n" + next,
         {0, 1, 2, 3, 4, 5},
         "6",
         {0, 7, 8, 9, 10, 11}},
        // The rest of the line after the sixth number's blank is the next text 1.
        {"blank after the sixth number",
         "A\r\na2\r\na3\r\n1 2 3 4 5 6 \r\n" + next,
         {1, 2, 3, 4, 5, 6},
         "",
         {0, 7, 8, 9, 10, 11}},
        // A tab separates nothing: "1\t2" reads as 1 and the sixth comes from the next line.
        {"tab between numbers",
         "A\r\na2\r\na3\r\n1\t2 3 4 5 6\r\n" + next,
         {1, 3, 4, 5, 6, 0},
         "b2",
         {0, 0, 0, 0, 0, 0}},
        {"last line without a line end",
         "A\r\na2\r\na3\r\n1 2 3 4 5 6\r\nB\r\nb2\r\nb3\r\n7 8 9 10 11 12",
         {1, 2, 3, 4, 5, 6},
         "B",
         {7, 8, 9, 10, 11, 12}},
        {"signs and text after the digits",
         "A\r\na2\r\na3\r\n+1 -2 3x x 5 6\r\n" + next,
         {1, -2, 3, 0, 5, 6},
         "B",
         {7, 8, 9, 10, 11, 12}},
    };
    for (const Case& c : cases) {
        // The lines after the rows feed reads that have slipped. In the tab case "B" is taken as
        // the sixth number, so row 1 starts at "b2", its text 3 is the whole number line, and its
        // numbers come from these words and read as 0.
        WriteTable("XWV86.tbl", c.file + "extra lines\r\nafter the rows\r\n");
        CTableSet set;
        set.LoadTable(20086);
        ASSERT_EQ(set.GetRows().GetSize(), 7) << c.name;
        EXPECT_EQ(Numbers(RowAt(set, 0)), c.first) << c.name;
        EXPECT_EQ(RowAt(set, 1)->GetText1(), c.secondText1) << c.name;
        EXPECT_EQ(Numbers(RowAt(set, 1)), c.second) << c.name;
    }
}

TEST_F(TablesTest, ABlankAfterTheSixthNumberEmptiesTheNextText1) {
    // The second row has only two text lines. The empty text 1 left by the blank makes up for the
    // third, so the numbers line up again; with three text lines they would shift by one, as in
    // the cases above.
    WriteTable("XWV86.tbl", "A\r\na2\r\na3\r\n1 2 3 4 5 6 \r\nB\r\nb2\r\n7 8 9 10 11 12\r\n");
    CTableSet set;
    set.LoadTable(20086);
    EXPECT_EQ(RowAt(set, 1)->GetText1(), "");
    EXPECT_EQ(RowAt(set, 1)->GetText2(), "B");
    EXPECT_EQ(RowAt(set, 1)->GetText3(), "b2");
    EXPECT_EQ(Numbers(RowAt(set, 1)), (std::vector<int>{7, 8, 9, 10, 11, 12}));
}

TEST_F(TablesTest, TheTablesFlagChoosesInstallOrCdAtEveryRead) {
    WriteTable("XWV85.tbl", Row("From the CD", 1, 100));
    // The same file is written to both folders with different texts, so the flag alone decides
    // which one is seen.
    WriteTable("XWV85.tbl", Row("Installed", 1, 100), true);
    struct Case {
        const char* flag;
        const char* text;
    };
    // The first character decides: "1yes" counts as set, while "01" does not, although its value
    // as a number is 1.
    for (const Case& c :
         {Case{"1", "Installed"}, Case{"1yes", "Installed"}, Case{"", "From the CD"},
          Case{"0", "From the CD"}, Case{"01", "From the CD"}}) {
        SetTablesFlag(c.flag);
        CTableSet set;
        set.LoadTable(20085);
        EXPECT_EQ(RowAt(set, 0)->GetText1(), c.text) << '"' << c.flag << '"';
    }
}

TEST_F(TablesTest, HoldsEveryRowTheMapLists) {
    // The row counts match the map's for these ids, so no row is filled up with empty texts and
    // zeros.
    WriteTable("XWV70B.tbl", Evenly(101, 1));
    WriteTable("ZKQ19.tbl", Evenly(26, 4));
    WriteTable("ZKQ11.tbl", Evenly(7, 1));
    CTableSet set;
    set.LoadTable(22070);
    ASSERT_EQ(set.GetRows().GetSize(), 101);
    EXPECT_EQ(RowAt(set, 100)->GetText1(), "Row 100");
    EXPECT_EQ(RowAt(set, 100)->m_values[CTableRow::kUpperBound], 101);

    set.LoadTable(10019);
    ASSERT_EQ(set.GetRows().GetSize(), 26);
    // Kept across the next load to show that the set reuses its row objects. A pointer held by
    // other code stays usable, but it then shows the new table's row.
    CTableRow* first = RowAt(set, 0);
    set.LoadTable(10011);
    EXPECT_EQ(set.GetRows().GetSize(), 7) << "the rows of the longer table are out of reach";
    EXPECT_EQ(RowAt(set, 0), first) << "rows are overwritten in place";
    EXPECT_EQ(RowAt(set, 6)->GetText1(), "Row 6");
}

TEST_F(TablesTest, AMissingFolderIsABadPathAndRetryTriesAgain) {
    std::filesystem::remove_all(m_root / "cd" / "Tables");
    CString path = Cd() + "\\Tables\\XWV85.tbl";
    // Only the path is lower-cased in the prompt; the sentence before it keeps its capitals.
    path.MakeLower();
    const CString text = "Bad Path error received trying to open file:" + path;
    ScriptedMessageBoxes boxes;
    // Retry tries to open the file again and brings the same prompt, since the folder is still
    // absent; Cancel ends the load and leaves the set without rows.
    boxes.Expect(text, IDRETRY).Expect(text, IDCANCEL);
    CTableSet set;
    set.LoadTable(20085);
    EXPECT_EQ(set.GetRows().GetSize(), 0);
    ASSERT_EQ(boxes.History().size(), 2u);
    EXPECT_EQ(boxes.History()[0].caption, vyx::ProgramTitle());
    EXPECT_EQ(boxes.History()[0].type, MB_ICONSTOP | MB_RETRYCANCEL);
}

TEST_F(TablesTest, AMissingFileOrAnUnlistedIdIsFileNotFound) {
    CString missing = Cd() + "\\Tables\\XWV85.tbl";
    CString none = Cd() + "\\Tables\\NONE";
    missing.MakeLower();
    none.MakeLower();
    ScriptedMessageBoxes boxes;
    // Here the folder exists and only the file is absent, which gives this text and not the "Bad
    // Path" one.
    boxes.Expect("File Not Found error received trying to open file:" + missing, IDCANCEL);
    boxes.Expect("File Not Found error received trying to open file:" + none, IDCANCEL);
    CTableSet set;
    set.LoadTable(20085);
    EXPECT_EQ(set.GetRows().GetSize(), 0);
    // The map does not list 12345, so the name stays "NONE" and the open fails like that of any
    // absent file.
    set.LoadTable(12345);
    EXPECT_EQ(set.GetRows().GetSize(), 0);
}

namespace {
// Writes the missing file when the prompt appears, then answers Retry.
class FixOnRetry : public IMessageBoxService {
public:
    explicit FixOnRetry(std::function<void()> fix) : m_fix(std::move(fix)) {}
    int Show(const CString&, const CString&, UINT) override {
        ++shown;
        // Runs before the answer is returned, so the file is there when the load tries again. The
        // answer is the same each time: a fix that left the file unreadable would bring the prompt
        // back without end.
        m_fix();
        return IDRETRY;
    }
    int shown = 0;

private:
    std::function<void()> m_fix;
};
} // namespace

TEST_F(TablesTest, RetryReadsTheFileOnceItOpens) {
    // Shared ownership lets the test read the counter after the service has been taken out again.
    auto service =
        std::make_shared<FixOnRetry>([this] { WriteTable("XWV85.tbl", Row("Gem", 1, 100)); });
    auto previous = vyx::SetMessageBoxes(service);
    CTableSet set;
    set.LoadTable(20085);
    // Put back before the checks, because a failing ASSERT leaves the test early and would keep
    // this service in place for later tests.
    vyx::SetMessageBoxes(previous);
    EXPECT_EQ(service->shown, 1);
    // The file holds one row, yet seven are there: a load that succeeds after a retry fills up to
    // the map's count like any other.
    ASSERT_EQ(set.GetRows().GetSize(), 7);
    EXPECT_EQ(RowAt(set, 0)->GetText1(), "Gem");
}

TEST(TreasureTypesTest, BuildsTwentySevenRowsWithoutAFile) {
    CTableSet set;
    set.BuildTreasureTypes();
    ASSERT_EQ(set.GetRows().GetSize(), 27);
    EXPECT_EQ(RowAt(set, 0)->GetText1(), "A");
    EXPECT_EQ(RowAt(set, 25)->GetText1(), "Z");
    EXPECT_EQ(RowAt(set, 26)->GetText1(), "WOW");
    // Coins, gems and art keep chance, maximum and minimum.
    const CTableRow* a = RowAt(set, 0);
    // The maximum stands before the minimum: a chance of 25, at most 3000 and at least 1000. Code
    // that reads the pair the other way round gets an empty range.
    EXPECT_EQ((std::vector<int>{a->m_specs[0].m_spec[0], a->m_specs[0].m_spec[1],
                                a->m_specs[0].m_spec[2], a->m_specs[0].m_spec[3]}),
              (std::vector<int>{25, 3000, 1000, 0}));
    // The magic spec: chance, maximum and minimum of any, category counts, codes.
    const CTableRow* b = RowAt(set, 1);
    // Copies the first seven numbers of the spec, from index 0 up to but not including 7.
    EXPECT_EQ((std::vector<int>(b->m_specs[6].m_spec, b->m_specs[6].m_spec + 7)),
              (std::vector<int>{10, 0, 0, 1, 1, 5017, 5018}));
    const CTableRow* s = RowAt(set, 18);
    EXPECT_EQ((std::vector<int>(s->m_specs[6].m_spec, s->m_specs[6].m_spec + 7)),
              (std::vector<int>{100, 0, 0, 1, 8, 5001, 0}));
    const CTableRow* wow = RowAt(set, 26);
    EXPECT_EQ(wow->m_specs[2].m_spec[1], 60000);
    EXPECT_EQ(wow->m_specs[6].m_spec[1], 28);
    EXPECT_EQ(wow->GetText2(), "");
    // No range is set on this row, so a lookup by upper bound could not find it for a roll of 1 or
    // more.
    EXPECT_EQ(wow->m_values[CTableRow::kUpperBound], 0);
}
