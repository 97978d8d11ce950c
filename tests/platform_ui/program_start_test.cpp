// Starting another program: how a program name finds its file, and what a
// start reports on this system.

#include "platform/core/paths.h"
#include "platform/testing/main/test_app.h"
#include "platform/testing/recorded_program_starts.h"
#include "platform/testing/temp_folder.h"
#include "platform/ui/program_start.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Gives a file system path in the form that FindProgramFile and Start take, so that the tests can
// append Windows-style parts such as "\\Fine.exe" to it.
CString Program(const fs::path& path) {
    return vyx::ProgramPath(path);
}

// The stream is a temporary, so the text is written and the file closed before its mode changes
// and before a test starts it. The permissions call replaces the whole mode, which leaves 0700 or
// 0600 whatever the umask is.
void WriteFile(const fs::path& path, const char* text, bool executable) {
    std::ofstream(path) << text;
    fs::permissions(path, executable ? fs::perms::owner_all
                                     : fs::perms::owner_read | fs::perms::owner_write);
}

// The file on disk is lower case and has no extension, so each spelling is found only if case is
// ignored and a trailing ".exe" can be dropped. The folder is joined with backslashes, which the
// lookup has to accept too.
TEST(ProgramStartTest, AWindowsProgramNameFindsTheFileWithoutRegardToCaseOrExe) {
    TempFolder folder;
    fs::create_directory(folder / "My Programs");
    WriteFile(folder / "My Programs" / "beastglass", "#!/bin/true\n", true);
    const CString found = Program(folder / "My Programs" / "beastglass");
    const CString dir = Program(folder.Path()) + "\\My Programs\\";
    for (const char* name : {"beastglass", "Beastglass.exe", "BEASTGLASS.EXE", "beastglass.Exe"})
        EXPECT_EQ(vyx::NativePath(vyx::FindProgramFile(dir + name)), vyx::NativePath(found))
            << name;
    // A name without a match and an empty name both give an empty path, which callers can test
    // for.
    EXPECT_TRUE(vyx::FindProgramFile(dir + "Cartolin.exe").IsEmpty());
    EXPECT_TRUE(vyx::FindProgramFile("").IsEmpty());
}

// The application has to exist first, because Qt takes the running program's path from it.
TEST(ProgramStartTest, ABareNameIsLookedUpInTheRunningProgramsFolder) {
    TestApp();
    const CString self =
        vyx::ProgramPath(fs::path(QCoreApplication::applicationFilePath().toStdString()));
    // ReverseFind gives -1 for a separator that does not occur, so the larger result is the last
    // separator of either kind. For "/bin/tests" that is max(4, -1) + 1 = 5, hence "tests"; with
    // no separator it is 0, the whole string.
    const CString name = self.Mid(std::max(self.ReverseFind('/'), self.ReverseFind('\\')) + 1);
    EXPECT_EQ(vyx::NativePath(vyx::FindProgramFile(name + ".exe")), vyx::NativePath(self));
}

TEST(ProgramStartTest, TheSystemStartReportsTheErrorsTheMessagesNeed) {
    TempFolder folder;
    // Has the execute permission but neither a "#!" line nor a binary header, so it is the system
    // that refuses its format, not its mode.
    WriteFile(folder / "nothing-runnable", "plain text, no program\n", true);
    WriteFile(folder / "not-executable", "#!/bin/true\n", false);
    WriteFile(folder / "fine", "#!/bin/true\n", true);
    vyx::IProgramStarter& starter = vyx::ProgramStarter();

    vyx::ProgramStartResult result = starter.Start(Program(folder / "missing.exe"), {"x"});
    EXPECT_FALSE(result.started);
    EXPECT_EQ(result.error, vyx::kStartErrorNotFound);

    result = starter.Start(Program(folder / "nothing-runnable"), {});
    EXPECT_FALSE(result.started);
    EXPECT_EQ(result.error, vyx::kStartErrorBadFormat);

    // An error without a Windows number of its own comes back as the plain errno value.
    result = starter.Start(Program(folder / "not-executable"), {});
    EXPECT_FALSE(result.started);
    EXPECT_EQ(result.error, static_cast<DWORD>(EACCES));

    result = starter.Start(Program(folder.Path()) + "\\Fine.exe", {"/a path/with blanks.dat"});
    EXPECT_TRUE(result.started);
}

// ENOENT and ENOTDIR share 2, ENOEXEC becomes 11, and the two shortages of resources become 0.
// EACCES and E2BIG pass through unchanged.
TEST(ProgramStartTest, ErrnoValuesMapToTheSystemErrorsOfTheMessages) {
    const std::pair<int, DWORD> cases[] = {{ENOENT, 2},   {ENOTDIR, 2}, {ENOEXEC, 11},
                                           {ENOMEM, 0},   {EAGAIN, 0},  {EACCES, EACCES},
                                           {E2BIG, E2BIG}};
    for (const auto& [error, expected] : cases)
        EXPECT_EQ(vyx::StartErrorOf(error), expected) << error;
}

TEST(ProgramStartTest, TheRecordingDoubleRecordsAndFailsAsAsked) {
    TempFolder folder;
    WriteFile(folder / "viewer", "#!/bin/true\n", true);
    // From here on ProgramStarter() answers with this double. Until it is given a fixed answer it
    // still looks the file up, so "Viewer.exe" succeeds and a missing file fails with 2.
    RecordedProgramStarts starts;
    EXPECT_TRUE(
        vyx::ProgramStarter().Start(Program(folder.Path()) + "\\Viewer.exe", {"one"}).started);
    const vyx::ProgramStartResult missing = vyx::ProgramStarter().Start("/nowhere/x.exe", {});
    EXPECT_FALSE(missing.started);
    EXPECT_EQ(missing.error, 2u);
    // The fixed answer overrides the lookup: the next start fails with 11 although its file
    // exists.
    starts.AnswerEvery(vyx::ProgramStartResult{false, 11});
    EXPECT_EQ(vyx::ProgramStarter().Start(Program(folder / "viewer"), {}).error, 11u);
    // Failed starts are recorded as well; the one whose file was not found has an empty file.
    ASSERT_EQ(starts.Starts().size(), 3u);
    EXPECT_EQ(starts.Starts()[0].arguments, std::vector<std::string>{"one"});
    EXPECT_TRUE(starts.Starts()[1].file.IsEmpty());
}

} // namespace
