/*
 * Turns one set of six scores into the race and class choices they permit. The Human column of
 * m_grid is the input: RollAbilities or SetRolledScores fills it, ComputeAllowedCombos derives the
 * other columns, the percentile and the allowed combinations, and ShowAllowedCombos puts them on
 * the displays and buttons. A pick then copies one race's column and the combination's details
 * into the public members the sheet reads. The combination buttons last only while the page is
 * shown, but the scores and their evaluation outlast hiding, so OnShowWindow can tell whether a
 * new evaluation is needed.
 */
#include "chargen/combination_page.h"

#include "chargen/page_support.h"
#include "chargen/rules/first_level_rules.h"
#include "chargen/rules/page_layouts.h"
#include "platform/core/random.h"
#include "platform/ui/app.h"

#include <algorithm>
#include <iterator>

using namespace chargen;

namespace {

const auto& kRaceX = layout::kRaceColumnX;
const auto& kAbilityY = layout::kAbilityRowY;

// Help columns per race: left and right, and the wider right of the last few rows.
struct HelpColumn {
    // From row wideFrom on, a region ends at wideRight instead of right. The second entry has 280,
    // 305 and 19, so its row 18 ends at 280 and its row 19 at 305. Where wideFrom is 99 the two
    // rights are equal, so the test changes nothing.
    int left, right, wideRight, wideFrom;
};
const HelpColumn kHelpColumns[kRaceCount] = {{30, 141, 141, 99},  {155, 280, 305, 19},
                                             {285, 414, 414, 99}, {419, 535, 535, 99},
                                             {542, 658, 695, 10}, {659, 773, 773, 99}};

DialogTemplate Char1Template() {
    DialogTemplate t = PageTemplate(IDD_PPCHAR1);
    // The position and size are provisional: OnShowWindow moves the button each time the page
    // appears.
    t.items.push_back({static_cast<int>(IDC_CHAR1_ROLL_DICE), "BUTTON", "&Roll Dice", 0, 0, 40, 14,
                       WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW});
    return t;
}
vyx::DialogTemplateRegistrar registrar(Char1Template());

} // namespace

CPPChar1::CPPChar1() : CMyPage(IDD_PPCHAR1) {
    m_strScriptPath += "PPChar1.spt";
    for (const char* sound : {"Final8.WAV", "Final9.WAV", "Final10.WAV", "Final11.WAV"})
        m_saSounds.Add(m_strWizardFolder + sound);
    m_strBackgroundName = "PPChr1.BMP";

    m_helpRegions.Add(5003, 385, 447, 489, 469);
    for (int k = 0; k < kCombinationCount; ++k) {
        const layout::Box button = layout::CombinationButton(k);
        const HelpColumn& column = kHelpColumns[CombinationAt(k).race];
        const int right =
            layout::CombinationRow(k) >= column.wideFrom ? column.wideRight : column.right;
        m_helpRegions.Add(CombinationAt(k).helpTopic, column.left, button.top - 1, right,
                          button.bottom + 1);
    }
    m_helpRegions.Add(5003, 384, 445, 489, 471);
    m_helpRegions.Add(1009, 363, 392, 489, 445);
    // Seven edges bound six rows. A row stops one pixel before the next begins, as 20 to 32 and
    // then 33 to 46; the last has no neighbour and runs to 99 itself.
    const int labelRows[] = {20, 33, 47, 61, 74, 87, 99};
    for (int a = 0; a < kAbilityCount; ++a)
        m_helpRegions.Add(1404 + a, 0, labelRows[a], 47, labelRows[a + 1] - (a == 5 ? 0 : 1));
    const int headers[kRaceCount][3] = {{48, 160, 1072},  {161, 290, 1078}, {291, 418, 1075},
                                        {419, 549, 1077}, {550, 665, 1074}, {666, 773, 1073}};
    for (const auto& h : headers)
        m_helpRegions.Add(h[2], h[0], 0, h[1], 107);

    OnCommandId(IDC_CHAR1_ROLL_DICE, [this] {
        // Every display of every race asks to be painted at once: the page
        // is painted once, with the whole roll, as a page move paints it.
        const vyx::DeferredPainting painting(*this);
        // Stays 1 until the page is hidden, so from the first press on ShowValue redraws with
        // RDW_UPDATENOW instead of only invalidating.
        m_nRedraw = 1;
        RollAbilities();
    });
    OnCommandRange(
        kFirstCombinationButton, kFirstCombinationButton + kCombinationCount - 1,
        [this](UINT id) { PickCombination(static_cast<int>(id) - kFirstCombinationButton); });
}

