// Bundles and custom items without windows: the bundle file byte for byte,
// the item lines and their keys, the custom item editor's lists over a
// custom store of the test's own, and the custom treasure item's checks and
// stores.

#include "engine_fixture.h"

#include "records/item_catalogue.h"
#include "records/object_list.h"
#include "tests/records/folders_fixture.h"
#include "tests/treasure_engine/custom_store.h"
#include "treasure/engine/bundle_doc.h"
#include "treasure/engine/bundle_item_lines.h"
#include "treasure/engine/custom_item_fields.h"
#include "treasure/engine/custom_item_list.h"
#include "treasure/engine/item_categories.h"

#include <gtest/gtest.h>

namespace {

// Allocates the record on the heap and leaves it to the caller, who frees it with DeleteObjects or
// hands it on to a bundle or list. Number 0 takes the id and number 51 the category; the other
// numbers keep what the CID constructor gives them.
CID* Record(const char* name, int id = 1, int category = 880) {
    auto* item = new CID;
    item->SetName(name);
    CIDNumber(*item, 0) = id;
    CIDNumber(*item, 51) = category;
    item->SetMoneyType("gp");
    item->SetStringA("NONE");
    item->SetStringB("NONE");
    return item;
}

// Takes ints and cuts them to their low eight bits, so 0xFF in a list becomes a single byte. Wider
// values must be spelled out byte by byte, low byte first.
void Append(std::vector<BYTE>& bytes, std::initializer_list<int> values) {
    for (int v : values)
        bytes.push_back(static_cast<BYTE>(v));
}

// Writes neither a length nor the closing zero. The caller puts the length in front, as with the 7
// before "Trove 1".
void AppendText(std::vector<BYTE>& bytes, const char* text) {
    for (const char* p = text; *p; ++p)
        bytes.push_back(static_cast<BYTE>(*p));
}

} // namespace

// The record bodies come from Archived itself, so the bytes spelled out by hand are those of the
// bundle around them. The same bytes are then used in both directions: read into a bundle, and
// compared with what that bundle writes.
TEST(BundleFile, HoldsCoinsNameAndTaggedRecords) {
    CID first;
    first.SetName("Chain mail");
    CIDNumber(first, 16) = 3;
    CID second;
    second.SetName("Ruby");
    const std::vector<BYTE> firstBody = Archived(first);
    const std::vector<BYTE> secondBody = Archived(second);

    std::vector<BYTE> file;
    // Five four-byte integers, low byte first, in the order copper, silver, gold, platinum,
    // electrum. The five values differ, so two coins swapped in reading would show.
    Append(file, {1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 5, 0, 0, 0});
    // The name is stored as one length byte and then its characters; "Trove 1" has 7.
    Append(file, {7});
    AppendText(file, "Trove 1");
    // This follows the MFC archive layout for an object array: the count 2 as a 16-bit word, then
    // 0xFFFF for a class not met before, its schema 0x0058, and the length 3 of the class name
    // that follows.
    Append(file, {2, 0, 0xFF, 0xFF, 0x58, 0x00, 0x03, 0x00});
    AppendText(file, "CID");
    file.insert(file.end(), firstBody.begin(), firstBody.end());
    // The word 0x8001 is a class tag: the high bit marks a class already met and the 1 is its
    // index in the archive. The second record therefore carries no class name of its own.
    Append(file, {0x01, 0x80});
    file.insert(file.end(), secondBody.begin(), secondBody.end());

    CBundleDoc bundle;
    ReadBack(bundle, file);
    EXPECT_EQ(bundle.m_copper, 1);
    EXPECT_EQ(bundle.m_silver, 2);
    EXPECT_EQ(bundle.m_gold, 3);
    EXPECT_EQ(bundle.m_platinum, 4);
    EXPECT_EQ(bundle.m_electrum, 5);
    EXPECT_EQ(bundle.m_name, "Trove 1");
    ASSERT_EQ(bundle.m_items.GetSize(), 2);
    EXPECT_EQ(static_cast<CID*>(bundle.m_items[0])->GetName(), "Chain mail");
    EXPECT_EQ(CIDNumber(*static_cast<CID*>(bundle.m_items[0]), 16), 3);
    EXPECT_EQ(static_cast<CID*>(bundle.m_items[1])->GetName(), "Ruby");
    // Writing back what was read must give the same bytes, which also catches a field that is read
    // but not written, or written in another order.
    EXPECT_EQ(Archived(bundle), file);

    CBundleDoc fresh;
    EXPECT_EQ(fresh.m_name, "Bundle");
    // Twenty zero bytes for the five coins, the length 6 with the default name, and a 16-bit count
    // of 0. With no items there is no class tag either.
    EXPECT_EQ(Archived(fresh),
              (std::vector<BYTE>{0, 0, 0, 0, 0, 0, 0,   0,   0,   0,   0,   0,   0, 0, 0,
                                 0, 0, 0, 0, 0, 6, 'B', 'u', 'n', 'd', 'l', 'e', 0, 0}));
}

