/*
 * Empties, copies and fills a character record, which owns the objects in its item and spell book
 * lists, except those in the third spare list. Clear frees the owned objects and resets the
 * fields, CopyFrom lays another record's values over this one, and the Assign methods replace one
 * list with copies. CopyFrom leaves surplus list entries in place, so a caller who wants an exact
 * copy clears first. A new field needs a line in both Clear and CopyFrom, or it outlives the
 * character it belongs to.
 */
#include "records/char_record.h"

#include "records/catalogue_item.h"
#include "records/object_list.h"
#include "records/spell.h"

#include <algorithm>
#include <iterator>
#include <type_traits>

namespace {

// A new copy of a list entry of class T, or null for a null entry or an
// entry of another class.
template <class T> T* CopyEntry(const CObject* entry) {
    // The cast gives null in both cases, so the caller needs no test of its own.
    auto* source = dynamic_cast<const T*>(entry);
    if (!source)
        return nullptr;
    // The caller owns the new object and has to put it into a list that will delete it.
    T* copy = new T;
    // CID is copied by assignment, which applies its own mends to the copy, so a copied item can
    // differ from its source. Other classes have to offer CopyFrom.
    if constexpr (std::is_same_v<T, CID>)
        *copy = *source;
    else
        copy->CopyFrom(*source);
    return copy;
}

// Replaces the entries of `field` with copies of those of `list`. The copies
// are made before the old entries go, so that a list made from the record's
// own entries (or the field itself) copies whole. `working` points at each
// copy while it is being added.
template <class T> void ReplaceWithCopies(CObArray& field, const CObArray& list, T** working) {
    CObArray copies;
    // Sized at the start so that each copy keeps its source's index; an entry that cannot be
    // copied leaves a null at its place.
    copies.SetSize(list.GetSize());
    for (int i = 0; i < list.GetSize(); ++i) {
        *working = CopyEntry<T>(list.GetAt(i));
        copies.SetAt(i, *working);
    }
    *working = nullptr;
    // Only now may the old entries go, as `list` may hold the same pointers. The Copy after it
    // moves pointers, not objects: `field` becomes their owner, and the local array ends without
    // deleting them.
    DeleteObjects(field);
    field.Copy(copies);
}

// Puts a copy of each entry of `source` at the same place of `field`.
template <class T> void CopyEntriesAt(CObArray& field, const CObArray& source) {
    // Places beyond the end of `source` keep their entries: five entries overlaid with three leave
    // the last two as they were. The two arrays must not share entries, because the old entry is
    // deleted before the new copy is made.
    for (int i = 0; i < source.GetSize(); ++i) {
        // Places past the end have no old entry to delete; SetAtGrow then lengthens the array.
        if (i < field.GetSize())
            delete field.GetAt(i);
        field.SetAtGrow(i, CopyEntry<T>(source.GetAt(i)));
    }
}

} // namespace

// Gives the numbers and tables their starting zeros; the lists are still empty at this point.
CCharRecord::CCharRecord() {
    Clear();
}

// The object arrays hold plain pointers and wouldn't delete their entries themselves, so the
// record has to do it here.
CCharRecord::~CCharRecord() {
    Clear();
}

