// The NPC generator's command-line tool leaves nothing behind in the
// temporary folder it keeps its own profile in, whether it ends its run or
// is stopped.

#include "platform/testing/exit_status.h"
#include "platform/testing/temp_folder.h"
#include "platform/testing/test_folders.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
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

// The folders and files named on the command line keep the system's bytes:
// under a name of any letters the NPCs carry their gear as under a plain
// one, and a folder that is not there is refused, with nothing written.
TEST(NpcgenTool, TakesFoldersOfAnyNameAndRefusesOneThatIsNotThere) {
    const std::string build = vyx::testing::BuildFolder();
    TempFolder home("npcgen-names");
    std::vector<std::vector<char>> written;
    for (const std::string name : {"plain", "zo\xC3\xAB", "Kr\xF6te"}) {
        SCOPED_TRACE(name);
        const std::filesystem::path folder = home / name;
        std::filesystem::create_directories(folder / "install");
        std::filesystem::create_directory_symlink(build + "/sample/CD", folder / "cd");
        ASSERT_EQ(
            vyx::testing::ExitStatusOf({build + "/bin/npcgen", "Human", "Fighter", "3", "1", "7",
                                        (folder / "out").string(), "--cd", (folder / "cd").string(),
                                        "--install", (folder / "install").string()}),
            0);
        std::ifstream file(folder / "out" / "npc-1.chr", std::ios::binary);
        written.emplace_back(std::istreambuf_iterator<char>(file),
                             std::istreambuf_iterator<char>());
        EXPECT_FALSE(written.back().empty());
        EXPECT_EQ(written.back(), written.front());
    }
    const std::filesystem::path folder = home / "zo\xC3\xAB";
    EXPECT_EQ(vyx::testing::ExitStatusOf({build + "/bin/npcgen", "Human", "Fighter", "3", "1", "7",
                                          (folder / "missed").string(), "--cd",
                                          (folder / "nowhere").string()}),
              2);
    EXPECT_FALSE(std::filesystem::exists(folder / "missed"));
}

// How a run of the tool ended, and whether its temporary folder was left
// empty.
struct Ending {
    int status = 0;
    bool folderEmpty = false;
};

// Runs the tool for very many NPCs and, once it has written its first
// ones, so that its profile is in use, lets `stop` end it.
Ending RunAndStop(const std::function<void(pid_t tool, int& output)>& stop) {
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
    if (::pipe(output) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    posix_spawn_file_actions_addclose(&actions, output[1]);
    // As a program started from a terminal: every signal at its default,
    // none blocked.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t all, none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    pid_t tool = 0;
    const int spawned =
        ::posix_spawn(&tool, argv[0], &actions, &attributes, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(output[1]);
    Ending ending;
    if (spawned == 0) {
        char first = 0;
        if (::read(output[0], &first, 1) == 1)
            stop(tool, output[0]);
        else
            ::kill(tool, SIGKILL);
        ::waitpid(tool, &ending.status, 0);
    }
    if (output[0] >= 0)
        ::close(output[0]); // only now: a closed pipe would stop it by SIGPIPE first
    ending.folderEmpty = std::filesystem::is_empty(temporary.Path());
    return ending;
}

// No core files of the signals that dump one, while the test runs.
class NoCoreFiles {
public:
    NoCoreFiles() {
        ::getrlimit(RLIMIT_CORE, &m_was);
        rlimit none = m_was;
        none.rlim_cur = 0;
        ::setrlimit(RLIMIT_CORE, &none);
    }
    ~NoCoreFiles() { ::setrlimit(RLIMIT_CORE, &m_was); }

private:
    rlimit m_was{};
};

// Stopped by any signal that ends a program (a terminal's keys and its
// closing, kill, a timer, a real-time signal), the tool removes its folder
// and ends by that signal, as it would without the folder.
TEST(NpcgenTool, RemovesItsTemporaryProfileFolderWhenStopped) {
    NoCoreFiles noCoreFiles;
    for (int signal :
         {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGUSR1, SIGALRM, SIGPIPE, SIGSEGV, SIGRTMIN + 2}) {
#ifdef __SANITIZE_ADDRESS__
        // Built with the address sanitizer, the tool reports a SIGSEGV as a
        // crash of its own and exits with a status instead of the signal.
        if (signal == SIGSEGV)
            continue;
#endif
        SCOPED_TRACE(strsignal(signal));
        const Ending ending = RunAndStop([signal](pid_t tool, int&) { ::kill(tool, signal); });
        EXPECT_TRUE(WIFSIGNALED(ending.status) && WTERMSIG(ending.status) == signal)
            << ending.status;
        EXPECT_TRUE(ending.folderEmpty);
    }
}

// The list of files written goes into a pipe that is closed: the tool ends
// as it would (by SIGPIPE), its folder removed.
TEST(NpcgenTool, RemovesItsTemporaryProfileFolderWhenItsOutputIsReadNoMore) {
    const Ending ending = RunAndStop([](pid_t, int& output) {
        ::close(output);
        output = -1;
    });
    EXPECT_TRUE(WIFSIGNALED(ending.status) && WTERMSIG(ending.status) == SIGPIPE) << ending.status;
    EXPECT_TRUE(ending.folderEmpty);
}

} // namespace
