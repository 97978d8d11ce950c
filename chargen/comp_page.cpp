/*
 * Rolls scores to suit a race and class combination that is chosen first, so no combination is
 * ever hidden here. A pick sets m_nChosen and m_nWarrior and goes straight on to OnRollDice, which
 * has RollScores fill the scores and texts and then works out the exceptional Strength from them.
 * ResetSelection clears the pick on entry, and CommitCombination adds the race and class numbers
 * on leaving, so the members are complete for the sheet only after that call.
 */
#include "chargen/comp_page.h"

#include "chargen/page_support.h"
#include "chargen/rules/ability_rules.h"
#include "chargen/rules/page_layouts.h"

using namespace chargen;
namespace lay = chargen::layout;

namespace {

DialogTemplate CompTemplate() {
    DialogTemplate t = PageTemplate(IDD_PPCOMP);
    t.items.push_back({static_cast<int>(IDC_COMP_ROLL_DICE), "BUTTON", "&Roll Dice", 0, 0, 40, 14,
                       WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW});
    return t;
}
vyx::DialogTemplateRegistrar registrar(CompTemplate());

// The race columns of the combination rows' help regions: left, right, the
// wider right of the last rows and the first combination that takes it.
struct HelpColumn {
    // Here wideFrom is compared with the combination's number, not its row. The second entry ends
    // its regions at 239 up to combination 26 and at 260 from 27 on; 99 lies beyond the last
    // number, 67.
    int left, right, wideRight, wideFrom;
};
const HelpColumn kHelpColumns[kRaceCount] = {{0, 129, 129, 99},   {130, 239, 260, 27},
                                             {257, 383, 410, 42}, {390, 518, 518, 99},
                                             {527, 646, 700, 57}, {648, 773, 773, 99}};

} // namespace

CPPComp::CPPComp() : CMyPage(IDD_PPCOMP) {
    m_strScriptPath += "PPComp.spt";
    m_saSounds.Add(m_strWizardFolder + "Final38.WAV");
    m_strBackgroundName = "PPChr7.BMP";

    const lay::Box& roll = lay::kMethod7RollDice;
    m_helpRegions.Add(5004, roll.left, roll.top, roll.right, roll.bottom);
    for (int k = 0; k < kCombinationCount; ++k) {
        const lay::Box button = lay::Method7Button(k);
        const HelpColumn& column = kHelpColumns[CombinationAt(k).race];
        int right = k >= column.wideFrom ? column.wideRight : column.right;
        // Overrides both rights from the table for the Half-Elf's combinations from 35 on.
        if (CombinationAt(k).race == kHalfElf && k >= 35)
            right = 300;
        m_helpRegions.Add(CombinationAt(k).helpTopic, column.left, button.top - 2, right,
                          button.bottom + 2);
    }
    m_helpRegions.Add(1389, 397, 451, 501, 477);
    m_helpRegions.Add(1009, 369, 396, 489, 446);
    for (const lay::HelpRegion& r : lay::kMethod7Abilities)
        m_helpRegions.Add(r.topic, r.box.left, r.box.top, r.box.right, r.box.bottom);
    for (const lay::HelpRegion& r : lay::kMethod7Headers)
        m_helpRegions.Add(r.topic, r.box.left, r.box.top, r.box.right, r.box.bottom);

    OnCommandId(IDC_COMP_ROLL_DICE, [this] { OnRollDice(); });
    OnCommandRange(
        kFirstCombinationButton, kFirstCombinationButton + kCombinationCount - 1,
        [this](UINT id) { PickCombination(static_cast<int>(id) - kFirstCombinationButton); });
}

void CPPComp::DoDataExchange(CDataExchange* dx) {
    CMyPage::DoDataExchange(dx);
    DDX_Control(dx, static_cast<int>(IDC_COMP_ROLL_DICE), m_rollButton);
}

BOOL CPPComp::OnInitDialog() {
    CMyPage::OnInitDialog();
    RadioGroupEntry(0) = &m_comboButtons[0];
    // Seeded with the milliseconds of the time of day.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // The remainder keeps the milliseconds within the current second, so the seed runs from 0 to
    // 999: a count ending in 12345 gives 345.
    srand(static_cast<unsigned>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() %
                                1000));
    return TRUE;
}

