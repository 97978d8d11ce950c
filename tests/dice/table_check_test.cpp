// The table validator on the Tables folder the build writes, and on copies
// of it broken in the ways a hand edit breaks a table file.

#include "dice/table_check.h"
#include "platform/testing/test_folders.h"

#include "platform/core/paths.h"
#include "platform/testing/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

fs::path ShippedTables() {
    return fs::path(vyx::testing::BuildFolder()) / "sample" / "CD" / "Tables";
}

std::string Describe(const std::vector<TableFault>& faults) {
    std::string text;
    for (const TableFault& fault : faults)
        text += std::string(fault.file.c_str()) + " row " + std::to_string(fault.row) + ": " +
                fault.rule.c_str() + "\n";
    return text;
}

} // namespace

TEST(TableCheck, TheShippedTablesFolderHoldsSixtyFourFilesThatPass) {
    // Has to stop the test here, because the directory iterator below throws when the folder does
    // not exist.
    ASSERT_TRUE(fs::exists(ShippedTables())) << "the build writes " << ShippedTables();
    int files = 0;
    for (const auto& entry : fs::directory_iterator(ShippedTables()))
        files += entry.path().extension() == ".tbl";
    EXPECT_EQ(files, 64);
    const std::vector<TableFault> faults = CheckTableFolder(vyx::ProgramPath(ShippedTables()));
    EXPECT_TRUE(faults.empty()) << Describe(faults);
}

TEST(TableCheck, ABrokenFileFailsWithItsFileRowAndRule) {
    struct Case {
        const char* file;
        // Replaces the first `from` by `to`; an empty `from` drops the last row.
        std::string from, to;
        // Counted from 1; 0 stands for a fault of the file as a whole, such as a wrong number of
        // rows or a name that no row carries.
        int row;
        const char* rule;
    };
    const Case cases[] = {
        {"ZKQ19.tbl", "1 4 0 0 0 0\r\n", "1 4 0 0 0 0 \r\n", 1,
         "the number line must be six whole numbers separated by single blanks"},
        {"ZKQ10HM.tbl", "Half-elf\r\n", "Half-Elf\r\n", 0,
         "the row named \"Half-elf\" must stand once, found 0"},
        {"XWV92.tbl", "\r\n3 3 8000 ", "\r\n4 4 8000 ", 2, "the range must start at 3"},
        {"XWV97.tbl", "Cloak of Arachnida\r\n", "Cloak of Arachnida**\r\n", 1,
         "a mark of 2 asterisks has no note"},
        {"XWV105.tbl", "", "", 0, "the file holds 13 whole rows, the map 14"},
        {"XWV89_A.tbl", "Item2\r\n", "Item1\r\n", 1, "\"Item1\" cannot stand as text 3"},
        {"XWV86.tbl", "\r\n", "\n", 1, "a line ends without CR LF"},
        {"XWV54.tbl", "Rare**", "Rare*", 3,
         "very rare rows carry \"*\", rare rows \"**\", others none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Each case breaks a fresh copy, so one case's edit cannot show up in the next and the
        // shipped folder stays as built.
        TempFolder root("vyx-table-check");
        fs::copy(ShippedTables(), root / "Tables");
        const fs::path path = root / "Tables" / c.file;
        std::string text;
        {
            // Binary for reading and writing, so that CR LF pairs pass through unchanged; the
            // rules on line ends depend on them.
            std::ifstream in(path, std::ios::binary);
            std::ostringstream all;
            all << in.rdbuf();
            text = all.str();
        }
        if (c.from.empty()) {
            // Starts at the CR LF that ends the file. A row is four lines, three texts and the
            // numbers, so four steps back reach the CR LF that ends the row before; adding 2 keeps
            // that line end. This needs a file that ends in CR LF and holds at least two rows.
            std::size_t end = text.size() - 2;
            for (int lines = 0; lines < 4; ++lines)
                end = text.rfind("\r\n", end - 1);
            text.erase(end + 2);
        } else {
            const std::size_t at = text.find(c.from);
            // If a shipped table changes and no longer holds the text, the case stops here instead
            // of checking an unbroken file.
            ASSERT_NE(at, std::string::npos) << c.from;
            text.replace(at, c.from.size(), c.to);
        }
        // The unnamed stream is closed at the end of this statement, so the whole file is on disk
        // before the folder is checked.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;

        const std::vector<TableFault> faults = CheckTableFolder(vyx::ProgramPath(root / "Tables"));
        ASSERT_FALSE(faults.empty());
        // One edit may break several rules, so the expected fault need only be among those found,
        // but all of them must name the edited file.
        bool found = false;
        for (const TableFault& fault : faults)
            found |= fault.file == CString(c.file) && fault.row == c.row && fault.rule == c.rule;
        EXPECT_TRUE(found) << Describe(faults);
        for (const TableFault& fault : faults)
            EXPECT_EQ(fault.file, CString(c.file)) << "only the broken file fails";
    }
}

TEST(TableCheck, AMissingFileIsAFault) {
    TempFolder root("vyx-table-check");
    fs::copy(ShippedTables(), root / "Tables");
    fs::remove(root / "Tables" / "XWV113.tbl");
    const std::vector<TableFault> faults = CheckTableFolder(vyx::ProgramPath(root / "Tables"));
    // A single fault is expected: the absence is reported once and not again for each rule the
    // file would have to meet.
    ASSERT_EQ(faults.size(), 1u) << Describe(faults);
    EXPECT_EQ(faults[0].file, "XWV113.tbl");
    EXPECT_EQ(faults[0].rule, "the file is missing");
    EXPECT_TRUE(IsRequestedTable(20113));
    // Being in the map is not enough to count as requested: 22070 is listed there with its own
    // file.
    for (int id : {20084, 10043, 20047, 22070})
        EXPECT_FALSE(IsRequestedTable(id)) << id;
}
