// Sections 7 to 15: the racial abilities and the abilities of each class
// the character has, by level. The texts are the sheet's own; only levels,
// numbers made from them and the names of a specialist's school are filled in.

#include "sheet/character_sheet.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>

namespace {

// One blank-separated text, because IsSpecialistName searches it as a whole. The same eight words
// are the keys of kSchools, so a new specialist has to be entered in both places.
constexpr const char* kSpecialists =
    "Abjurer Conjurer Diviner Enchanter Illusionist Invoker Necromancer Transmuter";

// The undead turning table: a label and the entries of levels 1 to 20.
struct TurningRow {
    const char* label;
    std::array<std::string, 20> entries;
};

// One-digit numbers and the letters carry a leading blank.
std::string TurningEntry(const char* value) {
    const std::string text = value;
    // "D*" has to be named because it is two characters long, like "10" and "--", which stay as
    // they are. So "7" becomes " 7" and "D*" becomes " D*".
    return text.size() == 1 || text == "D*" ? " " + text : text;
}

// Fills the row from level 1 with the values of first, then repeats rest up to level 20. The
// Skeleton row lists seven values, so levels 8 to 20 get "D*". There is no bounds check while
// first is copied, so it may hold at most 20 values.
TurningRow MakeRow(const char* label, std::initializer_list<const char*> first, const char* rest) {
    TurningRow row{label, {}};
    std::size_t i = 0;
    for (const char* value : first)
        row.entries[i++] = TurningEntry(value);
    for (; i < 20; ++i)
        row.entries[i] = TurningEntry(rest);
    return row;
}

// Builds the table once, on the first call, and hands out the same constant object afterwards. Row
// 0 holds the level numbers and rows 1 to 13 the undead. DrawTurningTable and DrawClericAbilities
// depend on that split.
const std::array<TurningRow, 14>& TurningTable() {
    static const std::array<TurningRow, 14> table = [] {
        std::array<TurningRow, 14> t;
        t[0].label = "Cleric Level:";
        // Levels below 10 get a leading blank, except 8, which is stored without one: " 7", "8", "
        // 9", "10".
        for (int level = 1; level <= 20; ++level)
            t[0].entries[static_cast<std::size_t>(level - 1)] =
                level == 8 ? "8" : (level < 10 ? " " : "") + std::to_string(level);
        // Read a row by level: at level 3 the third value counts, so a Skeleton needs "4", a
        // Zombie "7" and a Ghoul "10".
        t[1] = MakeRow("Skeleton or 1HD:", {"10", "7", "4", "T", "T", "D", "D"}, "D*");
        t[2] = MakeRow("Zombie:", {"13", "10", "7", "4", "T", "T", "D", "D"}, "D*");
        t[3] = MakeRow("Ghoul or 2HD:", {"16", "13", "10", "7", "4", "T", "T", "D", "D"}, "D*");
        t[4] = MakeRow(
            "Shadow or 3-4HD:", {"19", "16", "13", "10", "7", "4", "T", "T", "D", "D", "D"}, "D*");
        t[5] = MakeRow(
            "Wight or 5HD:", {"20", "19", "16", "13", "10", "7", "4", "T", "T", "D", "D", "D", "D"},
            "D*");
        // From here down the rows start with "--" for the levels that cannot turn the type at all.
        // This row lists eleven values, so "D" applies from level 12 on.
        t[6] =
            MakeRow("Ghast:", {"--", "20", "19", "16", "13", "10", "7", "4", "T", "T", "T"}, "D");
        t[7] =
            MakeRow("Wraith or 6HD:",
                    {"--", "--", "20", "19", "16", "13", "10", "7", "4", "T", "T", "T", "T"}, "D");
        t[8] = MakeRow(
            "Mummy or 7HD:", {"--", "--", "--", "20", "19", "16", "13", "10", "7", "4", "4"}, "T");
        t[9] = MakeRow("Spectre or 8HD:",
                       {"--", "--", "--", "--", "20", "19", "16", "13", "10", "7", "7", "4", "4"},
                       "T");
        t[10] = MakeRow(
            "Vampire or 9HD:",
            {"--", "--", "--", "--", "--", "20", "19", "16", "13", "10", "10", "7", "7"}, "4");
        t[11] = MakeRow(
            "Ghost or 10HD:",
            {"--", "--", "--", "--", "--", "--", "20", "19", "16", "13", "13", "10", "10"}, "7");
        t[12] = MakeRow(
            "Lich or 11+HD:",
            {"--", "--", "--", "--", "--", "--", "--", "20", "19", "16", "16", "13", "13"}, "10");
        t[13] = MakeRow(
            "Special:**",
            {"--", "--", "--", "--", "--", "--", "--", "--", "20", "19", "19", "16", "16"}, "13");
        return t;
    }();
    return table;
}

// The texts for one specialist: specialist is the lookup key, school the short name used in the
// sentence about the additional spell, fullName the name used in the other sentences, and
// opposition a finished phrase printed as it stands.
struct School {
    const char* specialist;
    const char* school;
    const char* fullName;
    const char* opposition;
};
constexpr School kSchools[] = {
    {"Abjurer", "Abjuration", "Abjuration", "Alteration and Illusion"},
    {"Conjurer", "Conjuration", "Conjuration/Summoning", "Greater Divination and Invocation"},
    {"Diviner", "Greater Divination", "Greater Divination", "Conjuration/Summoning"},
    {"Enchanter", "Enchantment", "Enchantment/Charm", "Invocation/Evocation and Necromancy"},
    {"Illusionist", "Illusion", "Illusion/Phantasm",
     "Necromancy/Invocation/Evocation, and Abjuration"},
    {"Invoker", "Invocation", "Invocation/Evocation",
     "Enchantment/Charm and Conjuration/Summoning"},
    {"Necromancer", "Necromancy", "Necromancy", "Illusion and Enchantment/Charm"},
    {"Transmuter", "Alteration", "Alteration", "Abjuration and Necromancy"},
};

// True when the name occurs inside kSpecialists. The empty test comes first so that an unused
// class slot is never taken for a match.
bool IsSpecialistName(const CString& name) {
    return !name.IsEmpty() && CString(kSpecialists).Find(name.c_str()) >= 0;
}

// The format must contain exactly one conversion, and it must take an int, since n is the only
// argument passed on.
CString Formatted(const char* format, int n) {
    CString text;
    text.Format(format, n);
    return text;
}

} // namespace

