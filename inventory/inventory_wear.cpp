// Wearing items and the armour class.

#include "inventory/inventory.h"
#include "inventory/inventory_text.h"
#include "records/catalogue_item.h"

#include <algorithm>
#include <climits>

using namespace inventory_text;

namespace {

// Armour-class adjustment by Dexterity 0 to 25.
constexpr int kDexterityAC[26] = {0, 5, 5,  4,  3,  2,  1,  0,  0,  0,  0,  0,  0,
                                  0, 0, -1, -2, -3, -4, -4, -4, -5, -5, -5, -6, -6};

// What the wear rules read of a label's item.
struct Wear {
    CString name;  // lower case
    CString kind;  // trimmed, lower case
    CString place; // the body place word, trimmed, lower case
    // Null when the label has no catalogue item; kind and place are then empty and the numbers 0,
    // so only the name can decide.
    const CID* item = nullptr;
    int wearable = 0, robe = 0, gloves = 0, shoes = 0;
};

bool CountsAsGloves(const Wear& w) {
    return w.place == "gloves" || w.gloves != 0;
}
bool CountsAsShoes(const Wear& w) {
    return w.place == "shoes" || w.shoes != 0;
}
bool CountsAsRobe(const Wear& w) {
    return w.place == "robe" || w.robe != 0;
}
// "ring mail" holds "ring " too, which is why the kind armor is ruled out first.
bool IsRing(const Wear& w) {
    return w.kind != "armor" && Contains(w.name, "ring ");
}
bool IsCloak(const Wear& w) {
    return Contains(w.name, "cloak");
}
bool IsBracers(const Wear& w) {
    return w.kind == "bracer" || Contains(w.name, "bracers ");
}

} // namespace

namespace {
Wear ReadWear(const CString& name, const CID* item) {
    Wear w;
    w.name = Lower(Trimmed(name));
    w.item = item;
    if (item) {
        w.kind = TrimmedLower(item->GetStringA());
        w.place = TrimmedLower(item->GetStringB());
        w.wearable = item->m_nWearable;
        w.robe = item->m_nWornAsRobe;
        w.gloves = item->m_nWornAsGloves;
        w.shoes = item->m_nWornAsShoes;
    }
    return w;
}
} // namespace

// Only tests and reports; the counters it reads are moved by PutOn and TakeOff. Coins are turned
// down without a message, the other failures through Refuse, and the first failing test ends the
// check.
BOOL CInventory::CanWear(const CString& label) {
    if (IsCoins(label))
        return FALSE;
    Wear w = ReadWear(StripCount(label), FindLabelItem(label));
    // The name decides shoes and gloves whatever the place word says.
    if (Contains(w.name, "shoes"))
        w.place = "shoes";
    if (Contains(w.name, "gloves"))
        w.place = "gloves";

    // One of the three signs is enough. The name list lets a backpack or pouch pass even when its
    // catalogue item is missing or not flagged as wearable.
    bool wearable =
        w.wearable != 0 || IsOneOf(w.kind, {"armor", "shield", "helmet", "clothing", "jewelry"}) ||
        ContainsAny(w.name, {"backpack", "pouch", "quiver", "glove", "shoe", "belt", "scabbard",
                             "baldric", "bracer", "hanger", "sheath", "girdle", "haversack"});
    if (IsRing(w)) {
        if (m_ringsWorn >= 2) {
            Refuse("A character can only benefit from 2 rings at a time.", "Error - Ring Limit.");
            return FALSE;
        }
        wearable = true;
    }
    if (!wearable) {
        Refuse("This item cannot be worn.", "Error - Not a wearable item.");
        return FALSE;
    }
    // With two hands readied a shield is refused, with one it passes; a buckler passes either way.
    if (w.kind == "shield" && m_readiedHands > 1 && !Contains(w.name, "buckler")) {
        Refuse("This item requires 1 free hand.", "Error Message!");
        return FALSE;
    }
    // One item may fall under several kinds and is refused if one of them is taken: a cloak
    // flagged as worn like a robe fails when a robe is already worn. Rings are left out, having
    // their own limit of two.
    const bool similar =
        (IsCloak(w) && m_cloaksWorn > 0) || (Contains(w.name, "bracers ") && m_bracersWorn > 0) ||
        (w.kind == "armor" && m_armorWorn > 0) || (w.kind == "shield" && m_shieldsWorn > 0) ||
        (w.kind == "helmet" && m_helmetsWorn > 0) || (CountsAsGloves(w) && m_glovesWorn > 0) ||
        (CountsAsShoes(w) && m_shoesWorn > 0) || (CountsAsRobe(w) && m_robesWorn > 0);
    if (similar) {
        Refuse("A similar item is already worn.", "Error Message!");
        return FALSE;
    }
    return TRUE;
}