void CPPChar1::DoDataExchange(CDataExchange* dx) {
    CMyPage::DoDataExchange(dx);
    DDX_Control(dx, static_cast<int>(IDC_CHAR1_ROLL_DICE), m_rollButton);
}

BOOL CPPChar1::OnInitDialog() {
    CMyPage::OnInitDialog();
    RadioGroupEntry(0) = &m_comboButtons[0];
    SeedFromMilliseconds();
    return TRUE;
}

int CPPChar1::OnCreate(LPCREATESTRUCT cs) {
    if (CMyPage::OnCreate(cs) == -1)
        return -1;
    for (int race = 0; race < kRaceCount; ++race) {
        for (int a = 0; a < kAbilityCount; ++a) {
            const CRect cell = MakeCellRect(kAbilityY[a], kRaceX[race]);
            CreateDigitButton(ScoreDisplay(race, a), cell.left, cell.top, cell.right, cell.bottom,
                              0);
        }
    }
    int i = 0;
    for (int race = 0; race < kRaceCount; ++race) {
        // The displays are packed without a gap for the Halfling, so i advances only for the other
        // races. ExceptionalDisplay and ShowExceptional must count the same way.
        if (race == kHalfling)
            continue;
        const CRect cell = MakeCellRect(20, kRaceX[race] + 40);
        CreateDigitButton(m_exceptionalDisplays[i], cell.left, cell.top, cell.right, cell.bottom,
                          9999);
        const int sx = kRaceX[race] + 30;
        CreateDigitButton(m_separators[i], sx, 20, sx + 10, 30, 9999);
        ++i;
    }
    return 0;
}

const Scores& CPPChar1::RaceScores(int race) const {
    return m_grid[std::clamp(race, 0, kRaceCount - 1)];
}

// Races after the Halfling sit one place lower in the array. The Halfling has no display of its
// own, and asking for it yields a neighbour's.
CDigitButton& CPPChar1::ExceptionalDisplay(int race) {
    const int index = std::clamp(race > kHalfling ? race - 1 : race, 0, kExceptionalDisplays - 1);
    return m_exceptionalDisplays[index];
}

