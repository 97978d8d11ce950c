/*
 * Drives the narration player by hand and checks what it shows, plays and writes into the
 * background. The fixture joins the player to a recording host, frame sets in memory and a clock
 * the test sets, so a test saves a script, starts the narration and ticks at chosen milliseconds.
 * Frames follow that clock and not the number of ticks. A derived fixture adds a small background
 * and a current frame; its tests place the figure, draw it, stop and compare the picture's bytes.
 */
#include "kit/narration_player.h"

#include "kit_fakes.h"

#include "platform/core/paths.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Gesture codes as a script step holds them, which are not the set indices such as kSetWTK that
// the frames are filed under.
constexpr int kTalk = 13;        // WTK
constexpr int kStand = 10;       // WIM
constexpr int kExplainBack = 22; // WEX reversed

class PlayerTest : public ::testing::Test {
protected:
    // The player is built on the host, so the host must be declared before it. The clock starts at
    // second 100, which keeps the start of a narration apart from time zero.
    PlayerTest() : player(host) {
        player.SetFrameSets(&frames);
        player.SetClock([this] {
            return NarrationTime{100 + now / 1000, static_cast<int>(now % 1000)};
        });
        player.SetBackgroundHeight(300);
        player.CreateSavedPixels();
        frames.Give(kSetWTK, 5);
        frames.Give(kSetWIM, 3);
        frames.Give(kSetWEX, 4);
    }

    // Writes `script` as the player's script file and gives it `sounds` sounds.
    void UseScript(CArrayOfArrays& script, int sounds) {
        // Goes through a real file, because the player reads its script from m_strScriptPath when
        // the narration starts. Entry i of the script belongs to sound i, so the number of sounds
        // decides how many entries are played.
        CString path = vyx::ProgramPath(folder / "Test.spt");
        ASSERT_TRUE(script.OnSaveDocument(path));
        player.m_strScriptPath = path;
        player.m_saSounds.RemoveAll();
        for (int i = 0; i < sounds; ++i) {
            CString name;
            name.Format("Final%d.WAV", i + 1);
            player.m_saSounds.Add(name);
        }
    }
    // Takes the time since the start of the test, not a step from the last tick, and sets the
    // clock before the player reads it.
    void TickAt(long long millis) {
        now = millis;
        player.Tick();
    }
    // The current frame points into the pictures held by `frames`, so a set must not be given anew
    // while one of its frames is shown.
    int Shown() const { return FakeFrames::Number(player.m_currentFrame); }

    TempFolder folder{"vyx-player"};
    FakeHost host;
    FakeFrames frames;
    CNarrationPlayer player;
    long long now = 0;
};

TEST_F(PlayerTest, FramesFollowWallTimeAndALateTickEndsTheStep) {
    CArrayOfArrays script;
    script.AddEntry();
    script.AddStep(0, kTalk, 10, 20);
    script.AddStep(0, kStand, 10, 20);
    UseScript(script, 1);
    ASSERT_TRUE(player.StartNarration());
    EXPECT_TRUE(host.timerRunning);
    EXPECT_EQ(host.played, std::vector<std::string>{"Final1.WAV"});

    TickAt(10);
    EXPECT_EQ(Shown(), 2) << "the first step starts with the second picture";
    // The times fit a frame period of 67 ms: 201 is three periods, so index 1 becomes 4, the fifth
    // picture. At 270 a fourth period has passed, index 5 is past the set, and the step ends.
    TickAt(201);
    EXPECT_EQ(Shown(), 5) << "201 ms advance three frames at once";
    TickAt(270);
    EXPECT_EQ(player.m_nStep, 1) << "past the end of the set: the next step";
    EXPECT_EQ(Shown(), 5) << "the step that ends keeps its frame";
    TickAt(300);
    EXPECT_EQ(Shown(), 1) << "later steps start from the first picture";
    TickAt(500); // 7 periods: frame 3 of 3 ends the last step
    EXPECT_FALSE(player.m_bNarrating) << "the sounds are used up";
    EXPECT_FALSE(host.timerRunning);
    EXPECT_EQ(player.m_nEntry, 0);
}

TEST_F(PlayerTest, ReverseCodesShowTheSetBackwards) {
    CArrayOfArrays script;
    script.AddEntry();
    script.AddStep(0, kStand, 0, 0); // 3 frames, ends on the tick at 134 ms
    script.AddStep(0, kExplainBack, 0, 0);
    UseScript(script, 1);
    player.StartNarration();
    TickAt(134); // frame index 3: the first step ends, index 0
    TickAt(140);
    EXPECT_EQ(Shown(), 4) << "frame index 0 of a reverse code is the last picture";
    // One period after the step began at 134, the index is 1, which counted back from the end of
    // four pictures is number 3.
    TickAt(201);
    EXPECT_EQ(Shown(), 3);
}

