/*
 * Prepares and toggles narration through the player inside m_narration. On a start, the WizardRan
 * profile flag selects either the introduction's sounds and script or the explanation's. The
 * button always toggles, while the introduction command does nothing once the flag begins with 1.
 */
#include "shell/main_screen_narration.h"

namespace {
bool IntroductionRan() {
    CString ran = ReadRunevalProfile("Flags", "WizardRan");
    return !ran.IsEmpty() && ran[0] == '1';
}
} // namespace

CMainScreenNarration::CMainScreenNarration(CWnd& view, HDIB* background)
    : m_narration(view, background, 1) {
    // After a stop the figure's old place is the narrator's corner of the scroll.
    m_narration.Player().SetRectAfterStop(CRect(100, 325, 300, 450));
    m_narration.Player().CreateSavedPixels();
}

void CMainScreenNarration::BuildNarrationList() {
    CNarrationPlayer& player = m_narration.Player();
    CString folder = CurrentWizardFolder();
    player.m_saSounds.RemoveAll();
    if (!IntroductionRan()) {
        for (int i = 1; i <= 5; ++i) {
            CString name;
            name.Format("Final%d.WAV", i);
            player.m_saSounds.Add(folder + name);
        }
        player.m_strScriptPath = folder + "Intro.Spt";
        // Written while the list is built, before a sound plays, so an introduction stopped early
        // still counts as run.
        WriteRunevalProfile("Flags", "WizardRan", "1");
    } else {
        player.m_saSounds.Add(folder + "Final6.WAV");
        player.m_strScriptPath = folder + "ScriptVw.Spt";
    }
}

void CMainScreenNarration::Toggle() {
    LoadNarratorFramesOnce();
    CNarrationPlayer& player = m_narration.Player();
    player.SetFigurePosition(kFigureX, kFigureY);
    // Only a start needs a new list; during narration the call below stops the player.
    if (!player.m_bNarrating)
        BuildNarrationList();
    player.ToggleNarration();
}

void CMainScreenNarration::OnNarratorButton() {
    Toggle();
}

void CMainScreenNarration::OnIntroduction() {
    if (IntroductionRan())
        return;
    Toggle();
}
