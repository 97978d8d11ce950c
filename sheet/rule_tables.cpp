/*
 * Builds text rows for the six abilities, missile rates of fire and class experience, and picks
 * one row per request. The table functions share one path: literals go through FixedRow, which
 * sets each value at a fixed character position. The lookups then turn parts of those rows back
 * into numbers with LeadingNumber, or compare names, and copy the match out. A position is
 * therefore a contract between a table, its lookup and whoever cuts the finished row, and must
 * change in all of them together. Nothing but the constant literals lives on between calls, so
 * lookups can run in any order.
 */
#include "sheet/rule_tables.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

// One column of a row: its start, width and text.
struct Cell {
    // Zero-based position of the first character.
    int at;
    // Used only to right-align. Text longer than this is not cut, and a left-aligned cell ignores
    // it.
    int width;
    // Borrowed, not owned: it must stay valid until FixedRow returns, and it must not be null
    // because a std::string is built from it.
    const char* text;
    bool right = false;
};

// Writes the cells at their positions and pads the row to `length`.
CString FixedRow(int length, std::initializer_list<Cell> cells) {
    // Grows from left to right as cells are written; nothing is reserved for `length` until the
    // end.
    std::string row;
    for (const Cell& cell : cells) {
        std::string text = cell.text;
        // A "0" in a cell two wide becomes " 0". The test also keeps the unsigned subtraction from
        // wrapping when the text is already as wide as the cell or wider.
        if (cell.right && static_cast<int>(text.size()) < cell.width)
            text.insert(0, static_cast<std::size_t>(cell.width) - text.size(), ' ');
        const auto at = static_cast<std::size_t>(cell.at);
        // The gap before the cell has to exist first, since std::string::replace throws when its
        // start lies past the end.
        if (row.size() < at)
            row.resize(at, ' ');
        // Overwrites what is already there and appends the rest. Text too long for its cell
        // therefore runs on into the next one, whose own text is then written over it from that
        // cell's start.
        row.replace(at, std::min(text.size(), row.size() - at), text);
    }
    // `length` is a minimum, not a limit. The Intelligence row for 25 asks for 21 characters, but
    // its 15-character immunity text at position 19 makes it 34 long.
    if (static_cast<int>(row.size()) < length)
        row.resize(static_cast<std::size_t>(length), ' ');
    return CString(row.c_str());
}

// The integer at the start of a text: leading blanks skipped, then digits
// (and a sign); 0 when there is none.
long long LeadingNumber(const CString& text) {
    std::size_t i = 0;
    const std::string s = text.c_str();
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    // A sign is consumed even when no digit follows, so a cell holding "--" reads as 0.
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+'))
        negative = s[i++] == '-';
    long long value = 0;
    // The bound on value stops the loop after ten significant digits, so the result stays within
    // long long and later digits are ignored. Any other character ends the number too: "500000*"
    // gives 500000. The cast is needed because isdigit is undefined for negative char values.
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])) && value < 1000000000)
        value = value * 10 + (s[i++] - '0');
    return negative ? -value : value;
}

// The key of an ability row: the number in its first two characters.
long long Key(const CString& row) {
    // Two characters are enough for scores and levels up to 25, and they cut "18/ 01- 50" down to
    // 18. All six strength rows for 18 therefore share one key, which is why StrengthRow does its
    // own search.
    return LeadingNumber(row.Left(2));
}

// Returns the first match in table order, so it suits tables whose keys are unique.
BOOL FindByKey(const std::vector<CString>& rows, int score, CString& row) {
    for (const CString& candidate : rows)
        if (Key(candidate) == score) {
            // A copy is needed because callers pass a table that is destroyed once the lookup
            // ends.
            row = candidate;
            return TRUE;
        }
    return FALSE;
}