TEST_F(PlayerTest, AnEmptyEntryStallsTheNarrationUntilItIsStopped) {
    CArrayOfArrays script;
    script.AddEntry();
    script.AddStep(0, kStand, 0, 0);
    script.AddEntry(); // no steps
    UseScript(script, 2);
    player.StartNarration();
    TickAt(134); // the step ends: the second sound starts
    EXPECT_EQ(host.played, (std::vector<std::string>{"Final1.WAV", "Final2.WAV"}));
    // The next tick looks for a step in the empty entry and finds none. The timer ends but the
    // narrating flag stays, so the following toggle counts as a stop and silences the sound.
    TickAt(150);
    EXPECT_FALSE(host.timerRunning);
    EXPECT_TRUE(player.m_bNarrating) << "stalled, not stopped";
    EXPECT_FALSE(player.ToggleNarration());
    EXPECT_EQ(host.silenced, 1);
}

TEST_F(PlayerTest, MoreSoundsThanEntriesStartsTheNextSoundAndStalls) {
    CArrayOfArrays script;
    script.AddEntry();
    script.AddStep(0, kStand, 0, 0);
    UseScript(script, 3);
    player.StartNarration();
    // Here there is no second entry at all, so the timer is already gone after the tick that
    // starts the second sound.
    TickAt(134);
    EXPECT_EQ(host.played.size(), 2u);
    EXPECT_FALSE(host.timerRunning);
    EXPECT_TRUE(player.m_bNarrating);
}

TEST_F(PlayerTest, UnknownCodesNeverEndAndEmptySetsEndAtOnce) {
    CArrayOfArrays script;
    script.AddEntry();
    script.AddStep(0, 11, 0, 0); // the lean set has no frames
    script.AddStep(0, 50, 0, 0); // no gesture
    UseScript(script, 1);
    player.StartNarration();
    // An empty set is past its end on the first tick, so the step advances after only 10 ms. Code
    // 50 has no set to run out of and holds its step even after 100 seconds.
    TickAt(10);
    EXPECT_EQ(player.m_nStep, 1);
    TickAt(100000);
    EXPECT_EQ(player.m_nStep, 1);
    EXPECT_TRUE(host.timerRunning);
}

TEST_F(PlayerTest, OnlyAMovedFigureInvalidatesItsOldRectangle) {
    CArrayOfArrays script;
    script.AddEntry();
    script.AddStep(0, kStand, 10, 20);
    script.AddStep(0, kStand, 10, 20);
    script.AddStep(0, kStand, 50, 20);
    UseScript(script, 1);
    player.StartNarration();
    TickAt(10);
    // Script positions count up from the bottom and rectangles down from the top. With a height of
    // 300 and a figure 75 by 100, position (10, 20) gives a bottom of 280 and a top of 180.
    CRect figure(10, 300 - 20 - 100, 85, 280);
    EXPECT_EQ(player.m_rcFigure, figure);
    host.invalidated.clear();
    TickAt(134); // ends step 1, same place for step 2
    TickAt(140);
    EXPECT_EQ(host.invalidated, (std::vector<CRect>{figure, figure}));
    host.invalidated.clear();
    // Step 2 began at index 0 at 134, so its three frames take three periods: 134 + 201 = 335.
    TickAt(335); // ends step 2
    TickAt(340); // step 3 moved: old rectangle, then the new one
    EXPECT_EQ(host.invalidated, (std::vector<CRect>{figure, figure, CRect(50, 180, 125, 280)}));
}

TEST_F(PlayerTest, StartStaysIdleWithoutScriptOrSounds) {
    CArrayOfArrays empty;
    empty.AddEntry();
    UseScript(empty, 1);
    EXPECT_FALSE(player.StartNarration()) << "first entry without steps";

    CArrayOfArrays script;
    script.AddEntry();
    script.AddStep(0, kStand, 0, 0);
    UseScript(script, 0);
    EXPECT_FALSE(player.StartNarration()) << "no sounds";

    player.m_strScriptPath = vyx::ProgramPath(folder / "Missing.spt");
    player.m_saSounds.Add("Final1.WAV");
    ScriptedMessageBoxes boxes;
    boxes.ExpectContaining("");
    EXPECT_FALSE(player.StartNarration());
    EXPECT_FALSE(host.timerRunning);
}

TEST_F(PlayerTest, ASoundThatWillNotPlayIsTriedTenTimesAndSkipped) {
    CArrayOfArrays script;
    script.AddEntry();
    script.AddStep(0, kStand, 0, 0);
    UseScript(script, 1);
    host.failSounds = true;
    // The start still succeeds and the timer runs, so the figure is animated without its sound.
    EXPECT_TRUE(player.StartNarration());
    EXPECT_EQ(host.attempts, 10);
    EXPECT_TRUE(host.timerRunning);
}

