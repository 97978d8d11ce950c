/*
 * Rolls seven dice that the player adds to abilities starting at 8. The dice appear as chips, and
 * each ability has a run of seven slots for the dice placed on it; SumScores works the scores out
 * again from those slots at each show. OnInitDialog makes the first roll, OnRoll clears earlier
 * placements before it rolls new dice, and OnReset hands the same dice back.
 */
#include "chargen/method6_page.h"

#include "chargen/rules/first_level_rules.h"

#include <ctime>

using namespace chargen;
namespace lay = chargen::layout;

namespace {

DialogTemplate Method6Template() {
    DialogTemplate t = SlotsPageTemplate(IDD_PPMETH6, {1013, 1014, 1015, 1016, 1017, 1018, 1019},
                                         IDC_METH6_ROLL, IDC_METH6_RESET);
    for (const auto& run : CPPMeth6::kDieSlotIds) {
        for (int id : run)
            t.items.push_back(NumberField(id, false));
    }
    return t;
}
vyx::DialogTemplateRegistrar registrar(Method6Template());

} // namespace

CPPMeth6::CPPMeth6()
    : CScoreSlotsPage(IDD_PPMETH6, "PPMeth6.spt", "Final37.WAV", "PPChr6.BMP", 0,
                      lay::kMethod6Regions, IDC_METH6_ROLL, IDC_METH6_RESET, 8) {
    m_rolled.m_nDiceMode = 1;
    // The chip list is rebuilt in a fixed order, the seven dice at 0 to 6 and then the 42 slots at
    // 7 to 48, ability by ability. SumScores finds the slots by these positions.
    m_rolled.m_naChipIds.RemoveAll();
    for (int id : kDiceChipIds)
        m_rolled.m_naChipIds.Add(static_cast<DWORD>(id));
    for (const auto& run : kDieSlotIds) {
        for (int id : run)
            m_rolled.m_naChipIds.Add(static_cast<DWORD>(id));
    }
    m_rolled.m_nChipCount = static_cast<int>(m_rolled.m_naChipIds.GetSize());
}

void CPPMeth6::DoDataExchange(CDataExchange* dx) {
    CScoreSlotsPage::DoDataExchange(dx);
    // A placed die leaves "0" in its chip: the dice are shown in the chips
    // but never read back from them, or a page change would lose them.
    if (!dx->m_bSaveAndValidate) {
        for (int i = 0; i < kDice; ++i)
            DDX_Text(dx, kDiceChipIds[i], m_dice[i]);
    }
}

BOOL CPPMeth6::OnInitDialog() {
    CMyPage::OnInitDialog();
    srand(static_cast<unsigned>(std::time(nullptr)));
    OnRoll();
    for (int i = 0; i < kDice; ++i)
        MoveControl(kDiceChipIds[i], lay::kMethod6DiceX / 2, lay::kMethod6DiceY[i] / 2);
    for (int a = 0; a < kAbilityCount; ++a) {
        const int y = lay::kMethod6RowY[a] / 2;
        MoveControl(kSlotIds[a], lay::kMethod6SlotX / 2, y);
        for (int s = 0; s < 7; ++s)
            MoveControl(kDieSlotIds[a][s], lay::kMethod6DieSlotX[s] / 2, y);
    }
    return TRUE;
}

void CPPMeth6::OnRoll() {
    EnableNext(FALSE);
    const Scores scores = CurrentScores();
    // A score other than 8 means that a die has been placed, since a die adds at least 1.
    const bool placed = std::any_of(scores.begin(), scores.end(), [](int s) { return s != 8; });
    if (!m_rolled.m_nControlsPending && placed)
        OnReset();
    SetAllScores(8);
    if (GetSafeHwnd())
        UpdateData(FALSE);
    for (int& die : m_dice)
        die = RollDie(6);
    if (GetSafeHwnd())
        UpdateData(FALSE);
}

// m_dice is left alone, so UpdateData writes the same dice back into chips that had dropped to 0,
// and then all seven are shown and enabled again. The slots are zeroed so that SumScores no longer
// counts them.
void CPPMeth6::OnReset() {
    EnableNext(FALSE);
    SetAllScores(8);
    if (!GetSafeHwnd())
        return;
    UpdateData(FALSE);
    for (int id : kDiceChipIds) {
        Show(id, true);
        Enable(id, true);
    }
    for (const auto& run : kDieSlotIds) {
        for (int id : run) {
            SetText(id, "0");
            Enable(id, true);
            Show(id, false);
        }
    }
}

void CPPMeth6::SumScores() {
    int* scores[6] = {&m_nStrength,     &m_nDexterity, &m_nConstitution,
                      &m_nIntelligence, &m_nWisdom,    &m_nCharisma};
    for (int a = 0; a < kAbilityCount; ++a) {
        // Strength takes positions 7 to 13 and Charisma 42 to 48. The pointers above must keep the
        // order of the runs in kDieSlotIds.
        const int first = kDice + 7 * a;
        *scores[a] = SumDiceSlots(first, first + 6, "", 1);
    }
}

void CPPMeth6::OnShowWindow(BOOL show, UINT status) {
    CMyPage::OnShowWindow(show, status);
    if (!show)
        return;
    SetBackground(m_strBackgroundName);
    DressButton(m_rollButton, 335, 7);
    DressButton(m_resetButton, 325, 219);
    SumScores();
    UpdateData(FALSE);
}
