#include "tools/npcgen/temporary_profile.h"

#include <csignal>
#include <cstdlib>
#include <mutex>
#include <pthread.h>
#include <string>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// The folder and the signals watched, shared with the thread that waits for
// them. Never destroyed: a signal may come while the program ends.
struct Shared {
    std::mutex mutex;
    std::filesystem::path folder;
    sigset_t watched;
};

Shared& TheShared() {
    static Shared* shared = [] {
        auto* made = new Shared;
        sigemptyset(&made->watched);
        return made;
    }();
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

// Every signal whose default action ends the program and that a program
// can catch. The faults among them (SIGSEGV, SIGBUS, SIGFPE, SIGILL,
// SIGTRAP, SIGSYS, abort's SIGABRT) end it at once when the program itself
// raises them, blocked or not; sent by another program, they are waited
// for as the rest are.
std::vector<int> TerminatingSignals() {
    std::vector<int> signals = {SIGHUP,  SIGINT,  SIGQUIT,   SIGILL,  SIGTRAP, SIGABRT, SIGBUS,
                                SIGFPE,  SIGUSR1, SIGSEGV,   SIGUSR2, SIGPIPE, SIGALRM, SIGTERM,
                                SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,   SIGSYS};
#ifdef SIGSTKFLT
    signals.push_back(SIGSTKFLT);
#endif
#ifdef SIGPWR
    signals.push_back(SIGPWR);
#endif
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal)
        signals.push_back(signal);
    return signals;
}

// A signal ignored when the tool started (a shell's background job, nohup)
// stays ignored, and one with a handler of its own (a sanitizer's) keeps
// it.
bool AtItsDefault(int signal) {
    struct sigaction action {};
    return ::sigaction(signal, nullptr, &action) == 0 && !(action.sa_flags & SA_SIGINFO) &&
           action.sa_handler == SIG_DFL;
}

// Ends the program by `signal` as it would have ended without the folder.
[[noreturn]] void EndBy(int signal) {
    std::signal(signal, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(signal);
    std::_Exit(128 + signal); // not reached: the signal ends the program
}

// Blocks the signals in this thread and every thread it starts, and waits
// for them in a thread of their own: the folder goes, then the signal ends
// the program.
void WatchSignals() {
    sigset_t watched;
    sigemptyset(&watched);
    for (int signal : TerminatingSignals())
        if (AtItsDefault(signal))
            sigaddset(&watched, signal);
    if (::pthread_sigmask(SIG_BLOCK, &watched, nullptr) != 0)
        return;
    TheShared().watched = watched;
    std::thread([watched] {
        int signal = 0;
        if (::sigwait(&watched, &signal) != 0)
            return;
        RemoveFolder();
        EndBy(signal);
    }).detach();
}

} // namespace

TemporaryProfile::~TemporaryProfile() {
    RemoveFolder();
    // A write of this thread that failed for a closed pipe or a file grown
    // too large left its signal waiting here, blocked.
    sigset_t pending;
    if (::sigpending(&pending) != 0)
        return;
    for (int signal : {SIGPIPE, SIGXFSZ})
        if (sigismember(&TheShared().watched, signal) && sigismember(&pending, signal))
            EndBy(signal);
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
