/*
 * Checks how a catalogue item numbers its members, is archived, copied and compared. FillSword
 * sets an item through its members and SwordData spells out the same values as bytes by hand, so a
 * change to one needs the same change in the other. The archive tests send the item through
 * StoreBytes and LoadBytes and hold the result against those bytes. The last test makes its
 * variants by assignment, so it relies on the copying checked just before it.
 */
#include "records/catalogue_item.h"

#include "bytes.h"
#include "char_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// A sword with every number set to a value of its own, so that any slip in
// the order of the numbers shows.
void FillSword(CID& item) {
    // Gives -97 for number 1 up to 56 for number 52: all different, some negative and none 0, so a
    // number that was skipped shows as well.
    for (int k = 1; k <= CID::kNumberCount; ++k)
        item.Number(k) = k * 3 - 100;
    item.m_fWeight = 4.5f;
    item.m_fCapacity = 30.25f;
    item.m_fFloat2 = -99.0f;
    item.m_fFloat3 = 0.1f;
    item.SetName("Long Sword");
    item.SetMoneyType("gp");
    item.SetStringA("M");
    item.SetStringB("S");
    item.SetStringC("Long Blades");
    item.SetDescription("");
}

Bytes SwordData() {
    Bytes b;
    // The count is written out instead of taken from CID::kNumberCount, so a change to the class
    // shows up as a difference in the bytes.
    for (int k = 1; k <= 52; ++k)
        b.i32(k * 3 - 100);
    b.f32(4.5f).f32(30.25f).f32(-99.0f).f32(0.1f);
    b.str("Long Sword").str("gp").str("M").str("S").str("Long Blades").str("");
    return b;
}

} // namespace

// Three countings meet here: `number` runs from 1, `fromZero` from 0, and the labels lag two
// behind, so that number 3 is "Int 1" and number 52 is "Int 50".
TEST(CatalogueItem, NumberTableMapsTheCountingsToTheMembers) {
    CID item;
    for (int k = 1; k <= CID::kNumberCount; ++k) {
        const CIDNumberInfo& info = kCIDNumbers[k - 1];
        EXPECT_EQ(info.number, k);
        EXPECT_EQ(info.fromZero, k - 1);
        item.Number(k) = 1000 + k;
        EXPECT_EQ(item.*info.field, 1000 + k);
    }
    EXPECT_EQ(item.m_nID, 1001);
    EXPECT_EQ(item.m_nCost, 1002);
    EXPECT_EQ(item.m_nArmorClass, 1003);
    EXPECT_STREQ(kCIDNumbers[2].label, "Int 1");
    EXPECT_EQ(item.m_nContainer, 1038);
    // The stored number comes back as it is, not turned into 0 or 1.
    EXPECT_EQ(item.IsContainer(), 1038);
    EXPECT_EQ(item.m_nWeaponProfCode, 1051);
    EXPECT_EQ(item.m_nCategory, 1052);
    EXPECT_STREQ(kCIDNumbers[51].label, "Int 50");
}

TEST(CatalogueItem, ArchivedObjectMatchesHandBuiltBytes) {
    CID sword;
    FillSword(sword);
    // Storing a pointer puts a class record before the data; calling Serialize directly, as a
    // later test does, reads the data alone.
    auto bytes = StoreBytes([&](CArchive& ar) { ar << &sword; });

    Bytes expected;
    expected.newClass(88, "CID").append(SwordData());
    ASSERT_EQ(bytes, expected.data);
    // 52 numbers and 4 floats of four bytes each, then a length byte plus the characters for each
    // of six strings: 255 bytes in all, the empty description taking just its length byte.
    ASSERT_EQ(SwordData().data.size(), 208u + 16u + 11u + 3u + 2u + 2u + 12u + 1u);

    // Loading creates the object, and the test has to delete it.
    CID* loaded = nullptr;
    LoadBytes(bytes, [&](CArchive& ar) { ar >> loaded; });
    ASSERT_NE(loaded, nullptr);
    charfixtures::ExpectSameItem(*loaded, sword);
    delete loaded;
}

TEST(CatalogueItem, OtherSchemaIsRefused) {
    Bytes b;
    // Only the schema differs from the bytes accepted above, 87 instead of 88, so nothing else can
    // cause the exception.
    b.newClass(87, "CID").append(SwordData());
    EXPECT_THROW(LoadBytes(b.data,
                           [](CArchive& ar) {
                               CID* item = nullptr;
                               ar >> item;
                               delete item;
                           }),
                 CArchiveException);
}

TEST(CatalogueItem, StreamEndingInsideTheNumbersKeepsTheRestAndFails) {
    Bytes b;
    b.i32(7).i32(8).i32(9); // numbers 1 to 3, then nothing
    CID item;
    // Set beforehand so that a number the stream never reached can be told from one that was
    // overwritten, with 0 for instance.
    item.Number(4) = 44;
    item.Number(52) = 52;
    EXPECT_THROW(LoadBytes(b.data, [&](CArchive& ar) { item.Serialize(ar); }), CArchiveException);
    EXPECT_EQ(item.Number(1), 7);
    EXPECT_EQ(item.Number(3), 9);
    EXPECT_EQ(item.Number(4), 44);
    EXPECT_EQ(item.Number(52), 52);

    // Ending in the strings fails as well.
    Bytes partial = SwordData();
    // Cuts the stream inside the first string: its length byte promises ten characters and four
    // follow.
    partial.data.resize(208 + 16 + 5);
    CID other;
    EXPECT_THROW(LoadBytes(partial.data, [&](CArchive& ar) { other.Serialize(ar); }),
                 CArchiveException);
}

