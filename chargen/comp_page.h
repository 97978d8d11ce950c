#pragma once
// CPPComp: page 7 of the new-character sheet, ability scores by method 7.
// The player first chooses one of the 68 race and class combinations; every
// pick rolls six scores that suit it (the better of two rolls, at least the
// combination's minimums), and Roll Dice rolls again for the same pick.

#include "chargen/rules/combinations.h"
#include "kit/help_regions.h"
#include "kit/my_page.h"

constexpr UINT IDD_PPCOMP = 152;
constexpr UINT IDC_COMP_ROLL_DICE = 1003;

class CPPComp : public CMyPage {
public:
    CPPComp();

    BOOL OnInitDialog() override;
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void DoDataExchange(CDataExchange* dx) override;

    // The sheet's calls: on entering from the method page, and on leaving with Next.
    void ResetSelection();
    void CommitCombination();
    // Combination k's gem.
    void PickCombination(int k);
    void OnRollDice();
    void RollScores();

    CRadioDibButton& CombinationButton(int k) { return m_comboButtons[k]; }
    CDibButton& RollDiceButton() { return m_rollButton; }
    CDigitButton& ScoreDisplay(int ability) { return m_scoreDisplays[ability]; }
    CDigitButton& ExceptionalDisplay() { return m_exceptionalDisplay; }
    const CHelpRegions& HotRegions() const { return m_helpRegions; }

    chargen::Scores m_scores{};
    int m_nExceptional = 0;
    int m_nChosen = -1;
    int m_nWarrior = 0;
    CString m_strRace;
    CString m_strClass;
    int m_nRace = 0;
    int m_nClassCount = 0;
    std::array<int, 3> m_classes{};
    int m_nPicture = 0;

private:
    void ShowExceptional();

    CRadioDibButton m_comboButtons[chargen::kCombinationCount];
    CDigitButton m_scoreDisplays[chargen::kAbilityCount];
    CDigitButton m_exceptionalDisplay;
    CDigitButton m_separator;
    CDibButton m_rollButton;
    CHelpRegions m_helpRegions = CHelpRegions::InPixels(90);
};
