#include "platform/core/file.h"
#include "platform/core/file_errors.h"
#include "platform/core/folder_entries.h"
#include "platform/core/folder_notices.h"
#include "platform/core/paths.h"
#include "platform/core/same_file.h"
#include "platform/core/write_failure.h"
#include "platform/testing/folder_reads.h"
#include "platform/testing/names_users_have.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() /
               ("vyx_files_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "Install" / "Bitmaps");
        std::ofstream(root / "Install" / "Bitmaps" / "Scroll.BMP") << "picture";
    }
    void TearDown() override { fs::remove_all(root); }

    CString At(const char* windowsTail) const { return CString(root.string()) + windowsTail; }

    fs::path root;
};
} // namespace

TEST_F(FilesTest, ResolvesWindowsPathsWithoutRegardToCase) {
    EXPECT_EQ(vyx::NativePath(At("\\Install\\Bitmaps\\Scroll.BMP")),
              root / "Install/Bitmaps/Scroll.BMP");
    EXPECT_EQ(vyx::NativePath(At("\\INSTALL\\bitmaps\\scroll.bmp")),
              root / "Install/Bitmaps/Scroll.BMP");
    EXPECT_TRUE(vyx::FileExists(At("\\install\\BITMAPS\\SCROLL.bmp")));
    EXPECT_TRUE(vyx::FolderExists(At("\\install\\bitmaps")));
    // A new file in an existing folder keeps its own name.
    EXPECT_EQ(vyx::NativePath(At("\\install\\Bitmaps\\New.bmp")), root / "Install/Bitmaps/New.bmp");
    EXPECT_FALSE(vyx::FileExists(At("\\Install\\Missing\\x.bmp")));
}

// The system the Windows-era files were made for took every letter of its
// code page for its other case: a stored "BRÜCKE.BMP" is "Brücke.bmp".
TEST_F(FilesTest, AWindowsEraNameIsFoundInTheOtherCaseOfAnyLetterOfItsCodePage) {
    std::vector<std::pair<char, char>> pairs = {
        {'\x8A', '\x9A'}, {'\x8C', '\x9C'}, {'\x8E', '\x9E'}, {'\x9F', '\xFF'}};
    for (int upper = 0xC0; upper <= 0xDE; ++upper)
        if (upper != 0xD7)
            pairs.emplace_back(static_cast<char>(upper), static_cast<char>(upper + 0x20));
    const fs::path bitmaps = root / "Install" / "Bitmaps";
    for (const auto& [upper, lower] : pairs) {
        const std::string name = Utf8FromCp1252(std::string("Br") + lower + "cke.bmp");
        std::ofstream(bitmaps / name) << "picture";
        const CString stored = CString("BR") + CString(upper, 1) + "CKE.BMP";
        EXPECT_EQ(vyx::NativePath(At("\\Install\\Bitmaps\\") + stored), bitmaps / name) << name;
        // A name of this system is only itself.
        EXPECT_FALSE(vyx::FileExists(vyx::ProgramPath(bitmaps) + "/" + stored)) << name;
    }
}

namespace {

// A folder's times as a file system with a clock of whole seconds keeps
// them (ext2, network folders; FAT's ticks are even coarser).
bool CoarseStamp(const fs::path& folder, vyx::FolderEntryChange::Stamp& stamp) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return false;
    stamp.device = static_cast<std::uint64_t>(info.st_dev);
    stamp.node = static_cast<std::uint64_t>(info.st_ino);
    stamp.modified = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000;
    stamp.changed = static_cast<std::int64_t>(info.st_ctim.tv_sec) * 1'000'000'000;
    return true;
}

// Runs `check` with the kernel's notices of folder changes, and with the
// folders' times alone: the system's and coarse ones.
template <class Check> void WithNoticesAndTimes(Check check) {
    struct Way {
        const char* kind;
        bool notices;
        bool coarse;
    };
    for (const Way way :
         {Way{"Notices", true, false}, Way{"System", false, false}, Way{"Coarse", false, true}}) {
        SCOPED_TRACE(way.kind);
        vyx::SetFolderNotices(way.notices);
        vyx::SetFolderStampSource(way.coarse ? vyx::FolderStampSource(CoarseStamp) : nullptr);
        check(way.kind);
        vyx::SetFolderStampSource(nullptr);
        vyx::SetFolderNotices(true);
    }
}

void MakeSettled(const fs::path& folder) {
    fs::create_directories(folder);
    fs::last_write_time(folder, fs::file_time_type::clock::now() - std::chrono::hours(1));
}

} // namespace

