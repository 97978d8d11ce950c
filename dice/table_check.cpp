/*
 * Checks the files of the requested rule tables in a folder against the file format and against
 * what the roll procedures and result windows need, and returns the faults as a list.
 * CheckTableFolder walks the table map; for each file a FileCheck first examines the raw bytes,
 * then the rows read through CTableSet are compared with that table's TableRules. The fixed part
 * of the rules comes from AllRules, the roll range from ProcedureReach. A fault does not end the
 * walk, and the faults of all files gather in one vector.
 */
#include "dice/table_check.h"

#include "dice/table_reach.h"
#include "dice/table_set.h"
#include "platform/core/file.h"
#include "platform/core/paths.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace {

// A column a table does not show holds its placeholder; one it may show or
// not holds either.
enum class Column { Unused, Used, Optional };

// What the roll procedure and result window of one table need of its rows.
struct TableRules {
    int id;
    // Filled from the procedures: the dice's lowest and highest roll, or
    // whether the row is picked by name.
    int lowest = 0;
    int highest = 0;
    bool byName = false;
    // Rows after the one that holds the dice's highest roll, which no roll reaches. CheckRanges
    // subtracts them from the row count to find the last rolled row.
    int spareRows = 0;
    int notes = 0; // marks of 1 to this many asterisks have a note
    int text1Max = 40;
    // Unused demands the placeholder, "Item1" here and "Item2" for text 3, so the maximum of 0
    // beside it is never looked at.
    Column text2 = Column::Unused;
    int text2Max = 0;
    Column text3 = Column::Unused;
    int text3Max = 0;
    int lineMax = 0;         // the result line of roll, texts and blanks; 0 unchecked
    bool valueStar = false;  // value 1 of -1 shows "*" (the plain item line)
    bool valueShown = false; // value 1 is shown by the plain item line
};

// The base of the entries in AllRules: texts 2 and 3 start out unused, the line length unchecked
// and no row spare. The With helpers take the rules by value and return the changed copy, so calls
// can be nested in any order.
TableRules Rule(int id, int notes, int text1Max) {
    TableRules rules;
    rules.id = id;
    rules.notes = notes;
    rules.text1Max = text1Max;
    return rules;
}

// Item tables shown by the plain item line.
TableRules Items(int id, int notes, int spareRows = 0, bool valueStar = false) {
    // Item tables all allow 40 characters in text 1 and leave texts 2 and 3 unused, so their rows
    // must carry both placeholders. valueShown turns on the check of value 1 in CheckRow.
    TableRules rules = Rule(id, notes, 40);
    rules.spareRows = spareRows;
    rules.valueShown = true;
    rules.valueStar = valueStar;
    return rules;
}

// For example, WithSpare(Rule(21026, 1, 45), 1) means one note, a text 1 of up to 45 characters
// and one row behind the rolled ones.
TableRules WithSpare(TableRules rules, int spareRows) {
    rules.spareRows = spareRows;
    return rules;
}

TableRules WithText2(TableRules rules, Column use, int max) {
    rules.text2 = use;
    rules.text2Max = max;
    return rules;
}

TableRules WithText3(TableRules rules, Column use, int max) {
    rules.text3 = use;
    rules.text3Max = max;
    return rules;
}

// Bounds the texts together, which their own limits do not: three texts of 60 behind the roll
// would make 7 + 60 + 1 + 60 + 1 + 60 = 189 characters.
TableRules WithLine(TableRules rules, int lineMax) {
    rules.lineMax = lineMax;
    return rules;
}

