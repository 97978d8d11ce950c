// Programs sharing one store: the store adder (a program of its own) runs
// several times at once on the test's folders.

#include "platform/testing/test_folders.h"
#include "records/data_store.h"

#include "platform/testing/scripted_message_boxes.h"

#include "bytes.h"
#include "folders_fixture.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <set>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// Starts one store adder per prefix, lets them all begin at once, and
// returns their exit statuses (-1 for one that did not exit by itself).
std::vector<int> RunAddersTogether(const std::vector<std::string>& prefixes, int count) {
    int start[2];
    if (::pipe2(start, O_CLOEXEC) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, start[0], STDIN_FILENO);
    std::string program = std::string(vyx::testing::BuildFolder()) + "/tests/records/store_adder";
    std::string countText = std::to_string(count);
    std::vector<pid_t> children;
    for (const std::string& prefix : prefixes) {
        char* argv[] = {program.data(), const_cast<char*>(prefix.c_str()), countText.data(),
                        nullptr};
        pid_t child = 0;
        if (posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ) == 0)
            children.push_back(child);
    }
    posix_spawn_file_actions_destroy(&actions);
    // Closing the pipe's ends is every adder's signal to start.
    ::close(start[0]);
    ::close(start[1]);
    std::vector<int> statuses;
    for (pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        statuses.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    }
    return statuses;
}

} // namespace

class SharedStoreTest : public FoldersTest {
protected:
    CString CharFolder() const { return Install() + "\\Import\\Char\\"; }
};

TEST_F(SharedStoreTest, TwoProgramsAddingAtOnceKeepEveryEntryOnce) {
    constexpr int kEach = 200;
    ASSERT_EQ(RunAddersTogether({"Alaric", "Brenna"}, kEach), (std::vector<int>{0, 0}));

    ScriptedMessageBoxes boxes;
    CFileList store(CFileList::kCharacters);
    ASSERT_EQ(store.GetNames().GetSize(), 2 * kEach);
    std::set<std::string> names;
    std::set<std::string> files;
    for (int i = 0; i < store.GetNames().GetSize(); ++i) {
        CString name = store.GetNames()[i];
        names.insert(name.str());
        CString fileName = store.GetFileNames()[i];
        fileName.MakeUpper();
        files.insert(fileName.str());
        // Each entry's file holds its own record.
        EXPECT_EQ(ReadBytes(store.FindByName(name)), Bytes().str(name.str()).data) << name;
    }
    std::set<std::string> expected;
    for (const char* prefix : {"Alaric", "Brenna"}) {
        for (int i = 0; i < kEach; ++i)
            expected.insert(std::string(prefix) + " " + std::to_string(i));
    }
    EXPECT_EQ(names, expected);
    EXPECT_EQ(files.size(), static_cast<std::size_t>(2 * kEach));
    // No data file without an entry, and no temporary left.
    EXPECT_EQ(vyx::ListFiles(CharFolder(), "*.dat").size(), static_cast<std::size_t>(2 * kEach));
    EXPECT_TRUE(vyx::ListFiles(CharFolder(), "*.tmp*").empty());
}
