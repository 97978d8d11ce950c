#pragma once
// CPPMeth3: page 3 of the new-character sheet, ability scores by method 3.
// Six rolls of three dice, every die shown; the player drags each total
// onto the ability of his choice (the kit's chips and slots).

#include "chargen/ability_method_page.h"

constexpr UINT IDD_PPMETH3 = 147;
constexpr UINT IDC_METH3_ROLL = 2463;
constexpr UINT IDC_METH3_RESET = 1185;

class CPPMeth3 : public CScoreSlotsPage {
public:
    // The chips of rolls 1 to 6, a roll's chip in its row.
    static constexpr int kChipIds[6] = {1020, 1130, 1031, 1053, 1097, 1108};

    CPPMeth3();

    void DoDataExchange(CDataExchange* dx) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnRoll() override;
    CDiePicture& DiePicture(int index) { return m_diePictures[index]; }

    int m_totals[6] = {};
    int m_dice[18] = {};

private:
    CDiePicture m_diePictures[18];
};
