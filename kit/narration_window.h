#pragma once
// A narrating window's side of the narration player: timer 1 every 33 ms,
// repaints of the figure's rectangle, the program's one sound at a time,
// and the window's background picture to compose into. The frame sets are
// the program's: loaded once, on the first narration anywhere, while the
// "Summoning Wizard" progress shows.

#include "kit/narration_player.h"
#include "kit/narrator_frames.h"
#include "platform/ui/dib.h"
#include "platform/ui/wnd.h"

// The program's frame sets.
CNarratorFrames& ProgramNarratorFrames();
// Loads the frame sets when no narration has loaded them yet (with the
// summoning progress), from the Wizard folder as the profile chooses it now.
void LoadNarratorFramesOnce();
// Runeval's profile values: through the application object when there is
// one (it keeps the profile), else straight from the profile file.
CString ReadRunevalProfile(const char* section, const char* entry);
BOOL WriteRunevalProfile(const char* section, const char* entry, const char* value);
// The Wizard folder of the running program: Install or CD folder by the
// profile value Flags/Wizard, read again at every call.
CString CurrentWizardFolder();

class CWindowNarration : public INarrationHost {
public:
    // `background`: the window's background picture handle, read at every compose.
    CWindowNarration(CWnd& wnd, HDIB* background, int soundAttempts);

    CNarrationPlayer& Player() { return m_player; }
    const CNarrationPlayer& Player() const { return m_player; }
    // Starts or stops, after making sure the frame sets are loaded; returns
    // the narrating flag afterwards.
    BOOL ToggleNarration();
    // The compose before the background is painted: only while narrating with a frame.
    void ComposeBeforePaint();

    void SetNarrationTimer() override;
    void KillNarrationTimer() override;
    void InvalidateNarration(const CRect* rect) override;
    bool PlayNarrationSound(const CString& path) override;
    void SilenceNarration() override;
    BYTE* NarrationBackground(std::size_t& size) override;
    void BeginNarrationWait() override;
    void EndNarrationWait() override;

private:
    CWnd& m_wnd;
    HDIB* m_background;
    CNarrationPlayer m_player;
};
