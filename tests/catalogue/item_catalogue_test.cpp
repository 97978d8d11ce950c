/*
 * Checks how CIDRay keeps item records in category files by writing them and reading them back.
 * Ship puts records in the catalogue store through SaveCategory, while AddCustom puts records with
 * id -1 in the custom store through AddCustomItem. The tests then load a category, with or without
 * its custom records, and compare names, fields or raw bytes. FileBytes builds the expected bytes
 * without the saving code, so a format change shows even when saving and loading still agree.
 */
#include "records/item_catalogue.h"

#include "platform/core/paths.h"
#include "platform/testing/scripted_message_boxes.h"
#include "records/object_list.h"

#include "tests/records/folders_fixture.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <fstream>
#include <vector>

namespace {

// The cost, money type and weight set here are repeated as bytes in FileBytes::item, so the two
// must change together.
CID* MakeItem(const char* name, int id) {
    CID* item = new CID;
    item->SetName(name);
    item->m_nID = id;
    item->m_nCost = 7;
    item->SetMoneyType("gp");
    item->m_fWeight = 2.5f;
    return item;
}

std::vector<CString> Names(const CObArray& items) {
    std::vector<CString> names;
    for (CObject* object : items)
        names.push_back(static_cast<CID*>(object)->GetName());
    return names;
}

// Hand-built bytes of a category file.
struct FileBytes {
    std::vector<BYTE> data;
    FileBytes& u8(unsigned v) {
        data.push_back(static_cast<BYTE>(v));
        return *this;
    }
    // Low byte first: 0x8001 is stored as 01 80.
    FileBytes& u16(unsigned v) { return u8(v & 0xFF).u8(v >> 8); }
    FileBytes& i32(std::int32_t v) {
        // Going through unsigned makes the split plain for negative ids: -1 becomes FF FF FF FF.
        auto u = static_cast<std::uint32_t>(v);
        return u16(u & 0xFFFF).u16(u >> 16);
    }
    FileBytes& str(const std::string& s) {
        // The length takes a single byte and u8 cuts off higher bits, so this suits only short
        // strings.
        u8(static_cast<unsigned>(s.size()));
        data.insert(data.end(), s.begin(), s.end());
        return *this;
    }
    // One record as MakeItem makes it.
    FileBytes& item(const std::string& name, int id) {
        i32(id).i32(7);
        // Fifty zero fields follow the id and the cost, which puts the weight in the 53rd
        // four-byte slot.
        for (int k = 3; k <= 52; ++k)
            i32(0);
        // The weight is stored as its raw float bits: 2.5f is 0x40200000, written 00 00 20 40.
        i32(std::bit_cast<std::int32_t>(2.5f)).i32(0).i32(0).i32(0);
        return str(name).str("gp").str("").str("").str("").str("");
    }
};

class ItemCatalogueTest : public FoldersTest {
protected:
    void SetUp() override {
        FoldersTest::SetUp();
        // Every look at the clock is a second later, so that new data files
        // never wait for a free name.
        CTime::SetClock([this] { return m_now++; });
    }

    // Writes a category file of catalogue records through the catalogue.
    void Ship(int code, std::initializer_list<std::pair<const char*, int>> items) {
        CIDRay catalogue;
        for (auto [name, id] : items)
            catalogue.m_items.Add(MakeItem(name, id));
        ASSERT_TRUE(catalogue.SaveCategory(CIDRay::CategoryName(code)));
    }
    void AddCustom(int code, std::initializer_list<const char*> names) {
        CIDRay catalogue;
        CObArray items;
        for (const char* name : names)
            items.Add(MakeItem(name, -1));
        ASSERT_TRUE(catalogue.AddCustomItem(code, items));
        // The records can go once the call returns, because the catalogue keeps none of these
        // pointers.
        DeleteObjects(items);
    }
};

} // namespace

TEST_F(ItemCatalogueTest, CategoryFileHoldsTheNameAndTheRecordsWithClassTags) {
    Ship(880, {{"Chain mail", 196}, {"Leather", 202}});
    CFileList store(CFileList::kCatalogue);
    ASSERT_EQ(store.GetNames().GetSize(), 1);
    EXPECT_EQ(store.GetNames()[0], "Armor");

    FileBytes expected;
    expected.str("Armor").u16(2);
    // The first record spells out its class: the new-class tag 0xFFFF, schema 88, then the name's
    // length and letters. The call chain before insert runs before its arguments, so end() is
    // taken after those six bytes are in.
    expected.u16(0xFFFF).u16(88).u16(3).data.insert(expected.data.end(), {'C', 'I', 'D'});
    expected.item("Chain mail", 196);
    // A later record of the same class only refers back to it: 0x8000 marks a class tag and 1 is
    // that class's number in the archive.
    expected.u16(0x8001).item("Leather", 202);
    EXPECT_EQ(ReadBytes(store.FindByName("Armor")), expected.data);
}

