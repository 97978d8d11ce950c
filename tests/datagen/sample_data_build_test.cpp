// The build's sample-data step in a checkout of any name: "datagen build"
// writes every file into the folders it was given, none beside them.

#include "platform/testing/exit_status.h"
#include "platform/testing/names_users_have.h"
#include "platform/testing/temp_folder.h"
#include "platform/testing/test_folders.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

TEST(DatagenBuild, WritesTheSampleDataIntoACheckoutOfAnyName) {
    // One checkout whose path holds every name of the table, its data
    // folder among them (reached through a link to this checkout's).
    TempFolder home("datagen-build");
    fs::path checkout = home.Path();
    for (const auto& [kind, name] : vyx::testing::NamesUsersHave())
        checkout /= name;
    fs::create_directories(checkout);
    fs::create_directory_symlink(vyx::testing::SourceDataFolder(), checkout / "data");
    const fs::path cd = checkout / "build" / "sample" / "CD";
    const fs::path install = checkout / "build" / "sample" / "Install";
    const std::string datagen = std::string(vyx::testing::BuildFolder()) + "/tools/datagen/datagen";
    ASSERT_EQ(
        vyx::testing::ExitStatusOf({datagen, "build", "--source", (checkout / "data").string(),
                                    "--cd", cd.string(), "--install", install.string()},
                                   std::chrono::minutes(10)),
        0);

    for (const char* written : {"Tables", "Books", "Bitmaps", "Valdricon.hlp", "tour.avi"})
        EXPECT_TRUE(fs::exists(cd / written)) << written;
    EXPECT_FALSE(fs::is_empty(install));
    // Nothing under another spelling of the folders' names.
    for (fs::path folder = home.Path(); folder != checkout;) {
        std::vector<fs::path> entries;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            entries.push_back(entry.path());
        ASSERT_EQ(entries.size(), 1u) << folder;
        folder = entries.front();
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(checkout), fs::directory_iterator()), 2);
}

} // namespace
