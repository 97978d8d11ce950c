// The generator's armour, weapons and equipment: the names chosen by class,
// level and chance, then the catalogue records made from them.
#include "npc/generator/npc_gear_tables.h"
#include "npc/generator/npc_generator.h"
#include "npc/generator/npc_item_fields.h"

#include "chargen/rules/first_level_rules.h"

#include <algorithm>

using namespace chargen;

namespace npc {

namespace {

// The first, second, third, fourth and fifth of these are passed to Find as catalogue categories.
// The boots, cloaks and rings numbers serve here only as indexes into m_saMagicByCategory.
inline constexpr int kArmorCategory = 880;
inline constexpr int kMagicArmorCategory = 0;
inline constexpr int kWeaponCategory = 881;
inline constexpr int kMagicWeaponCategory = 17;
inline constexpr int kEquipmentCategory = 887;
inline constexpr int kBootsCategory = 3;
inline constexpr int kCloaksCategory = 5;
inline constexpr int kRingsCategory = 11;

// WithBonus("Leather", 2) gives "Leather +2". The result is later used as a lookup key, so its
// spacing has to match the catalogue's own names.
CString WithBonus(const char* name, int bonus) {
    CString text;
    text.Format("%s +%d", name, bonus);
    return text;
}

// "None" stands for a deliberate choice of nothing, while an empty name means nothing was chosen.
// Neither may reach the list, since every entry there is looked up later.
void AddName(CStringArray& names, const CString& name) {
    if (!name.IsEmpty() && name != "None")
        names.Add(name);
}

} // namespace

// The list owns a heap copy, so the catalogue record stays untouched and the returned reference
// outlives later growth of the vector. Count and carried both start at 1; a caller that needs
// another count writes it through the reference, as the ammunition does.
CID& CNPCGenerator::AddItem(std::vector<std::unique_ptr<CID>>& items, const CID& item) {
    auto copy = std::make_unique<CID>();
    *copy = item;
    copy->Number(kCountField) = 1;
    copy->Number(kCarriedField) = 1;
    items.push_back(std::move(copy));
    return *items.back();
}

// --- armour ---

void CNPCGenerator::ChooseArmor() {
    const int level = LastClassLevel();
    const bool single = m_nClassCount == 1;
    const bool singleThief = single && m_bHasClass[kThief];
    const bool singleWizard = single && m_bWizardGroup;
    CString armor;
    CString shield = "None";
    // One draw settles magic for the whole method: the wizard's protections, the armour bonus and
    // whether special armour can come up.
    const bool magic = LevelChance(level);

    // An armour name set by these cases keeps the table draw further down from running, and with
    // it the shield. So a lone thief or wizard, or a wizard and thief pair, keeps the "None"
    // shield.
    if (singleThief)
        armor = "Leather";
    if (m_nClassCount == 2 && m_bWizardGroup && m_bHasClass[kThief])
        armor = m_nRogueLevel < 12 ? "Leather" : "Elven Chain Mail";
    if (singleWizard)
        armor = "None";

    // A lone wizard wears no armour and gets up to three protective items instead, each with its
    // own chance. At wizard level 10 the band is 2, which gives bracers of AC 5 to 7, a cloak +3,
    // and a ring that is either the +2 with 5-foot radius or the +3.
    if (magic && singleWizard) {
        const int w = m_nWizardLevel;
        const int band = w <= 4 ? 0 : w <= 8 ? 1 : w <= 12 ? 2 : w <= 16 ? 3 : 4;
        if (LevelChance(w)) {
            static constexpr int kBracers[5][2] = {{7, 8}, {6, 8}, {5, 7}, {4, 6}, {2, 4}};
            CString bracers;
            bracers.Format("Bracers of Defense AC %d",
                           RollBetween(kBracers[band][0], kBracers[band][1]));
            // Bracers are filed under the boots index, not one of their own.
            m_saMagicByCategory[kBootsCategory].Add(bracers);
        }
        if (LevelChance(w))
            m_saMagicByCategory[kCloaksCategory].Add(WithBonus("Cloak of Protection", band + 1));
        if (LevelChance(w)) {
            static constexpr const char* kRings[5][2] = {
                {"Ring of Protection +1", "Ring of Protection +1"},
                {"Ring of Protection +2", "Ring of Protection +2, 5-foot radius"},
                {"Ring of Protection +2, 5-foot radius", "Ring of Protection +3"},
                {"Ring of Protection +3", "Ring of Protection +3, 5-foot radius"},
                {"Ring of Protection +4 AC", "Ring of Protection +6 AC"}};
            // Both names of band 0 are the same, so no die is spent there; in the other bands the
            // d2 picks the first or second name.
            m_saMagicByCategory[kRingsCategory].Add(kRings[band][band == 0 ? 0 : RollDie(2) - 1]);
        }
    }

    // Below level 5 the bonus stays 0 even when the magic chance succeeded, so a level 3 character
    // still gets plain armour. Every use below therefore tests for a bonus above 0 and never
    // writes "+0".
    int bonus = 0;
    if (magic) {
        if (level >= 14)
            bonus = RollBetween(2, 5);
        else if (level >= 9)
            bonus = RollDie(4);
        else if (level >= 7)
            bonus = RollDie(3);
        else if (level >= 5)
            bonus = RollDie(2);
    }
    if (magic && singleThief) {
        if (bonus > 0)
            armor = WithBonus(armor, bonus);
        // This comes after the bonus so that it replaces the whole name: from rogue level 12 a
        // magic result means elven chain, not "Leather +3".
        if (m_nRogueLevel >= 12)
            armor = "Elven Chain Mail";
    }
    // A lone druid is held to leather whatever the level. Setting it here also skips the table
    // draw and its shields.
    if (single && m_bHasClass[kDruid])
        armor = magic && bonus > 0 ? WithBonus("Leather", bonus) : CString("Leather");

    if (armor.IsEmpty()) {
        // Level 15 draws as 6 to 14 do.
        const int most = magic ? 13 : 12;
        // Only level 1 keeps this first draw, so it can get any of kinds 1 to 12. Higher levels
        // draw again from a range that moves up the table; kind 13, the special armour, needs both
        // the magic chance and level 6 or more.
        int kind = RollDie(12);
        if (level >= 2 && level <= 5)
            kind = RollBetween(3, 7);
        else if (level >= 6 && level <= 15)
            kind = RollBetween(3, most);
        else if (level >= 16 && level <= 18)
            kind = RollBetween(9, most);
        else if (level >= 19)
            kind = RollBetween(11, most);
        // One d100 is compared with all the shield bands of the row. With chain mail a 50 falls in
        // 21 to 90 and gives the small shield, while a 5 falls in no band and leaves "None".
        const int shieldRoll = RollDie(100);
        const ArmorKind& row = ArmorKindAt(kind);
        // Row 13 has no name of its own, so the d8 supplies one. Those names already carry their
        // powers or bonus, and none is appended.
        if (kind == kArmorKinds)
            armor = SpecialArmor(RollDie(8));
        else
            armor = magic && bonus > 0 && row.takesBonus ? WithBonus(row.name, bonus)
                                                         : CString(row.name);
        for (const ShieldBand& band : row.shields) {
            // Unused slots hold a null shield and are skipped by the pointer test. The bands of a
            // row do not overlap, so at most one matches.
            if (band.shield && shieldRoll >= band.low && shieldRoll <= band.high)
                shield = band.shield;
        }
    }

    m_saArmorNames.RemoveAll();
    AddName(m_saArmorNames, armor);
    AddName(m_saArmorNames, shield);
}

// Turns the chosen names into records, trying the plain category before the magic one; a name
// found in neither adds nothing. The name list is used up, so a second call without ChooseArmor in
// between leaves no armour items.
void CNPCGenerator::BuildArmorItems() {
    m_aArmorItems.clear();
    for (int i = 0; i < m_saArmorNames.GetSize(); ++i) {
        const CString& name = m_saArmorNames[i];
        const CID* item = Find(kArmorCategory, name);
        if (!item)
            item = Find(kMagicArmorCategory, name);
        if (item)
            AddItem(m_aArmorItems, *item);
    }
    m_saArmorNames.RemoveAll();
}

// --- weapons ---

CString CNPCGenerator::GetMagicWeaponName(int kind) const {
    // At level 10 the band is 2, so kind 81 becomes "Sword, Long +3" but kind 17 only "Dagger +2".
    // An empty result means the kind has no magic version, and the caller then keeps the plain
    // name.
    const int level = LastClassLevel();
    const int band = level <= 4 ? 0 : level <= 8 ? 1 : level <= 12 ? 2 : level <= 16 ? 3 : 4;
    // Kinds named by band are asked first because they have no row in the bonus table.
    if (const char* named = MagicWeaponNameByBand(kind, band))
        return named;
    const MagicWeaponKind* weapon = MagicWeaponKindOf(kind);
    if (!weapon)
        return {};
    // The bonus is replaced inside the name, not appended, because it may stand in the middle:
    // "Flail +1, Footman's" becomes "Flail +2, Footman's".
    CString name = weapon->plusOneName;
    CString plus;
    plus.Format("+%d", weapon->bonusByBand[static_cast<std::size_t>(band)]);
    name.Replace("+1", plus);
    return name;
}

// Works in stages that depend on each other: names are resolved to weapon kinds, the kinds give
// the magic names, then at most two weapons become items, and the ammunition follows from the
// weapons taken.
void CNPCGenerator::BuildWeaponItems() {
    // Names past the end of the kind array count as kind 0, which has no magic version, so they
    // keep their plain name.
    auto kindAt = [](const std::array<int, kWeaponKinds>& kinds, int i) {
        return i < kWeaponKinds ? kinds[static_cast<std::size_t>(i)] : 0;
    };
    for (int i = 0; i < std::min(m_saWeaponSpecs.GetSize(), kWeaponKinds); ++i) {
        if (const CID* item = Find(kWeaponCategory, m_saWeaponSpecs[i]))
            m_nWeaponSpecKinds[static_cast<std::size_t>(i)] = item->Number(kWeaponKindField);
    }
    m_bNeedsAmmunition = 0;
    for (int i = 0; i < std::min(m_saWeaponProfs.GetSize(), kWeaponKinds); ++i) {
        const CID* item = Find(kWeaponCategory, m_saWeaponProfs[i]);
        if (!item)
            continue;
        const int kind = item->Number(kWeaponKindField);
        m_nWeaponProfKinds[static_cast<std::size_t>(i)] = kind;
        // These are the same kinds as the ammunition cases in the switch below, so a kind added to
        // one belongs in the other. Only the first two proficiencies count, as no more than two
        // weapons are taken.
        static constexpr int kShooters[] = {4, 6, 7, 8, 9, 14, 15, 16, 67};
        if (i <= 1 &&
            std::find(std::begin(kShooters), std::end(kShooters), kind) != std::end(kShooters))
            m_bNeedsAmmunition = 1;
    }
    // Each magic list keeps the length and order of its plain list, falling back to the plain
    // name, so index k means the same weapon in both.
    auto magicNames = [&](const CStringArray& plain, const std::array<int, kWeaponKinds>& kinds,
                          CStringArray& magic) {
        magic.RemoveAll();
        for (int i = 0; i < plain.GetSize(); ++i) {
            const CString name = GetMagicWeaponName(kindAt(kinds, i));
            magic.Add(name.IsEmpty() ? plain[i] : name);
        }
    };
    magicNames(m_saWeaponSpecs, m_nWeaponSpecKinds, m_saMagicWeaponSpecs);
    magicNames(m_saWeaponProfs, m_nWeaponProfKinds, m_saMagicWeaponProfs);

    bool magic = LevelChance(LastClassLevel());
    if ((m_nClassCount == 1 && m_bWizardGroup) || (m_bDualClass && m_bWizardGroup))
        magic = false;
    // Both lists have to switch together, or the plain and magic names at one index would belong
    // to different weapons.
    const bool fromSpecs = m_nClassCount == 1 && m_nClassCode[0] == kFighter;
    const CStringArray& plain = fromSpecs ? m_saWeaponSpecs : m_saWeaponProfs;
    const CStringArray& magical = fromSpecs ? m_saMagicWeaponSpecs : m_saMagicWeaponProfs;
    const int count = std::min(plain.GetSize(), 2);

    m_aWeaponItems.clear();
    m_saReadiedWeapon.RemoveAll();
    CString ammunition;
    int ammunitionCount = 0;
    // At most one weapon comes from the magic category. Once one is found, the rest use their
    // plain names; a magic name found nowhere adds no item and leaves the chance open for the next
    // weapon.
    bool magicTaken = false;
    for (int k = 0; k < count; ++k) {
        const CString& name = magic && !magicTaken ? magical[k] : plain[k];
        const CID* item = Find(kWeaponCategory, name);
        if (item) {
            // Only weapons from the plain category set ammunition, and if both weapons need some,
            // the second one's choice replaces the first's. The leading blanks belong to the names
            // given to Find.
            switch (item->Number(kWeaponKindField)) {
            case 4:
                ammunition = " Barbed Dart";
                ammunitionCount = RollDie(3);
                break;
            case 6:
            case 7:
            case 8:
            case 9:
                ammunition = " Flight arrows";
                ammunitionCount = RollDie(5);
                break;
            case 14:
                ammunition = "  Hand quarrel";
                ammunitionCount = RollBetween(10, 20);
                break;
            case 15:
                ammunition = "  Light quarrel";
                ammunitionCount = RollBetween(10, 20);
                break;
            case 16:
                ammunition = "  Heavy quarrel";
                ammunitionCount = RollBetween(10, 20);
                break;
            case 67:
                ammunition = " Sling bullets";
                ammunitionCount = RollDie(5);
                break;
            default:
                break;
            }
        } else if ((item = Find(kMagicWeaponCategory, name))) {
            magicTaken = true;
        }
        if (!item)
            continue;
        AddItem(m_aWeaponItems, *item);
        // The first weapon actually found is the readied one, which need not be the first in the
        // name list.
        if (m_saReadiedWeapon.IsEmpty())
            m_saReadiedWeapon.Add(item->GetName());
    }
    // A need that no weapon named ammunition for (a single-class Fighter's
    // weapons come from its specialisations, a magic bow sets none) adds
    // nothing rather than an empty count.
    if (m_bNeedsAmmunition && !ammunition.IsEmpty()) {
        const CID* item = Find(kWeaponCategory, ammunition);
        if (!item)
            item = Find(kMagicWeaponCategory, ammunition);
        if (item)
            AddItem(m_aWeaponItems, *item).Number(kCountField) = ammunitionCount;
    }
}

// --- equipment ---

void CNPCGenerator::ChooseEquipment() {
    CStringArray& names = m_saEquipmentNames;
    names.RemoveAll();
    names.Add("Backpack");
    names.Add("Wineskin");
    names.Add(RollDie(10) <= 4 ? "Belt pouch, large" : "Belt pouch, small");
    names.Add(RollDie(10) <= 6 ? "Rope, Silk (50 ft)" : "Rope, Hemp (50 ft)");
    if (m_bHasClass[kThief])
        names.Add("Thieves' picks");
    if (m_bHasClass[kBard])
        names.Add("Musical instrument");
    if (m_bHasClass[kCleric] && RollDie(10) <= 5)
        names.Add("Holy item");

    // A single d100 serves all the animals. The tested values never overlap, so a character gets
    // at most one: a 73 gives a riding horse at any level, a 96 a guard dog only from warrior
    // level 5.
    const int animal = RollDie(100);
    if (m_nWarriorLevel >= 13 || m_nClericLevel >= 7) {
        if (animal <= 60)
            names.Add("Horse, Medium war");
        if (animal == 71)
            names.Add("Horse, Heavy war");
        if (animal == 72)
            names.Add("Horse, Light war");
    }
    if (animal == 73)
        names.Add("Horse, Riding");
    if (m_nWarriorLevel >= 9 && animal == 74)
        names.Add("Falcon, trained");
    if (m_nWarriorLevel >= 5) {
        if (animal == 75)
            names.Add("Pigeon, homing");
        if (animal >= 95)
            names.Add("Dog, Guard");
        if (animal == 76)
            names.Add("Dog, War");
    }

    // An item is taken when a die of this many sides falls from low to high, both included.
    // Rations on 4 to 10 of a d10 come up 70% of the time, a spyglass on 95 to 100 of a d100 6%.
    struct Chance {
        const char* name;
        int sides, low, high;
    };
    static constexpr Chance kChances[] = {
        {"Block and tackle", 10, 1, 2},
        {"Rations,standard (1 week)", 10, 4, 10},
        {"Candle", 10, 1, 5},
        {"Crampons", 100, 95, 100},
        {"Fishing net (10 ft sq)", 100, 96, 100},
        {"Flint and steel", 10, 1, 5},
        {"Glass bottle", 20, 1, 5},
        {"Grappling hook", 100, 95, 100},
        {"Lantern, Hooded", 10, 1, 5},
        {"Sack, large", 20, 1, 5},
        {"Sack, small", 10, 1, 5},
        {"Winter blanket", 100, 95, 100},
        {"Clawed gloves", 100, 95, 100},
        {"Tent, Small", 100, 1, 5},
        {"Signal whistle", 100, 1, 5},
        {"Spyglass", 100, 95, 100},
    };
    // Every row has its own roll, so the items are independent and any number of them can be
    // taken.
    for (const Chance& chance : kChances) {
        const int roll = RollDie(chance.sides);
        if (roll >= chance.low && roll <= chance.high)
            names.Add(chance.name);
    }
}

// Names the equipment category does not know are dropped. As with the armour, the name list is
// emptied afterwards, so ChooseEquipment has to run before each call.
void CNPCGenerator::BuildEquipmentItems() {
    m_aEquipmentItems.clear();
    for (int i = 0; i < m_saEquipmentNames.GetSize(); ++i) {
        if (const CID* item = Find(kEquipmentCategory, m_saEquipmentNames[i]))
            AddItem(m_aEquipmentItems, *item);
    }
    m_saEquipmentNames.RemoveAll();
}

} // namespace npc
