#include "inventory/worn_armor_class.h"

#include "inventory/inventory.h"
#include "records/char_record.h"

#include <algorithm>

int WornArmorClass(const CCharRecord& record) {
    // The page's fill reads the abilities and raises them by worn items in
    // the record it fills from: a scratch record takes that instead.
    CCharRecord values;
    values.SetStrength(record.GetStrength());
    values.SetExceptionalStrength(record.GetExceptionalStrength());
    values.SetDexterity(record.GetDexterity());
    values.SetConstitution(record.GetConstitution());
    values.SetIntelligence(record.GetIntelligence());
    values.SetWisdom(record.GetWisdom());
    values.SetCharisma(record.GetCharisma());
    std::copy(std::begin(record.m_wornAdjustments), std::end(record.m_wornAdjustments),
              values.m_wornAdjustments);
    std::copy(std::begin(record.m_weaponProfIds), std::end(record.m_weaponProfIds),
              values.m_weaponProfIds);
    std::copy(std::begin(record.m_weaponSpecIds), std::end(record.m_weaponSpecIds),
              values.m_weaponSpecIds);
    CInventory inventory(kUpdateRules);
    inventory.FillWorn(record, values);
    return inventory.RecordArmorClass();
}
