#include "records/name_list.h"

#include "platform/core/archive.h"
#include "platform/core/file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The names one after another as the archive writes strings.
std::string ArchiveForm(const std::vector<std::string>& names) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    for (const std::string& name : names)
        ar.WriteString(name);
    ar.Close();
    const std::vector<BYTE>& bytes = file.Bytes();
    return std::string(bytes.begin(), bytes.end());
}

// The list holds `names`, in the archive's form too, whole and without
// each one.
void ExpectSameNames(const records::NameList& list, const std::vector<std::string>& names) {
    ASSERT_EQ(list.GetSize(), static_cast<int>(names.size()));
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(list.View(static_cast<int>(i)), names[i]) << i;
    EXPECT_TRUE(list.Encoded() == ArchiveForm(names));
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::vector<std::string> others = names;
        others.erase(others.begin() + static_cast<std::ptrdiff_t>(i));
        const auto [before, after] = list.EncodedWithout(static_cast<int>(i));
        EXPECT_TRUE(std::string(before) + std::string(after) == ArchiveForm(others)) << i;
    }
}

} // namespace

// Names of mixed lengths (their lengths in each of the archive's three
// forms), and names of one length (kept without their ends) until one of
// another length joins them.
TEST(NameListTest, NamesStayWholeThroughAdditionsAndRemovalsAnywhere) {
    const std::vector<std::vector<std::string>> cases = {
        {"", "Alaric", std::string(300, 'x'), "", "Brenna", std::string(255, 'y'),
         std::string(70000, 'z'), "C"},
        {"11111111.dat", "22222222.dat", "33333333.dat", "44444444.dat", "55555555.dat"},
        {"", "", "", "", ""},
    };
    for (const std::vector<std::string>& start : cases) {
        SCOPED_TRACE(start[1]);
        records::NameList list;
        std::vector<std::string> names = start;
        for (const std::string& name : names)
            list.Add(name);
        ExpectSameNames(list, names);
        for (int at : {2, 0, 2}) {
            list.RemoveAt(at);
            names.erase(names.begin() + at);
            ExpectSameNames(list, names);
        }
        list.RemoveAt(list.GetSize()); // none there
        ExpectSameNames(list, names);
        for (const char* name : {"Dagny", "66666666.dat", ""}) {
            list.Add(name);
            names.push_back(name);
            ExpectSameNames(list, names);
        }
        list.RemoveAt(0);
        names.erase(names.begin());
        ExpectSameNames(list, names);
        EXPECT_EQ(list.GetAt(-1), "");
        EXPECT_EQ(list.GetAt(list.GetSize()), "");
        list.RemoveAll();
        list.Add("E");
        ExpectSameNames(list, {"E"});
    }
}