// --- racial abilities ---

void CCharacterSheet::DrawRacialAbilities() {
    const CString race = m_record.GetRace();
    // Humans get neither heading nor lines, so the call leaves the page as it was.
    if (race == "Human")
        return;
    // Column 0 takes the heading, 1 the race title, 2 the normal lines, 3 the lines marked with
    // '>', and 4 the bonus column of the Constitution table.
    SetColumns(1.0, 1.0, 1.3, 1.6, 2.5, 3.0, 3.5, 7.0);
    SelectSheetFont(&m_fonts.heading);
    SetSheetTextColor(SheetColor(kTitle1));
    TextLine(m_nColumns[0], "Racial Abilities:");
    SelectSheetFont(&m_fonts.boxTitle);
    SetSheetTextColor(SheetColor(kValue));

    // A line at column 2, or at column 3 when marked with a leading '>';
    // an empty entry moves one line down; "#" is the Constitution table.
    const auto lines = [this](std::initializer_list<const char*> texts) {
        for (const char* text : texts) {
            // The markers are recognised by the first character alone, so no printed text in these
            // lists may begin with '#' or '>'. The empty text is tested first, before its
            // terminator could be compared with the markers.
            if (!*text) {
                LinesDown(1);
            } else if (*text == '#') {
                // The underlined font is for the two column titles only. The body font is selected
                // again before the rows, and it also stays in force for the lines that follow the
                // table.
                SelectSheetFont(&m_fonts.underlined);
                TextHere(m_nColumns[2], "Constitution Score");
                TextLine(m_nColumns[4], "Saving Throw Bonus");
                SelectSheetFont(&m_fonts.body);
                // The whole table is printed, whatever the character's own score is. The steps
                // follow score divided by 3.5, rounded down: 10 / 3.5 gives 2 and 11 / 3.5 gives
                // 3. The leading blanks line up the shorter ranges.
                const char* rows[5][2] = {{" 4-6", "+1"},
                                          {" 7-10", "+2"},
                                          {"11-13", "+3"},
                                          {"14-17", "+4"},
                                          {"18-19", "+5"}};
                for (const auto& row : rows) {
                    TextHere(m_nColumns[2] + 620, row[0]);
                    TextLine(m_nColumns[4] + 720, row[1]);
                }
            } else if (*text == '>') {
                // Adding 1 skips the '>' marker, so it is not printed.
                TextLine(m_nColumns[3], text + 1);
            } else {
                TextLine(m_nColumns[2], text);
            }
        }
    };
    // Must run before lines: it prints the race name in the box title font selected above, then
    // leaves the body font and the value colour set for the list.
    const auto title = [this](const char* text) {
        SetSheetTextColor(SheetColor(kPrompt));
        TextLine(m_nColumns[1], text);
        SelectSheetFont(&m_fonts.body);
        SetSheetTextColor(SheetColor(kValue));
    };
    // The race must match one of the five names exactly. Any other race that is not Human gets the
    // heading and nothing below it.
    if (race == "Dwarf") {
        title("Dwarves:");
        lines({"Magical Item Failure: 20%",
               "Melee Bonus vs. Orcs, Half-Orcs, Goblins, Hobgoblins: +1",
               "Ogres, Ogre-Magi, Giants, and Titans: All have -4 to hit a dwarf.",
               "Infravision to 60 feet.", "",
               "Dwarves have exceptional resistance to toxic substances.",
               "Dwarves receive a bonus to saving throws against poison.",
               "This bonus is +1 for every 3 1/2 points of Constitution score.", "#", "",
               "Can detect the following:",
               ">Detect approximate depth underground: 1-3 on a 1d6 (any time).",
               ">Detect grade of slope in passage: 1-5 on a 1d6.",
               ">Detect new tunnel/passage construction: 1-5 on a 1d6.",
               ">Detect sliding/shifting walls or rooms: 1-4 on a 1d6.",
               ">Detect stonework traps, pits and deadfalls: 1-3 on a 1d6."});
    } else if (race == "Elf") {
        title("Elves:");
        // A text that starts with two blanks continues the sentence of the line above, so such
        // pairs have to stay together.
        lines({"May suprise opponents if not in metal armor, alone with elves or",
               "  haflings, or 90' ahead of a group.  Opponents will suffer a -4 on",
               "  suprise rolls, -2 if a door is in the way, etc.",
               "Elves have a 90% resistance to Sleep and Charm spells.", "Infravision to 60 feet.",
               "+1 to hit with short or long swords.", "+1 to hit with bows.",
               "Can detect the following:",
               ">Detect a secret door, by passing within 10': 1 on a 1d6.",
               ">Detect a secret door by active searching: 1-2 on a 1d6.",
               ">Detect a concealed door: 1-3 on a 1d6."});
    } else if (race == "Gnome") {
        title("Gnomes:");
        lines({"Magical item failure: 20%",
               "Bugbears, Ogres, Ogre-Magi, Giants, and Titans attack at -4.",
               "Infravision to 60 feet.",
               "Can detect the following:", ">Detect grade or slope of passage: 1-5 on a 1d6.",
               ">Detect unsafe walls, ceilings, and floors: 1-7 on a 1d10.",
               ">Detect Approximate Depth underground: 1-4 on a 1d6 (any time).",
               ">Determine approximate direction underground: 1-3 on a 1d6."});
    } else if (race == "Half-Elf") {
        title("Half-Elves:");
        lines({"30% Resistance to Sleep or Charm spells.", "Infravision to 60 feet.",
               "Can detect the following:",
               ">Detect a secret door by passing within 10': 1 on a 1d6.",
               ">Detect a secret door by active search: 1-2 on a 1d6.",
               ">Detect a concealed door: 1-3 on a 1d6."});
    } else if (race == "Halfling") {
        title("Halflings:");
        lines({"", "Halflings have exceptional resistance to toxic substances.",
               "Halflings receive a bonus to saving throws against poison.",
               "This bonus is +1 for every 3 1/2 points of Constitution score.", "#", "",
               "May suprise opponents if not in metal armor, alone with elves or",
               "  halflings, or 90' ahead of a group.  Opponents will suffer a -4 on",
               "  suprise rolls, -2 if a door is in the way, etc.",
               "15% chance of 60 foot infravision, 25% chance of 30 foot infravision",
               "Halflings with pure/half stoutish blood can detect the following:",
               ">Detect a sloping passage: 1-3 on a 1d4.",
               ">Detect approximate direction underground: 1-3 on a 1d6."});
    }
}