// Where a folder's names are kept by its times, a name of few letters not
// found is looked for in its other spellings, in any letter of the code page.
TEST_F(FilesTest, AFewLetteredNameAnotherProgramMadeIsFoundInTheOtherCaseOfAnyLetter) {
    WithNoticesAndTimes([&](const char* kind) {
        const fs::path folder = root / "Install" / kind;
        MakeSettled(folder);
        const CString stored = At("\\Install\\") + kind + "\\\xDC\x8A";
        EXPECT_EQ(vyx::NativePath(stored), folder / "\xC3\x9C\xC5\xA0");
        {
            vyx::FolderEntryChange mine(folder / "Mine.dat");
            std::ofstream(folder / "Mine.dat") << "m";
            // The other program, between this one's looks at the folder.
            std::ofstream(folder / "\xC3\xBC\xC5\xA1") << "u";
        }
        EXPECT_EQ(vyx::NativePath(stored), folder / "\xC3\xBC\xC5\xA1");
    });
}

TEST_F(FilesTest, AFolderReadForItsNamesIsKeptUpToDateWithoutReadingItAgain) {
    WithNoticesAndTimes([&](const char* kind) {
        const fs::path folder = root / "Install" / kind;
        fs::create_directories(folder);
        std::ofstream(folder / "river.BMP") << "r";
        // A folder that changed in the last seconds is not trusted as read.
        MakeSettled(folder);
        const CString at = At("\\Install\\") + kind + "\\";
        auto native = [&](const char* name) { return vyx::NativePath(at + name); };
        const auto reads = vyx::FolderReadsForLookup();
        EXPECT_EQ(native("river.bmp"), folder / "river.BMP");
        EXPECT_EQ(native("RIVER.bmp"), folder / "river.BMP");
        EXPECT_EQ(native("road.bmp"), folder / "road.bmp");
        EXPECT_EQ(vyx::FolderReadsForLookup(), reads + 1);

        // What the program makes, renames and removes itself is known at once.
        // Names it finds need no reading; a name not found is looked for
        // again, since another program may have made it meanwhile.
        CFile(at + "New.DAT", CFile::modeCreate | CFile::modeWrite).Close();
        ASSERT_TRUE(vyx::MoveFile(vyx::FilePath::FromProgramForm(at + "New.DAT"),
                                  vyx::FilePath::FromProgramForm(at + "Moved.DAT")));
        ASSERT_TRUE(vyx::SaveFileAtomically(vyx::FilePath::FromProgramForm(at + "Saved.MAP"),
                                            [](CFile&) { return true; }));
        const auto readsAfterChanges = vyx::FolderReadsForLookup();
        EXPECT_EQ(native("moved.dat"), folder / "Moved.DAT");
        EXPECT_EQ(native("saved.map"), folder / "Saved.MAP");
        EXPECT_EQ(native("RIVER.bmp"), folder / "river.BMP");
        EXPECT_EQ(vyx::FolderReadsForLookup(), readsAfterChanges);
        EXPECT_EQ(native("new.dat"), folder / "new.dat");
        ASSERT_TRUE(vyx::DeleteFile(vyx::FilePath::FromProgramForm(at + "river.bmp")));
        EXPECT_EQ(native("river.bmp"), folder / "river.bmp");

        // A change from outside is seen, also in the tick of the program's own.
        std::ofstream(folder / "Outside.BMP") << "o";
        EXPECT_EQ(native("outside.bmp"), folder / "Outside.BMP");
    });
}

// Another program's change in the moment this program changes the same
// folder does not show in the folder's times: its files are found all the
// same, new ones and those it renamed to another letter case.
TEST_F(FilesTest, FilesAnotherProgramMakesAsThisOneChangesTheFolderAreFound) {
    WithNoticesAndTimes([&](const char* kind) {
        const fs::path folder = root / "Install" / kind;
        fs::create_directories(folder);
        std::ofstream(folder / "Case.dat") << "c";
        MakeSettled(folder);
        const CString at = At("\\Install\\") + kind + "\\";
        EXPECT_EQ(vyx::NativePath(at + "case.dat"), folder / "Case.dat");
        {
            vyx::FolderEntryChange mine(folder / "Mine.dat");
            std::ofstream(folder / "Mine.dat") << "m";
            // The other program, between this one's looks at the folder.
            std::ofstream(folder / "NEW.DAT") << "n";
            fs::rename(folder / "Case.dat", folder / "CASE.DAT");
        }
        for (int look = 0; look < 2; ++look) {
            EXPECT_EQ(vyx::NativePath(at + "new.dat"), folder / "NEW.DAT");
            EXPECT_EQ(vyx::NativePath(at + "case.dat"), folder / "CASE.DAT");
            EXPECT_EQ(vyx::NativePath(at + "mine.DAT"), folder / "Mine.dat");
            // Still after the program's next save there.
            ASSERT_TRUE(vyx::SaveFileAtomically(vyx::FilePath::FromProgramForm(at + "Saved.MAP"),
                                                [](CFile&) { return true; }));
        }
    });
}

