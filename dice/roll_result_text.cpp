/*
 * Turns a roll request into the lines of text that a result list shows. RollAgain drives the work:
 * it restores the title, picks a sub-table, loads the table, hands the request to the roller and
 * runs the line builder that fits the table id, and ShowResults then lays out the list. The
 * builders fill two parallel arrays, a main line and an optional second line for each result.
 * Title, headings, notes, table id and entry count are shared fields that these steps change in
 * place, so their order matters. SaveTitle has to run before the first roll, since the title is
 * reset from the saved copy.
 */
#include "dice/roll_result_text.h"

#include "dice/result_text.h"

using dice::Blanks;
using dice::Number;
using dice::PadTo;
using dice::RollIn;

namespace {

constexpr int kThiefFollowersId = 10031;
// These two ids appear in the sub-table list, in the choice of headings and in the switch of
// RollAgain, which must all agree.
constexpr int kScrollsA = 21090;
constexpr int kScrollsB = 22090;

} // namespace

// Each group holds the sides of its die, then rows of highest roll, table id and title text. The
// highest rolls rise and the last equals the sides, so no roll is left without a row: in the first
// group a 5 is above 3 but within 6, which means table 22110. The second group rolls three sides
// although its titles name ranges of six, so a 2 there stands for 3-4.
const std::vector<dice::SubTableGroup>& CRollResultText::SubTables() {
    static const std::vector<dice::SubTableGroup> groups = {
        {10,
         {{3, 21110, " Subtable A (1-3)"},
          {6, 22110, " Subtable B(4-6)"},
          {9, 23110, " Subtable C(7-9)"},
          {10, 24110, " Subtable D(10)"}}},
        {3,
         {{1, 21089, " Subtable A (1-2)"},
          {2, 22089, " Subtable B (3-4)"},
          {3, 23089, " Subtable C (5-6)"}}},
        {6, {{4, 21091, " Subtable A (1-4)"}, {6, 22091, " Subtable B (5-6)"}}},
        {6, {{3, 21096, " Subtable A (1-3)"}, {6, 22096, " Subtable B (4-6)"}}},
        {6, {{3, 21104, " Subtable A (1-3)"}, {6, 22104, " Subtable B (4-6)"}}},
        {6, {{4, kScrollsA, " Subtable A (1-4)"}, {6, kScrollsB, " Subtable B (5-6)"}}},
    };
    return groups;
}

namespace {

// clang-format off
const char* const kTraits[100] = {
    "Garrulous ", "Hot-tempered", "Overbearing", "Articulate", "Antagonistic", "Haughty",
    "Elitist", "Proud", "Rude", "Aloof", "Mischievous", "Impulsive", "Lusty", "Irreverent",
    "Madcap", "Thoughtless", "Absent-minded", "Dreamy", "No common sense", "Insensitive",
    "Brave", "Craven", "Shy", "Fearless", "Obsequious", "Inquisitive", "Prying",
    "Intellectual", "Perceptive", "Keen", "Perfectionist", "Stern", "Harsh", "Punctual",
    "Driven", "Trusting", "Kind-hearted", "Forgiving", "Easy-going", "Compassionate",
    "Miserly", "Hard-hearted", "Covetous", "Avaricious", "Thrifty", "Wastrel", "Spendthrift",
    "Extravagant", "Kind", "Charitable", "Gloomy", "Morose", "Compulsive", "Irritable",
    "Vengeful", "Honest", "Truthful", "Innocent", "Gullible", "Hick", "Bigoted", "Biased",
    "Narrow-Minded", "Blustering", "Hide-bound", "Cheerful", "Happy", "Diplomatic",
    "Pleasant", "Foolhardy", "Fatalistic", "Depressing", "Cynical", "Sarcastic", "Realistic",
    "Laconic", "Soft-spoken", "Secretive", "Retiring", "Mousy", "Practical", "Level-headed",
    "Dull", "Reverent", "Ponderous", "Scheming", "Paranoid", "Cautious", "Deceitful",
    "Nervous", "Uncultured", "Boorish", "Barbaric", "Graceless", "Crude", "Cruel", "Sadistic",
    "Immoral", "Jealous", "Warlike",
};
// clang-format on

// The result list is 60 characters wide; continuations are indented six.
constexpr int kListWidth = 60;
// The indent counts towards this width, which leaves 49 characters for the text itself.
constexpr int kContinuationWidth = 55;
// A continuation is cut at most four times; the fifth piece takes all that is left, even if it is
// wider than the limit.
constexpr int kMaxContinuations = 5;
constexpr int kIndent = 6;

} // namespace

