#pragma once
// The narrator on the main screen: the introduction on the first run (five
// sounds with "Intro.Spt", after which Flags/WizardRan is "1"), and the
// screen's explanation ("Final6.WAV" with "ScriptVw.Spt") whenever the
// narrator's gem is pressed. While it narrates the main screen is busy.

#include "kit/narration_window.h"

constexpr UINT IDC_MAIN_NARRATOR = 3284;
constexpr UINT IDC_MAIN_INTRODUCTION = 1025;

class CMainScreenNarration {
public:
    // `view` is the main screen; `background` its background picture.
    CMainScreenNarration(CWnd& view, HDIB* background);

    // The narrator's gem (command 3284): starts or stops.
    void OnNarratorButton();
    // The introduction (command 1025): only while Flags/WizardRan does not begin with "1".
    void OnIntroduction();
    // The sounds and script of the next start, by Flags/WizardRan (marking the introduction as
    // run).
    void BuildNarrationList();
    // The main screen's timer and its background erase.
    void OnTimer() { m_narration.Player().Tick(); }
    void ComposeBeforePaint() { m_narration.ComposeBeforePaint(); }
    // The main screen's busy flag.
    BOOL IsNarrating() const { return m_narration.Player().m_bNarrating; }

    CWindowNarration& Narration() { return m_narration; }

    static constexpr int kFigureX = 145;
    static constexpr int kFigureY = 100;

private:
    void Toggle();
    CWindowNarration m_narration;
};
