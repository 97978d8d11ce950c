#pragma once
// A program run to its end as a shell would run it, with the test's
// environment and arguments handed over byte for byte (no shell between).

#include <chrono>
#include <csignal>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace vyx::testing {

// The program's exit status; -1 when it did not start or did not exit by
// itself. A program still running after `patience` (waiting on a box no
// one can answer) is ended and counts as not ending by itself.
inline int ExitStatusOf(std::vector<std::string> arguments,
                        std::chrono::seconds patience = std::chrono::seconds(90)) {
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (arguments.empty() ||
        ::posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    const auto end = std::chrono::steady_clock::now() + patience;
    int status = 0;
    pid_t ended = 0;
    while ((ended = ::waitpid(child, &status, WNOHANG)) == 0 &&
           std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (ended == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        return -1;
    }
    return ended == child && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace vyx::testing
