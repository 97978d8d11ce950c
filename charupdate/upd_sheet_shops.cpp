// The update sheet's hand-overs to and between its three shop pages.
#include "charupdate/char_data_page.h"
#include "charupdate/upd_sheet.h"
#include "charupdate/upd_shop_pages.h"

using namespace charupdate;

// The destination must be a shop page, or nothing is copied. Page 0 may be missing: the cases that
// need it check for it, while the item copies work without it.
void CUpdSheet::CopyShopValues(const UpdStep& step) {
    auto* to = dynamic_cast<CUpdShopPage*>(PageAt(step.page));
    if (!to)
        return;
    const CPPUChar2* first = CharDataPage();
    // Shared by the three start steps. When the page is shown, Strength and the exceptional score
    // are read again from the record, and the base move too if the record has one above zero.
    auto takeStart = [&] {
        if (!first)
            return;
        const CAdvancement& r = first->m_rules;
        to->m_nBaseMove = r.m_nBaseMove;
        to->m_nStrength = r.m_scores[chargen::kStrength];
        to->m_nExceptional = r.m_nExceptional;
    };
    switch (step.copy) {
    case UpdCopy::kToArmor:
        takeStart();
        // The class flags and race exist on the armour page alone, so another shop page would get
        // just the starting values.
        if (auto* armour = dynamic_cast<CPPUArmor*>(to); armour && first) {
            const CAdvancement& r = first->m_rules;
            armour->m_classFlags.wizard = r.m_bWizard;
            armour->m_classFlags.thief = r.m_bThief;
            armour->m_classFlags.bard = r.m_bBard;
            armour->m_classFlags.druid = r.m_bDruid;
            armour->m_nRace = r.m_nRace;
        }
        break;
    case UpdCopy::kArmorMoney:
        // Kept as the sheet hands them; the page records no money.
        if (auto* armour = dynamic_cast<CPPUArmor*>(to); armour && first) {
            const auto& money = first->m_rules.m_money;
            armour->m_nPlatinum = money[kPlatinum];
            armour->m_nGold = money[kGold];
            armour->m_nElectrum = money[kElectrum];
            armour->m_nSilver = money[kSilver];
            armour->m_nCopper = money[kCopper];
        }
        break;
    case UpdCopy::kWeaponStart:
        takeStart();
        break;
    case UpdCopy::kEquipmentStart:
        takeStart();
        if (auto* equipment = dynamic_cast<CPPUEquip1*>(to))
            equipment->SyncShownWeight();
        break;
    // Weights and captions go along with the lines so that the next page starts from the same
    // figures. The weights are worked out again when that page is shown.
    case UpdCopy::kItemsForward:
        if (const auto* from = dynamic_cast<const CUpdShopPage*>(PageAt(step.from))) {
            to->m_carriedLines.Copy(from->m_carriedLines);
            to->m_fRunningWeight = from->m_fRunningWeight;
            to->m_fShownWeight = from->m_fShownWeight;
            to->m_strMovementCaption = from->m_strMovementCaption;
            to->m_strWeightCaption = from->m_strWeightCaption;
            // The weapon page also keeps the source page's shown weight in a field of its own,
            // which later changes to its shown weight leave alone.
            if (auto* weapons = dynamic_cast<CPPUWeapon*>(to))
                weapons->m_fHidden1352 = from->m_fShownWeight;
        }
        break;
    // Only the lines go back; the earlier page keeps its old weight until ShowWeight runs on its
    // next showing.
    case UpdCopy::kItemsBack:
        if (const auto* from = dynamic_cast<const CUpdShopPage*>(PageAt(step.from)))
            to->m_carriedLines.Copy(from->m_carriedLines);
        break;
    default:
        break;
    }
}
