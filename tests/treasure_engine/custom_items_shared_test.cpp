// Custom items that two editors change at once, in one program or in two:
// each save brings only its own editor's changes into the file as it is
// now, and a category's first item makes its one index entry.

#include "platform/core/paths.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/test_folders.h"
#include "records/data_store.h"
#include "records/item_catalogue.h"
#include "records/object_list.h"
#include "tests/records/another_user.h"
#include "tests/records/folders_fixture.h"
#include "tests/records/programs_together.h"
#include "tests/treasure_engine/custom_store.h"
#include "treasure/engine/custom_item_list.h"
#include "treasure/engine/item_categories.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// The item is made with `new` and passes to whoever receives it. A `container` of 1 makes an
// editor's save put the item in the Contain category as well as its own, as "Zz Case" shows below.
CID* Custom(const char* name, int container = 0) {
    auto* item = new CID;
    item->SetName(name);
    item->m_nID = -1;
    item->m_nContainer = container;
    return item;
}

// The names in a category's custom file, sorted.
std::vector<std::string> CustomNames(int code) {
    // The file is read into a new catalogue, so the names are those on disk and not those an open
    // editor holds.
    CIDRay catalogue;
    EXPECT_TRUE(catalogue.LoadCustomItems(code));
    std::vector<std::string> names;
    for (CObject* object : catalogue.m_items)
        names.push_back(static_cast<CID*>(object)->GetName().str());
    // Sorting hides the order of the saves but drops no duplicates, so an item saved twice still
    // shows up in a comparison.
    std::sort(names.begin(), names.end());
    return names;
}

