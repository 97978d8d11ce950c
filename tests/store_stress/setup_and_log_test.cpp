// What a stress run could not write is said, never judged: a set-up whose
// disk takes no profile says so and asks nothing, and a program whose log
// line the disk refuses says so and stops, as a kill there would stop it.

#include "platform/testing/full_disk.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/temp_folder.h"
#include "tools/store_stress/log_file.h"
#include "tools/store_stress/programs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using ::testing::HasSubstr;

TEST(StressSetup, AProfileTheDiskRefusesIsSaidAndNothingIsAsked) {
    const TempFolder root("stress-setup");
    const std::string profileBefore = std::getenv("VYX_PROFILE_DIR");
    const ScriptedMessageBoxes boxes; // a box asked for fails the test
    ::testing::internal::CaptureStderr();
    int status = 0;
    {
        const FullDisk full;
        status = stress::Setup(root.Path());
    }
    const std::string said = ::testing::internal::GetCapturedStderr();
    ::setenv("VYX_PROFILE_DIR", profileBefore.c_str(), 1);
    EXPECT_EQ(status, 1);
    EXPECT_THAT(said, HasSubstr("store_stress: the profile " + (root / "profile").string()));
    EXPECT_THAT(said, HasSubstr("could not be written"));
}

TEST(StressLogDeathTest, ALogTheSystemRefusesEndsTheProgramSayingWhy) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A disk that takes no byte, and a log whose folder is not there. The
    // threadsafe death test runs the test again in a process that ends
    // inside it, so the test makes no folder: one made would be left.
    EXPECT_EXIT(stress::Log("/dev/full").Line({"S", "1"}),
                ::testing::ExitedWithCode(stress::kLogUnwrittenStatus),
                "store_stress: the log /dev/full could not be written: No space left on device");
    const std::string gone = "/proc/self/gone/work-1.log";
    EXPECT_EXIT(
        stress::Log(gone).Line({"S", "1"}), ::testing::ExitedWithCode(stress::kLogUnwrittenStatus),
        "store_stress: the log .*/gone/work-1.log could not be written: No such file or directory");
}
