// The 26 sections of the monster sheet. Each sets its columns and font
// first, then shows its part of the record or nothing; measuring and
// drawing run the same code, so a section always moves the line alike.

#include "monsters/mon_sheet_texts.h"
#include "monsters/terrain_table.h"
#include "viewer/monster_sheet.h"

// The position of a text is the index of its flag in m_nSpecialFlags, so the order must not
// change. The two blanks at the end part one text from the next when DrawSpecialAttacks joins
// them.
const char* const CMonsterSheet::kSpecialAttackTexts[CMon::kSpecialAttackCount] = {
    "Blood Drain.  ",
    "Breath weapon (over 20 pts. max. dmg.).  ",
    "Breath weapon (20 or less pts. max. dmg.).  ",
    "Causes disease.  ",
    "Energy drain.  ",
    "Level 3 or greater spells.  ",
    "Level 2 or lower spells.  ",
    "Special magical attack form, unlisted.  ",
    "Possesses magical items usable against PCs.  ",
    "Missile weapons.  ",
    "Special non-magical form, unlisted.  ",
    "Paralysis.  ",
    "Petrification.  ",
    "Poison.  ",
    "Employs psionic devotions.  ",
    "Employs psionic sciences.  ",
    "Swallows whole.  ",
    "Weakness or fear.  ",
};

// Entry i belongs to flag kFirstDefenseFlag + i: the defense flags share the record's array with
// the attack flags.
const char* const CMonsterSheet::kSpecialDefenseTexts[CMon::kSpecialDefenseCount] = {
    "Invisible at will.  ",     "Hit only by magical/silver weapons.  ",
    "Regeneration.  ",          "Special defense form, unlisted.  ",
    "Immunity to any spell.  ", "Immunity to any weapon, including 1/2 damage.  ",
};

// Flags 0 to 5 carry no terrain of the chooser's; the sheet shows their digit.
CString CMonsterSheet::TerrainName(int flag) {
    // Checked first, so that a flag outside 0 to 129 gives an empty text and never reaches the
    // table lookup below.
    if (flag < 0 || flag >= kNamedTerrainCount)
        return CString();
    if (flag < 6)
        return CString(static_cast<char>('0' + flag));
    return monsters::TerrainFlagName(flag);
}

CString CMonsterSheet::MovementText(const CMon& mon) {
    return MonsterMovementText(mon);
}

// PlaceSection may call this twice for one section, first with m_pDC null to measure and then to
// draw. The ids are names, not positions: kSectionOrder places 124 between 115 and 116. An id
// without a case draws nothing and leaves the line where it is, so a new section needs an entry in
// both places.
void CMonsterSheet::DrawSection(int id) {
    switch (id) {
    case 100:
        DrawName();
        break;
    case 102:
        DrawClimateTerrain();
        break;
    case 103:
        DrawFrequency();
        break;
    case 104:
        DrawOrganization();
        break;
    case 105:
        DrawActivityCycle();
        break;
    case 106:
        DrawDiet();
        break;
    case 107:
        DrawIntelligence();
        break;
    case 108:
        DrawTreasure();
        break;
    case 109:
        DrawAlignment();
        break;
    case 110:
        DrawNoAppearing();
        break;
    case 111:
        DrawArmorClass();
        break;
    case 112:
        DrawMovement();
        break;
    case 113:
        DrawHitDice();
        break;
    case 114:
        DrawThac0();
        break;
    case 115:
        DrawAttackCount();
        break;
    case 116:
        DrawSpecialAttacks();
        break;
    case 117:
        DrawSpecialDefenses();
        break;
    case 119:
        DrawMagicResistance();
        break;
    case 120:
        DrawSize();
        break;
    case 121:
        DrawMorale();
        break;
    case 122:
        DrawXP();
        break;
    case 123:
        DrawAppearance();
        break;
    case 124:
        DrawDamageAttack();
        break;
    case 125:
        DrawHabitat();
        break;
    case 126:
        DrawEcology();
        break;
    case 127:
        DrawVariants();
        break;
    default:
        break;
    }
}