// The mending goes by the exact name: other capitals or a trailing space leave the item as it was.
// Scale mail goes from armour class 5 to 6, and both spellings of the horseman's flail get
// proficiency code 28.
TEST(CatalogueItem, CopyMendsKnownCatalogueSlips) {
    struct Case {
        const char* name;
        int armorClass;
        int profCode;
        const char* wantName;
        int wantArmorClass;
        int wantProfCode;
    };
    const Case cases[] = {
        {"Robe of Repition", 1, 2, "Robe of Repitition", 1, 2},
        {"Gaff/Hook,Attached", 1, 2, "Gaff/Hook", 1, 2},
        {"Flail, Horseman's", 1, 2, "Flail, Horseman's", 1, 28},
        {"Horseman Flail", 1, 2, "Horseman Flail", 1, 28},
        {"Flail, Footman's", 1, 2, "Flail, Footman's", 1, 2},
        {"flail, horseman's", 1, 2, "flail, horseman's", 1, 2},
        {"Scale mail", 5, 2, "Scale mail", 6, 2},
        {"scale mail", 5, 2, "scale mail", 5, 2},
        {"Scale mail ", 5, 2, "Scale mail ", 5, 2},
    };
    for (const Case& c : cases) {
        CID source;
        source.SetName(c.name);
        source.m_nArmorClass = c.armorClass;
        source.m_nWeaponProfCode = c.profCode;
        CID copy;
        // Assigned in a separate statement on purpose: `CID copy = source` would call the copy
        // constructor instead.
        copy = source;
        EXPECT_EQ(copy.GetName(), c.wantName) << c.name;
        EXPECT_EQ(copy.m_nArmorClass, c.wantArmorClass) << c.name;
        EXPECT_EQ(copy.m_nWeaponProfCode, c.wantProfCode) << c.name;
        EXPECT_EQ(source.GetName(), c.name);
    }

    CID sword;
    FillSword(sword);
    CID copy;
    copy = sword;
    charfixtures::ExpectSameItem(copy, sword);
}

TEST(CatalogueItem, EqualityLooksAtItsSubsetOnly) {
    CID base;
    FillSword(base);
    // Copies `base`, applies one change and compares. `base` is captured by reference, so the
    // values given to it further down count for the later calls.
    auto variant = [&](auto change) {
        CID other;
        other = base;
        change(other);
        return other == base;
    };
    // Fields outside the comparison.
    EXPECT_TRUE(variant([](CID& c) { c.m_fWeight = 99; }));
    EXPECT_TRUE(variant([](CID& c) { c.SetName("Other"); }));
    EXPECT_TRUE(variant([](CID& c) { c.SetStringA("L"); }));
    for (int k : {4, 13, 14, 17, 21})
        EXPECT_TRUE(variant([k](CID& c) { c.Number(k) += 1; })) << "number " << k;
    // Floats compare truncated.
    EXPECT_TRUE(variant([](CID& c) { c.m_fCapacity = 30.9f; }));
    base.m_fCapacity = 1.2f;
    // 1.2 and 1.9 both truncate to 1 and count as equal, while 2.0 in the next check does not.
    EXPECT_TRUE(variant([](CID& c) { c.m_fCapacity = 1.9f; }));
    EXPECT_FALSE(variant([](CID& c) { c.m_fCapacity = 2.0f; }));
    EXPECT_TRUE(variant([](CID& c) { c.m_fFloat3 = 0.9f; }));
    // Out-of-range floats compare without undefined conversions.
    base.m_fFloat2 = std::numeric_limits<float>::quiet_NaN();
    // NaN and 1e30 both lie outside the range of an integer and compare as the same value, which
    // is not 0, as the next line shows.
    EXPECT_TRUE(variant([](CID& c) { c.m_fFloat2 = 1e30f; }));
    EXPECT_FALSE(variant([](CID& c) { c.m_fFloat2 = 0; }));
    // Fields inside it.
    for (int k = 1; k <= 52; ++k) {
        if (k == 4 || k == 13 || k == 14 || k == 17 || k == 21)
            continue;
        // The other 47 numbers: together with the five above, every number is checked on one side
        // or the other.
        EXPECT_FALSE(variant([k](CID& c) { c.Number(k) += 1; })) << "number " << k;
    }
    EXPECT_FALSE(variant([](CID& c) { c.SetMoneyType("sp"); }));
    EXPECT_FALSE(variant([](CID& c) { c.SetStringB("P"); }));
    EXPECT_FALSE(variant([](CID& c) { c.SetStringC("x"); }));
    EXPECT_FALSE(variant([](CID& c) { c.SetDescription("x"); }));
}
