#pragma once
// Several copies of a test's helper program started at once on the test's
// folders (they inherit its environment, the profile included).

#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

// Starts `program` once per prefix with the arguments PREFIX COUNT, lets
// them all begin at once (each waits for its standard input to close), and
// returns their exit statuses (-1 for one that did not exit by itself).
inline std::vector<int> RunProgramsTogether(std::string program,
                                            const std::vector<std::string>& prefixes, int count) {
    int start[2];
    if (::pipe2(start, O_CLOEXEC) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, start[0], STDIN_FILENO);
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
    // Closing the pipe's ends is every program's signal to start.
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
