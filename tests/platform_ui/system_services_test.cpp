// The system services of the main screen's commands: version
// information, media commands and the program's icon.

#include "platform/core/message_box.h"
#include "platform/core/paths.h"
#include "platform/testing/main/test_app.h"
#include "platform/testing/recorded_system_services.h"
#include "platform/testing/test_driver.h"
#include "platform/ui/dialog.h"
#include "platform/ui/media_control.h"
#include "platform/ui/picture_resources.h"
#include "platform/ui/program_start.h"
#include "platform/ui/version_info.h"

#include <gtest/gtest.h>

#include <QLabel>

#include <filesystem>

namespace {

// The key "040904b0" joins the language 0409, US English, with the code page 04b0, Unicode. There
// is no LegalCopyright entry, and the test of the system calls relies on that to see a query fail.
vyx::VersionResource SampleResource() {
    vyx::VersionResource resource;
    resource.fileVersion[0] = 1;
    resource.fileVersion[2] = 5;
    resource.stringFileInfo["040904b0"]["FileDescription"] = "Thalondar Runeval";
    resource.stringFileInfo["040904b0"]["FileVersion"] = "Version 1.05";
    return resource;
}

// Follows the order a program has to keep: ask for the size, fetch a block of that size, then
// query values in the block.
TEST(VersionInfoTest, TheRunningProgramsResourceIsReadThroughTheSystemsCalls) {
    TestApp();
    vyx::RegisterVersionResource(SampleResource());
    const CString self = vyx::ProgramFilePath();
    // Starts at a value other than zero, so that the check below proves the call wrote to it.
    DWORD handle = 7;
    const DWORD size = GetFileVersionInfoSize(self.c_str(), &handle);
    EXPECT_EQ(handle, 0u);
    ASSERT_GT(size, 0u);
    std::vector<char> block(size);
    ASSERT_TRUE(GetFileVersionInfo(self.c_str(), handle, size, block.data()));
    // A query sets this to point into the block, so the block must outlive each use of the text.
    void* text = nullptr;
    UINT length = 0;
    ASSERT_TRUE(
        VerQueryValue(block.data(), "\\StringFileInfo\\040904b0\\FileDescription", &text, &length));
    EXPECT_STREQ(static_cast<const char*>(text), "Thalondar Runeval");
    // The length counts the closing null: 17 characters and 1 make 18.
    EXPECT_EQ(length, 18u);
    ASSERT_TRUE(
        VerQueryValue(block.data(), "\\StringFileInfo\\040904b0\\FileVersion", &text, &length));
    EXPECT_STREQ(static_cast<const char*>(text), "Version 1.05");
    EXPECT_FALSE(
        VerQueryValue(block.data(), "\\StringFileInfo\\040904b0\\LegalCopyright", &text, &length));
    // Too small a buffer is refused.
    EXPECT_FALSE(GetFileVersionInfo(self.c_str(), handle, size - 1, block.data()));
    // Another file has no resource.
    EXPECT_EQ(GetFileVersionInfoSize("/bin/sh", &handle), 0u);

    OSVERSIONINFO os;
    ASSERT_TRUE(GetVersionEx(&os));
    EXPECT_NE(os.dwPlatformId, VER_PLATFORM_WIN32s);
    EXPECT_EQ(os.dwMajorVersion, 4u);
}

// The double hides the registered resource only while it lives. Its scope ends before the last
// check, which finds the resource again without a new registration.
TEST(VersionInfoTest, TheDoubleCanLeaveTheProgramWithoutABlock) {
    TestApp();
    vyx::RegisterVersionResource(SampleResource());
    {
        // The empty optional stands for a program without version information; the second argument
        // is the platform that GetVersionEx then reports.
        vyx::test::ScriptedVersionInfo none(std::nullopt, VER_PLATFORM_WIN32s);
        DWORD handle = 0;
        EXPECT_EQ(GetFileVersionInfoSize(vyx::ProgramFilePath().c_str(), &handle), 0u);
        OSVERSIONINFO os;
        GetVersionEx(&os);
        EXPECT_EQ(os.dwPlatformId, VER_PLATFORM_WIN32s);
    }
    DWORD handle = 0;
    EXPECT_GT(GetFileVersionInfoSize(vyx::ProgramFilePath().c_str(), &handle), 0u);
}

TEST(MediaControlTest, CommandsKeepTheirPathsWholeInTheRecordingDouble) {
    vyx::test::RecordedMediaCommands media;
    // The answer is scripted in capitals and the command sent in lower case, so the match has to
    // ignore case. A command without a scripted answer, such as the play below, returns 0.
    media.Answer("open", "AVIVIDEO", 263);
    EXPECT_EQ(vyx::SendMediaCommand("open", "avivideo"), 263u);
    EXPECT_EQ(vyx::SendMediaCommand("play", "/movies/a tour.avi", {"fullscreen"}), 0u);
    ASSERT_EQ(media.Commands().size(), 2u);
    EXPECT_EQ(media.Commands()[1].verb, "play");
    // The blank in the path must not split it: target and flags are kept apart and never joined
    // into one command string.
    EXPECT_EQ(media.Commands()[1].target, "/movies/a tour.avi");
    EXPECT_EQ(media.Commands()[1].flags, std::vector<CString>{"fullscreen"});
}

// No double is installed here, so the commands reach the real service. A missing file and an
// unknown verb have different errors, while PlayVideoFullScreen reduces the failure to false.
TEST(MediaControlTest, TheSystemsServiceKnowsTheVideoDeviceAndRefusesMissingFiles) {
    TestApp();
    EXPECT_EQ(vyx::SendMediaCommand("open", "avivideo"), vyx::kMediaOk);
    EXPECT_EQ(vyx::SendMediaCommand("close", "avivideo"), vyx::kMediaOk);
    EXPECT_EQ(vyx::SendMediaCommand("play", "/no/such/tour.avi", {"fullscreen"}),
              vyx::kMediaFileNotFound);
    EXPECT_EQ(vyx::SendMediaCommand("dance", "avivideo"), vyx::kMediaUnrecognised);
    EXPECT_FALSE(vyx::PlayVideoFullScreen("/no/such/tour.avi"));
}

constexpr UINT kIconDialog = 9301;
// Registered during static initialisation, so that the dialog can be created by its number alone.
// With SS_ICON, the text "#128" is not shown but names the icon resource by number. The static has
// the id -1 because nothing addresses it.
const vyx::DialogTemplateRegistrar
    iconDialog({kIconDialog,
                "Icon",
                0,
                0,
                100,
                60,
                WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                "MS Sans Serif",
                8,
                {
                    {-1, "STATIC", "#128", 11, 17, 20, 20, WS_CHILD | WS_VISIBLE | SS_ICON},
                    {IDOK, "BUTTON", "OK", 50, 7, 40, 14, WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON},
                }});

TEST(IconTest, TheProgramsIconShowsInAnIconStatic) {
    TestApp();
    const QImage icon = vyx::IconResourceImage(vyx::kProgramIcon);
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.size(), QSize(32, 32));
    // One corner and the centre are enough to show that the icon's mask became alpha: 0 is fully
    // transparent, 255 opaque.
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0); // transparent around the gem
    EXPECT_EQ(qAlpha(icon.pixel(16, 16)), 255);
    // An unknown number gives a null image, not a substitute picture.
    EXPECT_TRUE(vyx::IconResourceImage(4242).isNull());

    CDialog dialog(kIconDialog);
    ASSERT_TRUE(dialog.Create(kIconDialog));
    // The icon static is the dialog's only QLabel. The count is asserted first, since the next
    // check indexes the list.
    const auto labels = dialog.GetSafeHwnd()->findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0]->pixmap().size(), QSize(32, 32));
    // Create made a modeless window, so the test has to end it itself.
    dialog.DestroyWindow();
}

} // namespace