void CPPChar1::OnShowWindow(BOOL show, UINT status) {
    CMyPage::OnShowWindow(show, status);
    if (!show) {
        DestroyCombinationButtons(m_comboButtons);
        m_nRedraw = 0;
        return;
    }
    // The buttons must exist before either branch below, since ShowAllowedCombos sets which are
    // visible and skips one that has no window.
    CreateCombinationButtons(*this, m_comboButtons, layout::CombinationButton);
    // Back from the name page finds the scores as they were: the pick and
    // the exceptional Strength stay, so that Next with nothing changed goes
    // on with the same character.
    if (m_bEvaluated && m_grid[kHuman] == m_evaluatedScores)
        ShowAllowedCombos();
    else
        ComputeAllowedCombos();
    SetBackground(m_strBackgroundName);
    DressRollDiceButton(m_rollButton);
    MoveDoubled(&m_rollButton, 185, 204);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// Stores without evaluating. The next showing finds the Human column different from
// m_evaluatedScores and evaluates it then; equal scores leave the old pick and percentile
// standing.
void CPPChar1::SetRolledScores(const Scores& scores) {
    m_grid[kHuman] = scores;
}

void CPPChar1::RollAbilities() {
    CWaitCursor wait;
    if (GetSafeHwnd())
        UpdateData(TRUE);
    // The old pick belonged to the old scores, so Next stays disabled until PickCombination
    // enables it again.
    m_nChosen = -1;
    EnableNext(FALSE);
    for (int a = 0; a < kAbilityCount; ++a)
        m_grid[kHuman][a] = RollDice(3, 6);
    ComputeAllowedCombos();
}

void CPPChar1::ShowValue(CDigitButton& display, int value) {
    display.m_value = value;
    display.m_zeroPad = (value == 9999 || value == 100) ? 3 : 2;
    if (display.GetSafeHwnd()) {
        if (m_nRedraw)
            display.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        else
            display.Invalidate();
    }
}

// A value of 0 means no percentile; the number and its separator then both take 9999, so the pair
// changes together.
void CPPChar1::ShowExceptional(int race, int value) {
    if (race == kHalfling)
        return;
    const int index = race > kHalfling ? race - 1 : race;
    m_raceExceptional[race] = value;
    ShowValue(m_exceptionalDisplays[index], value > 0 ? value : 9999);
    ShowValue(m_separators[index], value > 0 ? -101 : 9999);
}

// Starts afresh: the pick is dropped and a Strength of 18 rolls a new percentile, so a second call
// for the same scores can change the exceptional Strength. That is why OnShowWindow compares the
// scores before calling this.
void CPPChar1::ComputeAllowedCombos() {
    m_nChosen = -1;
    const Scores rolled = m_grid[kHuman];
    m_nExceptional = 0;
    m_nPercentile = 0;
    // Only a rolled 18 earns a percentile. Should a race's adjustment turn a rolled 17 into 18,
    // m_nPercentile is still 0 and that race shows none.
    if (rolled[kStrength] == 18) {
        m_nPercentile = RollDie(100);
        m_nExceptional = m_nPercentile;
    }
    for (int race = 0; race < kRaceCount; ++race)
        if (race != kHuman)
            m_grid[race] = AdjustedScores(race, rolled);
    for (int k = 0; k < kCombinationCount; ++k)
        m_shown[k] = CombinationAllowed(k, rolled);
    m_evaluatedScores = rolled;
    m_bEvaluated = true;
    ShowAllowedCombos();
}

void CPPChar1::ShowAllowedCombos() {
    if (m_rollButton.GetSafeHwnd())
        m_rollButton.ShowWindow(SW_SHOW);
    for (int race = 0; race < kRaceCount; ++race) {
        for (int a = 0; a < kAbilityCount; ++a)
            ShowValue(ScoreDisplay(race, a), m_grid[race][a]);
        // Judged on the race's own column: with a rolled 18, a race adjusted down to 17 shows no
        // percentile.
        const bool eighteen = m_grid[race][kStrength] == 18;
        ShowExceptional(race, eighteen ? m_nPercentile : 0);
    }
    CRadioDibButton* selected = RadioGroupEntry(0);
    for (int k = 0; k < kCombinationCount; ++k) {
        CRadioDibButton& button = m_comboButtons[k];
        if (!button.GetSafeHwnd())
            continue;
        button.ShowWindow(m_shown[k] ? SW_SHOW : SW_HIDE);
        if (m_shown[k] && selected == &button)
            button.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    if (GetSafeHwnd())
        UpdateData(FALSE);
}

void CPPChar1::PickCombination(int k) {
    k = std::clamp(k, 0, kCombinationCount - 1);
    m_nChosen = k;
    if (CombinationAt(k).warrior) {
        if (GetSafeHwnd())
            UpdateData(TRUE);
        // A pick that is not a warrior sets m_nExceptional to 0, so a warrior pick restores it
        // from m_nPercentile and does not roll again. With 76 rolled, picking a non-warrior gives
        // 0 and then a warrior gives 76 once more.
        if (m_grid[kHuman][kStrength] == 18)
            m_nExceptional = m_nPercentile;
        SelectCombination(k);
        EnableNext(TRUE);
        if (GetSafeHwnd())
            UpdateData(FALSE);
    } else {
        EnableNext(TRUE);
        m_nExceptional = 0;
        SelectCombination(k);
    }
}

// Takes a copy of the race's adjusted column. A later roll changes m_grid but leaves these members
// as they were until the next pick; m_nChosen at -1 tells that no pick stands for the new scores.
void CPPChar1::SelectCombination(int k) {
    const Combination& c = CombinationAt(k);
    m_nRace = c.race;
    m_nClassCount = c.classCount;
    m_classes = c.classes;
    m_chosenScores = m_grid[c.race];
    m_strRace = RaceAt(c.race).name;
    m_strClass = c.classText;
    m_nPicture = c.picture;
}

void CPPChar1::OnRButtonDown(UINT, CPoint point) {
    OpenPageHelp(*this, m_helpRegions.HitTest(point), kFullWindowTopics);
}
