/*
 * Two character records go into ExpectSameSavedFields, which walks their getters and public tables
 * and hands each list to the helper for its kind: strings, items or spell books. Books go one
 * level deeper, since each holds a list of items and a list of strings. A differing value is
 * recorded and the walk goes on, while a differing size or a missing object ends only the helper
 * that met it. The object helpers also want different pointers on the two sides, so a record
 * compared with itself fails once one of its object lists has an entry.
 */
#pragma once
// A field-by-field comparison of characters and their items, for tests.

#include "char_fill.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

namespace charfixtures {

// Matches entry i with entry i, so the same texts in another order fail, and two empty lists pass.
// A fatal ASSERT returns from this function alone, and the caller goes on with its next field.
// gtest allows such an ASSERT only in a function returning void, so a helper that is to give back
// a result would need another way to stop.
inline void ExpectSameStrings(const CStringArray& a, const CStringArray& b, const char* field) {
    // The sizes must agree before the loop, which runs to a's size but indexes b as well: with
    // three texts against two it would read b[2], past the end.
    ASSERT_EQ(a.GetSize(), b.GetSize()) << field;
    for (int i = 0; i < a.GetSize(); ++i)
        EXPECT_EQ(a[i], b[i]) << field << " " << i;
}

// Gives the float's 32 bits as a number, which makes the comparison stricter than ==. 0.0f and
// -0.0f are equal as floats but differ here, as 0x00000000 and 0x80000000. A NaN matches a NaN of
// the same bits, which == never allows.
inline std::uint32_t Bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

// Every field of two items, the floats bit for bit.
inline void ExpectSameItem(const CID& a, const CID& b) {
    // The numbers are counted from 1 up to and including kNumberCount, and the message shows the
    // same k that Number takes. It names the item by a's name alone; whether b carries that name
    // too is checked further down.
    for (int k = 1; k <= CID::kNumberCount; ++k)
        EXPECT_EQ(a.Number(k), b.Number(k)) << a.GetName().str() << " number " << k;
    // A failure prints the two bit patterns as whole numbers, not as floats: 1.0f shows as
    // 1065353216, which is 0x3F800000.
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

// Compares two object lists pairwise, by position. Every entry on both sides must be a CID, and
// field is the label that tells the record's many item lists apart in a failure.
inline void ExpectSameItems(const CObArray& a, const CObArray& b, const char* field) {
    ASSERT_EQ(a.GetSize(), b.GetSize()) << field;
    for (int i = 0; i < a.GetSize(); ++i) {
        // dynamic_cast gives null both for a null entry and for an object of an unrelated class,
        // so the one check below catches either. Lists with gaps therefore never match, even when
        // both have a null at the same index.
        auto* x = dynamic_cast<const CID*>(a.GetAt(i));
        auto* y = dynamic_cast<const CID*>(b.GetAt(i));
        // Must stay fatal, because the lines below dereference x and y. When it fails, the entries
        // after i are not compared.
        ASSERT_TRUE(x && y) << field << " " << i;
        // Equal contents are not enough: each list needs an object of its own. A shared pointer
        // would pass every value check, yet a change made through one list would show in the
        // other.
        EXPECT_NE(x, y) << field << " " << i << " is shared";
        ExpectSameItem(*x, *y);
    }
}

// Compares two lists of spell books by position, then the spells and spare texts within each pair.
// A fatal failure inside a nested call ends that call only, so the loop still reaches the next
// book.
inline void ExpectSameBooks(const CObArray& a, const CObArray& b) {
    ASSERT_EQ(a.GetSize(), b.GetSize());
    for (int i = 0; i < a.GetSize(); ++i) {
        auto* x = dynamic_cast<const CSpellBook*>(a.GetAt(i));
        auto* y = dynamic_cast<const CSpellBook*>(b.GetAt(i));
        ASSERT_TRUE(x && y);
        // The books must be separate objects, and ExpectSameItems asks the same of the spells in
        // them. A copy that made new books around the old spells would pass here and fail there.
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
    // The list getters return pointers that are dereferenced unchecked here and in the calls
    // below, so each must give a list, even if an empty one.
    ExpectSameItems(*a.GetMemorizedWizardSpells(), *b.GetMemorizedWizardSpells(),
                    "MemorizedWizardSpells");
    ExpectSameBooks(*a.GetSpellBooks(), *b.GetSpellBooks());
    // These entries are CID objects, while SpellBooks holds CSpellBook objects; each list has to
    // go to the helper that casts to its own type.
    ExpectSameItems(*a.GetSpellBookItems(), *b.GetSpellBookItems(), "SpellBookItems");
    // Single values use EXPECT with the field's name as label, so one run reports all the fields
    // that differ instead of stopping at the first. A field added to the record is compared only
    // once it gets a line in this function.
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
    // Eight entries, as many as the thief skills compared above from PickPockets to ReadLanguages.
    // The bounds of this and the later table loops are plain numbers, to be changed by hand if a
    // table changes its size.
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
    // Compared apart from EquipmentPageList, which has its own line further down; a match in one
    // says nothing about the other.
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
    // Tables A, B and C are compared over indexes 0 to 99. The record's m_hitPointTableD takes no
    // part, so a test that cares about it has to look at it directly, as the tests of Clear and
    // CopyFrom do.
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(a.m_hitPointTableA[i], b.m_hitPointTableA[i]) << "m_hitPointTableA " << i;
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(a.m_hitPointTableB[i], b.m_hitPointTableB[i]) << "m_hitPointTableB " << i;
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(a.m_hitPointTableC[i], b.m_hitPointTableC[i]) << "m_hitPointTableC " << i;
    // Three counters, though m_classCounters[3] exists too. Clear keeps that fourth one and
    // CopyFrom leaves the target's value alone, so a loop to 4 would fail the test of Clear, where
    // a filled record is compared with a new one.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(a.m_classCounters[i], b.m_classCounters[i]) << "m_classCounters " << i;
    EXPECT_EQ(a.GetHistory(), b.GetHistory()) << "History";
    // Only entries 0 to 9 of the two id tables are compared, although their indexes go further:
    // the tests read m_weaponProfIds[19] and m_weaponSpecIds[15]. Entries from 10 up need checks
    // of their own.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(a.m_weaponProfIds[i], b.m_weaponProfIds[i]) << "m_weaponProfIds " << i;
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(a.m_weaponSpecIds[i], b.m_weaponSpecIds[i]) << "m_weaponSpecIds " << i;
    EXPECT_EQ(a.GetReadiedTextA(), b.GetReadiedTextA()) << "ReadiedTextA";
    EXPECT_EQ(a.GetReadiedTextB(), b.GetReadiedTextB()) << "ReadiedTextB";
    EXPECT_EQ(a.GetOffhandValueA(), b.GetOffhandValueA()) << "OffhandValueA";
    EXPECT_EQ(a.GetOffhandValueB(), b.GetOffhandValueB()) << "OffhandValueB";
    EXPECT_EQ(a.GetOffhandValueC(), b.GetOffhandValueC()) << "OffhandValueC";
    // The record keeps three melee and missile pairs, the plain, the readied and this second one,
    // and each is compared by itself.
    EXPECT_EQ(a.GetSecondMeleeThac0(), b.GetSecondMeleeThac0()) << "SecondMeleeThac0";
    EXPECT_EQ(a.GetSecondMissileThac0(), b.GetSecondMissileThac0()) << "SecondMissileThac0";
}

} // namespace charfixtures
