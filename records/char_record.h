/*
 * Stores a character as a flat set of integers, strings, string lists, object lists and fixed
 * tables, and leaves nearly all rules about their values to the callers. Integers are stored as
 * given and strings are moved in, while string lists pass through AssignStrings, object lists
 * through AssignItems or AssignSpellBooks, and indexed writes through SetEntry, which drops an
 * index outside its table. No integer or string setter recalculates another field, so whoever
 * changes an input must also store the results that depend on it. A record that already holds data
 * goes through Clear before CopyFrom fills it. List getters expose the live members, so edits made
 * through them take effect without a setter call.
 */
#pragma once
// CCharRecord: the whole state of one character, player or not. The main
// view holds the one live record; the wizards and the NPC generator write it
// through its setters, the sheet printer reads it through its getters, and
// the character document saves and loads it.
//
// Every field is reached through Get<Field>/Set<Field>, except the tables
// and spares below, which users read and write directly. Numbers after the
// members are the fields' places in the record's field list.
//
// Ownership: the record owns every CID of its item lists and every
// CSpellBook of its spell-book list; no two lists or records share one.
// List getters return the record's own list; list setters replace the list
// with deep copies of the argument's entries (the argument stays the
// caller's, and may be the record's own list). String getters return copies.

#include "platform/core/collections.h"
#include "platform/core/cstring.h"

#include <utility>

// The header handles CID only through pointers, so a forward declaration is enough and users of
// the record do not pull in the item class. Code that deletes a CID needs the full class
// definition, because deleting through an incomplete type does not run its destructor properly.
class CID;

// The record has no base class, so it is not a CObject and cannot itself be an entry of a
// CObArray. Its integer and string setters only store; they notify no view and mark no document as
// changed, so the caller has to do whatever should follow a write.
class CCharRecord {
public:
    // Every int, every table and the working pointer has a zero initialiser in its declaration,
    // and the strings and lists start out empty by themselves. A new int member needs its own
    // initialiser too, or it would start with an indeterminate value.
    CCharRecord();
    // A CObArray frees only its own pointer storage when it is destroyed, not the objects the
    // pointers lead to. The owned entries therefore have to be deleted while the lists still hold
    // them, before the members are destroyed.
    ~CCharRecord();
    // Copying member by member would put the same entry pointers into two records that each count
    // as the owner, and the second to go would delete freed objects. CopyFrom is the way to
    // duplicate a record. Deleting the copy also leaves the class without a move constructor, so
    // records are passed by reference or pointer.
    CCharRecord(const CCharRecord&) = delete;
    CCharRecord& operator=(const CCharRecord&) = delete;

    // Resets every field to 0 or empty and deletes the owned records; the
    // fourth class counter keeps its value.
    void Clear();
    // Makes this new or cleared record a deep copy of `source` (all but the
    // third spare item list and the fourth class counter).
    void CopyFrom(const CCharRecord& source);