int CPPComp::OnCreate(LPCREATESTRUCT cs) {
    if (CMyPage::OnCreate(cs) == -1)
        return -1;
    for (int a = 0; a < kAbilityCount; ++a) {
        const CRect cell = MakeCellRect(lay::kMethod7ScoreY[a], lay::kMethod7ScoreX);
        CreateDigitButton(m_scoreDisplays[a], cell.left, cell.top, cell.right, cell.bottom, 0);
    }
    const CRect cell = MakeCellRect(316, 740);
    CreateDigitButton(m_exceptionalDisplay, cell.left, cell.top, cell.right, cell.bottom, 9999);
    CreateDigitButton(m_separator, 725, 313, 735, 323, 9999);
    return 0;
}

void CPPComp::OnShowWindow(BOOL show, UINT status) {
    CMyPage::OnShowWindow(show, status);
    if (!show) {
        // Only the buttons go; the pick and the scores stay in the members while the page is
        // hidden.
        DestroyCombinationButtons(m_comboButtons);
        return;
    }
    SetBackground(m_strBackgroundName);
    DressRollDiceButton(m_rollButton);
    // Replaces the provisional place and size given in the dialog template.
    m_rollButton.MoveWindow(370, 410, 22, 22);
    CreateCombinationButtons(*this, m_comboButtons, lay::Method7Button);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// Rolling needs a pick, so the button is disabled until PickCombination enables it. The scores of
// an earlier pick are not cleared.
void CPPComp::ResetSelection() {
    m_nChosen = -1;
    m_rollButton.EnableWindow(FALSE);
    if (GetSafeHwnd())
        UpdateData(FALSE);
}

// Without a pick the members stay as they were. The race name, class text and picture are not set
// here, because RollScores has already set them for the same pick.
void CPPComp::CommitCombination() {
    if (GetSafeHwnd())
        UpdateData(TRUE);
    if (m_nChosen < 0)
        return;
    // Only scores never rolled are rolled here: a pick always rolls.
    if (m_scores[kStrength] < 1)
        OnRollDice();
    const Combination& c = CombinationAt(m_nChosen);
    m_nRace = c.race;
    m_nClassCount = c.classCount;
    m_classes = c.classes;
}

void CPPComp::PickCombination(int k) {
    m_nChosen = std::clamp(k, 0, kCombinationCount - 1);
    // Must be set before OnRollDice runs, which reads it to decide whether the new Strength may be
    // exceptional.
    m_nWarrior = CombinationAt(m_nChosen).warrior ? 1 : 0;
    if (!m_nWarrior)
        m_nExceptional = 0;
    EnableNext(TRUE);
    m_rollButton.EnableWindow(TRUE);
    OnRollDice();
    if (!m_nWarrior && GetSafeHwnd())
        UpdateData(FALSE);
}

void CPPComp::ShowExceptional() {
    SetDigitButtonValue(m_exceptionalDisplay, m_nExceptional > 0 ? m_nExceptional : 9999);
    SetDigitButtonValue(m_separator, m_nExceptional > 0 ? -101 : 9999);
}

void CPPComp::OnRollDice() {
    if (GetSafeHwnd())
        UpdateData(TRUE);
    RollScores();
    // Comes after RollScores because it depends on the Strength just rolled. It is worked out anew
    // on each roll, so a percentile from the previous scores cannot linger.
    m_nExceptional = m_nWarrior ? ExceptionalStrengthFor(m_nChosen, m_scores[kStrength]) : 0;
    ShowExceptional();
    if (GetSafeHwnd())
        UpdateData(FALSE);
}

// Does nothing without a pick, as the combination decides how the scores are rolled. It leaves
// m_nExceptional alone, so a caller that wants the two to agree goes through OnRollDice.
void CPPComp::RollScores() {
    if (m_nChosen < 0)
        return;
    m_scores = RollScoresFor(m_nChosen);
    for (int a = 0; a < kAbilityCount; ++a)
        SetDigitButtonValue(m_scoreDisplays[a], m_scores[a]);
    const Combination& c = CombinationAt(m_nChosen);
    m_strRace = RaceAt(c.race).name;
    m_strClass = c.classText;
    m_nPicture = c.picture;
    if (GetSafeHwnd())
        UpdateData(FALSE);
}

void CPPComp::OnRButtonDown(UINT, CPoint point) {
    OpenPageHelp(*this, m_helpRegions.HitTest(point), kFullWindowTopics);
}
