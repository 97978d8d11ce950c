// The generator's coins, gems and magic items, the catalogue records made
// from them, and the inventory lines every item ends up under.
#include "npc/generator/npc_gear_tables.h"
#include "npc/generator/npc_generator.h"
#include "npc/generator/npc_item_fields.h"

#include "chargen/rules/first_level_rules.h"
#include "records/catalogue_mends.h"

#include <algorithm>

using namespace chargen;

namespace npc {

namespace {

inline constexpr int kGemCategory = 19;
// These texts serve both to find the gem in the catalogue and, by position, to find its count in
// m_nGemCount, so spelling and order both matter.
inline constexpr const char* kGemClasses[6] = {"Ornamental", "Semi-precious", "Fancy",
                                               "Precious",   "Gems",          "Jewels"};

} // namespace

void CNPCGenerator::RollTreasure() {
    m_nCopper = m_nSilver = m_nGold = m_nPlatinum = m_nElectrum = 0;
    m_nFundsInCopper = 0;
    const bool warrior = m_bWarriorGroup, priest = m_bPriestGroup, rogue = m_bRogueGroup,
               wizard = m_bWizardGroup;
    // Gives 3 to 24 copper. The groups of a multi-class NPC each add their share, so one NPC can
    // pass several of these tests.
    if (priest || rogue)
        m_nCopper = RollDie(22) + 2;
    if (priest)
        m_nSilver = RollDie(16) + 2;
    if (warrior || wizard) {
        if (RollDie(2) == 1)
            m_nPlatinum = RollDie(11) + 1;
        else
            m_nElectrum = RollDie(11) + 1;
    }
    if (warrior || priest)
        m_nGold += RollDie(7) + 1;
    // Adds instead of setting, since a wizard may already hold 2 to 12 of either coin from the
    // draw above. A rogue alone gets just 1 to 6.
    if (wizard || rogue) {
        if (RollDie(2) == 1)
            m_nPlatinum += RollDie(6);
        else
            m_nElectrum += RollDie(6);
    }
    // The whole purse in copper: 10 copper, 5 silver, 3 gold and 2 platinum make 10 + 50 + 300 +
    // 1000 = 1360.
    m_nFundsInCopper =
        m_nCopper + 10 * m_nSilver + 100 * m_nGold + 500 * m_nPlatinum + 50 * m_nElectrum;

    if (wizard || rogue) {
        const int stones = RollDie(4);
        // The higher of the two levels counts: a wizard of level 4 with rogue level 2 has a 20
        // percent chance. The stones are rolled beforehand, so that draw is made even if the
        // chance fails.
        if (LevelChance(std::max(m_nWizardLevel, m_nRogueLevel))) {
            m_nGemCount = {};
            const int gemClass = RollDie(6) - 1;
            m_nGemCount[static_cast<std::size_t>(gemClass)] = stones;
            m_saGemClasses.Add(kGemClasses[gemClass]);
        }
    }

    // One chance per category whose groups apply; the item number is drawn
    // only when the chance succeeds and the list may still take a name.
    const bool thief = m_bHasClass[kThief];
    auto& lists = m_saMagicByCategory;
    auto roll = [&](bool applies, int level, bool mayTake, std::initializer_list<int> categories,
                    int low, int high) {
        // The order matters for the random sequence: a group that does not apply costs no draw,
        // but a category that is already full still costs the d100.
        if (!applies || !LevelChance(level) || !mayTake)
            return;
        const int number = RollBetween(low, high);
        if (number == 87 && m_nRace != kDwarf)
            return; // the girdle of the dwarves is a Dwarf's alone
        int category = 0;
        // One number range can span several categories, so the look-up also reports which one the
        // name belongs to, and that picks the list.
        const CString name = NPCMagicItemName(categories, number, category);
        if (!name.IsEmpty())
            lists[static_cast<std::size_t>(category)].Add(name);
    };
    const int priestWizard = std::max(m_nPriestLevel, m_nWizardLevel);
    const int thiefWizard = std::max(m_nThiefLevel, m_nWizardLevel);
    roll(wizard || priest, priestWizard, true, {10}, 1, 51);
    roll(wizard || priest, priestWizard, true, {13}, 1, 18);
    // The emptiness test holds this category to one item. Where true is passed instead, the list
    // may grow if it already has names.
    roll(wizard, m_nWizardLevel, lists[11].IsEmpty(), {11}, 1, 33);
    // Three categories share a single draw, and an item in any of them blocks it.
    roll(wizard, m_nWizardLevel, lists[12].IsEmpty() && lists[16].IsEmpty() && lists[14].IsEmpty(),
         {12, 16, 14}, 1, 45);
    roll(wizard, m_nWizardLevel, true, {1}, 1, 21);
    roll(wizard || priest, priestWizard, true, {2}, 22, 38);
    roll(warrior || thief, std::max(m_nThiefLevel, m_nWarriorLevel), lists[3].IsEmpty(), {3}, 39,
         53);
    roll(wizard, m_nWizardLevel, true, {4}, 54, 72);
    roll(wizard || thief, thiefWizard, lists[5].IsEmpty(), {5}, 73, 86);
    roll(warrior || priest, std::max(m_nPriestLevel, m_nWarriorLevel), true, {6}, 87, 103);
    roll(thief, m_nThiefLevel, true, {7}, 104, 121);
    roll(wizard || thief, thiefWizard, true, {8}, 122, 167);
    roll(m_bHasClass[kBard], m_nBardLevel, true, {9}, 168, 189);
    roll(warrior || wizard || priest || thief,
         std::max({m_nThiefLevel, m_nWarriorLevel, m_nWizardLevel, m_nPriestLevel}), true, {15},
         190, 220);
}

void CNPCGenerator::BuildMagicItems() {
    m_aMagicItems.clear();
    // Sets the order of the magic items, and with it their order under "Items Stored". Category 3
    // comes before 2.
    static constexpr int kOrder[] = {1, 3, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    for (int category : kOrder) {
        CStringArray& names = m_saMagicByCategory[static_cast<std::size_t>(category)];
        for (int i = 0; i < names.GetSize(); ++i) {
            if (names[i].IsEmpty())
                continue;
            // A name the catalogue does not know is skipped.
            if (const CID* item = Find(category, names[i])) {
                // AddItem hands back the NPC's own copy, so the change for the boots does not
                // reach the catalogue.
                CID& copy = AddItem(m_aMagicItems, *item);
                if (names[i] == "Boots of Striding and Springing")
                    copy.Number(kArmorClassTakenField) = 1;
            }
        }
        // Emptied after use, so the next RollTreasure finds the lists free and a second build does
        // not add the same items again.
        names.RemoveAll();
    }
    for (int i = 0; i < m_saGemClasses.GetSize(); ++i) {
        const CID* item = Find(kGemCategory, m_saGemClasses[i]);
        if (!item)
            continue;
        // Stays 1 unless the name matches one of the gem classes, whose count then replaces it.
        int stones = 1;
        for (std::size_t g = 0; g < std::size(kGemClasses); ++g) {
            if (m_saGemClasses[i] == kGemClasses[g])
                stones = m_nGemCount[g];
        }
        AddItem(m_aMagicItems, *item).Number(kCountField) = stones;
    }
    m_saGemClasses.RemoveAll();
}

// --- inventory lines ---

void CNPCGenerator::BuildInventoryLines() {
    CStringArray& lines = m_saInventoryLines;
    // Built anew from the item vectors, so gear and magic items must be complete before this runs.
    lines.RemoveAll();
    auto add = [&](const CID& item) {
        CString name = item.GetName();
        name.Trim();
        // The leading space sets an item apart from the headings. CarryLine writes its lines in
        // the same form.
        lines.Add(" " + name);
    };
    // The catalogue writes "Animal" and "Transport"; the kinds are told apart without case.
    auto isKind = [](const CID& item, const char* kind) {
        return item.GetStringA().CompareNoCase(kind) == 0;
    };

    lines.Add("Animals");
    for (const auto& item : m_aEquipmentItems) {
        if (isKind(*item, "animal"))
            add(*item);
    }
    lines.Add("Daily Food and Lodging");
    // CarryLine searches for exactly this text, so the two must stay the same.
    lines.Add("Items Carried");
    for (const auto& item : m_aEquipmentItems) {
        // A value of -1 keeps an item off this list. Any other value becomes 1, so equipment
        // counts as carried by default.
        if (item->Number(kCarriedField) != -1 && !isKind(*item, "animal") &&
            !isKind(*item, "transport")) {
            item->Number(kCarriedField) = 1;
            add(*item);
        }
    }
    for (const auto& item : m_aWeaponItems) {
        MendWeaponDamage(*item, FALSE); // the modifiers only, never the kind
        item->Number(kCarriedField) = 1;
        add(*item);
    }
    lines.Add("Items Readied");
    lines.Add("Items Stored");
    for (const auto& item : m_aEquipmentItems) {
        if (item->Number(kCarriedField) == 0)
            add(*item);
    }
    // Magic items always start out as stored, whatever value their record came with.
    for (const auto& item : m_aMagicItems) {
        item->Number(kCarriedField) = 0;
        add(*item);
    }
    lines.Add("Items Worn");
    for (const auto& item : m_aArmorItems) {
        MendArmorClass(*item);
        add(*item);
    }
    lines.Add("Services");
    lines.Add("Transport");
    for (const auto& item : m_aEquipmentItems) {
        if (isKind(*item, "transport"))
            add(*item);
    }
}

} // namespace npc
