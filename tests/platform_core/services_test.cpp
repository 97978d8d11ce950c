// The profile, the clocks, the random numbers and the message-box service.

#include "platform/core/datetime.h"
#include "platform/core/message_box.h"
#include "platform/core/paths.h"
#include "platform/core/profile.h"
#include "platform/core/same_file.h"
#include "platform/core/time_of_day.h"
#include "platform/testing/names_users_have.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/scripted_random.h"
#include "platform/testing/temp_folder.h"

#include <gtest/gtest-spi.h>

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {
// Profiles of these tests live in a folder of their own, never the user's.
class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override { setenv("VYX_PROFILE_DIR", folder.Path().c_str(), 1); }
    TempFolder folder{"vyx-profile"};
};
} // namespace

TEST_F(ProfileTest, ReadsAndWritesValuesWithoutRegardToCase) {
    EXPECT_EQ(CProfile::ProfileFolder(), CString(folder.Path().string()));
    {
        CProfile profile("ProfileTest");
        EXPECT_EQ(profile.GetProfileString("Directories", "Install", "none"), "none");
        EXPECT_TRUE(profile.WriteProfileString("Directories", "Install", "/opt/vyx"));
        EXPECT_TRUE(profile.WriteProfileInt("Flags", "Wizard", 1));
    }
    CProfile again("ProfileTest");
    EXPECT_EQ(again.GetProfileString("DIRECTORIES", "install"), "/opt/vyx");
    EXPECT_EQ(again.GetProfileInt("flags", "WIZARD", 0), 1);
    EXPECT_EQ(again.GetProfileInt("Flags", "Missing", 5), 5);
    again.WriteProfileString("Directories", "Install", nullptr);
    EXPECT_EQ(CProfile("ProfileTest").GetProfileString("Directories", "Install", "gone"), "gone");
}

// A profile holds any name of the system, and reads back what it wrote.
TEST_F(ProfileTest, KeepsEveryNameOfTheSystem) {
    for (const auto& [kind, name] : vyx::testing::NamesUsersHave()) {
        const CString path = vyx::ProgramPath(folder.Path() / name / "Install");
        CProfile profile(vyx::ProgramPath(name));
        EXPECT_TRUE(profile.WriteProfileString("Directories", "Install", path)) << kind;
        CRecentFileList recent(profile);
        recent.Add(path + "/" + vyx::ProgramPath(name + ".map"));
        recent.WriteList();
        const CProfile again(vyx::ProgramPath(name));
        EXPECT_EQ(again.GetProfileString("Directories", "Install"), path) << kind;
        EXPECT_EQ(again.GetProfileString("Recent File List", "File1"),
                  path + "/" + vyx::ProgramPath(name + ".map"))
            << kind;
        // On disk the names are the system's own bytes.
        std::ifstream file(folder.Path() / (name + ".ini"), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(file), {}};
        EXPECT_NE(text.find("Install=" + (folder.Path() / name / "Install").string() + "\n"),
                  std::string::npos)
            << kind;
    }
}

// A name may hold any byte but NUL: a line break, blanks at its ends, quotes
// and backslashes read back whole, and the entries after it stay as they were.
TEST_F(ProfileTest, KeepsNamesThatALineCannotHoldAsTheyStand) {
    const char* const names[] = {
        "/home/zo\xEB\nnew line/Install",
        "/home/a\r\n[Recent File List]\nFile1=x.map",
        " blanks at the ends\t",
        "\"in quotes\"",
        "\"",
        "C:\x81"
        "092VYX\x81"
        "092\"x\x81"
        "092n\x81"
        "092", // the system's backslashes, in a name
        " \x81"
        "092n\"\x81"
        "092",
        "a=b;c",
        "/home/K\x81"
        "208\x81"
        "145te\nline",
    };
    for (const char* name : names) {
        CProfile profile("LineTest");
        EXPECT_TRUE(profile.WriteProfileString("Directories", "Install", name)) << name;
        EXPECT_TRUE(profile.WriteProfileString("Directories", "CDROM", "/media/cd")) << name;
        CRecentFileList recent(profile);
        recent.Add(CString(name) + ".map");
        recent.Add("/maps/plain.map");
        recent.WriteList();
        const CProfile again("LineTest");
        EXPECT_EQ(again.GetProfileString("Directories", "Install"), name);
        EXPECT_EQ(again.GetProfileString("Directories", "CDROM"), "/media/cd") << name;
        CProfile reread("LineTest");
        CRecentFileList list(reread);
        list.ReadList();
        ASSERT_EQ(list.GetSize(), 2) << name;
        EXPECT_EQ(list[0], "/maps/plain.map");
        EXPECT_EQ(list[1], CString(name) + ".map");
    }
}