// The score cell also carries the exceptional range. In "18/ 51- 75" characters 3 to 5 hold the
// lower bound and 7 to 9 the upper one; the blanks after the slash and hyphen keep two-digit
// bounds in the same places as "18/100-100".
std::vector<CString> StrengthTable() {
    struct R {
        const char *score, *hit, *damage, *weight, *press, *doors, *bend, *notes;
    };
    // The plain "18" must stay ahead of the ranged rows, because an exceptional value of 0 takes
    // the first row with the right key.
    static const R rows[] = {
        {"1", "-5", "-4", "1", "3", "1", "0%", ""},
        {"2", "-3", "-2", "1", "5", "1", "0%", ""},
        {"3", "-3", "-1", "5", "10", "2", "0%", ""},
        {"4", "-2", "-1", "10", "25", "3", "0%", ""},
        {"5", "-2", "-1", "10", "25", "3", "0%", ""},
        {"6", "-1", "None", "20", "55", "4", "0%", ""},
        {"7", "-1", "None", "20", "55", "4", "0%", ""},
        {"8", "Normal", "None", "35", "90", "5", "1%", ""},
        {"9", "Normal", "None", "35", "90", "5", "1%", ""},
        {"10", "Normal", "None", "40", "115", "6", "2%", ""},
        {"11", "Normal", "None", "40", "115", "6", "2%", ""},
        {"12", "Normal", "None", "45", "140", "7", "4%", ""},
        {"13", "Normal", "None", "45", "140", "7", "4%", ""},
        {"14", "Normal", "None", "55", "170", "8", "7%", ""},
        {"15", "Normal", "None", "55", "170", "8", "7%", ""},
        {"16", "Normal", "+1", "70", "195", "9", "10%", ""},
        {"17", "+1", "+1", "85", "220", "10", "13%", ""},
        {"18", "+1", "+2", "110", "255", "11", "16%", ""},
        {"18/ 01- 50", "+1", "+3", "135", "280", "12", "20%", ""},
        {"18/ 51- 75", "+2", "+3", "160", "305", "13", "25%", ""},
        {"18/ 76- 90", "+2", "+4", "185", "330", "14", "30%", ""},
        {"18/ 91- 99", "+2", "+5", "235", "380", "15(3)", "35%", ""},
        {"18/100-100", "+3", "+6", "335", "480", "16(6)", "40%", ""},
        {"19", "+3", "+7", "485", "640", "16(8)", "50%", "Hill Giant"},
        {"20", "+3", "+8", "535", "700", "17(10)", "60%", "Stone Giant"},
        {"21", "+4", "+9", "635", "810", "17(12)", "70%", "Frost Giant"},
        {"22", "+4", "+10", "785", "970", "18(14)", "80%", "Fire Giant"},
        {"23", "+5", "+11", "935", "1130", "18(16)", "90%", "Cloud Giant"},
        {"24", "+6", "+12", "1235", "1440", "19(17)", "95%", "Storm Giant"},
        {"25", "+7", "+14", "1535", "1750", "19(18)", "99%", "Titan"},
    };
    std::vector<CString> table;
    // The notes cell ends at 59 + 11 = 70, the row length, so rows without a note are padded to
    // the same size.
    for (const R& r : rows)
        table.push_back(FixedRow(70, {{0, 11, r.score},
                                      {11, 8, r.hit},
                                      {19, 8, r.damage},
                                      {27, 8, r.weight},
                                      {35, 8, r.press},
                                      {43, 8, r.doors},
                                      {51, 3, r.bend, true},
                                      {59, 11, r.notes}}));
    return table;
}

// The three adjustments are right-aligned in two characters, so "0" is stored as " 0" and lines up
// with "+1" and "-6".
std::vector<CString> DexterityTable() {
    static const char* rows[][4] = {
        {"1", "-6", "-6", "+5"},  {"2", "-4", "-4", "+5"},  {"3", "-3", "-3", "+4"},
        {"4", "-2", "-2", "+3"},  {"5", "-1", "-1", "+2"},  {"6", "0", "0", "+1"},
        {"7", "0", "0", "0"},     {"8", "0", "0", "0"},     {"9", "0", "0", "0"},
        {"10", "0", "0", "0"},    {"11", "0", "0", "0"},    {"12", "0", "0", "0"},
        {"13", "0", "0", "0"},    {"14", "0", "0", "0"},    {"15", "0", "0", "-1"},
        {"16", "+1", "+1", "-2"}, {"17", "+2", "+2", "-3"}, {"18", "+2", "+2", "-4"},
        {"19", "+3", "+3", "-4"}, {"20", "+3", "+3", "-4"}, {"21", "+4", "+4", "-5"},
        {"22", "+4", "+4", "-5"}, {"23", "+4", "+4", "-5"}, {"24", "+5", "+5", "-6"},
        {"25", "+5", "+5", "-6"},
    };
    std::vector<CString> table;
    for (const auto& r : rows)
        table.push_back(FixedRow(
            42, {{0, 8, r[0]}, {8, 2, r[1], true}, {24, 2, r[2], true}, {40, 2, r[3], true}}));
    return table;
}

