#pragma once
// Starting another program, as the main program starts the monster viewer:
// a program path (or a bare name, looked up in the running program's
// folder) and an argument vector, no shell in between, and nothing kept of
// the new process: it is neither waited for nor linked to the starter.
//
// The programs name executables the way the original system did
// ("Beastglass.exe"): a name that does not exist as written is looked up
// without regard to case, and with a ".exe" ending dropped. A failed start
// answers the system error code the messages are chosen by: 2 for a
// program that is not there, 11 for a file that is no program, 0 when the
// system has no memory or processes to spare, else the system's own number.
//
// Arguments reach the program as they stand: paths in them are this
// system's own (NativePath), not the programs' form.
//
// Tests install a recording double (platform/testing/recorded_program_starts.h).

#include "platform/core/cstring.h"

#include <memory>
#include <string>
#include <vector>

namespace vyx {

inline constexpr DWORD kStartErrorNotFound = 2;
inline constexpr DWORD kStartErrorBadFormat = 11;
inline constexpr DWORD kStartErrorNoResources = 0;

struct ProgramStartResult {
    bool started = false;
    DWORD error = 0; // when not started
};

class IProgramStarter {
public:
    virtual ~IProgramStarter() = default;
    virtual ProgramStartResult Start(const CString& program,
                                     const std::vector<std::string>& arguments) = 0;
};

IProgramStarter& ProgramStarter();
// Installs `starter` (null: the system's) and returns the one it replaces.
std::shared_ptr<IProgramStarter> SetProgramStarter(std::shared_ptr<IProgramStarter> starter);

// The folder of the running program, as the programs write paths.
CString RunningProgramFolder();
// The running program's own file, as the programs write paths.
CString ProgramFilePath();
// The file a program name stands for on this system: the path as written
// when it exists, else the file of that name without regard to case and
// without a ".exe" ending. A bare name is looked up in the running
// program's folder. Empty when there is no such file.
CString FindProgramFile(const CString& program);
// The system error of an errno value from a failed start.
DWORD StartErrorOf(int errnoValue);

} // namespace vyx
