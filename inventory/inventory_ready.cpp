// Readying weapons: the two slots, their combat values and the item marks.

#include "inventory/inventory.h"
#include "inventory/inventory_tables.h"
#include "inventory/inventory_text.h"
#include "records/catalogue_item.h"

#include <algorithm>

using namespace inventory_text;
using namespace inventory_tables;

namespace {

// Weapon kinds that share one proficiency.
int FoldWeaponCode(int code) {
    // The shared codes map to themselves, so folding twice gives the same result. ReadyWeapon
    // depends on this, as it writes the folded code back to the item.
    switch (code) {
    case 20:
        return 17;
    case 32:
        return 31;
    case 34:
    case 35:
        return 33;
    case 69:
    case 70:
        return 68;
    default:
        return code;
    }
}

// Matches in two ways: the weapon's name contains the entry's text, or the id at the same position
// equals the code. An entry "Dagger" covers "Dagger, throwing". Ids exist for the first 20
// entries, and 0 marks an unused one.
bool Holds(const CStringArray& list, const int (&ids)[20], const CString& name, int code) {
    for (int i = 0; i < list.GetSize(); ++i) {
        CString entry = list[i];
        entry.TrimRight();
        if (Contains(name, entry))
            return true;
        if (i < 20 && ids[i] != 0 && ids[i] == code)
            return true;
    }
    return false;
}

} // namespace

// One readied-weapon slot, seen through the page's members.
struct CInventory::Slot {
    CString& name;
    float& weight;
    int& meleeThac0;
    int& missileThac0;
    int& missileDamage;
    int& meleeDamage;
    int& speed;
    int& use;

    // Written out because reference members cannot be rebound and rule out the default assignment.
    // The values are copied into the page's members, so Offhand() = Primary() changes the page
    // even though both sides are temporaries.
    Slot& operator=(const Slot& other) {
        name = other.name;
        weight = other.weight;
        meleeThac0 = other.meleeThac0;
        missileThac0 = other.missileThac0;
        missileDamage = other.missileDamage;
        meleeDamage = other.meleeDamage;
        speed = other.speed;
        use = other.use;
        return *this;
    }
};

// The initialisers must follow the order in which Slot declares its members, with missile damage
// before melee damage. Most of them are int references, so a swapped pair would still compile.
CInventory::Slot CInventory::Primary() {
    return {
        m_strPrimaryWeapon,     m_primaryWeaponWeight, m_primaryMeleeThac0, m_primaryMissileThac0,
        m_primaryMissileDamage, m_primaryMeleeDamage,  m_primarySpeed,      m_primaryUse};
}

CInventory::Slot CInventory::Offhand() {
    return {
        m_strOffhandWeapon,     m_offhandWeaponWeight, m_offhandMeleeThac0, m_offhandMissileThac0,
        m_offhandMissileDamage, m_offhandMeleeDamage,  m_offhandSpeed,      m_offhandUse};
}

// A lower THAC0 is better, so +1 adds the penalty and -1 would take it off. The two hands use
// different tables, which FreeReadiedSlot must respect when one weapon is left.
void CInventory::ApplyTwoWeaponPenalties(int sign) {
    const int row = DexterityRow(m_dexterity);
    m_primaryMeleeThac0 += sign * kPrimaryPenalty[row];
    m_primaryMissileThac0 += sign * kPrimaryPenalty[row];
    m_offhandMeleeThac0 += sign * kOffhandPenalty[row];
    m_offhandMissileThac0 += sign * kOffhandPenalty[row];
}

// A ranger fights with two weapons unpenalised in armour weighing up to 25, or in hide of whatever
// weight.
BOOL CInventory::RangerExempt() const {
    return m_bRanger && (m_wornArmorWeight <= 25.0f || Contains(Lower(m_strWornArmor), "hide"));
}

