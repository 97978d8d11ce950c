/*
 * Rolls four dice for each of six values and keeps the sum without the dropped die. OnRoll stores
 * the dice and sums, draws each die plain and marks the dropped one; ShowDice repeats that drawing
 * from m_dice when the page comes back, because the pictures are made anew at each show.
 * UpdateData carries the sums to the chips.
 */
#include "chargen/method5_page.h"

#include "chargen/rules/ability_rules.h"
#include "chargen/rules/first_level_rules.h"

using namespace chargen;
namespace lay = chargen::layout;

namespace {

vyx::DialogTemplateRegistrar registrar(SlotsPageTemplate(IDD_PPMETH5,
                                                         {1020, 1130, 1031, 1053, 1097, 1108},
                                                         IDC_METH5_ROLL, IDC_METH5_RESET));

} // namespace

CPPMeth5::CPPMeth5()
    : CScoreSlotsPage(IDD_PPMETH5, "PPMeth5.spt", "Final36.WAV", "PPChr5.BMP", 12,
                      lay::kMethod5Regions, IDC_METH5_ROLL, IDC_METH5_RESET, 0) {
    SetChips({1020, 1130, 1031, 1053, 1097, 1108});
}

void CPPMeth5::DoDataExchange(CDataExchange* dx) {
    CScoreSlotsPage::DoDataExchange(dx);
    for (int k = 0; k < 6; ++k)
        DDX_Text(dx, kChipIds[k], m_values[k]);
}

void CPPMeth5::SetDieFace(CDiePicture& die, int face) {
    if (face < 1 || face > 12)
        face = 1;
    // The value stays the number rolled even when the face is a marked one: face 10 is shown as 10
    // but stored as 4.
    die.m_nValue = face > 6 ? face - 6 : face;
    ShowDieFace(die, face);
}

void CPPMeth5::MarkDroppedDie(int k) {
    const std::array<int, 4>& dice = m_dice[static_cast<std::size_t>(k)];
    const int dropped = DroppedDie(dice);
    // A dropped 2 is drawn as face 8. This must follow the plain drawing of the four dice, which
    // would otherwise cover the mark.
    SetDieFace(DieButton(k, dropped), dice[dropped] + 6);
}

void CPPMeth5::ShowDice(int k) {
    for (int j = 0; j < 4; ++j)
        SetDieFace(DieButton(k, j), m_dice[static_cast<std::size_t>(k)][j]);
    MarkDroppedDie(k);
}

void CPPMeth5::OnRoll() {
    EnableNext(FALSE);
    if (m_values[0] != 0 && !m_rolled.m_nControlsPending)
        ResetAbilitySlots();
    for (int k = 0; k < 6; ++k) {
        std::array<int, 4>& dice = m_dice[static_cast<std::size_t>(k)];
        for (int j = 0; j < 4; ++j) {
            dice[j] = RollDie(6);
            SetDieFace(DieButton(k, j), dice[j]);
        }
        MarkDroppedDie(k);
        // With 5, 2, 6 and 4 the 2 is dropped and the value is 15.
        m_values[k] = KeptSum(dice);
    }
    if (GetSafeHwnd())
        UpdateData(FALSE);
}

void CPPMeth5::OnShowWindow(BOOL show, UINT status) {
    CMyPage::OnShowWindow(show, status);
    if (!show) {
        DestroyDiePictures(m_dieButtons);
        return;
    }
    SetBackground(m_strBackgroundName);
    InitClientRect();
    for (int k = 0; k < 6; ++k) {
        for (int j = 0; j < 4; ++j)
            CreateDiePicture(DieButton(k, j),
                             MakeCellRect(lay::kMethod5DieY[k], lay::kMethod5DieX[j]));
    }
    if (!m_nFirstShow) {
        for (int k = 0; k < 6; ++k)
            ShowDice(k);
        return;
    }
    FirstShowRoll();
    PlaceSlots(lay::kMethod5SlotX);
    PlaceChips(kChipIds, lay::kMethod5ChipX);
}
