// The NPC generator's command-line tool leaves nothing behind in the
// temporary folder it keeps its own profile in.

#include "platform/testing/temp_folder.h"
#include "platform/testing/test_folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

TEST(NpcgenTool, RemovesItsTemporaryProfileFolder) {
    TempFolder temporary("npcgen-tmp");
    TempFolder install("npcgen-install");
    const std::string build = vyx::testing::BuildFolder();
    const std::string command =
        "TMPDIR='" + temporary.Path().string() + "' '" + build +
        "/bin/npcgen' Human Fighter 3 1 7 '" + (install.Path() / "out").string() + "' --cd '" +
        build + "/sample/CD' --install '" + install.Path().string() + "' > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_TRUE(std::filesystem::exists(install.Path() / "out" / "npc-1.chr"));
    EXPECT_TRUE(std::filesystem::is_empty(temporary.Path()));
}

} // namespace