// Runs the refusals first, then picks a slot and fills it. The count and the hands in use go up
// only on success, so a refused weapon takes up neither.
BOOL CInventory::ReadyWeapon(const CString& label) {
    const char* caption = "Error Message!";
    if (std::max(1, LabelCount(label)) > 1) {
        Refuse("You cannot ready more than 1 weapon at a time.", caption);
        return FALSE;
    }
    CString name = StripCount(label);
    const CString lower = Lower(name);
    if (ContainsAny(lower, {"piece(s)", "arrow", "quarrel", "needle", "bullet", "sling stone",
                            "barbed dart", "stinkpot"})) {
        Refuse("This Item cannot be readied.", caption);
        return FALSE;
    }
    // "None" marks an empty slot; later code compares with it, so an empty string is replaced
    // first.
    if (m_strPrimaryWeapon.IsEmpty())
        m_strPrimaryWeapon = "None";
    if (m_strOffhandWeapon.IsEmpty())
        m_strOffhandWeapon = "None";
    name.Trim();
    CID* item = FindItem(name);
    // An unknown name is refused without a message.
    if (!item)
        return FALSE;
    item->m_nWeaponProfCode = FoldWeaponCode(item->m_nWeaponProfCode);
    const int code = item->m_nWeaponProfCode;
    const int hands = item->m_nHands;
    const int use = item->m_nWeaponUse;

    const bool updating = m_rules.readyRule == CInventoryRules::ReadyRule::kUpdate;
    // Weapons are recognised by a size of S, M or L in this field. The kUpdate rule also lets
    // staves, wands and rods through by name.
    if (!IsOneOf(item->GetStringA(), {"S", "M", "L"}) &&
        !(updating && ContainsAny(name, {"Staff", "Stave", "Wand", "Rod"}))) {
        Refuse("Only weapons can be readied.", caption);
        return FALSE;
    }
    // A shield takes hands only while worn. With a one-handed shield on, a two-handed weapon needs
    // 2 + 1 = 3 and is refused, while a one-handed one makes exactly 2.
    const int handsInUse = m_readiedHands + (m_shieldsWorn != 0 ? m_shieldHands : 0);
    if (hands + handsInUse > 2) {
        if (hands == 2)
            Refuse("This item requires 2 free hands.", caption);
        else if (hands == 1)
            Refuse("This item requires 1 free hand.", caption);
        return FALSE;
    }
    if (!m_bWarriorGroup && !m_bRogueGroup && m_readiedCount > 0) {
        Refuse("This character cannot ready more than 1 weapon.", caption);
        return FALSE;
    }
    if (m_readiedCount <= 0)
        m_strPrimaryWeapon = m_strOffhandWeapon = "None";

    int toHitBonus = 0;
    bool primary = false;
    // The heavier weapon is primary. With one of weight 4 readied, a new one of 6 becomes primary,
    // one of 2 goes to the offhand, and one of 4 is accepted only if it is a small blade from the
    // list below.
    if (m_primaryWeaponWeight < item->m_fWeight || m_readiedCount <= 0)
        primary = true;
    else if (m_primaryWeaponWeight == item->m_fWeight) {
        if (!ContainsAny(lower, {"knife", "dagger", "main-gauche", "dirk"})) {
            Refuse("An offhand weapon must be smaller than the primary weapon.\n"
                   "These weapons are the same size.",
                   caption);
            return FALSE;
        }
        // The kUpdate rule subtracts this adjustment further down, according to use, so taking it
        // here too would count it twice.
        if (!updating)
            toHitBonus = item->m_nToHitAdjustment;
    }
    if (primary) {
        // The present primary moves down before its slot is overwritten. For the first weapon this
        // copies an empty slot, so the offhand use is set to -1, meaning no use.
        Offhand() = Primary();
        if (m_strOffhandWeapon == "None")
            m_offhandUse = -1;
    }
    // The slot refers to the page's members, so the assignments below take effect at once.
    Slot slot = primary ? Primary() : Offhand();
    slot.name = name;
    slot.weight = item->m_fWeight;
    slot.meleeThac0 = m_baseMeleeThac0 - toHitBonus;
    slot.missileThac0 = m_baseMissileThac0 - toHitBonus;
    slot.missileDamage = item->m_nDamageAdjustment;
    slot.meleeDamage = m_strengthDamageBonus + item->m_nDamageAdjustment;
    slot.speed = item->m_nSpeedFactor;
    slot.use = use;

    item->m_nPlaced = 1;
    // Only 0 is raised to 1; a value of -1 stays, as it does in SetCarriedFlag.
    if (item->m_nLevel == 0)
        item->m_nLevel = 1;

    // THAC0 values by the weapon's use: missile (0), melee (1) or both (2).
    auto byUse = [&slot, use](int value) {
        if (use == 0 || use == 2)
            slot.missileThac0 -= value;
        if (use == 1 || use == 2)
            slot.meleeThac0 -= value;
    };
    if (updating)
        byUse(item->m_nToHitAdjustment);

    if (!Holds(m_weaponProficiencies, m_weaponProfIds, name, code)) {
        // Later groups overwrite earlier ones, so a character in both the wizard and warrior
        // groups pays 2, not 5. For a human under the kUpdate rule the class code decides instead:
        // 0 to 2 pays 2, 3 to 6 pays 3, and 7 to 15 pays 5.
        int penalty = 0;
        if (m_bWizardGroup)
            penalty = 5;
        if (m_bPriestGroup)
            penalty = 3;
        if (m_bRogueGroup)
            penalty = 3;
        if (m_bWarriorGroup)
            penalty = 2;
        // A human who is not taking up a second class pays his class's penalty.
        if (updating && m_strRace == "Human" && m_bDualClassPending == 0 && m_classCode >= 0 &&
            m_classCode <= 15)
            penalty = m_classCode <= 2 ? 2 : m_classCode <= 6 ? 3 : 5;
        // byUse subtracts, so the negative value raises the THAC0: 16 with a penalty of 2 becomes
        // 18.
        byUse(-penalty);
    }
    if (Holds(m_weaponSpecializations, m_weaponSpecIds, name, code)) {
        slot.meleeThac0 -= 1;
        // A weapon used only as a missile gets no extra melee damage.
        if (use != 0)
            slot.meleeDamage += 2;
    }
    if (m_strRace == "Elf") {
        if (code == 81 || code == 85)
            slot.meleeThac0 -= 1;
        if (code >= 6 && code <= 9)
            slot.missileThac0 -= 1;
    }
    // The word "bow" also covers crossbows. Weapons used only in melee are left out by the use
    // test.
    if (m_strRace == "Halfling" && use != 1 &&
        !ContainsAny(lower, {"bow", "arquebus", "blowgun"}) && code != 1 && code != 4)
        slot.missileThac0 -= 1;

    // Comes after the new slot is filled, because the penalty goes onto both slots and the
    // assignments above would wipe it out. The count rises for an exempt ranger too.
    if (++m_readiedCount > 1 && !RangerExempt())
        ApplyTwoWeaponPenalties(+1);

    // Strength changes the missile values of bows and thrown weapons, each from its own tables.
    // Crossbows are excluded first, so "bow" below cannot mean one.
    if (!ContainsAny(lower, {"crossbow", "blowgun", "arquebus"}) && code != 1 && code != 4) {
        const int s = StrengthIndex(m_strength, m_exceptionalStrength);
        const bool bow = Contains(lower, "bow");
        slot.missileThac0 -= bow ? kBowToHit[s] : kThrownToHit[s];
        slot.missileDamage += bow ? kBowDamage[s] : kThrownDamage[s];
    }
    if (slot.name.IsEmpty())
        slot.name = "None";
    // FreeReadiedSlot gives these hands back through GetHandsNeeded.
    m_readiedHands += hands;
    return TRUE;
}

