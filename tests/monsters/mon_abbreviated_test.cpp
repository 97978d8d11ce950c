// The abbreviated entries of the monster-frequency lists: their bodies and
// their class tags inside an object array.

#include "monsters/mon_abbreviated.h"
#include "platform/core/collections.h"
#include "tests/records/bytes.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Checks the stored form of abbreviated monster entries against bytes built by hand. EntryBody
// lays out one entry in file order, with only the first treasure count and terrain flag 7 open to
// the caller and the rest of both tables zero. The first test sends two entries through a
// CObArray, compares the bytes, loads them back and copies one. The second hands the loader the
// same layout under another schema number and expects a refusal.
Bytes EntryBody(int spare1, int spare2, const std::string& name, int activity, int spare3,
                int hitDice, int treasureA, int terrain7) {
    Bytes b;
    b.i32(spare1).i32(spare2).str(name).i32(activity).i32(spare3).i32(hitDice);
    b.i32(treasureA);
    for (int i = 1; i < 26; ++i)
        b.i32(0);
    for (int i = 0; i < 150; ++i)
        b.i32(i == 7 ? terrain7 : 0);
    return b;
}

} // namespace

TEST(MonAbrID, ArrayOfTwoEntriesCarriesTheClassOnceThenRefersBack) {
    CMonAbrID first, second;
    first.m_strName = "Ash Wolf";
    first.m_nSpare1 = 11;
    first.m_nSpare2 = 12;
    first.m_nSpare3 = 13;
    first.m_nActivity = 2;
    first.m_nHitDice = 3;
    first.m_nTreasure[0] = 1;
    first.m_nTerrain[7] = 1;
    second.m_strName = "Bog Toad";
    second.m_nHitDice = 1;

    CObArray array;
    array.Add(&first);
    array.Add(&second);
    std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { array.Serialize(ar); });

    Bytes expected;
    // The element count comes first, then the full class tag, schema 88 and the name, ahead of the
    // first object only.
    expected.count(2).newClass(88, "CMonAbrID");
    expected.append(EntryBody(11, 12, "Ash Wolf", 2, 13, 3, 1, 1));
    // 0x8001 is the class flag 0x8000 plus index 1, the number the class received when its tag was
    // written. The second entry sets only a name and hit dice, so its other values must be stored
    // as zero.
    expected.u16(0x8001).append(EntryBody(0, 0, "Bog Toad", 0, 0, 1, 0, 0));
    EXPECT_EQ(bytes, expected.data);

    CObArray loaded;
    LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    ASSERT_EQ(loaded.GetSize(), 2);
    // The array does not delete its elements, so the loaded objects are taken over here. An
    // element of another class would give null and fail the assertion below.
    std::unique_ptr<CMonAbrID> a(dynamic_cast<CMonAbrID*>(loaded[0]));
    std::unique_ptr<CMonAbrID> b(dynamic_cast<CMonAbrID*>(loaded[1]));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->GetName(), "Ash Wolf");
    EXPECT_EQ(a->m_nSpare1, 11);
    EXPECT_EQ(a->m_nSpare3, 13);
    EXPECT_EQ(a->m_nTerrain[7], 1);
    EXPECT_EQ(b->GetName(), "Bog Toad");

    CMonAbrID copy;
    copy.CopyFrom(*a);
    // Comparing the stored bytes covers each serialized field without naming it.
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { copy.Serialize(ar); }),
              StoreBytes([&](CArchive& ar) { a->Serialize(ar); }));
}

TEST(MonAbrID, AnotherSchemaDoesNotLoad) {
    Bytes bytes;
    bytes.count(1).newClass(89, "CMonAbrID").append(EntryBody(0, 0, "X", 0, 0, 0, 0, 0));
    CObArray loaded;
    try {
        LoadBytes(bytes.data, [&](CArchive& ar) { loaded.Serialize(ar); });
        FAIL() << "schema 89 must not load";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::badSchema);
    }
    // The load may have put objects into the array before it threw, and the array does not free
    // them.
    for (int i = 0; i < loaded.GetSize(); ++i)
        delete loaded[i];
}
