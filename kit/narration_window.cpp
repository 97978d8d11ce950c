/*
 * Connects a narration player to a real window: it supplies the timer, repainting, sound, wait
 * cursor and background picture the player asks for. The narrator frames live in one object shared
 * by all these windows and are loaded when a narration is first toggled, from a folder chosen
 * through the profile and the program's folders.
 */
#include "kit/narration_window.h"

#include "kit/program_services.h"
#include "kit/summon_wizard_dialog.h"
#include "platform/core/profile.h"
#include "platform/ui/app.h"
#include "platform/ui/sound.h"
#include "records/program_folders.h"

CNarratorFrames& ProgramNarratorFrames() {
    static CNarratorFrames frames;
    return frames;
}

CString ReadRunevalProfile(const char* section, const char* entry) {
    // Without an application object the profile is opened directly, so the setting can still be
    // read.
    if (CWinApp* app = AfxGetApp())
        return app->GetProfileString(section, entry, "");
    return CProfile("Runeval").GetProfileString(section, entry);
}

BOOL WriteRunevalProfile(const char* section, const char* entry, const char* value) {
    if (CWinApp* app = AfxGetApp())
        return app->WriteProfileString(section, entry, value);
    return CProfile("Runeval").WriteProfileString(section, entry, value) ? TRUE : FALSE;
}

CString CurrentWizardFolder() {
    CString flag = ReadRunevalProfile("Flags", "Wizard");
    if (const CProgramServices* program = GetProgramServices())
        return WizardFolderFor(program->InstallFolder(), program->CdFolder(), flag);
    return WizardFolderFor(vyx::InstallFolder(), vyx::CdromFolder(), flag);
}

void LoadNarratorFramesOnce() {
    CNarratorFrames& frames = ProgramNarratorFrames();
    if (frames.IsLoaded())
        return;
    CWaitCursor wait;
    CSummonWizardDlg progress(nullptr);
    progress.ShowWindow(SW_SHOW);
    // Paints the dialog at once, since the load that follows does not wait for the message loop.
    progress.UpdateWindow();
    frames.LoadNarratorFrames(CurrentWizardFolder(),
                              [&progress](float fraction) { progress.SetProgress(fraction); });
    progress.DestroyWindow();
}

CWindowNarration::CWindowNarration(CWnd& wnd, HDIB* background, int soundAttempts)
    : m_wnd(wnd), m_background(background), m_player(*this, soundAttempts) {
    // Only the address is handed over, so the frames may be loaded later, at the first toggle.
    m_player.SetFrameSets(&ProgramNarratorFrames());
}

BOOL CWindowNarration::ToggleNarration() {
    LoadNarratorFramesOnce();
    return m_player.ToggleNarration();
}

void CWindowNarration::ComposeBeforePaint() {
    // The narrating check also keeps a finished figure on screen: outside a narration,
    // DrawNarratorSprite would only restore the background and wipe it out.
    if (m_player.m_bNarrating && m_player.HasCurrentFrame())
        m_player.DrawNarratorSprite();
}

void CWindowNarration::SetNarrationTimer() {
    m_wnd.SetTimer(CNarrationPlayer::kTimerId, CNarrationPlayer::kTimerPeriod);
}

void CWindowNarration::KillNarrationTimer() {
    m_wnd.KillTimer(CNarrationPlayer::kTimerId);
}

void CWindowNarration::InvalidateNarration(const CRect* rect) {
    if (!m_wnd.GetSafeHwnd())
        return;
    if (rect)
        m_wnd.InvalidateRect(rect, TRUE);
    else
        m_wnd.Invalidate(TRUE);
}

bool CWindowNarration::PlayNarrationSound(const CString& path) {
    return PlaySound(path, nullptr, SND_FILENAME | SND_ASYNC) != FALSE;
}

void CWindowNarration::SilenceNarration() {
    // A null sound name stops the sound that is playing.
    PlaySound(nullptr, nullptr, SND_FILENAME | SND_ASYNC);
}

BYTE* CWindowNarration::NarrationBackground(std::size_t& size) {
    // The handle is read through the pointer on each call, so a picture the window has swapped is
    // picked up; the player's saved pixels still belong to the old one until DropSavedPixels is
    // called.
    HDIB picture = m_background ? *m_background : nullptr;
    size = GlobalSize(picture);
    return static_cast<BYTE*>(GlobalLock(picture));
}

void CWindowNarration::BeginNarrationWait() {
    if (CWinApp* app = AfxGetApp())
        app->BeginWaitCursor();
}

void CWindowNarration::EndNarrationWait() {
    if (CWinApp* app = AfxGetApp())
        app->EndWaitCursor();
}