TEST(BundleFile, CopyItemsReplacesTheItemsWithCopies) {
    CObArray source;
    source.Add(Record("Rope"));
    source.Add(Record("Lantern"));
    CBundleDoc bundle;
    // This item must be gone after CopyItems. Appending instead of replacing would leave three
    // items and fail the count.
    bundle.m_items.Add(Record("Old"));
    bundle.CopyItems(source);
    ASSERT_EQ(bundle.m_items.GetSize(), 2);
    // The pointers differ because the bundle holds copies, which is why the test can delete the
    // source's records at the end without taking the bundle's items away.
    EXPECT_NE(bundle.m_items[0], source[0]);
    EXPECT_EQ(static_cast<CID*>(bundle.m_items[1])->GetName(), "Lantern");
    // Here the source is the very array being replaced. Emptying it before copying would leave no
    // items, and adding without emptying would leave four.
    bundle.CopyItems(bundle.m_items); // its own items: still two
    EXPECT_EQ(bundle.m_items.GetSize(), 2);
    DeleteObjects(source);
}

// The columns of an expected line: each text padded to its width.
static CString Columns(std::initializer_list<std::pair<const char*, int>> columns) {
    // A width is the length the whole line must reach, not that of one column: {"", 48} after a
    // column ending at 44 adds four blanks. A text that runs past its width is not cut.
    CString line;
    for (const auto& [text, width] : columns) {
        line += text;
        while (line.GetLength() < width)
            line += ' ';
    }
    return line;
}