void CMonsterSheet::StartSection() {
    // In twips the label column is 1.0 * 1440 = 1440, the value column 3600 and the right edge
    // 10080, which leaves wrapped text 6480 twips, or 4.5 inches.
    SetColumns(1.0, 2.5, 3.0, 4.0, 5.0, 6.0, 7.0, 7.0);
    // Label and value are both drawn in this font. It has to be selected before any text is
    // wrapped or the line moved, because word widths and the line height are taken from the
    // selected font.
    SelectSheetFont(m_fontBold);
}

// A label and its value on one line; the line moves down one.
void CMonsterSheet::LabelAndValue(const char* label, const CString& value) {
    // The value is not wrapped, so the section is one line high whatever the length of the text;
    // longer texts go through WrappedUnder or LinesUnder.
    TwoTexts(m_xCol[0], label, m_xCol[1], value);
    LinesDown(1);
}

void CMonsterSheet::WrappedUnder(const char* label, const CString& text) {
    // Drawing the label does not move the line, so the first line of the text stands beside it.
    // WrapText then moves down once for each broken line, and callers need no LinesDown of their
    // own.
    TextHere(m_xCol[0], label);
    WrapText(text, m_xCol[1], m_xCol[7]);
}

void CMonsterSheet::LinesUnder(const char* label, const CString& text) {
    TextHere(m_xCol[0], label);
    WrapLines(Trimmed(text), m_xCol[1], m_xCol[7]);
}

void CMonsterSheet::DrawName() {
    // The name has its own columns, but only the first and last are used here: it wraps between
    // 1440 and 10080 twips, 6 inches, starting at the left edge because it has no label.
    SetColumns(1.0, 3.5, 4.5, 7.0, 7.0, 7.0, 7.0, 7.0);
    SelectSheetFont(m_fontName);
    if (m_pDC)
        m_pDC->SetTextColor(RGB(0, 0, 255));
    // A name wider than the sheet goes on below, inside the frame.
    WrapLines(m_pMon->GetName(), m_xCol[0], m_xCol[7]);
    // Black is put back because the colour stays set on the device, and the sections after this
    // one set none. Both colour calls are skipped while measuring, when m_pDC is null.
    if (m_pDC)
        m_pDC->SetTextColor(RGB(0, 0, 0));
    // One blank line in the height of the large name font, which is still selected here.
    LinesDown(1);
}

void CMonsterSheet::DrawClimateTerrain() {
    StartSection();
    CString names;
    for (int flag = 0; flag < kNamedTerrainCount; ++flag)
        if (m_pMon->m_nTerrain[flag] != 0) {
            // The comma goes before each name but the first, so none is left at the end: flags 2
            // and 4 alone give "2, 4".
            if (!names.IsEmpty())
                names += ", ";
            names += TerrainName(flag);
        }
    // With no terrain set the section returns before moving the line, so it takes no room on the
    // page. The other sections that find nothing to show do the same.
    if (names.IsEmpty())
        return;
    LinesUnder("Climate/Terrain:", names);
    // LinesUnder has already moved below the last line of names; this adds a blank line after the
    // section.
    LinesDown(1);
}

void CMonsterSheet::DrawFrequency() {
    StartSection();
    const int frequency = m_pMon->m_nFrequency;
    if (frequency == 0)
        return;
    // Only these four exact values have a word. Any other shows as a bare percentage, so 30 gives
    // "30%".
    switch (frequency) {
    case 4:
        m_strScratch = "Very Rare (4%)";
        break;
    case 11:
        m_strScratch = "Rare (11%)";
        break;
    case 20:
        m_strScratch = "Uncommon (20%)";
        break;
    case 65:
        m_strScratch = "Common (65%)";
        break;
    default:
        // The percent sign is passed as a character argument, which spares escaping it in the
        // format.
        m_strScratch.Format("%d%c", frequency, '%');
        break;
    }
    LabelAndValue("Frequency:", m_strScratch);
}

void CMonsterSheet::DrawOrganization() {
    StartSection();
    if (!m_pMon->GetOrganization().IsEmpty())
        LabelAndValue("Organization:", m_pMon->GetOrganization());
}

void CMonsterSheet::DrawActivityCycle() {
    StartSection();
    if (!m_pMon->GetActivityCycle().IsEmpty())
        LabelAndValue("ActivityCycle:", m_pMon->GetActivityCycle());
}