    // Returns the address of the member, not of a copy, so it is not null and stays valid as long
    // as the record does. A pointer added through it becomes the record's to delete, so it must
    // come from new and belong to no other list. Taking an entry out of a CObArray does not free
    // it; whoever removes it must delete it or take it over.
    CObArray* GetMemorizedWizardSpells() { return &m_oaMemorizedWizardSpells; }
    // Chosen when the record is reached through a const reference or pointer, as `source` is in
    // CopyFrom. The list then cannot be resized or have its entries replaced through the result.
    const CObArray* GetMemorizedWizardSpells() const { return &m_oaMemorizedWizardSpells; }
    // The list member itself stays in place, so a pointer from the getter remains good after this
    // call. The entries are new objects, however, so entry pointers taken before the call must not
    // be used after it.
    void SetMemorizedWizardSpells(const CObArray& list) {
        AssignItems(m_oaMemorizedWizardSpells, list);
    }
    // The entries are CSpellBook objects, while the other object lists with setters hold CIDs.
    // CObArray knows its entries only as CObject pointers, so the compiler does not notice when a
    // caller casts to the wrong one of the two.
    CObArray* GetSpellBooks() { return &m_oaSpellBooks; }
    const CObArray* GetSpellBooks() const { return &m_oaSpellBooks; }
    void SetSpellBooks(const CObArray& list) { AssignSpellBooks(m_oaSpellBooks, list); }
    CObArray* GetSpellBookItems() { return &m_oaSpellBookItems; }
    const CObArray* GetSpellBookItems() const { return &m_oaSpellBookItems; }
    // Despite the similar name, this list holds CIDs and goes through AssignItems. Setting it
    // leaves m_oaSpellBooks as it was, and the reverse is also true.
    void SetSpellBookItems(const CObArray& list) { AssignItems(m_oaSpellBookItems, list); }
    // Since the caller receives its own string, editing the result does not change the record; the
    // new text has to go back through the setter.
    CString GetPortraitFile() const { return m_strPortraitFile; }
    // Taking the string by value and moving it in lets a temporary be handed over without another
    // copy, while a named string is copied once into the parameter and stays intact for the
    // caller. Passing the result of the matching getter works, because that is a separate string.
    void SetPortraitFile(CString value) { m_strPortraitFile = std::move(value); }
    int GetAge() const { return m_nAge; }
    // Integer setters like this one accept any value, negative ones included. Range checks belong
    // to the code that obtains the number.
    void SetAge(int value) { m_nAge = value; }
    int GetHeight() const { return m_nHeight; }
    void SetHeight(int value) { m_nHeight = value; }
    int GetWeight() const { return m_nWeight; }
    void SetWeight(int value) { m_nWeight = value; }
    int GetStrength() const { return m_nStrength; }
    // Only the score changes. The exceptional strength, damage bonus and THAC0 fields keep what
    // they held: going from 18 to 17 here leaves an earlier exceptional strength of, say, 50 in
    // place until SetExceptionalStrength is called.
    void SetStrength(int value) { m_nStrength = value; }
    int GetExceptionalStrength() const { return m_nExceptionalStrength; }
    void SetExceptionalStrength(int value) { m_nExceptionalStrength = value; }
    int GetDexterity() const { return m_nDexterity; }
    // The armor class adjusted for dexterity is a separate stored value and is not refreshed here.
    // Callers set it with SetDexterityModifiedAC once the new score is known.
    void SetDexterity(int value) { m_nDexterity = value; }
    int GetConstitution() const { return m_nConstitution; }
    void SetConstitution(int value) { m_nConstitution = value; }
    int GetIntelligence() const { return m_nIntelligence; }
    void SetIntelligence(int value) { m_nIntelligence = value; }
    int GetWisdom() const { return m_nWisdom; }
    void SetWisdom(int value) { m_nWisdom = value; }
    int GetCharisma() const { return m_nCharisma; }
    void SetCharisma(int value) { m_nCharisma = value; }
    int GetDexterityModifiedAC() const { return m_nDexterityModifiedAC; }
    void SetDexterityModifiedAC(int value) { m_nDexterityModifiedAC = value; }
    int GetStrengthDamageBonus() const { return m_nStrengthDamageBonus; }
    void SetStrengthDamageBonus(int value) { m_nStrengthDamageBonus = value; }
    int GetUpdatePageValue() const { return m_nUpdatePageValue; }
    void SetUpdatePageValue(int value) { m_nUpdatePageValue = value; }
    int GetSaveParalyzation() const { return m_nSaveParalyzation; }
    void SetSaveParalyzation(int value) { m_nSaveParalyzation = value; }
    int GetSaveRodStaffWand() const { return m_nSaveRodStaffWand; }
    void SetSaveRodStaffWand(int value) { m_nSaveRodStaffWand = value; }
    int GetSavePetrification() const { return m_nSavePetrification; }
    void SetSavePetrification(int value) { m_nSavePetrification = value; }
    int GetSaveBreathWeapon() const { return m_nSaveBreathWeapon; }
    void SetSaveBreathWeapon(int value) { m_nSaveBreathWeapon = value; }
    int GetSaveSpell() const { return m_nSaveSpell; }
    void SetSaveSpell(int value) { m_nSaveSpell = value; }
    int GetRangerMoveSilently() const { return m_nRangerMoveSilently; }
    // Kept apart from the plain move-silently and hide-in-shadows values further down, which have
    // their own members. Writing one set does not alter the other.
    void SetRangerMoveSilently(int value) { m_nRangerMoveSilently = value; }
    int GetRangerHideInShadows() const { return m_nRangerHideInShadows; }
    void SetRangerHideInShadows(int value) { m_nRangerHideInShadows = value; }
    int GetHitPoints() const { return m_nHitPoints; }
    // There is no clamp against the maximum. With a maximum of 20, SetHitPoints(25) stores 25, and
    // lowering the maximum later does not lower the current value either.
    void SetHitPoints(int value) { m_nHitPoints = value; }
    int GetMaxHitPoints() const { return m_nMaxHitPoints; }
    void SetMaxHitPoints(int value) { m_nMaxHitPoints = value; }
    int GetBaseMove() const { return m_nBaseMove; }
    void SetBaseMove(int value) { m_nBaseMove = value; }
    int GetFundsLeftCopper() const { return m_nFundsLeftCopper; }
    // The two funds-left amounts are independent of each other and of the five coin counts.
    // Nothing is carried over: storing 250 here leaves the gold amount alone, even where 250
    // copper would be worth some gold.
    void SetFundsLeftCopper(int value) { m_nFundsLeftCopper = value; }
    int GetFundsLeftGold() const { return m_nFundsLeftGold; }
    void SetFundsLeftGold(int value) { m_nFundsLeftGold = value; }
    int GetPickPockets() const { return m_nPickPockets; }
    // The eight skill values from here to read languages are stored separately from the eight base
    // values that follow them. A caller that changes a base value has to calculate and store the
    // matching skill value as well.
    void SetPickPockets(int value) { m_nPickPockets = value; }
    int GetOpenLocks() const { return m_nOpenLocks; }
    void SetOpenLocks(int value) { m_nOpenLocks = value; }
    int GetFindRemoveTraps() const { return m_nFindRemoveTraps; }
    void SetFindRemoveTraps(int value) { m_nFindRemoveTraps = value; }
    int GetMoveSilently() const { return m_nMoveSilently; }
    void SetMoveSilently(int value) { m_nMoveSilently = value; }
    int GetHideInShadows() const { return m_nHideInShadows; }
    void SetHideInShadows(int value) { m_nHideInShadows = value; }
    int GetDetectNoise() const { return m_nDetectNoise; }
    void SetDetectNoise(int value) { m_nDetectNoise = value; }
    int GetClimbWalls() const { return m_nClimbWalls; }
    void SetClimbWalls(int value) { m_nClimbWalls = value; }
    int GetReadLanguages() const { return m_nReadLanguages; }
    void SetReadLanguages(int value) { m_nReadLanguages = value; }
    int GetBasePickPockets() const { return m_nBasePickPockets; }
    void SetBasePickPockets(int value) { m_nBasePickPockets = value; }
    int GetBaseOpenLocks() const { return m_nBaseOpenLocks; }
    void SetBaseOpenLocks(int value) { m_nBaseOpenLocks = value; }
    int GetBaseFindRemoveTraps() const { return m_nBaseFindRemoveTraps; }
    void SetBaseFindRemoveTraps(int value) { m_nBaseFindRemoveTraps = value; }
    int GetBaseMoveSilently() const { return m_nBaseMoveSilently; }
    void SetBaseMoveSilently(int value) { m_nBaseMoveSilently = value; }
    int GetBaseHideInShadows() const { return m_nBaseHideInShadows; }
    void SetBaseHideInShadows(int value) { m_nBaseHideInShadows = value; }
    int GetBaseDetectNoise() const { return m_nBaseDetectNoise; }
    void SetBaseDetectNoise(int value) { m_nBaseDetectNoise = value; }
    int GetBaseClimbWalls() const { return m_nBaseClimbWalls; }
    void SetBaseClimbWalls(int value) { m_nBaseClimbWalls = value; }
    int GetBaseReadLanguages() const { return m_nBaseReadLanguages; }
    void SetBaseReadLanguages(int value) { m_nBaseReadLanguages = value; }
    int GetMissileThac0() const { return m_nMissileThac0; }
    void SetMissileThac0(int value) { m_nMissileThac0 = value; }
    int GetMeleeThac0() const { return m_nMeleeThac0; }
    void SetMeleeThac0(int value) { m_nMeleeThac0 = value; }
    int GetLevel1() const { return m_nLevel1; }
    // The four levels are separate numbers with no link to the class name text or to the
    // experience total. Setting the experience does not raise a level.
    void SetLevel1(int value) { m_nLevel1 = value; }
    int GetLevel2() const { return m_nLevel2; }
    void SetLevel2(int value) { m_nLevel2 = value; }
    int GetLevel3() const { return m_nLevel3; }
    void SetLevel3(int value) { m_nLevel3 = value; }
    int GetLevel4() const { return m_nLevel4; }
    void SetLevel4(int value) { m_nLevel4 = value; }
    int GetExperience() const { return m_nExperience; }
    void SetExperience(int value) { m_nExperience = value; }
    int GetBaseThac0() const { return m_nBaseThac0; }
    // The base, melee, missile, readied and second THAC0 values are all separate members. Storing
    // a new base value leaves the others at their old numbers, so each one that depends on it
    // needs its own call.
    void SetBaseThac0(int value) { m_nBaseThac0 = value; }
    int GetBaseArmorClass() const { return m_nBaseArmorClass; }
    // The base armor class, the dexterity-modified one and the one set by SetArmorClass are three
    // stored numbers. This call changes the base alone.
    void SetBaseArmorClass(int value) { m_nBaseArmorClass = value; }
    void SetProficiencyView(int value) { m_nProficiencyView = value; }
    CString GetName() const { return m_strName; }
    void SetName(CString value) { m_strName = std::move(value); }
    CString GetRace() const { return m_strRace; }
    void SetRace(CString value) { m_strRace = std::move(value); }
    CString GetClassName() const { return m_strClassName; }
    void SetClassName(CString value) { m_strClassName = std::move(value); }
    CString GetGender() const { return m_strGender; }
    void SetGender(CString value) { m_strGender = std::move(value); }
    CString GetAlignment() const { return m_strAlignment; }
    void SetAlignment(CString value) { m_strAlignment = std::move(value); }
    CString GetSkillSystem() const { return m_strSkillSystem; }
    void SetSkillSystem(CString value) { m_strSkillSystem = std::move(value); }
    // As with the object lists, this gives the live member, so strings added or removed through it
    // change the record at once. The entries are held by value, so unlike the pointers of a
    // CObArray they need no delete when removed.
    CStringArray* GetWeaponProficiencies() { return &m_saWeaponProficiencies; }
    const CStringArray* GetWeaponProficiencies() const { return &m_saWeaponProficiencies; }
    // Replaces the names only. The numeric ids in m_weaponProfIds are written separately through
    // SetWeaponProfId, so a caller that keeps the two in step must update both.
    void SetWeaponProficiencies(const CStringArray& list) {
        AssignStrings(m_saWeaponProficiencies, list);
    }
    CStringArray* GetWeaponSpecializations() { return &m_saWeaponSpecializations; }
    const CStringArray* GetWeaponSpecializations() const { return &m_saWeaponSpecializations; }
    void SetWeaponSpecializations(const CStringArray& list) {
        AssignStrings(m_saWeaponSpecializations, list);
    }
    CStringArray* GetWizardSpellPageList() { return &m_saWizardSpellPageList; }
    const CStringArray* GetWizardSpellPageList() const { return &m_saWizardSpellPageList; }
    // Replaces the page's strings but not the CIDs in m_oaWizardSpellPageItems. The class does not
    // check that the two lists have equal lengths or matching order.
    void SetWizardSpellPageList(const CStringArray& list) {
        AssignStrings(m_saWizardSpellPageList, list);
    }
    CStringArray* GetNonweaponProficiencies() { return &m_saNonweaponProficiencies; }
    const CStringArray* GetNonweaponProficiencies() const { return &m_saNonweaponProficiencies; }
    void SetNonweaponProficiencies(const CStringArray& list) {
        AssignStrings(m_saNonweaponProficiencies, list);
    }
    CStringArray* GetSecondarySkills() { return &m_saSecondarySkills; }
    const CStringArray* GetSecondarySkills() const { return &m_saSecondarySkills; }
    void SetSecondarySkills(const CStringArray& list) { AssignStrings(m_saSecondarySkills, list); }
    CStringArray* GetWeaponPageList() { return &m_saWeaponPageList; }
    const CStringArray* GetWeaponPageList() const { return &m_saWeaponPageList; }
    void SetWeaponPageList(const CStringArray& list) { AssignStrings(m_saWeaponPageList, list); }
    CStringArray* GetArmorPageList() { return &m_saArmorPageList; }
    const CStringArray* GetArmorPageList() const { return &m_saArmorPageList; }
    void SetArmorPageList(const CStringArray& list) { AssignStrings(m_saArmorPageList, list); }
    CObArray* GetArmor() { return &m_oaArmor; }
    const CObArray* GetArmor() const { return &m_oaArmor; }
    // The weapon and armor page string lists are separate members, so replacing the owned items
    // here or in SetWeapons does not rebuild the text of those pages.
    void SetArmor(const CObArray& list) { AssignItems(m_oaArmor, list); }
    CObArray* GetWeapons() { return &m_oaWeapons; }
    const CObArray* GetWeapons() const { return &m_oaWeapons; }
    void SetWeapons(const CObArray& list) { AssignItems(m_oaWeapons, list); }
    CObArray* GetEquipment() { return &m_oaEquipment; }
    const CObArray* GetEquipment() const { return &m_oaEquipment; }
    void SetEquipment(const CObArray& list) { AssignItems(m_oaEquipment, list); }
    CObArray* GetItemListA() { return &m_oaItemListA; }
    const CObArray* GetItemListA() const { return &m_oaItemListA; }
    void SetItemListA(const CObArray& list) { AssignItems(m_oaItemListA, list); }
    CObArray* GetItemListB() { return &m_oaItemListB; }
    const CObArray* GetItemListB() const { return &m_oaItemListB; }
    void SetItemListB(const CObArray& list) { AssignItems(m_oaItemListB, list); }
    CObArray* GetItemListC() { return &m_oaItemListC; }
    const CObArray* GetItemListC() const { return &m_oaItemListC; }
    void SetItemListC(const CObArray& list) { AssignItems(m_oaItemListC, list); }
    CObArray* GetWizardSpellPageItems() { return &m_oaWizardSpellPageItems; }
    const CObArray* GetWizardSpellPageItems() const { return &m_oaWizardSpellPageItems; }
    void SetWizardSpellPageItems(const CObArray& list) {
        AssignItems(m_oaWizardSpellPageItems, list);
    }
    CObArray* GetMagicItems() { return &m_oaMagicItems; }
    const CObArray* GetMagicItems() const { return &m_oaMagicItems; }
    void SetMagicItems(const CObArray& list) { AssignItems(m_oaMagicItems, list); }
    CObArray* GetMemorizedPriestSpells() { return &m_oaMemorizedPriestSpells; }
    const CObArray* GetMemorizedPriestSpells() const { return &m_oaMemorizedPriestSpells; }
    void SetMemorizedPriestSpells(const CObArray& list) {
        AssignItems(m_oaMemorizedPriestSpells, list);
    }
    CObArray* GetMemorizedPaladinRangerSpells() { return &m_oaMemorizedPaladinRangerSpells; }
    const CObArray* GetMemorizedPaladinRangerSpells() const {
        return &m_oaMemorizedPaladinRangerSpells;
    }
    void SetMemorizedPaladinRangerSpells(const CObArray& list) {
        AssignItems(m_oaMemorizedPaladinRangerSpells, list);
    }
    CStringArray* GetStringListA() { return &m_saStringListA; }
    const CStringArray* GetStringListA() const { return &m_saStringListA; }
    // The lettered string lists share no storage and no logic; each setter overwrites just the
    // list with its own letter.
    void SetStringListA(const CStringArray& list) { AssignStrings(m_saStringListA, list); }
    CStringArray* GetEquipmentPageListCopy() { return &m_saEquipmentPageListCopy; }
    const CStringArray* GetEquipmentPageListCopy() const { return &m_saEquipmentPageListCopy; }
    // With `replace` 0 the strings are appended to what the list holds.
    void SetEquipmentPageListCopy(const CStringArray& list, int replace);
    CStringArray* GetStringListB() { return &m_saStringListB; }
    const CStringArray* GetStringListB() const { return &m_saStringListB; }
    void SetStringListB(const CStringArray& list) { AssignStrings(m_saStringListB, list); }
    int GetArmorClass() const { return m_nArmorClass; }
    void SetArmorClass(int value) { m_nArmorClass = value; }
    int GetGoldPieces() const { return m_nGoldPieces; }
    // The coin counts are stored as given, one per kind, with no conversion between them. Setting
    // 0 gold and 200 silver stays exactly that.
    void SetGoldPieces(int value) { m_nGoldPieces = value; }
    int GetSilverPieces() const { return m_nSilverPieces; }
    void SetSilverPieces(int value) { m_nSilverPieces = value; }
    int GetCopperPieces() const { return m_nCopperPieces; }
    void SetCopperPieces(int value) { m_nCopperPieces = value; }
    int GetPlatinumPieces() const { return m_nPlatinumPieces; }
    void SetPlatinumPieces(int value) { m_nPlatinumPieces = value; }
    int GetElectrumPieces() const { return m_nElectrumPieces; }
    void SetElectrumPieces(int value) { m_nElectrumPieces = value; }
    int GetReadiedMeleeThac0() const { return m_nReadiedMeleeThac0; }
    void SetReadiedMeleeThac0(int value) { m_nReadiedMeleeThac0 = value; }
    int GetReadiedMissileThac0() const { return m_nReadiedMissileThac0; }
    void SetReadiedMissileThac0(int value) { m_nReadiedMissileThac0 = value; }
    CString GetEncumberedMove() const { return m_strEncumberedMove; }
    // Held as text, whereas the base move is an int. A change to the base move therefore does not
    // show up here until the caller builds and stores a new string.
    void SetEncumberedMove(CString value) { m_strEncumberedMove = std::move(value); }
    CStringArray* GetCarryListA() { return &m_saCarryListA; }
    const CStringArray* GetCarryListA() const { return &m_saCarryListA; }
    void SetCarryListA(const CStringArray& list) { AssignStrings(m_saCarryListA, list); }
    CStringArray* GetWornItemNames() { return &m_saWornItemNames; }
    const CStringArray* GetWornItemNames() const { return &m_saWornItemNames; }
    // Names and lines of worn items sit in two lists, and so do those of readied items. Each
    // setter replaces one list only, so code that walks a pair by a common index must set both and
    // check the lengths.
    void SetWornItemNames(const CStringArray& list) { AssignStrings(m_saWornItemNames, list); }
    CStringArray* GetWornItemLines() { return &m_saWornItemLines; }
    const CStringArray* GetWornItemLines() const { return &m_saWornItemLines; }
    void SetWornItemLines(const CStringArray& list) { AssignStrings(m_saWornItemLines, list); }
    CStringArray* GetReadiedItemLines() { return &m_saReadiedItemLines; }
    const CStringArray* GetReadiedItemLines() const { return &m_saReadiedItemLines; }
    void SetReadiedItemLines(const CStringArray& list) {
        AssignStrings(m_saReadiedItemLines, list);
    }
    CStringArray* GetReadiedItemNames() { return &m_saReadiedItemNames; }
    const CStringArray* GetReadiedItemNames() const { return &m_saReadiedItemNames; }
    void SetReadiedItemNames(const CStringArray& list) {
        AssignStrings(m_saReadiedItemNames, list);
    }
    CStringArray* GetCarryListB() { return &m_saCarryListB; }
    const CStringArray* GetCarryListB() const { return &m_saCarryListB; }
    void SetCarryListB(const CStringArray& list) { AssignStrings(m_saCarryListB, list); }
    CStringArray* GetStringListC() { return &m_saStringListC; }
    const CStringArray* GetStringListC() const { return &m_saStringListC; }
    void SetStringListC(const CStringArray& list) { AssignStrings(m_saStringListC, list); }
    CStringArray* GetStringListD() { return &m_saStringListD; }
    const CStringArray* GetStringListD() const { return &m_saStringListD; }
    void SetStringListD(const CStringArray& list) { AssignStrings(m_saStringListD, list); }
    CStringArray* GetStringListE() { return &m_saStringListE; }
    const CStringArray* GetStringListE() const { return &m_saStringListE; }
    void SetStringListE(const CStringArray& list) { AssignStrings(m_saStringListE, list); }
    CStringArray* GetStringListF() { return &m_saStringListF; }
    const CStringArray* GetStringListF() const { return &m_saStringListF; }
    void SetStringListF(const CStringArray& list) { AssignStrings(m_saStringListF, list); }
    CStringArray* GetStringListG() { return &m_saStringListG; }
    const CStringArray* GetStringListG() const { return &m_saStringListG; }
    void SetStringListG(const CStringArray& list) { AssignStrings(m_saStringListG, list); }
    CStringArray* GetStringListH() { return &m_saStringListH; }
    const CStringArray* GetStringListH() const { return &m_saStringListH; }
    void SetStringListH(const CStringArray& list) { AssignStrings(m_saStringListH, list); }
    int GetCarryValueA() const { return m_nCarryValueA; }
    void SetCarryValueA(int value) { m_nCarryValueA = value; }
    int GetCarryValueB() const { return m_nCarryValueB; }
    void SetCarryValueB(int value) { m_nCarryValueB = value; }
    CString GetTextA() const { return m_strTextA; }
    void SetTextA(CString value) { m_strTextA = std::move(value); }
    CString GetTextB() const { return m_strTextB; }
    void SetTextB(CString value) { m_strTextB = std::move(value); }
    CString GetTextC() const { return m_strTextC; }
    void SetTextC(CString value) { m_strTextC = std::move(value); }
    CString GetTextD() const { return m_strTextD; }
    void SetTextD(CString value) { m_strTextD = std::move(value); }
    CString GetTextE() const { return m_strTextE; }
    void SetTextE(CString value) { m_strTextE = std::move(value); }
    CString GetTextF() const { return m_strTextF; }
    void SetTextF(CString value) { m_strTextF = std::move(value); }
    int GetCarryValueC() const { return m_nCarryValueC; }
    void SetCarryValueC(int value) { m_nCarryValueC = value; }
    CStringArray* GetEquipmentPageList() { return &m_saEquipmentPageList; }
    const CStringArray* GetEquipmentPageList() const { return &m_saEquipmentPageList; }
    // Does not touch m_saEquipmentPageListCopy. The copy changes through its own getter or setter,
    // so it can differ from this list after the call.
    void SetEquipmentPageList(const CStringArray& list) {
        AssignStrings(m_saEquipmentPageList, list);
    }
    CStringArray* GetStringListI() { return &m_saStringListI; }
    const CStringArray* GetStringListI() const { return &m_saStringListI; }
    void SetStringListI(const CStringArray& list) { AssignStrings(m_saStringListI, list); }
    int GetReadiedWeaponMode() const { return m_nReadiedWeaponMode; }
    void SetReadiedWeaponMode(int value) { m_nReadiedWeaponMode = value; }
    CStringArray* GetInventoryLines() { return &m_saInventoryLines; }
    const CStringArray* GetInventoryLines() const { return &m_saInventoryLines; }
    void SetInventoryLines(const CStringArray& list) { AssignStrings(m_saInventoryLines, list); }
    // The value comes first and the index second, and since both are ints the compiler does not
    // catch a swap. Valid indexes are 0 to 99. For example, SetTableAEntry(8, 3) puts 8 at index
    // 3, while SetTableAEntry(8, 100) changes nothing and reports nothing.
    void SetTableAEntry(int value, int index) { SetEntry(m_hitPointTableA, value, index); }
    void SetTableBEntry(int value, int index) { SetEntry(m_hitPointTableB, value, index); }
    void SetTableCEntry(int value, int index) { SetEntry(m_hitPointTableC, value, index); }
    void SetTableDEntry(int value, int index) { SetEntry(m_hitPointTableD, value, index); }
    CString GetHistory() const { return m_strHistory; }
    void SetHistory(CString value) { m_strHistory = std::move(value); }
    // Takes value first, then index, with 20 places available: index 19 is the last one written
    // and index 20 is ignored. The string list of proficiencies can grow past that, so entries
    // beyond the twentieth have no place in this table.
    void SetWeaponProfId(int value, int index) { SetEntry(m_weaponProfIds, value, index); }
    void SetWeaponSpecId(int value, int index) { SetEntry(m_weaponSpecIds, value, index); }
    CString GetReadiedTextA() const { return m_strReadiedTextA; }
    void SetReadiedTextA(CString value) { m_strReadiedTextA = std::move(value); }
    CString GetReadiedTextB() const { return m_strReadiedTextB; }
    void SetReadiedTextB(CString value) { m_strReadiedTextB = std::move(value); }
    int GetOffhandValueA() const { return m_nOffhandValueA; }
    void SetOffhandValueA(int value) { m_nOffhandValueA = value; }
    int GetOffhandValueB() const { return m_nOffhandValueB; }
    void SetOffhandValueB(int value) { m_nOffhandValueB = value; }
    int GetOffhandValueC() const { return m_nOffhandValueC; }
    void SetOffhandValueC(int value) { m_nOffhandValueC = value; }
    int GetSecondMeleeThac0() const { return m_nSecondMeleeThac0; }
    // Separate from the readied pair set by SetReadiedMeleeThac0 and SetReadiedMissileThac0.
    // Changing the readied values leaves these two as they were.
    void SetSecondMeleeThac0(int value) { m_nSecondMeleeThac0 = value; }
    int GetSecondMissileThac0() const { return m_nSecondMissileThac0; }
    void SetSecondMissileThac0(int value) { m_nSecondMissileThac0 = value; }

