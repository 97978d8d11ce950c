// Sections 5 and 6: proficiencies and skills, and the thief, bard or
// ranger skills with their adjustment for the armour worn.

#include "records/catalogue_item.h"
#include "sheet/character_sheet.h"

#include <algorithm>
#include <cctype>

namespace {

// The modifier stays text because it is printed as it stands; the blank in " 0" gives it the same
// two characters as "-1".
struct NonweaponProficiency {
    const char* name;
    const char* ability;
    const char* modifier;
};

// The nonweapon proficiencies with their governing ability and check modifier.
constexpr NonweaponProficiency kNonweaponProficiencies[] = {
    {"Agriculture", "INT", " 0"},
    {"Animal Handling", "WIS", "-1"},
    {"Animal Training", "WIS", " 0"},
    {"Artistic Ability", "WIS", " 0"},
    {"Blacksmithing", "STR", " 0"},
    {"Brewing", "INT", " 0"},
    {"Carpentry", "STR", " 0"},
    {"Cobbling", "DEX", " 0"},
    {"Cooking", "INT", " 0"},
    {"Dancing", "DEX", " 0"},
    {"Direction Sense", "WIS", "+1"},
    {"Etiquette", "CHA", " 0"},
    {"Fire-building", "WIS", "-1"},
    {"Fishing", "WIS", "-1"},
    {"Heraldry", "INT", " 0"},
    {"Languages, Modern", "INT", " 0"},
    {"Leatherworking", "INT", " 0"},
    {"Mining", "WIS", "-3"},
    {"Pottery", "DEX", "-2"},
    {"Riding, Airborne", "WIS", "-2"},
    {"Riding, Land based", "WIS", "+3"},
    {"Rope Use", "DEX", " 0"},
    {"Seamanship", "DEX", "+1"},
    {"Seamstress/Tailor", "DEX", "-1"},
    {"Singing", "CHA", " 0"},
    {"Stonemasonry", "STR", "-2"},
    {"Swimming", "STR", " 0"},
    {"Weather Sense", "WIS", "-1"},
    {"Weaving", "INT", "-1"},
    {"Ancient History", "INT", "-1"},
    {"Animal Lore", "INT", " 0"},
    {"Appraising", "INT", " 0"},
    {"Astrology", "INT", " 0"},
    {"Blind-Fighting", "NA", "NA"},
    {"Charioteering", "DEX", "+2"},
    {"Disguise", "CHA", "-1"},
    {"Endurance", "CON", " 0"},
    {"Engineering", "INT", "-3"},
    {"Forgery", "DEX", "-1"},
    {"Gaming", "CHA", " 0"},
    {"Gem Cutting", "DEX", "-2"},
    {"Healing", "WIS", "-2"},
    {"Herbalism", "INT", "-2"},
    {"Hunting", "WIS", "-1"},
    {"Juggling", "DEX", "-1"},
    {"Jumping", "STR", " 0"},
    {"Languages", "INT", " 0"},
    {"Local History", "CHA", " 0"},
    {"Mountaineering", "NA", "NA"},
    {"Musical Instrument", "DEX", "-1"},
    {"Navigation", "INT", "-2"},
    {"Reading/Writing", "INT", "+1"},
    {"Reading Lips", "INT", "-2"},
    {"Religion", "WIS", " 0"},
    {"Running", "CON", "-6"},
    {"Set Snares", "DEX", "-1"},
    {"Spellcraft", "INT", "-2"},
    {"Survival", "INT", " 0"},
    {"Tightrope Walking", "DEX", " 0"},
    {"Tracking", "WIS", " 0"},
    {"Tumbling", "DEX", " 0"},
    {"Ventriloquism", "INT", "-2"},
    {"Weaponsmithing", "INT", "-3"},
    {"Armorer", "INT", "-2"},
    {"Bowyer/Fetcher", "DEX", "-1"},
    {"Bowyer", "DEX", "-1"},
    {"Fetcher", "DEX", "-1"},
};
// A row added to or removed from the table must change this count too.
static_assert(std::size(kNonweaponProficiencies) == 67);

// Ranger move silently and hide in shadows by level 1-16.
constexpr int kRangerSkills[16][2] = {{15, 10}, {21, 15}, {27, 20}, {33, 25}, {40, 31}, {47, 37},
                                      {55, 43}, {62, 49}, {70, 56}, {78, 63}, {86, 70}, {94, 77},
                                      {99, 85}, {99, 93}, {99, 99}, {99, 99}};

// Armour penalties on PP, OL, F/RT, MS, HS, DN, CW (read languages never).
void Subtract(int (&skills)[CCharacterSheet::kThiefSkillCount], const int (&amounts)[7]) {
    // The eighth skill is left alone. Values may fall below 0 here; DrawRogueSkills brings them
    // into range after all subtractions.
    for (int i = 0; i < 7; ++i)
        skills[i] -= amounts[i];
}

// Drops a leading count or blanks: "2 Cooking" and " Cooking" become "Cooking".
CString WithoutLeadingCount(CString text) {
    // Digits and blanks go one at a time, so "12 Cooking" loses three characters. The length test
    // keeps the last character, so "2" stays "2". The casts are needed because isdigit and isspace
    // are undefined for negative char values.
    while (text.GetLength() >= 2 && (std::isdigit(static_cast<unsigned char>(text[0])) ||
                                     std::isspace(static_cast<unsigned char>(text[0]))))
        text = text.Mid(1);
    return text;
}

CString Percent(int value) {
    CString text;
    text.Format("%d%c", value, '%');
    return text;
}

} // namespace