// Built once, at the first call, and shared from then on. RulesOf finds entries by id and takes
// the first match, so their order has no effect as long as no id is listed twice.
const std::vector<TableRules>& AllRules() {
    static const std::vector<TableRules> rules = [] {
        std::vector<TableRules> list;
        for (int id : {11010, 12010, 13010, 14010, 10011})
            list.push_back(Rule(id, 0, 40));
        list.push_back(Rule(10019, 1, 45));
        list.push_back(WithText2(Rule(10031, 0, 27), Column::Used, 11));
        list.push_back(WithLine(
            WithText3(WithText2(Rule(11016, 0, 60), Column::Used, 60), Column::Used, 60), 100));
        // The limit of 100 is the length up to which CRollTripleText keeps a line in one piece.
        // That class shows text 3 for 11016 but not for these two tables, so here it stays unused.
        for (int id : {12016, 13016})
            list.push_back(WithLine(WithText2(Rule(id, 0, 60), Column::Used, 60), 100));
        list.push_back(Rule(10036, 0, 45));
        list.push_back(WithSpare(
            WithText3(WithText2(Rule(21043, 0, 13), Column::Used, 11), Column::Used, 8), 1));
        list.push_back(WithSpare(
            WithText3(WithText2(Rule(22043, 1, 13), Column::Used, 11), Column::Used, 8), 1));
        list.push_back(WithSpare(Rule(21026, 1, 45), 1));
        list.push_back(WithSpare(Rule(22026, 1, 45), 1));
        list.push_back(WithSpare(Rule(21070, 0, 45), 1));
        list.push_back(Rule(21108, 0, 45));
        list.push_back(Rule(22108, 0, 45));
        list.push_back(Rule(20114, 1, 45));
        list.push_back(Rule(20115, 0, 45));
        list.push_back(Rule(20116, 1, 45));
        list.push_back(Rule(20088, 0, 45));
        list.push_back(Rule(20054, 2, 45));
        for (int id : {21079, 22079, 23079})
            list.push_back(Rule(id, 1, 45));
        list.push_back(WithSpare(Rule(20086, 2, 45), 1));
        list.push_back(
            WithText3(WithText2(Rule(20113, 3, 13), Column::Used, 23), Column::Used, 60));
        for (int id : {21117, 22117}) {
            // Seven characters for the roll and its blanks, then 80 for all the texts and the
            // blanks between them. Texts of 40, 30 and 20 pass their own limits but make 7 + 40 +
            // 1 + 30 + 1 + 20 = 99, over the 87 allowed.
            list.push_back(WithLine(
                WithText3(WithText2(Rule(id, 1, 80), Column::Optional, 80), Column::Optional, 80),
                7 + 80));
        }
        list.push_back(Rule(20085, 0, 40));
        list.push_back(Rule(20087, 0, 5));
        list.push_back(Rule(20105, 0, 40));
        for (int id : {20106, 21109, 22109})
            list.push_back(Rule(id, 0, 40));
        list.push_back(Rule(21090, 2, 40));
        list.push_back(Rule(22090, 1, 40));
        list.push_back(WithLine(
            WithText3(WithText2(Rule(20111, 2, 45), Column::Used, 45), Column::Used, 45), 60));
        list.push_back(Items(21089, 2));
        list.push_back(Items(22089, 2));
        list.push_back(Items(23089, 2));
        list.push_back(Items(21091, 2));
        list.push_back(Items(22091, 2));
        list.push_back(Items(20092, 0));
        list.push_back(Items(20093, 2));
        list.push_back(Items(20094, 0, 1));
        list.push_back(Items(20095, 0, 5));
        list.push_back(Items(21096, 4));
        list.push_back(Items(22096, 4, 1));
        list.push_back(Items(20097, 1));
        list.push_back(Items(20098, 1));
        list.push_back(Items(20099, 0));
        // The last argument lets value 1 be -1, shown as "*". The tables with it must match those
        // named in the message in CheckRow.
        list.push_back(Items(20100, 1, 0, true));
        list.push_back(Items(20101, 2, 1));
        list.push_back(Items(20102, 0));
        list.push_back(Items(20103, 1, 1));
        list.push_back(Items(21104, 1));
        list.push_back(Items(22104, 1));
        list.push_back(Items(20107, 1, 0, true));
        for (int id : {21110, 22110, 23110, 24110})
            list.push_back(Items(id, 1, 0, true));
        return list;
    }();
    return rules;
}

// Null for an id without an entry; CheckTableFolder then leaves out the row checks, though the
// bytes have been checked by that time.
const TableRules* RulesOf(int id) {
    for (const TableRules& rules : AllRules()) {
        if (rules.id == id)
            return &rules;
    }
    return nullptr;
}