// --- class abilities ---

CString CCharacterSheet::SpecialistName(int* level) const {
    // Returns the specialist class name, or an empty string if there is none, and stores its level
    // through the pointer. The class text and the separate class names are both tried, since a
    // character with several classes may carry the specialist in one of the slots only.
    bool any = IsSpecialistName(m_strClassText);
    for (const CString& name : m_strClassNames)
        any = any || IsSpecialistName(name);
    // On this path *level is not written, so the caller's value stays as it was.
    if (!any)
        return CString();
    // The starting answer is the class text with the level of slot 0, which is right for a single
    // class. It also stands if several classes are counted but no slot matches.
    CString name = m_strClassText;
    int found = m_nLevels[0];
    // With several classes the first matching slot wins. Names "Cleric" and "Invoker" with levels
    // 5 and 7 give "Invoker" and 7.
    if (m_nClassCount > 1)
        for (int k = 0; k < 4; ++k)
            if (IsSpecialistName(m_strClassNames[k])) {
                name = m_strClassNames[k];
                found = m_nLevels[k];
                break;
            }
    // The pointer may be null: DrawSpecialistAbilities asks for the name alone that way.
    if (level)
        *level = found;
    return name;
}

// Finds the level that belongs to a class word. When slots 1 to 3 all have level 0 the character
// counts as single-class and slot 0 is returned without looking at the names.
int CCharacterSheet::ClassLevel(const char* word) const {
    if (m_nLevels[1] == 0 && m_nLevels[2] == 0 && m_nLevels[3] == 0)
        return m_nLevels[0];
    // Here the name must equal the word exactly. Names "Cleric" and "Mage" with levels 5 and 7
    // give 7 for "Mage". A word that matches no slot falls back to the level of slot 0.
    for (int k = 0; k < 4; ++k)
        if (m_strClassNames[k] == word)
            return m_nLevels[k];
    return m_nLevels[0];
}