    // Fields without accessors.
    int m_nSpareA = 0;              // 5: spare, kept by Clear and CopyFrom only
    // Users index this array directly, so the bounds check of SetEntry does not apply. The index
    // must be kept within 0 to 7.
    int m_thiefSkillFloors[8] = {}; // 47
    // Public, but its entries fall under the same ownership rule as the private item lists. With
    // no setter to make copies, a CID added here directly has to be one that no other list holds.
    CObArray m_oaSecondSpareItems;  // 76: spare item list
    // A plain pointer, so it frees nothing when the record is destroyed. The CID it refers to
    // belongs to the list it is being added to, and deleting it through this member as well would
    // free it twice.
    CID* m_pWorkingItem = nullptr;  // 118: the copy an item-list setter is adding
    // Clear empties this list but CopyFrom does not fill it, so after a copy into a new or cleared
    // record it is empty whatever the source held.
    CObArray m_oaThirdSpareItems;   // 119: spare item list
    // Has no accessor, so readers and writers must keep the index within 0 to 14 themselves.
    int m_wornAdjustments[15] = {}; // 121
    // Tables A to D can be read directly by index, and a read is not checked. Writes are better
    // made through the SetTable…Entry methods, which drop an index outside 0 to 99 instead of
    // overwriting the neighbouring members.
    int m_hitPointTableA[100] = {}; // 122
    int m_hitPointTableB[100] = {}; // 123
    int m_hitPointTableC[100] = {}; // 124
    int m_hitPointTableD[100] = {}; // 125
    // Index 3 is the counter that outlives Clear and that CopyFrom passes over. If it is 5 before
    // a record is cleared and refilled from another, it is still 5 afterwards, whatever the source
    // has; code that needs another value must store it.
    int m_classCounters[4] = {};    // 126
    // The zero start value also stands in every place that has not been written, so the table
    // itself does not tell how many entries are in use.
    int m_weaponProfIds[20] = {};   // 128
    int m_weaponSpecIds[20] = {};   // 129
    int m_nSpareB = 0;              // 134: spare, kept by Clear and CopyFrom only

private:
    // Copy overwrites the field with the strings of `list` and sets its size to match, so an empty
    // argument leaves an empty field. No old strings remain behind a shorter new list.
    void AssignStrings(CStringArray& field, const CStringArray& list) { field.Copy(list); }
    // Takes the target list by reference so that one routine serves every CID list. Because `list`
    // may be the same object as `field`, the new copies have to be made before the old entries are
    // deleted; emptying the field first would also empty the source.
    void AssignItems(CObArray& field, const CObArray& list);
    // Kept apart from AssignItems because the entries are of another class and have to be copied
    // as CSpellBook objects. The same order is needed when `list` and `field` are one list: copy
    // first, delete afterwards.
    void AssignSpellBooks(CObArray& field, const CObArray& list);
    // Taking the array by reference lets the compiler work out N from the member passed in: 100
    // for the hit point tables and 20 for the weapon ids. The bound follows the declaration, so
    // resizing a table needs no change here. A pointer would not fit this parameter.
    template <std::size_t N> static void SetEntry(int (&table)[N], int value, int index) {
        // The sign is tested before the cast because a negative int turns into a huge unsigned
        // number. With N at 20, indexes 0 and 19 pass, while -1 fails the first test and 20 the
        // second; a rejected write leaves the table as it was.
        if (index >= 0 && static_cast<std::size_t>(index) < N)
            table[index] = value;
    }
    void CopyStringsAt(CStringArray& field, const CStringArray& source);

