#pragma once
// The narration player: the narrator figure gestures on a window's
// background picture by a script while the window's sounds play one after
// the other. Every narrating window (wizard pages, picture dialogs, the
// character library, the main screen) keeps one player and lends it a few
// services of its own through INarrationHost.
//
// The figure is composed into the background picture on palette indices:
// each frame pixel that is not the transparent colour (the frame's first
// pixel) replaces the background byte under it, and the replaced bytes are
// kept so that the next compose puts them back first.

#include "kit/narration_script.h"
#include "kit/narrator_frames.h"
#include "platform/core/collections.h"
#include "platform/core/cstring.h"
#include "platform/ui/wintypes.h"

#include <cstddef>
#include <functional>
#include <vector>

// A gesture code of a script step, as the player shows it.
struct NarratorGesture {
    int set = -1;         // a NarratorSet, or -1: the code shows nothing and never ends
    bool reverse = false; // frames from the last to the first
};
NarratorGesture GestureForCode(int code);

// The clock the player steps frames by: whole seconds and milliseconds.
struct NarrationTime {
    long long seconds = 0;
    int millis = 0;
};
NarrationTime CurrentNarrationTime();

// What a narrating window does for its player.
class INarrationHost {
public:
    virtual ~INarrationHost() = default;
    virtual void SetNarrationTimer() = 0;                    // window timer 1 every 33 ms
    virtual void KillNarrationTimer() = 0;                   // window timer 1
    virtual void InvalidateNarration(const CRect* rect) = 0; // null: the whole client area; erases
    // One attempt at playing a sound file asynchronously; false when it failed.
    virtual bool PlayNarrationSound(const CString& path) = 0;
    virtual void SilenceNarration() = 0;
    // The window's background picture (a packed 8-bit DIB) to compose into,
    // or null when it has none.
    virtual BYTE* NarrationBackground(std::size_t& size) = 0;
    virtual void BeginNarrationWait() {}
    virtual void EndNarrationWait() {}
};

// An 8-bit picture's pixel rows inside a packed DIB (bottom row first).
struct IndexedPixels {
    BYTE* bits = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
};
// False unless the block is a whole bottom-up 8-bit DIB.
bool FindIndexedPixels(const BYTE* dib, std::size_t size, IndexedPixels& pixels);

class CNarrationPlayer {
public:
    static constexpr UINT_PTR kTimerId = 1;
    static constexpr UINT kTimerPeriod = 33;
    static constexpr int kFrameMillis = 67;
    static constexpr int kFigureWidth = 75;
    static constexpr int kFigureHeight = 100;
    // Room for every pixel of a 75 by 94 frame, and 100 more.
    static constexpr int kSavedPixelRecords = 75 * 94 + 100;

    // `soundAttempts`: 10 for pages and dialogs, 1 for the main screen.
    explicit CNarrationPlayer(INarrationHost& host, int soundAttempts = 10);
    CNarrationPlayer(const CNarrationPlayer&) = delete;
    CNarrationPlayer& operator=(const CNarrationPlayer&) = delete;

    void SetFrameSets(const INarratorFrameSets* frames) { m_pFrames = frames; }
    void SetClock(std::function<NarrationTime()> clock) { m_clock = std::move(clock); }
    // The figure rectangle a stop leaves behind ((0, 0, 0, 0) unless a host says otherwise).
    void SetRectAfterStop(const CRect& rect) { m_rcAfterStop = rect; }

    // Opens the script path into the script document (the framework reports a failure).
    BOOL LoadScript();
    // Starts (when idle) or stops; returns the narrating flag afterwards.
    BOOL ToggleNarration();
    BOOL StartNarration();
    void StopNarration();
    // The timer tick.
    void Tick();
    // Restores the saved pixels and, while narrating with a frame, composes
    // the current frame into the host's background.
    void DrawNarratorSprite();
    // The background picture was freed or replaced: its saved pixels are void.
    void DropSavedPixels() { m_nSavedInUse = 0; }
    // Allocates the saved-pixel records once for the window.
    void CreateSavedPixels(int count = kSavedPixelRecords);
    void SetBackgroundHeight(int height) { m_nBackgroundHeight = height; }
    void SetFigurePosition(int x, int y) { m_nFigureX = x, m_nFigureY = y; }

    bool HasCurrentFrame() const { return static_cast<bool>(m_currentFrame); }
    bool FrameEverSelected() const { return m_bFrameSelected; }

    // The narration's own data, kept by the host.
    CArrayOfArrays m_script;
    CStringArray m_saSounds;
    CString m_strScriptPath;

    // State.
    BOOL m_bNarrating = FALSE;
    int m_nEntry = 0;
    int m_nStep = 0;
    int m_nSound = 0;
    const CScriptOb* m_pCurrentStep = nullptr;
    int m_nFrame = 0;
    int m_nFramesDone = 0;
    NarrationTime m_start;
    BOOL m_bStepDone = FALSE;
    int m_nLastX = -1;
    int m_nLastY = -1;
    CRect m_rcFigure;
    BOOL m_bRectValid = FALSE;
    int m_nFigureX = 0;
    int m_nFigureY = 0;
    // A window may draw the figure this many pixel rows off the script's place.
    int m_nRowOffset = 0;
    DibBlock m_currentFrame;
    int m_nBackgroundHeight = 0;
    int m_nSavedInUse = 0;

private:
    struct SavedPixel {
        std::size_t offset = 0;
        BYTE value = 0;
    };

    void PlaySoundAt(int index);
    void EndTimer(); // the script ran out: stop ticking, keep the figure
    NarrationTime Now() const { return m_clock ? m_clock() : CurrentNarrationTime(); }
    void SelectFrame(const CScriptOb& step);

    INarrationHost& m_host;
    int m_nSoundAttempts;
    const INarratorFrameSets* m_pFrames = nullptr;
    std::function<NarrationTime()> m_clock;
    CRect m_rcAfterStop;
    bool m_bFrameSelected = false;
    std::vector<SavedPixel> m_saved;
};