TEST(BundleItemLines, ColumnsAndKeys) {
    struct Case {
        const char* name;
        int bonus, quantity, cost;
        const char* money;
        int xp;
        const char* a;
        const char* b;
        CString line;
    };
    // With a bonus of 0 the name has four blanks before it and the line shows cost and money, so
    // the last two columns end at 70 and 80. The two cases with a bonus show experience instead,
    // and those columns end at 67 and 77. A quantity of 0, "NONE" and an empty text all leave
    // their column blank.
    const Case cases[] = {
        {"Ring of Warding", 2, 0, 0, "gp", 400, "NONE", "NONE",
         Columns({{"+ 2 Ring of Warding", 44}, {"", 48}, {"400 XP", 57}, {"", 67}, {"", 77}})},
        {"Cursed Blade", -1, 3, 0, "gp", 0, "M", "S",
         Columns({{" -1 Cursed Blade", 44}, {"3", 48}, {"0 XP", 57}, {"M", 67}, {"S", 77}})},
        {"  Chain mail ", 0, 12, 75, "gp", 0, "Armor", "NONE",
         Columns({{"    Chain mail", 44},
                  {"12", 48},
                  {"75", 57},
                  {"gp", 60},
                  {"Armor", 70},
                  {"", 80}})},
        {"Lantern", 0, 0, 12, "sp", 0, "", "",
         Columns({{"    Lantern", 44}, {"", 48}, {"12", 57}, {"sp", 60}, {"", 70}, {"", 80}})},
    };
    for (const Case& c : cases) {
        CID item;
        item.SetName(c.name);
        CIDNumber(item, 15) = c.bonus;
        CIDNumber(item, 16) = c.quantity;
        CIDNumber(item, 1) = c.cost;
        CIDNumber(item, 21) = c.xp;
        item.SetMoneyType(c.money);
        item.SetStringA(c.a);
        item.SetStringB(c.b);
        const CString line = FormatBundleItemLine(item);
        EXPECT_EQ(line, c.line) << c.name;
        // The key cut from a line must lead back to the item the line was made from, even for "
        // Chain mail ", whose outer blanks the line drops.
        EXPECT_TRUE(MatchesBundleKey(item, BundleItemKey(line))) << c.name;
    }

    // A 39-character name shows whole; names equal in their first 40
    // characters are one item.
    CID longer;
    longer.SetName("Staff of the Seven Winding Roads Onward");
    // The search text ends in a blank on purpose. Four characters of bonus and 39 of name make 43,
    // so one blank of padding remains before the column ends at 44.
    EXPECT_NE(FormatBundleItemLine(longer).Find("Staff of the Seven Winding Roads Onward "), -1);
    CObArray items;
    items.Add(Record("An exceptionally long item name, forty ch one"));
    items.Add(Record("An exceptionally long item name, forty ch two"));
    // The key is taken from the second record, yet the search returns the first. Both names begin
    // with the same 40 characters, up to the "c" of "ch", and the earlier item in the array wins.
    CID* found =
        FindBundleItem(items, BundleItemKey(FormatBundleItemLine(*static_cast<CID*>(items[1]))));
    EXPECT_EQ(found, items[0]);
    EXPECT_EQ(FindBundleItem(items, "an exceptionally long item name, forty c"), nullptr)
        << "case counts";
    DeleteObjects(items);
}

TEST(CustomItemLines, NameCostAndWeight) {
    CID item;
    item.SetName("Cloak of the Moonlit Grove and Its Leaf");
    CIDNumber(item, 1) = 1250;
    item.SetMoneyType("gpx");
    item.m_fWeight = 2.6f;
    const CString line = FormatCustomItemLine(item);
    // The 39-character name is padded to 40, the cost is right-aligned in eight places, "gpx" is
    // cut to two letters and the weight 2.6 is rounded to 3.
    EXPECT_EQ(line, "Cloak of the Moonlit Grove and Its Leaf \t    1250gp\t     3 lbs");
    EXPECT_EQ(CustomItemLineName(line), "Cloak of the Moonlit Grove and Its Leaf");
}

// --- the custom item editor's lists over a custom store of the test's own ---

class CustomItemListTest : public FoldersTest {
protected:
    // Number 20 is the value that LoadItems selects by, and number 37 marks a container. The id is
    // -1, as in the records that StoreCustomItem makes for new items.
    static CID* Custom(const char* name, int magical, int container = 0) {
        CID* item = Record(name, -1);
        CIDNumber(*item, 20) = magical;
        CIDNumber(*item, 37) = container;
        return item;
    }
    // Loads the category into a catalogue of its own, so the result shows what Save wrote to the
    // store and not what the list still holds in memory.
    std::vector<CString> CustomNames(int code) {
        CIDRay catalogue;
        catalogue.LoadCategory(code, TRUE);
        std::vector<CString> names;
        for (CObject* object : catalogue.m_items)
            names.push_back(static_cast<CID*>(object)->GetName());
        return names;
    }
};