// A second program makes a file in a folder while this one saves into it
// again and again: the file is found. Each trial has a settled folder of
// its own, read before the race.
TEST_F(FilesTest, AFileASecondProgramMakesWhileThisOneSavesIsFound) {
    for (const bool notices : {true, false}) {
        SCOPED_TRACE(notices ? "notices" : "times");
        vyx::SetFolderNotices(notices);
        int missed = 0;
        for (int trial = 0; trial < 40; ++trial) {
            const std::string shared =
                std::string(notices ? "Noticed" : "Timed") + std::to_string(trial);
            const fs::path folder = root / "Install" / shared;
            MakeSettled(folder);
            const CString at = At("\\Install\\") + CString(shared.c_str()) + "\\";
            EXPECT_EQ(vyx::NativePath(at + "saved.map"), folder / "saved.map");
            const std::string path = (folder / "NEW.DAT").string();
            int go[2];
            ASSERT_EQ(::pipe(go), 0);
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                char byte = 0;
                if (::read(go[0], &byte, 1) == 1)
                    ::close(::open(path.c_str(), O_CREAT | O_WRONLY, 0644));
                ::_exit(0);
            }
            EXPECT_EQ(::write(go[1], "x", 1), 1);
            int saves = 0;
            do {
                EXPECT_TRUE(vyx::SaveFileAtomically(
                    vyx::FilePath::FromProgramForm(at + "Saved.MAP"), [](CFile&) { return true; }));
                ++saves;
            } while (::waitpid(child, nullptr, WNOHANG) == 0 || saves < 2);
            ::close(go[0]);
            ::close(go[1]);
            if (vyx::NativePath(at + "new.dat") != folder / "NEW.DAT")
                ++missed;
        }
        EXPECT_EQ(missed, 0);
    }
    vyx::SetFolderNotices(true);
}

namespace {

// Runs `change` in a second program and waits for it to end.
template <class Change> void InASecondProgram(Change change) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        change();
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
}

void Touch(const fs::path& file) {
    ::close(::open(file.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644));
}

} // namespace

// Where the kernel tells of a folder's changes, the names read once stay
// whole whoever changes them, with no second reading: the name a store is
// about to claim is found taken in another letter case.
TEST_F(FilesTest, AWatchedFolderKnowsEveryProgramsChangesWithoutReadingItAgain) {
    const fs::path folder = root / "Install" / "Watched";
    fs::create_directories(folder);
    if (!vyx::ChangesOnlyThroughThisKernel(folder))
        GTEST_SKIP() << "the temporary folder's file system gives no notices";
    for (const char* name : {"Old.dat", "Gone.DAT", "Kept.dat", "Left.dat", "RIGHT.dat"})
        Touch(folder / name);
    const CString at = At("\\Install\\Watched\\");
    auto native = [&](const char* name) { return vyx::NativePath(at + name); };
    EXPECT_EQ(native("kept.DAT"), folder / "Kept.dat");
    const auto reads = vyx::FolderReadsForLookup();

    InASecondProgram([&] {
        Touch(folder / "00000007.DAT");
        ::rename((folder / "Old.dat").c_str(), (folder / "NEW.DAT").c_str());
        ::unlink((folder / "Gone.DAT").c_str());
    });
    EXPECT_EQ(native("new.dat"), folder / "NEW.DAT");
    EXPECT_EQ(native("old.dat"), folder / "old.dat");
    EXPECT_EQ(native("gone.dat"), folder / "gone.dat");
    EXPECT_EQ(native("KEPT.dat"), folder / "Kept.dat");
    CFile claim;
    EXPECT_FALSE(claim.Open(at + "00000007.dat",
                            CFile::modeCreate | CFile::modeWrite | CFile::modeCreateExclusive));
    EXPECT_EQ(vyx::FolderReadsForLookup(), reads);

    // Two names exchanged are both still there, though their notices read
    // as two renames in a row.
    InASecondProgram([&] {
        ::renameat2(AT_FDCWD, (folder / "Left.dat").c_str(), AT_FDCWD,
                    (folder / "RIGHT.dat").c_str(), RENAME_EXCHANGE);
    });
    EXPECT_EQ(native("right.dat"), folder / "RIGHT.dat");
    EXPECT_EQ(native("left.dat"), folder / "Left.dat");
}