// DrawRogueSkills applies this at most once a run, however many worn pieces are armour, and on top
// of the penalties chosen by name: pick pockets at 60 in elven chain of kind "armor" ends at 60 -
// 20 - 5 = 35.
void CCharacterSheet::RemoveNoArmorBonus() {
    Subtract(m_thiefSkills, {5, 0, 0, 10, 5, 0, 10});
}
void CCharacterSheet::ApplyElvenChainPenalty() {
    Subtract(m_thiefSkills, {20, 5, 5, 10, 10, 5, 20});
}
void CCharacterSheet::ApplyLeatherPenalty() {
    Subtract(m_thiefSkills, {30, 10, 10, 20, 20, 10, 30});
}
void CCharacterSheet::ApplyMailPenalty() {
    Subtract(m_thiefSkills, {25, 10, 10, 15, 15, 5, 25});
}

// On a match fills in both texts and returns TRUE. Otherwise both stay as the caller set them,
// which DrawProficiencies uses to print blanks for names not in the table.
BOOL CCharacterSheet::NonweaponProficiencyInfo(CString name, CString& ability, CString& modifier) {
    // CollapseRepeats may have put a count before the name, so "2 Cooking" has to be looked up as
    // "Cooking".
    name = WithoutLeadingCount(name);
    // The wizards store some names with other capitals ("Fire-Building").
    for (const NonweaponProficiency& row : kNonweaponProficiencies)
        if (name.CompareNoCase(row.name) == 0) {
            ability = row.ability;
            modifier = row.modifier;
            return TRUE;
        }
    return FALSE;
}

// Rewrites the list in place, turning neighbouring equal entries into one with a count. Equal
// entries apart from each other are not joined: A, A, B, A becomes "2 A", B, A.
void CCharacterSheet::CollapseRepeats(CStringArray& list) {
    CStringArray kept;
    // Empty entries go first, so that one between two equal names does not split their run.
    for (const CString& entry : list)
        if (!entry.IsEmpty())
            kept.Add(entry);
    list.RemoveAll();
    // The step is the length of the run, added at the end of the body, so an entry already counted
    // is not visited again.
    for (int i = 0; i < kept.GetSize();) {
        int run = 1;
        while (i + run < kept.GetSize() && kept[i + run] == kept[i])
            ++run;
        if (run == 1) {
            list.Add(kept[i]);
        } else {
            // The count goes after the leading blanks to keep the indentation: three times "
            // Cooking" becomes "  3 Cooking".
            CString bare = kept[i];
            bare.TrimLeft(' ');
            const CString blanks = kept[i].Left(kept[i].GetLength() - bare.GetLength());
            CString entry;
            entry.Format(run < 10 ? "%s%1d %s" : "%s%2d %s", blanks, run, bare);
            list.Add(entry);
        }
        i += run;
    }
}