// Three ways of emptying are used: DeleteObjects for lists whose entries the record owns,
// RemoveAll for string lists and for the list that owns nothing, and zero or Empty for single
// values. Using RemoveAll on an owned list would leak its objects.
void CCharRecord::Clear() {
    DeleteObjects(m_oaMemorizedWizardSpells);
    DeleteObjects(m_oaSpellBooks);
    DeleteObjects(m_oaSpellBookItems);
    m_strPortraitFile.Empty();
    m_nSpareA = 0;
    m_nAge = 0;
    m_nHeight = 0;
    m_nWeight = 0;
    m_nStrength = 0;
    m_nExceptionalStrength = 0;
    m_nDexterity = 0;
    m_nConstitution = 0;
    m_nIntelligence = 0;
    m_nWisdom = 0;
    m_nCharisma = 0;
    m_nDexterityModifiedAC = 0;
    m_nStrengthDamageBonus = 0;
    m_nUpdatePageValue = 0;
    m_nSaveParalyzation = 0;
    m_nSaveRodStaffWand = 0;
    m_nSavePetrification = 0;
    m_nSaveBreathWeapon = 0;
    m_nSaveSpell = 0;
    m_nRangerMoveSilently = 0;
    m_nRangerHideInShadows = 0;
    m_nHitPoints = 0;
    m_nMaxHitPoints = 0;
    m_nBaseMove = 0;
    m_nFundsLeftCopper = 0;
    m_nFundsLeftGold = 0;
    m_nPickPockets = 0;
    m_nOpenLocks = 0;
    m_nFindRemoveTraps = 0;
    m_nMoveSilently = 0;
    m_nHideInShadows = 0;
    m_nDetectNoise = 0;
    m_nClimbWalls = 0;
    m_nReadLanguages = 0;
    m_nBasePickPockets = 0;
    m_nBaseOpenLocks = 0;
    m_nBaseFindRemoveTraps = 0;
    m_nBaseMoveSilently = 0;
    m_nBaseHideInShadows = 0;
    m_nBaseDetectNoise = 0;
    m_nBaseClimbWalls = 0;
    m_nBaseReadLanguages = 0;
    // Begin and end take the array's declared length, so a longer array is still cleared whole.
    std::fill(std::begin(m_thiefSkillFloors), std::end(m_thiefSkillFloors), 0);
    m_nMissileThac0 = 0;
    m_nMeleeThac0 = 0;
    m_nLevel1 = 0;
    m_nLevel2 = 0;
    m_nLevel3 = 0;
    m_nLevel4 = 0;
    m_nExperience = 0;
    m_nBaseThac0 = 0;
    m_nBaseArmorClass = 0;
    m_nProficiencyView = 0;
    m_strName.Empty();
    m_strRace.Empty();
    m_strClassName.Empty();
    m_strGender.Empty();
    m_strAlignment.Empty();
    m_strSkillSystem.Empty();
    m_saWeaponProficiencies.RemoveAll();
    m_saWeaponSpecializations.RemoveAll();
    m_saWizardSpellPageList.RemoveAll();
    m_saNonweaponProficiencies.RemoveAll();
    m_saSecondarySkills.RemoveAll();
    m_saWeaponPageList.RemoveAll();
    m_saArmorPageList.RemoveAll();
    DeleteObjects(m_oaArmor);
    DeleteObjects(m_oaWeapons);
    DeleteObjects(m_oaEquipment);
    DeleteObjects(m_oaItemListA);
    DeleteObjects(m_oaItemListB);
    // Unlike the third spare list further down, this one owns its entries, and CopyFrom copies
    // them as objects.
    DeleteObjects(m_oaSecondSpareItems);
    DeleteObjects(m_oaItemListC);
    DeleteObjects(m_oaWizardSpellPageItems);
    DeleteObjects(m_oaMagicItems);
    DeleteObjects(m_oaMemorizedPriestSpells);
    DeleteObjects(m_oaMemorizedPaladinRangerSpells);
    m_saStringListA.RemoveAll();
    m_saEquipmentPageListCopy.RemoveAll();
    m_saStringListB.RemoveAll();
    m_nArmorClass = 0;
    m_nGoldPieces = 0;
    m_nSilverPieces = 0;
    m_nCopperPieces = 0;
    m_nPlatinumPieces = 0;
    m_nElectrumPieces = 0;
    m_nReadiedMeleeThac0 = 0;
    m_nReadiedMissileThac0 = 0;
    m_strEncumberedMove.Empty();
    m_saCarryListA.RemoveAll();
    m_saWornItemNames.RemoveAll();
    m_saWornItemLines.RemoveAll();
    m_saReadiedItemLines.RemoveAll();
    m_saReadiedItemNames.RemoveAll();
    m_saCarryListB.RemoveAll();
    m_saStringListC.RemoveAll();
    m_saStringListD.RemoveAll();
    m_saStringListE.RemoveAll();
    m_saStringListF.RemoveAll();
    m_saStringListG.RemoveAll();
    m_saStringListH.RemoveAll();
    m_nCarryValueA = 0;
    m_nCarryValueB = 0;
    m_strTextA.Empty();
    m_strTextB.Empty();
    m_strTextC.Empty();
    m_strTextD.Empty();
    m_strTextE.Empty();
    m_strTextF.Empty();
    m_nCarryValueC = 0;
    m_saEquipmentPageList.RemoveAll();
    m_saStringListI.RemoveAll();
    m_nReadiedWeaponMode = 0;
    // Forgotten, not deleted: AssignItems points it at copies that end up in one of the lists, and
    // the list deletes them.
    m_pWorkingItem = nullptr;
    m_oaThirdSpareItems.RemoveAll(); // holds nothing of its own
    m_saInventoryLines.RemoveAll();
    std::fill(std::begin(m_wornAdjustments), std::end(m_wornAdjustments), 0);
    std::fill(std::begin(m_hitPointTableA), std::end(m_hitPointTableA), 0);
    std::fill(std::begin(m_hitPointTableB), std::end(m_hitPointTableB), 0);
    std::fill(std::begin(m_hitPointTableC), std::end(m_hitPointTableC), 0);
    // This table is cleared and copied like the other three but is not in the character file; a
    // load carries the live values through the scratch record and back.
    std::fill(std::begin(m_hitPointTableD), std::end(m_hitPointTableD), 0);
    std::fill_n(m_classCounters, 3, 0); // the fourth counter survives
    m_strHistory.Empty();
    std::fill(std::begin(m_weaponProfIds), std::end(m_weaponProfIds), 0);
    std::fill(std::begin(m_weaponSpecIds), std::end(m_weaponSpecIds), 0);
    m_strReadiedTextA.Empty();
    m_strReadiedTextB.Empty();
    m_nOffhandValueA = 0;
    m_nOffhandValueB = 0;
    m_nSpareB = 0;
    m_nOffhandValueC = 0;
    m_nSecondMeleeThac0 = 0;
    m_nSecondMissileThac0 = 0;
}

