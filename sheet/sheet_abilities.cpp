// Sections 1 to 3: the heading and personal information, the ability scores
// with their table rows, and the saving throws.

#include "sheet/character_sheet.h"
#include "sheet/rule_tables.h"

namespace {

// One ability's block: its columns, the two heading lines per column and
// where each value lies in the table row (start, length; -1: to the end;
// no value for a start of -1).
struct AbilityColumn {
    const char* first;
    const char* second;
    // Must equal the start of the matching cell in the rule table's FixedRow call; nothing checks
    // that the two agree.
    int at;
    int length;
};
struct AbilityLayout {
    const char* title;
    // Handed to SetColumns as they are. Unused trailing entries repeat 7.0, and for Wisdom the
    // last one is the right-hand limit of the wrapped immunities.
    double columns[8];
    // Entries left out of an initializer are zeroed, so their headings are null; the drawing loops
    // rely on that to skip them.
    AbilityColumn cells[8];
};

// Shares its value with kNone, but the two never meet: this one is compared with a length, the
// other with a start.
constexpr int kToEnd = -1;
constexpr int kNone = -1;

// In the order Strength to Charisma, which the scores array and the switch in DrawAbilities also
// follow. Three Wisdom columns have no start because that row is wrapped and placed by separate
// code.
const AbilityLayout kAbilities[6] = {
    {"Strength:",
     {1.0, 1.5, 2.5, 3.5, 4.4, 5.1, 5.7, 6.6},
     {{"Ability", "Score", kNone, 0},
      {"Hit", "Probability", 11, 8},
      {"Damage", "Adjustment", 19, 8},
      {"Weight", "Allowance", 27, 8},
      {"Maximum", "Press", 35, 8},
      {"Open", "Doors", 43, 8},
      {"Bend Bars/", "Lift Gates", 51, 3},
      {"", "Notes", 59, kToEnd}}},
    {"Dexterity:",
     {1.0, 1.5, 2.5, 4.0, 7.0, 7.0, 7.0, 7.0},
     {{"Ability", "Score", kNone, 0},
      {"Reaction", "Adjustment", 8, 2},
      {"Missile", "Attack Adjustment", 24, 2},
      {"Defense", "Adjustment", 40, 2}}},
    {"Constitution:",
     {1.0, 1.5, 2.5, 3.5, 4.5, 5.0, 7.0, 7.0},
     {{"Ability", "Score", kNone, 0},
      {"Hit Point", "Adjustment", 8, 2},
      {"System", "Shock", 19, 3},
      {"Resurrection", "Survival", 26, 3},
      {"Poison", "Save", 39, 3},
      {"", "Regeneration", 46, 10}}},
    {"Intelligence:",
     {1.0, 1.5, 2.5, 3.0, 4.0, 5.5, 7.0, 7.0},
     {{"Ability", "Score", kNone, 0},
      {"Number of", "Languages", 3, 2},
      {"Spell", "Level", 6, 3},
      {"Chance to", "Learn Spell", 10, 4},
      {"Maximum Number", "of Spells/Level", 15, 3},
      {"Illusion", "Immunity", 19, kToEnd}}},
    {"Wisdom:",
     {1.0, 1.5, 3.0, 3.5, 4.5, 7.0, 7.0, 7.0},
     {{"Ability", "Score", kNone, 0},
      {"Magical Defense", "Adjustment", 3, 2},
      {"Bonus", "Spells", kNone, 0},
      {"Chance of", "Spell Failure", kNone, 0},
      {"Spell", "Immunity", kNone, 0}}},
    {"Charisma:",
     {1.0, 1.5, 3.0, 4.0, 7.0, 7.0, 7.0, 7.0},
     {{"Ability", "Score", kNone, 0},
      {"Maximum Number", "of Henchmen", 3, 2},
      {"Loyalty", "Base", 6, 3},
      {"Reaction", "Adjustment", 10, 3}}},
};

CString Slice(const CString& text, int at, int length) {
    // A row can be shorter than a column's start, in which case the value is simply empty.
    if (at >= text.GetLength())
        return CString();
    return length == kToEnd ? text.Mid(at) : text.Mid(at, length);
}

} // namespace