// Numbers start at 1, so 1 reads index 0 and 100 reads index 99. Any other number gives an empty
// string, not a null pointer.
const char* CRollResultText::Trait(int number) {
    return number >= 1 && number <= 100 ? kTraits[number - 1] : "";
}

void CRollResultText::SetRollParams(int nRepeat, int nDice, int nSides, int nModifier, int nTableId,
                                    int nEntries, CString strRowName) {
    m_roller.SetParams(nRepeat, nDice, nSides, nModifier, nTableId, nEntries, strRowName);
}

// The chosen id replaces m_nTableId and, unlike the title, is not set back by RollAgain, so the
// next roll starts from the sub-table chosen last. The old id is kept because the scroll heading
// depends on it.
void CRollResultText::ChooseSubTable() {
    const int before = m_nTableId;
    if (!dice::ChooseSubTable(SubTables(), m_nTableId, m_strTitle))
        return;
    if (m_nTableId == kScrollsA) {
        // The heading keeps its mark only when the previous roll chose this
        // sub-table too (or this is the first roll).
        m_strHeader = before == kScrollsA
                          ? "Roll   Item*                                      Level Range"
                          : "Roll   Item                                       Level Range";
        m_strNote1 = "* See Scrolls in Appendix 3 to determine whether a priest scroll";
        m_strNote1More = "  or a wizard scroll is found.";
        m_strNote2 = "** Level Range lists the range of spell levels on the scroll. Ranges";
        m_strNote2More = "  marked with double asterisks(**) are used to determine priest spells.";
    } else if (m_nTableId == kScrollsB) {
        m_strHeader = "Roll   Item                                       XP Value";
        m_strNote1 = "The XP Value (experience point value) for spell scrolls is equal to";
        m_strNote1More = "the total spell levels contained on the scroll x 100";
        // An earlier roll may have left the other sub-table's second note here, so both of its
        // lines are reset.
        m_strNote2.Empty();
        m_strNote2More = " ";
    }
}

void CRollResultText::RollAgain() {
    // Sub-table choice and RollLanguages change the title, so each roll begins again from the
    // saved one.
    m_strTitle = m_strSavedTitle;
    // The number of followers is itself random. It is drawn anew for each roll and replaces the
    // caller's entry count before the roller receives it.
    if (m_nTableId == kThiefFollowersId)
        m_nEntries = dice::RollDiceSum(4, 6);
    ChooseSubTable();
    // The results of these three are worked out in code, so there is no table to load. The test
    // comes after the sub-table choice because that may change the id.
    const bool builtIn =
        m_nTableId == kLanguagesId || m_nTableId == kSpellFailureId || m_nTableId == kTraitsId;
    if (!builtIn)
        m_roller.LoadTable(m_nTableId);
    m_aLines.RemoveAll();
    // A request that leaves the entry count at 0 means one result.
    if (m_nEntries == 0)
        m_nEntries = 1;
    // The roller keeps its own copy of the request, so it is passed on only once the sub-table id
    // and the entry count are final.
    if (m_nTableId != kLanguagesId && m_nTableId != kTraitsId)
        SetRollParams(m_nRepeat, m_nDice, m_nSides, m_nModifier, m_nTableId, m_nEntries,
                      m_strRowName);
    switch (m_nTableId) {
    case 20085:
    case 20087:
        RollGemValues();
        break;
    case 20105:
        RollArmorType();
        break;
    case 20106:
    case 21109:
    case 22109:
        RollAdjustment();
        break;
    case kThiefFollowersId:
        RollFollowers();
        break;
    case 20111:
        RollPotionMix();
        break;
    case kScrollsA:
        RollScrollLevels();
        break;
    case kScrollsB:
        RollScrollValues();
        break;
    case kSpellFailureId:
        RollSpellFailure();
        break;
    case kLanguagesId:
        RollLanguages();
        break;
    case kTraitsId:
        RollTrait();
        break;
    default:
        RollStandard();
        break;
    }
    // Comes last because a builder may still change headings and notes, as RollLanguages does.
    ShowResults();
}

// Adds to both arrays even when there is no second line, so that one index fits both; ShowResults
// relies on this.
void CRollResultText::AddLine(const CString& line, const CString& more) {
    m_aLines.Add(line);
    m_aMoreLines.Add(more);
}

