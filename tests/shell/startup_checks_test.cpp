/*
 * Tests the checks made at program start: whether the display will do, whether the two program
 * folders exist, which copy of a bitmap is used, and how a rectangle is doubled. The display tests
 * install a made-up mode list and script the message box answers before calling CheckDisplay, then
 * compare its result and its switched flag with what the fake display recorded. The folder tests
 * work on real directories in a temporary tree that is built and removed around each test. In both
 * groups TRUE means that startup goes on and FALSE that it stops.
 */
#include "shell/startup_checks.h"

#include "kit/program_services.h"

#include "fake_display_modes.h"
#include "platform/core/paths.h"
#include "platform/testing/scripted_message_boxes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace {

const char* const kNoUsableModeStart = "This program requires a resolution of at least 800x600";
const char* const kSwitchOffer640 =
    "The current display resolution is 640x480.\n\n"
    "This program requires a resolution of at least 800x600 with 256 colors or more.\n\n"
    "We can temporarily set your display to this resolution just for the time this program "
    "is running.\n\n"
    "Is it OK to switch to this resolution?";
const char* const kUnsupported640 =
    "The current display resolution is 640x480.\n\n"
    "This program is running under an unsupported display resolution.\n\n"
    "A supported resolution is 800x600 or higher with 256 colors or more.\n\n"
    "This program's windows will probably not appear correct under the current resolution.\n\n"
    "Press Alt+F4 if you wish to exit from the main menu.";

// One desktop lies below the 800 pixel minimum width and the other exactly on it.
const CRect kDesktop640(0, 0, 640, 480);
const CRect kDesktop800(0, 0, 800, 600);

// Neither mode qualifies: the first is too narrow, and the second has 4 bits, or 16 colors, where
// 256 are needed. The question comes up even though the desktop itself is 800 wide. Yes means
// exit, so it gives FALSE.
TEST(DisplayCheck, NoUsableModeAsksWhetherToExit) {
    for (int answer : {IDYES, IDNO}) {
        InstalledDisplayModes modes({{640, 480, 8, true}, {1024, 768, 4, true}});
        ScriptedMessageBoxes boxes;
        boxes.ExpectContaining(kNoUsableModeStart, answer);
        BOOL switched = FALSE;
        EXPECT_EQ(CheckDisplay(&kDesktop800, FALSE, switched), answer == IDYES ? FALSE : TRUE);
        EXPECT_FALSE(switched);
        EXPECT_EQ(boxes.History()[0].type, static_cast<UINT>(MB_YESNO));
    }
}

// The 640x480 mode comes first in the list but is passed over as too narrow. 800x600 at 8 bits,
// which is 256 colors, just meets both limits.
TEST(DisplayCheck, NarrowDesktopOffersFirstModeThatPassesAndSwitchesOnYes) {
    InstalledDisplayModes modes({{640, 480, 8, true}, {800, 600, 8, true}});
    ScriptedMessageBoxes boxes;
    boxes.Expect(kSwitchOffer640, IDYES);
    BOOL switched = FALSE;
    EXPECT_TRUE(CheckDisplay(&kDesktop640, FALSE, switched));
    EXPECT_TRUE(switched);
    ASSERT_EQ(modes.fake->switchedTo.size(), 1u);
    EXPECT_EQ(modes.fake->switchedTo[0].first, 800u);
    // Switched for this run only: nothing goes to the stored settings.
    EXPECT_EQ(modes.fake->switchFlags[0], 0u);
}

// Refusing the switch doesn't stop the program: the notice follows as a second box, and the result
// is still TRUE with the display untouched.
TEST(DisplayCheck, NarrowDesktopRefusedSwitchShowsNoticeAndGoesOn) {
    InstalledDisplayModes modes({{800, 600, 8, true}});
    ScriptedMessageBoxes boxes;
    boxes.Expect(kSwitchOffer640, IDNO).Expect(kUnsupported640, IDOK);
    BOOL switched = FALSE;
    EXPECT_TRUE(CheckDisplay(&kDesktop640, FALSE, switched));
    EXPECT_FALSE(switched);
    EXPECT_TRUE(modes.fake->switchedTo.empty());
}

// List order decides, not closeness to 800x600. The search ends at the first mode that passes, so
// 1024 is the only width tested.
TEST(DisplayCheck, WiderModeListedFirstIsTheOneOffered) {
    InstalledDisplayModes modes({{1024, 768, 8, true}, {800, 600, 8, true}});
    ScriptedMessageBoxes boxes;
    boxes.Expect(kSwitchOffer640, IDYES);
    BOOL switched = FALSE;
    EXPECT_TRUE(CheckDisplay(&kDesktop640, FALSE, switched));
    ASSERT_EQ(modes.fake->switchedTo.size(), 1u);
    EXPECT_EQ(modes.fake->switchedTo[0].first, 1024u);
    EXPECT_EQ(modes.fake->tested, std::vector<DWORD>{1024u});
}

// Both modes are large and deep enough, so each is tried in list order, but their last flag makes
// the trial fail. With nothing to switch to, the offer is left out and only the notice appears.
TEST(DisplayCheck, NoModePassingTheTestGivesOnlyTheNotice) {
    InstalledDisplayModes modes({{1024, 768, 8, false}, {800, 600, 16, false}});
    ScriptedMessageBoxes boxes;
    boxes.Expect(kUnsupported640, IDOK);
    BOOL switched = FALSE;
    EXPECT_TRUE(CheckDisplay(&kDesktop640, FALSE, switched));
    EXPECT_FALSE(switched);
    EXPECT_EQ(modes.fake->tested, (std::vector<DWORD>{1024u, 800u}));
}