// The gate in front of each class section. It returns FALSE without printing if the character
// lacks the class; otherwise it fills in level, prints the title and leaves columns, body font and
// value colour ready for the caller's lines. A null word asks for the specialist section, whose
// class name varies.
BOOL CCharacterSheet::OpenClassSection(const char* word, const char* title, int& level) {
    const bool specialist = word == nullptr;
    if (specialist) {
        if (SpecialistName(&level).IsEmpty())
            return FALSE;
    } else {
        // The word may stand anywhere in the class text, so a text that names several classes can
        // open several sections.
        if (m_strClassText.Find(word) < 0)
            return FALSE;
        level = ClassLevel(word);
        // The thief section holds nothing but the scroll ability, which starts at level 10. Below
        // that the title is suppressed too. This test runs before the common heading, so that a
        // low-level thief does not trigger it.
        if (CString(word) == "Thief" && level < 10)
            return FALSE;
    }
    // The first section that opens prints the common heading; the flag keeps later sections from
    // repeating it. It must be FALSE when a new sheet begins, or the heading is left out.
    if (!m_bClassHeadingPrinted) {
        m_bClassHeadingPrinted = TRUE;
        LinesDown(1);
        SetColumns(1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0);
        SelectSheetFont(&m_fonts.heading);
        SetSheetTextColor(SheetColor(kTitle1));
        TextLine(m_nColumns[0], "Class Abilities:");
    }
    SelectSheetFont(&m_fonts.boxTitle);
    SetSheetTextColor(SheetColor(kPrompt));
    // A CString is built from word only when it is not null. The specialist therefore has an empty
    // name here and takes the last of the three column layouts.
    const CString name = word ? CString(word) : CString();
    // Paladin and Cleric put column 3 out at 4.0 because DrawTurningTable prints the labels at
    // column 2 and the results at column 3. The nested choices differ only in columns 4, 5 and 7.
    if (name == "Paladin" || name == "Cleric")
        SetColumns(1.0, 1.5, 2.0, 4.0, name == "Paladin" ? 5.0 : 7.0, name == "Paladin" ? 6.0 : 7.0,
                   7.0, name == "Paladin" ? 8.0 : 7.0);
    else if (name == "Ranger" || name == "Thief" || name == "Bard")
        SetColumns(1.0, 1.25, 1.5, 2.5, 3.0, 3.5, 4.0, 7.0);
    else
        SetColumns(1.0, 1.25, 1.5, 2.0, 3.0, 3.5, 4.0, 7.0);
    // For these titles the body font is selected before the move to the next line, whereas
    // TextLine below finishes the line in the title font. Merging the two branches could change
    // the spacing.
    const bool hereThenDown = name == "Druid" || name == "Mage" || specialist;
    if (hereThenDown) {
        TextHere(m_nColumns[0], title);
        SelectSheetFont(&m_fonts.body);
        LinesDown(1);
    } else {
        TextLine(m_nColumns[0], title);
    }
    SelectSheetFont(&m_fonts.body);
    SetSheetTextColor(SheetColor(kValue));
    return TRUE;
}