void CMonsterSheet::DrawDiet() {
    StartSection();
    if (!m_pMon->GetDiet().IsEmpty())
        LabelAndValue("Diet:", m_pMon->GetDiet());
}

void CMonsterSheet::DrawIntelligence() {
    StartSection();
    if (!m_pMon->GetIntelligence().IsEmpty())
        LabelAndValue("Intelligence:", m_pMon->GetIntelligence());
}

void CMonsterSheet::DrawTreasure() {
    StartSection();
    CString value;
    for (int letter = 0; letter < CMon::kTreasureCount; ++letter)
        if (m_pMon->m_nTreasure[letter] != 0) {
            if (!value.IsEmpty())
                value += ", ";
            // The index gives the letter, counted from 'A', and the stored number goes before it:
            // 2 at index 0 and 1 at index 2 give "2xA, 1xC".
            value.AppendFormat("%dx%c", m_pMon->m_nTreasure[letter],
                               static_cast<char>('A' + letter));
        }
    if (!value.IsEmpty())
        LabelAndValue("Treasure:", value);
}

void CMonsterSheet::DrawAlignment() {
    StartSection();
    if (!m_pMon->GetAlignment().IsEmpty())
        LabelAndValue("Alignment:", m_pMon->GetAlignment());
}

void CMonsterSheet::DrawNoAppearing() {
    StartSection();
    // Left out only when both ends are zero; a range of 0 to 5 still shows as "Fewest:0
    // Greatest:5".
    if (m_pMon->m_nAppearingMin == 0 && m_pMon->m_nAppearingMax == 0)
        return;
    m_strScratch.Format("Fewest:%d  Greatest:%d", m_pMon->m_nAppearingMin, m_pMon->m_nAppearingMax);
    LabelAndValue("No.Appearing:", m_strScratch);
}

void CMonsterSheet::DrawArmorClass() {
    StartSection();
    if (m_pMon->m_nArmorClass == 0)
        return;
    // LabelLong draws neither label nor value for -99 and does not move the line itself, so the
    // step down is made here. THAC0, the attack count and XP follow the same pattern.
    LabelLong(m_xCol[0], "Armor Class:", m_xCol[1], m_pMon->m_nArmorClass);
    LinesDown(1);
}

void CMonsterSheet::DrawMovement() {
    StartSection();
    const CString movement = MovementText(*m_pMon);
    // The text is put together from the rates and not typed into the record, so it goes through
    // LinesUnder, which turns no stored bytes into line breaks.
    if (!movement.IsEmpty())
        LinesUnder("Movement:", movement);
}

void CMonsterSheet::DrawHitDice() {
    StartSection();
    const long dice = m_pMon->m_nHitDice, bonus = m_pMon->m_nHitDiceBonus;
    // A bonus without dice is still shown: 0 and 3 give "0  (+)3", while 4 dice without a bonus
    // give just "4".
    if (dice == 0 && bonus == 0)
        return;
    if (bonus == 0)
        m_strScratch.Format("%ld", dice);
    else
        m_strScratch.Format("%ld  (+)%ld", dice, bonus);
    LabelAndValue("Hit Dice:", m_strScratch);
}

void CMonsterSheet::DrawThac0() {
    StartSection();
    if (m_pMon->m_nTHAC0 == 0)
        return;
    LabelLong(m_xCol[0], "THAC0:", m_xCol[1], m_pMon->m_nTHAC0);
    LinesDown(1);
}

void CMonsterSheet::DrawAttackCount() {
    StartSection();
    // The first attack group's fewest attacks are the monster's number of attacks.
    const int attacks = m_pMon->m_attacks[0].nFewest;
    if (attacks == 0)
        return;
    LabelLong(m_xCol[0], "# of Attacks:", m_xCol[1], attacks);
    LinesDown(1);
}

void CMonsterSheet::DrawDamageAttack() {
    StartSection();
    // The stored text can hold its own line breaks, which WrappedUnder honours, so the section's
    // height depends on the text as well as on the column width.
    if (!m_pMon->GetDamageText().IsEmpty())
        WrappedUnder("Damage/Attack:", m_pMon->GetDamageText());
}