// The flag chooses the hit point adjustment, the regeneration text and the place of the hit-dice
// note. For a score of 18 the adjustment is "+4" with the flag set and "+2" without it.
std::vector<CString> ConstitutionTable(BOOL warrior) {
    struct R {
        const char *score, *other, *warrior, *shock, *survival, *poison, *regeneration,
            *otherRegeneration, *note;
    };
    constexpr const char* kTwos = "All 1s rolled for Hit Dice are automatically considered 2s.";
    constexpr const char* kThrees =
        "All 1s and 2s rolled for Hit Dice are automatically considered 3s.";
    constexpr const char* kFours =
        "All 1s, 2s, and 3s rolled for Hit Dice are automatically considered 4s.";
    // The hit-dice notes start at 20; lower scores carry an empty note, which leaves blanks in the
    // row.
    static const R rows[] = {
        {"1", "-3", "-3", "25%", "30%", "-2", "Nil", "Nil", ""},
        {"2", "-2", "-2", "30%", "35%", "-1", "Nil", "Nil", ""},
        {"3", "-2", "-2", "35%", "40%", "0", "Nil", "Nil", ""},
        {"4", "-1", "-1", "40%", "45%", "0", "Nil", "Nil", ""},
        {"5", "-1", "-1", "45%", "50%", "0", "Nil", "Nil", ""},
        {"6", "-1", "-1", "50%", "55%", "0", "Nil", "Nil", ""},
        {"7", "0", "0", "55%", "60%", "0", "Nil", "Nil", ""},
        {"8", "0", "0", "60%", "65%", "0", "Nil", "Nil", ""},
        {"9", "0", "0", "65%", "70%", "0", "Nil", "Nil", ""},
        {"10", "0", "0", "70%", "75%", "0", "Nil", "Nil", ""},
        {"11", "0", "0", "75%", "80%", "0", "Nil", "Nil", ""},
        {"12", "0", "0", "80%", "85%", "0", "Nil", "Nil", ""},
        {"13", "0", "0", "85%", "90%", "0", "Nil", "Nil", ""},
        {"14", "0", "0", "88%", "92%", "0", "Nil", "Nil", ""},
        {"15", "+1", "+1", "90%", "94%", "0", "Nil", "Nil", ""},
        {"16", "+2", "+2", "95%", "96%", "0", "Nil", "Nil", ""},
        {"17", "+2", "+3", "97%", "98%", "0", "Nil", "Nil", ""},
        {"18", "+2", "+4", "99%", "100%", "0", "Nil", "Nil", ""},
        {"19", "+2", "+5", "99%", "100%", "+1", "Nil", "1/6 turns", ""},
        {"20", "+2", "+5", "99%", "100%", "+1", "1/6 turns", "1/5 turns", kTwos},
        {"21", "+2", "+6", "99%", "100%", "+2", "1/5 turns", "1/4 turns", kThrees},
        {"22", "+2", "+6", "99%", "100%", "+2", "1/4 turns", "1/3 turns", kThrees},
        {"23", "+2", "+6", "99%", "100%", "+3", "1/3 turns", "1/2 turns", kFours},
        {"24", "+2", "+7", "99%", "100%", "+3", "1/2 turns", "1/1 turn", kFours},
        {"25", "+2", "+7", "100%", "100%", "+4", "1/1 turn", "", kFours},
    };
    std::vector<CString> table;
    // The note starts at 56 for warriors and at 60 for others, so character 56 is blank in a
    // non-warrior's row, and DrawAbilities tests just that character. The longest note has 71
    // characters, and 60 + 71 gives the length of 131.
    for (const R& r : rows)
        table.push_back(FixedRow(131, {{0, 8, r.score},
                                       {8, 2, warrior ? r.warrior : r.other, true},
                                       {19, 7, r.shock},
                                       {26, 13, r.survival},
                                       {39, 7, r.poison},
                                       {46, 10, warrior ? r.regeneration : r.otherRegeneration},
                                       {warrior ? 56 : 60, 75, r.note}}));
    return table;
}