// Prints the results for one cleric level and a legend beside them. The caller must have set
// columns 2 and 3 to fit the table. On return the body font is set and the line is below the
// table, but the columns are those of the legend.
void CCharacterSheet::DrawTurningTable(int column, bool legendInPrompt) {
    // The level is limited to 1 to 20 and then turned into an index: 3 gives 2, and 25 gives 19,
    // the last entry.
    const std::size_t t = static_cast<std::size_t>(std::clamp(column, 1, 20) - 1);
    SelectSheetFont(&m_fonts.underlined);
    TextLine(m_nColumns[2], "Type or Hit Dice of Undead:");
    SelectSheetFont(&m_fonts.body);
    const auto& table = TurningTable();
    // Starts at 1 because row 0 holds the level numbers, not a type of undead.
    for (std::size_t row = 1; row < table.size(); ++row) {
        SetSheetTextColor(SheetColor(kPrompt));
        TextHere(m_nColumns[2], table[row].label);
        SetSheetTextColor(SheetColor(kValue));
        TextHere(m_nColumns[3], table[row].entries[t].c_str());
        LinesDown(1);
        // Remembers the line after the third row; the legend is started from there, to the right
        // of the remaining rows.
        if (row == 3)
            m_nRowTop = m_nCurrentLine;
    }
    // The end of the table is saved before the line is moved back up, and restored at the end.
    // Without this the next text would print over the lower rows. The legend's eight lines are set
    // beside ten remaining rows, so check the fit before adding more.
    m_nLowestLine = m_nCurrentLine;
    m_nCurrentLine = m_nRowTop;
    SelectSheetFont(&m_fonts.times8);
    SetColumns(1.0, 1.5, 2.0, 2.5, 4.5, 4.75, 7.0, 7.0);
    LinesDown(1);
    // Otherwise the legend keeps the value colour left by the loop. With true, the prompt colour
    // is still set on return.
    if (legendInPrompt)
        SetSheetTextColor(SheetColor(kPrompt));
    const auto key = [this](const char* k, const char* text) {
        TextHere(m_nColumns[4], k);
        TextLine(m_nColumns[5], text);
    };
    key("*", "An additional 2d4 creatures of this type are turned.");
    key("**", "Special creatures include unique undead, free-willed");
    TextLine(m_nColumns[5], "undead of the Negative Material Plane, certain");
    TextLine(m_nColumns[5], "Greater and Lesser Powers, and those undead that dwell");
    TextLine(m_nColumns[5], "in the Outer Planes.");
    key("T", "Turned - The attempt is automatically successful without a die roll.");
    key("D", "Dispel - The turning utterly destroys the undead.");
    key("--", "A Priest or Paladin of that level cannot turn that type of undead.");
    SelectSheetFont(&m_fonts.body);
    m_nCurrentLine = m_nLowestLine;
}

// column is an index into m_nColumns, not a position, so the same number lands elsewhere after
// another SetColumns. Font and colour are taken as they are.
void CCharacterSheet::ClassLines(int column, std::initializer_list<const char*> texts) {
    for (const char* text : texts)
        TextLine(m_nColumns[column], text);
}

// Goes back to the value colour afterwards, so a ClassLines call can follow directly. The font is
// not changed.
void CCharacterSheet::ClassHeading(int column, const char* text) {
    SetSheetTextColor(SheetColor(kPrompt));
    TextLine(m_nColumns[column], text);
    SetSheetTextColor(SheetColor(kValue));
}