// Another folder put at the path of one read before is read in its turn,
// however it came there.
TEST_F(FilesTest, AFolderPutInPlaceOfOneReadBeforeIsReadInItsTurn) {
    struct Way {
        const char* name;
        void (*replace)(const fs::path& parent, const fs::path& folder);
    };
    const Way ways[] = {
        {"moved away",
         [](const fs::path&, const fs::path& folder) {
             fs::rename(folder, folder.string() + ".old");
             fs::create_directory(folder);
         }},
        {"removed and made again",
         [](const fs::path&, const fs::path& folder) {
             fs::remove_all(folder);
             fs::create_directory(folder);
         }},
        {"its parent moved away",
         [](const fs::path& parent, const fs::path& folder) {
             fs::rename(parent, parent.string() + ".old");
             fs::create_directories(folder);
         }},
    };
    for (const bool notices : {true, false}) {
        vyx::SetFolderNotices(notices);
        int round = 0;
        for (const Way& way : ways) {
            SCOPED_TRACE(std::string(way.name) + (notices ? ", notices" : ", times"));
            const std::string parentName =
                "Parent" + std::to_string(round++) + (notices ? "n" : "t");
            const fs::path parent = root / parentName;
            const fs::path folder = parent / "Folder";
            fs::create_directories(folder);
            Touch(folder / "Stale.DAT");
            const CString at = At("\\") + CString(parentName.c_str()) + "\\Folder\\";
            EXPECT_EQ(vyx::NativePath(at + "stale.dat"), folder / "Stale.DAT");
            way.replace(parent, folder);
            Touch(folder / "Fresh.DAT");
            EXPECT_EQ(vyx::NativePath(at + "fresh.dat"), folder / "Fresh.DAT");
            EXPECT_EQ(vyx::NativePath(at + "stale.dat"), folder / "stale.dat");
        }
    }
    vyx::SetFolderNotices(true);
}

// More changes than the kernel queues between two look-ups: those past the
// limit are lost, and the folder is read again.
TEST_F(FilesTest, ChangesBeyondTheKernelsQueueHaveTheFolderReadAgain) {
    const fs::path folder = root / "Install" / "Flooded";
    fs::create_directories(folder);
    long queued = 0;
    std::ifstream("/proc/sys/fs/inotify/max_queued_events") >> queued;
    if (!vyx::ChangesOnlyThroughThisKernel(folder) || queued <= 0 || queued > 1'000'000)
        GTEST_SKIP() << "no notices, or a queue too long to fill here";
    const CString at = At("\\Install\\Flooded\\");
    EXPECT_EQ(vyx::NativePath(at + "late.dat"), folder / "late.dat");
    const fs::path flood = folder / "flood";
    for (long change = 0; change < queued; change += 2) {
        ::mkdir(flood.c_str(), 0755);
        ::rmdir(flood.c_str());
    }
    Touch(folder / "Late.DAT");
    EXPECT_EQ(vyx::NativePath(at + "late.dat"), folder / "Late.DAT");
}