// Two hyphens stand for "no value" and are printed as they are. LeadingNumber is applied only to
// the score in these rows.
std::vector<CString> IntelligenceTable() {
    struct R {
        const char *score, *languages, *level, *chance, *spells, *immunity;
    };
    static const R rows[] = {
        {"1", "0", "--", "--", "--", "--"},
        {"2", "1", "--", "--", "--", "--"},
        {"3", "1", "--", "--", "--", "--"},
        {"4", "1", "--", "--", "--", "--"},
        {"5", "1", "--", "--", "--", "--"},
        {"6", "1", "--", "--", "--", "--"},
        {"7", "1", "--", "--", "--", "--"},
        {"8", "1", "--", "--", "--", "--"},
        {"9", "2", "4th", "35%", "6", "--"},
        {"10", "2", "5th", "40%", "7", "--"},
        {"11", "2", "5th", "45%", "7", "--"},
        {"12", "3", "6th", "50%", "7", "--"},
        {"13", "3", "6th", "55%", "9", "--"},
        {"14", "4", "7th", "60%", "9", "--"},
        {"15", "4", "7th", "65%", "11", "--"},
        {"16", "5", "8th", "70%", "11", "--"},
        {"17", "6", "8th", "75%", "14", "--"},
        {"18", "7", "9th", "85%", "18", "--"},
        {"19", "8", "9th", "95%", "All", "1st-level"},
        {"20", "9", "9th", "96%", "All", "1st - 2nd level"},
        {"21", "10", "9th", "97%", "All", "1st - 3rd level"},
        {"22", "11", "9th", "98%", "All", "1st - 4th level"},
        {"23", "12", "9th", "99%", "All", "1st - 5th level"},
        {"24", "15", "9th", "100%", "All", "1st - 6th level"},
        {"25", "20", "9th", "100%", "All", "1st - 7th level"},
    };
    std::vector<CString> table;
    // The immunity text comes last because its length varies: "--" ends exactly at 21, while
    // longer texts extend the row. The chance is right-aligned over four characters so that "35%"
    // and "100%" end at the same place.
    for (const R& r : rows)
        table.push_back(FixedRow(21, {{0, 2, r.score},
                                      {3, 2, r.languages},
                                      {6, 3, r.level},
                                      {10, 4, r.chance, true},
                                      {15, 3, r.spells},
                                      {19, 40, r.immunity}}));
    return table;
}

// The longest bonus list, for 25, has 47 characters and fits the 48 set aside from position 6, so
// it cannot reach the failure chance at 54.
std::vector<CString> WisdomTable() {
    struct R {
        const char *score, *defense, *bonus, *failure;
    };
    static const R rows[] = {
        {"1", "-6", "--", "80%"},
        {"2", "-4", "--", "60%"},
        {"3", "-3", "--", "50%"},
        {"4", "-2", "--", "45%"},
        {"5", "-1", "--", "40%"},
        {"6", "-1", "--", "35%"},
        {"7", "-1", "--", "30%"},
        {"8", "0", "--", "25%"},
        {"9", "0", " 0", "20%"},
        {"10", "0", " 0", "15%"},
        {"11", "0", " 0", "10%"},
        {"12", "0", " 0", "5%"},
        {"13", "0", "1-1st", "0%"},
        {"14", "0", "2-1st", "0%"},
        {"15", "+1", "2-1st, 1-2nd", "0%"},
        {"16", "+2", "2-1st, 2-2nd", "0%"},
        {"17", "+3", "2-1st, 2-2nd, 1-3rd", "0%"},
        {"18", "+4", "2-1st, 2-2nd, 1-3rd, 1-4th", "0%"},
        {"19", "+4", "3-1st, 2-2nd, 2-3rd, 1-4th", "0%"},
        {"20", "+4", "3-1st, 3-2nd, 2-3rd, 2-4th", "0%"},
        {"21", "+4", "3-1st, 3-2nd, 3-3rd, 2-4th, 1-5th", "0%"},
        {"22", "+4", "3-1st, 3-2nd, 3-3rd, 3-4th, 2-5th", "0%"},
        {"23", "+4", "4-1st, 3-2nd, 3-3rd, 3-4th, 2-5th, 1-6th", "0%"},
        {"24", "+4", "4-1st, 3-2nd, 3-3rd, 3-4th, 3-5th, 2-6th", "0%"},
        {"25", "+4", "4-1st, 3-2nd, 3-3rd, 3-4th, 3-5th, 3-6th, 1-7th", "0%"},
    };
    std::vector<CString> table;
    for (const R& r : rows) {
        // Up to 18 the immunity column holds two hyphens; above, the
        // immunities are appended by WisdomRow.
        const bool high = LeadingNumber(r.score) >= 19;
        // A high row must end at exactly 58 characters, since WisdomRow appends straight to its
        // end and the sheet reads immunities from position 58. Padding it to 60 would put two
        // blanks in front of the first immunity.
        table.push_back(FixedRow(high ? 58 : 60, {{0, 2, r.score},
                                                  {3, 2, r.defense, true},
                                                  {6, 48, r.bonus},
                                                  {54, 3, r.failure, true},
                                                  {58, 2, high ? "" : "--"}}));
    }
    return table;
}