// The lengths of the runs of asterisks in a text, in order.
std::vector<int> MarkRuns(const CString& text) {
    // "Sword** of Fire*" gives 2 and 1. An empty result means the text has no asterisk.
    std::vector<int> runs;
    const std::string& s = text.str();
    for (std::size_t i = 0; i < s.size();) {
        if (s[i] != '*') {
            ++i;
            continue;
        }
        // A run that reaches the end of the text finds no other character, so the text's length
        // serves as its end.
        std::size_t end = s.find_first_not_of('*', i);
        if (end == std::string::npos)
            end = s.size();
        runs.push_back(static_cast<int>(end - i));
        i = end;
    }
    return runs;
}

bool HasMark(const CString& text) {
    return text.Find('*') >= 0;
}

// Collects the faults of one file.
class FileCheck {
public:
    // Keeps references to the map entry and the fault list, so both must outlive the object; it is
    // made anew for each file.
    FileCheck(const TableFileEntry& entry, std::vector<TableFault>& faults)
        : m_entry(entry), m_faults(faults) {}

    // Rows count from 1 in a fault; 0 means the file or the table as a whole.
    void Fault(int row, const CString& rule) { m_faults.push_back({m_entry.file, row, rule}); }

    // The byte format: plain ASCII, CR LF line ends, per row three non-empty
    // text lines and six whole numbers separated by single blanks, nothing
    // after the last row.
    void CheckBytes(const std::vector<BYTE>& bytes) {
        std::vector<std::string> lines;
        std::string line;
        // These two flags limit each kind of fault to one report per file, as a file saved with
        // the wrong line ends would otherwise report every line.
        bool badEnd = false;
        bool badCharacter = false;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const BYTE ch = bytes[i];
            // The pair counts as one line end, so the LF is skipped. A CR as the very last byte
            // has no partner and falls to the next branch.
            if (ch == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
                lines.push_back(line);
                line.clear();
                ++i;
            } else if (ch == '\r' || ch == '\n') {
                if (!badEnd)
                    Fault(static_cast<int>(lines.size()) / 4 + 1, "a line ends without CR LF");
                badEnd = true;
                // A lone CR or LF still ends the line, which keeps the row numbers and the line
                // count usable for the checks that follow.
                lines.push_back(line);
                line.clear();
            } else {
                // 32 to 126 are the printable characters, so a tab is reported as well.
                if ((ch < 32 || ch > 126) && !badCharacter) {
                    Fault(static_cast<int>(lines.size()) / 4 + 1,
                          "a character outside plain ASCII");
                    badCharacter = true;
                }
                line += static_cast<char>(ch);
            }
        }
        if (!line.empty()) {
            Fault(static_cast<int>(lines.size()) / 4 + 1, "the last line has no line end");
            // The unfinished line is counted too; otherwise the missing line end would also be
            // reported as a missing row.
            lines.push_back(line);
        }
        // A map entry of 10 rows wants 40 lines. With 39 the fault speaks of 9 whole rows; with 41
        // it is put on row 10.
        const std::size_t wanted = static_cast<std::size_t>(m_entry.rows) * 4;
        if (lines.size() < wanted) {
            Fault(0, CString("the file holds ") + std::to_string(lines.size() / 4).c_str() +
                         " whole rows, the map " + std::to_string(m_entry.rows).c_str());
        } else if (lines.size() > wanted) {
            Fault(m_entry.rows, "lines follow the last row");
        }
        // Looks at the lines that are both present and wanted; surplus lines have had their fault
        // above. Remainders 0 to 2 are the row's texts, 3 is its number line.
        for (std::size_t i = 0; i < std::min(lines.size(), wanted); ++i) {
            const int row = static_cast<int>(i / 4) + 1;
            if (i % 4 < 3) {
                if (lines[i].empty())
                    Fault(row, CString("text ") + std::to_string(i % 4 + 1).c_str() + " is empty");
            } else if (!IsNumberLine(lines[i])) {
                Fault(row, "the number line must be six whole numbers separated by single blanks");
            }
        }
    }

    void CheckRows(const CObArray& rows, const TableRules& rules) {
        std::vector<const CTableRow*> list;
        for (int i = 0; i < rows.GetSize(); ++i)
            list.push_back(static_cast<const CTableRow*>(rows.GetAt(i)));
        if (static_cast<int>(list.size()) != m_entry.rows)
            return; // reported with the bytes
        // Rows picked by name are never looked up by a roll, so their bounds follow another rule
        // than the dice ranges.
        if (rules.byName)
            CheckNamedRows(list);
        else
            CheckRanges(list, rules);
        for (std::size_t i = 0; i < list.size(); ++i)
            CheckRow(static_cast<int>(i) + 1, *list[i], rules);
        CheckTable(list, rules);
    }

