// The NPC generator's command-line tool leaves nothing behind in the
// temporary folder it keeps its own profile in, whether it ends its run or
// is stopped.

#include "platform/testing/temp_folder.h"
#include "platform/testing/test_folders.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

std::vector<std::string> ToolArguments(const TempFolder& install, int count) {
    const std::string build = vyx::testing::BuildFolder();
    return {build + "/bin/npcgen",
            "Human",
            "Fighter",
            "3",
            std::to_string(count),
            "7",
            (install.Path() / "out").string(),
            "--cd",
            build + "/sample/CD",
            "--install",
            install.Path().string()};
}

TEST(NpcgenTool, RemovesItsTemporaryProfileFolder) {
    TempFolder temporary("npcgen-tmp");
    TempFolder install("npcgen-install");
    std::string command = "TMPDIR='" + temporary.Path().string() + "'";
    for (const std::string& argument : ToolArguments(install, 1))
        command += " '" + argument + "'";
    ASSERT_EQ(std::system((command + " > /dev/null").c_str()), 0);
    EXPECT_TRUE(std::filesystem::exists(install.Path() / "out" / "npc-1.chr"));
    EXPECT_TRUE(std::filesystem::is_empty(temporary.Path()));
}

// The tool is stopped once it has written its first NPC, so its profile is
// in use; it ends by the signal, as it would without the folder.
TEST(NpcgenTool, RemovesItsTemporaryProfileFolderWhenStopped) {
    for (int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        TempFolder temporary("npcgen-tmp");
        TempFolder install("npcgen-install");
        std::vector<std::string> arguments = ToolArguments(install, 1000000);
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        std::vector<std::string> environment = {"TMPDIR=" + temporary.Path().string()};
        for (char** variable = environ; *variable; ++variable)
            if (std::string(*variable).rfind("TMPDIR=", 0) != 0)
                environment.emplace_back(*variable);
        std::vector<char*> envp;
        for (std::string& variable : environment)
            envp.push_back(variable.data());
        envp.push_back(nullptr);

        int output[2];
        ASSERT_EQ(::pipe(output), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, output[0]);
        posix_spawn_file_actions_addclose(&actions, output[1]);
        // As a program started from a terminal: both signals end it.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t defaults, none;
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGINT);
        sigaddset(&defaults, SIGTERM);
        sigemptyset(&none);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
        pid_t tool = 0;
        const int spawned =
            ::posix_spawn(&tool, argv[0], &actions, &attributes, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        ::close(output[1]);
        ASSERT_EQ(spawned, 0);

        char first = 0;
        const bool wrote = ::read(output[0], &first, 1) == 1;
        ::kill(tool, signal);
        int status = 0;
        ::waitpid(tool, &status, 0);
        ::close(output[0]); // only now: a closed pipe would stop it by SIGPIPE first
        ASSERT_TRUE(wrote);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        EXPECT_TRUE(std::filesystem::is_empty(temporary.Path()));
    }
}

} // namespace