// The builder receives a line that already holds the roll, and may extend or replace it; a second
// line left empty is not shown. The cast is unchecked, so the roller must return nothing but
// CTableRow objects.
void CRollResultText::BuildLines(
    const std::function<void(const CTableRow&, CString&, CString&)>& build) {
    m_aLines.RemoveAll();
    m_aMoreLines.RemoveAll();
    CObArray* rows = m_roller.RollEntries();
    for (CObject* object : *rows) {
        const auto& row = *static_cast<CTableRow*>(object);
        CString line = RollIn(row.m_values[CTableRow::kRollValue], 6);
        CString more;
        build(row, line, more);
        AddLine(line, more);
    }
}

// Text shorter than 48 characters is padded so that the value follows after 50. Longer text is
// split at a blank from 35 to 47 and the value moves to the second line: 52 characters with a
// blank at 44 leave 44 on the first line and put the other 8 behind six blanks. With no blank in
// that range the first line stays whole and the value stands alone on the second.
void CRollResultText::RollStandard() {
    BuildLines([](const CTableRow& row, CString& line, CString& more) {
        line += " " + row.GetText1();
        if (line.GetLength() < 48) {
            PadTo(line, 48);
            line += "  ";
        } else {
            int cut = dice::LastBlank(line, 35, 47);
            if (cut < 0)
                cut = line.GetLength();
            more = Blanks(6) + line.Mid(cut);
            PadTo(more, 48);
            more += "  ";
            line = line.Left(cut);
        }
        // 0 and -1 are codes here, not amounts, and print as a dash and an asterisk.
        const int value = row.m_values[0];
        const CString number = value == 0    ? CString("-")
                               : value == -1 ? CString("*")
                                             : Number(value);
        (more.IsEmpty() ? line : more) += number;
    });
}

// The value comes before the text here, the reverse of RollStandard, and the padding to 27 lines
// up the texts.
void CRollResultText::RollGemValues() {
    BuildLines([](const CTableRow& row, CString& line, CString&) {
        line += "   " + Number(row.m_values[0]) + " gp  ";
        PadTo(line, 27);
        dice::AppendColumn(line, row.GetText1(), "Item0");
    });
}

// No value is printed, and long text is left for AddCutLine to wrap.
void CRollResultText::RollArmorType() {
    BuildLines([](const CTableRow& row, CString& line, CString&) {
        line += " " + row.GetText1();
        if (line.GetLength() < 48) {
            PadTo(line, 48);
            line += "  ";
        }
    });
}

void CRollResultText::RollAdjustment() {
    BuildLines([](const CTableRow& row, CString& line, CString&) {
        // Replaces the prepared roll text with a narrower one, which makes room for the sign
        // column. Zero and negative adjustments get a blank there instead of a plus.
        line = RollIn(row.m_values[CTableRow::kRollValue], 5) + " ";
        line += row.m_values[1] > 0 ? "+" : " ";
        line += Number(row.m_values[1]);
        PadTo(line, 48);
        line += "  " + Number(row.m_values[0]);
    });
}

void CRollResultText::RollFollowers() {
    BuildLines([](const CTableRow& row, CString& line, CString&) {
        line += " " + row.GetText1();
        if (line.GetLength() < 35) {
            PadTo(line, 35);
            line += "  ";
        }
        line += row.GetText2();
    });
}

void CRollResultText::RollPotionMix() {
    BuildLines([](const CTableRow& row, CString& line, CString&) {
        line += " " + row.GetText1();
        dice::AppendColumn(line, row.GetText2(), "Item1");
        dice::AppendColumn(line, row.GetText3(), "Item2");
    });
}

// Bounds below 1 are left out. From a high of 8 a second range is added whose top is two lower:
// low 1 and high 8 print as 1-8(1-6**).
void CRollResultText::RollScrollLevels() {
    BuildLines([](const CTableRow& row, CString& line, CString&) {
        line += " " + row.GetText1();
        PadTo(line, 48);
        line += "  ";
        const int low = row.m_values[0];
        const int high = row.m_values[1];
        if (low >= 1)
            line += Number(low) + "-";
        if (high >= 1)
            line += Number(high);
        if (high >= 8)
            line += "(" + Number(low) + "-" + Number(high - 2) + "**)";
    });
}

void CRollResultText::RollScrollValues() {
    BuildLines([](const CTableRow& row, CString& line, CString&) {
        line += " " + row.GetText1();
        PadTo(line, 48);
        line += "  " + Number(row.m_values[0]);
    });
}