// Also prepares state for later: it sets m_nClassCount from the class text and, for several
// classes, splits the names into m_strClassNames.
void CCharacterSheet::DrawPersonalInfo() {
    SelectSheetFont(&m_fonts.heading);
    SetColumns(1.0, 3.0, 4.0, 6.0, 7.0, 7.0, 7.0, 7.0);
    // Only the drawing depends on the output DC. The move down below happens either way, so the
    // layout stays the same.
    if (m_pOutputDC) {
        SetSheetTextColor(SheetColor(kTitle1));
        int x = m_nColumns[0];
        TextHere(x, "Thalondar 2");
        x += TextWidth("Thalondar 2");
        // Larger values of m_nCurrentLine lie higher on the page, so adding lifts the "nd".
        // Keeping the truncated int lets the same amount be taken off again, which puts the rest
        // of the heading back on its line.
        const int raise = static_cast<int>(m_nLineHeight * 0.2);
        m_nCurrentLine += raise;
        SelectSheetFont(&m_fonts.superscript);
        TextHere(x, "nd");
        // Measured while the superscript font is still selected, as the width depends on the font.
        x += TextWidth("nd");
        SelectSheetFont(&m_fonts.heading);
        m_nCurrentLine -= raise;
        TextHere(x, " Edition Character Record");
        SetSheetTextColor(SheetColor(kPlain));
    }
    LinesDown(2.5);
    // Taken before the half-line step, so the box's top edge sits a little above the first row of
    // text.
    m_nSectionTop = m_nCurrentLine;
    SelectSheetFont(&m_fonts.body);
    SetColumns(1.0, 3.25, 4.4, 6.5, 7.0, 7.0, 7.0, 7.0);
    LinesDown(0.5);

    // A name wider than its column breaks inside it, clear of "Race:"; the
    // row goes on below as far as the name does.
    const int nameLines = TwoTextsWithin(m_nColumns[0], "Name: ", m_record.GetName(),
                                         m_nColumns[1] - m_nAveCharWidth);
    TwoTexts(m_nColumns[1], "Race: ", m_record.GetRace());
    TwoTexts(m_nColumns[2], "Class: ", m_strClassText);
    // Classes are separated by slashes, so "Fighter/Mage/Thief" has two slashes and counts as
    // three classes; an empty text counts as one.
    int slashes = 0;
    for (int i = 0; i < m_strClassText.GetLength(); ++i)
        slashes += m_strClassText[i] == '/';
    // At most four classes: the print state holds four levels and names.
    m_nClassCount = std::min(1 + slashes, 4);
    CString levels;
    levels.Format("%d", m_nLevels[0]);
    for (int k = 1; k < m_nClassCount; ++k)
        levels.AppendFormat("/%d", m_nLevels[k]);
    TwoTexts(m_nColumns[3], "Level: ", levels);
    // Other rows step down a fixed two lines; this one adds the count returned for the name so
    // that the next row clears a broken name.
    LinesDown(nameLines + 1);

    SetColumns(1.0, 2.0, 3.25, 4.5, 5.5, 7.0, 7.0, 7.0);
    TwoTexts(m_nColumns[0], "Gender: ", m_record.GetGender());
    CString text;
    text.Format("%2d\"", m_record.GetHeight());
    TwoTexts(m_nColumns[1], "Height: ", text);
    text.Format("%2d lbs.", m_record.GetWeight());
    TwoTexts(m_nColumns[2], "Weight: ", text);
    LabelInt(m_nColumns[3], "Age: ", m_record.GetAge());
    TwoTexts(m_nColumns[4], "Alignment: ", m_record.GetAlignment());
    LinesDown(2);

    SetColumns(1.0, 3.25, 5.5, 7.0, 7.0, 7.0, 7.0, 7.0);
    LabelInt(m_nColumns[0], "Current Hit Points: ", m_record.GetHitPoints());
    LabelInt(m_nColumns[1], "Maximum Hit Points: ", m_record.GetMaxHitPoints());
    LabelInt(m_nColumns[2], "Armor Class: ", m_record.GetArmorClass());
    LinesDown(2);

    SetColumns(1.0, 3.25, 7.0, 7.0, 7.0, 7.0, 7.0, 7.0);
    LabelInt(m_nColumns[0], "Experience Points: ", m_record.GetExperience());
    CString needed;
    if (m_nClassCount == 1) {
        CSheetRuleTables::XpForNextLevel(m_nLevels[0], m_strClassText, needed,
                                         m_record.GetExperience());
        needed.TrimLeft();
    } else {
        // Experience is split evenly with the remainder dropped. For "Fighter/Thief" at levels 3
        // and 4 with 12000 points, each share is 6000, the goals are 8000 and 10000, and the text
        // becomes "2000/4000".
        const int share = m_record.GetExperience() / m_nClassCount;
        CString rest = m_strClassText;
        for (int k = 0; k < m_nClassCount; ++k) {
            const int slash = rest.Find('/');
            const CString part = slash < 0 ? rest : rest.Left(slash);
            // Cuts off the piece just read. After the last slash the remainder is empty, and
            // pieces beyond the class count are never looked at.
            rest = slash < 0 ? CString() : rest.Mid(slash + 1);
            m_strClassNames[k] = part;
            CString text;
            // The result can be ignored because the text is set even when no row is found.
            CSheetRuleTables::XpForNextLevel(m_nLevels[k], part, text, share);
            text.Trim();
            if (k > 0)
                needed += "/";
            needed += text;
        }
    }
    TwoTexts(m_nColumns[1], "Experience Points needed for next level: ", needed);
    m_nSectionBottom = m_nCurrentLine;
    DrawSectionBox("Personal Information ", &m_fonts.boxTitle);
    LinesDown(3);
}

