// The update sheet's side of the inventory page: what Next hands it and
// what Finish takes from it.

#include "charupdate/char_data_page.h"
#include "charupdate/other_magic_page.h"
#include "charupdate/proficiency_page.h"
#include "charupdate/upd_carry_page.h"
#include "charupdate/upd_sheet.h"

#include <algorithm>

using namespace charupdate;

namespace {

// Takes the texts in the list's own order and returns a separate array, so the inventory page gets
// plain strings, not the proficiency page's list. An empty list gives an empty array.
CStringArray ListTexts(const chargen::SortedItemList& list) {
    CStringArray texts;
    for (int i = 0; i < list.Count(); ++i)
        texts.Add(list.TextAt(i));
    return texts;
}

} // namespace

// Gives null when the slot holds another class, so callers have to check the result.
CPPUCarry* CUpdSheet::CarryPage() const {
    return dynamic_cast<CPPUCarry*>(PageAt(kPageCarry));
}

// Both pages must be present even for the weight copy, which takes nothing from page 0: the check
// comes before the choice of step.
void CUpdSheet::HandOverCarry(const UpdStep& step) {
    CPPUCarry* carry = CarryPage();
    const CPPUChar2* data = CharDataPage();
    if (!carry || !data)
        return;
    // Going back, the carried weight is all that crosses over, and the function returns before any
    // of page 0's values can touch the inventory engine.
    if (step.copy == UpdCopy::kCarryWeightBack) {
        if (auto* magic = dynamic_cast<CPPUOtherMagic*>(PageAt(kPageMagic)))
            magic->m_fWeightCarried = carry->Engine().m_carriedWeight;
        return;
    }
    if (step.copy != UpdCopy::kToCarry)
        return;
    const CAdvancement& r = data->m_rules;
    CInventory& inv = carry->Engine();
    // Some values are written straight into the engine and others pass through the page's setters.
    // Keep to the setter where one is used here.
    inv.m_strength = r.m_scores[chargen::kStrength];
    inv.m_exceptionalStrength = r.m_nExceptional;
    inv.m_dexterity = r.m_scores[chargen::kDexterity];
    carry->SetRace(r.m_strRace);
    inv.m_baseMove = r.m_nBaseMove;
    carry->SetBaseMissileThac0(r.m_nMissileThac0);
    carry->SetBaseMeleeThac0(r.m_nMeleeThac0);
    carry->SetStrDamageBonus(r.m_nDamageBonus);
    // The class groups and weapon lists of the proficiency page once it has
    // been shown; before that the groups as page 0 holds them and no lists.
    const auto* profs = dynamic_cast<const CPPUChar3*>(PageAt(kPageProficiencies));
    const ProficiencyClasses* classes = profs ? &profs->m_model.Classes() : nullptr;
    // A proficiency page that exists but has no class flag set counts as not yet shown. With every
    // entry of `has` at 0 the search ends at end(), and page 0's groups are used instead.
    if (classes && std::find(classes->has.begin(), classes->has.end(), 1) != classes->has.end()) {
        inv.m_bWizardGroup = classes->wizard;
        inv.m_bWarriorGroup = classes->warrior;
        inv.m_bPriestGroup = classes->priest;
        inv.m_bRogueGroup = classes->rogue;
        inv.m_bRanger = classes->Has(chargen::kRanger) ? 1 : 0;
        using List = ProficiencyPageModel::ListId;
        carry->SetWeaponSpecs(ListTexts(profs->m_model.List(List::kSpecTaken)));
        carry->SetWeaponProfs(ListTexts(profs->m_model.List(List::kWeaponsTaken)));
    } else {
        inv.m_bWizardGroup = r.m_bWizard;
        inv.m_bWarriorGroup = r.m_bWarrior;
        inv.m_bPriestGroup = r.m_bPriest;
        inv.m_bRogueGroup = r.m_bRogue;
        inv.m_bRanger = r.m_bRanger;
        // Empty lists are passed explicitly, not left out, because an earlier hand-over may
        // already have given the page some.
        carry->SetWeaponSpecs(CStringArray());
        carry->SetWeaponProfs(CStringArray());
    }
    // Page 0's coins replace the engine's on each forward hand-over.
    inv.m_platinum = r.m_money[kPlatinum];
    inv.m_gold = r.m_money[kGold];
    inv.m_electrum = r.m_money[kElectrum];
    inv.m_silver = r.m_money[kSilver];
    inv.m_copper = r.m_money[kCopper];
    inv.m_bDualClassPending = r.m_bDualClass;
    // With a dual class the newest class counts; otherwise it is the first class code.
    inv.m_classCode = r.m_bDualClass ? r.m_nNewestClass : r.m_classCodes[0];
}

// Does nothing without an inventory page, so the record then keeps its coins, lists and Strength.
void CUpdSheet::GatherCarryPage(CCharRecord& record) {
    CPPUCarry* carry = CarryPage();
    if (!carry)
        return;
    // The page stores itself first; the setters below then have the last word on any field both of
    // them write.
    carry->StoreToRecord();
    const CInventory& inv = carry->Engine();
    record.SetPlatinumPieces(inv.m_platinum);
    record.SetGoldPieces(inv.m_gold);
    record.SetElectrumPieces(inv.m_electrum);
    record.SetSilverPieces(inv.m_silver);
    record.SetCopperPieces(inv.m_copper);
    record.SetReadiedMeleeThac0(inv.m_primaryMeleeThac0);
    record.SetReadiedMissileThac0(inv.m_primaryMissileThac0);
    record.SetEncumberedMove(carry->GetMovementText());
    inv.StoreCarriedLists(record);
    // List B is emptied, so no lines from an earlier save stay in it.
    record.SetCarryListB(CStringArray());
    inv.StoreReadiedWeapons(record, carry->GetFirstWeaponText(), carry->GetSecondWeaponText());
    record.SetStrength(inv.m_strength);
    // Duplicates the record's own page list as it stands after all the steps above.
    record.SetEquipmentPageListCopy(*record.GetEquipmentPageList(), 1);
}
