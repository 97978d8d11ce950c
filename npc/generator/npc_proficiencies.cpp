// The generator's languages and nonweapon proficiencies, and its weapon
// proficiencies and specialisations from the weapon ranks.
#include "npc/generator/npc_gear_tables.h"
#include "npc/generator/npc_generator.h"

#include "chargen/rules/first_level_rules.h"
#include "charupdate/rules/proficiency_rules.h"

#include <algorithm>
#include <string_view>

using namespace chargen;

namespace npc {

namespace {

CString Line(int cost, const char* name) {
    CString line;
    line.Format("%d %s", cost, name);
    return line;
}

// The mask's place of each group: priest, rogue, warrior, wizard.
constexpr int MaskPlace(ClassGroup group) {
    // The class group arrays run warrior, priest, rogue, wizard, a different order from the mask,
    // so a group value must pass through here before it indexes a mask.
    switch (group) {
    case kPriestGroup:
        return 0;
    case kRogueGroup:
        return 1;
    case kWarriorGroup:
        return 2;
    case kWizardGroup:
        return 3;
    }
    return 0;
}

} // namespace

// --- nonweapon proficiencies ---

void CNPCGenerator::ChooseNonweaponProficiencies() {
    // Both arrays are indexed by the ClassGroup value, so their entries must stay in this order.
    const int groupFlags[kGroupCount] = {m_bWarriorGroup, m_bPriestGroup, m_bRogueGroup,
                                         m_bWizardGroup};
    const int groupLevels[kGroupCount] = {m_nWarriorLevel, m_nPriestLevel, m_nRogueLevel,
                                          m_nWizardLevel};
    auto has = [&](ClassGroup g) { return groupFlags[g] != 0; };
    auto slotsOf = [&](ClassGroup g) { return charupdate::GroupNonweaponSlots(g, groupLevels[g]); };

    int slots = charupdate::IntelligenceCount(m_nInt);
    if (!m_bDualClass) {
        int groupSlots = 0;
        // Without a dual class the groups do not add up: the last one set in this order supplies
        // the whole number, so a Fighter/Thief gets the rogue slots and not the warrior's. A dual
        // class adds every group it has.
        for (ClassGroup g : {kWarriorGroup, kRogueGroup, kWizardGroup, kPriestGroup}) {
            if (has(g))
                groupSlots = slotsOf(g);
        }
        slots += groupSlots;
    } else {
        for (ClassGroup g : {kWarriorGroup, kRogueGroup, kWizardGroup, kPriestGroup}) {
            if (has(g))
                slots += slotsOf(g);
        }
    }

    // The groups a class opens the table to.
    const auto& c = m_bHasClass;
    // A multi-class or dual-class character gets the union of what its classes open. The flags
    // here decide only which mask places count; the slots were settled above.
    bool admitted[kGroupCount] = {};
    admitted[kWarriorGroup] = c[kFighter] || c[kPaladin] || c[kRanger] || c[kDruid] || c[kBard];
    admitted[kPriestGroup] = c[kPaladin] || c[kCleric] || c[kDruid];
    admitted[kWizardGroup] = c[kRanger] || m_bWizardGroup || c[kBard];
    admitted[kRogueGroup] = c[kThief] || c[kBard];

    m_saNonweaponProfs.RemoveAll();
    m_saNonweaponProfs.Add("1 Speak Common");
    // Common is taken even when no slot is left, so slots can drop to -1 here. The tests for more
    // than zero below rely on that being harmless.
    --slots;
    static constexpr const char* kRacialLanguage[kRaceCount] = {
        "0 Speak Regional", "0 Speak Regional", "0 Speak Gnome",
        "0 Speak Halfling", "0 Speak Elf",      "0 Speak Dwarf"};
    m_saNonweaponProfs.Add(kRacialLanguage[std::clamp(m_nRace, 0, kRaceCount - 1)]);
    if (c[kDruid])
        m_saNonweaponProfs.Add("0 Speak Secret Druid");
    // The wizard's entry comes before the priest's, so a Cleric/Mage with one slot left gets
    // Reading/Writing and goes without Religion.
    if (m_bWizardGroup && slots > 0) {
        m_saNonweaponProfs.Add("1 Reading/Writing");
        --slots;
    }
    if (m_bPriestGroup && slots > 0) {
        m_saNonweaponProfs.Add("1 Religion");
        --slots;
    }
    if (c[kRanger])
        m_saNonweaponProfs.Add("0 Tracking");
    // Leaving before the stride is rolled means an NPC without spare slots draws no die here,
    // which the sequence of a seeded run depends on.
    if (slots <= 0)
        return;

    // With 18 slots or more every row is visited and no die is drawn. Otherwise a d2 gives the
    // stride: 1 visits all rows, 2 visits rows 2, 4, 6 and so on, so rows with odd numbers cannot
    // be chosen.
    const int stride = slots >= 18 ? 1 : RollDie(2);
    const std::span<const NonweaponRow> rows = NonweaponRows();
    for (int row = stride; row <= kNonweaponRowCount; row += stride) {
        const NonweaponRow& entry = rows[static_cast<std::size_t>(row - 1)];
        const std::string_view name = entry.name;
        // A wizard or priest that gets this far had a slot for Reading/Writing or Religion above,
        // and a Ranger was given Tracking free, so taking the row would list the same proficiency
        // twice.
        if ((c[kRanger] && name == "Tracking") || (c[kBard] && name == "Musical Instrument") ||
            (m_bWizardGroup && name == "Reading/Writing") || (m_bPriestGroup && name == "Religion"))
            continue;
        bool open = false;
        // One admitted group with a 1 in its place is enough. A mask of 0110 opens the row to the
        // rogue and warrior groups.
        for (ClassGroup g : {kPriestGroup, kRogueGroup, kWarriorGroup, kWizardGroup})
            open = open || (admitted[g] && entry.mask[MaskPlace(g)] == '1');
        // A row that costs more than what is left is passed over without ending the walk, so a
        // cheaper row further on can still use the remaining slots.
        if (open && !name.empty() && entry.cost <= slots) {
            m_saNonweaponProfs.Add(Line(entry.cost, entry.name));
            slots -= entry.cost;
        }
    }
}

// --- weapon proficiencies ---

void CNPCGenerator::FillWeaponLists(int column) {
    const std::size_t c = static_cast<std::size_t>(std::clamp(column, 1, kWeaponColumns) - 1);
    int meleeCount = 0, missileCount = 0;
    for (const WeaponRankRow& row : NPCWeaponRanks()) {
        // The rank is used directly as a slot number, so a value outside 0 to 69 leaves the weapon
        // out of this column.
        const int rank = row.rank[c];
        if (rank < 0 || rank >= kRankSlots)
            continue;
        if (row.missile) {
            m_strMissileByRank[static_cast<std::size_t>(rank)] = row.name;
            ++missileCount;
        } else {
            m_strMeleeByRank[static_cast<std::size_t>(rank)] = row.name;
            ++meleeCount;
        }
    }
    // Both lists are searched, so when several columns are appended one after another a weapon
    // keeps the place its first column gave it.
    auto listed = [&](const CString& name) {
        return m_lstWorkA.Contains(name) || m_lstWorkB.Contains(name);
    };
    // This walk and the next read slots 0 to count - 1, so the ranks of each kind within a column
    // must run from 0 without gaps or repeats. A gap would read an empty name and miss the weapon
    // ranked last.
    for (int rank = 0; rank < missileCount; ++rank) {
        const CString& name = m_strMissileByRank[static_cast<std::size_t>(rank)];
        if (!listed(name))
            m_lstWorkB.Add(name, rank);
    }
    for (int rank = 0; rank < meleeCount; ++rank) {
        const CString& name = m_strMeleeByRank[static_cast<std::size_t>(rank)];
        if (!listed(name))
            m_lstWorkA.Add(name, rank);
    }
}

void CNPCGenerator::ChooseWeaponProficiencies() {
    m_saWeaponProfs.RemoveAll();
    m_saWeaponSpecs.RemoveAll();
    m_lstWorkA.Clear();
    m_lstWorkB.Clear();
    m_strMeleeByRank = {};
    m_strMissileByRank = {};
    const auto& c = m_bHasClass;
    const bool demiMulti = m_nClassCount > 1 && m_nRace != kHuman;

    const int groupFlags[kGroupCount] = {m_bWarriorGroup, m_bPriestGroup, m_bRogueGroup,
                                         m_bWizardGroup};
    const int groupLevels[kGroupCount] = {m_nWarriorLevel, m_nPriestLevel, m_nRogueLevel,
                                          m_nWizardLevel};
    int slots = 0;
    for (ClassGroup g : {kWizardGroup, kPriestGroup, kRogueGroup, kWarriorGroup}) {
        if (!groupFlags[g])
            continue;
        const int groupSlots = charupdate::GroupWeaponSlots(g, groupLevels[g]);
        // A dual class adds the slots of its groups. Otherwise the last group set in this order
        // replaces the others, so a Fighter/Mage gets the warrior's number.
        slots = m_bDualClass ? slots + groupSlots : groupSlots;
    }

    if (!m_bDualClass) {
        // Each test below may overwrite the column, so their order is their precedence. An Elf
        // Fighter/Mage/Thief first gets 16 from the wizard and thief test, then 3 from the warrior
        // test at the end. Column 1 stays when no test applies.
        int column = 1;
        if (c[kFighter] && !demiMulti) {
            if (m_nRace == kDwarf || m_nRace == kGnome)
                column = 2;
            else if (m_nRace == kElf)
                column = 3;
            else if (m_nRace == kHalfling)
                column = 4;
        }
        if (c[kPaladin] && !demiMulti)
            column = 5;
        if (c[kRanger] && !demiMulti)
            column = m_nRace == kElf ? 7 : 6;
        if (m_bWizardGroup && !demiMulti)
            column = 8;
        if (c[kCleric] && !demiMulti)
            column = 9;
        if (c[kDruid] && !demiMulti)
            column = 10;
        if (c[kThief] && !demiMulti)
            column = m_nRace == kElf ? 12 : m_nRace == kHalfling ? 13 : 11;
        if (c[kBard] && !demiMulti)
            column = 14;
        if (demiMulti && m_bWizardGroup && c[kThief])
            column = m_nRace == kElf ? 16 : 15;
        if (!m_bWarriorGroup) {
            if (c[kCleric] && m_bWizardGroup)
                column = 17;
            if (c[kDruid] && m_bWizardGroup)
                column = 18;
            if (c[kCleric] && c[kThief])
                column = 19;
        }
        if (demiMulti && m_bWarriorGroup) {
            if (m_nRace == kHalfElf)
                column = 1;
            else if (m_nRace == kDwarf || m_nRace == kGnome)
                column = 2;
            else if (m_nRace == kElf)
                column = 3;
            else if (m_nRace == kHalfling)
                column = 4;
        }
        FillWeaponLists(column);
    } else {
        m_lstWorkA.Clear();
        m_lstWorkB.Clear();
        // The walk goes from the last class back to the first. As a weapon already listed is not
        // added again, the last class's weapons stand at the front of both lists.
        for (int slot = m_nClassCount; slot >= 1; --slot) {
            // Indexed by class code, with the columns a single-class Human gets above; a change to
            // one needs the same change in the other.
            static constexpr int kColumnByClass[kClassCount] = {1, 5, 6, 9, 10, 11, 14, 8,
                                                                8, 8, 8, 8, 8,  8,  8,  8};
            const int code =
                std::clamp(m_nClassCode[static_cast<std::size_t>(slot - 1)], 0, kClassCount - 1);
            m_strMeleeByRank = {};
            m_strMissileByRank = {};
            FillWeaponLists(kColumnByClass[code]);
        }
    }

    // A specialising Fighter takes a weapon twice over; NPCs below level 7
    // that the rules keep to one missile weapon take at most one.
    const int melee = m_lstWorkA.Count();
    const int missile = m_lstWorkB.Count();
    // toCome counts the missile weapons not yet walked, for which the melee test holds slots back.
    // quota counts how many missile weapons may still be taken.
    int toCome = missile;
    int quota = missile;
    const bool lowFighter = c[kFighter] && !demiMulti && !m_bDualClass && m_nWarriorLevel < 7;
    const bool lowOther =
        ((c[kThief] || c[kBard]) && m_nRogueLevel < 7) || (m_bWizardGroup && m_nWizardLevel < 7);
    if (lowFighter || lowOther)
        quota = std::min(quota, 1);
    // Only the first class is looked at, so a Human who began as a Fighter and took up another
    // class still specialises.
    const bool specialising = m_nClassCode[0] == kFighter && !demiMulti;
    // Melee weapons are met from the end of their list, worst rank first, while missile weapons
    // are met from the front, best rank first.
    for (int i = std::max(melee, missile) - 1, j = 0; i >= 0; --i, ++j) {
        if (i < melee && slots >= 1) {
            // A weapon is certain once the slots cover those still waiting, and a long shot before
            // that. With 3 slots and 1 missile weapon to come, melee index 2 is certain (1 + 2 <=
            // 3) but index 3 has 15 in 100.
            const int chance = toCome + i <= slots ? 100 : 15;
            if (RollDie(100) <= chance) {
                const CString& name = m_lstWorkA.At(i).text;
                m_saWeaponProfs.Add(name);
                --slots;
                if (specialising && slots >= 1) {
                    m_saWeaponSpecs.Add(name);
                    --slots;
                }
            }
        }
        if (j < missile && slots >= 1) {
            const CString& name = m_lstWorkB.At(j).text;
            --toCome;
            const int chance = toCome + i <= slots ? 100 : 80;
            if (RollDie(100) <= chance && toCome >= 1) {
                // Zeroing toCome ends the missile picks: the next pass lowers it to -1, which
                // fails the test for at least 1, though the d100 is still drawn. The melee test
                // also stops holding slots back.
                if (quota == 1)
                    toCome = 0;
                --quota;
                m_saWeaponProfs.Add(name);
                --slots;
                // A bow's specialisation costs 2 on top of the slot for its proficiency, 3 in all.
                // The leading space keeps a name like "Crossbow" at 1. If the slots do not reach,
                // the proficiency stays without the specialisation.
                const int cost = name.Find(" bow") >= 0 ? 2 : 1;
                if (specialising && cost <= slots) {
                    m_saWeaponSpecs.Add(name);
                    slots -= cost;
                }
            }
        }
    }
}

} // namespace npc
