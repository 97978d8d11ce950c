#include "platform/core/file.h"
#include "platform/core/file_errors.h"
#include "platform/core/folder_entries.h"
#include "platform/core/paths.h"

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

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

TEST_F(FilesTest, AFolderReadForItsNamesIsKeptUpToDateWithoutReadingItAgain) {
    const fs::path folder = root / "Install" / "Bitmaps";
    std::ofstream(folder / "river.BMP") << "r";
    // A folder that changed in the last seconds is read on every look-up.
    fs::last_write_time(folder, fs::file_time_type::clock::now() - std::chrono::hours(1));
    auto native = [&](const char* name) {
        return vyx::NativePath(At("\\Install\\Bitmaps\\") + name);
    };
    const auto reads = vyx::FolderReadsForLookup();
    EXPECT_EQ(native("river.bmp"), folder / "river.BMP");
    EXPECT_EQ(native("RIVER.bmp"), folder / "river.BMP");
    EXPECT_EQ(native("road.bmp"), folder / "road.bmp");
    EXPECT_EQ(vyx::FolderReadsForLookup(), reads + 1);

    // What the program makes, renames and removes itself is known at once.
    CFile(At("\\Install\\Bitmaps\\New.DAT"), CFile::modeCreate | CFile::modeWrite).Close();
    EXPECT_EQ(native("new.dat"), folder / "New.DAT");
    ASSERT_TRUE(
        vyx::MoveFile(At("\\Install\\Bitmaps\\New.DAT"), At("\\Install\\Bitmaps\\Moved.DAT")));
    EXPECT_EQ(native("new.dat"), folder / "new.dat");
    EXPECT_EQ(native("moved.dat"), folder / "Moved.DAT");
    ASSERT_TRUE(vyx::SaveFileAtomically(At("\\Install\\Bitmaps\\Saved.MAP"),
                                        [](const CString&) { return true; }));
    EXPECT_EQ(native("saved.map"), folder / "Saved.MAP");
    ASSERT_TRUE(vyx::DeleteFile(At("\\Install\\Bitmaps\\river.bmp")));
    EXPECT_EQ(native("river.bmp"), folder / "river.bmp");
    EXPECT_EQ(vyx::FolderReadsForLookup(), reads + 1);

    // A change from outside is seen.
    std::ofstream(folder / "Outside.BMP") << "o";
    EXPECT_EQ(native("outside.bmp"), folder / "Outside.BMP");
    EXPECT_EQ(vyx::FolderReadsForLookup(), reads + 2);
}

TEST_F(FilesTest, BaseNameKeepsNamesInsideTheirFolder) {
    struct Case {
        const char* name;
        const char* base;
    };
    for (const Case& c :
         {Case{"12345678.dat", "12345678.dat"}, Case{"..\\..\\etc\\passwd", "passwd"},
          Case{"/etc/passwd", "passwd"}, Case{"C:tile.bmp", "tile.bmp"}, Case{"..", ""},
          Case{"a\\..", ""}, Case{"", ""}}) {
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
    EXPECT_TRUE(vyx::CopyFile(a, folder + "\\b.DAT", true));
    EXPECT_FALSE(vyx::CopyFile(a, folder + "\\b.DAT", true));
    std::ofstream(vyx::NativePath(folder + "\\index.cid")) << "x";
    EXPECT_EQ(vyx::ListFiles(folder, "*.dat"), (std::vector<CString>{"A.dat", "b.DAT"}));
    EXPECT_TRUE(vyx::MoveFile(a, folder + "\\C.dat"));
    EXPECT_TRUE(vyx::DeleteFile(folder + "\\C.dat"));
    EXPECT_FALSE(vyx::DeleteFile(folder + "\\C.dat"));

    CFileException error(CFileException::none, "");
    CFile missing;
    EXPECT_FALSE(missing.Open(At("\\nothing.dat"), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    EXPECT_THROW(CFile(At("\\nothing.dat"), CFile::modeRead), CFileException);
}

TEST_F(FilesTest, AtomicSaveKeepsTheOldFileOnFailure) {
    CString target = At("\\record.dat");
    auto write = [](const char* text) {
        return [text](const CString& temp) {
            CFile file(temp, CFile::modeCreate | CFile::modeWrite);
            file.Write(text, static_cast<UINT>(std::strlen(text)));
            return true;
        };
    };
    ASSERT_TRUE(vyx::SaveFileAtomically(target, write("first")));
    EXPECT_FALSE(vyx::SaveFileAtomically(target, [](const CString& temp) -> bool {
        CFile file(temp, CFile::modeCreate | CFile::modeWrite);
        file.Write("partial", 7);
        throw CFileException(CFileException::diskFull, temp);
    }));
    std::vector<BYTE> bytes;
    ASSERT_TRUE(vyx::ReadWholeFile(target, bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "first");
    EXPECT_EQ(vyx::ListFiles(CString(root.string()), "*").size(), 1u); // no temporary left behind
}

TEST_F(FilesTest, AtomicSaveClearsLeftoversOfKilledSavesButNeverARunningOne) {
    CString target = At("\\record.dat");
    // Well past the minute: the system clock that judges the age may read a
    // coarse second behind the file clock that stamps the file.
    auto aMinuteAgoAndMore = fs::file_time_type::clock::now() - std::chrono::minutes(2);
    fs::path leftover = root / "record.dat.tmp123456";
    std::ofstream(leftover) << "killed";
    fs::last_write_time(leftover, aMinuteAgoAndMore);

    bool leftoverGone = false;
    bool runningSaveKept = false;
    ASSERT_TRUE(vyx::SaveFileAtomically(target, [&](const CString& temp) {
        leftoverGone = !fs::exists(leftover);
        // Another program clears leftovers while this slow save runs.
        fs::last_write_time(vyx::NativePath(temp), aMinuteAgoAndMore);
        vyx::RemoveLeftoverTemporaries(CString(root.string()));
        runningSaveKept = fs::exists(vyx::NativePath(temp));
        CFile file(temp, CFile::modeCreate | CFile::modeWrite);
        file.Write("saved", 5);
        return true;
    }));
    EXPECT_TRUE(leftoverGone);
    EXPECT_TRUE(runningSaveKept);
    std::vector<BYTE> bytes;
    ASSERT_TRUE(vyx::ReadWholeFile(target, bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "saved");
    EXPECT_EQ(vyx::ListFiles(CString(root.string()), "*").size(), 1u);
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