// Prints the proficiency lists as columns that start at one row top and may end at different
// depths. The lowest end is tracked in m_nLowestLine, and the section continues from there.
void CCharacterSheet::DrawProficiencies() {
    SelectSheetFont(&m_fonts.arial11Bold);
    SetSheetTextColor(SheetColor(kTitle1));
    SetColumns(1.0, 3.0, 5.0, 6.5, 7.0, 7.0, 7.0, 7.0);
    TextHere(m_nColumns[0], "Proficiencies and/or Skills:");
    LinesDown(2);
    SelectSheetFont(&m_fonts.arial10Underlined);
    SetSheetTextColor(SheetColor(kPrompt));
    TextHere(m_nColumns[0], "Weapon Proficiencies:");
    TextHere(m_nColumns[1], "Weapon Specializations:");
    // This one setting decides both the headings and which lists are printed below them.
    const bool nonweapon = m_record.GetSkillSystem().CompareNoCase("Nonweapon") == 0;
    if (nonweapon) {
        TextHere(m_nColumns[2], "Non-Weapon Proficiencies:");
    } else {
        TextHere(m_nColumns[2], "Languages:");
        TextHere(m_nColumns[3], "Secondary Skills:");
    }
    SelectSheetFont(&m_fonts.pageNumber);
    SetSheetTextColor(SheetColor(kValue));
    LinesDown(1);
    m_nRowTop = m_nLowestLine = m_nCurrentLine;
    // Prints a list downwards from the shared row top, whatever line the column before it ended
    // on.
    const auto column = [this](int k, const CStringArray& entries) {
        m_nCurrentLine = m_nRowTop;
        for (const CString& entry : entries) {
            TextHere(m_nColumns[k], entry);
            LinesDown(1);
        }
        // Lines run into negative y, so the smaller value is the lower one.
        m_nLowestLine = std::min(m_nLowestLine, m_nCurrentLine);
    };
    column(0, *m_record.GetWeaponProficiencies());
    // The heading stands for every class, but entries are printed for fighters alone.
    if (m_flags.m_nFighter)
        column(1, *m_record.GetWeaponSpecializations());
    m_nCurrentLine = m_nRowTop;
    if (nonweapon) {
        CStringArray names;
        for (const CString& entry : *m_record.GetNonweaponProficiencies()) {
            // The cut to 34 characters comes before the trimming, so leading blanks count towards
            // the 34.
            CString name = entry.Left(34);
            name.Trim();
            // Stored counts must go before the repeats are collapsed: neighbouring "1 Cooking" and
            // "2 Cooking" then compare equal and print as "2 Cooking", the number of entries.
            names.Add(WithoutLeadingCount(name));
        }
        CollapseRepeats(names);
        // The column headings take a line of their own, so the names start one line lower than the
        // weapon lists beside them.
        SelectSheetFont(&m_fonts.arial10Bold);
        SetSheetTextColor(SheetColor(kPrompt));
        TextHere(m_nColumns[2], "Name");
        TextHere(m_nColumns[3], "Abl.");
        TextHere(m_nColumns[4], "Mod.");
        LinesDown(1);
        SelectSheetFont(&m_fonts.pageNumber);
        SetSheetTextColor(SheetColor(kValue));
        for (CString name : names) {
            name.Trim();
            if (name.IsEmpty())
                continue;
            // These blanks are what gets printed when the lookup finds no row.
            CString ability = "   ", modifier = "  ";
            NonweaponProficiencyInfo(name, ability, modifier);
            TextHere(m_nColumns[2], name);
            TextHere(m_nColumns[3], ability);
            TextHere(m_nColumns[4], modifier);
            LinesDown(1);
        }
        m_nLowestLine = std::min(m_nLowestLine, m_nCurrentLine);
    } else {
        // In secondary-skill mode the secondary skills hold the languages.
        column(2, *m_record.GetSecondarySkills());
        // In this mode the nonweapon list supplies the entries under "Secondary Skills:".
        column(3, *m_record.GetNonweaponProficiencies());
    }
    m_nCurrentLine = m_nLowestLine;
    // Nothing else goes onto the rest of this page.
    const long long floor = static_cast<long long>(PageBottom()) + 4LL * m_nLineHeight;
    // Moves down to four lines above the page bottom, and not up if the lists already reach lower:
    // with the bottom at -15000 and a line height of 230, a current line of -6000 becomes -14080.
    if (m_nCurrentLine > floor)
        m_nCurrentLine = static_cast<int>(floor);
}