// Columns are the score, the number of henchmen, the loyalty base and the reaction adjustment, in
// the order the sheet's headings use.
std::vector<CString> CharismaTable() {
    static const char* rows[][4] = {
        {"1", "0", "-8", "-7"},     {"2", "1", "-7", "-6"},     {"3", "1", "-6", "-5"},
        {"4", "1", "-5", "-4"},     {"5", "2", "-4", "-3"},     {"6", "2", "-3", "-2"},
        {"7", "3", "-2", "-1"},     {"8", "3", "-1", "0"},      {"9", "4", "0", "0"},
        {"10", "4", "0", "0"},      {"11", "4", "0", "0"},      {"12", "5", "0", "0"},
        {"13", "5", "0", "+1"},     {"14", "6", "+1", "+2"},    {"15", "7", "+3", "+3"},
        {"16", "8", "+4", "+5"},    {"17", "10", "+6", "+6"},   {"18", "15", "+8", "+7"},
        {"19", "20", "+10", "+8"},  {"20", "25", "+12", "+9"},  {"21", "30", "+14", "+10"},
        {"22", "35", "+16", "+11"}, {"23", "40", "+18", "+12"}, {"24", "45", "+20", "+13"},
        {"25", "50", "+20", "+14"},
    };
    std::vector<CString> table;
    // Left-aligned cells. The last one starts at 10, so a three-character value such as "+10"
    // makes the row 13 long, while shorter ones are padded to 12.
    for (const auto& r : rows)
        table.push_back(FixedRow(12, {{0, 2, r[0]}, {3, 2, r[1]}, {6, 3, r[2]}, {10, 3, r[3]}}));
    return table;
}

// Names are matched whole, so each spelling needs its own row, as "Sling bullet" and "Sling
// bullets" show.
std::vector<CString> RateOfFireTable() {
    static const char* rows[][2] = {
        {"Arquebus", "1/3"},
        {"Blowgun", "2/1"},
        {"Short bow", "2/1"},
        {"Long bow", "2/1"},
        {"Composite short bow", "2/1"},
        {"Composite long bow", "2/1"},
        {"Club", "1"},
        {"Hand crossbow", "1"},
        {"Light crossbow", "1"},
        {"Heavy crossbow", "1/2"},
        {"Dagger or Dirk", "2/1"},
        {"Dart", "3/1"},
        {"Hand or throwing axe", "1"},
        {"Harpoon", "1"},
        {"Javelin", "1"},
        {"Knife", "2/1"},
        {"Sling", "1"},
        {"Sling bullet", "1"},
        {"Sling bullets", "1"},
        {"Sling stone", "1"},
        {"Spear", "1"},
        {"Staff sling", "2/1"},
        {"Warhammer", "1"},
        {"Sword, Long +1", "1"},
        {"Dart +1", "3"},
        {"Bow +1, Composite Long", "2/1"},
        {"Bow +1, Composite Short", "2/1"},
        {"Bow +1, Long", "2/1"},
        {"Bow +1, Short", "2/1"},
        {"Crossbow of Speed, Hand", "2/1"},
        {"Crossbow of Speed, Heavy", "1/1"},
        {"Crossbow of Speed, Light", "2/1"},
    };
    std::vector<CString> table;
    // The longest names, such as "Crossbow of Speed, Heavy", fill all 24 characters. A longer one
    // would run towards the rate at 25 and be cut by the lookup, so it could never match.
    for (const auto& r : rows)
        table.push_back(FixedRow(28, {{0, 24, r[0]}, {25, 3, r[1]}}));
    return table;
}