TEST_F(CustomItemListTest, ShowsTheChoicesItemsAndKeepsWhatItDoesNotShow) {
    WriteCustomItems(11,
                     {Custom("Zz Ring", 1), Custom("Imported Band", 2), Custom("Plain Loop", 0)});
    WriteCustomItems(kContainCategory, {Custom("Zz Satchel", 0, 1)});

    CCustomItemList list;
    list.LoadContainers();
    EXPECT_EQ(list.m_containers.GetSize(), 1);
    // Of the three items in category 11, with magical values 1, 2 and 0, just "Zz Ring" matches
    // the 1 asked for. The other two are not shown, but Save must still write them back.
    list.LoadItems(11, 1);
    ASSERT_EQ(list.m_items.GetSize(), 1);
    // Custom leaves number 19 alone and sets number 51 to 880, so the 11 found here was filled in
    // on the way through the store and the list.
    EXPECT_EQ(CIDNumber(*static_cast<CID*>(list.m_items[0]), 19), 11);
    // The comparison ignores case and outer blanks.
    EXPECT_TRUE(list.NameTaken(" zz ring"));
    EXPECT_TRUE(list.NameTaken("IMPORTED BAND")) << "the category as loaded";

    // A new container item brings its container record; a plain one none.
    CID* bag = Custom("Zz Bag", 0, 1);
    CID* bagRecord = Custom("Zz Bag", 0, 1);
    // The caller offers a container record with both items, and number 37 of the item decides
    // whether it is kept: the containers grow from one to two for the bag and stay at two for the
    // pin.
    list.AddNew(bag, bagRecord);
    list.AddNew(Custom("Zz Pin", 0), Custom("Zz Pin", 0));
    // The bag was built with 0 here; AddNew gives it the magical value chosen in LoadItems.
    EXPECT_EQ(CIDNumber(*bag, 20), 1);
    EXPECT_EQ(list.m_containers.GetSize(), 2);
    EXPECT_TRUE(list.NameTaken("zz pin")) << "a name New gave in the same run";
    EXPECT_TRUE(list.RemoveItem("Zz Ring"));
    EXPECT_FALSE(list.RemoveItem("Zz Ring"));
    ASSERT_TRUE(list.Save());

    // The file keeps its order; the new items come after.
    EXPECT_EQ(CustomNames(11),
              (std::vector<CString>{"Imported Band", "Plain Loop", "Zz Bag", "Zz Pin"}));
    EXPECT_EQ(CustomNames(kContainCategory), (std::vector<CString>{"Zz Satchel", "Zz Bag"}));

    list.LoadItems(11, 1);
    // LoadContainers is not called again, so the list still has the container records of the first
    // round, among them the one for "Zz Bag" that this removal must take out.
    EXPECT_TRUE(list.RemoveItem("Zz Bag"));
    ASSERT_TRUE(list.Save());
    EXPECT_EQ(CustomNames(kContainCategory), (std::vector<CString>{"Zz Satchel"}))
        << "a deleted container item takes its record along";
}

TEST(ItemCategories, LabelsAndCodes) {
    EXPECT_EQ(ItemCategoryLabels(false).size(), 5u);
    EXPECT_EQ(ItemCategoryLabels(true).size(), 18u);
    EXPECT_STREQ(ItemCategoryLabel(881), "Weapons");
    // Codes 881 and 17 share one label, so the way back from label to code needs the flag that
    // ItemCategoryCode takes. "Rings" is found with true and gives -1 with false.
    EXPECT_STREQ(ItemCategoryLabel(17), "Weapons");
    EXPECT_EQ(ItemCategoryLabel(18), nullptr);
    EXPECT_EQ(ItemCategoryLabel(884), nullptr);
    EXPECT_EQ(ItemCategoryCode(true, "Rings"), 11);
    EXPECT_EQ(ItemCategoryCode(false, "Rings"), -1);
    EXPECT_TRUE(IsMagicalCategory(18));
    EXPECT_FALSE(IsMagicalCategory(19));
}

// --- the custom treasure item's checks and stores ---

