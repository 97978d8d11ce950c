// The built program as a user starts it on a map of any name.

#include "cartolin_view_fixture.h"

#include "platform/core/paths.h"
#include "platform/testing/exit_status.h"
#include "platform/testing/names_users_have.h"
#include "platform/ui/print.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

// "/p MAP" prints a map of any name, in a folder of any name, to the PDF
// beside it and ends with status 0.
TEST(CartolinProgram, PrintsAMapOfAnyNameFromTheCommandLine) {
    TestApp();
    if (!CSystemPrinters().DefaultPrinter().IsPdf())
        GTEST_SKIP() << "a system printer is installed";
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::string program = std::string(vyx::testing::BuildFolder()) + "/bin/cartolin";
    for (const auto& [kind, name] : vyx::testing::NamesUsersHave()) {
        TempFolder home("cartolin-names");
        const std::filesystem::path install = home / name / "Install";
        std::filesystem::create_directories(install / "Map" / "Saved");
        std::filesystem::create_directories(install / "Map" / "CusIcons");
        CProfile profile = CartolinProfile();
        profile.WriteProfileString("Directories", "Bitmaps",
                                   vyx::ProgramPath(maptest::kSample / "CD" / "Bitmaps"));
        profile.WriteProfileString("Directories", "Install", vyx::ProgramPath(install));
        const std::filesystem::path folder = home / name / "K\xC3\xA4rten";
        std::filesystem::create_directories(folder);
        const std::filesystem::path map = folder / (name + ".map");
        std::filesystem::copy_file(
            maptest::kSample / "Install" / "Map" / "Saved" / "Saltmere Keep.map", map);
        EXPECT_EQ(vyx::testing::ExitStatusOf({program, "/p", map.string()}), 0) << kind;
        EXPECT_TRUE(std::filesystem::is_regular_file(folder / (name + ".pdf"))) << kind;
    }
}

} // namespace