// Values are the total experience at which a level begins, not the step from the level before.
// Columns start at 3, 13, 23, 33, 43 and 53, which XpForNextLevel repeats as its own constants.
std::vector<CString> ExperienceTable() {
    // Fighter, paladin and ranger, thief and bard, cleric, druid, wizards.
    static const char* rows[20][6] = {
        {"0", "0", "0", "0", "0", "0"},
        {"2000", "2250", "1250", "1500", "2000", "2500"},
        {"4000", "4500", "2500", "3000", "4000", "5000"},
        {"8000", "9000", "5000", "6000", "7500", "10000"},
        {"16000", "18000", "10000", "13000", "12500", "20000"},
        {"32000", "36000", "20000", "27500", "20000", "40000"},
        {"64000", "75000", "40000", "55000", "35000", "60000"},
        {"125000", "150000", "70000", "110000", "60000", "90000"},
        {"250000", "300000", "110000", "225000", "90000", "135000"},
        {"500000", "600000", "160000", "450000", "125000", "250000"},
        {"750000", "900000", "220000", "675000", "200000", "375000"},
        {"1000000", "1200000", "440000", "900000", "300000", "750000"},
        {"1250000", "1500000", "660000", "1125000", "750000", "1125000"},
        {"1500000", "1800000", "880000", "1350000", "1500000", "1500000"},
        {"1750000", "2100000", "1100000", "1575000", "3000000", "1875000"},
        {"2000000", "2400000", "1320000", "1800000", "3500000", "2250000"},
        {"2250000", "2700000", "1540000", "2025000", "500000*", "2625000"},
        {"2500000", "3000000", "1760000", "2250000", "1000000", "3000000"},
        {"2750000", "3300000", "1980000", "2475000", "1500000", "3375000"},
        {"3000000", "3600000", "2200000", "2700000", "2000000", "3750000"},
    };
    std::vector<CString> table;
    for (int level = 1; level <= 20; ++level) {
        // Kept in a named variable because the cell only borrows its characters, which must last
        // until FixedRow has copied them.
        const std::string number = std::to_string(level);
        const auto& r = rows[level - 1];
        table.push_back(FixedRow(62, {{0, 2, number.c_str()},
                                      {3, 9, r[0]},
                                      {13, 9, r[1]},
                                      {23, 9, r[2]},
                                      {33, 9, r[3]},
                                      {43, 9, r[4]},
                                      {53, 9, r[5]}}));
    }
    return table;
}

} // namespace

