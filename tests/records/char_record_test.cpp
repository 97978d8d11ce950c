/*
 * Checks that a character record keeps its own copies: clearing empties it, and copying or setting
 * makes new objects that outlive their source. FillCharacter gives a record known contents and
 * ExpectSameSavedFields compares two whole records. The single checks beside that call cover
 * members it leaves out, such as the spares, table D, the upper id entries and the fourth class
 * counter. Lists made with MakeItems stay the test's own and are deleted by it.
 */
#include "records/char_record.h"

#include "char_fixtures.h"

#include <gtest/gtest.h>

#include <memory>

using namespace charfixtures;

namespace {

CStringArray Strings(std::initializer_list<const char*> texts) {
    CStringArray list;
    for (const char* text : texts)
        list.Add(text);
    return list;
}

// The static_cast checks nothing, so entry i must exist and be a CID; callers fill the list or
// check its size first.
const CID* ItemAt(const CObArray* list, int i) {
    return static_cast<const CID*>(list->GetAt(i));
}

} // namespace

TEST(CharRecord, NewAndClearedRecordsAreEmpty) {
    CCharRecord fresh;
    EXPECT_EQ(fresh.GetStrength(), 0);
    EXPECT_EQ(fresh.GetName(), "");
    EXPECT_EQ(fresh.GetArmor()->GetSize(), 0);
    EXPECT_EQ(fresh.GetSpellBooks()->GetSize(), 0);
    EXPECT_EQ(fresh.m_classCounters[3], 0);
    EXPECT_EQ(fresh.m_nSpareA, 0);
    EXPECT_EQ(fresh.m_pWorkingItem, nullptr);

    CCharRecord record;
    FillCharacter(record, 3, 2);
    // The test keeps no pointer to this item, so freeing it is left to the record.
    record.m_oaSecondSpareItems.Add(new CID);
    record.Clear();
    ExpectSameSavedFields(record, fresh);
    EXPECT_EQ(record.m_nSpareA, 0);
    EXPECT_EQ(record.m_nSpareB, 0);
    EXPECT_EQ(record.m_hitPointTableD[99], 0);
    EXPECT_EQ(record.m_weaponProfIds[19], 0);
    EXPECT_EQ(record.m_oaSecondSpareItems.GetSize(), 0);
    // The fourth class counter survives Clear.
    EXPECT_EQ(record.m_classCounters[3], 3 * 1000 + 126 * 100 + 3);
}

TEST(CharRecord, CopyFromIsDeepAndLeavesTheTargetsOwnSpares) {
    auto source = std::make_unique<CCharRecord>();
    FillCharacter(*source, 5, 3);
    // This item lives on the stack, so no record may delete it. It shows that CopyFrom leaves the
    // third spare list behind, and it is taken out again before the source is destroyed.
    CID outsider;
    source->m_oaThirdSpareItems.Add(&outsider);

    CCharRecord target;
    // Set before the copy, so that the check below can tell a kept value from a copied one.
    target.m_classCounters[3] = 77;
    target.CopyFrom(*source);
    ExpectSameSavedFields(target, *source); // also checks that no item is shared
    EXPECT_EQ(target.m_hitPointTableD[42], source->m_hitPointTableD[42]);
    EXPECT_EQ(target.m_weaponSpecIds[15], source->m_weaponSpecIds[15]);
    EXPECT_EQ(target.m_nSpareA, source->m_nSpareA);
    EXPECT_EQ(target.m_nSpareB, source->m_nSpareB);
    EXPECT_EQ(target.m_classCounters[3], 77);
    EXPECT_EQ(target.m_oaThirdSpareItems.GetSize(), 0);

    CString armorName = ItemAt(target.GetArmor(), 2)->GetName();
    source->m_oaThirdSpareItems.RemoveAll();
    // With the source gone, the name can only come from an item that the target holds itself.
    source.reset();
    EXPECT_EQ(ItemAt(target.GetArmor(), 2)->GetName(), armorName);
}

TEST(CharRecord, StringAndStringListAccessors) {
    CCharRecord record;
    record.SetName("Brom");
    CString name = record.GetName();
    name += " the Bold";
    EXPECT_EQ(record.GetName(), "Brom");

    // The getter hands out the record's own list, so an Add through it changes the record, unlike
    // the change to the copied name above.
    record.GetWeaponProficiencies()->Add("Long Sword");
    EXPECT_EQ(record.GetWeaponProficiencies()->GetSize(), 1);

    // Five texts, then two: appending would leave 7 and overwriting in place 5, so a size of 2
    // proves replacement.
    record.SetWeaponProficiencies(Strings({"a", "b", "c", "d", "e"}));
    record.SetWeaponProficiencies(Strings({"x", "y"}));
    ASSERT_EQ(record.GetWeaponProficiencies()->GetSize(), 2);
    EXPECT_EQ((*record.GetWeaponProficiencies())[1], "y");

    // Handing a list its own contents keeps them.
    record.SetWeaponProficiencies(*record.GetWeaponProficiencies());
    EXPECT_EQ(record.GetWeaponProficiencies()->GetSize(), 2);

    // The second argument replaces the list when 1 and appends when 0. The sizes go 2, then 2 + 3
    // = 5, then 3, and the list appended to itself gives 3 + 3 = 6.
    record.SetEquipmentPageListCopy(Strings({"1", "2"}), 1);
    record.SetEquipmentPageListCopy(Strings({"3", "4", "5"}), 0);
    EXPECT_EQ(record.GetEquipmentPageListCopy()->GetSize(), 5);
    record.SetEquipmentPageListCopy(Strings({"3", "4", "5"}), 1);
    EXPECT_EQ(record.GetEquipmentPageListCopy()->GetSize(), 3);
    record.SetEquipmentPageListCopy(*record.GetEquipmentPageListCopy(), 0);
    ASSERT_EQ(record.GetEquipmentPageListCopy()->GetSize(), 6);
    EXPECT_EQ((*record.GetEquipmentPageListCopy())[5], "5");
}