// Afterwards this record has its own copies of the objects and shares none with `source`. The
// third spare list, the working item pointer and the fourth class counter are not copied. Used on
// a cleared record, it gives the source's lists entry for entry, with null where an entry is not
// of the expected class.
void CCharRecord::CopyFrom(const CCharRecord& source) {
    // Not just a shortcut: CopyEntriesAt deletes an entry before it copies the one at the same
    // place, so copying a record onto itself would read deleted objects.
    if (&source == this)
        return;
    CopyEntriesAt<CID>(m_oaMemorizedWizardSpells, source.m_oaMemorizedWizardSpells);
    // The class named here must be the one the list holds: CopyEntry returns null for another
    // class, so naming CID would turn the books into null entries.
    CopyEntriesAt<CSpellBook>(m_oaSpellBooks, source.m_oaSpellBooks);
    CopyEntriesAt<CID>(m_oaSpellBookItems, source.m_oaSpellBookItems);
    // Single values are taken over even when zero or empty, whereas an empty list in `source`
    // leaves the list here as it is.
    m_strPortraitFile = source.m_strPortraitFile;
    m_nSpareA = source.m_nSpareA;
    m_nAge = source.m_nAge;
    m_nHeight = source.m_nHeight;
    m_nWeight = source.m_nWeight;
    m_nStrength = source.m_nStrength;
    m_nExceptionalStrength = source.m_nExceptionalStrength;
    m_nDexterity = source.m_nDexterity;
    m_nConstitution = source.m_nConstitution;
    m_nIntelligence = source.m_nIntelligence;
    m_nWisdom = source.m_nWisdom;
    m_nCharisma = source.m_nCharisma;
    m_nDexterityModifiedAC = source.m_nDexterityModifiedAC;
    m_nStrengthDamageBonus = source.m_nStrengthDamageBonus;
    m_nUpdatePageValue = source.m_nUpdatePageValue;
    m_nSaveParalyzation = source.m_nSaveParalyzation;
    m_nSaveRodStaffWand = source.m_nSaveRodStaffWand;
    m_nSavePetrification = source.m_nSavePetrification;
    m_nSaveBreathWeapon = source.m_nSaveBreathWeapon;
    m_nSaveSpell = source.m_nSaveSpell;
    m_nRangerMoveSilently = source.m_nRangerMoveSilently;
    m_nRangerHideInShadows = source.m_nRangerHideInShadows;
    m_nHitPoints = source.m_nHitPoints;
    m_nMaxHitPoints = source.m_nMaxHitPoints;
    m_nBaseMove = source.m_nBaseMove;
    m_nFundsLeftCopper = source.m_nFundsLeftCopper;
    m_nFundsLeftGold = source.m_nFundsLeftGold;
    m_nPickPockets = source.m_nPickPockets;
    m_nOpenLocks = source.m_nOpenLocks;
    m_nFindRemoveTraps = source.m_nFindRemoveTraps;
    m_nMoveSilently = source.m_nMoveSilently;
    m_nHideInShadows = source.m_nHideInShadows;
    m_nDetectNoise = source.m_nDetectNoise;
    m_nClimbWalls = source.m_nClimbWalls;
    m_nReadLanguages = source.m_nReadLanguages;
    m_nBasePickPockets = source.m_nBasePickPockets;
    m_nBaseOpenLocks = source.m_nBaseOpenLocks;
    m_nBaseFindRemoveTraps = source.m_nBaseFindRemoveTraps;
    m_nBaseMoveSilently = source.m_nBaseMoveSilently;
    m_nBaseHideInShadows = source.m_nBaseHideInShadows;
    m_nBaseDetectNoise = source.m_nBaseDetectNoise;
    m_nBaseClimbWalls = source.m_nBaseClimbWalls;
    m_nBaseReadLanguages = source.m_nBaseReadLanguages;
    // Both arrays are the same member of the same class, so their lengths agree.
    std::copy(std::begin(source.m_thiefSkillFloors), std::end(source.m_thiefSkillFloors),
              m_thiefSkillFloors);
    m_nMissileThac0 = source.m_nMissileThac0;
    m_nMeleeThac0 = source.m_nMeleeThac0;
    m_nLevel1 = source.m_nLevel1;
    m_nLevel2 = source.m_nLevel2;
    m_nLevel3 = source.m_nLevel3;
    m_nLevel4 = source.m_nLevel4;
    m_nExperience = source.m_nExperience;
    m_nBaseThac0 = source.m_nBaseThac0;
    m_nBaseArmorClass = source.m_nBaseArmorClass;
    m_nProficiencyView = source.m_nProficiencyView;
    m_strName = source.m_strName;
    m_strRace = source.m_strRace;
    m_strClassName = source.m_strClassName;
    m_strGender = source.m_strGender;
    m_strAlignment = source.m_strAlignment;
    m_strSkillSystem = source.m_strSkillSystem;
    // String lists follow the same overlay rule as the object lists: lines past the end of the
    // source's list stay.
    CopyStringsAt(m_saWeaponProficiencies, source.m_saWeaponProficiencies);
    CopyStringsAt(m_saWeaponSpecializations, source.m_saWeaponSpecializations);
    CopyStringsAt(m_saWizardSpellPageList, source.m_saWizardSpellPageList);
    CopyStringsAt(m_saNonweaponProficiencies, source.m_saNonweaponProficiencies);
    CopyStringsAt(m_saSecondarySkills, source.m_saSecondarySkills);
    CopyStringsAt(m_saWeaponPageList, source.m_saWeaponPageList);
    CopyStringsAt(m_saArmorPageList, source.m_saArmorPageList);
    CopyEntriesAt<CID>(m_oaArmor, source.m_oaArmor);
    CopyEntriesAt<CID>(m_oaWeapons, source.m_oaWeapons);
    CopyEntriesAt<CID>(m_oaEquipment, source.m_oaEquipment);
    CopyEntriesAt<CID>(m_oaItemListA, source.m_oaItemListA);
    CopyEntriesAt<CID>(m_oaItemListB, source.m_oaItemListB);
    CopyEntriesAt<CID>(m_oaSecondSpareItems, source.m_oaSecondSpareItems);
    CopyEntriesAt<CID>(m_oaItemListC, source.m_oaItemListC);
    CopyEntriesAt<CID>(m_oaWizardSpellPageItems, source.m_oaWizardSpellPageItems);
    CopyEntriesAt<CID>(m_oaMagicItems, source.m_oaMagicItems);
    CopyEntriesAt<CID>(m_oaMemorizedPriestSpells, source.m_oaMemorizedPriestSpells);
    CopyEntriesAt<CID>(m_oaMemorizedPaladinRangerSpells, source.m_oaMemorizedPaladinRangerSpells);
    CopyStringsAt(m_saStringListA, source.m_saStringListA);
    // Copied as a list of its own, apart from m_saEquipmentPageList below; nothing here makes the
    // two agree.
    CopyStringsAt(m_saEquipmentPageListCopy, source.m_saEquipmentPageListCopy);
    CopyStringsAt(m_saStringListB, source.m_saStringListB);
    m_nArmorClass = source.m_nArmorClass;
    m_nGoldPieces = source.m_nGoldPieces;
    m_nSilverPieces = source.m_nSilverPieces;
    m_nCopperPieces = source.m_nCopperPieces;
    m_nPlatinumPieces = source.m_nPlatinumPieces;
    m_nElectrumPieces = source.m_nElectrumPieces;
    m_nReadiedMeleeThac0 = source.m_nReadiedMeleeThac0;
    m_nReadiedMissileThac0 = source.m_nReadiedMissileThac0;
    m_strEncumberedMove = source.m_strEncumberedMove;
    CopyStringsAt(m_saCarryListA, source.m_saCarryListA);
    CopyStringsAt(m_saWornItemNames, source.m_saWornItemNames);
    CopyStringsAt(m_saWornItemLines, source.m_saWornItemLines);
    CopyStringsAt(m_saReadiedItemLines, source.m_saReadiedItemLines);
    CopyStringsAt(m_saReadiedItemNames, source.m_saReadiedItemNames);
    CopyStringsAt(m_saCarryListB, source.m_saCarryListB);
    CopyStringsAt(m_saStringListC, source.m_saStringListC);
    CopyStringsAt(m_saStringListD, source.m_saStringListD);
    CopyStringsAt(m_saStringListE, source.m_saStringListE);
    CopyStringsAt(m_saStringListF, source.m_saStringListF);
    CopyStringsAt(m_saStringListG, source.m_saStringListG);
    CopyStringsAt(m_saStringListH, source.m_saStringListH);
    m_nCarryValueA = source.m_nCarryValueA;
    m_nCarryValueB = source.m_nCarryValueB;
    m_strTextA = source.m_strTextA;
    m_strTextB = source.m_strTextB;
    m_strTextC = source.m_strTextC;
    m_strTextD = source.m_strTextD;
    m_strTextE = source.m_strTextE;
    m_strTextF = source.m_strTextF;
    m_nCarryValueC = source.m_nCarryValueC;
    CopyStringsAt(m_saEquipmentPageList, source.m_saEquipmentPageList);
    CopyStringsAt(m_saStringListI, source.m_saStringListI);
    m_nReadiedWeaponMode = source.m_nReadiedWeaponMode;
    // The third spare list, which Clear empties just before this one, is left out here: its
    // pointers belong to others. CVYXP1Doc::Load therefore saves and restores it itself.
    CopyStringsAt(m_saInventoryLines, source.m_saInventoryLines);
    std::copy(std::begin(source.m_wornAdjustments), std::end(source.m_wornAdjustments),
              m_wornAdjustments);
    std::copy(std::begin(source.m_hitPointTableA), std::end(source.m_hitPointTableA),
              m_hitPointTableA);
    std::copy(std::begin(source.m_hitPointTableB), std::end(source.m_hitPointTableB),
              m_hitPointTableB);
    std::copy(std::begin(source.m_hitPointTableC), std::end(source.m_hitPointTableC),
              m_hitPointTableC);
    std::copy(std::begin(source.m_hitPointTableD), std::end(source.m_hitPointTableD),
              m_hitPointTableD);
    // The same three counters that Clear resets; the fourth keeps the value it has in this record.
    std::copy_n(source.m_classCounters, 3, m_classCounters);
    m_strHistory = source.m_strHistory;
    std::copy(std::begin(source.m_weaponProfIds), std::end(source.m_weaponProfIds),
              m_weaponProfIds);
    std::copy(std::begin(source.m_weaponSpecIds), std::end(source.m_weaponSpecIds),
              m_weaponSpecIds);
    m_strReadiedTextA = source.m_strReadiedTextA;
    m_strReadiedTextB = source.m_strReadiedTextB;
    m_nOffhandValueA = source.m_nOffhandValueA;
    m_nOffhandValueB = source.m_nOffhandValueB;
    m_nSpareB = source.m_nSpareB;
    m_nOffhandValueC = source.m_nOffhandValueC;
    m_nSecondMeleeThac0 = source.m_nSecondMeleeThac0;
    m_nSecondMissileThac0 = source.m_nSecondMissileThac0;
}

