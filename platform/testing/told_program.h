#pragma once
// Another program, for tests of what two programs do on one file or store:
// forked at once, so that it holds none of this one's locks, it runs its
// steps when told to go and tells this one what it sees, a byte at a time,
// through pipes, so that each step of one waits for the other's instead of
// for a clock. `SaysItWaits` makes a lock's wait one of the things told.

#include "platform/core/lock_wait.h"

#include <cerrno>
#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace vyx::testing {

class ToldProgram {
public:
    // `run` gets the descriptor it tells through and the one it hears
    // further bytes from (the ones after the first go), and returns the
    // program's exit status.
    explicit ToldProgram(const std::function<int(int tell, int hear)>& run) {
        if (::pipe(m_go) != 0 || ::pipe(m_told) != 0)
            return;
        m_child = ::fork();
        if (m_child == 0) {
            ::close(m_go[1]);
            ::close(m_told[0]);
            char byte = 0;
            if (::read(m_go[0], &byte, 1) != 1)
                ::_exit(2);
            ::_exit(run(m_told[1], m_go[0]));
        }
        ::close(m_go[0]);
        ::close(m_told[1]);
    }
    ~ToldProgram() {
        if (m_child > 0 && !m_ended) {
            ::kill(m_child, SIGKILL);
            ::waitpid(m_child, nullptr, 0);
        }
        StopTelling();
        ::close(m_told[0]);
    }
    ToldProgram(const ToldProgram&) = delete;
    ToldProgram& operator=(const ToldProgram&) = delete;

    bool Go() { return m_child > 0 && ::write(m_go[1], "g", 1) == 1; }
    // Where a byte written goes to the program's `hear` (a SaysItWaits of
    // this one may write there).
    int GoDescriptor() const { return m_go[1]; }
    // The next byte it tells; 0 once it ended without telling one.
    char Told() {
        char byte = 0;
        return ::read(m_told[0], &byte, 1) == 1 ? byte : '\0';
    }
    // Waits for it to end: its exit status, or -1 when it did not exit. It
    // hears nothing more: one still waiting to hear a byte (a step of this
    // program's that never came, as when a test fails) hears the end and
    // ends, so that the test fails at once instead of waiting for it.
    int ExitStatus() {
        StopTelling();
        int status = 0;
        if (m_child <= 0 || ::waitpid(m_child, &status, 0) != m_child)
            return -1;
        m_ended = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    void StopTelling() {
        if (m_go[1] >= 0)
            ::close(m_go[1]);
        m_go[1] = -1;
    }

    int m_go[2] = {-1, -1};
    int m_told[2] = {-1, -1};
    pid_t m_child = -1;
    bool m_ended = false;
};

// Writes 'w' to a descriptor whenever a lock must be waited for, then waits.
class SaysItWaits : public vyx::ILockWaits {
public:
    explicit SaysItWaits(int fd) : m_fd(fd) {}
    int Wait(const vyx::LockWait& wait) override {
        if (::write(m_fd, "w", 1) != 1)
            return EIO;
        return wait.waitUntilFree();
    }

private:
    int m_fd;
};

} // namespace vyx::testing
