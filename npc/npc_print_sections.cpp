// The sections of a character's block on the NPC printout.
#include "npc/generator/npc_item_fields.h"
#include "npc/npc_print_view.h"

#include "records/catalogue_item.h"
#include "records/char_record.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>

namespace {

inline constexpr int kWeaponCategory = 881;
inline constexpr int kMagicWeaponCategory = 17;
// WeaponKind searches in this order, so a name listed in both categories is taken from the first.
inline constexpr int kWeaponCategories[] = {kWeaponCategory, kMagicWeaponCategory};

// Each row: the weapon padded to 22 characters, then its rate padded to 3.
constexpr const char* kRatesOfFire[23] = {
    "Arquebus              1/3", "Blowgun               2/1", "Short bow             2/1",
    "Long bow              2/1", "Composite short bow   2/1", "Composite long bow    2/1",
    "Club                  1  ", "Hand crossbow         1  ", "Light crossbow        1  ",
    "Heavy crossbow        1/2", "Dagger or Dirk        2/1", "Dart                  3/1",
    "Hand or throwing axe  1  ", "Harpoon               1  ", "Javelin               1  ",
    "Knife                 2/1", "Sling                 1  ", "Sling bullet          1  ",
    "Sling bullets         1  ", "Sling stone           1  ", "Spear                 1  ",
    "Staff sling           2/1", "Warhammer             1  ",
};

const CID& Item(const CObject* object) {
    // The cast is unchecked: CObArray holds plain CObject pointers, so each list passed to these
    // sections must contain CID objects only.
    return *static_cast<const CID*>(object);
}

const char* OrdinalSuffix(int level) {
    // Right for levels 1 to 30: 11, 12 and 13 fall to "th" as English wants, while 21 to 23 have
    // their own cases.
    switch (level) {
    case 1:
    case 21:
        return "st";
    case 2:
    case 22:
        return "nd";
    case 3:
    case 23:
        return "rd";
    default:
        return "th";
    }
}

void Join(CString& text, const CString& entry) {
    if (!text.IsEmpty())
        text += ", ";
    text += entry;
}

} // namespace