namespace {
// False whenever the catalogue item is missing, since flag and kind are then empty. CountWorn
// relies on this when it reads w.item without a null test.
bool HasWearEffect(const Wear& w) {
    return w.wearable != 0 ||
           IsOneOf(w.kind, {"armor", "shield", "helmet", "clothing", "bracers", "jewelry"});
}
} // namespace

void CInventory::PutOn(const CString& label) {
    CountWorn(label, +1);
}

void CInventory::TakeOff(const CString& label) {
    CountWorn(label, -1);
}

// Moves the counters by +1 or -1 along the same path, so putting on and taking off the same label
// cancel out. It makes no limit checks; those are in CanWear.
void CInventory::CountWorn(const CString& label, int step) {
    if (IsCoins(label))
        return;
    const CString name = Trimmed(StripCount(label));
    const Wear w = ReadWear(name, FindItem(name));
    if (!HasWearEffect(w))
        return;
    if (w.kind == "armor") {
        // Cleared for both directions; only putting on sets them again below.
        m_bHeavyArmor = m_bMagicArmor = 0;
        m_armorWorn += step;
        if (step > 0) {
            m_strWornArmor = name;
            m_wornArmorWeight = w.item->m_fWeight;
        }
        // Heavy armour takes away a ranger's ease with two weapons; taken
        // off, it gives it back. The name kept is that of the last put on.
        const bool hide = Contains(Lower(m_strWornArmor), "hide");
        // This must run before the weight is reset below: on taking off, the old weight still has
        // to show that the armour was heavy. At exactly 25 it does not count as heavy.
        if (m_bRanger && m_wornArmorWeight > 25.0f && m_strOffhandWeapon != "None" && !hide)
            ApplyTwoWeaponPenalties(step);
        if (step > 0) {
            m_bHeavyArmor = m_wornArmorWeight > 25.0f && !hide;
            m_bMagicArmor = w.item->m_nMagical != 0;
        } else if (m_armorWorn <= 0)
            m_wornArmorWeight = 0;
    }
    if (w.kind == "shield") {
        m_shieldsWorn += step;
        m_shieldHands += step * w.item->m_nHands;
        // Putting on a shield sets or clears the flag; taking one off clears it only if it was a
        // buckler.
        if (step > 0 || Contains(w.name, "buckler"))
            m_bBuckler = step > 0 && Contains(w.name, "buckler");
    }
    // The rows do not exclude each other, so an item that matches two of them moves both counters.
    const std::pair<bool, int*> counters[] = {
        {IsCloak(w), &m_cloaksWorn},
        {IsBracers(w), &m_bracersWorn},
        {w.kind == "helmet", &m_helmetsWorn},
        {CountsAsGloves(w), &m_glovesWorn},
        {CountsAsShoes(w), &m_shoesWorn},
        {CountsAsRobe(w), &m_robesWorn},
        {IsRing(w), &m_ringsWorn},
    };
    for (const auto& [holds, counter] : counters)
        if (holds)
            *counter += step;
}

// Works out the class afresh from the direct children of the worn header; items inside a worn
// holder are not read. The armour flags and counts come from CountWorn, so PutOn or TakeOff has to
// run first.
void CInventory::UpdateArmorClass() {
    m_wornItemLines.RemoveAll();
    m_wornItemNames.RemoveAll();
    m_armorClass = 10;
    m_bBracersOfDefense = m_bCloakOfProtection = 0;
    m_ringBonuses.clear();
    // Starting again from the items' full bonuses keeps repeated calls from subtracting a
    // cancelled cloak twice.
    std::copy(std::begin(m_itemSaveBonuses), std::end(m_itemSaveBonuses), m_saveBonuses);
    for (NodeId child : m_tree.GetChildren(m_hWorn)) {
        const CString& label = m_tree.GetText(child);
        m_wornItemLines.Add(label);
        // IsArmorPiece also stores the name and weight of a worn armour, so the call does more
        // than test.
        if (IsArmorPiece(label))
            m_wornItemNames.Add(label);
        ApplyWornItemAC(label);
    }
    if (m_strPrimaryWeapon == "Staff of Power" || m_strOffhandWeapon == "Staff of Power")
        m_armorClass -= 2;
    // Bracers of defense do not work with armour, a cloak of protection not
    // with heavy or magic armour or a shield.
    if (m_bBracersOfDefense && m_armorWorn != 0)
        CancelProtectionItem("Bracers of Defense");
    // Cancelling waits until the loop is done, because the flag is set there whatever the order of
    // the worn items.
    if (m_bCloakOfProtection && (m_bHeavyArmor || m_bMagicArmor || m_shieldsWorn != 0))
        CancelProtectionItem("Cloak of Protection");
    // Rings of protection: none works with magic armour, and of several only
    // the best counts.
    const int rings = static_cast<int>(m_ringBonuses.size());
    if (rings == 1 && m_bMagicArmor == 1)
        CancelProtectionItem("Ring of Protection");
    else if (rings > 1) {
        int all = 0;
        int best = INT_MIN;
        for (int bonus : m_ringBonuses) {
            all += bonus;
            best = std::max(best, bonus);
        }
        // Each ring's bonus was already subtracted in the loop. For bonuses 1, 2 and 3, adding
        // back 6 - 3 = 3 leaves only the best; with magic armour all 6 are added back.
        m_armorClass += m_bMagicArmor == 1 ? all : all - best;
    }
    ApplyDexterityToAC();
    // A shield does not count while the character fights with two weapons;
    // only the display shows it, the record keeps the class with the shield.
    const int shieldPoint = m_offhandUse != -1 && m_shieldsWorn > 0 ? 1 : 0;
    // A class of 4 with a shield and an off-hand weapon shows as 5 while m_armorClass stays 4.
    // Only the display is capped at 10.
    m_display.armorClass = std::clamp(m_armorClass + shieldPoint, -10, 10);
}