void CCharacterSheet::DrawPaladinAbilities() {
    int level = 0;
    if (!OpenClassSection("Paladin", "Paladin:", level))
        return;
    ClassLines(1, {"Detect Evil, 60' Radius.", "+2 Bonus to all Saving Throws.",
                   "Immunity to all forms of disease.",
                   "Protection from Evil, 10' Radius (always active)."});
    // Two points per level, so level 7 gives 14. The product is formed as a long long so that it
    // cannot overflow an int, and is limited before it is cast back.
    TextLine(m_nColumns[1],
             Formatted("Laying on Hands Ability: Heal %d HP of damage per day.",
                       static_cast<int>(std::clamp(2LL * level, -99999LL, 99999LL))));
    LinesDown(1);
    if (level >= 3) {
        SetSheetTextColor(SheetColor(kPrompt));
        TextLine(m_nColumns[1], "Gained Abilities:");
        // Columns 0 to 3 keep the values the Paladin layout already had, and the turning table
        // relies on 2 and 3. Both lines before the table are printed in the prompt colour.
        SetColumns(1.0, 1.5, 2.0, 4.0, 7.0, 7.0, 7.0, 7.0);
        SelectSheetFont(&m_fonts.body);
        // A Paladin turns two levels lower: level 3 acts as level 1. The test for level 3 keeps
        // this number at 1 or more.
        TextLine(m_nColumns[1], Formatted("May Turn Undead as a Level %d Cleric:", level - 2));
        LinesDown(1);
        DrawTurningTable(level - 2, false);
    }
    LinesDown(1);
    // Needed after the turning table, which leaves its legend columns behind. It runs below level
    // 3 as well, so the lines that follow are laid out the same at every level.
    SetColumns(1.0, 1.25, 1.5, 2.0, 3.0, 3.5, 4.0, 7.0);
    if (level >= 4)
        TextLine(m_nColumns[2], "May call (or has called) for his war horse.");
    // Whole-number division: levels 5 to 9 give 1, levels 10 to 14 give 2.
    if (level >= 5)
        TextLine(m_nColumns[2], Formatted("Cure Disease Ability: %d time(s) per week.", level / 5));
    if (level >= 9)
        TextLine(m_nColumns[2], "May cast clerical spells of the Combat, Divination, Healing, "
                                "and Protection spheres (see spell sheet).");
    // This ability depends on equipment, not on level. One weapon whose name contains "holy sword"
    // in any mix of cases is enough, and list objects of another type are skipped by the cast.
    bool holySword = false;
    for (CObject* object : *m_record.GetWeapons())
        if (auto* weapon = dynamic_cast<CID*>(object)) {
            CString name = weapon->GetName();
            name.MakeLower();
            name.Trim();
            holySword = holySword || name.Find("holy sword") >= 0;
        }
    if (holySword)
        TextLine(m_nColumns[2], "Dispell Magic 10' Radius, up to the level of the paladin.");
    LinesDown(1);
    ClassHeading(2, "Restrictions:");
    ClassLines(2, {"May never possess more than 10 magical items, as follows:"});
    ClassLines(3,
               {"1 Suit of Armor", "1 Shield",
                "4 Weapons (arrows are not counted as single weapons)", "4 Other Magical Items"});
    ClassLines(2, {"May never retain wealth, keeping only enough for his support and followers.",
                   "Must tithe 10% of his income to a good cause, or lawful good church.",
                   "May only employ lawful good henchmen.", "May never attract followers."});
}

void CCharacterSheet::DrawRangerAbilities() {
    int level = 0;
    if (!OpenClassSection("Ranger", "Ranger:", level))
        return;
    ClassLines(2, {"May wield two weapons freely, if wearing studded leather or lighter armor,",
                   "  and one weapon is smaller than the other."});
    LinesDown(1);
    if (level >= 2) {
        ClassHeading(2, "Gained Abilities:");
        ClassLines(2, {"Species Enemy:______________ +4 to hit, -4 on reaction",
                       "  adjustments (to Parley, etc.)."});
    }
    // Both numbers come from the same division: levels 3 to 5 give 1, and level 9 gives 3.
    if (level >= 3) {
        TextLine(m_nColumns[2],
                 Formatted("Tracking Bonus: +%d (Bonus starts at 3rd level).", level / 3));
        TextLine(m_nColumns[2], "May influence the reactions of wild animals by soothing it,");
        TextLine(
            m_nColumns[2],
            Formatted("Animal Save vs. Rods Penalty: -%d (Bonus starts at 1st level).", level / 3));
    }
    if (level >= 8)
        TextLine(m_nColumns[2],
                 "May cast clerical spells of the Plant and Animal spheres (see spell sheet).");
    if (level >= 10)
        TextLine(m_nColumns[2], "Will attract 2d6 followers, roll on Table 19, Valdricon.");
    LinesDown(1);
    ClassHeading(2, "Restrictions:");
    // The first restriction is chosen by level, and changes at 8; the other lines are the same for
    // every Ranger.
    ClassLines(2, {level >= 8 ? "May have hirelings or henchmen."
                              : "May not have hirelings or henchmen until 8th level.",
                   "May not have more treasure than they can carry, and excess must be",
                   "  donated to a worthy NPC institution."});
}

void CCharacterSheet::DrawThiefAbilities() {
    int level = 0;
    // No level test is needed below, because OpenClassSection has already turned away a Thief
    // under level 10.
    if (!OpenClassSection("Thief", "Thief:", level))
        return;
    ClassLines(2, {"Has the ability to read wizard scrolls, but imperfectly.",
                   "Scroll Failure: 25% chance of misfire."});
}