// Sorted like CustomNames, and repeated names are kept here too, so that a count can find a second
// entry for one category.
std::vector<std::string> IndexNames() {
    CFileList store(CFileList::kCustomItems);
    std::vector<std::string> names;
    for (const CString& name : store.GetNames())
        names.push_back(name.str());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

class SharedCustomItemsTest : public FoldersTest {};

// Each editor saves from a list that was loaded before the other one saved. Whichever saves second
// therefore holds an outdated list, and its save has to merge its own changes into the file
// instead of writing that list over it.
TEST_F(SharedCustomItemsTest, TwoEditorsKeepEachOthersAdditionsChangesAndRemovals) {
    struct Case {
        int code;
        const char* category;
        bool hasFile; // else the first save makes the category's file
        bool firstEditorSavesFirst;
    };
    // With Armor, the removing editor saves last, and its old cost for "Zz Edit" must not undo the
    // change to 77. With Equip, the editing one saves last, and its old copy of "Zz Drop" must not
    // return. With Weapons, both start with no file, and only the first save can create it.
    const Case cases[] = {
        {880, "Armor", true, false}, {887, "Equip", true, true}, {881, "Weapons", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        if (c.hasFile)
            WriteCustomItems(c.code, {Custom("Zz Keep"), Custom("Zz Edit"), Custom("Zz Drop")});
        CCustomItemList first;
        CCustomItemList second;
        // Both loads must come before the first change and the first save, or the second editor
        // would start from fresh data and there would be nothing to merge.
        for (CCustomItemList* list : {&first, &second}) {
            list->LoadContainers();
            list->LoadItems(c.code, 0);
        }
        first.AddNew(Custom("Zz From First"), Custom("Zz From First"));
        first.AddNew(Custom("Zz Case", 1), Custom("Zz Case", 1));
        second.AddNew(Custom("Zz From Second"), Custom("Zz From Second"));
        std::vector<std::string> expected = {"Zz From First", "Zz Case", "Zz From Second"};
        if (c.hasFile) {
            EXPECT_TRUE(first.RemoveItem("Zz Drop"));
            // The change is made directly on the record in the second editor's list; no call tells
            // the list about it, so the save has to notice the new cost by itself.
            second.FindItem("Zz Edit")->m_nCost = 77;
            expected.insert(expected.end(), {"Zz Keep", "Zz Edit"});
        }
        if (c.firstEditorSavesFirst) {
            EXPECT_TRUE(first.Save());
            EXPECT_TRUE(second.Save());
        } else {
            EXPECT_TRUE(second.Save());
            EXPECT_TRUE(first.Save());
        }
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(CustomNames(c.code), expected);
        if (c.hasFile) {
            CIDRay catalogue;
            catalogue.LoadCustomItems(c.code);
            // An ASSERT, because the next line goes through the pointer.
            ASSERT_NE(catalogue.FindByName("Zz Edit"), nullptr);
            EXPECT_EQ(catalogue.FindByName("Zz Edit")->m_nCost, 77);
        }
        const auto index = IndexNames();
        // Either save may be the one that makes the entry, and the other must find it and not add
        // its own.
        EXPECT_EQ(std::count(index.begin(), index.end(), c.category), 1);
    }
    // The three cases share the Contain category. Each adds one "Zz Case" there, and records with
    // equal names stay separate, so three remain.
    EXPECT_EQ(CustomNames(kContainCategory), (std::vector<std::string>(3, "Zz Case")));
}

TEST_F(SharedCustomItemsTest, AFileThatCannotBeReadIsNeverWrittenOver) {
    WriteCustomItems(880, {Custom("Zz Old")});
    const CString path = CFileList(CFileList::kCustomItems).FindByName("Armor");
    std::vector<BYTE> cut = ReadBytes(path);
    // Losing the last three bytes makes the file end in the middle of its data, so reading it
    // fails.
    cut.resize(cut.size() - 3);
    WriteBytes(path, cut);

    ScriptedMessageBoxes boxes;
    boxes.Expect(CDocument::kUnexpectedFormat); // the editor's load says so
    CCustomItemList list;
    list.LoadItems(880, 0);
    // The failed load leaves the editor with an empty list. A save that simply wrote the list out
    // would replace the old items with "Zz New" alone.
    EXPECT_EQ(list.m_items.GetSize(), 0);
    list.AddNew(Custom("Zz New"), Custom("Zz New"));
    boxes.Expect(CString("\"Zz New\" could not be saved.\n\n") + CDocument::kUnexpectedFormat);
    EXPECT_FALSE(list.Save());
    boxes.Expect(CDocument::kUnexpectedFormat);
    // The same refusal is checked on the catalogue's own call, without an editor in between. The
    // records stay the test's, which deletes them after the call.
    CObArray whole;
    whole.Add(Custom("Zz Whole"));
    EXPECT_FALSE(CIDRay().AddCustomItem(880, whole));
    DeleteObjects(whole);
    EXPECT_EQ(ReadBytes(path), cut);
    EXPECT_EQ(boxes.Pending(), 0u);
}

TEST_F(SharedCustomItemsTest, TwoProgramsAddingAtOnceKeepEveryItemAndOneEntryPerCategory) {
    // Each program adds 100 items to Armor, 100 to Equipment and 50 records to Contain, so the
    // files should end with 200, 200 and 100 names.
    constexpr int kEach = 200;
    ASSERT_EQ(RunProgramsTogether(std::string(vyx::testing::BuildFolder()) +
                                      "/tests/treasure_engine/custom_item_adder",
                                  {"Alaric", "Brenna"}, kEach),
              (std::vector<int>{0, 0}));

    ScriptedMessageBoxes boxes;
    std::vector<std::string> armor;
    std::vector<std::string> equipment;
    std::vector<std::string> containers;
    for (const char* prefix : {"Alaric", "Brenna"}) {
        // This repeats the adder's own choice of category. Multiples of four are even, so the
        // containers are all Armor items; a change to the rule there must be made here too.
        for (int i = 0; i < kEach; ++i) {
            const std::string name = std::string(prefix) + " " + std::to_string(i);
            (i % 2 == 0 ? armor : equipment).push_back(name);
            if (i % 4 == 0)
                containers.push_back(name);
        }
    }
    // The order is that of text, with "Alaric 10" before "Alaric 2", so the expected names need
    // the same sort as CustomNames.
    for (auto* names : {&armor, &equipment, &containers})
        std::sort(names->begin(), names->end());
    EXPECT_EQ(CustomNames(880), armor);
    EXPECT_EQ(CustomNames(887), equipment);
    EXPECT_EQ(CustomNames(kContainCategory), containers);
    EXPECT_EQ(IndexNames(), (std::vector<std::string>{"Armor", "Contain", "Equip"}));
}

// A store this user may not write refuses an editor's save in words that
// name the item, then why: without its lock file, the lock file it cannot
// make; with it, the folder that takes no file.
TEST_F(SharedCustomItemsTest, AReadOnlyStoreRefusesASaveNamingTheItem) {
    WriteCustomItems(887, {Custom("Zz Old")});
    const CFileList store(CFileList::kCustomItems);
    const CString lockPath = store.GetFolderPath() + "index.lck";
    const std::filesystem::path folder = vyx::NativePath(store.GetFolderPath());
    const CString head = "\"Zz Ring\" could not be saved.\n\n";
    // The pass with the lock file has to come first, because the other one deletes it and nothing
    // here puts it back.
    for (bool lockFile : {true, false}) {
        SCOPED_TRACE(lockFile ? "with its lock file" : "without its lock file");
        if (!lockFile) {
            ASSERT_TRUE(vyx::DeleteFile(lockPath));
        }
        const CString refusal =
            head + (lockFile ? CString("The file or its folder is read-only.")
                             : "The lock file " + vyx::DisplayPath(lockPath) +
                                   " could not be used: it is not there, and its folder is "
                                   "read-only.");
        // The callback reports by number: 1 if the save went through, 2 if the message shown was
        // not exactly the expected one, 0 if it was refused as it should be.
        const int status = AsAnotherUserOverReadOnlyFolder(m_root, folder, [&] {
            CCustomItemList list;
            list.LoadContainers();
            list.LoadItems(887, 0);
            // Only the first record carries a name, so the "Zz Ring" in the refusal comes from
            // that one and not from its blank partner.
            list.AddNew(Custom("Zz Ring"), new CID);
            ScriptedMessageBoxes boxes;
            boxes.Expect(refusal);
            if (list.Save())
                return 1;
            return boxes.History().size() == 1 && boxes.History()[0].text == refusal ? 0 : 2;
        });
        EXPECT_EQ(status, 0);
    }
    EXPECT_EQ(CustomNames(887), (std::vector<std::string>{"Zz Old"}));
}