TEST(CharRecord, ItemListSettersCopyEveryEntry) {
    CCharRecord record;
    SetItems(record, &CCharRecord::SetArmor, "Old", 1, 2);

    CObArray items = MakeItems("Armor", 4, 3);
    static_cast<CID*>(items[1])->SetName("Scale mail");
    static_cast<CID*>(items[1])->m_nArmorClass = 5;
    record.SetArmor(items);
    ASSERT_EQ(record.GetArmor()->GetSize(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(record.GetArmor()->GetAt(i), items[i]);
        // Entry 1 is exempt from equality because the setter changes it: its armor class goes in
        // as 5 and is stored as 6.
        EXPECT_TRUE(*ItemAt(record.GetArmor(), i) == *static_cast<CID*>(items[i]) || i == 1);
    }
    EXPECT_EQ(ItemAt(record.GetArmor(), 1)->m_nArmorClass, 6); // mended on the way in
    DeleteAll(items);
    EXPECT_EQ(ItemAt(record.GetArmor(), 2)->GetName(), "Armor 2");
    EXPECT_EQ(record.m_pWorkingItem, nullptr);

    // A null entry stays null.
    CObArray withGap = MakeItems("Gap", 1, 3);
    delete withGap[1];
    withGap.SetAt(1, nullptr);
    record.SetArmor(withGap);
    ASSERT_EQ(record.GetArmor()->GetSize(), 3);
    EXPECT_EQ(record.GetArmor()->GetAt(1), nullptr);
    EXPECT_NE(record.GetArmor()->GetAt(2), nullptr);
    DeleteAll(withGap);

    // Handing a list its own entries keeps them whole.
    record.SetArmor(*record.GetArmor());
    ASSERT_EQ(record.GetArmor()->GetSize(), 3);
    EXPECT_EQ(ItemAt(record.GetArmor(), 2)->GetName(), "Gap 2");
    CObArray mixed;
    // The list borrows the record's own pointer, so SetArmor receives an entry of the very list it
    // replaces and must copy it before letting the old one go.
    mixed.Add(record.GetArmor()->GetAt(0));
    record.SetWeapons(mixed);
    record.SetArmor(mixed);
    EXPECT_EQ(ItemAt(record.GetArmor(), 0)->GetName(), "Gap 0");
    EXPECT_EQ(ItemAt(record.GetWeapons(), 0)->GetName(), "Gap 0");

    SetBooks(record, 2, 2);
    record.SetSpellBooks(*record.GetSpellBooks());
    ASSERT_EQ(record.GetSpellBooks()->GetSize(), 2);
    EXPECT_EQ(static_cast<CSpellBook*>(record.GetSpellBooks()->GetAt(1))->m_spells.GetSize(), 2);
}

TEST(CharRecord, IndexedSettersAndOffhandValues) {
    CCharRecord record;
    record.SetTableAEntry(7, 0);
    EXPECT_EQ(record.m_hitPointTableA[0], 7);
    record.SetTableDEntry(9, 99);
    EXPECT_EQ(record.m_hitPointTableD[99], 9);
    record.SetWeaponProfId(12, 19);
    record.SetWeaponSpecId(13, 0);
    EXPECT_EQ(record.m_weaponProfIds[19], 12);
    EXPECT_EQ(record.m_weaponSpecIds[0], 13);
    // Indexes outside the tables change nothing.
    record.SetTableBEntry(5, 100);
    record.SetTableCEntry(5, -1);
    record.SetWeaponProfId(5, 20);
    record.SetWeaponSpecId(5, -1);
    EXPECT_EQ(record.m_hitPointTableB[99], 0);
    EXPECT_EQ(record.m_hitPointTableC[0], 0);
    EXPECT_EQ(record.m_weaponProfIds[0], 0);

    record.SetOffhandValueA(-2);
    record.SetCarryValueA(4);
    EXPECT_EQ(record.GetOffhandValueA(), -2);
    EXPECT_EQ(record.GetCarryValueA(), 4);
}