TEST(CustomItemFields, ChecksInTheirOrder) {
    struct Case {
        const char* name;
        int category;
        bool missile, melee, taken;
        CustomItemProblem problem;
    };
    // The rows follow the order of the checks: blank name, first character, duplicate, weapon use.
    // The last check applies to 881 and 17 and passes once one use is chosen; the wand in category
    // 16 needs none.
    const Case cases[] = {
        {"   ", 887, false, false, false, CustomItemProblem::kNoName},
        {"7 League Boots", 3, false, false, false, CustomItemProblem::kNameNotLetter},
        {" Zz Lamp", 887, false, false, true, CustomItemProblem::kDuplicateName},
        {"Zz Sword", 881, false, false, false, CustomItemProblem::kNoWeaponUse},
        {"Zz Blade", 17, false, false, false, CustomItemProblem::kNoWeaponUse},
        {"Zz Blade", 17, false, true, false, CustomItemProblem::kNone},
        {"Zz Wand", 16, false, false, false, CustomItemProblem::kNone},
    };
    for (const Case& c : cases) {
        CCustomItemValues values;
        values.m_strName = c.name;
        values.m_nCategory = c.category;
        CCustomItemChoices choices;
        choices.missile = c.missile;
        choices.melee = c.melee;
        bool asked = false;
        const auto problem = CheckCustomItem(values, choices, [&](const CString& name) {
            asked = true;
            // The callback must receive the trimmed name, "Zz Lamp" for " Zz Lamp"; otherwise a
            // duplicate could slip past because of a blank.
            EXPECT_EQ(name, CString(c.name).Trim());
            return c.taken;
        });
        EXPECT_EQ(problem, c.problem) << c.name;
    }
    CCustomItemValues unchecked;
    unchecked.m_strName = "Zz Ring";
    // Without a callback the duplicate check is skipped, since an edited item would otherwise meet
    // its own name in the store.
    EXPECT_EQ(CheckCustomItem(unchecked, {}, nullptr), CustomItemProblem::kNone) << "Edit";
    EXPECT_STREQ(MessageFor(CustomItemProblem::kDuplicateName).caption, "Duplicate Item Name");
}

TEST(CustomItemFields, NewItemsStoreTheirFields) {
    // An equipment item with only its name.
    CCustomItemValues equipment;
    equipment.m_nCategory = kEquipmentCategory;
    StartNewCustomItem(equipment);
    equipment.m_strName = "  Zz Lamp  ";
    ASSERT_EQ(CheckCustomItem(equipment, {}, nullptr), CustomItemProblem::kNone);
    CID lamp;
    StoreCustomItem(equipment, {}, lamp, false);
    EXPECT_EQ(lamp.GetName(), "Zz Lamp");
    EXPECT_EQ(lamp.GetMoneyType(), "gp");
    // Number 2 is -99 when there is no armour class, and number 10 is -1 when neither missile nor
    // melee is chosen.
    for (const auto& [number, value] : std::vector<std::pair<int, int>>{
             {0, -1}, {1, 0}, {2, -99}, {5, 0}, {10, -1}, {14, 1}, {17, 1}, {51, 887}})
        EXPECT_EQ(CIDNumber(lamp, number), value) << "number " << number;
    // Texts left empty are stored as the word "NONE", which the bundle lines in turn show as a
    // blank column.
    EXPECT_EQ(lamp.GetDescription(), "NONE");
    EXPECT_EQ(lamp.GetStringA(), "NONE");
    EXPECT_EQ(lamp.GetStringB(), "NONE");
    EXPECT_EQ(lamp.GetStringC(), "NONE");

    // A magic ring, worn, with adjustments and a three-line description.
    CCustomItemValues ring;
    ring.m_nCategory = 11;
    ring.m_nMagical = 1;
    StartNewCustomItem(ring);
    ring.m_strName = "Zz Ring";
    ring.m_nWorn = 1;
    ring.m_nArmorClass = 4;
    ring.m_nSaveSpell = 2;
    ring.m_nSaveBreath = -1;
    ring.m_nXpValue = 600;
    ring.m_strDescription = "A ring\r\nof green\r\ngold.";
    CCustomItemChoices chosen;
    chosen.wornAsGloves = true;
    chosen.weaponGroup = "Dagger or dirk";
    chosen.weaponGroupId = 17;
    CID stored;
    StoreCustomItem(ring, chosen, stored, false);
    for (const auto& [number, value] : std::vector<std::pair<int, int>>{
             {2, 4}, {5, 1}, {7, 1}, {20, 1}, {21, 600}, {32, 2}, {33, -1}, {50, 17}, {51, 11}})
        EXPECT_EQ(CIDNumber(stored, number), value) << "number " << number;
    // The carriage return and the line feed each become a blank, so a line break leaves two blanks
    // in the stored text.
    EXPECT_EQ(stored.GetDescription(), "A ring  of green  gold.");
    EXPECT_EQ(stored.GetStringC(), "Dagger or dirk");

    // A weapon keeps no armour class when new, whatever the field holds.
    CCustomItemValues weapon;
    weapon.m_nCategory = 881;
    StartNewCustomItem(weapon);
    weapon.m_strName = "Zz Spear";
    weapon.m_nArmorClass = 3;
    CCustomItemChoices both;
    both.missile = both.melee = true;
    CID spear;
    StoreCustomItem(weapon, both, spear, false);
    EXPECT_EQ(CIDNumber(spear, 2), -99);
    // Missile and melee together are stored as 2 in number 10.
    EXPECT_EQ(CIDNumber(spear, 10), 2);
}

