// Worn items that raise the character's abilities and saving throws.

#include "inventory/inventory.h"
#include "inventory/inventory_tables.h"
#include "inventory/inventory_text.h"
#include "records/catalogue_item.h"
#include "records/char_record.h"

#include <algorithm>

using namespace inventory_text;
using namespace inventory_tables;

namespace {

// What the worn adjustments of the record hold, by entry (counted from 0).
enum Entry { kStr, kDex, kCon, kInt, kWis, kCha, kExStr };

// The Dexterity a pair of gauntlets of dexterity gives a base Dexterity.
int GauntletsDexterity(int base) {
    // The bonus shrinks as the base grows: a base of 6 gives 10, 13 gives 15, and 14 also gives
    // 15.
    return base + (base <= 6 ? 4 : base <= 13 ? 2 : 1);
}

} // namespace

// Recomputes from the base each time, so a repeated call doesn't stack: the adjustments of the
// last run come off, then the items worn now go on. A Strength of 18 with an adjustment of 3 goes
// back to 15 before the worn items are read.
void CInventory::ApplyAbilityItems() {
    std::fill(std::begin(m_itemSaveBonuses), std::end(m_itemSaveBonuses), 0);
    // Cleared before the record is tested, so that without a record no old bonuses stay behind.
    std::copy(std::begin(m_itemSaveBonuses), std::end(m_itemSaveBonuses), m_saveBonuses);
    if (!m_record)
        return;
    CCharRecord& record = *m_record;
    int* adjustment = record.m_wornAdjustments;

    // The abilities without what worn items add.
    const int baseStr = record.GetStrength() - adjustment[kStr];
    const int baseDex = record.GetDexterity() - adjustment[kDex];
    const int baseCon = record.GetConstitution() - adjustment[kCon];
    const int baseInt = record.GetIntelligence() - adjustment[kInt];
    const int baseWis = record.GetWisdom() - adjustment[kWis];
    const int baseCha = record.GetCharisma() - adjustment[kCha];
    // Exceptional Strength counts only beside a base Strength of 18; with another base, or when
    // the subtraction goes below 0, it is taken as 0.
    int baseExStr = record.GetExceptionalStrength() - adjustment[kExStr];
    if (baseStr != 18 || baseExStr < 0)
        baseExStr = 0;
    // Clears the seven ability entries only. The entries after them belong to StoreSaves, which
    // needs them to take the old save bonuses off.
    std::fill(adjustment, adjustment + 7, 0);
    record.SetStrength(baseStr);
    record.SetExceptionalStrength(baseExStr);
    record.SetDexterity(baseDex);
    record.SetConstitution(baseCon);
    record.SetIntelligence(baseInt);
    record.SetWisdom(baseWis);
    record.SetCharisma(baseCha);
    // The two adjusters work on the difference between old and new, so they must run before the
    // page's own values are overwritten below.
    AdjustForStrength(m_strength, m_exceptionalStrength, baseStr, baseExStr);
    AdjustForDexterity(m_dexterity, baseDex);
    m_strength = baseStr;
    m_exceptionalStrength = baseExStr;
    m_dexterity = baseDex;
    m_constitution = baseCon;
    m_intelligence = baseInt;
    m_wisdom = baseWis;
    m_charisma = baseCha;

    // Of several items that set one ability, the highest counts.
    for (NodeId child : m_tree.GetChildren(m_hWorn)) {
        const CString line = Trimmed(m_tree.GetText(child));
        const CID* item = FindItem(line);
        // The whole line must equal the item's name. A line with a count in front, such as "2 X"
        // for an item named "X", is passed over.
        if (!item || Trimmed(item->GetName()) != line)
            continue;
        const int saves[5] = {item->m_nSaveParalyzation, item->m_nSaveRodStaffWand,
                              item->m_nSavePetrification, item->m_nSaveBreathWeapon,
                              item->m_nSaveSpell};
        // Unlike the abilities, saves add up: two items giving 1 and 2 make 3. The order of the
        // five is the one StoreSaves uses.
        for (int i = 0; i < 5; ++i)
            m_itemSaveBonuses[i] += saves[i];

        const int strength = item->m_nStrength;
        // An equal Strength is let in too, so that two sources of 18 can still differ in
        // exceptional Strength.
        if (strength > 0 && m_strength <= strength) {
            int exceptional = item->m_nExceptionalStrength;
            if (strength == 18) {
                // A base of 18 with 50 and an item of 18 with 75 gives 75 and an adjustment of 25.
                // If the item's value is no higher, the present one stays, and so does its
                // adjustment.
                if (m_exceptionalStrength < exceptional) {
                    record.SetExceptionalStrength(exceptional);
                    adjustment[kExStr] = exceptional - baseExStr;
                } else
                    exceptional = m_exceptionalStrength;
            } else {
                record.SetExceptionalStrength(0);
                // Negative, so that the next run, subtracting it, gets the base value back: with a
                // base of 50 the record holds 0, and 0 - (-50) is 50.
                adjustment[kExStr] = -baseExStr;
                exceptional = 0;
            }
            record.SetStrength(strength);
            adjustment[kStr] = strength - baseStr;
            AdjustForStrength(m_strength, m_exceptionalStrength, strength, exceptional);
            m_strength = strength;
            m_exceptionalStrength = exceptional;
        }

        // Reckoned from the base, not from m_dexterity, so the gauntlets don't build on what
        // another worn item gave.
        const int dexterity =
            line == "Gauntlets of Dexterity" ? GauntletsDexterity(baseDex) : item->m_nDexterity;
        if (dexterity > m_dexterity) {
            AdjustForDexterity(m_dexterity, dexterity);
            record.SetDexterity(dexterity);
            adjustment[kDex] = dexterity - baseDex;
            m_dexterity = dexterity;
        }

        struct Raised {
            int value;
            int base;
            // A reference to the page's member: raising it here is what the next worn item is
            // compared with.
            int& page;
            Entry entry;
            void (CCharRecord::*set)(int);
        };
        const Raised others[] = {
            {item->m_nConstitution, baseCon, m_constitution, kCon, &CCharRecord::SetConstitution},
            {item->m_nIntelligence, baseInt, m_intelligence, kInt, &CCharRecord::SetIntelligence},
            {item->m_nWisdom, baseWis, m_wisdom, kWis, &CCharRecord::SetWisdom},
            {item->m_nCharisma, baseCha, m_charisma, kCha, &CCharRecord::SetCharisma},
        };
        for (const Raised& raised : others) {
            if (raised.value > raised.page) {
                (record.*raised.set)(raised.value);
                // Measured from the base and not from the last raise, so that record minus
                // adjustment stays the base however many items took part.
                adjustment[raised.entry] = raised.value - raised.base;
                raised.page = raised.value;
            }
        }
    }
    std::copy(std::begin(m_itemSaveBonuses), std::end(m_itemSaveBonuses), m_saveBonuses);
}

