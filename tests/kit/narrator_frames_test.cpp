/*
 * Checks how the narrator's pictures are named, located and loaded, without touching a disk. The
 * loader takes its files through a replaceable reader function, and the test supplies one that
 * records each path and plays missing or unreadable files. The message boxes are scripted too, so
 * each expected complaint has to be queued before the load starts.
 */
#include "kit/narrator_frames.h"

#include "platform/testing/scripted_message_boxes.h"

#include <gtest/gtest.h>

#include <set>

TEST(NarratorFrames, FileNamesCarryThePrefixAndATwoDigitNumber) {
    EXPECT_EQ(NarratorFrameFileName("C:\\CD\\Wizard\\", "WEN", 10), "C:\\CD\\Wizard\\WEN00010.bmp");
    // The number is padded with zeros to a fixed width, so 9 gives 00009 where 10 gives 00010.
    EXPECT_EQ(NarratorFrameFileName("C:\\CD\\Wizard\\", "WEN", 9), "C:\\CD\\Wizard\\WEN00009.bmp");
}

TEST(NarratorFrames, WizardFolderFollowsTheProfileFlag) {
    EXPECT_EQ(WizardFolderFor("/inst", "/cd", "1"), "/inst\\Wizard\\");
    // The value "10" also selects the install folder, while an empty value falls back to the CD
    // like "0".
    EXPECT_EQ(WizardFolderFor("/inst", "/cd", "10"), "/inst\\Wizard\\");
    EXPECT_EQ(WizardFolderFor("/inst", "/cd", ""), "/cd\\Wizard\\");
    EXPECT_EQ(WizardFolderFor("/inst", "/cd", "0"), "/cd\\Wizard\\");
}

TEST(NarratorFrames, ProgressTextsTruncateTheSinglePrecisionFractions) {
    std::vector<std::string> texts;
    for (const auto& load : kNarratorSetLoads) {
        // A negative progress marks a load that reports nothing. The other loads give 18 texts,
        // matching the 18 progress calls counted in the next test.
        if (load.progress >= 0)
            texts.push_back(SummonProgressText(load.progress).str());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"11%", "23%", "28%", "30%", "33%", "34%", "37%",
                                               "38%", "40%", "42%", "46%", "57%", "67%", "73%",
                                               "75%", "80%", "81%", "87%"}));
}

TEST(NarratorFrames, LoadsEverySetAndStopsASetAtItsFirstMissingFile) {
    CNarratorFrames frames;
    std::set<std::string> missing = {"W\\WTK00007.bmp", "W\\WHR00001.bmp"};
    std::vector<std::string> asked;
    frames.SetFrameReader([&](const CString& path, std::vector<BYTE>& dib) {
        asked.push_back(path.str());
        if (missing.count(path.str()))
            return false;
        // One byte is enough to make a record count as having a picture, since nothing here
        // decodes it.
        dib.assign(1, 0);
        if (path == "W\\WIM00002.bmp")
            dib.clear(); // opened but unreadable
        return true;
    });
    ScriptedMessageBoxes boxes;
    boxes.Expect("Unable to load Wizard image bitmap file: W\\WTK00007.bmp");
    boxes.Expect("Unable to load Wizard image bitmap file: W\\WHR00001.bmp");
    std::vector<float> progress;
    frames.LoadNarratorFrames("W\\", [&](float f) { progress.push_back(f); });

    EXPECT_TRUE(frames.IsLoaded());
    EXPECT_EQ(frames.FrameCount(kSetWAP), 44);
    EXPECT_EQ(frames.FrameCount(kSetWTK), 6);
    EXPECT_EQ(frames.FrameCount(kSetShortWAP), 4);
    EXPECT_EQ(frames.FrameCount(kSetWEN), 37);
    EXPECT_EQ(frames.FrameCount(kSetWHR), 0);
    EXPECT_EQ(frames.FrameCount(kSetLean), 0);
    EXPECT_EQ(frames.FrameCount(kSetHat), 0);
    EXPECT_TRUE(frames.Frame(kSetWIM, 0));
    // File numbers start at 1 and frame indexes at 0, so WIM00002.bmp is frame 1. Its record stays
    // in the set, which keeps the later frames at their indexes.
    EXPECT_FALSE(frames.Frame(kSetWIM, 1)) << "a record without a picture";
    EXPECT_EQ(frames.FrameCount(kSetWIM), 14);
    EXPECT_EQ(progress.size(), 18u);
    EXPECT_EQ(asked.front(), "W\\WAP00001.bmp");

    int total = 0;
    for (int set = 0; set < kNarratorSetCount; ++set)
        total += frames.FrameCount(set);
    // A full load has 370 frames. The two sets that stop early lose 47 between them, leaving 323.
    EXPECT_EQ(total, 370 - 43 - 4);
}
