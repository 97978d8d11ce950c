/*
 * Builds predictable test data from a seed and a count. FillCharacter gives scalars a number made
 * from the seed and a number of their own, and gives lists entries named after their field, so a
 * value that lands in the wrong place can be traced to where it came from. Objects for the lists
 * are made on the heap, handed to a setter of the record and deleted again. Two fills with the
 * same arguments pass the same values, and a different seed changes nearly all of them.
 */
#pragma once
// Characters for tests and benchmarks: a record with every field set to a
// value of its own, every list holding `count` entries.

#include "records/catalogue_item.h"
#include "records/char_record.h"
#include "records/spell.h"

#include <string>

namespace charfixtures {

// Text("Name", 2) gives "Name 2", so a text shows both its field and its seed.
inline CString Text(const char* field, int seed) {
    return CString(std::string(field) + " " + std::to_string(seed));
}

// Entries carry the seed and their position: the second line for seed 2 ends in "2.1". A count of
// 0 gives an empty list.
inline CStringArray Lines(const char* field, int seed, int count) {
    CStringArray lines;
    for (int i = 0; i < count; ++i)
        lines.Add(
            CString(std::string(field) + " " + std::to_string(seed) + "." + std::to_string(i)));
    return lines;
}

inline void FillItem(CID& item, const std::string& name, int seed) {
    // Numbers count from 1, not 0. Seed 2 gives 201, 202 and so on, and seed 3 starts at 301, so
    // neighbouring seeds do not share numbers.
    for (int k = 1; k <= CID::kNumberCount; ++k)
        item.Number(k) = seed * 100 + k;
    // These floats, with seeds as small as those used here, are exact in binary, so they can be
    // compared for equality after being written and read back.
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
    // Each item takes the next seed: for seed 2 the first item's numbers start at 201 and the
    // second's at 301. The names hold only the field and the position, so the same list filled
    // from another seed differs in its numbers and weight, not in its names.
    CObArray items;
    for (int i = 0; i < count; ++i) {
        auto* item = new CID;
        FillItem(*item, std::string(field) + " " + std::to_string(i), seed + i);
        items.Add(item);
    }
    return items;
}

// The list must own its objects, since they are destroyed here. Emptying it afterwards keeps the
// dead pointers from being used or deleted a second time.
inline void DeleteAll(CObArray& list) {
    for (CObject* object : list)
        delete object;
    list.RemoveAll();
}

// The setter is passed as a pointer to member, so one function serves all the item lists of the
// record. The items live only for the length of the call, which means the record has to make its
// own copies.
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
        // Ten times the seed plus the position keeps titles apart: seed 2 gives "Book 20", "Book
        // 21" and so on, for up to ten books per seed.
        book->m_strTitle = Text("Book", seed * 10 + i);
        book->m_strSpare = "spare";
        book->m_nSpare = i;
        // The kind runs through 0, 1, 2 and starts again, so three books cover the three values.
        book->m_nKind = i % 3;
        book->m_nPagesUsed = 10 + i;
        // The array copies pointers and not the items behind them, so the book's list holds the
        // very items made here. That is why no DeleteAll follows, as it does in SetItems.
        book->m_spells.Copy(MakeItems("Spell", seed + i, count));
        // The length is the book's position, so the first book has an empty spare list and the
        // second has one line.
        book->m_spareList.Copy(Lines("Spare", seed, i));
        books.Add(book);
    }
    r.SetSpellBooks(books);
    DeleteAll(books);
}

// Every field of `r`, each to a value of its own.
inline void FillCharacter(CCharRecord& r, int seed, int count) {
    // The item lists share a seed, so entries at the same position have equal numbers in each of
    // them. Only the field name in their text tells a swapped pair of lists apart.
    SetItems(r, &CCharRecord::SetMemorizedWizardSpells, "MemorizedWizardSpells", seed, count);
    SetBooks(r, seed, count);
    SetItems(r, &CCharRecord::SetSpellBookItems, "SpellBookItems", seed, count);
    r.SetPortraitFile(Text("PortraitFile", seed));
    // Single numbers are the seed times 1000 plus a number that belongs to the field: with seed 2
    // this is 2005 and the age below is 2006. A new field needs a number not used yet, or a mix-up
    // with its twin would go unnoticed.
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
    // Array entries use the field's number times 100 plus the index, so seed 2 gives 6700 to 6707
    // here, clear of the single numbers around 2000.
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
    // This list and the one set by SetEquipmentPageList get different texts, so a mix-up between
    // the two shows.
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
    // A table of 100 entries fills its block exactly. Seed 2 gives table A 14200 to 14299, and
    // table B goes on at 14300, so a longer table would run into the values of the next one.
    for (int i = 0; i < 100; ++i)
        r.m_hitPointTableA[i] = seed * 1000 + 122 * 100 + i;
    for (int i = 0; i < 100; ++i)
        r.m_hitPointTableB[i] = seed * 1000 + 123 * 100 + i;
    for (int i = 0; i < 100; ++i)
        r.m_hitPointTableC[i] = seed * 1000 + 124 * 100 + i;
    // Table D is filled like the others although the character file does not hold it, so a test of
    // loading has to leave it out of the comparison or set it by itself.
    for (int i = 0; i < 100; ++i)
        r.m_hitPointTableD[i] = seed * 1000 + 125 * 100 + i;
    // All four counters are set, one more than the character file stores.
    for (int i = 0; i < 4; ++i)
        r.m_classCounters[i] = seed * 1000 + 126 * 100 + i;
    r.SetHistory(Text("History", seed));
    // All 20 slots are filled, while the file keeps the first ten. The values start at 14800 for
    // seed 2 and the specialization codes at 14900, so the two lists cannot be confused.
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

} // namespace charfixtures