void CCharacterSheet::DrawBardAbilities() {
    int level = 0;
    if (!OpenClassSection("Bard", "Bard:", level))
        return;
    TextLine(m_nColumns[2],
             "Bard's Song Modifier: The Bard may add +1 any rolls, +2 to morale by any");
    // The song lasts one round per level, so the level goes in unchanged.
    TextLine(m_nColumns[2],
             Formatted("  inspirational method.  Bonus lasts for %d rounds.", level));
    CString text;
    // Five percent per level, capped at 100: level 12 gives 60, and level 20 and above give 100.
    // The percent sign is passed as a character for %c, which keeps it out of the format text.
    text.Format("Percentage chance to discover the abilities and history of magical items: %d%c",
                static_cast<int>(std::min(5LL * level, 100LL)), '%');
    TextLine(m_nColumns[2], text);
    ClassLines(2, {"Ability to sing a counter-song, rendering all within 30' of the Bard to be",
                   "  immune to the effects of magical songs or poetry directed at the Bard's "
                   "party."});
    LinesDown(1);
    if (level >= 2) {
        ClassHeading(2, "Gained Abilities:");
        ClassLines(
            2, {"Ability to cast wizard spells: See spell sheet.",
                "  (Note that the Bard must accumulate his spells through his adventures,",
                "  as he does not start with any.  He is also restricted by his intelligence",
                "  for the spells that he is able to learn, and how many, just as a mage is.)"});
    }
    if (level >= 3) {
        ClassLines(2, {"Reaction Influence:  The Bard may attempt to alter the mood of a group",
                       "  of people that are not attacking, by song, story, etc."});
        // The penalty grows by one every three levels: 3 to 5 give -1, 6 to 8 give -2.
        TextLine(m_nColumns[3],
                 Formatted("Opponent Save Penalty vs. Paralyzation: -%d", level / 3));
    }
    if (level >= 10)
        ClassLines(2, {"Has the ability to read wizard scrolls, but imperfectly.",
                       "Scroll Failure: 15% chance of misfire."});
}

void CCharacterSheet::DrawClericAbilities() {
    int level = 0;
    if (!OpenClassSection("Cleric", "Cleric:", level))
        return;
    SetSheetTextColor(SheetColor(kPrompt));
    const auto& header = TurningTable()[0];
    // Limited in the same way as in DrawTurningTable, so the level named in the sentence is the
    // one whose column is printed. At level 25 both use 20.
    const std::size_t t = static_cast<std::size_t>(std::clamp(level, 1, 20) - 1);
    CString text;
    text.Format("Turning Ability for %s %s", header.label, header.entries[t].c_str());
    TextLine(m_nColumns[1], text);
    LinesDown(1);
    DrawTurningTable(level, true);
    LinesDown(1);
}

void CCharacterSheet::DrawDruidAbilities() {
    int level = 0;
    if (!OpenClassSection("Druid", "Druid:", level))
        return;
    ClassLines(2, {"+2 on all Saving Throws vs. Fire and Electrical attacks.",
                   "Speak Druidic, a secret language known only to Druids."});
    LinesDown(1);
    // Level 3 is the lowest threshold, so the heading is present whenever one of the later blocks
    // prints. The tests are independent and add up: level 17 gets the blocks for 3, 7, 15, 16 and
    // 17.
    if (level >= 3) {
        ClassHeading(2, "Gained Abilities:");
        ClassLines(2, {"Identify plants, animals, and pure water without fail.",
                       "May pass without trace through overgrowth at normal movement."});
        // One language per level from the third: level 3 gives 1, level 5 gives 3. The list below
        // is printed in full whatever the number is.
        TextLine(m_nColumns[2],
                 Formatted("May learn %d additional woodland creature languages as follows:",
                           level - 2));
        ClassLines(3, {"Centaurs, Dryads, Elves, Fauns, Gnomes, Dragons, Giants, Lizard Men, ",
                       "Manticores, Nixies, Pixies, Sprites, and Treants."});
    }
    if (level >= 7)
        ClassLines(2, {"Immune to Charm spells cast by woodland beings.",
                       "May shapechange into a bird, reptile, or mammal, three times per day.",
                       "May heal up to 10-60% (1d6 x 10%) of damage suffered, when assuming any "
                       "animal form."});
    if (level >= 15)
        ClassLines(2, {"May memorize 6 spells from each level, plus 6 additional spell levels, "
                       "cast as either a single",
                       "  6th level spell, or as 6, 1st level spells."});
    if (level >= 16)
        ClassLines(2, {"Immune to all natural poisons, including monster poisons, but not poison "
                       "gas.",
                       "Vigorous health, and is not subject to aging rolls for ability score "
                       "adjustment.",
                       "Has the ability to alter appearance at will, accomplished in one round.  "
                       "The Druid is able to be",
                       "50% lighter or heavier, old or young."});
    if (level >= 17)
        ClassLines(2, {"Has the biological ability to hibernate, awakening at a predetermined "
                       "time, or change in environment,",
                       "  or when attacked.",
                       "Has the ability to enter the Elemental plane of Earth at will, taking one "
                       "round to travel.",
                       "Also includes the ability to survive and move on the plane."});
    if (level >= 18)
        ClassLines(2, {"Has the ability to enter the Elemental plane of Fire, at will, taking one "
                       "round to travel."});
    if (level >= 19)
        ClassLines(2, {"Has the ability to enter the Elemental plane of Water, at will, taking "
                       "one round to travel."});
    if (level >= 20)
        ClassLines(2, {"Has the ability to enter the Elemental plane of Air, at will, taking one "
                       "round to travel."});
    LinesDown(1);
    ClassHeading(2, "Restrictions:");
    ClassLines(2, {"The Druid may not turn undead."});
}

