#pragma once
// CPPMeth6: page 6 of the new-character sheet, ability scores by method 6.
// Every ability starts at 8; seven dice are rolled and the player drags them
// one by one onto the abilities, none above 18 (the kit's dice mode: each
// ability shows its dice in a row of seven die slots).

#include "chargen/ability_method_page.h"

constexpr UINT IDD_PPMETH6 = 150;
constexpr UINT IDC_METH6_ROLL = 1009;
constexpr UINT IDC_METH6_RESET = 1206;

class CPPMeth6 : public CScoreSlotsPage {
public:
    static constexpr int kDice = 7;
    static constexpr int kDiceChipIds[kDice] = {1013, 1014, 1015, 1016, 1017, 1018, 1019};
    // Each ability's seven die slots, Strength to Charisma.
    static constexpr int kDieSlotIds[6][7] = {
        {1021, 1022, 1023, 1024, 1025, 1027, 1066}, {1068, 1069, 1070, 1071, 1072, 1073, 1074},
        {1076, 1077, 1078, 1079, 1080, 1081, 1082}, {1084, 1085, 1086, 1087, 1088, 1089, 1090},
        {1092, 1093, 1094, 1095, 1096, 1097, 1098}, {1101, 1102, 1103, 1104, 1105, 1106, 1107}};

    CPPMeth6();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnRoll() override;
    void OnReset() override;

    int m_dice[kDice] = {};

private:
    // Each score as 8 plus the dice in its die slots.
    void SumScores();
};
