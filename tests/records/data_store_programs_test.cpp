// Programs sharing one store: the store adder (a program of its own) runs
// several times at once on the test's folders.

#include "platform/testing/test_folders.h"
#include "records/data_store.h"

#include "platform/testing/scripted_message_boxes.h"

#include "bytes.h"
#include "folders_fixture.h"
#include "programs_together.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

class SharedStoreTest : public FoldersTest {
protected:
    CString CharFolder() const { return Install() + "\\Import\\Char\\"; }
};

// About a second: two real programs add their entries at the same time;
// with fewer entries their saves would seldom meet.
TEST_F(SharedStoreTest, TwoProgramsAddingAtOnceKeepEveryEntryOnce) {
    constexpr int kEach = 200;
    ASSERT_EQ(
        RunProgramsTogether(std::string(vyx::testing::BuildFolder()) + "/tests/records/store_adder",
                            {"Alaric", "Brenna"}, kEach),
        (std::vector<int>{0, 0}));

    ScriptedMessageBoxes boxes;
    CFileList store(CFileList::kCharacters);
    ASSERT_EQ(store.GetNames().GetSize(), 2 * kEach);
    std::set<std::string> names;
    std::set<std::string> files;
    for (int i = 0; i < store.GetNames().GetSize(); ++i) {
        CString name = store.GetNames()[i];
        names.insert(name.str());
        CString fileName = store.GetFileNames()[i];
        fileName.MakeUpper();
        files.insert(fileName.str());
        // Each entry's file holds its own record.
        EXPECT_EQ(ReadBytes(store.FindByName(name)), Bytes().str(name.str()).data) << name;
    }
    std::set<std::string> expected;
    for (const char* prefix : {"Alaric", "Brenna"}) {
        for (int i = 0; i < kEach; ++i)
            expected.insert(std::string(prefix) + " " + std::to_string(i));
    }
    EXPECT_EQ(names, expected);
    EXPECT_EQ(files.size(), static_cast<std::size_t>(2 * kEach));
    // No data file without an entry, and no temporary left.
    EXPECT_EQ(vyx::ListFiles(CharFolder(), "*.dat").size(), static_cast<std::size_t>(2 * kEach));
    EXPECT_TRUE(vyx::ListFiles(CharFolder(), ".vyx-save-*").empty());
}