// A nonzero `replace` puts `list` in place of the old lines, zero adds it behind them: two old
// lines and a list of three make three lines or five.
void CCharRecord::SetEquipmentPageListCopy(const CStringArray& list, int replace) {
    if (replace) {
        AssignStrings(m_saEquipmentPageListCopy, list);
        return;
    }
    // Appending an array to itself would read from it while it grows. Through the copy, a list of
    // two lines added to itself becomes four.
    CStringArray added;
    added.Copy(list); // the list may be this one
    m_saEquipmentPageListCopy.Append(added);
}

// While the copies are made, m_pWorkingItem points at the current one, or is null for an entry
// that gave no copy; it is null again on return. `list` may be `field` itself, since the old
// entries go last.
void CCharRecord::AssignItems(CObArray& field, const CObArray& list) {
    ReplaceWithCopies<CID>(field, list, &m_pWorkingItem);
}

// The record's working pointer is for CID items, so the books use a local one that nothing else
// sees.
void CCharRecord::AssignSpellBooks(CObArray& field, const CObArray& list) {
    CSpellBook* working = nullptr;
    ReplaceWithCopies<CSpellBook>(field, list, &working);
}

// Overwrites from the start and grows when needed: A, B, C overlaid with X, Y gives X, Y, C. An
// empty source changes nothing, so a full replacement needs the field emptied first.
void CCharRecord::CopyStringsAt(CStringArray& field, const CStringArray& source) {
    for (int i = 0; i < source.GetSize(); ++i)
        field.SetAtGrow(i, source.GetAt(i));
}
