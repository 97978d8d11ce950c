// The set-up's "datagen profile" points the programs at folders of any name,
// and the programs find them there.

#include "platform/core/paths.h"
#include "platform/core/profile.h"
#include "platform/testing/exit_status.h"
#include "platform/testing/names_users_have.h"
#include "platform/testing/temp_folder.h"
#include "platform/testing/test_folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

// Runs the built datagen's "profile" command on throwaway folders, once for each name in the
// table, and reads the stored folders back through CProfile. VYX_PROFILE_DIR is set before each
// run and stays set for the reading, so that the command and this process can meet at the same
// profiles. The first test passes whole paths; the second passes relative ones and changes the
// current folder around the command.
TEST(DatagenProfile, TheProgramsReadTheFoldersTheSetUpWrote) {
    const std::string datagen = std::string(vyx::testing::BuildFolder()) + "/tools/datagen/datagen";
    for (const auto& [kind, name] : vyx::testing::NamesUsersHave()) {
        TempFolder home("datagen-profile");
        const std::filesystem::path install = home / name / "Install";
        const std::filesystem::path cd = home / name / "CD";
        std::filesystem::create_directories(install);
        std::filesystem::create_directories(cd / "Bitmaps");
        ::setenv("VYX_PROFILE_DIR", (home / name / ".config").c_str(), 1);
        ASSERT_EQ(vyx::testing::ExitStatusOf(
                      {datagen, "profile", "--install", install.string(), "--cd", cd.string()}),
                  0)
            << kind;
        const CString installed = CProfile("Runeval").GetProfileString("Directories", "Install");
        EXPECT_EQ(installed, vyx::ProgramPath(install)) << kind;
        EXPECT_TRUE(vyx::FolderExists(installed)) << kind;
        // The command line names only the CD folder; the Bitmaps entry under it is the command's
        // own addition.
        const CString pictures = CProfile("Cartolin").GetProfileString("Directories", "Bitmaps");
        EXPECT_EQ(vyx::NativePath(pictures), cd / "Bitmaps") << kind;
    }
}

// A profile is read from whatever folder a program starts in, so folders
// given relative to the set-up's current folder are stored whole.
TEST(DatagenProfile, FoldersGivenRelativeToTheCurrentFolderAreStoredWhole) {
    const std::string datagen = std::string(vyx::testing::BuildFolder()) + "/tools/datagen/datagen";
    // The current folder belongs to the whole test process, so it is kept here and put back after
    // each run.
    const std::filesystem::path started_in = std::filesystem::current_path();
    for (const auto& [kind, name] : vyx::testing::NamesUsersHave()) {
        TempFolder home("datagen-profile");
        std::filesystem::create_directories(home / name / "Install");
        std::filesystem::create_directories(home / name / "CD" / "Bitmaps");
        ::setenv("VYX_PROFILE_DIR", (home / name / ".config").c_str(), 1);
        std::filesystem::current_path(home.Path());
        const int status = vyx::testing::ExitStatusOf(
            {datagen, "profile", "--install", name + "/Install", "--cd", name + "/CD"});
        // Put back before the status is checked, because a failing ASSERT leaves the test at once
        // and later tests would start in the wrong folder.
        std::filesystem::current_path(started_in);
        ASSERT_EQ(status, 0) << kind;
        const std::filesystem::path installed =
            vyx::NativePath(CProfile("Runeval").GetProfileString("Directories", "Install"));
        const std::filesystem::path pictures =
            vyx::NativePath(CProfile("Cartolin").GetProfileString("Directories", "Bitmaps"));
        // Checked apart from the comparison below, which would resolve a relative path against
        // this process's current folder.
        EXPECT_TRUE(installed.is_absolute()) << kind << ": " << installed;
        EXPECT_TRUE(pictures.is_absolute()) << kind << ": " << pictures;
        // Compares the folders themselves and not their spelling, so a path that reaches the same
        // folder through a link still passes.
        EXPECT_TRUE(std::filesystem::equivalent(installed, home / name / "Install")) << kind;
        EXPECT_TRUE(std::filesystem::equivalent(pictures, home / name / "CD" / "Bitmaps")) << kind;
    }
}

} // namespace