TEST_F(ItemCatalogueTest, LoadsCatalogueRecordsThenCustomRecordsAndReloadsTheSame) {
    Ship(887, {{"Backpack", 555}, {"Torch", 541}});
    AddCustom(887, {"Lucky Spoon"});
    CIDRay catalogue;
    // The second pass uses the same list, so a load that appended instead of replacing would give
    // six names.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_TRUE(catalogue.LoadCategory(887, TRUE));
        EXPECT_EQ(Names(catalogue.m_items),
                  (std::vector<CString>{"Backpack", "Torch", "Lucky Spoon"}));
        EXPECT_EQ(catalogue.m_strCategoryName, "Equip");
    }
    EXPECT_TRUE(catalogue.LoadCategory(887, FALSE));
    EXPECT_EQ(Names(catalogue.m_items), (std::vector<CString>{"Backpack", "Torch"}));
}

TEST_F(ItemCatalogueTest, FindByNameTrimsIgnoresCaseAndTakesTheFirst) {
    Ship(881, {{" Long bow", 259}, {"Dart", 272}});
    AddCustom(881, {"dart"});
    CIDRay catalogue;
    catalogue.LoadCategory(881, TRUE);
    CID* bow = catalogue.FindByName("  LONG BOW\t");
    ASSERT_NE(bow, nullptr);
    EXPECT_EQ(bow->m_nID, 259);
    CID* dart = catalogue.FindByName("DART");
    ASSERT_NE(dart, nullptr);
    EXPECT_EQ(dart->m_nID, 272);
    // The result is the list's own object, not a copy. The custom "dart" at index 2 also matches
    // but comes later.
    EXPECT_EQ(dart, catalogue.m_items[1]);
    EXPECT_EQ(catalogue.FindByName("Long"), nullptr);
}

TEST_F(ItemCatalogueTest, LoadedRecordsAreCopiesWithTheCatalogueCorrections) {
    {
        CIDRay catalogue;
        CID* scale = MakeItem("Scale mail", 206);
        scale->m_nArmorClass = 5;
        catalogue.m_items.Add(scale);
        ASSERT_TRUE(catalogue.SaveCategory("Armor"));
    }
    CIDRay catalogue;
    catalogue.LoadCategory(880, FALSE);
    ASSERT_EQ(catalogue.m_items.GetSize(), 1);
    // The armor class went in as 5 and comes back as 6, so saving and loading does not return this
    // record unchanged.
    EXPECT_EQ(static_cast<CID*>(catalogue.m_items[0])->m_nArmorClass, 6);
}

TEST_F(ItemCatalogueTest, CustomFileHoldsOnlyTheCustomRecords) {
    CIDRay catalogue;
    CObArray items;
    items.Add(MakeItem("Shipped", 12));
    items.Add(MakeItem("Mine", -1));
    ASSERT_TRUE(catalogue.AddCustomItem(5, items));
    DeleteObjects(items);
    // This reads the list after the source records are deleted, so it must hold copies. "Shipped"
    // is dropped because its id is not -1.
    EXPECT_EQ(Names(catalogue.m_items), std::vector<CString>{"Mine"});

    CFileList store(CFileList::kCustomItems);
    FileBytes expected;
    expected.str("BunCloak").u16(1).u16(0xFFFF).u16(88).u16(3);
    expected.data.insert(expected.data.end(), {'C', 'I', 'D'});
    expected.item("Mine", -1);
    EXPECT_EQ(ReadBytes(store.FindByName("BunCloak")), expected.data);

    // No custom record at all: the file keeps the name and an empty list.
    CObArray none;
    none.Add(MakeItem("Shipped", 12));
    // AddCustomItem replaces the category's custom records rather than adding to them, so "Mine"
    // disappears from the file.
    ASSERT_TRUE(catalogue.AddCustomItem(5, none));
    DeleteObjects(none);
    FileBytes empty;
    empty.str("BunCloak").u16(0);
    EXPECT_EQ(ReadBytes(store.FindByName("BunCloak")), empty.data);
    EXPECT_EQ(CFileList(CFileList::kCustomItems).GetNames().GetSize(), 1);
}