    // The numbers, not the order of declaration, give a field's place in the list. Gaps in the
    // private run are filled by public members: 5 is m_nSpareA, 47 m_thiefSkillFloors and 76
    // m_oaSecondSpareItems. A member moved between the two sections should keep its number.
    CObArray m_oaMemorizedWizardSpells;        // 1
    CObArray m_oaSpellBooks;                   // 2 (CSpellBook records)
    CObArray m_oaSpellBookItems;               // 3
    CString m_strPortraitFile;                 // 4
    int m_nAge = 0;                            // 6
    int m_nHeight = 0;                         // 7
    int m_nWeight = 0;                         // 8
    int m_nStrength = 0;                       // 9
    int m_nExceptionalStrength = 0;            // 10
    int m_nDexterity = 0;                      // 11
    int m_nConstitution = 0;                   // 12
    int m_nIntelligence = 0;                   // 13
    int m_nWisdom = 0;                         // 14
    int m_nCharisma = 0;                       // 15
    int m_nDexterityModifiedAC = 0;            // 16
    int m_nStrengthDamageBonus = 0;            // 17
    int m_nUpdatePageValue = 0;                // 18
    int m_nSaveParalyzation = 0;               // 19
    int m_nSaveRodStaffWand = 0;               // 20
    int m_nSavePetrification = 0;              // 21
    int m_nSaveBreathWeapon = 0;               // 22
    int m_nSaveSpell = 0;                      // 23
    int m_nRangerMoveSilently = 0;             // 24
    int m_nRangerHideInShadows = 0;            // 25
    int m_nHitPoints = 0;                      // 26
    int m_nMaxHitPoints = 0;                   // 27
    int m_nBaseMove = 0;                       // 28
    int m_nFundsLeftCopper = 0;                // 29
    int m_nFundsLeftGold = 0;                  // 30
    int m_nPickPockets = 0;                    // 31
    int m_nOpenLocks = 0;                      // 32
    int m_nFindRemoveTraps = 0;                // 33
    int m_nMoveSilently = 0;                   // 34
    int m_nHideInShadows = 0;                  // 35
    int m_nDetectNoise = 0;                    // 36
    int m_nClimbWalls = 0;                     // 37
    int m_nReadLanguages = 0;                  // 38
    int m_nBasePickPockets = 0;                // 39
    int m_nBaseOpenLocks = 0;                  // 40
    int m_nBaseFindRemoveTraps = 0;            // 41
    int m_nBaseMoveSilently = 0;               // 42
    int m_nBaseHideInShadows = 0;              // 43
    int m_nBaseDetectNoise = 0;                // 44
    int m_nBaseClimbWalls = 0;                 // 45
    int m_nBaseReadLanguages = 0;              // 46
    int m_nMissileThac0 = 0;                   // 48
    int m_nMeleeThac0 = 0;                     // 49
    int m_nLevel1 = 0;                         // 50
    int m_nLevel2 = 0;                         // 51
    int m_nLevel3 = 0;                         // 52
    int m_nLevel4 = 0;                         // 53
    int m_nExperience = 0;                     // 54
    int m_nBaseThac0 = 0;                      // 55
    int m_nBaseArmorClass = 0;                 // 56
    int m_nProficiencyView = 0;                // 57
    CString m_strName;                         // 58
    CString m_strRace;                         // 59
    CString m_strClassName;                    // 60
    CString m_strGender;                       // 61
    CString m_strAlignment;                    // 62
    CString m_strSkillSystem;                  // 63
    CStringArray m_saWeaponProficiencies;      // 64
    CStringArray m_saWeaponSpecializations;    // 65
    CStringArray m_saWizardSpellPageList;      // 66
    CStringArray m_saNonweaponProficiencies;   // 67
    CStringArray m_saSecondarySkills;          // 68
    CStringArray m_saWeaponPageList;           // 69
    CStringArray m_saArmorPageList;            // 70
    // Each object list must have its own entries, even when two lists describe the same item.
    // Putting one CID pointer into both m_oaArmor and m_oaEquipment would lead to it being deleted
    // twice.
    CObArray m_oaArmor;                        // 71
    CObArray m_oaWeapons;                      // 72
    CObArray m_oaEquipment;                    // 73
    CObArray m_oaItemListA;                    // 74
    CObArray m_oaItemListB;                    // 75
    CObArray m_oaItemListC;                    // 77
    CObArray m_oaWizardSpellPageItems;         // 78
    CObArray m_oaMagicItems;                   // 79
    CObArray m_oaMemorizedPriestSpells;        // 80
    CObArray m_oaMemorizedPaladinRangerSpells; // 81
    CStringArray m_saStringListA;              // 82
    CStringArray m_saEquipmentPageListCopy;    // 83
    CStringArray m_saStringListB;              // 84
    int m_nArmorClass = 0;                     // 85
    int m_nGoldPieces = 0;                     // 86
    int m_nSilverPieces = 0;                   // 87
    int m_nCopperPieces = 0;                   // 88
    int m_nPlatinumPieces = 0;                 // 89
    int m_nElectrumPieces = 0;                 // 90
    int m_nReadiedMeleeThac0 = 0;              // 91
    int m_nReadiedMissileThac0 = 0;            // 92
    CString m_strEncumberedMove;               // 93
    CStringArray m_saCarryListA;               // 94
    CStringArray m_saWornItemNames;            // 95
    CStringArray m_saWornItemLines;            // 96
    CStringArray m_saReadiedItemLines;         // 97
    CStringArray m_saReadiedItemNames;         // 98
    CStringArray m_saCarryListB;               // 99
    CStringArray m_saStringListC;              // 100
    CStringArray m_saStringListD;              // 101
    CStringArray m_saStringListE;              // 102
    CStringArray m_saStringListF;              // 103
    CStringArray m_saStringListG;              // 104
    CStringArray m_saStringListH;              // 105
    int m_nCarryValueA = 0;                    // 106
    int m_nCarryValueB = 0;                    // 107
    CString m_strTextA;                        // 108
    CString m_strTextB;                        // 109
    CString m_strTextC;                        // 110
    CString m_strTextD;                        // 111
    CString m_strTextE;                        // 112
    CString m_strTextF;                        // 113
    int m_nCarryValueC = 0;                    // 114
    CStringArray m_saEquipmentPageList;        // 115
    CStringArray m_saStringListI;              // 116
    int m_nReadiedWeaponMode = 0;              // 117
    CStringArray m_saInventoryLines;           // 120
    CString m_strHistory;                      // 127
    CString m_strReadiedTextA;                 // 130
    CString m_strReadiedTextB;                 // 131
    int m_nOffhandValueA = 0;                  // 132
    int m_nOffhandValueB = 0;                  // 133
    // Number 134, between this field and m_nOffhandValueB, belongs to the public m_nSpareB, so the
    // three offhand values are not consecutive in the field list.
    int m_nOffhandValueC = 0;                  // 135
    int m_nSecondMeleeThac0 = 0;               // 136
    int m_nSecondMissileThac0 = 0;             // 137
};