TEST(CustomItemFields, EditLoadsAndStoresBackAndContainersKeepTheirRecord) {
    CID item;
    item.SetName("Zz Quiver");
    CIDNumber(item, 0) = -1;
    CIDNumber(item, 2) = -99;
    CIDNumber(item, 5) = 1;
    CIDNumber(item, 14) = 1;
    CIDNumber(item, 37) = 1;
    item.SetMoneyType("sp");
    item.SetStringA("Clothing");
    CID record;
    record.m_fCapacity = 30;
    CIDNumber(record, 41) = 1;

    CCustomItemValues values;
    values.m_nCategory = kEquipmentCategory;
    const CCustomItemLoaded loaded = LoadCustomItem(values, item, &record);
    // The stored -99, meaning no armour class, appears in the field as 10.
    EXPECT_EQ(values.m_nArmorClass, 10);
    EXPECT_EQ(values.m_nSpeed, 0) << "equipment shows speed 0";
    // Capacity and the arrows flag come from the container record, which is passed separately; the
    // item itself has had neither set at this point.
    EXPECT_EQ(values.m_fCapacity, 30.0f);
    EXPECT_EQ(values.m_bHoldsArrows, 1);
    EXPECT_EQ(values.m_nHelpId, -1);
    EXPECT_EQ(loaded.choices.equipmentGroup, "Clothing");
    EXPECT_EQ(loaded.choices.moneyType, "sp");
    EXPECT_TRUE(loaded.wornAsEnabled);

    CCustomItemChoices choices = loaded.choices;
    values.m_nWorn = 0;
    choices.wornAsHat = true; // a worn-as box checked makes it worn
    StoreCustomItem(values, choices, item, true);
    EXPECT_EQ(CIDNumber(item, 5), 1);
    EXPECT_EQ(CIDNumber(item, 14), 1);
    // Storing also puts the capacity on the item, although it was loaded from the separate record.
    EXPECT_EQ(item.m_fCapacity, 30.0f);

    // New with "Yes", 30 pounds, arrows.
    CCustomItemValues container;
    StartNewCustomItem(container);
    container.m_strName = "Zz Case";
    container.m_fWeight = 2;
    container.m_nContainer = 1;
    container.m_fCapacity = 30;
    container.m_bHoldsArrows = 1;
    CID containerRecord;
    FillContainerRecord(container, containerRecord);
    EXPECT_EQ(containerRecord.GetName(), "Zz Case");
    EXPECT_EQ(containerRecord.m_fCapacity, 30.0f);
    EXPECT_EQ(containerRecord.m_fWeight, 2.0f);
    // Number 41 is the arrows flag that LoadCustomItem read from the record above, so what is
    // filled in here is what a later edit would load.
    for (const auto& [number, value] :
         std::vector<std::pair<int, int>>{{0, -1}, {37, 1}, {38, 0}, {41, 1}})
        EXPECT_EQ(CIDNumber(containerRecord, number), value) << "number " << number;
    EXPECT_EQ(containerRecord.GetStringA(), "NONE");
    EXPECT_EQ(containerRecord.GetDescription(), "NONE");
}
