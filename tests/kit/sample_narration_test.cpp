// The narration the build writes into the sample CD folder: every frame the
// loader asks for, and scripts the player can read, one entry per sound.

#include "kit/narration_player.h"
#include "kit/narrator_frames.h"
#include "kit_fakes.h"
#include "platform/testing/test_folders.h"

#include "platform/core/paths.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Ends with a slash because the file names are appended to it directly.
const CString kWizard = vyx::testing::ProgramBuildFolder() + "/sample/CD/Wizard/";

// Works out a sound's length from its size, taking the first 44 bytes as the header and the rest
// as samples. With 44100 bytes of samples at 22050 bytes a second, the result is 2000. An
// unreadable or shorter file gives -1, which the caller's check for more than 1000 catches.
int WaveMillis(const CString& path) {
    std::vector<BYTE> bytes;
    if (!vyx::ReadWholeFile(path, bytes) || bytes.size() < 44)
        return -1;
    // WAV files store numbers with the low byte first, so the value is put together byte by byte.
    auto get32 = [&](std::size_t at) {
        return static_cast<int>(bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) |
                                (bytes[at + 3] << 24));
    };
    // Offset 28 of the header holds the bytes per second. The product is taken in 64 bits, as a
    // 32-bit int would overflow above about 2.1 million bytes of samples.
    return static_cast<int>(static_cast<long long>(bytes.size() - 44) * 1000 / get32(28));
}

} // namespace

TEST(SampleNarration, EveryFrameIsAn8BitPictureWithATransparentFirstPixel) {
    if (!vyx::FolderExists(kWizard))
        GTEST_SKIP() << "the sample data is not built";
    CNarratorFrames frames;
    frames.LoadNarratorFrames(kWizard); // a missing file would show a message box
    int total = 0;
    for (int set = 0; set < kNarratorSetCount; ++set) {
        total += frames.FrameCount(set);
        for (int i = 0; i < frames.FrameCount(set); ++i) {
            DibBlock frame = frames.Frame(set, i);
            IndexedPixels pixels;
            // Stops the test on a frame that cannot be decoded, since the checks below read
            // through the pointers it fills in.
            ASSERT_TRUE(FindIndexedPixels(frame.data, frame.size, pixels)) << set << "/" << i;
            EXPECT_EQ(pixels.width, 75);
            EXPECT_GE(pixels.height, 90);
            EXPECT_LE(pixels.height, 100);
            int opaque = 0;
            // Rows are stepped by the stride, not the width: a DIB row is padded to a multiple of
            // 4 bytes, so 75 pixels take 76. A pixel that differs from the first one counts as
            // drawn.
            for (int y = 0; y < pixels.height; ++y)
                for (int x = 0; x < pixels.width; ++x)
                    opaque += pixels.bits[y * pixels.stride + x] != pixels.bits[0];
            // The player has a fixed number of records for saved pixels, so a frame must not draw
            // more than that.
            EXPECT_LE(opaque, CNarrationPlayer::kSavedPixelRecords);
        }
    }
    EXPECT_EQ(total, 370);
}