void CInventory::ApplyWornItemAC(const CString& label) {
    if (IsCoins(label))
        return;
    const CID* item = FindItem(label);
    if (!item)
        return;
    const CString kind = TrimmedLower(item->GetStringA());
    if (!IsOneOf(kind, {"armor", "shield", "bracer"}) && item->m_nMagical != 1)
        return;
    // -99 marks an item that gives no armour class or no bonus.
    if (item->m_nArmorClass != -99)
        m_armorClass += item->m_nArmorClass - 10;
    if (item->m_nACAdjustment != -99)
        m_armorClass -= item->m_nACAdjustment;
    // A ring without a bonus is stored as 0, so it still counts towards the number of rings.
    if (Contains(label, "Ring of Protection"))
        m_ringBonuses.push_back(item->m_nACAdjustment == -99 ? 0 : item->m_nACAdjustment);
    if (Contains(label, "Bracers of Defense"))
        m_bBracersOfDefense = 1;
    if (Contains(label, "Cloak of Protection"))
        m_bCloakOfProtection = 1;
}

// Undoes what ApplyWornItemAC did for the first worn item whose label holds `name`, with the same
// -99 tests and opposite signs.
void CInventory::CancelProtectionItem(const char* name) {
    const NodeId worn =
        m_tree.FindChild(m_hWorn, [name](const CString& label) { return Contains(label, name); });
    const CID* item = worn == kNone ? nullptr : FindItem(m_tree.GetText(worn));
    if (!item)
        return;
    if (item->m_nArmorClass != -99)
        m_armorClass += 10 - item->m_nArmorClass;
    if (item->m_nACAdjustment != -99)
        m_armorClass += item->m_nACAdjustment;
    if (Contains(name, "Cloak")) {
        // The order has to match that of m_saveBonuses, as the two are paired by index.
        const int bonuses[5] = {item->m_nSaveParalyzation, item->m_nSaveRodStaffWand,
                                item->m_nSavePetrification, item->m_nSaveBreathWeapon,
                                item->m_nSaveSpell};
        for (int i = 0; i < 5; ++i)
            m_saveBonuses[i] -= bonuses[i];
    }
}

BOOL CInventory::IsArmorPiece(const CString& label) {
    if (IsCoins(label))
        return FALSE;
    const CID* item = FindItem(label);
    const CString kind = item ? Trimmed(item->GetStringA()) : CString();
    if (kind == "armor") {
        m_wornArmorWeight = item->m_fWeight;
        m_strWornArmor = Trimmed(item->GetName());
    }
    // Magic alone is not enough: the item must give an armour class or an adjustment other than 0.
    const bool magicProtection = item && item->m_nMagical != 0 &&
                                 (item->m_nArmorClass != -99 ||
                                  (item->m_nACAdjustment != 0 && item->m_nACAdjustment != -99));
    return Contains(Lower(label), "bracers") ||
           IsOneOf(Lower(kind), {"armor", "shield", "helmet", "bracer"}) || magicProtection;
}

// Dexterity 16 gives -2, so a class of 5 becomes 3 and m_dexArmorClass 8. The adjustment is added
// to the running class, so it may be applied only once per recalculation.
void CInventory::ApplyDexterityToAC() {
    const int adjustment = kDexterityAC[std::clamp(m_dexterity, 0, 25)];
    m_armorClass = std::max(m_armorClass + adjustment, -10);
    m_dexArmorClass = 10 + adjustment;
}
