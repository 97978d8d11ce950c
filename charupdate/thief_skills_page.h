#pragma once
// CPPUChar5: page 3 of the update sheet, where a thief or bard spends the
// training points of new levels on the thief skills. The page shows
// CThiefSkillTraining: the initial scores, the adjusted scores the arrows
// move (each arrow's buddy is a hidden edit holding the score) and the
// points left. Showing reads the character record, hiding writes it.

#include "charupdate/rules/thief_training.h"
#include "kit/help_regions.h"
#include "kit/my_page.h"

constexpr UINT IDD_PPUCHAR5 = 228;

class CUpdSheet;

class CPPUChar5 : public CMyPage {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static constexpr int kHelpCapacity = 85;

    CPPUChar5();
    ~CPPUChar5() override;

    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnRButtonDown(UINT flags, CPoint point) override;

    // An adjusted-score edit changed (its arrow was pressed).
    void OnUpdateSkill(int skill);
    CSpinButtonCtrl* Arrow(int skill) const;
    const CDigitButton& AdjustedDisplay(int skill) const { return m_adjusted[skill]; }
    const CDigitButton& InitialDisplay(int skill) const { return m_initial[skill]; }
    const CDigitButton& PointsDisplay() const { return m_points; }

    // Written by the sheet before each showing (the model's inputs).
    charupdate::CThiefSkillTraining m_training;
    CHelpRegions m_helpRegions = CHelpRegions::InPixels(kHelpCapacity);

private:
    CUpdSheet* Sheet() const;
    // Ranges and positions of the arrows from the model (and so the edits).
    void WriteControls();
    void ShowSkillValue(CDigitButton& display, int value);
    void ShowAll();
    void ShowControlsForClass();

    CDigitButton m_initial[chargen::kThiefSkillCount];
    CDigitButton m_adjusted[chargen::kThiefSkillCount];
    CDigitButton m_points;
    bool m_bDisplaysMade = false;
    bool m_bShown = false;
    bool m_bWriting = false;
};
