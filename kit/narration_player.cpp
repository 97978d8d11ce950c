/*
 * Steps a narrator figure through a script on timer ticks and composes its frames into an 8-bit
 * background picture. StartNarration loads the script, plays the first sound and starts the host's
 * timer. Tick then turns elapsed clock time into frame steps, selects a frame, invalidates the
 * figure's rectangle and moves on to the next step or sound when a gesture ends. Drawing is
 * separate: DrawNarratorSprite first puts back the bytes the previous compose replaced, and it
 * needs CreateSavedPixels to have run before any figure can appear.
 */
#include "kit/narration_player.h"

#include "platform/ui/dib.h"

#include <chrono>
#include <cstring>

NarratorGesture GestureForCode(int code) {
    for (const NarratorGestureCode& entry : kNarratorGestureCodes) {
        if (entry.code == code)
            return {entry.set, entry.reverse};
    }
    return {};
}

NarrationTime CurrentNarrationTime() {
    auto since = std::chrono::system_clock::now().time_since_epoch();
    auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
    return {millis / 1000, static_cast<int>(millis % 1000)};
}

bool FindIndexedPixels(const BYTE* dib, std::size_t size, IndexedPixels& pixels) {
    vyx::DibLayout layout;
    if (!vyx::ParseDib(dib, size, layout) || layout.bitCount != 8)
        return false;
    // The rows are not copied: the result points into the caller's block and holds only while that
    // block stays in place.
    pixels.bits = const_cast<BYTE*>(dib) + layout.bitsOffset;
    pixels.width = layout.width;
    pixels.height = layout.height;
    pixels.stride = static_cast<int>(layout.stride);
    return true;
}

CNarrationPlayer::CNarrationPlayer(INarrationHost& host, int soundAttempts)
    : m_host(host), m_nSoundAttempts(soundAttempts) {}

void CNarrationPlayer::CreateSavedPixels(int count) {
    // A negative count gives no records, and records still in use are dropped without being
    // restored.
    m_saved.assign(static_cast<std::size_t>(count > 0 ? count : 0), SavedPixel{});
    m_nSavedInUse = 0;
}

BOOL CNarrationPlayer::LoadScript() {
    return m_script.OnOpenDocument(m_strScriptPath);
}

BOOL CNarrationPlayer::ToggleNarration() {
    if (m_bNarrating)
        StopNarration();
    else
        StartNarration();
    return m_bNarrating;
}

void CNarrationPlayer::PlaySoundAt(int index) {
    CString path = m_saSounds.GetAt(index);
    for (int attempt = 0; attempt < m_nSoundAttempts; ++attempt) {
        if (m_host.PlayNarrationSound(path))
            return;
    }
    // A sound that will not play leaves the narration silent but running.
}

BOOL CNarrationPlayer::StartNarration() {
    m_host.BeginNarrationWait();
    m_nFramesDone = 0;
    m_bStepDone = FALSE;
    m_nFrame = 1; // the first step starts with the second picture of its set
    LoadScript();
    if (m_script.GetEntryCount() == 0 || m_script.GetStepCount(0) == 0 || m_saSounds.IsEmpty()) {
        m_host.EndNarrationWait();
        return FALSE;
    }
    m_pCurrentStep = m_script.GetStep(0, 0);
    m_nFigureX = m_pCurrentStep->m_nX;
    m_nFigureY = m_pCurrentStep->m_nY;
    m_bNarrating = TRUE;
    m_nEntry = m_nSound = m_nStep = 0;
    PlaySoundAt(0);
    m_host.SetNarrationTimer();
    // Read after the sound attempts, so the time they take does not count as frames.
    m_start = Now();
    m_host.EndNarrationWait();
    return TRUE;
}

void CNarrationPlayer::StopNarration() {
    if (!m_bNarrating)
        return;
    m_host.KillNarrationTimer();
    m_nEntry = m_nSound = m_nStep = 0;
    m_host.SilenceNarration();
    // The flag has to fall before the draw call, which would otherwise compose the figure again
    // after restoring the background.
    m_bNarrating = FALSE;
    DrawNarratorSprite(); // restores the background under the figure
    m_rcFigure = m_rcAfterStop;
    m_bRectValid = FALSE;
    m_host.InvalidateNarration(nullptr);
}

void CNarrationPlayer::EndTimer() {
    m_host.KillNarrationTimer();
    m_nEntry = 0;
    m_nSound = 0;
}

void CNarrationPlayer::SelectFrame(const CScriptOb& step) {
    NarratorGesture gesture = GestureForCode(step.m_nCode);
    if (gesture.set < 0)
        return; // an unknown code never ends its step
    int count = m_pFrames ? m_pFrames->FrameCount(gesture.set) : 0;
    if (m_nFrame >= count) {
        // m_currentFrame keeps the gesture's last picture, and frames counted beyond the set are
        // discarded, not carried into the next step.
        m_nFrame = 0;
        m_bStepDone = TRUE;
        return;
    }
    // In a set of 5, m_nFrame 1 shows picture 1 forwards and picture 5 - 1 - 1 = 3 in reverse.
    int index = gesture.reverse ? count - m_nFrame - 1 : m_nFrame;
    m_currentFrame = m_pFrames->Frame(gesture.set, index);
    m_bFrameSelected = true;
}