// A name the system gave is used as it is, never as the file of another
// letter case beside it: a file made under it is a new file and the other
// keeps what it holds. The same name after a "\\", as a Windows-era file
// stores it, is that other file.
TEST_F(FilesTest, ANameOfTheSystemIsNeverItsCaseVariant) {
    const auto save = [](const CString& to, const CString&) {
        return vyx::SaveFileAtomically(vyx::FilePath::FromProgramForm(to), [](CFile& file) {
            file.Write("mine", 4);
            return true;
        });
    };
    const auto make = [](const CString& to, const CString&) {
        CFile file;
        if (!file.Open(to, CFile::modeCreate | CFile::modeWrite))
            return false;
        file.Write("mine", 4);
        return true;
    };
    const auto copy = [](const CString& to, const CString& from) {
        return vyx::CopyFile(from, vyx::FilePath::FromProgramForm(to), true);
    };
    const auto move = [](const CString& to, const CString& from) {
        return vyx::MoveFile(vyx::FilePath::FromProgramForm(from),
                             vyx::FilePath::FromProgramForm(to));
    };
    const std::pair<const char*, std::function<bool(const CString&, const CString&)>> writes[] = {
        {"save", save}, {"made file", make}, {"copy", copy}, {"move", move}};
    const auto read = [](const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    for (const auto& [kind, name] : vyx::testing::NamesUsersHave()) {
        const std::string other = vyx::testing::InOtherLetterCase(name + ".map");
        if (other.empty())
            continue;
        const fs::path folder = root / name;
        for (const auto& [how, write] : writes) {
            SCOPED_TRACE(std::string(kind) + ", " + how);
            fs::remove_all(folder);
            fs::create_directories(folder);
            std::ofstream(folder / (name + ".map")) << "theirs";
            std::ofstream(folder / "source") << "mine";
            const CString mine = vyx::ProgramPath(folder / other);
            EXPECT_FALSE(vyx::FileExists(mine));
            EXPECT_FALSE(vyx::MakeNewFile(vyx::FilePath::FromProgramForm(mine)))
                << "a store's new file is none of its case";
            EXPECT_EQ(vyx::NativePath(vyx::ProgramPath(folder) + "\\" + vyx::ProgramPath(other)),
                      folder / (name + ".map"));
            ASSERT_TRUE(write(mine, vyx::ProgramPath(folder / "source")));
            EXPECT_EQ(read(folder / (name + ".map")), "theirs");
            EXPECT_EQ(read(folder / other), "mine");
        }
    }
}

TEST_F(FilesTest, BaseNameKeepsNamesInsideTheirFolder) {
    struct Case {
        const char* name;
        const char* base;
    };
    for (const Case& c :
         {Case{"12345678.dat", "12345678.dat"}, Case{"..\\..\\etc\\passwd", "passwd"},
          Case{"/etc/passwd", "passwd"}, Case{"Bitmaps\\C:tile.bmp", "tile.bmp"},
          // A colon is a drive's only in a Windows-era name.
          Case{"/home/hans/Karten/Turm: Nord.map", "Turm: Nord.map"},
          Case{"/home/hans/C:Nord.map", "C:Nord.map"}, Case{"C:Nord.bmp", "C:Nord.bmp"},
          Case{"Map\\Saved\\Turm: Nord.map", "Turm: Nord.map"}, Case{"..", ""}, Case{"a\\..", ""},
          Case{"", ""}}) {
        EXPECT_EQ(vyx::BaseName(c.name), c.base) << c.name;
    }
}

TEST_F(FilesTest, FileOperations) {
    CString folder = At("\\Install\\Cid");
    EXPECT_TRUE(vyx::CreateFolder(folder));
    EXPECT_TRUE(vyx::CreateFolder(folder)); // already there
    EXPECT_FALSE(vyx::CreateFolder(At("\\No\\Such\\Parent")));

    CString a = folder + "\\A.dat";
    {
        CFile file(a, CFile::modeCreate | CFile::modeWrite);
        file.Write("abc", 3);
    }
    EXPECT_EQ(vyx::FileSize(a), 3);
    CFile exclusive;
    EXPECT_FALSE(exclusive.Open(a, CFile::modeCreateExclusive | CFile::modeWrite));
    EXPECT_TRUE(vyx::CopyFile(a, vyx::FilePath::FromProgramForm(folder + "\\b.DAT"), true));
    EXPECT_FALSE(vyx::CopyFile(a, vyx::FilePath::FromProgramForm(folder + "\\b.DAT"), true));
    std::ofstream(vyx::NativePath(folder + "\\index.cid")) << "x";
    EXPECT_EQ(vyx::ListFiles(folder, "*.dat"), (std::vector<CString>{"A.dat", "b.DAT"}));
    EXPECT_TRUE(vyx::MoveFile(vyx::FilePath::FromProgramForm(a),
                              vyx::FilePath::FromProgramForm(folder + "\\C.dat")));
    EXPECT_TRUE(vyx::DeleteFile(vyx::FilePath::FromProgramForm(folder + "\\C.dat")));
    EXPECT_FALSE(vyx::DeleteFile(vyx::FilePath::FromProgramForm(folder + "\\C.dat")));

    CFileException error(CFileException::none, "");
    CFile missing;
    EXPECT_FALSE(missing.Open(At("\\nothing.dat"), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    EXPECT_THROW(CFile(At("\\nothing.dat"), CFile::modeRead), CFileException);
}

// Every name a user has reaches the disk as it is: a folder of that name
// with a file of that name in it, found by a listing, saved, copied and
// shown as the user reads it.
TEST_F(FilesTest, AnyNameOfTheSystemIsOpenedAsItIsOnDisk) {
    for (const auto& [kind, name] : vyx::testing::NamesUsersHave()) {
        const fs::path folder = root / name;
        fs::create_directories(folder);
        std::ofstream(folder / (name + ".mon")) << "abc";
        const CString programFolder = vyx::ProgramPath(folder);
        const CString file = programFolder + "\\" + vyx::ProgramPath(name + ".mon");
        EXPECT_EQ(vyx::NativePath(file), folder / (name + ".mon")) << kind;
        EXPECT_TRUE(vyx::FolderExists(programFolder)) << kind;
        EXPECT_EQ(vyx::FileSize(file), 3) << kind;
        const std::vector<CString> listed = vyx::ListFiles(programFolder, "*.MON");
        ASSERT_EQ(listed.size(), 1u) << kind;
        EXPECT_TRUE(vyx::FileExists(programFolder + "/" + listed[0])) << kind;
        const CString copy = programFolder + "\\copy " + vyx::ProgramPath(name);
        EXPECT_TRUE(vyx::CopyFile(file, vyx::FilePath::FromProgramForm(copy), true)) << kind;
        EXPECT_TRUE(fs::is_regular_file(folder / ("copy " + name))) << kind;
        EXPECT_TRUE(vyx::SaveFileAtomically(vyx::FilePath::FromProgramForm(copy), [](CFile& out) {
            out.Write("de", 2);
            return true;
        })) << kind;
        EXPECT_EQ(vyx::FileSize(copy), 2) << kind;
        EXPECT_EQ(vyx::ParentFolder(file), programFolder) << kind;
        EXPECT_EQ(vyx::BaseName(file), vyx::ProgramPath(name + ".mon")) << kind;
        EXPECT_EQ(vyx::ProgramArguments(2, std::vector<const char*>{"x", folder.c_str()}.data()),
                  std::vector<CString>{programFolder})
            << kind;
    }
}

TEST_F(FilesTest, AtomicSaveKeepsTheOldFileOnFailure) {
    CString target = At("\\record.dat");
    ASSERT_TRUE(vyx::SaveFileAtomically(vyx::FilePath::FromProgramForm(target), [](CFile& file) {
        file.Write("first", 5);
        return true;
    }));
    EXPECT_FALSE(
        vyx::SaveFileAtomically(vyx::FilePath::FromProgramForm(target), [](CFile& file) -> bool {
            file.Write("partial", 7);
            throw CFileException(CFileException::diskFull, file.GetFilePath());
        }));
    std::vector<BYTE> bytes;
    ASSERT_TRUE(vyx::ReadWholeFile(target, bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "first");
    EXPECT_EQ(vyx::ListFiles(CString(root.string()), "*").size(), 1u); // no temporary left behind
}

namespace {

// Runs `check` with saves' temporaries unnamed, as the file system makes
// them, and named from the start, as where it makes none.
template <class Check> void WithEitherTemporary(Check check) {
    for (const bool unnamed : {true, false}) {
        SCOPED_TRACE(unnamed ? "unnamed temporaries" : "named temporaries");
        vyx::SetUnnamedTemporaryFiles(unnamed);
        check(unnamed ? "unnamed" : "named");
        vyx::SetUnnamedTemporaryFiles(true);
    }
}

// The names `folder` holds, sorted.
std::vector<std::string> NamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The save temporaries `folder` holds.
std::vector<fs::path> SaveTemporariesIn(const fs::path& folder) {
    std::vector<fs::path> temporaries;
    for (const std::string& name : NamesIn(folder))
        if (vyx::IsSaveTemporaryName(vyx::ProgramPath(name)))
            temporaries.push_back(folder / name);
    return temporaries;
}

bool WriteSaved(CFile& file) {
    file.Write("saved", 5);
    return true;
}

} // namespace

// A user's files whose names look like temporaries ("Notiz.tmp7") are the
// user's: no save or sweep removes them, and a save leaves no file of its
// own behind.
TEST_F(FilesTest, ASaveNeverTakesAUsersFileForALeftoverTemporary) {
    WithEitherTemporary([&](const char* kind) {
        const fs::path folder = root / kind;
        fs::create_directories(folder);
        vyx::testing::PutFilesLikeTemporaries(folder);
        ASSERT_TRUE(
            vyx::SaveFileAtomically(vyx::FilePath::OfSystem(folder / "Burg.map"), WriteSaved));
        vyx::RemoveLeftoverTemporaries(vyx::FilePath::OfSystem(folder));
        EXPECT_EQ(vyx::testing::FilesLikeTemporariesLost(folder), std::vector<std::string>{});
        std::vector<std::string> expected = vyx::testing::NamesLikeTemporaries();
        expected.push_back("Burg.map");
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(NamesIn(folder), expected);
    });
}

// A save killed while it writes leaves its temporary unnamed, so nothing,
// or under the mark of a save's temporary; a later save removes that once
// it is old and nobody holds it, and nothing else. A save still running is
// never taken for a killed one.
TEST_F(FilesTest, ASaveKilledWhileWritingLeavesNothingALaterSaveCouldMistake) {
    WithEitherTemporary([&](const char* kind) {
        const fs::path folder = root / kind;
        fs::create_directories(folder);
        vyx::testing::PutFilesLikeTemporaries(folder);
        const CString target = vyx::ProgramPath(folder / "record.dat");
        std::ofstream(folder / "record.dat") << "first";
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            vyx::SaveFileAtomically(vyx::FilePath::FromProgramForm(target), [](CFile& file) {
                file.Write("partial", 7);
                ::kill(::getpid(), SIGKILL);
                return true;
            });
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        const std::vector<fs::path> left = SaveTemporariesIn(folder);
        EXPECT_EQ(left.size(), std::string(kind) == "named" ? 1u : 0u);
        EXPECT_EQ(NamesIn(folder).size(),
                  vyx::testing::NamesLikeTemporaries().size() + 1 + left.size());

        // Well past the minute: the system clock that judges the age may
        // read a coarse second behind the file clock that stamps the file.
        const auto aMinuteAgoAndMore = fs::file_time_type::clock::now() - std::chrono::minutes(2);
        for (const fs::path& leftover : left)
            fs::last_write_time(leftover, aMinuteAgoAndMore);
        bool leftoverGone = false;
        bool runningSaveKept = false;
        ASSERT_TRUE(
            vyx::SaveFileAtomically(vyx::FilePath::FromProgramForm(target), [&](CFile& file) {
                // Another program clears leftovers while this slow save runs.
                const std::vector<fs::path> running = SaveTemporariesIn(folder);
                // The leftover holds what the killed save wrote; this save's
                // temporary, which may have been given its name, nothing yet.
                leftoverGone =
                    std::none_of(running.begin(), running.end(),
                                 [](const fs::path& file) { return fs::file_size(file) > 0; });
                for (const fs::path& temporary : running)
                    fs::last_write_time(temporary, aMinuteAgoAndMore);
                vyx::RemoveLeftoverTemporaries(vyx::FilePath::OfSystem(folder));
                runningSaveKept = SaveTemporariesIn(folder) == running;
                return WriteSaved(file);
            }));
        EXPECT_TRUE(leftoverGone);
        EXPECT_TRUE(runningSaveKept);
        EXPECT_EQ(SaveTemporariesIn(folder), std::vector<fs::path>{});
        EXPECT_EQ(vyx::testing::FilesLikeTemporariesLost(folder), std::vector<std::string>{});
        std::vector<BYTE> bytes;
        ASSERT_TRUE(vyx::ReadWholeFile(target, bytes));
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "saved");
    });
}

// Every name the file system takes is saved, to its last byte (255 on the
// usual ones); a longer one is refused as too long, nothing left behind.
TEST_F(FilesTest, ANameAsLongAsTheSystemTakesIsSavedAndALongerOneIsTooLong) {
    WithEitherTemporary([&](const char* kind) {
        const fs::path folder = root / kind;
        fs::create_directories(folder);
        const std::vector<std::string> names = {vyx::testing::NameOfBytes(255, ".map"),
                                                vyx::testing::DragonsName() + ".pdf"};
        for (const std::string& name : names) {
            CFileException error(CFileException::none, "");
            EXPECT_TRUE(
                vyx::SaveFileAtomically(vyx::FilePath::OfSystem(folder / name), WriteSaved, &error))
                << name.size() << " bytes: " << vyx::FileErrorReason(error, true).c_str();
            EXPECT_EQ(fs::file_size(folder / name), 5u) << name.size() << " bytes";
        }
        const CString tooLong = vyx::ProgramPath(folder / vyx::testing::NameOfBytes(256, ".map"));
        CFileException error(CFileException::none, "");
        EXPECT_FALSE(
            vyx::SaveFileAtomically(vyx::FilePath::FromProgramForm(tooLong), WriteSaved, &error));
        EXPECT_EQ(vyx::FileErrorReason(error, true), "its name is too long");
        EXPECT_EQ(vyx::WhyNotWritable(tooLong), "its name is too long");
        EXPECT_EQ(NamesIn(folder).size(), names.size());
    });
}

// A name the system gave, joined to its folder by the path type the doors
// that decide a file's fate take, is used exactly however it is spelt: a
// file of another letter case beside it is never the one replaced or
// removed, and a backslash in a name typed as text is the name's own.
// Joined after a "\\" by hand, the same name is a stored one and would
// land on the other file.
TEST_F(FilesTest, ANameTheSystemGaveIsJoinedExactlyAtTheDoorsThatDecideAFilesFate) {
    std::vector<std::pair<std::string, CString>> names;
    for (const auto& [kind, name] : vyx::testing::NamesUsersHave())
        names.emplace_back(kind, vyx::ProgramPath(name + ".map"));
    names.emplace_back("typed with a backslash", CString("Molch\\Feuer.map"));
    for (const auto& [kind, given] : names) {
        SCOPED_TRACE(kind);
        const fs::path folder = root / "Karten" / kind;
        fs::create_directories(folder);
        const fs::path exact = folder / Utf8FromCp1252(given.str());
        const std::string theirs = vyx::testing::InOtherLetterCase(exact.filename().string());
        if (!theirs.empty()) {
            std::ofstream(folder / theirs) << "theirs";
            const vyx::FilePath byHand =
                vyx::FilePath::FromProgramForm(vyx::ProgramPath(folder) + "\\" + given);
            // A Windows-era name, found in another letter case; a typed
            // backslash a separator.
            EXPECT_NE(vyx::NativePath(byHand.ProgramForm()), exact);
        }
        const vyx::FilePath mine = vyx::FilePath::OfSystem(folder).WithSystemName(given);
        ASSERT_TRUE(vyx::SaveFileAtomically(mine, WriteSaved));
        EXPECT_EQ(NamesIn(folder).size(), theirs.empty() ? 1u : 2u);
        EXPECT_EQ(fs::file_size(exact), 5u);
        ASSERT_TRUE(vyx::DeleteFile(mine));
        EXPECT_FALSE(fs::exists(exact));
        EXPECT_EQ(fs::exists(folder / theirs), !theirs.empty());
    }
}

TEST_F(FilesTest, TextFilesReadLinesWithEitherLineEnd) {
    CString path = At("\\table.txt");
    std::ofstream(vyx::NativePath(path), std::ios::binary) << "one\r\ntwo\nthree";
    CStdioFile file(path, CFile::modeRead);
    CString line;
    std::vector<CString> lines;
    while (file.ReadString(line))
        lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<CString>{"one", "two", "three"}));
}

TEST_F(FilesTest, AFileOpenedForReadingTellsItsLengthAndPositionAsItIsReadAndGrows) {
    CString path = At("\\record.dat");
    std::ofstream(vyx::NativePath(path), std::ios::binary) << "0123456789";
    CFile file;
    ASSERT_TRUE(file.Open(path, CFile::modeRead));
    EXPECT_EQ(file.GetLength(), 10u);
    EXPECT_EQ(file.GetPosition(), 0u);
    char bytes[4] = {};
    ASSERT_EQ(file.Read(bytes, 4), 4u);
    EXPECT_EQ(std::string(bytes, 4), "0123");
    EXPECT_EQ(file.GetPosition(), 4u);
    // Another program adds to the file as it is read.
    std::ofstream(vyx::NativePath(path), std::ios::binary | std::ios::app) << "abc";
    EXPECT_EQ(file.GetLength(), 13u);
    EXPECT_EQ(file.Seek(-2, CFile::end), 11u);
    ASSERT_EQ(file.Read(bytes, 4), 2u);
    EXPECT_EQ(std::string(bytes, 2), "bc");

    // Opened again after that: the new length, from the start.
    ASSERT_TRUE(file.Open(path, CFile::modeRead));
    EXPECT_EQ(file.GetLength(), 13u);
    EXPECT_EQ(file.GetPosition(), 0u);

    // A folder is no file to read.
    CFileException error(CFileException::none, "");
    EXPECT_FALSE(file.Open(At("\\Install"), CFile::modeRead, &error));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(file.GetLength(), 0u);
}

TEST_F(FilesTest, AMissingFolderOnTheWayIsABadPathAndEachCauseHasItsKind) {
    CFileException error(CFileException::none, "");
    CFile file;
    EXPECT_FALSE(file.Open(At("\\No Such Folder\\table.tbl"), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::badPath);
    EXPECT_FALSE(file.Open(At("\\Install\\missing.tbl"), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);

    struct Case {
        CFileException::Cause cause;
        const char* kind;
    };
    for (const Case& c :
         {Case{CFileException::fileNotFound, "File Not Found"},
          Case{CFileException::badPath, "Bad Path"},
          Case{CFileException::tooManyOpenFiles, "Too Many Open Files"},
          Case{CFileException::accessDenied, "Access Denied"},
          Case{CFileException::invalidFile, "Invalid file handle"},
          Case{CFileException::sharingViolation, "Sharing Violation"},
          Case{CFileException::diskFull, "Disk Full"}, Case{CFileException::hardIO, "File"},
          Case{CFileException::generic, "File"}})
        EXPECT_STREQ(vyx::FileErrorKind(c.cause), c.kind);
}

TEST_F(FilesTest, OneFileIsTheSameFileHoweverItsPathIsWritten) {
    const CString file = At("/Install/Bitmaps/Scroll.BMP");
    std::ofstream(root / "Install" / "Other.BMP") << "another";
    fs::create_symlink(root / "Install" / "Bitmaps" / "Scroll.BMP", root / "Linked.BMP");
    const fs::path before = fs::current_path();
    fs::current_path(root / "Install");
    struct Case {
        CString other;
        bool same;
    };
    const Case cases[] = {
        {At("\\Install\\Bitmaps\\Scroll.BMP"), true}, // backslashes
        {At("\\install\\BITMAPS\\scroll.bmp"), true}, // a Windows-era name's case
        {At("/install/BITMAPS/scroll.bmp"), false},   // a name of the system's
        {At("/Install/../Install/Bitmaps/./Scroll.BMP"), true},
        {"Bitmaps\\Scroll.BMP", true}, // relative to the current folder
        {At("/Linked.BMP"), true},
        {At("/Install/Other.BMP"), false},
        {At("/Install/Bitmaps/Gone.BMP"), false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vyx::SameFile(file, c.other), c.same) << c.other.c_str();
    // Files that are gone are told by their paths.
    EXPECT_TRUE(vyx::SameFile(At("/Install/Gone.map"), At("\\Install\\..\\Install\\Gone.map")));
    EXPECT_FALSE(vyx::SameFile(At("/Install/Gone.map"), At("/Install/Went.map")));
    fs::current_path(before);
}