private:
    // Takes digits with an optional minus in front. "5 -1 0 0 1 20" passes; two blanks in a row
    // fail, because the second stands where a digit must be, and so does a plus sign.
    static bool IsNumberLine(const std::string& line) {
        int numbers = 0;
        std::size_t i = 0;
        while (i < line.size()) {
            if (line[i] == '-')
                ++i;
            const std::size_t digits = i;
            while (i < line.size() && line[i] >= '0' && line[i] <= '9')
                ++i;
            if (i == digits)
                return false;
            ++numbers;
            if (i == line.size())
                break;
            // A blank at the end of the line is refused here, since no number follows it.
            if (line[i] != ' ' || i + 1 == line.size())
                return false;
            ++i;
        }
        return numbers == CTableSet::kColumns;
    }

    // CRollTable::RowForRoll decides by the upper bound alone; the lower bound is compared here to
    // find gaps and overlaps between rows.
    static int Lower(const CTableRow& row) { return row.m_values[CTableRow::kLowerBound]; }
    static int Upper(const CTableRow& row) { return row.m_values[CTableRow::kUpperBound]; }

    // Height, weight and age: each race name once, as the pickers spell it.
    void CheckNamedRows(const std::vector<const CTableRow*>& rows) {
        // The names must match to the letter, because RowNamed compares text 1 for equality and a
        // request for a name it does not find adds no row to the result.
        const char* const races[] = {"Dwarf", "Elf", "Gnome", "Half-elf", "Halfling", "Human"};
        for (const char* race : races) {
            const auto count = std::count_if(rows.begin(), rows.end(), [&](const CTableRow* row) {
                return row->GetText1() == race;
            });
            if (count != 1) {
                Fault(0, CString("the row named \"") + race + "\" must stand once, found " +
                             std::to_string(count).c_str());
            }
        }
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Both bounds hold the row's own number, so the third row has 3 and 3.
            if (Lower(*rows[i]) != static_cast<int>(i) + 1 ||
                Upper(*rows[i]) != static_cast<int>(i) + 1)
                Fault(static_cast<int>(i) + 1, "rows picked by name are numbered 1 to 7");
            // RollEntriesByName adds its rolls to this value, which makes it the base of the
            // result shown.
            if (rows[i]->m_values[0] <= 0)
                Fault(static_cast<int>(i) + 1, "the base value must be above 0");
        }
    }

    // Ranges follow each other from the dice's lowest roll; the row holding
    // the highest roll ends the rolled rows, and only spare rows follow it.
    void CheckRanges(const std::vector<const CTableRow*>& rows, const TableRules& rules) {
        // For dice from 1 to 100 and rows ending at 20, 50 and 100, the starts expected are 1, 21
        // and 51.
        int expected = rules.lowest;
        const int rolled = static_cast<int>(rows.size()) - rules.spareRows;
        for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
            const CTableRow& row = *rows[i];
            if (Lower(row) != expected) {
                Fault(i + 1,
                      CString("the range must start at ") + std::to_string(expected).c_str());
            }
            if (Upper(row) < Lower(row))
                Fault(i + 1, "the range ends below its start");
            // With 12 rows and one spare, the eleventh must end exactly at the highest roll. If an
            // earlier row reached it, the rows behind could never be picked, as the lookup stops
            // at the first row whose upper bound is large enough.
            if (i + 1 == rolled && Upper(row) != rules.highest) {
                Fault(i + 1, CString("the last rolled row must end at the dice's highest roll, ") +
                                 std::to_string(rules.highest).c_str());
            } else if (i + 1 < rolled && Upper(row) >= rules.highest) {
                Fault(i + 1, "rows follow the one that holds the dice's highest roll");
            }
            // Goes on from the bound the row really has, so one wrong range does not make every
            // later row a fault.
            expected = Upper(row) + 1;
        }
    }

    void CheckColumn(int row, const CString& text, Column use, int max, const char* placeholder,
                     int number) {
        const CString which = CString("text ") + std::to_string(number).c_str();
        // The placeholder is dealt with first: it is a fault in a Used column and right in the
        // other two kinds. Past this point the text is real, which an Unused column refuses, and a
        // Used or Optional one measures.
        if (text == placeholder) {
            if (use == Column::Used)
                Fault(row, which + " must be shown, not \"" + placeholder + "\"");
            return;
        }
        if (use == Column::Unused) {
            Fault(row, which + " is not shown: it must be \"" + placeholder + "\"");
            return;
        }
        if (text.GetLength() > max) {
            Fault(row, which + " is longer than " + std::to_string(max).c_str() + " characters");
        }
    }

    void CheckMarks(int row, const CString& text, const TableRules& rules) {
        // With two notes a run of three asterisks is a fault, while runs of one and two pass. With
        // no notes every run is a fault.
        for (int run : MarkRuns(text)) {
            if (run > rules.notes) {
                Fault(row, CString("a mark of ") + std::to_string(run).c_str() +
                               (rules.notes ? " asterisks has no note"
                                            : " asterisks in a table without notes"));
            }
        }
    }

    void CheckRow(int index, const CTableRow& row, const TableRules& rules) {
        const CString text1 = row.GetText1();
        // Each placeholder is bound to its own column: "Item1" may stand as text 2 and "Item2" as
        // text 3. "Item0" is allowed in one place, text 1 of table 20087, where the test further
        // down demands it.
        for (int i = 0; i < 3; ++i) {
            const CString text = row.m_texts[i];
            if ((text == "Item0" && !(i == 0 && rules.id == 20087)) ||
                (text == "Item1" && i != 1) || (text == "Item2" && i != 2)) {
                Fault(index, CString("\"") + text + "\" cannot stand as text " +
                                 std::to_string(i + 1).c_str());
            }
            CheckMarks(index, text, rules);
        }
        if (rules.id == 20087) {
            if (text1 != "Item0")
                Fault(index, "text 1 of an object of art is \"Item0\"");
        } else if (text1.GetLength() > rules.text1Max) {
            Fault(index, CString("text 1 is longer than ") +
                             std::to_string(rules.text1Max).c_str() + " characters");
        }
        CheckColumn(index, row.GetText2(), rules.text2, rules.text2Max, "Item1", 2);
        CheckColumn(index, row.GetText3(), rules.text3, rules.text3Max, "Item2", 3);
        if (rules.lineMax) {
            // Measures the line at its longest: the three digits of 100 and four blanks make seven
            // characters, then come the texts, each further one behind a blank. Placeholders are
            // left out of the length.
            CString line = CString("100    ") + text1;
            if (row.GetText2() != "Item1")
                line += CString(" ") + row.GetText2();
            if (row.GetText3() != "Item2")
                line += CString(" ") + row.GetText3();
            if (line.GetLength() > rules.lineMax) {
                Fault(index, CString("the result line is longer than ") +
                                 std::to_string(rules.lineMax).c_str() + " characters");
            }
        }
        // The messages count values from 1, so their value 1 is m_values[0] and their value 2 is
        // m_values[1].
        const int value = row.m_values[0];
        if (rules.valueShown) {
            if (value == -1 && !rules.valueStar)
                Fault(index, "value 1 of -1 shows \"*\" only in Tables 100, 107 and 110");
            else if (value < -1)
                Fault(index, "value 1 is an XP value, never below -1");
        }
    }

    // The rules of single tables.
    void CheckTable(const std::vector<const CTableRow*>& rows, const TableRules& rules) {
        // Finds rows by the same rule as CRollTable::RowForRoll, but gives an index, or -1 for a
        // roll past the last row. The callers pass over -1, since the end of the ranges is
        // CheckRanges' concern.
        auto rowFor = [&](int roll) -> int {
            for (std::size_t i = 0; i < rows.size(); ++i) {
                if (Upper(*rows[i]) >= roll)
                    return static_cast<int>(i);
            }
            return -1;
        };
        switch (rules.id) {
        // RollEntriesNoRepeat takes a starred row at most once, so enough plain rows must remain
        // to fill the request. A table of 20 rows may have 1 to 8 starred ones.
        case 10019: {
            const auto starred = std::count_if(rows.begin(), rows.end(), [](const CTableRow* row) {
                return HasMark(row->GetText1());
            });
            // Up to twelve followers are rolled without starred repeats.
            if (starred == 0 || static_cast<int>(rows.size()) - starred < 12)
                Fault(0, "a few followers, not most, are starred");
            break;
        }
        case 21026:
        case 22026:
        case 21117: {
            const auto starred = std::count_if(rows.begin(), rows.end(), [](const CTableRow* row) {
                return HasMark(row->GetText1());
            });
            if (starred != 1)
                Fault(0, "exactly one row is starred");
            break;
        }
        case 20054: {
            // 2, 3, 19, 20 very rare; 4, 18 very rare or rare; 5, 6, 16, 17
            // rare; 7, 8, 14, 15 uncommon; 9 to 13 common.
            const char* const bands[] = {"Very Rare",
                                         "Very Rare",
                                         "Very Rare or Rare",
                                         "Rare",
                                         "Rare",
                                         "Uncommon",
                                         "Uncommon",
                                         "Common",
                                         "Common",
                                         "Common",
                                         "Common",
                                         "Common",
                                         "Uncommon",
                                         "Uncommon",
                                         "Rare",
                                         "Rare",
                                         "Very Rare or Rare",
                                         "Very Rare",
                                         "Very Rare"};
            // The list above starts at roll 2, hence the index roll - 2: a roll of 4 reads entry
            // 2, "Very Rare or Rare". Several rolls can fall in one row, which then has to suit
            // each of them.
            for (int roll = 2; roll <= 20; ++roll) {
                const int index = rowFor(roll);
                if (index < 0)
                    continue;
                const CString text = rows[index]->GetText1();
                const CString band = bands[roll - 2];
                // "Very Rare or Rare" also begins with "Very Rare", so the mixed band needs its
                // own test; without it such a row would pass for a very rare one.
                const bool orRare = text.Find("Very Rare or Rare") == 0;
                const bool matches =
                    band == "Very Rare or Rare" ? orRare : text.Find(band) == 0 && !orRare;
                if (!matches)
                    Fault(index + 1,
                          CString("the roll ") + std::to_string(roll).c_str() + " is " + band);
                const std::vector<int> runs = MarkRuns(text);
                const int wanted = band == "Very Rare" ? 1 : band == "Rare" ? 2 : 0;
                // The runs must equal one run of the wanted length, or be empty. A missing mark is
                // therefore a fault, and so is a second one beside the right one.
                if (runs != (wanted ? std::vector<int>{wanted} : std::vector<int>{}))
                    Fault(index + 1, "very rare rows carry \"*\", rare rows \"**\", others none");
            }
            break;
        }
        case 20085: {
            struct Band {
                int upper;
                const char* name;
                int value;
            };
            const Band bands[] = {{25, "Ornamental", 10}, {50, "Semi-precious", 50},
                                  {70, "Fancy", 100},     {90, "Precious", 500},
                                  {99, "Gems", 1000},     {100, "Jewels", 5000}};
            // Every roll is tried, not every row, so a wrong row is reported once for each roll it
            // covers. A roll of 60 falls in the first band that ends at 60 or above, 70, and must
            // give "Fancy" worth 100. The last band ends at 100, so the search always finds one.
            for (int roll = 1; roll <= 100; ++roll) {
                const Band& band = *std::find_if(std::begin(bands), std::end(bands),
                                                 [&](const Band& b) { return roll <= b.upper; });
                const int index = rowFor(roll);
                if (index >= 0 && (rows[index]->GetText1() != band.name ||
                                   rows[index]->m_values[0] != band.value)) {
                    Fault(index + 1, CString("the roll ") + std::to_string(roll).c_str() +
                                         " gives the class " + band.name + " of " +
                                         std::to_string(band.value).c_str() + " gp");
                }
            }
            break;
        }
        case 20087: {
            struct Band {
                int upper, lowest, highest;
            };
            const Band bands[] = {{10, 10, 100},    {25, 30, 180},    {40, 100, 600},
                                  {50, 100, 1000},  {60, 200, 1200},  {70, 300, 1800},
                                  {80, 400, 2400},  {85, 500, 3000},  {90, 1000, 4000},
                                  {95, 1000, 6000}, {99, 2000, 8000}, {100, 2000, 12000}};
            // The band is chosen by the row's lower bound, and the upper bound must not leave it.
            // A row for 26 to 40 needs a value from 100 to 600; one for 20 to 30 starts in the
            // band ending at 25 and is a fault.
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const Band& band =
                    *std::find_if(std::begin(bands), std::end(bands),
                                  [&](const Band& b) { return Lower(*rows[i]) <= b.upper; });
                const int value = rows[i]->m_values[0];
                if (Upper(*rows[i]) > band.upper || value < band.lowest || value > band.highest)
                    Fault(static_cast<int>(i) + 1,
                          "the range lies in one band and the value within the band's");
            }
            break;
        }
        case 20088: {
            // No row may reach across the end of a band, though several rows may share one. A row
            // for 36 to 41 is a fault at 40: it is the row found for 40, but it ends at 41.
            const std::set<int> ends = {20, 35, 40, 41, 42, 45, 46, 48, 50,
                                        52, 53, 55, 56, 57, 58, 60, 75, 100};
            for (int end : ends) {
                const int index = rowFor(end);
                if (index >= 0 && Upper(*rows[index]) != end)
                    Fault(index + 1,
                          CString("a category band ends at ") + std::to_string(end).c_str());
            }
            break;
        }
        case 20113: {
            // The three rows read from the end need this guard, as the unsigned index would wrap
            // round in a shorter table. Where the last row ends is left to CheckRanges.
            if (rows.size() >= 3) {
                const std::size_t last = rows.size() - 1;
                if (Upper(*rows[last - 2]) != 91 || Upper(*rows[last - 1]) != 97)
                    Fault(static_cast<int>(last) - 1, "the rows end at 91, 97 and 100");
                const CString plus = rows[last - 1]->GetText3();
                const CString plusPlus = rows[last]->GetText3();
                // The blank is part of the test: a text ending in " ++" has "++" as its last two
                // characters and cannot pass for the single plus.
                if (plus.Right(2) != " +")
                    Fault(static_cast<int>(last), "the 92-97 row ends with \"+\"");
                if (plusPlus.Right(3) != " ++")
                    Fault(static_cast<int>(last) + 1, "the 98-100 row ends with \"++\"");
            }
            for (std::size_t i = 0; i < rows.size(); ++i) {
                if (HasMark(rows[i]->GetText1()) || HasMark(rows[i]->GetText3()))
                    Fault(static_cast<int>(i) + 1, "marks stand in text 2 only");
            }
            break;
        }
        case 20114:
            for (std::size_t i = 0; i < rows.size(); ++i) {
                CString text = rows[i]->GetText1();
                // Lowered in a copy, so capitals do not matter. "Neutral good" names two parts and
                // must be starred; "Neutral" alone must not.
                text.MakeLower();
                const bool neutral = text.Find("neutral") >= 0;
                const bool other = text.Find("lawful") >= 0 || text.Find("chaotic") >= 0 ||
                                   text.Find("good") >= 0 || text.Find("evil") >= 0;
                if (HasMark(text) != (neutral && other))
                    Fault(static_cast<int>(i) + 1,
                          "part-neutral alignments, and only they, are starred");
            }
            break;
        case 21079:
        case 22079:
        case 23079:
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const CString text = rows[i]->GetText1();
                // Compares two yes-or-no answers, so a star without a hurricane is as much a fault
                // as a hurricane without a star.
                if ((text.Find("Hurricane") >= 0) != HasMark(text))
                    Fault(static_cast<int>(i) + 1, "hurricane rows, and only they, are starred");
            }
            break;
        case 21090:
            for (std::size_t i = 0; i < rows.size(); ++i) {
                // The row's lowest and highest spell level. A highest level below 1 skips the test
                // that the range runs upward.
                const int low = rows[i]->m_values[0];
                const int high = rows[i]->m_values[1];
                if (high >= 1 && low > high)
                    Fault(static_cast<int>(i) + 1, "the level range runs upward");
                // Value 2 of 8 or more also shows the priest range, two levels lower.
                if (high >= 8 && (high - 2 < low || high - 2 > 7))
                    Fault(static_cast<int>(i) + 1,
                          "a level range to 8 or more also serves priest scrolls (levels to 7)");
                if (high > 9 || low < 0)
                    Fault(static_cast<int>(i) + 1, "spell levels lie within 1 to 9");
            }
            break;
        case 20106:
        case 21109:
        case 22109:
            for (std::size_t i = 0; i < rows.size(); ++i) {
                // A bonus of 0 is refused, as the row would then be neither a bonus nor cursed;
                // the XP may be 0 but not negative.
                if (rows[i]->m_values[1] == 0 || rows[i]->m_values[0] < 0)
                    Fault(static_cast<int>(i) + 1,
                          "value 2 is the bonus (negative when cursed), value 1 the XP");
            }
            break;
        default:
            break;
        }
    }

    const TableFileEntry& m_entry;
    std::vector<TableFault>& m_faults;
};

} // namespace

