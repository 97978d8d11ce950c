#pragma once
// CPPChar1: page 1 of the new-character sheet. It rolls six scores (method
// 1) or takes those of a method page, shows each race's adjusted scores, and
// offers only the race and class combinations the scores allow. A pick
// enables the sheet's Next; the sheet then copies the chosen values to the
// name page.

#include "chargen/rules/combinations.h"
#include "kit/help_regions.h"
#include "kit/my_page.h"

constexpr UINT IDD_PPCHAR1 = 153;
constexpr UINT IDC_CHAR1_ROLL_DICE = 650;

class CPPChar1 : public CMyPage {
public:
    static constexpr int kScoreDisplays = chargen::kRaceCount * chargen::kAbilityCount;
    static constexpr int kExceptionalDisplays = chargen::kRaceCount - 1; // not the Halfling

    CPPChar1();

    BOOL OnInitDialog() override;
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void DoDataExchange(CDataExchange* dx) override;

    // Six new scores, 3d6 each, then their evaluation.
    void RollAbilities();
    // Evaluates the rolled scores (the Human column): races, adjusted
    // scores, exceptional Strength and the combination buttons shown.
    void ComputeAllowedCombos();
    // The sheet's copy of a method page's scores into the Human column.
    void SetRolledScores(const chargen::Scores& scores);
    // Chooses combination k as its button does.
    void PickCombination(int k);

    const chargen::Scores& RolledScores() const { return m_grid[chargen::kHuman]; }
    const chargen::Scores& RaceScores(int race) const;
    bool IsCombinationShown(int k) const { return m_shown[static_cast<std::size_t>(k)]; }
    CRadioDibButton& CombinationButton(int k) { return m_comboButtons[k]; }
    CDigitButton& ScoreDisplay(int race, int ability) {
        return m_scoreDisplays[race * chargen::kAbilityCount + ability];
    }
    CDigitButton& ExceptionalDisplay(int race);

    // The state the sheet reads.
    chargen::Scores m_grid[chargen::kRaceCount] = {};
    int m_raceExceptional[chargen::kRaceCount] = {};
    int m_nPercentile = 0;
    int m_nChosen = -1;
    chargen::Scores m_chosenScores{};
    CString m_strRace;
    CString m_strClass;
    int m_nRace = 0;
    int m_nClassCount = 0;
    std::array<int, 3> m_classes{};
    int m_nExceptional = 0;
    int m_nPicture = 0;
    int m_nRedraw = 0;

    CHelpRegions m_helpRegions = CHelpRegions::InPixels(90);

private:
    void SelectCombination(int k);
    // Shows the evaluation: every race's scores and exceptional Strength,
    // and the buttons of the combinations allowed.
    void ShowAllowedCombos();
    void ShowValue(CDigitButton& display, int value);
    void ShowExceptional(int race, int value);

    CRadioDibButton m_comboButtons[chargen::kCombinationCount];
    bool m_shown[chargen::kCombinationCount] = {};
    // The rolled scores last evaluated: showing the page again for them
    // keeps the pick and the exceptional Strength.
    chargen::Scores m_evaluatedScores{};
    bool m_bEvaluated = false;
    CDigitButton m_scoreDisplays[kScoreDisplays];
    CDigitButton m_exceptionalDisplays[kExceptionalDisplays];
    CDigitButton m_separators[kExceptionalDisplays];
    CDibButton m_rollButton;
};
