#pragma once
// CPPMeth4: page 4 of the new-character sheet, ability scores by method 4.
// Twelve totals of three dice, ordered from the highest down (right column
// top down, then the left column), every die shown beside its total; the
// player drags six of them onto the abilities (the kit's half rule).

#include "chargen/ability_method_page.h"
#include "chargen/rules/ability_rules.h"

constexpr UINT IDD_PPMETH4 = 148;
constexpr UINT IDC_METH4_ROLL = 2464;
constexpr UINT IDC_METH4_RESET = 1204;

class CPPMeth4 : public CScoreSlotsPage {
public:
    // The chips: the left column rows 1 to 6, then the right column.
    static constexpr int kChipIds[chargen::kMethod4Totals] = {1020, 1130, 1031, 1053, 1097, 1108,
                                                              1019, 1129, 1030, 1052, 1096, 1107};

    CPPMeth4();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnRoll() override;
    // Orders the totals with their dice and redraws every die.
    void SortTotals();
    // Die d (0 to 2) of the left (or right) chip of row `row`.
    CDiePicture& DiePicture(int row, bool right, int d) {
        return m_diePictures[6 * row + 3 * right + d];
    }

    chargen::Method4Totals m_totals{};

private:
    void ShowDice();

    CDiePicture m_diePictures[36];
};