// The treasure types are left out because CRollTable builds them in the program instead of reading
// a file. The other three ids are passed over in the same way, so their files get no check at all.
bool IsRequestedTable(int tableId) {
    return tableId != CTableSet::kTreasureTypesId && tableId != 10043 && tableId != 20047 &&
           tableId != 22070;
}

std::vector<TableFault> CheckTableFolder(const CString& folder) {
    std::vector<TableFault> faults;
    for (const TableFileEntry& entry : CTableSet::TableFiles()) {
        if (!IsRequestedTable(entry.id))
            continue;
        FileCheck check(entry, faults);
        const CString path = folder + "\\" + entry.file;
        std::vector<BYTE> bytes;
        // Without bytes there is nothing to check, so the missing file is the one fault reported
        // for this entry.
        if (!vyx::ReadWholeFile(path, bytes)) {
            check.Fault(0, "the file is missing");
            continue;
        }
        check.CheckBytes(bytes);
        // The rows as the program reads them.
        CStdioFile file;
        if (!file.Open(path.c_str(), CFile::modeRead | CFile::typeText)) {
            check.Fault(0, "the file cannot be opened");
            continue;
        }
        CTableSet tables;
        // All three steps use the row count of the map, not the number of lines found in the file.
        tables.ReadRows(file, entry.rows);
        tables.FillRows(entry.rows);
        tables.LinkRows(entry.rows);
        const auto reach = ProcedureReach().find(entry.id);
        // A table that no procedure rolls has no lowest and highest roll, so its ranges could not
        // be checked; the walk goes on with the next file.
        if (reach == ProcedureReach().end()) {
            check.Fault(0, "no roll procedure rolls the table");
            continue;
        }
        if (const TableRules* known = RulesOf(entry.id)) {
            // A copy, because the entries of AllRules are shared and constant; this table's dice
            // range and its way of picking rows are filled in here, before CheckRows reads them.
            TableRules rules = *known;
            rules.lowest = reach->second.lowest;
            rules.highest = reach->second.highest;
            rules.byName = reach->second.ByName();
            check.CheckRows(tables.GetRows(), rules);
        }
    }
    return faults;
}