// Walks the table itself instead of using FindByKey, because a score of 18 has several rows and
// the exceptional value decides between them.
BOOL CSheetRuleTables::StrengthRow(int strength, int exceptional, CString& row) {
    for (const CString& candidate : StrengthTable()) {
        if (Key(candidate) != strength)
            continue;
        // A row without a range has blanks here, so both bounds read as 0.
        const long long low = LeadingNumber(candidate.Mid(3, 3));
        const long long high = LeadingNumber(candidate.Mid(7, 3));
        // With 18 and 76, the plain row (0 to 0), 1 to 50 and 51 to 75 are passed over and 76 to
        // 90 is taken. A non-zero exceptional value with any score other than 18 fits no bounds
        // and gives FALSE.
        if (exceptional == 0 || (exceptional >= low && exceptional <= high)) {
            row = candidate;
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CSheetRuleTables::DexterityRow(int dexterity, CString& row) {
    return FindByKey(DexterityTable(), dexterity, row);
}

// The flag shapes the row as well as its values, so whoever reads the note must allow for its two
// starting positions.
BOOL CSheetRuleTables::ConstitutionRow(int constitution, BOOL warrior, CString& row) {
    return FindByKey(ConstitutionTable(warrior), constitution, row);
}

BOOL CSheetRuleTables::IntelligenceRow(int intelligence, CString& row) {
    return FindByKey(IntelligenceTable(), intelligence, row);
}

BOOL CSheetRuleTables::WisdomRow(int wisdom, CString& row) {
    // Must succeed before anything is appended; otherwise the immunities would be added to
    // whatever the caller's string already held.
    if (!FindByKey(WisdomTable(), wisdom, row))
        return FALSE;
    // Entries after the first begin with a comma because they continue the list. Entry 0 belongs
    // to a score of 19 and entry 6 to 25.
    static const char* immunities[] = {
        "cause fear, charm person, command, friends, hypnotism",
        ", forget, hold person, ray of enfeeblement, scare",
        ", fear",
        ", charm monster, confusion, emotion, fumble, suggestion",
        ", chaos, feeblemind, hold monster, magic jar, quest",
        ", geas, mass suggestion, rod of rulership",
        ", antipathy/sympathy, death spell, mass charm",
    };
    // Immunities add up: a score of 21 passes the thresholds 19, 20 and 21 and gets the first
    // three entries, in order.
    for (int threshold = 19; threshold <= 25; ++threshold)
        if (wisdom >= threshold)
            row += immunities[threshold - 19];
    return TRUE;
}

BOOL CSheetRuleTables::CharismaRow(int charisma, CString& row) {
    return FindByKey(CharismaTable(), charisma, row);
}

BOOL CSheetRuleTables::RateOfFire(CString& name, CString& rate) {
    // Happens before the search, so the caller's name is trimmed even when no weapon matches.
    name.Trim();
    for (const CString& row : RateOfFireTable()) {
        // The row pads names with blanks, which have to go before the comparison. It is an exact
        // match apart from case, so "Long bow +1" does not find "Long bow".
        CString weapon = row.Left(24);
        weapon.Trim();
        if (weapon.CompareNoCase(name.c_str()) == 0) {
            // The rate keeps the row's padding: a rate of "1" comes back followed by two blanks.
            rate = row.Mid(25);
            return TRUE;
        }
    }
    return FALSE;
}

// Finds the row of the following level, reads the class's column and subtracts the experience
// held. A Cleric at level 3 with 4000 points gets row 4, column 33, a goal of 6000 and the text
// "2000".
BOOL CSheetRuleTables::XpForNextLevel(int level, CString className, CString& text, int experience) {
    // Held in a local because `row` points into it until the goal has been read.
    const std::vector<CString> table = ExperienceTable();
    // Widened before adding, so the largest int level does not overflow.
    const long long target = static_cast<long long>(level) + 1;
    const CString* row = nullptr;
    // The table ends at 20, so level 19 and anything above are measured against the last row.
    if (target >= 20)
        row = &table.back();
    else
        for (const CString& candidate : table)
            if (Key(candidate) == target)
                row = &candidate;
    className.Trim();
    // The default is the wizards' column, so any class name not listed below, including an empty
    // one, is counted there.
    int column = 53;
    if (className.CompareNoCase("Fighter") == 0)
        column = 3;
    else if (className.CompareNoCase("Paladin") == 0 || className.CompareNoCase("Ranger") == 0)
        column = 13;
    else if (className.CompareNoCase("Thief") == 0 || className.CompareNoCase("Bard") == 0)
        column = 23;
    else if (className.CompareNoCase("Cleric") == 0)
        column = 33;
    else if (className.CompareNoCase("Druid") == 0)
        column = 43;
    // Without a row the goal is 0, so the text still becomes "0" while the result is FALSE.
    const long long goal = row ? LeadingNumber(row->Mid(column, 9)) : 0;
    // Clamped so that a character already past the goal shows 0 and not a negative number. The
    // subtraction is done in long long.
    const long long needed = std::max(0LL, goal - experience);
    text = std::to_string(needed).c_str();
    return row != nullptr;
}