// Profiles written before names were kept whole: the set-up wrote UTF-8,
// the programs their own Windows-1252; a profile holds both at once.
TEST_F(ProfileTest, ReadsTheProfilesOfEarlierVersions) {
    std::ofstream(folder.Path() / "Earlier.ini", std::ios::binary)
        << "[Directories]\nInstall=/home/j\xC3\xB6rg/Install\nCDROM=/media/cd\n"
           "[Recent File List]\nFile1=/home/j\xF6rg/Map/K\xE4rten \x80.map\n";
    const CProfile earlier("Earlier");
    EXPECT_EQ(earlier.GetProfileString("Directories", "Install"), "/home/j\xF6rg/Install");
    EXPECT_EQ(earlier.GetProfileString("Directories", "CDROM"), "/media/cd");
    EXPECT_EQ(earlier.GetProfileString("Recent File List", "File1"),
              "/home/j\xF6rg/Map/K\xE4rten \x80.map");
}

// In a profile of an earlier version a backslash is the separator of a
// Windows-era path, found without regard to case; saved again, the profile
// holds the path as this system spells it.
TEST_F(ProfileTest, AnEarlierProfilesBackslashesStaySeparators) {
    std::filesystem::create_directories(folder.Path() / "Install" / "Bitmaps");
    std::ofstream(folder.Path() / "Earlier.ini", std::ios::binary)
        << "[Directories]\nInstall=" << folder.Path().string() << "\\INSTALL\\\n";
    CProfile earlier("Earlier");
    EXPECT_EQ(earlier.GetProfileString("Directories", "Install"),
              vyx::ProgramPath(folder.Path()) + "\\INSTALL\\");
    EXPECT_TRUE(vyx::FolderExists(earlier.GetProfileString("Directories", "Install") + "bitmaps"));
    EXPECT_TRUE(earlier.WriteProfileString("Flags", "Wizard", "1"));
    EXPECT_EQ(CProfile("Earlier").GetProfileString("Directories", "Install"),
              vyx::ProgramPath(folder.Path() / "Install") + "/");
}

// The newest four, each file once however its path is written: a file
// opened again moves to the front. Two names that differ only in letter
// case are two files of this system.
TEST_F(ProfileTest, RecentFileListKeepsFourNewestFirst) {
    CProfile profile("RecentTest");
    CRecentFileList recent(profile);
    for (const char* path : {"a.chr", "b.chr", "c.chr", "d.chr", "C.CHR", "c.chr"})
        recent.Add(path);
    recent.WriteList();
    CRecentFileList loaded(profile);
    loaded.ReadList();
    ASSERT_EQ(loaded.GetSize(), 4);
    EXPECT_EQ(loaded[0], "c.chr");
    EXPECT_EQ(loaded[1], "C.CHR");
    EXPECT_EQ(loaded[2], "d.chr");
    EXPECT_EQ(loaded[3], "b.chr");

    std::ofstream(folder.Path() / "Karte.map") << "map";
    const CString map = vyx::ProgramPath(folder.Path());
    loaded.Add(map + "/Karte.map");
    loaded.Add(map + "\\KARTE.MAP"); // a map link's Windows-era spelling
    EXPECT_EQ(loaded[0], map + "\\KARTE.MAP");
    EXPECT_EQ(loaded[1], "c.chr");
}

// The user's own files beside a profile are the user's, whatever they are
// called.
TEST_F(ProfileTest, AProfilesSaveLeavesTheFilesBesideIt) {
    vyx::testing::PutFilesLikeTemporaries(folder.Path());
    CProfile profile("Runeval");
    EXPECT_TRUE(profile.WriteProfileString("Directories", "Install", "/home/hans/Install"));
    EXPECT_EQ(vyx::testing::FilesLikeTemporariesLost(folder.Path()), std::vector<std::string>{});
}

// A profile an earlier version marked as written in the system's bytes
// held its backslashes as the separators of Windows-era paths (a map link
// followed) or, in a later one, as a character of a name: each value still
// names the file it named, and saved again it goes on doing so.
TEST_F(ProfileTest, AnEarlierMarkedProfilesPathsNameTheFilesTheyNamed) {
    const std::filesystem::path saved = folder.Path() / "Install" / "Map" / "Saved";
    std::filesystem::create_directories(saved);
    std::ofstream(saved / "Saltmere Keep.map") << "keep";
    std::ofstream(folder.Path() / "Molch\\Feuer.map") << "a name with a backslash";
    const std::string root = folder.Path().string();
    std::ofstream(folder.Path() / "Cartolin.ini", std::ios::binary)
        << "; encoding=UTF-8\n[Recent File List]\nFile1=" << root
        << "/Install\\map\\Saved\\Saltmere Keep.map\nFile2=" << root << "/Molch\\Feuer.map\n";
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "as the earlier version wrote it" : "as this one saved it");
        CProfile profile("Cartolin");
        CRecentFileList recent(profile);
        recent.ReadList();
        ASSERT_EQ(recent.GetSize(), 2);
        EXPECT_TRUE(vyx::SameFile(recent[0], vyx::ProgramPath(saved / "Saltmere Keep.map")));
        EXPECT_TRUE(vyx::SameFile(recent[1], vyx::ProgramPath(folder.Path() / "Molch\\Feuer.map")));
        recent.WriteList();
    }
}