void CNarrationPlayer::Tick() {
    NarrationTime now = Now();
    // From 4 s 900 ms to 5 s 100 ms this gives 1000 + 100 - 900 = 200 ms, so total is 2; with one
    // frame already done, m_nFrame moves by 1. A late tick skips pictures instead of slowing the
    // gesture.
    long long elapsed = (now.seconds - m_start.seconds) * 1000 + now.millis - m_start.millis;
    int total = static_cast<int>(elapsed / kFrameMillis);
    m_nFrame += total - m_nFramesDone;
    m_nFramesDone = total;

    if (m_nEntry >= m_script.GetEntryCount() || m_script.GetStepCount(m_nEntry) == 0) {
        EndTimer(); // stalled: still narrating, figure still drawn
        return;
    }

    m_pCurrentStep = m_script.GetStep(m_nEntry, m_nStep);
    if (!m_pCurrentStep) {
        EndTimer();
        return;
    }
    const CScriptOb& step = *m_pCurrentStep;
    // Script heights count up from the background's bottom, window rectangles down from the top:
    // with height 300 and m_nY 20 this is 280, the rectangle's lower edge, and the figure spans
    // 180 to 280.
    int top = m_nBackgroundHeight - step.m_nY;
    if (step.m_nX != m_nLastX || step.m_nY != m_nLastY) {
        m_nLastX = step.m_nX;
        m_nLastY = step.m_nY;
        m_bRectValid = FALSE;
    }

    SelectFrame(step);

    if (!m_bRectValid) {
        // The old rectangle is invalidated before it is overwritten, so the place the figure
        // leaves is repainted too.
        m_host.InvalidateNarration(&m_rcFigure);
        m_rcFigure.SetRect(step.m_nX, top - kFigureHeight, step.m_nX + kFigureWidth, top);
        m_nFigureX = step.m_nX;
        m_nFigureY = step.m_nY;
    }
    m_bRectValid = TRUE;
    m_host.InvalidateNarration(&m_rcFigure);

    if (!m_bStepDone)
        return;
    m_bStepDone = FALSE;
    ++m_nStep;
    if (m_nStep < m_script.GetStepCount(m_nEntry))
        return;
    ++m_nEntry;
    m_nStep = 0;
    ++m_nSound;
    // The sounds decide when the narration is over; script entries beyond the last sound are not
    // played.
    if (m_nSound >= m_saSounds.GetSize()) {
        m_host.KillNarrationTimer();
        m_nEntry = 0;
        m_bNarrating = FALSE;
        m_nSound = 0;
        return; // the figure stays drawn with its last frame
    }
    PlaySoundAt(m_nSound);
    m_start = Now();
    // Reset together with m_start: a stale count would make the next difference negative and pull
    // m_nFrame back.
    m_nFramesDone = 0;
    // With fewer entries than sounds, the sound just started plays on while the figure stands
    // still and m_bNarrating stays set.
    if (m_nEntry >= m_script.GetEntryCount())
        EndTimer();
}

void CNarrationPlayer::DrawNarratorSprite() {
    std::size_t backgroundSize = 0;
    BYTE* background = m_host.NarrationBackground(backgroundSize);
    IndexedPixels target;
    if (!FindIndexedPixels(background, backgroundSize, target)) {
        m_nSavedInUse = 0;
        return;
    }
    std::size_t limit = static_cast<std::size_t>(target.stride) * target.height;

    for (int i = 0; i < m_nSavedInUse; ++i) {
        const SavedPixel& saved = m_saved[static_cast<std::size_t>(i)];
        // Offsets were taken when the figure was drawn, so they are checked against the
        // background's present size.
        if (saved.offset < limit)
            target.bits[saved.offset] = saved.value;
    }
    m_nSavedInUse = 0;
    if (!m_bNarrating)
        return;

    IndexedPixels frame;
    if (!FindIndexedPixels(m_currentFrame.data, m_currentFrame.size, frame))
        return;
    const BYTE transparent = frame.bits[0];
    const int capacity = static_cast<int>(m_saved.size());
    // The figure's place comes from a script file: only the pixels that fall
    // on the background are drawn.
    for (int row = 0; row < frame.height; ++row) {
        // Both pictures store their bottom row first, so row 0 is the figure's lowest row and
        // m_nFigureY needs no flipping.
        int y = m_nFigureY + m_nRowOffset + row;
        if (y < 0 || y >= target.height)
            continue;
        const BYTE* source = frame.bits + static_cast<std::size_t>(row) * frame.stride;
        for (int col = 0; col < frame.width; ++col) {
            BYTE pixel = source[col];
            if (pixel == transparent)
                continue;
            int x = m_nFigureX + col;
            if (x < 0 || x >= target.width)
                continue;
            if (m_nSavedInUse >= capacity)
                return; // more figure than records: the rest is not drawn
            std::size_t offset = static_cast<std::size_t>(y) * target.stride + x;
            // The background byte is saved before the next line overwrites it.
            m_saved[static_cast<std::size_t>(m_nSavedInUse++)] = {offset, target.bits[offset]};
            target.bits[offset] = pixel;
        }
    }
}