void CMonsterSheet::DrawSpecialAttacks() {
    StartSection();
    // The typed text and the flags are independent sources. Each is shown when it has something to
    // show, and with both present the label appears twice, the typed text first.
    if (!m_pMon->GetSpecialAttacks().IsEmpty())
        WrappedUnder("Special Attacks:", m_pMon->GetSpecialAttacks());
    CString flags;
    for (int i = 0; i < CMon::kSpecialAttackCount; ++i)
        if (m_pMon->m_nSpecialFlags[i] != 0)
            flags += kSpecialAttackTexts[i];
    if (!flags.IsEmpty())
        LinesUnder("Special Attacks:", flags);
}

void CMonsterSheet::DrawSpecialDefenses() {
    StartSection();
    if (!m_pMon->GetSpecialDefenses().IsEmpty())
        WrappedUnder("Special Defenses:", m_pMon->GetSpecialDefenses());
    CString flags;
    // The loop counts from 0 for the texts and adds kFirstDefenseFlag for the record, which keeps
    // the attack flags out of this section.
    for (int i = 0; i < CMon::kSpecialDefenseCount; ++i)
        if (m_pMon->m_nSpecialFlags[CMon::kFirstDefenseFlag + i] != 0)
            flags += kSpecialDefenseTexts[i];
    if (!flags.IsEmpty())
        LinesUnder("Special Defenses:", flags);
}

void CMonsterSheet::DrawMagicResistance() {
    StartSection();
    if (m_pMon->m_nMagicResistance == 0)
        return;
    m_strScratch.Format("%d%c", m_pMon->m_nMagicResistance, '%');
    LabelAndValue("Magic Resistance %:", m_strScratch);
}

void CMonsterSheet::DrawSize() {
    StartSection();
    static const struct {
        char letter;
        const char* word;
    } sizes[] = {{'T', "Tiny "},  {'S', "Small "}, {'M', "Mansized "},
                 {'L', "Large "}, {'H', "Huge "},  {'G', "Gargantuan "}};
    const CString size = m_pMon->GetSize();
    CString value;
    // The words follow this table and not the order of the stored letters: "LM" gives "Mansized
    // Large ". The search is case-sensitive, and a size without one of these letters leaves the
    // section out.
    for (const auto& s : sizes)
        if (size.Find(s.letter) >= 0)
            value += s.word;
    if (!value.IsEmpty())
        LabelAndValue("Size:", value);
}

void CMonsterSheet::DrawMorale() {
    StartSection();
    const long high = m_pMon->m_nMoraleHigh, low = m_pMon->m_nMoraleLow;
    if (high == 0 && low == 0)
        return;
    // Equal ends are shown as one number, so 12 and 12 give "12", while a low of 8 and a high of
    // 10 give "Low:8  High:10".
    if (high == low) {
        LabelLong(m_xCol[0], "Morale:", m_xCol[1], high);
        LinesDown(1);
        return;
    }
    m_strScratch.Format("Low:%ld  High:%ld", low, high);
    LabelAndValue("Morale:", m_strScratch);
}

void CMonsterSheet::DrawXP() {
    StartSection();
    if (m_pMon->m_nXP == 0)
        return;
    LabelLong(m_xCol[0], "XP:", m_xCol[1], m_pMon->m_nXP);
    LinesDown(1);
}

void CMonsterSheet::DrawAppearance() {
    StartSection();
    // A text too tall for a page is walked again from its first line on each page it goes on to.
    // PlaceSection starts it higher by the part already shown, and TextAt drops the lines outside
    // the clip range.
    if (!m_pMon->GetAppearance().IsEmpty())
        WrappedUnder("Appearance:", m_pMon->GetAppearance());
}

void CMonsterSheet::DrawHabitat() {
    StartSection();
    if (!m_pMon->GetHabitatText().IsEmpty())
        WrappedUnder("Habitat:", m_pMon->GetHabitatText());
}

void CMonsterSheet::DrawEcology() {
    StartSection();
    if (!m_pMon->GetEcologyText().IsEmpty())
        WrappedUnder("Ecology:", m_pMon->GetEcologyText());
}

void CMonsterSheet::DrawVariants() {
    // This section has id kLastSectionId. Placing it sets the job's last page in PlaceSection,
    // even when the record has no variants and nothing is drawn.
    StartSection();
    if (!m_pMon->GetVariantsText().IsEmpty())
        WrappedUnder("Variants:", m_pMon->GetVariantsText());
}