TEST(TimeTest, FormatsInEnglish) {
    CTime t(2026, 3, 7, 15, 4, 9);
    EXPECT_EQ(t.Format("%m/%d/%Y, %I:%M:%S %p"), "03/07/2026, 03:04:09 PM");
    EXPECT_EQ(t.Format("%A %a %B %b %y %H %#d"), "Saturday Sat March Mar 26 15 7");
    EXPECT_EQ(CTime(2026, 1, 1, 0, 0, 0).Format("%I %p"), "12 AM");
    CTime::SetClock([] { return std::time_t{1000}; });
    EXPECT_EQ(CTime::GetCurrentTime().GetTime(), 1000);
    CTime::SetClock({});
    SetTickClock([] { return DWORD{33}; });
    EXPECT_EQ(GetTickCount(), 33u);
    SetTickClock({});
}

TEST(RandomTest, IsTheClassic15BitGenerator) {
    srand(1);
    // The first values of the classic generator seeded with 1.
    EXPECT_EQ(rand(), 41);
    EXPECT_EQ(rand(), 18467);
    EXPECT_EQ(rand(), 6334);
    vyx::SeedRandom(1);
    EXPECT_EQ(rand(), 41);
    vyx::ScriptRandom({5, 32768 + 3});
    EXPECT_EQ(rand(), 5);
    EXPECT_EQ(rand(), 3);
    EXPECT_EQ(vyx::ScriptedRandomLeft(), 0u);
    EXPECT_EQ(rand(), 18467); // back to the sequence
    for (int i = 0; i < 1000; ++i) {
        int r = rand();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, VYX_RAND_MAX);
    }
}

TEST(MessageBoxTest, CaptionDefaultsToTheProgramTitleAndAnswersAreScripted) {
    vyx::SetProgramTitle("Runeval");
    ScriptedMessageBoxes boxes;
    boxes.Expect("Delete this character?", IDNO).ExpectContaining("saved under", IDOK);
    EXPECT_EQ(VyxMessageBox("Delete this character?", "Verify Delete", MB_YESNO | MB_DEFBUTTON2),
              IDNO);
    EXPECT_EQ(AfxMessageBox("Your character has been saved under the name of: X"), IDOK);
    ASSERT_EQ(boxes.History().size(), 2u);
    EXPECT_EQ(boxes.History()[0].caption, "Verify Delete");
    EXPECT_EQ(boxes.History()[1].caption, "Runeval");
    EXPECT_EQ(vyx::DefaultButtonResult(MB_YESNO | MB_DEFBUTTON2), IDNO);
    EXPECT_EQ(vyx::DefaultButtonResult(MB_YESNOCANCEL), IDYES);
}

// A box no test scripted, asked once more than scripted or another than the
// one scripted, fails the test and is answered with the answer that asks
// nothing again: code that asks until it is given up on ends.
TEST(MessageBoxTest, ABoxNoTestScriptedFailsTheTestAndAsksNothingAgain) {
    struct Case {
        UINT type;
        int answer;
    };
    const Case cases[] = {{MB_RETRYCANCEL, IDCANCEL},
                          {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDABORT},
                          {MB_YESNOCANCEL, IDCANCEL},
                          {MB_YESNO, IDNO},
                          {MB_OK, IDOK}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ScriptedMessageBoxes boxes;
        boxes.Expect("Try again?", IDRETRY);
        int answer = 0;
        EXPECT_EQ(AfxMessageBox("Try again?", c.type), IDRETRY);
        EXPECT_NONFATAL_FAILURE(answer = AfxMessageBox("Try again?", c.type),
                                "unexpected message box");
        EXPECT_EQ(answer, c.answer);
        boxes.Expect("Something else", IDRETRY);
        EXPECT_NONFATAL_FAILURE(answer = AfxMessageBox("Try again?", c.type),
                                "where \"Something else\" was expected");
        EXPECT_EQ(answer, c.answer);
    }
}

TEST(TimeTest, TimeOfDayHasAMillisecondPartAndATestClock) {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    EXPECT_LT(now.wMilliseconds, 1000);
    EXPECT_GE(now.wYear, 2020);
    SetLocalTimeClock([] {
        SYSTEMTIME fixed{};
        fixed.wMilliseconds = 417;
        return fixed;
    });
    GetLocalTime(&now);
    EXPECT_EQ(now.wMilliseconds, 417);
    SetLocalTimeClock({});
}
