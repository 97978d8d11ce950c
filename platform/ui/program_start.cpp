/*
 * Resolves a program name to an existing file and runs it as a detached process through a
 * replaceable starter object. The system starter forks twice, learns over a pipe whether the exec
 * worked, and turns a failing errno into the caller's error codes. Bare names are looked up beside
 * the running executable, whose own path comes from the proc file system.
 */
#include "platform/ui/program_start.h"

#include "platform/core/paths.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace vyx {
namespace {

bool NamesAFolder(const CString& program) {
    return program.Find('\\') >= 0 || program.Find('/') >= 0;
}

// The system's start: a grandchild runs the program, so that nothing is left
// for this program to wait for, and a pipe closed by a successful exec tells
// a start from a failure (a failed exec writes its errno into it).
class SystemProgramStarter : public IProgramStarter {
public:
    ProgramStartResult Start(const CString& program,
                             const std::vector<std::string>& arguments) override {
        const CString file = FindProgramFile(program);
        if (file.IsEmpty())
            return {false, kStartErrorNotFound};
        const std::string path = NativePath(file).string();
        // Everything that allocates happens before the fork, because the child may not allocate.
        // The pointers in argv point into these strings, so texts must not change after they are
        // taken.
        std::vector<std::string> texts;
        texts.push_back(path);
        texts.insert(texts.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& text : texts)
            argv.push_back(text.data());
        argv.push_back(nullptr);

        int report[2];
        if (pipe2(report, O_CLOEXEC) != 0)
            return {false, StartErrorOf(errno)};
        const pid_t child = fork();
        if (child < 0) {
            // Saved first, since close may overwrite errno.
            const int error = errno;
            close(report[0]);
            close(report[1]);
            return {false, StartErrorOf(error)};
        }
        if (child == 0) {
            // Only async-signal-safe calls from here on.
            close(report[0]);
            // A session of its own takes the new program out of this one's terminal and process
            // group.
            setsid();
            const pid_t grandchild = fork();
            if (grandchild < 0) {
                const int error = errno;
                (void)!write(report[1], &error, sizeof error);
                _exit(1);
            }
            if (grandchild > 0)
                _exit(0);
            // An ignored signal stays ignored across exec, so the default is restored for the new
            // program.
            signal(SIGPIPE, SIG_DFL);
            execv(argv[0], argv.data());
            const int error = errno;
            (void)!write(report[1], &error, sizeof error);
            _exit(127);
        }
        // The parent must drop its own write end, or the read below would never see end of file
        // after a successful exec.
        close(report[1]);
        int error = 0;
        ssize_t got;
        do {
            got = read(report[0], &error, sizeof error);
        } while (got < 0 && errno == EINTR);
        close(report[0]);
        // The middle process exits right after its fork, so this wait is short and leaves no
        // zombie.
        while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        }
        // A full int means some step failed, such as ENOENT, which becomes 2. Zero bytes mean that
        // exec closed the pipe.
        if (got == static_cast<ssize_t>(sizeof error))
            return {false, StartErrorOf(error)};
        return {true, 0};
    }
};

std::shared_ptr<IProgramStarter>& CurrentStarter() {
    static std::shared_ptr<IProgramStarter> starter = std::make_shared<SystemProgramStarter>();
    return starter;
}

} // namespace

IProgramStarter& ProgramStarter() {
    return *CurrentStarter();
}

std::shared_ptr<IProgramStarter> SetProgramStarter(std::shared_ptr<IProgramStarter> starter) {
    if (!starter)
        starter = std::make_shared<SystemProgramStarter>();
    return std::exchange(CurrentStarter(), std::move(starter));
}

namespace {
// The running program's file as the system names it: the toolkit's own
// answer holds no byte of a name that is not UTF-8.
std::filesystem::path RunningProgramFile() {
    std::error_code error;
    std::filesystem::path file = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        file = QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
    return file;
}
} // namespace

CString RunningProgramFolder() {
    return ProgramPath(RunningProgramFile().parent_path());
}

CString ProgramFilePath() {
    if (!QCoreApplication::instance())
        return CString();
    return ProgramPath(RunningProgramFile());
}

CString FindProgramFile(const CString& program) {
    if (program.IsEmpty())
        return {};
    // "Tool.EXE" is tried as written in the program's folder, then as "Tool" (8 - 4 = 4 characters
    // kept). The lowered copy serves just to test the ending; the result keeps the case of the
    // name given.
    const CString path = NamesAFolder(program) ? program : RunningProgramFolder() + "\\" + program;
    if (FileExists(path))
        return path;
    CString lower = path;
    lower.MakeLower();
    if (lower.Right(4) == ".exe") {
        const CString bare = path.Left(path.GetLength() - 4);
        if (FileExists(bare))
            return bare;
    }
    return {};
}

DWORD StartErrorOf(int errnoValue) {
    switch (errnoValue) {
    case ENOENT:
    case ENOTDIR:
        return kStartErrorNotFound;
    case ENOEXEC:
        return kStartErrorBadFormat;
    case ENOMEM:
    case EAGAIN:
        return kStartErrorNoResources;
    default:
        return static_cast<DWORD>(errnoValue);
    }
}

} // namespace vyx
