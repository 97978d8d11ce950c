#include "inventory/worn_armor_class.h"

#include "inventory/inventory.h"
#include "records/char_record.h"

#include <algorithm>

int WornArmorClass(const CCharRecord& record) {
    // The page's fill reads the abilities and raises them by worn items in
    // the record it fills from: a scratch record takes that instead.
    CCharRecord scratch;
    scratch.SetStrength(record.GetStrength());
    scratch.SetExceptionalStrength(record.GetExceptionalStrength());
    scratch.SetDexterity(record.GetDexterity());
    scratch.SetConstitution(record.GetConstitution());
    scratch.SetIntelligence(record.GetIntelligence());
    scratch.SetWisdom(record.GetWisdom());
    scratch.SetCharisma(record.GetCharisma());
    std::copy(std::begin(record.m_wornAdjustments), std::end(record.m_wornAdjustments),
              scratch.m_wornAdjustments);
    scratch.SetInventoryLines(*record.GetInventoryLines());
    scratch.SetArmor(*record.GetArmor());
    scratch.SetWeapons(*record.GetWeapons());
    scratch.SetEquipment(*record.GetEquipment());
    scratch.SetMagicItems(*record.GetMagicItems());
    CInventory inventory(kUpdateRules);
    inventory.Fill(scratch);
    return inventory.RecordArmorClass();
}
