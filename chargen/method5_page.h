#pragma once
// CPPMeth5: page 5 of the new-character sheet, ability scores by method 5.
// Six values, each the three highest of four dice; all 24 dice are shown
// with the dropped die of each value marked, and the player drags the six
// values onto the abilities (the kit's chips and slots).

#include "chargen/ability_method_page.h"

#include <array>

constexpr UINT IDD_PPMETH5 = 149;
constexpr UINT IDC_METH5_ROLL = 2465;
constexpr UINT IDC_METH5_RESET = 1205;

class CPPMeth5 : public CScoreSlotsPage {
public:
    static constexpr int kChipIds[6] = {1020, 1130, 1031, 1053, 1097, 1108};

    CPPMeth5();

    void DoDataExchange(CDataExchange* dx) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnRoll() override;
    // Face n (1 to 12; 7 to 12 mark a dropped die); any other number shows face 1.
    void SetDieFace(CDiePicture& die, int face);
    // Die j (0 to 3) of value k (0 to 5).
    CDiePicture& DieButton(int k, int j) { return m_dieButtons[4 * k + j]; }

    int m_values[6] = {};
    std::array<std::array<int, 4>, 6> m_dice{};

private:
    // Shows value k's four dice, its dropped die marked.
    void ShowDice(int k);
    void MarkDroppedDie(int k);

    CDiePicture m_dieButtons[24];
};
