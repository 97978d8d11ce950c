/*
 * Rolls six totals of three dice and offers them as chips for the ability slots. OnRoll fills
 * m_dice and m_totals, and DoDataExchange carries the totals to the chips when UpdateData(FALSE)
 * runs. The die pictures live only while the page is shown, but the dice behind them stay in
 * m_dice, so a later show draws the same roll again.
 */
#include "chargen/method3_page.h"

#include "chargen/rules/first_level_rules.h"

#include <ctime>

using namespace chargen;
namespace lay = chargen::layout;

namespace {

vyx::DialogTemplateRegistrar registrar(SlotsPageTemplate(IDD_PPMETH3,
                                                         {1020, 1130, 1031, 1053, 1097, 1108},
                                                         IDC_METH3_ROLL, IDC_METH3_RESET));

} // namespace

CPPMeth3::CPPMeth3()
    : CScoreSlotsPage(IDD_PPMETH3, "PPMeth3.spt", "Final34.WAV", "PPChr3.BMP", 6,
                      lay::kMethod3Regions, IDC_METH3_ROLL, IDC_METH3_RESET, 0) {
    SetChips({1020, 1130, 1031, 1053, 1097, 1108});
}

void CPPMeth3::DoDataExchange(CDataExchange* dx) {
    CScoreSlotsPage::DoDataExchange(dx);
    for (int i = 0; i < 6; ++i)
        DDX_Text(dx, kChipIds[i], m_totals[i]);
}

void CPPMeth3::OnRoll() {
    EnableNext(FALSE);
    if (GetSafeHwnd())
        UpdateData(TRUE);
    // m_totals[0] is 0 before the first roll, since three dice make at least 3, so that roll has
    // no slots to clear.
    if (m_totals[0] != 0 && !m_rolled.m_nControlsPending)
        ResetAbilitySlots();
    for (int roll = 0; roll < 6; ++roll) {
        m_totals[roll] = 0;
        for (int d = 0; d < 3; ++d) {
            // Dice lie roll by roll: die 1 of roll 2 is at 3 * 2 + 1 = 7.
            const int index = 3 * roll + d;
            m_dice[index] = RollDie(6);
            SetDieFace(m_diePictures[index], m_dice[index]);
            m_totals[roll] += m_dice[index];
        }
    }
    if (GetSafeHwnd())
        UpdateData(FALSE);
}

void CPPMeth3::OnShowWindow(BOOL show, UINT status) {
    CMyPage::OnShowWindow(show, status);
    if (!show) {
        DestroyDiePictures(m_diePictures);
        return;
    }
    SetBackground(m_strBackgroundName);
    DressButton(m_rollButton, 325, 7);
    DressButton(m_resetButton, 325, 217);
    for (int roll = 0; roll < 6; ++roll) {
        for (int d = 0; d < 3; ++d)
            CreateDiePicture(m_diePictures[3 * roll + d],
                             MakeCellRect(lay::kMethod3DieY[roll], lay::kMethod3DieX[d]));
    }
    // The roll comes after the pictures are created, because OnRoll sets their faces; the seed
    // must come before it.
    if (m_nFirstShow) {
        m_nFirstShow = 0;
        srand(static_cast<unsigned>(std::time(nullptr)));
        OnRoll();
        PlaceSlots(lay::kMethod3SlotX);
        PlaceChips(kChipIds, lay::kMethod3ChipX);
    } else {
        for (int i = 0; i < 18; ++i)
            SetDieFace(m_diePictures[i], m_dice[i]);
    }
}