TEST(DisplayCheck, DesktopsThatPassWithoutAQuestion) {
    // Exactly 800 wide at any depth, an unreadable desktop, and an empty one.
    const CRect empty(0, 0, 0, 0);
    // The cast gives all three entries the type const CRect*; with a bare nullptr the list's type
    // could not be deduced.
    for (const CRect* desktop : {&kDesktop800, static_cast<const CRect*>(nullptr), &empty}) {
        InstalledDisplayModes modes({{800, 600, 8, true}, {640, 480, 4, true}});
        ScriptedMessageBoxes boxes;
        BOOL switched = FALSE;
        EXPECT_TRUE(CheckDisplay(desktop, FALSE, switched));
        EXPECT_FALSE(switched);
        // An empty record shows that no search for a mode was started, although the list holds one
        // that would qualify.
        EXPECT_TRUE(modes.fake->tested.empty());
    }
}

// With an empty mode list and TRUE as the second argument, no switch can be offered, so the user
// is asked to change the resolution by hand. No leads to the notice and goes on; Yes returns FALSE
// after that single question.
TEST(DisplayCheck, HostWithoutModeListAsksToAdjust) {
    InstalledDisplayModes modes({});
    ScriptedMessageBoxes boxes;
    boxes.ExpectContaining("Please adjust your resolution", IDNO).Expect(kUnsupported640, IDOK);
    BOOL switched = FALSE;
    EXPECT_TRUE(CheckDisplay(&kDesktop640, TRUE, switched));
    EXPECT_NE(boxes.History()[0].text.Find("640x480"), -1);

    boxes.ExpectContaining("Please adjust your resolution", IDYES);
    EXPECT_FALSE(CheckDisplay(&kDesktop640, TRUE, switched));
}

TEST(ProgramFolders, TrailingBackslashLosesOneCharacter) {
    EXPECT_EQ(DropTrailingBackslash("C:\\Runeval\\"), "C:\\Runeval");
    // Only one character goes, so a doubled backslash still leaves one at the end.
    EXPECT_EQ(DropTrailingBackslash("C:\\Runeval\\\\"), "C:\\Runeval\\");
    EXPECT_EQ(DropTrailingBackslash("C:\\Runeval"), "C:\\Runeval");
    EXPECT_EQ(DropTrailingBackslash(""), "");
}

// Gives each test its own tree with an install and a cd folder, each holding an empty Bitmaps
// folder. Random numbers in the root's name keep runs from sharing files.
class FolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device random;
        m_root = std::filesystem::temp_directory_path() /
                 ("vyx-shell-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(m_root / "install" / "Bitmaps");
        std::filesystem::create_directories(m_root / "cd" / "Bitmaps");
    }
    void TearDown() override {
        std::error_code error;
        // The error_code overload reports a failed removal through its argument instead of
        // throwing out of the teardown.
        std::filesystem::remove_all(m_root, error);
    }
    CString Install() const { return vyx::ProgramPath(m_root / "install"); }
    CString Cd() const { return vyx::ProgramPath(m_root / "cd"); }
    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // next check looks for it.
    void Touch(const std::filesystem::path& path) { std::ofstream(path) << "x"; }

    std::filesystem::path m_root;
};

TEST_F(FolderTest, EmptyFolderValueGivesTheInstallationMessage) {
    // One value is empty in each pair while the other names an existing folder, so either one
    // alone must bring up the message.
    for (auto [install, cd] : {std::pair(Install(), CString()), std::pair(CString(), Cd())}) {
        ScriptedMessageBoxes boxes;
        boxes.Expect("The Runeval has not been properly installed on this computer.\n\n"
                     "Please run the Runeval installation program again.");
        EXPECT_FALSE(CheckProgramFolders(install, cd));
        EXPECT_EQ(boxes.History()[0].type, static_cast<UINT>(MB_OK | MB_ICONSTOP));
    }
}

TEST_F(FolderTest, MissingFolderGivesTheMovedMessage) {
    // This path is never created. It is tried in each position beside an existing folder, and the
    // message differs from the one for an empty value.
    const CString gone = Install() + "\\gone";
    for (auto [install, cd] : {std::pair(gone, Cd()), std::pair(Install(), gone)}) {
        ScriptedMessageBoxes boxes;
        boxes.ExpectContaining("has not been properly installed or has been moved");
        EXPECT_FALSE(CheckProgramFolders(install, cd));
    }
    ScriptedMessageBoxes none;
    EXPECT_TRUE(CheckProgramFolders(Install(), Cd()));
}

// The steps build on each other: no file gives the bare name, a CD copy gives the CD path, and an
// installed copy then wins with the CD copy still there. Creating the installed file earlier would
// hide the CD step.
TEST_F(FolderTest, ResolveBitmapPathPrefersInstalledFolderThenCdThenBareName) {
    EXPECT_EQ(ResolveBitmapPathIn(Install(), Cd(), "Title.bmp"), "Title.bmp");
    Touch(m_root / "cd" / "Bitmaps" / "Title.bmp");
    EXPECT_EQ(ResolveBitmapPathIn(Install(), Cd(), "Title.bmp"), Cd() + "\\Bitmaps\\Title.bmp");
    Touch(m_root / "install" / "Bitmaps" / "Title.bmp");
    EXPECT_EQ(ResolveBitmapPathIn(Install(), Cd(), "Title.bmp"),
              Install() + "\\Bitmaps\\Title.bmp");
}

// All four edges are doubled, so the position moves along with the size: left 1 becomes 2, top -2
// becomes -4, and the width grows from 29 to 58.
TEST(Placement, DoubleRectDoublesInPlaceAndReturnsACopy) {
    CRect rect(1, -2, 30, 45);
    CRect copy = DoubleRect(rect);
    EXPECT_EQ(rect, CRect(2, -4, 60, 90));
    EXPECT_EQ(copy, rect);
}

} // namespace
