/*
 * Rolls twelve totals of three dice, sorts them and shows them in two columns of chips with their
 * dice. OnRoll fills m_totals, the member SortTotals orders it and redraws the dice, and
 * UpdateData then writes the totals to the chips through DoDataExchange. The pictures are
 * destroyed on hiding, while m_totals keeps the roll for the next show.
 */
#include "chargen/method4_page.h"

#include "chargen/rules/first_level_rules.h"

using namespace chargen;
namespace lay = chargen::layout;

namespace {

vyx::DialogTemplateRegistrar registrar(SlotsPageTemplate(IDD_PPMETH4,
                                                         {1020, 1130, 1031, 1053, 1097, 1108, 1019,
                                                          1129, 1030, 1052, 1096, 1107},
                                                         IDC_METH4_ROLL, IDC_METH4_RESET));

} // namespace

CPPMeth4::CPPMeth4()
    : CScoreSlotsPage(IDD_PPMETH4, "PPMeth4.spt", "Final35.WAV", "PPChr4.BMP", 6,
                      lay::kMethod4Regions, IDC_METH4_ROLL, IDC_METH4_RESET, 0) {
    SetChips({1020, 1130, 1031, 1053, 1097, 1108, 1019, 1129, 1030, 1052, 1096, 1107});
}

void CPPMeth4::DoDataExchange(CDataExchange* dx) {
    CScoreSlotsPage::DoDataExchange(dx);
    for (int t = 0; t < kMethod4Totals; ++t)
        DDX_Text(dx, kChipIds[t], m_totals[static_cast<std::size_t>(t)].total);
}

BOOL CPPMeth4::OnInitDialog() {
    CScoreSlotsPage::OnInitDialog();
    m_rolled.m_nHalfMode = 1;
    return TRUE;
}

void CPPMeth4::ShowDice() {
    for (int t = 0; t < kMethod4Totals; ++t) {
        // Totals 0 to 5 are the left column and 6 to 11 the right: t = 8 gives row 8 % 6 = 2 on
        // the right, so its pictures are 6 * 2 + 3 + d, 15 to 17.
        for (int d = 0; d < 3; ++d)
            SetDieFace(DiePicture(t % kMethod4Rows, t >= kMethod4Rows, d),
                       m_totals[static_cast<std::size_t>(t)].dice[d]);
    }
}

void CPPMeth4::OnRoll() {
    EnableNext(FALSE);
    if (GetSafeHwnd())
        UpdateData(TRUE);
    // Seeded once, at the first show: a reseed here would repeat the dice
    // of a roll made within the same second.
    if (m_totals[0].total != 0 && !m_rolled.m_nControlsPending)
        ResetAbilitySlots();
    for (int row = 0; row < kMethod4Rows; ++row) {
        for (int t : {row, kMethod4Rows + row}) {
            DiceTotal& total = m_totals[static_cast<std::size_t>(t)];
            total.total = 0;
            for (int& die : total.dice) {
                die = RollDie(6);
                total.total += die;
            }
        }
    }
    // Sort before the chips are written, or they would show the totals in the order rolled.
    SortTotals();
    if (GetSafeHwnd())
        UpdateData(FALSE);
}

void CPPMeth4::SortTotals() {
    // The namespace is needed: a bare SortTotals would find this member, which takes no argument.
    // The dice are redrawn afterwards because they move with their totals.
    chargen::SortTotals(m_totals);
    ShowDice();
}

void CPPMeth4::OnShowWindow(BOOL show, UINT status) {
    CMyPage::OnShowWindow(show, status);
    if (!show) {
        DestroyDiePictures(m_diePictures);
        return;
    }
    SetBackground(m_strBackgroundName);
    for (int row = 0; row < kMethod4Rows; ++row) {
        for (int i = 0; i < 6; ++i)
            CreateDiePicture(m_diePictures[6 * row + i],
                             MakeCellRect(lay::kMethod4DieY[row], lay::kMethod4DieX[i]));
    }
    // A return visit needs only the faces: the slots and chips were placed at the first show.
    if (!m_nFirstShow) {
        ShowDice();
        return;
    }
    FirstShowRoll();
    PlaceSlots(lay::kMethod4SlotX);
    PlaceChips(kChipIds, lay::kMethod4ChipX[0]);
    PlaceChips(kChipIds + kMethod4Rows, lay::kMethod4ChipX[1]);
}