// Prints two boxes side by side, base values on the left and adjusted ones on the right, for one
// class group: thief goes before bard and bard before ranger, so a thief who is also a ranger gets
// the thief boxes. With none of the three nothing is drawn and the current line stays.
void CCharacterSheet::DrawRogueSkills() {
    const bool thief = m_flags.m_nThief != 0, bard = m_flags.m_nBard != 0;
    if (!thief && !bard && !m_flags.m_nRanger)
        return;
    SetColumns(1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 7.0);
    SelectSheetFont(&m_fonts.heading);
    SetSheetTextColor(SheetColor(kTitle1));
    TextHere(m_nColumns[0], thief || bard ? "Rogue Skills:" : "Ranger Skills:");
    LinesDown(2.5);
    SelectSheetFont(&m_fonts.body);
    SetSheetTextColor(SheetColor(kValue));
    // The row top is kept before the half line of space, so that the right box can start at the
    // same height as the left.
    m_nSectionTop = m_nRowTop = m_nCurrentLine;
    LinesDown(0.5);
    const CCharRecord& r = m_record;
    // Two rows of labels and values at columns 0 to 3.
    const auto block = [this](const char* const(&labels)[8], const int(&values)[8], int count) {
        // The count must be even and at least 2, as half of it is the row length: with 8 the fifth
        // entry opens the second row at column 0, with 4 the third does. The current line is left
        // on the second row, which callers store as the section bottom.
        for (int i = 0; i < count; ++i) {
            if (i == count / 2)
                LinesDown(2);
            TwoTexts(m_nColumns[i % (count / 2)], labels[i], Percent(values[i]));
        }
    };
    const auto rightBlock = [this]() {
        // The left box ends at 4824 + 864 = 5688, from its last column of 3.6 inches, and this one
        // begins at 6120 - 144 = 5976, so 288 twips stay free between them. Changing either set of
        // columns can make the frames overlap.
        SetColumns(4.5, 5.3, 6.1, 6.9, 7.0, 7.0, 7.0, 7.0);
        m_nCurrentLine = m_nRowTop;
        m_nSectionTop = m_nCurrentLine;
        LinesDown(0.5);
    };
    if (thief) {
        static const char* const labels[8] = {
            "PP: ", "F/R T: ", "HS: ", "CW: ", "OL: ", "MS: ", "DN: ", "RL: "};
        SetColumns(1.0, 1.8, 2.6, 3.4, 3.6, 3.6, 3.6, 3.6);
        // Listed in the order of the labels, which differs from the order of m_thiefSkills.
        const int base[8] = {r.GetBasePickPockets(),   r.GetBaseFindRemoveTraps(),
                             r.GetBaseHideInShadows(), r.GetBaseClimbWalls(),
                             r.GetBaseOpenLocks(),     r.GetBaseMoveSilently(),
                             r.GetBaseDetectNoise(),   r.GetBaseReadLanguages()};
        block(labels, base, 8);
        m_nSectionBottom = m_nCurrentLine;
        // The box is drawn after its values because its bottom is known only then; the body font
        // is selected again since the title's font would otherwise remain.
        DrawSectionBox("Base Thief Skills ", &m_fonts.boxTitle);
        SelectSheetFont(&m_fonts.body);

        // In the order Subtract expects: PP, OL, F/RT, MS, HS, DN, CW, RL.
        const int current[8] = {r.GetPickPockets(),  r.GetOpenLocks(),     r.GetFindRemoveTraps(),
                                r.GetMoveSilently(), r.GetHideInShadows(), r.GetDetectNoise(),
                                r.GetClimbWalls(),   r.GetReadLanguages()};
        // Starting afresh from the record on every run keeps the penalties of the measuring pass
        // from being subtracted again when printing.
        std::copy(std::begin(current), std::end(current), m_thiefSkills);
        bool anyArmor = false;
        const CObArray* lists[] = {r.GetArmor(), r.GetMagicItems(), r.GetEquipment(),
                                   r.GetWeapons()};
        // Each worn name does two things: the item found under it tells whether it is armour, and
        // the wording of the name itself picks a penalty, even when no item is found.
        for (CString worn : *r.GetWornItemNames()) {
            worn.Trim();
            // The search ends with the first list that holds the name, but goes through that whole
            // list, so one armour piece among several items of the same name is enough.
            for (const CObArray* list : lists) {
                bool found = false;
                for (CObject* object : *list) {
                    auto* item = dynamic_cast<CID*>(object);
                    if (!item || item->GetName() != worn)
                        continue;
                    found = true;
                    CString kind = item->GetStringA();
                    kind.MakeLower();
                    kind.Trim();
                    anyArmor = anyArmor || kind == "armor";
                }
                if (found)
                    break;
            }
            CString lower = worn;
            lower.MakeLower();
            // "elven chain mail" also contains "chain mail", so this flag keeps such a piece from
            // taking the mail penalty as well.
            const bool elven = lower.Find("elven chain mail") >= 0;
            if (elven)
                ApplyElvenChainPenalty();
            // A name matching several of these words is charged once, but two worn items that
            // match are charged separately.
            if (lower.Find("padded") >= 0 || lower.Find("hide") >= 0 ||
                lower.Find("studded leather") >= 0)
                ApplyLeatherPenalty();
            if (!elven && (lower.Find("chain mail") >= 0 || lower.Find("ring mail") >= 0))
                ApplyMailPenalty();
        }
        if (anyArmor)
            RemoveNoArmorBonus();
        // Limiting comes last so that values above 95 absorb penalties first: 100 less 25 for ring
        // mail and 5 for armour gives 70, while limiting beforehand would give 65.
        for (int& skill : m_thiefSkills)
            skill = std::clamp(skill, 0, 95);

        rightBlock();
        // Rearranges the skills into label order: the even indexes make the first row, the odd
        // ones the second.
        const int adjusted[8] = {m_thiefSkills[0], m_thiefSkills[2], m_thiefSkills[4],
                                 m_thiefSkills[6], m_thiefSkills[1], m_thiefSkills[3],
                                 m_thiefSkills[5], m_thiefSkills[7]};
        block(labels, adjusted, 8);
        m_nSectionBottom = m_nCurrentLine;
        DrawSectionBox("Adjusted Thief Skills with Current Armor ", &m_fonts.boxTitle);
        SelectSheetFont(&m_fonts.body);
        LinesDown(2);
        // The right box left column 0 at 4.5 inches; this brings the next text back to the left
        // margin.
        SetColumns(1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 7.0);
        const int level = r.GetLevel1();
        // Levels up to 4 give X2, 5 to 8 X3, 9 to 12 X4 and 13 upwards X5.
        TwoTexts(m_nColumns[0], "Backstab Damage Multiplier: ",
                 level < 5    ? "X2"
                 : level < 9  ? "X3"
                 : level < 13 ? "X4"
                              : "X5");
        LinesDown(2);
    } else if (bard) {
        // The last four labels are null; the count of 4 passed to block keeps them from being
        // read.
        static const char* const labels[8] = {"PP: ", "CW: ", "DN: ", "RL: "};
        SetColumns(1.0, 1.8, 2.6, 3.4, 3.6, 3.6, 3.6, 3.6);
        const int base[8] = {r.GetBasePickPockets(), r.GetBaseClimbWalls(), r.GetBaseDetectNoise(),
                             r.GetBaseReadLanguages()};
        block(labels, base, 4);
        m_nSectionBottom = m_nCurrentLine;
        DrawSectionBox("Base Bard Skills ", &m_fonts.boxTitle);
        SelectSheetFont(&m_fonts.body);
        rightBlock();
        // The adjusted values are printed as the record gives them; the worn items are not looked
        // at here as they are for a thief.
        const int current[8] = {r.GetPickPockets(), r.GetClimbWalls(), r.GetDetectNoise(),
                                r.GetReadLanguages()};
        block(labels, current, 4);
        m_nSectionBottom = m_nCurrentLine;
        DrawSectionBox("Adjusted Bard Skills with Current Armor ", &m_fonts.boxTitle);
        SelectSheetFont(&m_fonts.body);
        LinesDown(3);
    } else {
        SetColumns(1.0, 1.8, 2.6, 3.4, 3.6, 3.6, 3.6, 3.6);
        const int level = r.GetLevel1();
        // The table starts at level 1, so level 3 reads row 2, with 27 and 20. A level outside 1
        // to 16 has no row and prints 0% for both skills.
        const int* skills = level >= 1 && level <= 16 ? kRangerSkills[level - 1] : nullptr;
        CString text;
        text.Format("MS: %d%c", skills ? skills[0] : 0, '%');
        TextHere(m_nColumns[0], text);
        text.Format("HS: %d%c", skills ? skills[1] : 0, '%');
        TextHere(m_nColumns[1], text);
        // Both skills stand on one row, so the box closes one line height below it.
        m_nSectionBottom = m_nCurrentLine;
        DrawSectionBox("Base Ranger Skills ", &m_fonts.boxTitle);
        SelectSheetFont(&m_fonts.body);
        rightBlock();
        // These come from the record and not from the level table used for the left box.
        TwoTexts(m_nColumns[0], "MS: ", Percent(r.GetRangerMoveSilently()));
        TwoTexts(m_nColumns[1], "HS: ", Percent(r.GetRangerHideInShadows()));
        m_nSectionBottom = m_nCurrentLine;
        DrawSectionBox("Adjusted Ranger Skills with Current Armor ", &m_fonts.boxTitle);
        SelectSheetFont(&m_fonts.body);
        LinesDown(3);
    }
}