void CCharacterSheet::DrawAbilities() {
    const CCharRecord& r = m_record;
    // Indexed by the same number as kAbilities, so the order must not differ.
    const int scores[6] = {r.GetStrength(),     r.GetDexterity(), r.GetConstitution(),
                           r.GetIntelligence(), r.GetWisdom(),    r.GetCharisma()};
    SetColumns(1.0, 1.5, 2.5, 3.5, 4.4, 5.1, 5.7, 6.6);
    m_nSectionTop = m_nCurrentLine;
    LinesDown(0.5);
    for (int a = 0; a < 6; ++a) {
        const AbilityLayout& layout = kAbilities[a];
        SelectSheetFont(&m_fonts.times10Bold);
        SetSheetTextColor(SheetColor(kTitle2));
        // For later abilities this still uses the previous one's columns, which is harmless only
        // because every layout starts at 1.0.
        TextHere(m_nColumns[0], layout.title);
        LinesDown(1);
        const double* c = layout.columns;
        if (a > 0)
            SetColumns(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]);
        SelectSheetFont(&m_fonts.body);
        SetSheetTextColor(SheetColor(kPrompt));
        for (int k = 0; k < 8; ++k)
            if (layout.cells[k].first && *layout.cells[k].first)
                TextHere(m_nColumns[k], layout.cells[k].first);
        LinesDown(1);
        SelectSheetFont(&m_fonts.underlined);
        for (int k = 0; k < 8; ++k)
            if (layout.cells[k].second)
                TextHere(m_nColumns[k], layout.cells[k].second);
        LinesDown(1);
        SetSheetTextColor(SheetColor(kValue));
        SelectSheetFont(&m_fonts.body);

        CString score;
        score.Format("%d", scores[a]);
        const int exceptional = r.GetExceptionalStrength();
        // Only Strength carries the suffix: 76 is added as "/76", and 100 is written "/00".
        if (a == 0 && exceptional != 0) {
            if (exceptional == 100)
                score += "/00";
            else
                score.AppendFormat("/%d", exceptional);
        }
        BOOL found = FALSE;
        switch (a) {
        case 0:
            found = CSheetRuleTables::StrengthRow(scores[a], exceptional, m_strWork);
            break;
        case 1:
            found = CSheetRuleTables::DexterityRow(scores[a], m_strWork);
            break;
        case 2:
            found = CSheetRuleTables::ConstitutionRow(scores[a], m_bWarrior, m_strWork);
            break;
        case 3:
            found = CSheetRuleTables::IntelligenceRow(scores[a], m_strWork);
            break;
        case 4:
            found = CSheetRuleTables::WisdomRow(scores[a], m_strWork);
            break;
        default:
            found = CSheetRuleTables::CharismaRow(scores[a], m_strWork);
            break;
        }
        // Leaves just the headings for this ability. m_strWork may still hold the previous
        // ability's row, so it must not be drawn.
        if (!found)
            continue;
        // Values are centred under the second heading line, which is why a cell without one cannot
        // be passed here.
        const auto centred = [&](int k, const CString& value) {
            TextHere(m_nColumns[k] + CenterUnder(layout.cells[k].second, value), value);
        };
        centred(0, score);
        // Both tests are needed: a zeroed cell has a start of 0, which is not kNone, and only its
        // null heading rules it out.
        for (int k = 1; k < 8; ++k)
            if (layout.cells[k].second && layout.cells[k].at != kNone)
                centred(k, Slice(m_strWork, layout.cells[k].at, layout.cells[k].length));
        // Character 56 is filled only when a warrior's row has a note; a non-warrior's note starts
        // at 60 and so is not printed.
        if (a == 2 && Slice(m_strWork, 56, 1) != " " && !Slice(m_strWork, 56, 1).IsEmpty()) {
            // A warrior's hit-dice note.
            LinesDown(1);
            TextHere(m_nColumns[0], Slice(m_strWork, 56, kToEnd));
        }
        if (a == 4) {
            // Two blocks of text hang from this row side by side, so its top is kept to return to
            // and the lowest point reached is tracked.
            m_nRowTop = m_nLowestLine = m_nCurrentLine;
            WrapText(Slice(m_strWork, 6, 47), m_nColumns[2], m_nColumns[3] - m_nAveCharWidth);
            // Lower on the page means a smaller value, so min picks the deeper of the two.
            m_nLowestLine = std::min(m_nLowestLine, m_nCurrentLine);
            m_nCurrentLine = m_nRowTop;
            centred(3, Slice(m_strWork, 54, 3));
            // A hyphen marks the "--" of scores up to 18. The appended immunities begin with a
            // letter and are wrapped instead.
            if (Slice(m_strWork, 58, 1) == "-") {
                centred(4, Slice(m_strWork, 58, 2));
                LinesDown(2);
            } else {
                WrapText(Slice(m_strWork, 58, kToEnd), m_nColumns[4], m_nColumns[7]);
            }
            // Goes on below whichever is longer, the bonus spells or the immunities, so the next
            // title overlaps neither.
            m_nCurrentLine = std::min(m_nLowestLine, m_nCurrentLine);
        } else {
            LinesDown(a == 5 ? 1 : 2);
        }
    }
    // The loop has already moved one line past the last text, so a line height is added back to
    // bring the bottom level with it.
    m_nSectionBottom = m_nCurrentLine + m_nLineHeight;
    DrawSectionBox("Abilities ", &m_fonts.boxTitle);
    LinesDown(2);
}

