// The built program as a user starts it: it loads the printers' library
// from beside itself when it prints, and nothing of the toolkit's print
// support or multimedia at start.

#include "viewer_fixtures.h"

#include "platform/testing/exit_status.h"
#include "platform/testing/names_users_have.h"
#include "platform/testing/temp_folder.h"
#include "platform/testing/test_folders.h"
#include "platform/ui/print.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace viewer_test;

namespace {

std::string Program() {
    return std::string(vyx::testing::BuildFolder()) + "/bin/beastglass";
}

std::string Output(const std::string& command) {
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        while (std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe))
            output.append(buffer, read);
        ::pclose(pipe);
    }
    return output;
}

TEST(BeastglassProgram, NeedsNoPrintSupportOrMultimediaToStart) {
    const std::string libraries = Output("ldd '" + Program() + "'");
    ASSERT_NE(libraries.find("libQt6Widgets"), std::string::npos) << libraries;
    for (const char* heavy : {"libQt6PrintSupport", "libQt6Multimedia"})
        EXPECT_EQ(libraries.find(heavy), std::string::npos) << heavy;
}

TEST(BeastglassProgram, PrintsThroughTheLibraryBesideIt) {
    TestApp();
    if (!CSystemPrinters().DefaultPrinter().IsPdf())
        GTEST_SKIP() << "a system printer is installed";
    TempFolder folder("beastglass-program");
    const std::filesystem::path monster = folder.Path() / "Cinder Newt.mon";
    std::filesystem::copy_file(SampleFile("Cinder Newt"), monster);
    const std::string command =
        "QT_QPA_PLATFORM=offscreen '" + Program() + "' /p '" + monster.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // The PDF's title is the monster's name (in the file as UTF-16).
    std::ifstream file(folder.Path() / "Cinder Newt.pdf", std::ios::binary);
    const std::string pdf{std::istreambuf_iterator<char>(file), {}};
    std::string title;
    for (const char c : std::string("Cinder Newt"))
        title += std::string(1, '\0') + c;
    EXPECT_NE(pdf.find("/Title (\xFE\xFF" + title + ")"), std::string::npos);
}

// "/p FILE" takes a monster file of any name: the name on the
// command line is the file's on disk, and the PDF is written beside it,
// beside the user's own files whatever they are called.
TEST(BeastglassProgram, OpensAndPrintsAFileOfAnyNameFromTheCommandLine) {
    TestApp();
    if (!CSystemPrinters().DefaultPrinter().IsPdf())
        GTEST_SKIP() << "a system printer is installed";
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::vector<vyx::testing::NameUsersHave> names = vyx::testing::NamesUsersHave();
    names.push_back({"81 three-byte letters", vyx::testing::DragonsName()});
    for (const auto& [kind, name] : names) {
        TempFolder home("beastglass-names");
        const std::filesystem::path folder = home / name;
        std::filesystem::create_directories(folder);
        vyx::testing::PutFilesLikeTemporaries(folder);
        const std::filesystem::path monster = folder / (name + ".mon");
        std::filesystem::copy_file(SampleFile("Cinder Newt"), monster);
        EXPECT_EQ(vyx::testing::ExitStatusOf({Program(), "/p", monster.string()}), 0) << kind;
        EXPECT_TRUE(std::filesystem::is_regular_file(folder / (name + ".pdf"))) << kind;
        EXPECT_EQ(vyx::testing::FilesLikeTemporariesLost(folder), std::vector<std::string>{})
            << kind;
    }
}

} // namespace
