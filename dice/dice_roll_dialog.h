#pragma once
// "Thalondar Dice Rolls": the free dice roller. For each of eight die types
// the user ticks the type, sets how many dice, a number to add and one to
// subtract, and presses Roll Dice; number displays show each type's total
// and the total of all.

#include "dice/dice_totals.h"
#include "kit/bitmap_dialog.h"
#include "kit/help_regions.h"

constexpr UINT IDD_DICE_ROLLS = 253;
constexpr UINT IDC_ROLL_DICE = 1022;
constexpr UINT IDC_GRAND_TOTAL = 1015;

class CDiceRollDlg : public CBitmapDialog {
public:
    static constexpr int kHelpRegions = 90;

    // The controls of one die type's row.
    struct RowControls {
        UINT check, count, plus, minus, total;
    };
    static const RowControls kRows[CDiceRollTotals::kTypes];

    explicit CDiceRollDlg(CWnd* pParent = nullptr);

    void DoDataExchange(CDataExchange* dx) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnRButtonDown(UINT flags, CPoint point) override;

    void OnRollDice();
    void OnDieTypeClicked(int type);
    void OnDieFieldChanged(int type);
    // Shows the eight totals and the total of all.
    void ShowDigits();

    CDiceRollTotals m_totals;
    CDibButton m_closeButton;
    CDibButton m_rollButton;
    CDigitButton m_digits[CDiceRollTotals::kTypes + 1];
    CHelpRegions m_helpRegions = CHelpRegions::InPixels(kHelpRegions);

private:
    // Reads the fields; a field outside its range keeps its last value.
    void ReadFields();
    // Writes the members back without treating the writing as typing.
    void WriteFields();
    bool m_bWriting = false;
};