TEST(SampleNarration, ScriptsHaveAnEntryPerSoundLastingAsLongAsTheSound) {
    if (!vyx::FolderExists(kWizard))
        GTEST_SKIP() << "the sample data is not built";
    struct Case {
        const char* script;
        int sounds;
        int firstSound;
    };
    // The intro's five entries go with Final1.WAV to Final5.WAV, and the other script's single
    // entry with Final6.WAV.
    for (const Case& c : {Case{"Intro.Spt", 5, 1}, Case{"ScriptVw.Spt", 1, 6}}) {
        CArrayOfArrays script;
        ASSERT_TRUE(script.OnOpenDocument(kWizard + c.script)) << c.script;
        ASSERT_EQ(script.GetEntryCount(), c.sounds) << c.script;
        for (int e = 0; e < c.sounds; ++e) {
            CString sound;
            sound.Format("Final%d.WAV", c.firstSound + e);
            int soundMillis = WaveMillis(kWizard + sound);
            ASSERT_GT(soundMillis, 1000) << sound.str();
            int stepMillis = 0;
            for (int s = 0; s < script.GetStepCount(e); ++s) {
                NarratorGesture gesture = GestureForCode(script.GetStep(e, s)->m_nCode);
                // A negative set would mean a code without frames, so the test stops before the
                // value is cast and used for a lookup.
                ASSERT_GE(gesture.set, 0) << "every step ends";
                // Each frame is counted as 67 ms, so a gesture of 15 frames lasts 1005 ms.
                stepMillis += NarratorSetFrameCount(static_cast<NarratorSet>(gesture.set)) * 67;
            }
            // The gestures may end up to 100 ms before the sound or run up to 6 seconds past it.
            // For a sound of 10000 ms that allows 9900 to 16000.
            EXPECT_GE(stepMillis, soundMillis - 100) << sound.str();
            EXPECT_LE(stepMillis, soundMillis + 6000) << sound.str();
        }
    }
}

// The picture shown last stays on the main screen when a narration ends, and
// on a loaded machine the ticks come late and skip pictures: whatever their
// pace, both narrations end on a picture that draws nothing, so no speck of
// the narrator is left on the scroll.
TEST(SampleNarration, TheMainScreensNarrationsEndWithNothingOfTheNarratorLeft) {
    if (!vyx::FolderExists(kWizard))
        GTEST_SKIP() << "the sample data is not built";
    CNarratorFrames frames;
    // The frames are loaded once and shared by the players below, which get a pointer to them.
    // They must outlive each player.
    frames.LoadNarratorFrames(kWizard);
    struct Case {
        const char* script;
        int sounds;
        int firstSound;
    };
    for (const Case& c : {Case{"Intro.Spt", 5, 1}, Case{"ScriptVw.Spt", 1, 6}}) {
        // With pictures of 67 ms, a tick every 33 ms can meet each of them, while one every 400 ms
        // moves on by about six at a time.
        for (int period : {33, 90, 140, 250, 400}) {
            SCOPED_TRACE(testing::Message() << c.script << ", a tick every " << period << " ms");
            // Each run gets a new host and player, so nothing carries over from the previous pace.
            FakeHost host;
            CNarrationPlayer player(host);
            long long now = 0;
            player.SetFrameSets(&frames);
            // The player reads the test's own clock, held by reference, so adding to now moves its
            // time. It starts at 100 seconds, and a now of 1320 reads as 101 seconds and 320 ms.
            player.SetClock([&now] {
                return NarrationTime{100 + now / 1000, static_cast<int>(now % 1000)};
            });
            player.SetBackgroundHeight(600);
            player.CreateSavedPixels();
            player.m_strScriptPath = kWizard + c.script;
            // The sounds are added in the order of the script's entries, as entry and sound belong
            // together by position.
            for (int s = 0; s < c.sounds; ++s) {
                CString sound;
                sound.Format("Final%d.WAV", c.firstSound + s);
                player.m_saSounds.Add(kWizard + sound);
            }
            ASSERT_TRUE(player.StartNarration());
            // The limit of ten simulated minutes turns a narration that never finishes into a
            // failed check instead of an endless loop.
            while (player.m_bNarrating && now < 600000) {
                now += period;
                player.Tick();
            }
            ASSERT_FALSE(player.m_bNarrating) << "the narration ends";
            IndexedPixels last;
            // The player still holds its last frame after the narration has ended, and that is the
            // picture examined here.
            ASSERT_TRUE(
                FindIndexedPixels(player.m_currentFrame.data, player.m_currentFrame.size, last));
            int drawn = 0;
            for (int y = 0; y < last.height; ++y)
                for (int x = 0; x < last.width; ++x)
                    drawn += last.bits[y * last.stride + x] != last.bits[0];
            EXPECT_EQ(drawn, 0) << "pixels of the narrator left";
        }
    }
}