TEST_F(ItemCatalogueTest, CustomItemsCanBeWrittenFromTheCataloguesOwnList) {
    AddCustom(10, {"Potion of Mine"});
    CIDRay catalogue;
    catalogue.LoadCategory(10, TRUE);
    catalogue.m_items.Add(MakeItem("Potion of Yours", -1));
    // The list passed in is also the one the call refills, so its records must be copied before
    // the old ones are cleared.
    ASSERT_TRUE(catalogue.AddCustomItem(10, catalogue.m_items));
    EXPECT_EQ(Names(catalogue.m_items),
              (std::vector<CString>{"Potion of Mine", "Potion of Yours"}));
    CIDRay again;
    again.LoadCategory(10, TRUE);
    EXPECT_EQ(Names(again.m_items), (std::vector<CString>{"Potion of Mine", "Potion of Yours"}));
}

TEST_F(ItemCatalogueTest, SaveCategoryNeverWritesCustomRecords) {
    Ship(2, {{"Tome of Clear Reason", 1213}});
    AddCustom(2, {"My Diary"});
    CIDRay catalogue;
    catalogue.LoadCategory(2, TRUE);
    ASSERT_EQ(catalogue.m_items.GetSize(), 2);
    ASSERT_TRUE(catalogue.SaveCategory("BunBooks"));
    CIDRay again;
    // Loading without custom records means "My Diary" could only appear here if it had been
    // written to the catalogue file.
    again.LoadCategory(2, FALSE);
    EXPECT_EQ(Names(again.m_items), std::vector<CString>{"Tome of Clear Reason"});
}

TEST_F(ItemCatalogueTest, CategoryNamesAndCodes) {
    Ship(881, {{"Club", 264}});
    Ship(0, {{"Leather +1", 352}});
    CIDRay catalogue;
    catalogue.LoadCategoryByName("Weapons");
    EXPECT_EQ(Names(catalogue.m_items), std::vector<CString>{"Club"});
    // Names compare exactly; anything else is category 0.
    catalogue.LoadCategoryByName("weapons");
    EXPECT_EQ(catalogue.m_strCategoryName, "BunArm");
    EXPECT_EQ(Names(catalogue.m_items), std::vector<CString>{"Leather +1"});
    catalogue.SetCategoryFolder(883);
    EXPECT_EQ(catalogue.m_strCategoryName, "BunArm");
    catalogue.SetCategoryFolder(886);
    EXPECT_EQ(catalogue.m_strCategoryName, "BunArm");
    EXPECT_EQ(CIDRay::CategoryCode("BunOb"), 20);
    // An unknown name gives -1 here, whereas LoadCategoryByName falls back to category 0.
    EXPECT_EQ(CIDRay::CategoryCode("Cid"), -1);
    // Wrapping the expected name in CString compares the text rather than two addresses.
    EXPECT_EQ(CIDRay::CategoryName(884), CString("Contain"));
    EXPECT_EQ(CIDRay::CategoryName(886), nullptr);
}

TEST_F(ItemCatalogueTest, MissingCategoryLoadsNothingSilently) {
    ScriptedMessageBoxes boxes;
    CIDRay catalogue;
    EXPECT_TRUE(catalogue.LoadCategory(19, TRUE));
    EXPECT_EQ(catalogue.m_items.GetSize(), 0);
    EXPECT_EQ(catalogue.FindByName("Ruby"), nullptr);
}

TEST_F(ItemCatalogueTest, DamagedCategoryFileIsReportedAndLeftOut) {
    Ship(4, {{"Dust of Choking", 1404}, {"Taper of Revelation", 1417}});
    AddCustom(4, {"Candle of Mine"});
    CString path = CFileList(CFileList::kCatalogue).FindByName("BunCand");
    std::vector<BYTE> bytes = ReadBytes(path);
    // A record holds 56 four-byte numbers, 224 bytes before its strings, so losing 40 bytes leaves
    // the first record whole.
    bytes.resize(bytes.size() - 40); // the second record ends early
    {
        // The inner block closes the stream, so the shortened file is fully written before the
        // load.
        std::ofstream out(vyx::NativePath(path), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    ScriptedMessageBoxes boxes;
    boxes.Expect("Unexpected file format.");
    CIDRay catalogue;
    EXPECT_TRUE(catalogue.LoadCategory(4, TRUE));
    // One bad record discards the whole catalogue file, including the intact "Dust of Choking",
    // yet the custom file still loads and the call returns TRUE.
    EXPECT_EQ(Names(catalogue.m_items), std::vector<CString>{"Candle of Mine"});
}
