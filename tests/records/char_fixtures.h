#pragma once
// Characters for tests and benchmarks: a record with every field set to a
// value of its own (every list holding `count` entries), and a field-by-field
// comparison of the fields that the character file holds.

#include "records/catalogue_item.h"
#include "records/char_record.h"
#include "records/spell.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

namespace charfixtures {

inline CString Text(const char* field, int seed) {
    return CString(std::string(field) + " " + std::to_string(seed));
}

inline CStringArray Lines(const char* field, int seed, int count) {
    CStringArray lines;
    for (int i = 0; i < count; ++i)
        lines.Add(
            CString(std::string(field) + " " + std::to_string(seed) + "." + std::to_string(i)));
    return lines;
}

inline void FillItem(CID& item, const std::string& name, int seed) {
    for (int k = 1; k <= CID::kNumberCount; ++k)
        item.Number(k) = seed * 100 + k;
    item.m_fWeight = static_cast<float>(seed) + 0.5f;
    item.m_fCapacity = 2.25f;
    item.m_fFloat2 = -99.0f;
    item.m_fFloat3 = 0.125f;
    item.SetName(CString(name));
    item.SetMoneyType("gp");
    item.SetStringA("A " + CString(name));
    item.SetStringB("B");
    item.SetStringC("C");
    item.SetDescription("About " + CString(name));
}

// A list of `count` new items; the caller deletes them.
inline CObArray MakeItems(const char* field, int seed, int count) {
    CObArray items;
    for (int i = 0; i < count; ++i) {
        auto* item = new CID;
        FillItem(*item, std::string(field) + " " + std::to_string(i), seed + i);
        items.Add(item);
    }
    return items;
}

inline void DeleteAll(CObArray& list) {
    for (CObject* object : list)
        delete object;
    list.RemoveAll();
}

inline void SetItems(CCharRecord& r, void (CCharRecord::*set)(const CObArray&), const char* field,
                     int seed, int count) {
    CObArray items = MakeItems(field, seed, count);
    (r.*set)(items);
    DeleteAll(items);
}

inline void SetBooks(CCharRecord& r, int seed, int count) {
    CObArray books;
    for (int i = 0; i < count; ++i) {
        auto* book = new CSpellBook;
        book->m_strTitle = Text("Book", seed * 10 + i);
        book->m_strSpare = "spare";
        book->m_nSpare = i;
        book->m_nKind = i % 3;
        book->m_nPagesUsed = 10 + i;
        book->m_spells.Copy(MakeItems("Spell", seed + i, count));
        book->m_spareList.Copy(Lines("Spare", seed, i));
        books.Add(book);
    }
    r.SetSpellBooks(books);
    DeleteAll(books);
}

// Every field of `r`, each to a value of its own.
inline void FillCharacter(CCharRecord& r, int seed, int count) {
    SetItems(r, &CCharRecord::SetMemorizedWizardSpells, "MemorizedWizardSpells", seed, count);
    SetBooks(r, seed, count);
    SetItems(r, &CCharRecord::SetSpellBookItems, "SpellBookItems", seed, count);
    r.SetPortraitFile(Text("PortraitFile", seed));
    r.m_nSpareA = seed * 1000 + 5;
    r.SetAge(seed * 1000 + 6);
    r.SetHeight(seed * 1000 + 7);
    r.SetWeight(seed * 1000 + 8);
    r.SetStrength(seed * 1000 + 9);
    r.SetExceptionalStrength(seed * 1000 + 10);
    r.SetDexterity(seed * 1000 + 11);
    r.SetConstitution(seed * 1000 + 12);
    r.SetIntelligence(seed * 1000 + 13);
    r.SetWisdom(seed * 1000 + 14);
    r.SetCharisma(seed * 1000 + 15);
    r.SetDexterityModifiedAC(seed * 1000 + 16);
    r.SetStrengthDamageBonus(seed * 1000 + 17);
    r.SetUpdatePageValue(seed * 1000 + 18);
    r.SetSaveParalyzation(seed * 1000 + 19);
    r.SetSaveRodStaffWand(seed * 1000 + 20);
    r.SetSavePetrification(seed * 1000 + 21);
    r.SetSaveBreathWeapon(seed * 1000 + 22);
    r.SetSaveSpell(seed * 1000 + 23);
    r.SetRangerMoveSilently(seed * 1000 + 24);
    r.SetRangerHideInShadows(seed * 1000 + 25);
    r.SetHitPoints(seed * 1000 + 26);
    r.SetMaxHitPoints(seed * 1000 + 27);
    r.SetBaseMove(seed * 1000 + 28);
    r.SetFundsLeftCopper(seed * 1000 + 29);
    r.SetFundsLeftGold(seed * 1000 + 30);
    r.SetPickPockets(seed * 1000 + 31);
    r.SetOpenLocks(seed * 1000 + 32);
    r.SetFindRemoveTraps(seed * 1000 + 33);
    r.SetMoveSilently(seed * 1000 + 34);
    r.SetHideInShadows(seed * 1000 + 35);
    r.SetDetectNoise(seed * 1000 + 36);
    r.SetClimbWalls(seed * 1000 + 37);
    r.SetReadLanguages(seed * 1000 + 38);
    r.SetBasePickPockets(seed * 1000 + 39);
    r.SetBaseOpenLocks(seed * 1000 + 40);
    r.SetBaseFindRemoveTraps(seed * 1000 + 41);
    r.SetBaseMoveSilently(seed * 1000 + 42);
    r.SetBaseHideInShadows(seed * 1000 + 43);
    r.SetBaseDetectNoise(seed * 1000 + 44);
    r.SetBaseClimbWalls(seed * 1000 + 45);
    r.SetBaseReadLanguages(seed * 1000 + 46);
    for (int i = 0; i < 8; ++i)
        r.m_thiefSkillFloors[i] = seed * 1000 + 47 * 100 + i;
    r.SetMissileThac0(seed * 1000 + 48);
    r.SetMeleeThac0(seed * 1000 + 49);
    r.SetLevel1(seed * 1000 + 50);
    r.SetLevel2(seed * 1000 + 51);
    r.SetLevel3(seed * 1000 + 52);
    r.SetLevel4(seed * 1000 + 53);
    r.SetExperience(seed * 1000 + 54);
    r.SetBaseThac0(seed * 1000 + 55);
    r.SetBaseArmorClass(seed * 1000 + 56);
    r.SetProficiencyView(seed * 1000 + 57);
    r.SetName(Text("Name", seed));
    r.SetRace(Text("Race", seed));
    r.SetClassName(Text("ClassName", seed));
    r.SetGender(Text("Gender", seed));
    r.SetAlignment(Text("Alignment", seed));
    r.SetSkillSystem(Text("SkillSystem", seed));
    r.SetWeaponProficiencies(Lines("WeaponProficiencies", seed, count));
    r.SetWeaponSpecializations(Lines("WeaponSpecializations", seed, count));
    r.SetWizardSpellPageList(Lines("WizardSpellPageList", seed, count));
    r.SetNonweaponProficiencies(Lines("NonweaponProficiencies", seed, count));
    r.SetSecondarySkills(Lines("SecondarySkills", seed, count));
    r.SetWeaponPageList(Lines("WeaponPageList", seed, count));
    r.SetArmorPageList(Lines("ArmorPageList", seed, count));
    SetItems(r, &CCharRecord::SetArmor, "Armor", seed, count);
    SetItems(r, &CCharRecord::SetWeapons, "Weapons", seed, count);
    SetItems(r, &CCharRecord::SetEquipment, "Equipment", seed, count);
    SetItems(r, &CCharRecord::SetItemListA, "ItemListA", seed, count);
    SetItems(r, &CCharRecord::SetItemListB, "ItemListB", seed, count);
    SetItems(r, &CCharRecord::SetItemListC, "ItemListC", seed, count);
    SetItems(r, &CCharRecord::SetWizardSpellPageItems, "WizardSpellPageItems", seed, count);
    SetItems(r, &CCharRecord::SetMagicItems, "MagicItems", seed, count);
    SetItems(r, &CCharRecord::SetMemorizedPriestSpells, "MemorizedPriestSpells", seed, count);
    SetItems(r, &CCharRecord::SetMemorizedPaladinRangerSpells, "MemorizedPaladinRangerSpells", seed,
             count);
    r.SetStringListA(Lines("StringListA", seed, count));
    r.SetEquipmentPageListCopy(Lines("EquipmentPageListCopy", seed, count), 1);
    r.SetStringListB(Lines("StringListB", seed, count));
    r.SetArmorClass(seed * 1000 + 85);
    r.SetGoldPieces(seed * 1000 + 86);
    r.SetSilverPieces(seed * 1000 + 87);
    r.SetCopperPieces(seed * 1000 + 88);
    r.SetPlatinumPieces(seed * 1000 + 89);
    r.SetElectrumPieces(seed * 1000 + 90);
    r.SetReadiedMeleeThac0(seed * 1000 + 91);
    r.SetReadiedMissileThac0(seed * 1000 + 92);
    r.SetEncumberedMove(Text("EncumberedMove", seed));
    r.SetCarryListA(Lines("CarryListA", seed, count));
    r.SetWornItemNames(Lines("WornItemNames", seed, count));
    r.SetWornItemLines(Lines("WornItemLines", seed, count));
    r.SetReadiedItemLines(Lines("ReadiedItemLines", seed, count));
    r.SetReadiedItemNames(Lines("ReadiedItemNames", seed, count));
    r.SetCarryListB(Lines("CarryListB", seed, count));
    r.SetStringListC(Lines("StringListC", seed, count));
    r.SetStringListD(Lines("StringListD", seed, count));
    r.SetStringListE(Lines("StringListE", seed, count));
    r.SetStringListF(Lines("StringListF", seed, count));
    r.SetStringListG(Lines("StringListG", seed, count));
    r.SetStringListH(Lines("StringListH", seed, count));
    r.SetCarryValueA(seed * 1000 + 106);
    r.SetCarryValueB(seed * 1000 + 107);
    r.SetTextA(Text("TextA", seed));
    r.SetTextB(Text("TextB", seed));
    r.SetTextC(Text("TextC", seed));
    r.SetTextD(Text("TextD", seed));
    r.SetTextE(Text("TextE", seed));
    r.SetTextF(Text("TextF", seed));
    r.SetCarryValueC(seed * 1000 + 114);
    r.SetEquipmentPageList(Lines("EquipmentPageList", seed, count));
    r.SetStringListI(Lines("StringListI", seed, count));
    r.SetReadiedWeaponMode(seed * 1000 + 117);
    r.SetInventoryLines(Lines("InventoryLines", seed, count));
    for (int i = 0; i < 15; ++i)
        r.m_wornAdjustments[i] = seed * 1000 + 121 * 100 + i;
    for (int i = 0; i < 100; ++i)
        r.m_hitPointTableA[i] = seed * 1000 + 122 * 100 + i;
    for (int i = 0; i < 100; ++i)
        r.m_hitPointTableB[i] = seed * 1000 + 123 * 100 + i;
    for (int i = 0; i < 100; ++i)
        r.m_hitPointTableC[i] = seed * 1000 + 124 * 100 + i;
    for (int i = 0; i < 100; ++i)
        r.m_hitPointTableD[i] = seed * 1000 + 125 * 100 + i;
    for (int i = 0; i < 4; ++i)
        r.m_classCounters[i] = seed * 1000 + 126 * 100 + i;
    r.SetHistory(Text("History", seed));
    for (int i = 0; i < 20; ++i)
        r.m_weaponProfIds[i] = seed * 1000 + 128 * 100 + i;
    for (int i = 0; i < 20; ++i)
        r.m_weaponSpecIds[i] = seed * 1000 + 129 * 100 + i;
    r.SetReadiedTextA(Text("ReadiedTextA", seed));
    r.SetReadiedTextB(Text("ReadiedTextB", seed));
    r.SetOffhandValueA(seed * 1000 + 132);
    r.SetOffhandValueB(seed * 1000 + 133);
    r.m_nSpareB = seed * 1000 + 134;
    r.SetOffhandValueC(seed * 1000 + 135);
    r.SetSecondMeleeThac0(seed * 1000 + 136);
    r.SetSecondMissileThac0(seed * 1000 + 137);
}

inline void ExpectSameStrings(const CStringArray& a, const CStringArray& b, const char* field) {
    ASSERT_EQ(a.GetSize(), b.GetSize()) << field;
    for (int i = 0; i < a.GetSize(); ++i)
        EXPECT_EQ(a[i], b[i]) << field << " " << i;
}

inline std::uint32_t Bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

// Every field of two items, the floats bit for bit.
inline void ExpectSameItem(const CID& a, const CID& b) {
    for (int k = 1; k <= CID::kNumberCount; ++k)
        EXPECT_EQ(a.Number(k), b.Number(k)) << a.GetName().str() << " number " << k;
    EXPECT_EQ(Bits(a.m_fWeight), Bits(b.m_fWeight));
    EXPECT_EQ(Bits(a.m_fCapacity), Bits(b.m_fCapacity));
    EXPECT_EQ(Bits(a.m_fFloat2), Bits(b.m_fFloat2));
    EXPECT_EQ(Bits(a.m_fFloat3), Bits(b.m_fFloat3));
    EXPECT_EQ(a.GetName(), b.GetName());
    EXPECT_EQ(a.GetMoneyType(), b.GetMoneyType());
    EXPECT_EQ(a.GetStringA(), b.GetStringA());
    EXPECT_EQ(a.GetStringB(), b.GetStringB());
    EXPECT_EQ(a.GetStringC(), b.GetStringC());
    EXPECT_EQ(a.GetDescription(), b.GetDescription());
}

inline void ExpectSameItems(const CObArray& a, const CObArray& b, const char* field) {
    ASSERT_EQ(a.GetSize(), b.GetSize()) << field;
    for (int i = 0; i < a.GetSize(); ++i) {
        auto* x = dynamic_cast<const CID*>(a.GetAt(i));
        auto* y = dynamic_cast<const CID*>(b.GetAt(i));
        ASSERT_TRUE(x && y) << field << " " << i;
        EXPECT_NE(x, y) << field << " " << i << " is shared";
        ExpectSameItem(*x, *y);
    }
}

inline void ExpectSameBooks(const CObArray& a, const CObArray& b) {
    ASSERT_EQ(a.GetSize(), b.GetSize());
    for (int i = 0; i < a.GetSize(); ++i) {
        auto* x = dynamic_cast<const CSpellBook*>(a.GetAt(i));
        auto* y = dynamic_cast<const CSpellBook*>(b.GetAt(i));
        ASSERT_TRUE(x && y);
        EXPECT_NE(x, y);
        EXPECT_EQ(x->m_strTitle, y->m_strTitle);
        EXPECT_EQ(x->m_strSpare, y->m_strSpare);
        EXPECT_EQ(x->m_nSpare, y->m_nSpare);
        EXPECT_EQ(x->m_nKind, y->m_nKind);
        EXPECT_EQ(x->m_nPagesUsed, y->m_nPagesUsed);
        ExpectSameItems(x->m_spells, y->m_spells, "spells");
        ExpectSameStrings(x->m_spareList, y->m_spareList, "spare list");
    }
}

// The fields that the character file holds, one by one.
inline void ExpectSameSavedFields(const CCharRecord& a, const CCharRecord& b) {
    ExpectSameItems(*a.GetMemorizedWizardSpells(), *b.GetMemorizedWizardSpells(),
                    "MemorizedWizardSpells");
    ExpectSameBooks(*a.GetSpellBooks(), *b.GetSpellBooks());
    ExpectSameItems(*a.GetSpellBookItems(), *b.GetSpellBookItems(), "SpellBookItems");
    EXPECT_EQ(a.GetPortraitFile(), b.GetPortraitFile()) << "PortraitFile";
    EXPECT_EQ(a.GetAge(), b.GetAge()) << "Age";
    EXPECT_EQ(a.GetHeight(), b.GetHeight()) << "Height";
    EXPECT_EQ(a.GetWeight(), b.GetWeight()) << "Weight";
    EXPECT_EQ(a.GetStrength(), b.GetStrength()) << "Strength";
    EXPECT_EQ(a.GetExceptionalStrength(), b.GetExceptionalStrength()) << "ExceptionalStrength";
    EXPECT_EQ(a.GetDexterity(), b.GetDexterity()) << "Dexterity";
    EXPECT_EQ(a.GetConstitution(), b.GetConstitution()) << "Constitution";
    EXPECT_EQ(a.GetIntelligence(), b.GetIntelligence()) << "Intelligence";
    EXPECT_EQ(a.GetWisdom(), b.GetWisdom()) << "Wisdom";
    EXPECT_EQ(a.GetCharisma(), b.GetCharisma()) << "Charisma";
    EXPECT_EQ(a.GetDexterityModifiedAC(), b.GetDexterityModifiedAC()) << "DexterityModifiedAC";
    EXPECT_EQ(a.GetStrengthDamageBonus(), b.GetStrengthDamageBonus()) << "StrengthDamageBonus";
    EXPECT_EQ(a.GetUpdatePageValue(), b.GetUpdatePageValue()) << "UpdatePageValue";
    EXPECT_EQ(a.GetSaveParalyzation(), b.GetSaveParalyzation()) << "SaveParalyzation";
    EXPECT_EQ(a.GetSaveRodStaffWand(), b.GetSaveRodStaffWand()) << "SaveRodStaffWand";
    EXPECT_EQ(a.GetSavePetrification(), b.GetSavePetrification()) << "SavePetrification";
    EXPECT_EQ(a.GetSaveBreathWeapon(), b.GetSaveBreathWeapon()) << "SaveBreathWeapon";
    EXPECT_EQ(a.GetSaveSpell(), b.GetSaveSpell()) << "SaveSpell";
    EXPECT_EQ(a.GetRangerMoveSilently(), b.GetRangerMoveSilently()) << "RangerMoveSilently";
    EXPECT_EQ(a.GetRangerHideInShadows(), b.GetRangerHideInShadows()) << "RangerHideInShadows";
    EXPECT_EQ(a.GetHitPoints(), b.GetHitPoints()) << "HitPoints";
    EXPECT_EQ(a.GetMaxHitPoints(), b.GetMaxHitPoints()) << "MaxHitPoints";
    EXPECT_EQ(a.GetBaseMove(), b.GetBaseMove()) << "BaseMove";
    EXPECT_EQ(a.GetFundsLeftCopper(), b.GetFundsLeftCopper()) << "FundsLeftCopper";
    EXPECT_EQ(a.GetFundsLeftGold(), b.GetFundsLeftGold()) << "FundsLeftGold";
    EXPECT_EQ(a.GetPickPockets(), b.GetPickPockets()) << "PickPockets";
    EXPECT_EQ(a.GetOpenLocks(), b.GetOpenLocks()) << "OpenLocks";
    EXPECT_EQ(a.GetFindRemoveTraps(), b.GetFindRemoveTraps()) << "FindRemoveTraps";
    EXPECT_EQ(a.GetMoveSilently(), b.GetMoveSilently()) << "MoveSilently";
    EXPECT_EQ(a.GetHideInShadows(), b.GetHideInShadows()) << "HideInShadows";
    EXPECT_EQ(a.GetDetectNoise(), b.GetDetectNoise()) << "DetectNoise";
    EXPECT_EQ(a.GetClimbWalls(), b.GetClimbWalls()) << "ClimbWalls";
    EXPECT_EQ(a.GetReadLanguages(), b.GetReadLanguages()) << "ReadLanguages";
    EXPECT_EQ(a.GetBasePickPockets(), b.GetBasePickPockets()) << "BasePickPockets";
    EXPECT_EQ(a.GetBaseOpenLocks(), b.GetBaseOpenLocks()) << "BaseOpenLocks";
    EXPECT_EQ(a.GetBaseFindRemoveTraps(), b.GetBaseFindRemoveTraps()) << "BaseFindRemoveTraps";
    EXPECT_EQ(a.GetBaseMoveSilently(), b.GetBaseMoveSilently()) << "BaseMoveSilently";
    EXPECT_EQ(a.GetBaseHideInShadows(), b.GetBaseHideInShadows()) << "BaseHideInShadows";
    EXPECT_EQ(a.GetBaseDetectNoise(), b.GetBaseDetectNoise()) << "BaseDetectNoise";
    EXPECT_EQ(a.GetBaseClimbWalls(), b.GetBaseClimbWalls()) << "BaseClimbWalls";
    EXPECT_EQ(a.GetBaseReadLanguages(), b.GetBaseReadLanguages()) << "BaseReadLanguages";
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(a.m_thiefSkillFloors[i], b.m_thiefSkillFloors[i]) << "m_thiefSkillFloors " << i;
    EXPECT_EQ(a.GetMissileThac0(), b.GetMissileThac0()) << "MissileThac0";
    EXPECT_EQ(a.GetMeleeThac0(), b.GetMeleeThac0()) << "MeleeThac0";
    EXPECT_EQ(a.GetLevel1(), b.GetLevel1()) << "Level1";
    EXPECT_EQ(a.GetLevel2(), b.GetLevel2()) << "Level2";
    EXPECT_EQ(a.GetLevel3(), b.GetLevel3()) << "Level3";
    EXPECT_EQ(a.GetLevel4(), b.GetLevel4()) << "Level4";
    EXPECT_EQ(a.GetExperience(), b.GetExperience()) << "Experience";
    EXPECT_EQ(a.GetBaseThac0(), b.GetBaseThac0()) << "BaseThac0";
    EXPECT_EQ(a.GetBaseArmorClass(), b.GetBaseArmorClass()) << "BaseArmorClass";
    EXPECT_EQ(a.GetName(), b.GetName()) << "Name";
    EXPECT_EQ(a.GetRace(), b.GetRace()) << "Race";
    EXPECT_EQ(a.GetClassName(), b.GetClassName()) << "ClassName";
    EXPECT_EQ(a.GetGender(), b.GetGender()) << "Gender";
    EXPECT_EQ(a.GetAlignment(), b.GetAlignment()) << "Alignment";
    EXPECT_EQ(a.GetSkillSystem(), b.GetSkillSystem()) << "SkillSystem";
    ExpectSameStrings(*a.GetWeaponProficiencies(), *b.GetWeaponProficiencies(),
                      "WeaponProficiencies");
    ExpectSameStrings(*a.GetWeaponSpecializations(), *b.GetWeaponSpecializations(),
                      "WeaponSpecializations");
    ExpectSameStrings(*a.GetWizardSpellPageList(), *b.GetWizardSpellPageList(),
                      "WizardSpellPageList");
    ExpectSameStrings(*a.GetNonweaponProficiencies(), *b.GetNonweaponProficiencies(),
                      "NonweaponProficiencies");
    ExpectSameStrings(*a.GetSecondarySkills(), *b.GetSecondarySkills(), "SecondarySkills");
    ExpectSameStrings(*a.GetWeaponPageList(), *b.GetWeaponPageList(), "WeaponPageList");
    ExpectSameStrings(*a.GetArmorPageList(), *b.GetArmorPageList(), "ArmorPageList");
    ExpectSameItems(*a.GetArmor(), *b.GetArmor(), "Armor");
    ExpectSameItems(*a.GetWeapons(), *b.GetWeapons(), "Weapons");
    ExpectSameItems(*a.GetEquipment(), *b.GetEquipment(), "Equipment");
    ExpectSameItems(*a.GetItemListA(), *b.GetItemListA(), "ItemListA");
    ExpectSameItems(*a.GetItemListB(), *b.GetItemListB(), "ItemListB");
    ExpectSameItems(*a.GetItemListC(), *b.GetItemListC(), "ItemListC");
    ExpectSameItems(*a.GetWizardSpellPageItems(), *b.GetWizardSpellPageItems(),
                    "WizardSpellPageItems");
    ExpectSameItems(*a.GetMagicItems(), *b.GetMagicItems(), "MagicItems");
    ExpectSameItems(*a.GetMemorizedPriestSpells(), *b.GetMemorizedPriestSpells(),
                    "MemorizedPriestSpells");
    ExpectSameItems(*a.GetMemorizedPaladinRangerSpells(), *b.GetMemorizedPaladinRangerSpells(),
                    "MemorizedPaladinRangerSpells");
    ExpectSameStrings(*a.GetStringListA(), *b.GetStringListA(), "StringListA");
    ExpectSameStrings(*a.GetEquipmentPageListCopy(), *b.GetEquipmentPageListCopy(),
                      "EquipmentPageListCopy");
    ExpectSameStrings(*a.GetStringListB(), *b.GetStringListB(), "StringListB");
    EXPECT_EQ(a.GetArmorClass(), b.GetArmorClass()) << "ArmorClass";
    EXPECT_EQ(a.GetGoldPieces(), b.GetGoldPieces()) << "GoldPieces";
    EXPECT_EQ(a.GetSilverPieces(), b.GetSilverPieces()) << "SilverPieces";
    EXPECT_EQ(a.GetCopperPieces(), b.GetCopperPieces()) << "CopperPieces";
    EXPECT_EQ(a.GetPlatinumPieces(), b.GetPlatinumPieces()) << "PlatinumPieces";
    EXPECT_EQ(a.GetElectrumPieces(), b.GetElectrumPieces()) << "ElectrumPieces";
    EXPECT_EQ(a.GetReadiedMeleeThac0(), b.GetReadiedMeleeThac0()) << "ReadiedMeleeThac0";
    EXPECT_EQ(a.GetReadiedMissileThac0(), b.GetReadiedMissileThac0()) << "ReadiedMissileThac0";
    EXPECT_EQ(a.GetEncumberedMove(), b.GetEncumberedMove()) << "EncumberedMove";
    ExpectSameStrings(*a.GetCarryListA(), *b.GetCarryListA(), "CarryListA");
    ExpectSameStrings(*a.GetWornItemNames(), *b.GetWornItemNames(), "WornItemNames");
    ExpectSameStrings(*a.GetWornItemLines(), *b.GetWornItemLines(), "WornItemLines");
    ExpectSameStrings(*a.GetReadiedItemLines(), *b.GetReadiedItemLines(), "ReadiedItemLines");
    ExpectSameStrings(*a.GetReadiedItemNames(), *b.GetReadiedItemNames(), "ReadiedItemNames");
    ExpectSameStrings(*a.GetCarryListB(), *b.GetCarryListB(), "CarryListB");
    ExpectSameStrings(*a.GetStringListC(), *b.GetStringListC(), "StringListC");
    ExpectSameStrings(*a.GetStringListD(), *b.GetStringListD(), "StringListD");
    ExpectSameStrings(*a.GetStringListE(), *b.GetStringListE(), "StringListE");
    ExpectSameStrings(*a.GetStringListF(), *b.GetStringListF(), "StringListF");
    ExpectSameStrings(*a.GetStringListG(), *b.GetStringListG(), "StringListG");
    ExpectSameStrings(*a.GetStringListH(), *b.GetStringListH(), "StringListH");
    EXPECT_EQ(a.GetCarryValueA(), b.GetCarryValueA()) << "CarryValueA";
    EXPECT_EQ(a.GetCarryValueB(), b.GetCarryValueB()) << "CarryValueB";
    EXPECT_EQ(a.GetTextA(), b.GetTextA()) << "TextA";
    EXPECT_EQ(a.GetTextB(), b.GetTextB()) << "TextB";
    EXPECT_EQ(a.GetTextC(), b.GetTextC()) << "TextC";
    EXPECT_EQ(a.GetTextD(), b.GetTextD()) << "TextD";
    EXPECT_EQ(a.GetTextE(), b.GetTextE()) << "TextE";
    EXPECT_EQ(a.GetTextF(), b.GetTextF()) << "TextF";
    EXPECT_EQ(a.GetCarryValueC(), b.GetCarryValueC()) << "CarryValueC";
    ExpectSameStrings(*a.GetEquipmentPageList(), *b.GetEquipmentPageList(), "EquipmentPageList");
    ExpectSameStrings(*a.GetStringListI(), *b.GetStringListI(), "StringListI");
    EXPECT_EQ(a.GetReadiedWeaponMode(), b.GetReadiedWeaponMode()) << "ReadiedWeaponMode";
    ExpectSameStrings(*a.GetInventoryLines(), *b.GetInventoryLines(), "InventoryLines");
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(a.m_wornAdjustments[i], b.m_wornAdjustments[i]) << "m_wornAdjustments " << i;
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(a.m_hitPointTableA[i], b.m_hitPointTableA[i]) << "m_hitPointTableA " << i;
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(a.m_hitPointTableB[i], b.m_hitPointTableB[i]) << "m_hitPointTableB " << i;
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(a.m_hitPointTableC[i], b.m_hitPointTableC[i]) << "m_hitPointTableC " << i;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(a.m_classCounters[i], b.m_classCounters[i]) << "m_classCounters " << i;
    EXPECT_EQ(a.GetHistory(), b.GetHistory()) << "History";
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(a.m_weaponProfIds[i], b.m_weaponProfIds[i]) << "m_weaponProfIds " << i;
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(a.m_weaponSpecIds[i], b.m_weaponSpecIds[i]) << "m_weaponSpecIds " << i;
    EXPECT_EQ(a.GetReadiedTextA(), b.GetReadiedTextA()) << "ReadiedTextA";
    EXPECT_EQ(a.GetReadiedTextB(), b.GetReadiedTextB()) << "ReadiedTextB";
    EXPECT_EQ(a.GetOffhandValueA(), b.GetOffhandValueA()) << "OffhandValueA";
    EXPECT_EQ(a.GetOffhandValueB(), b.GetOffhandValueB()) << "OffhandValueB";
    EXPECT_EQ(a.GetOffhandValueC(), b.GetOffhandValueC()) << "OffhandValueC";
    EXPECT_EQ(a.GetSecondMeleeThac0(), b.GetSecondMeleeThac0()) << "SecondMeleeThac0";
    EXPECT_EQ(a.GetSecondMissileThac0(), b.GetSecondMissileThac0()) << "SecondMissileThac0";
}

} // namespace charfixtures