// Sets the offhand back to the character's base values. The use of -1 makes UpdateWeaponDisplays
// show the offhand fields as empty.
void CInventory::ClearOffhandSlot() {
    m_strOffhandWeapon = "None";
    m_offhandMissileDamage = 0;
    m_offhandUse = -1;
    m_offhandMeleeThac0 = m_baseMeleeThac0;
    m_offhandMissileThac0 = m_baseMissileThac0;
    m_offhandMeleeDamage = m_strengthDamageBonus;
}

void CInventory::FreeReadiedSlot(const CString& moved, NodeId dragged) {
    const CString name = Trimmed(StripCount(moved));
    // Only a readied weapon frees a slot: a line the readying refused holds none.
    const int slotsHeld = (m_strPrimaryWeapon == name) + (m_strOffhandWeapon == name);
    int stillReadied = 0;
    m_tree.WalkBelow(m_hReadied, [&](NodeId node) {
        // The dragged node is still in the tree at this point, so it and its contents are left out
        // of the count.
        if (!m_tree.IsSelfOrAncestor(dragged, node) &&
            Trimmed(StripCount(m_tree.GetText(node))) == name)
            ++stillReadied;
    });
    // With two daggers in both slots, dragging one away leaves 1 against 2 and frees a slot. If
    // one slot holds the name and another line of that name remains, 1 against 1 keeps it.
    if (slotsHeld == 0 || stillReadied >= slotsHeld)
        return;

    const int row = DexterityRow(m_dexterity);
    m_readiedCount -= 1;
    m_readiedHands -= GetHandsNeeded(moved);
    if (m_readiedCount <= 0) {
        ClearOffhandSlot();
        m_strPrimaryWeapon = "None";
        m_primaryWeaponWeight = m_offhandWeaponWeight = 0;
        m_primaryMeleeThac0 = m_baseMeleeThac0;
        m_primaryMissileThac0 = m_baseMissileThac0;
        m_primaryMissileDamage = 0;
        m_primaryMeleeDamage = m_strengthDamageBonus;
        m_primaryUse = -1;
    } else if (name == m_strOffhandWeapon) {
        ClearOffhandSlot();
        m_offhandWeaponWeight = 0;
        // With one weapon left the two-weapon penalty no longer applies, so the primary hand's
        // share is taken back.
        if (!RangerExempt()) {
            m_primaryMeleeThac0 -= kPrimaryPenalty[row];
            m_primaryMissileThac0 -= kPrimaryPenalty[row];
        }
    } else if (name == m_strPrimaryWeapon) {
        // Copied up before the offhand is cleared, or its values would be lost. They still include
        // the offhand penalty, which is why that table is used below.
        Primary() = Offhand();
        ClearOffhandSlot();
        if (!RangerExempt()) {
            m_primaryMeleeThac0 -= kOffhandPenalty[row];
            m_primaryMissileThac0 -= kOffhandPenalty[row];
        }
    }
    m_offhandUse = -1;
}

