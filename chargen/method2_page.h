#pragma once
// CPPMeth2: page 2 of the new-character sheet, ability scores by method 2.
// Every ability rolls three dice twice and keeps the higher total; the
// row's two gems let the player take the other total instead. Everything
// but the Roll button is created when the page is shown and destroyed when
// it is hidden; the dice and totals stay with the page.

#include "chargen/ability_method_page.h"

constexpr UINT IDD_PPMETH2 = 145;
constexpr UINT IDC_METH2_ROLL = 2462;
constexpr UINT IDC_METH2_FIRST_SELECTOR = 1033; // row n: 1031 + 2n and 1032 + 2n

class CPPMeth2 : public CAbilityMethodPage {
public:
    CPPMeth2();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnShowWindow(BOOL show, UINT status) override;
    chargen::Scores CurrentScores() const override { return m_scores; }

    void OnRoll();
    // The gem of row `row` (0 to 5), `second` for the second roll's total.
    void OnSelector(int row, bool second);
    void CreateSelectorButton(CRadioDibButton& button, UINT id, int x, int y);
    // Values 2 to 6 show their own face; every other value face 1.
    void SetDieFace(CDiePicture& die, int value);

    CRadioDibButton& Selector(int row, bool second) { return m_selectors[2 * row + second]; }
    CDigitButton& ScoreDisplay(int row) { return m_scoreDisplays[row]; }
    CDigitButton& TotalDisplay(int row, bool second) { return m_totalDisplays[2 * row + second]; }
    CDiePicture& DiePicture(int index) { return m_diePictures[index]; }

    // Row by row: the first roll's three dice, then the second's.
    int m_dice[36] = {};
    // Row by row: the first total, then the second.
    int m_totals[12] = {};
    chargen::Scores m_scores{};
    CDibButton m_rollButton;

private:
    // Row `row` takes its higher total (the first of equals) and selects its gem.
    void ChooseHigher(int row);
    void Choose(int row, bool second);
    void ShowValue(CDigitButton& display, int value);

    CRadioDibButton m_selectors[12];
    CDigitButton m_scoreDisplays[6];
    CDiePicture m_diePictures[36];
    CDigitButton m_totalDisplays[12];
};