void CCharacterSheet::DrawMageAbilities() {
    int level = 0;
    if (!OpenClassSection("Mage", "Mage:", level))
        return;
    ClassLines(2, {"May cast spells from any school of magic."});
    LinesDown(1);
    // Below level 9 the heading is left out together with its lines, so it never stands alone.
    if (level >= 9) {
        ClassHeading(2, "Gained Abilities:");
        ClassLines(2, {"May create potions and scrolls.",
                       "May create magical items, upon the learning of the appropriate spells."});
    }
}

void CCharacterSheet::DrawSpecialistAbilities() {
    int level = 0;
    // The name is fetched here, without a level, because the title has to be built before
    // OpenClassSection is called. That call runs SpecialistName again and delivers the level of
    // the same class.
    CString name = SpecialistName(nullptr);
    if (name.IsEmpty())
        return;
    // Trimmed because the lookup in kSchools compares whole names, and the name is also printed in
    // the title and in a sentence.
    name.Trim();
    const CString title = name + " Wizard";
    if (!OpenClassSection(nullptr, title.c_str(), level))
        return;
    const School* school = nullptr;
    for (const School& s : kSchools)
        if (name == s.specialist)
            school = &s;
    // If no entry matched, the pointer is still null and empty texts are used instead, so the
    // sentences below print with a gap.
    const CString schoolName = school ? school->school : "";
    const CString full = school ? school->fullName : "";
    const CString opposition = school ? school->opposition : "";
    CString text;
    text.Format("Gains one additional spell per level, taken from the school of %s.", schoolName);
    TextLine(m_nColumns[2], text);
    text.Format("Receives a +1 bonus towards saving throws against %s.", full);
    TextLine(m_nColumns[2], text);
    text.Format("Creatures being affected by %s spells cast by the %s save at -1.", full, name);
    TextLine(m_nColumns[2], text);
    text.Format("Receive a bonus of +15%c when learning a new spell in the %s school.", '%', full);
    TextLine(m_nColumns[2], text);
    text.Format("Upon reaching a new level, will automatically be able to choose a spell from the "
                "%s school.",
                full);
    TextLine(m_nColumns[2], text);
    LinesDown(1);
    if (level >= 9) {
        ClassHeading(2, "Gained Abilities:");
        ClassLines(2, {"May create potions and scrolls."});
    }
    LinesDown(1);
    ClassHeading(2, "Restrictions:");
    text.Format("Receives a -15%c bonus when attempting to learn a spell not of the %s school.",
                '%', full);
    TextLine(m_nColumns[2], text);
    ClassLines(2, {"May not cast spells from the following schools:"});
    TextLine(m_nColumns[3], opposition);
    const char first = full.IsEmpty() ? ' ' : full[0];
    text.Format(first == 'A' || first == 'E' || first == 'I'
                    ? "If creating a new spell, the level will be treated as one level less if an "
                      "%s spell."
                    : "If creating a new spell, the level will be treated as one level less if a "
                      "%s spell.",
                full);
    TextLine(m_nColumns[2], text);
    LinesDown(2);
}