BOOL CInventory::SetCarriedFlag(const CString& label, int flag) {
    if (IsCoins(label) || CInventoryTree::IsHeaderText(label))
        return FALSE;
    CID* item = FindLabelItem(label);
    if (!item)
        return FALSE;
    // A value of -1 is kept whatever the flag; the result is TRUE even then, since the item was
    // found.
    if (item->m_nLevel != -1)
        item->m_nLevel = flag;
    return TRUE;
}

BOOL CInventory::SetReadiedFlag(const CString& label, int flag) {
    if (IsCoins(label) || CInventoryTree::IsHeaderText(label))
        return FALSE;
    const CString name = Trimmed(StripCount(label));
    BOOL matched = FALSE;
    // Goes through the whole list instead of using FindItem, so that each copy with the same name
    // gets the flag.
    for (const auto& item : m_allItems)
        if (Trimmed(item->GetName()) == name) {
            item->m_nPlaced = flag;
            matched = TRUE;
        }
    return matched;
}

BOOL CInventory::IsWeaponLabel(const CString& label) const {
    if (IsCoins(label))
        return FALSE;
    // The label is looked up as it stands, without stripping a count.
    const CID* item = FindItem(label);
    if (!item)
        return FALSE;
    const CString size = Trimmed(item->GetStringA());
    return size.CompareNoCase("S") == 0 || size.CompareNoCase("M") == 0 ||
           size.CompareNoCase("L") == 0;
}

void CInventory::CollectReadiedLines() {
    m_readiedItemLines.RemoveAll();
    m_readiedItemNames.RemoveAll();
    for (NodeId child : m_tree.GetChildren(m_hReadied)) {
        const CString& label = m_tree.GetText(child);
        m_readiedItemLines.Add(label);
        // The first list takes each line under the heading, the second just those that name
        // weapons.
        if (IsWeaponLabel(label))
            m_readiedItemNames.Add(label);
    }
}

// Holds pairs each entry with the id at the same index, so the order of the list matters.
void CInventory::SetWeaponProficiencies(const CStringArray& list) {
    m_weaponProficiencies.Copy(list);
}

void CInventory::SetWeaponSpecializations(const CStringArray& list) {
    m_weaponSpecializations.Copy(list);
}

void CInventory::UpdateWeaponDisplays() {
    constexpr int kEmpty = CInventoryDisplay::kEmpty;
    // The limits of 1 to 20 apply to the display alone: a stored 22 shows as 20. The members keep
    // their full value, so that penalties can later be taken off exactly.
    auto shown = [](int thac0) { return std::clamp(thac0, 1, 20); };
    CInventoryDisplay& d = m_display;
    const bool primaryMelee = m_primaryUse == 1 || m_primaryUse == 2;
    const bool primaryMissile = m_primaryUse == 0 || m_primaryUse == 2;
    // Primary melee falls back to the base values when no melee weapon is in use, whereas the
    // missile and offhand fields show kEmpty.
    d.primaryMeleeThac0 = shown(primaryMelee ? m_primaryMeleeThac0 : m_baseMeleeThac0);
    d.primaryMeleeDamage = primaryMelee ? m_primaryMeleeDamage : m_strengthDamageBonus;
    d.primaryMissileThac0 = primaryMissile ? shown(m_primaryMissileThac0) : kEmpty;
    d.primaryMissileDamage = primaryMissile ? m_primaryMissileDamage : kEmpty;
    const bool offhandMelee = m_offhandUse == 1 || m_offhandUse == 2;
    const bool offhandMissile = m_offhandUse == 0 || m_offhandUse == 2;
    d.offhandMeleeThac0 = offhandMelee ? shown(m_offhandMeleeThac0) : kEmpty;
    d.offhandMeleeDamage = offhandMelee ? m_offhandMeleeDamage : kEmpty;
    d.offhandMissileThac0 = offhandMissile ? shown(m_offhandMissileThac0) : kEmpty;
    d.offhandMissileDamage = offhandMissile ? m_offhandMissileDamage : kEmpty;
    UpdateArmorClass();
}
