#include "tools/npcgen/temporary_profile.h"

#include <csignal>
#include <cstdlib>
#include <mutex>
#include <pthread.h>
#include <string>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace {

// The folder, shared with the thread that waits for the signals. Never
// destroyed: a signal may come while the program ends.
struct Shared {
    std::mutex mutex;
    std::filesystem::path folder;
};

Shared& TheShared() {
    static Shared* shared = new Shared;
    return *shared;
}

void RemoveFolder() {
    Shared& shared = TheShared();
    const std::lock_guard<std::mutex> hold(shared.mutex);
    std::error_code ignored;
    if (!shared.folder.empty())
        std::filesystem::remove_all(shared.folder, ignored);
    shared.folder.clear();
}

bool Ignored(int signal) {
    struct sigaction action {};
    return ::sigaction(signal, nullptr, &action) == 0 && action.sa_handler == SIG_IGN;
}

// Blocks SIGINT and SIGTERM in this thread and every thread it starts, and
// waits for them in a thread of their own: the folder goes, then the
// signal ends the program as it would have. A signal ignored when the tool
// started (a shell's background job) stays ignored.
void WatchSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (int signal : {SIGINT, SIGTERM})
        if (!Ignored(signal))
            sigaddset(&signals, signal);
    if (::pthread_sigmask(SIG_BLOCK, &signals, nullptr) != 0)
        return;
    std::thread([signals] {
        int signal = 0;
        if (::sigwait(&signals, &signal) != 0)
            return;
        RemoveFolder();
        std::signal(signal, SIG_DFL);
        sigset_t only;
        sigemptyset(&only);
        sigaddset(&only, signal);
        ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
        ::raise(signal);
    }).detach();
}

} // namespace

TemporaryProfile::~TemporaryProfile() {
    RemoveFolder();
}

bool TemporaryProfile::Create() {
    WatchSignals();
    Shared& shared = TheShared();
    // Held until the folder is known, so a signal that comes meanwhile
    // still removes it.
    const std::lock_guard<std::mutex> hold(shared.mutex);
    std::string folder = (std::filesystem::temp_directory_path() / "npcgen-XXXXXX").string();
    if (!::mkdtemp(folder.data()))
        return false;
    shared.folder = folder;
    ::setenv("VYX_PROFILE_DIR", folder.c_str(), 1);
    return true;
}