void CInventory::AdjustForStrength(int oldStrength, int oldExceptional, int newStrength,
                                   int newExceptional) {
    // THAC0 improves downwards, so hit is old minus new, while damage is new minus old. If the
    // to-hit bonus goes from 1 to 3, hit is -2 and a THAC0 of 20 becomes 18.
    const int oldRow = StrengthIndex(oldStrength, oldExceptional);
    const int newRow = StrengthIndex(newStrength, newExceptional);
    const int hit = kThrownToHit[oldRow] - kThrownToHit[newRow];
    const int damage = kThrownDamage[newRow] - kThrownDamage[oldRow];
    m_baseMeleeThac0 += hit;
    m_primaryMeleeThac0 += hit;
    m_primaryMeleeDamage += damage;
    if (m_readiedCount > 1) {
        m_offhandMeleeThac0 += hit;
        m_offhandMeleeDamage += damage;
    }
    // Set outright rather than shifted: ResetReadiedSlots starts the melee damage of both hands
    // from it.
    m_strengthDamageBonus = kThrownDamage[newRow];
}

void CInventory::AdjustForDexterity(int oldDexterity, int newDexterity) {
    const int oldRow = DexterityRow(oldDexterity);
    const int newRow = DexterityRow(newDexterity);
    // A higher missile bonus lowers THAC0, so the difference is subtracted. The hand slots follow
    // only when that many weapons are readied.
    const int missile = kDexterityMissile[newRow] - kDexterityMissile[oldRow];
    m_baseMissileThac0 -= missile;
    if (m_readiedCount >= 1)
        m_primaryMissileThac0 -= missile;
    if (m_readiedCount >= 2) {
        m_offhandMissileThac0 -= missile;
        if (!RangerExempt()) {
            // The two-weapon penalties move to the new Dexterity's row.
            const int primary = kPrimaryPenalty[newRow] - kPrimaryPenalty[oldRow];
            // Penalties are added to THAC0, so a penalty that falls from 2 to 0 gives -2 and
            // improves the figure.
            const int offhand = kOffhandPenalty[newRow] - kOffhandPenalty[oldRow];
            m_primaryMeleeThac0 += primary;
            m_primaryMissileThac0 += primary;
            m_offhandMeleeThac0 += offhand;
            m_offhandMissileThac0 += offhand;
        }
    }
}