// Compose and restore on a small indexed background.
class ComposeTest : public PlayerTest {
protected:
    static constexpr int kWidth = 10, kHeight = 6;
    // The copy of the background is taken before anything is drawn. The tick at 0 makes a frame
    // current, the second picture of the set, so opaque figure pixels have the value 2 against a
    // background of 7.
    ComposeTest() {
        host.background = MakeIndexedDib(kWidth, kHeight, 7);
        original = host.background;
        player.SetBackgroundHeight(kHeight);
        CArrayOfArrays script;
        script.AddEntry();
        script.AddStep(0, kStand, 0, 0);
        UseScript(script, 1);
        player.StartNarration();
        TickAt(0);
    }
    std::vector<BYTE> original;
};

TEST_F(ComposeTest, ComposesOpaquePixelsAndRestoresTheBackgroundExactly) {
    player.SetFigurePosition(2, 1);
    player.DrawNarratorSprite();
    auto& bg = host.background;
    EXPECT_EQ(PixelAt(bg, kWidth, 2, 1), 7) << "the frame's transparent pixel";
    EXPECT_EQ(PixelAt(bg, kWidth, 3, 1), 2);
    EXPECT_EQ(PixelAt(bg, kWidth, 5, 2), 2);
    EXPECT_EQ(PixelAt(bg, kWidth, 6, 2), 7);
    // The 4 by 2 frame has eight pixels, one of them transparent, and only pixels that are
    // overwritten are saved.
    EXPECT_EQ(player.m_nSavedInUse, 7);

    player.SetFigurePosition(4, 3);
    player.DrawNarratorSprite(); // restores the old place first
    EXPECT_EQ(PixelAt(bg, kWidth, 3, 1), 7);
    EXPECT_EQ(PixelAt(bg, kWidth, 5, 3), 2);

    player.StopNarration();
    EXPECT_EQ(bg, original);
}

TEST_F(ComposeTest, ARowOffsetMovesTheFigureOffItsPlace) {
    player.m_nRowOffset = 2;
    player.SetFigurePosition(2, 1);
    player.DrawNarratorSprite();
    EXPECT_EQ(PixelAt(host.background, kWidth, 3, 1), 7);
    EXPECT_EQ(PixelAt(host.background, kWidth, 3, 3), 2);
    player.StopNarration();
    EXPECT_EQ(host.background, original);
}

TEST_F(ComposeTest, AFigureAtTheEdgeIsClippedToTheBackground) {
    // Tries places over or beyond different edges. A write outside the 10 by 6 picture would go
    // into the row padding or past the buffer, and the final comparison includes the padding.
    for (CPoint at : {CPoint(8, 5), CPoint(-2, -1), CPoint(100, 100), CPoint(-50, 2)}) {
        player.SetFigurePosition(at.x, at.y);
        player.DrawNarratorSprite();
    }
    player.SetFigurePosition(8, 5);
    player.DrawNarratorSprite();
    EXPECT_EQ(player.m_nSavedInUse, 1) << "only (9, 5) is opaque and on the background";
    EXPECT_EQ(PixelAt(host.background, kWidth, 9, 5), 2);
    player.StopNarration();
    EXPECT_EQ(host.background, original);
}

TEST_F(ComposeTest, SavedPixelsAreDroppedWithTheBackground) {
    player.SetFigurePosition(0, 0);
    player.DrawNarratorSprite();
    host.background = MakeIndexedDib(kWidth, kHeight, 9); // the window loaded another picture
    // Must come before the stop. Saved pixels belong to the old picture, and restoring them would
    // put its 7s among the 9s of the new one.
    player.DropSavedPixels();
    auto replaced = host.background;
    player.StopNarration();
    EXPECT_EQ(host.background, replaced) << "no byte of the old picture is written into the new";
}

TEST_F(ComposeTest, RecordsLimitTheFigureAndAFlatFrameDrawsNothing) {
    // With room for three records, three of the seven opaque pixels are saved. The exact restore
    // shows that no pixel is drawn without a record.
    player.CreateSavedPixels(3);
    player.SetFigurePosition(0, 0);
    player.DrawNarratorSprite();
    EXPECT_EQ(player.m_nSavedInUse, 3);
    player.StopNarration();
    EXPECT_EQ(host.background, original);

    // The first pixel sets the transparent value, so a frame filled with 5 throughout is
    // transparent everywhere and leaves nothing to save.
    for (auto& frame : frames.m_sets[kSetWIM])
        std::fill(frame.begin() + 40 + 1024, frame.end(), 5);
    player.CreateSavedPixels();
    player.StartNarration();
    TickAt(0);
    player.DrawNarratorSprite();
    EXPECT_EQ(player.m_nSavedInUse, 0);
    EXPECT_EQ(host.background, original);
}

} // namespace