void CCharacterSheet::DrawSavingThrows() {
    // Section top and bottom are both set before DrawSectionBox is called, as in the other two
    // sections.
    m_nSectionTop = m_nCurrentLine;
    LinesDown(0.5);
    // Columns 0 and 1 share the left edge; the labels use 1 and 2 as a two-column grid.
    SetColumns(1.0, 1.0, 4.0, 7.0, 7.0, 7.0, 7.0, 7.0);
    SelectSheetFont(&m_fonts.body);
    LabelInt(m_nColumns[1],
             "Paralyzation, Poison or Death Magic: ", m_record.GetSaveParalyzation());
    LabelInt(m_nColumns[2], "Breath Weapon: ", m_record.GetSaveBreathWeapon());
    LinesDown(2);
    LabelInt(m_nColumns[1], "Petrifaction or Polymorph: ", m_record.GetSavePetrification());
    LabelInt(m_nColumns[2], "Spells: ", m_record.GetSaveSpell());
    LinesDown(2);
    LabelInt(m_nColumns[1], "Rod, Staff, or Wand: ", m_record.GetSaveRodStaffWand());
    // No step down follows the last label, so the bottom is the current line itself, without the
    // correction DrawAbilities needs.
    m_nSectionBottom = m_nCurrentLine;
    DrawSectionBox("Saving Throws ", &m_fonts.boxTitle);
}