void CRollResultText::RollSpellFailure() {
    m_aLines.RemoveAll();
    m_aMoreLines.RemoveAll();
    const int roll = dice::RollDie(100);
    // The chance itself still counts as a failure: with 25, a roll of 25 is a total failure and 26
    // is not.
    AddLine(RollIn(roll, 7) +
            (roll <= m_nFailChance ? "Total Failure" : "Reversal or Harmful Effect"));
}

void CRollResultText::RollLanguages() {
    m_aLines.RemoveAll();
    m_aMoreLines.RemoveAll();
    const int roll = dice::RollDie(100);
    // Each limit belongs to the lower count, so 85 gives 3 and 86 gives 4. Only 100 reaches the
    // last case, whose asterisk refers to the note set below.
    const char* count = roll <= 40   ? "1"
                        : roll <= 70 ? "2"
                        : roll <= 85 ? "3"
                        : roll <= 95 ? "4"
                        : roll <= 99 ? "5"
                                     : "6*";
    AddLine(RollIn(roll, 6) + " " + count);
    // Whatever title, headings and first note the caller gave are replaced here, before
    // ShowResults reads them.
    m_strTitle = "XWV Table 118: Languages Spoken by Weapon";
    m_strHeader = "Roll   Number of Languages";
    m_strHeaderRule = "----   -------------------";
    m_strNote1 = "* Or the result of 2 additional rolls ignoring a score of 00,";
    m_strNote1More = "  whichever is the greater.";
}

void CRollResultText::RollTrait() {
    m_aLines.RemoveAll();
    m_aMoreLines.RemoveAll();
    const int roll = dice::RollDie(100);
    AddLine(RollIn(roll, 6) + " " + Trait(roll));
}

// Cuts at blanks, not inside words. A line of 70 characters whose last usable blank is at 55 gives
// a line of 55, then the other 15 behind the indent, 21 in all.
void CRollResultText::AddCutLine(const CString& line) {
    if (line.GetLength() <= kListWidth) {
        m_aList.Add(line);
        return;
    }
    const int cut = dice::LastBlank(line, 0, kListWidth - 1);
    CString continuation = Blanks(kIndent);
    if (cut < 0) {
        m_aList.Add(line);
    } else {
        m_aList.Add(line.Left(cut));
        continuation += line.Mid(cut);
    }
    // The counter guarantees an end: each pass puts a new indent in front, so a long word without
    // blanks might never get shorter.
    for (int made = 1;; ++made) {
        if (made < kMaxContinuations && continuation.GetLength() > kContinuationWidth) {
            const int at = dice::LastBlank(continuation, 0, kContinuationWidth - 1);
            const CString piece = continuation.Left(at);
            if (!piece.IsEmpty())
                m_aList.Add(piece);
            continuation = Blanks(kIndent) + continuation.Mid(at);
            continue;
        }
        if (!continuation.IsEmpty())
            m_aList.Add(continuation);
        return;
    }
}

void CRollResultText::ShowResults() {
    m_aList.RemoveAll();
    m_aList.Add(m_strHeader);
    m_aList.Add(m_strHeaderRule);
    // Marks are gathered from both lines of every result, before any cutting, so that only notes
    // the results refer to are added below.
    dice::CNoteMarks marks;
    for (int i = 0; i < m_aLines.GetSize(); ++i) {
        marks.Add(m_aLines[i]);
        marks.Add(m_aMoreLines[i]);
        AddCutLine(m_aLines[i]);
        if (!m_aMoreLines[i].IsEmpty())
            m_aList.Add(m_aMoreLines[i]);
    }
    m_aList.Add(" ");
    m_aList.Add(" ");
    if (marks.Has(1)) {
        m_aList.Add(m_strNote1);
        if (m_strNote1More != " ")
            m_aList.Add(m_strNote1More);
    }
    if (marks.Has(2)) {
        m_aList.Add(m_strNote2);
        if (m_strNote2More != " ")
            m_aList.Add(m_strNote2More);
    }
    // Notes 3 and 4 have no second line and are skipped when empty, whereas a marked note 1 or 2
    // is added as it stands.
    if (marks.Has(3) && !m_strNote3.IsEmpty())
        m_aList.Add(m_strNote3);
    if (marks.Has(4) && !m_strNote4.IsEmpty())
        m_aList.Add(m_strNote4);
}