BOOL CNPCPrintView::RateOfFire(CString& weapon, CString& attacks) {
    // This trims the caller's own string. The name must then match a whole table name, in any case
    // of letters: "dart" finds the Dart row and yields "3/1", while "Dart +1" finds nothing and
    // leaves attacks untouched.
    weapon.Trim();
    for (const char* row : kRatesOfFire) {
        const CString text = row;
        if (Trimmed(text.Left(21)).CompareNoCase(weapon) == 0) {
            // The rate keeps its padding, so a Club gives "1" followed by two blanks.
            attacks = text.Mid(22);
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CNPCPrintView::IsReadied(const CCharRecord& r, const CString& name) {
    const CStringArray& readied = *r.GetReadiedItemLines();
    for (int i = 0; i < readied.GetSize(); ++i) {
        // Only the stored line is trimmed here, so the caller must pass a name already trimmed;
        // the comparison minds case.
        if (Trimmed(readied[i]) == name)
            return TRUE;
    }
    return FALSE;
}

BOOL CNPCPrintView::ClassTextHas(const CString& classText, const CString& word) {
    int start = 0;
    // Compares whole parts between slashes, not substrings. In "Fighter/Cleric" the first slash is
    // at 7, so "Fighter" is tried; start becomes 8, no further slash is found, and the rest up to
    // 14 gives "Cleric". Start then becomes 15, past the length, and the loop ends.
    while (start <= classText.GetLength()) {
        int slash = classText.Find('/', start);
        if (slash < 0)
            slash = classText.GetLength();
        if (classText.Mid(start, slash - start) == word)
            return TRUE;
        start = slash + 1;
    }
    return FALSE;
}

void CNPCPrintView::AppendMagicalItems(const CObArray& items, CString& text, int& count) {
    for (int i = 0; i < items.GetSize(); ++i) {
        const CID& item = Item(items[i]);
        // Text and count are added to, not reset, so that PrintMagicalItems can gather several
        // lists into one.
        if (item.Number(npc::kMagicalField) == 1) {
            Join(text, item.GetName());
            ++count;
        }
    }
}

int CNPCPrintView::WeaponKind(const CString& name, int& category) {
    // The catalogue is made on first need and kept for later calls. AttacksText uses m_catalogue
    // directly and relies on having called this method first.
    if (!m_catalogue)
        m_catalogue = npc::MakeItemCatalogue(kWeaponCategories);
    for (int code : kWeaponCategories) {
        if (const CID* item = m_catalogue->Find(code, name)) {
            category = code;
            return item->Number(npc::kWeaponKindField);
        }
    }
    // No kind was found, and category keeps the caller's value.
    return -1;
}

void CNPCPrintView::PrintBlock(const CCharRecord& r) {
    // The sections draw downwards from m_nY, so this order is the order on paper. PrintName and
    // PrintClassLine set no columns and use only the outer two, which must be set before the first
    // block; each SetColumns call in the later sections gives those two the same 1.0 and 7.0, so
    // the next block lines up.
    PrintName(r);
    PrintClassLine(r);
    PrintAbilities(r);
    PrintWeapons(r);
    PrintArmor(r);
    PrintWeaponProficiencies(r);
    PrintWeaponSpecialties(r);
    PrintMagicalItems(r);
    PrintMoney(r);
    PrintWizardSpells(r);
    PrintPriestSpells(r);
    PrintPaladinRangerSpells(r);
    PrintThiefAbilities(r);
}

void CNPCPrintView::PrintName(const CCharRecord& r) {
    UseFont(m_fontName);
    DrawLines(r.GetName(), m_nCol[0], m_nCol[7]);
    // The later sections set no font of their own and count on the text font being back.
    UseFont(m_fontText);
}

void CNPCPrintView::PrintClassLine(const CCharRecord& r) {
    const int levels[4] = {r.GetLevel1(), r.GetLevel2(), r.GetLevel3(), r.GetLevel4()};
    CString levelText;
    for (int level : levels) {
        // The first zero ends the list: levels 5, 7, 0, 0 give "5th/7th".
        if (level == 0)
            break;
        if (!levelText.IsEmpty())
            levelText += "/";
        levelText.AppendFormat("%d%s", level, OrdinalSuffix(level));
    }
    CString line;
    line.Format("%s; %s; %s Level  %s", r.GetAlignment().c_str(), r.GetRace().c_str(),
                levelText.c_str(), r.GetClassName().c_str());
    DrawLines(line, m_nCol[0], m_nCol[7]);
    Down(1);
}

CString CNPCPrintView::AttacksText(const CCharRecord& r) {
    const int mode = r.GetReadiedWeaponMode();
    // Mode 0 leaves only the missile rules, mode 1 only the melee rules, and any other mode
    // applies both.
    const bool meleeRules = mode != 0, missileRules = mode != 1;
    const CString classText = r.GetClassName();
    const int level = r.GetLevel1();
    CString attacks = " 1";
    // The whole class text must match, so a multi-class such as "Fighter/Thief" does not count as
    // a warrior here. Only the first level is looked at.
    const bool warrior = classText.CompareNoCase("Fighter") == 0 ||
                         classText.CompareNoCase("Paladin") == 0 ||
                         classText.CompareNoCase("Ranger") == 0;
    if (warrior && meleeRules) {
        if (level >= 7 && level <= 12)
            attacks = "3/2";
        else if (level >= 13)
            attacks = "2";
    }
    CString weapon = Trimmed(r.GetReadiedTextA());
    // With nothing readied the answer is one attack, whatever the level gave above.
    if (weapon.IsEmpty())
        return "  1";
    // Strips a leading quantity, so that "12 Dart" is looked up as "Dart".
    weapon.TrimLeft("0123456789 ");
    CString rate;
    // A rate from the table replaces the warrior's attacks: a level 8 Fighter in mode 0 with a
    // Long bow goes from " 1" to "2/1".
    if (missileRules && RateOfFire(weapon, rate))
        attacks = rate;
    // Only a plain Fighter goes on to the weapon specializations.
    if (classText != "Fighter")
        return attacks;

    // The band picks the column in the tables below: levels up to 6, 7 to 12, and 13 upwards.
    const int band = level < 7 ? 0 : level <= 12 ? 1 : 2;
    const CStringArray& specs = *r.GetWeaponSpecializations();
    for (int i = 0; i < specs.GetSize(); ++i) {
        // The weapon's name is taken from the first 34 characters of the line; anything after them
        // is left out of the look-up.
        const CString spec = Trimmed(specs[i].Left(34));
        int weaponCategory = 0;
        const int weaponKind = WeaponKind(weapon, weaponCategory);
        if (weaponKind < 0)
            continue; // a weapon in neither category has no kind to match
        // The specialization is sought in the readied weapon's own category first, then among the
        // plain weapons, so a weapon found in the other category can still match a specialization
        // named after a plain one. Kinds are compared, not names. Since the result depends only on
        // kind and band, it does not matter which of several matching lines comes last.
        const CID* specItem = m_catalogue->Find(weaponCategory, spec);
        if (!specItem)
            specItem = m_catalogue->Find(kWeaponCategory, spec);
        if (!specItem || specItem->Number(npc::kWeaponKindField) != weaponKind)
            continue;
        static constexpr const char* kMelee[3] = {"3/2", "2/1", "5/2"};
        static const std::map<int, std::array<const char*, 3>> kMissile = {
            {15, {"1/1", "3/2", "2/1"}},
            {16, {"1/2", "1/1", "3/2"}},
            {17, {"3/1", "4/1", "5/1"}},
            {21, {"4/1", "5/1", "6/1"}}};
        // The melee row wins whenever the melee rules apply, even over a rate of fire found above.
        // In mode 0, kinds 6 to 9 keep that rate, the four kinds in the map use their own row, and
        // the rest use the melee row. Kind 17 at level 8 is band 1 and gives "4/1".
        if (meleeRules) {
            attacks = kMelee[band];
        } else if (weaponKind < 6 || weaponKind > 9) {
            const auto found = kMissile.find(weaponKind);
            attacks = found != kMissile.end() ? found->second[static_cast<std::size_t>(band)]
                                              : kMelee[band];
        }
    }
    return attacks;
}

void CNPCPrintView::PrintAbilities(const CCharRecord& r) {
    SetColumns(1.0, 1.3, 2.5, 2.8, 4.0, 4.8, 5.7, 7.0);
    const int* c = m_nCol;
    const int bonus = r.GetStrengthDamageBonus();
    CString damage = "0";
    if (bonus > 0)
        damage.Format("(+)%d", bonus);
    else if (bonus < 0)
        damage.Format("(-)%d", -bonus);
    const CString attacks = AttacksText(r);

    DrawLabelValue(c[0], "Str:", c[1], r.GetStrength());
    // Exceptional strength is printed only beside a strength of exactly 18.
    if (r.GetStrength() == 18)
        DrawLabelValue(c[1] + 360, "XStr:", c[1] + 1000, r.GetExceptionalStrength());
    DrawLabelValue(c[2], "Int:", c[3], r.GetIntelligence());
    DrawLabelValue(c[4], "Armor Class:", c[5], r.GetArmorClass());
    DrawPair(c[6], "Movement Rate:", c[7], r.GetEncumberedMove());
    Down(1);
    DrawLabelValue(c[0], "Dex:", c[1], r.GetDexterity());
    DrawLabelValue(c[2], "Wis:", c[3], r.GetWisdom());
    DrawLabelValue(c[4], "Hit Points:", c[5], r.GetHitPoints());
    DrawPair(c[6], "Number of Attacks:", c[7], attacks);
    Down(1);
    DrawLabelValue(c[0], "Con:", c[1], r.GetConstitution());
    DrawLabelValue(c[2], "Cha:", c[3], r.GetCharisma());
    DrawPair(c[4], "Damage:", c[5], damage);
    DrawLabelValue(c[6], "THAC0:", c[7], r.GetBaseThac0());
    Down(2);
    // The mode is read as in AttacksText: 0 takes the readied value for missiles only, 1 for melee
    // only, and any other mode for both. Without a readied weapon neither line is printed.
    if (!r.GetReadiedTextA().IsEmpty()) {
        const int mode = r.GetReadiedWeaponMode();
        DrawLabelValue(c[0], "Melee THAC0:", c[0] + 1440,
                       mode != 0 ? r.GetReadiedMeleeThac0() : r.GetMeleeThac0());
        Down(1);
        DrawLabelValue(c[0], "Missile THAC0:", c[0] + 1440,
                       mode != 1 ? r.GetReadiedMissileThac0() : r.GetMissileThac0());
        Down(1);
    }
    Down(1);
}

void CNPCPrintView::PrintItemList(const char* heading, const CString& entries, int count) {
    // Set even when the list is empty and nothing is printed, so the columns in force afterwards
    // do not depend on the character's belongings.
    SetColumns(1.0, 2.8, 3.0, 3.0, 3.0, 3.0, 3.0, 7.0);
    if (count == 0)
        return;
    DrawTextAt(m_nCol[0], m_nY, heading);
    DrawWrappedList(entries, m_nCol[1], m_nCol[7]);
}

void CNPCPrintView::PrintWeapons(const CCharRecord& r) {
    const CObArray& weapons = *r.GetWeapons();
    CString text;
    for (int i = 0; i < weapons.GetSize(); ++i) {
        // Trimmed first because IsReadied compares with trimmed lines; the mark is added only
        // after that test.
        CString name = Trimmed(Item(weapons[i]).GetName());
        if (IsReadied(r, name))
            name += "(Readied)";
        Join(text, name);
    }
    PrintItemList("Weapons: ", text, weapons.GetSize());
}

void CNPCPrintView::PrintArmor(const CCharRecord& r) {
    const CObArray& armor = *r.GetArmor();
    CString text;
    for (int i = 0; i < armor.GetSize(); ++i)
        Join(text, Trimmed(Item(armor[i]).GetName()));
    PrintItemList("Armor: ", text, armor.GetSize());
}

void CNPCPrintView::PrintWeaponProficiencies(const CCharRecord& r) {
    const CStringArray& profs = *r.GetWeaponProficiencies();
    CString text;
    for (int i = 0; i < profs.GetSize(); ++i) {
        CString entry = profs[i];
        entry.TrimRight();
        Join(text, entry);
    }
    PrintItemList("Weapon Proficiencies: ", text, profs.GetSize());
}

void CNPCPrintView::PrintWeaponSpecialties(const CCharRecord& r) {
    const CStringArray& specs = *r.GetWeaponSpecializations();
    CString text;
    // The whole line is printed here, not just the 34 characters that AttacksText looks up.
    for (int i = 0; i < specs.GetSize(); ++i)
        Join(text, specs[i]);
    PrintItemList("Weapon Specialties: ", text, specs.GetSize());
}

void CNPCPrintView::PrintMagicalItems(const CCharRecord& r) {
    CString text;
    int count = 0;
    // One text and one count run through all four lists, so the heading appears once, and only if
    // some list holds a magical item. Such armor and weapons are printed here as well as in their
    // own sections.
    AppendMagicalItems(*r.GetArmor(), text, count);
    AppendMagicalItems(*r.GetWeapons(), text, count);
    AppendMagicalItems(*r.GetItemListB(), text, count);
    AppendMagicalItems(*r.GetMagicItems(), text, count);
    PrintItemList("Magical Items: ", text, count);
}

void CNPCPrintView::PrintLabelledValues(const char* heading,
                                        std::initializer_list<std::pair<const char*, int>> values) {
    DrawTextAt(1440, m_nY, heading);
    int p = 3600;
    for (const auto& [label, value] : values) {
        // A zero value takes no room, so the others close up. With only GP and CP set, GP has its
        // label at 4080 and its value at 4440, and CP follows at 4920 and 5280. The heading is
        // drawn even when all values are zero.
        if (value == 0)
            continue;
        DrawLabelValue(p + 480, label, p + 840, value);
        p += 840;
    }
    Down(1);
}

void CNPCPrintView::PrintMoney(const CCharRecord& r) {
    PrintLabelledValues("Money: ", {{"PP:", r.GetPlatinumPieces()},
                                    {"GP:", r.GetGoldPieces()},
                                    {"EP:", r.GetElectrumPieces()},
                                    {"SP:", r.GetSilverPieces()},
                                    {"CP:", r.GetCopperPieces()}});
}

void CNPCPrintView::PrintThiefAbilities(const CCharRecord& r) {
    const std::initializer_list<std::pair<const char*, int>> skills = {
        {"PP:", r.GetPickPockets()},  {"DN:", r.GetDetectNoise()},
        {"CW:", r.GetClimbWalls()},   {"RL:", r.GetReadLanguages()},
        {"OL:", r.GetOpenLocks()},    {"FT:", r.GetFindRemoveTraps()},
        {"MS:", r.GetMoveSilently()}, {"HS:", r.GetHideInShadows()}};
    // Tested here because PrintLabelledValues would otherwise print a bare heading for a character
    // without thief skills.
    if (std::any_of(skills.begin(), skills.end(), [](const auto& s) { return s.second != 0; }))
        PrintLabelledValues("Thief Abilities: ", skills);
}

template <class Times> void CNPCPrintView::PrintSpellLevels(const CObArray& spells, Times times) {
    // Levels 0 to 9 first, then any other level a stored spell carries.
    std::map<int, CString> byLevel;
    // Naming the key creates an empty text for the level; print passes over those that stay empty.
    for (int level = 0; level <= 9; ++level)
        byLevel[level];
    for (int i = 0; i < spells.GetSize(); ++i) {
        const CID& spell = Item(spells[i]);
        // The name is joined once per count: a level 2 spell with times 3 is printed three times
        // after "Level 2: ". A count of 0 or less leaves it out.
        for (int k = 0; k < times(spell); ++k)
            Join(byLevel[spell.Number(npc::kSpellLevelField)], spell.GetName());
    }
    auto print = [&](int level, const CString& names) {
        if (names.IsEmpty())
            return;
        m_strWork.Format("Level %d: ", level);
        // Uses columns 1, 2 and 7, so the caller must have called SetColumns for spells first.
        DrawTextAt(m_nCol[1], m_nY, m_strWork);
        DrawWrappedList(names, m_nCol[2], m_nCol[7]);
    };
    // Two passes, because the map sorts by number and would otherwise print a negative level ahead
    // of 0.
    for (const auto& [level, names] : byLevel) {
        if (level >= 0 && level <= 9)
            print(level, names);
    }
    for (const auto& [level, names] : byLevel) {
        if (level < 0 || level > 9)
            print(level, names);
    }
}

void CNPCPrintView::PrintWizardSpells(const CCharRecord& r) {
    SetColumns(1.0, 1.5, 2.8, 4.0, 4.0, 4.0, 4.0, 7.0);
    const CObArray& spells = *r.GetMemorizedWizardSpells();
    if (spells.GetSize() == 0)
        return;
    DrawTextAt(m_nCol[0], m_nY, "Memorized Wizard Spells: ");
    Down(1);
    // Each stored wizard spell counts once and its times-memorized field is not read, which is why
    // the list's size alone decides about the heading.
    PrintSpellLevels(spells, [](const CID&) { return 1; });
}

namespace {

bool AnyCounted(const CObArray& spells) {
    for (int i = 0; i < spells.GetSize(); ++i) {
        // Spells may be stored with a count of 0, so a list that is not empty does not yet justify
        // a heading.
        if (Item(spells[i]).Number(npc::kTimesMemorizedField) != 0)
            return true;
    }
    return false;
}

} // namespace

void CNPCPrintView::PrintPriestSpells(const CCharRecord& r) {
    SetColumns(1.0, 1.5, 2.8, 4.0, 4.0, 4.0, 4.0, 7.0);
    const CObArray& spells = *r.GetMemorizedPriestSpells();
    if (!AnyCounted(spells))
        return;
    CString headings;
    // Each part of the class text is tested, so a text with both classes gets both headings on one
    // line above a single shared list.
    if (ClassTextHas(r.GetClassName(), "Cleric"))
        headings += "Memorized Cleric Spells: ";
    if (ClassTextHas(r.GetClassName(), "Druid"))
        headings += "Memorized Druid Spells: ";
    DrawTextAt(m_nCol[0], m_nY, headings);
    Down(1);
    PrintSpellLevels(spells, [](const CID& spell) {
        // A priest spell is repeated as often as it is memorized: a count of 2 prints its name
        // twice.
        return std::max(spell.Number(npc::kTimesMemorizedField), 0);
    });
}

void CNPCPrintView::PrintPaladinRangerSpells(const CCharRecord& r) {
    SetColumns(1.0, 1.5, 2.8, 4.0, 4.0, 4.0, 4.0, 7.0);
    const CObArray& spells = *r.GetMemorizedPaladinRangerSpells();
    if (!AnyCounted(spells))
        return;
    CString headings;
    if (ClassTextHas(r.GetClassName(), "Ranger"))
        headings += "Memorized Ranger Spells: ";
    if (ClassTextHas(r.GetClassName(), "Paladin"))
        headings += "Memorized Paladin Spells: ";
    DrawTextAt(m_nCol[0], m_nY, headings);
    Down(1);
    PrintSpellLevels(spells, [](const CID& spell) {
        // Unlike the priest's list, a spell appears once here however often it is memorized.
        return spell.Number(npc::kTimesMemorizedField) != 0 ? 1 : 0;
    });
}
