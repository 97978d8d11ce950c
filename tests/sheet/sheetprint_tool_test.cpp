// The sheet printing tool takes its files and folders as the system names
// them: a character file and a PDF under names of any letters.

#include "platform/testing/exit_status.h"
#include "platform/testing/names_users_have.h"
#include "platform/testing/temp_folder.h"
#include "platform/testing/test_folders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TEST(SheetprintTool, PrintsACharacterOfAnyNameIntoAPdfOfAnyName) {
    const std::string build = vyx::testing::BuildFolder();
    const std::filesystem::path sample = build + "/sample/CD/Samples/Idris Fallowmere.chr";
    for (const auto& [kind, name] : vyx::testing::NamesUsersHave()) {
        SCOPED_TRACE(kind);
        TempFolder home("sheetprint-names");
        const std::filesystem::path folder = home / name;
        std::filesystem::create_directories(folder);
        std::filesystem::copy_file(sample, folder / (name + ".chr"));
        const std::filesystem::path pdf = folder / (name + "-sheet.pdf");
        EXPECT_EQ(vyx::testing::ExitStatusOf(
                      {build + "/diag/sheetprint", (folder / (name + ".chr")).string(), "--pdf",
                       pdf.string(), "--pages", "1-1", "--cd", build + "/sample/CD"}),
                  0);
        EXPECT_TRUE(std::filesystem::is_regular_file(pdf));
    }
}

} // namespace
