/*
 * Connects a thief-skill points model to one row of base display, current display and spin button
 * per skill. Showing the page recomputes the model from the sheet's race, Dexterity and class
 * flags, then refreshes controls and displays. A spin press arrives as a change of its edit, goes
 * to the model as a step, and the model's result is written back over the controls. Hiding an
 * active page copies the current values into the character record, which later showings may
 * restore. The model holds the values, while controls, displays and m_nPointsLeft are copies to
 * refresh after each change to it.
 */
#include "chargen/thief_skills_page.h"

#include "chargen/char_sheet.h"
#include "chargen/page_support.h"
#include "chargen/rules/thief_skill_record.h"

#include <cstdlib>

using namespace chargen;

namespace {

DialogTemplate Char5Template() {
    DialogTemplate t = PageTemplate(IDD_PPCHAR5);
    for (int s = 0; s < kThiefSkillCount; ++s) {
        // The edit holds the value for its spin button and is never shown.
        t.items.push_back({static_cast<int>(kSkillEditIds[s]), "EDIT", "0", 0, 0, 20, 14,
                           WS_CHILD | ES_READONLY | ES_RIGHT});
        // UDS_AUTOBUDDY takes the control just before the spin in the template as its buddy, so
        // each edit must directly precede its spin. UDS_SETBUDDYINT then writes the spin's
        // position into that edit as text.
        t.items.push_back({static_cast<int>(kSkillSpinIds[s]), "msctls_updown32", "", 20, 0, 10, 14,
                           WS_CHILD | WS_VISIBLE | UDS_SETBUDDYINT | UDS_ALIGNRIGHT |
                               UDS_AUTOBUDDY | UDS_ARROWKEYS});
    }
    t.items.push_back({static_cast<int>(IDC_SKILLS_RESET), "BUTTON", "RESET", 0, 0, 16, 16,
                       WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW});
    return t;
}
vyx::DialogTemplateRegistrar registrar(Char5Template());

CRect CellOf(const layout::Box& box) {
    return CRect(box.left, box.top, box.right, box.bottom);
}

} // namespace

const CRuntimeClass CPPChar5::runtimeClass =
    CRuntimeClass::Dynamic<CPPChar5>("CPPChar5", &CMyPage::runtimeClass);

CPPChar5::CPPChar5() : CMyPage(IDD_PPCHAR5) {
    m_strScriptPath += "PPChar5.spt";
    for (const char* sound : {"Final18.WAV", "Final19.WAV", "Final20.WAV", "Final21.WAV"})
        m_saSounds.Add(m_strWizardFolder + sound);
    m_strBackgroundName = "Rogue.BMP";
    for (const layout::HelpRegion& r : layout::kSkillRegions)
        m_helpRegions.Add(r.topic, r.box.left, r.box.top, r.box.right, r.box.bottom);
    // Each handler captures its own copy of s, so a change in the third edit calls
    // OnSkillChange(2).
    for (int s = 0; s < kThiefSkillCount; ++s)
        OnControlNotify(kSkillEditIds[s], EN_CHANGE, [this, s] { OnSkillChange(s); });
    OnCommandId(IDC_SKILLS_RESET, [this] { OnReset(); });
}

CPPChar5::~CPPChar5() = default;

CPSheet* CPPChar5::Sheet() const {
    return dynamic_cast<CPSheet*>(GetParent());
}

CCharRecord* CPPChar5::Record() const {
    CPSheet* sheet = Sheet();
    return sheet ? &sheet->CharacterHost().GetCharRecord() : nullptr;
}

// Returns null for an index outside the skill table or before the page has a window.
CSpinButtonCtrl* CPPChar5::Spin(int skill) const {
    if (skill < 0 || skill >= kThiefSkillCount || !GetSafeHwnd())
        return nullptr;
    return dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(static_cast<int>(kSkillSpinIds[skill])));
}

void CPPChar5::DoDataExchange(CDataExchange* dx) {
    CMyPage::DoDataExchange(dx);
    DDX_Control(dx, static_cast<int>(IDC_SKILLS_RESET), m_resetButton);
}

BOOL CPPChar5::OnInitDialog() {
    CMyPage::OnInitDialog();
    for (int s = 0; s < kThiefSkillCount; ++s)
        MoveDoubled(Spin(s), layout::kSkillSpinHalfX[s], layout::kSkillSpinHalfY[s]);
    return TRUE;
}

int CPPChar5::OnCreate(LPCREATESTRUCT cs) {
    if (CMyPage::OnCreate(cs) == -1)
        return -1;
    // Large cells and the large digits for every display of the page.
    m_nFontSizeMode = 1;
    auto make = [this](CDigitButton& display, const layout::Box& box) {
        const CRect cell = CellOf(box);
        display.m_glyphSize = 1;
        CreateDigitButton(display, cell.left, cell.top, cell.right, cell.bottom, 0);
    };
    for (int s = 0; s < kThiefSkillCount; ++s) {
        make(m_base[s], layout::kSkillBaseCell[s]);
        make(m_current[s], layout::kSkillCurrentCell[s]);
    }
    m_current[kClimbWalls].m_cells = 3;
    m_current[kClimbWalls].m_rightAligned = 1;
    make(m_pointsLeft, layout::kSkillPointsLeftCell);
    // The Show methods for bases, currents and points do nothing until this flag is set, so they
    // can be called before the displays exist.
    m_bDisplaysMade = true;
    return 0;
}

void CPPChar5::OnDestroy() {
    for (int s = 0; s < kThiefSkillCount; ++s) {
        m_base[s].DestroyWindow();
        m_current[s].DestroyWindow();
    }
    m_pointsLeft.DestroyWindow();
    m_bDisplaysMade = false;
    CMyPage::OnDestroy();
}

// Distribute runs on every showing, and Restore then replaces its result on a return visit with no
// fresh request. A first visit or a fresh request keeps the new distribution and stores it at
// once.
void CPPChar5::ComputeSkills(BOOL bShowing) {
    m_points.SetCharacter(m_nRace, m_nDexterity, m_bThief != 0, m_bBard != 0);
    m_points.ComputeBases();
    ShowBases();
    CCharRecord* record = Record();
    if (bShowing) {
        m_points.Distribute();
        if (!m_nFirstVisit && !m_bFreshRequested && record)
            m_points.Restore(RecordedThiefSkills(*record));
        else
            StoreToRecord();
    } else {
        StoreToRecord();
    }
    m_nPointsLeft = m_points.PointsLeft();
    m_bFreshRequested = 0;
    m_nFirstVisit = 0;
    WriteControls();
}

void CPPChar5::StoreToRecord() {
    if (CCharRecord* record = Record())
        StoreThiefSkills(*record, m_points.Current());
}

void CPPChar5::WriteControls() {
    if (!GetSafeHwnd())
        return;
    // SetPos changes the buddy edit, which sends EN_CHANGE back to this page. The flag makes
    // OnSkillChange ignore those echoes, which would otherwise be taken for player steps.
    m_bWriting = true;
    for (int s = 0; s < kThiefSkillCount; ++s) {
        if (CSpinButtonCtrl* spin = Spin(s)) {
            const SkillRange& range = m_points.Range(s);
            // The range goes first because SetPos limits the position to the range in force.
            spin->SetRange(range.low, range.high);
            spin->SetPos(Current(s));
        }
    }
    m_bWriting = false;
}

void CPPChar5::ShowBases() {
    if (!m_bDisplaysMade)
        return;
    // A bard who is not also a thief gets 9999 in place of the base for skills outside the bard's
    // set. With both flags set, every base appears.
    for (int s = 0; s < kThiefSkillCount; ++s)
        SetDigitButtonValue(m_base[s], m_bBard && !m_bThief && !IsBardSkill(s) ? 9999 : Base(s));
}

void CPPChar5::ShowCurrents() {
    if (!m_bDisplaysMade)
        return;
    for (int s = 0; s < kThiefSkillCount; ++s) {
        // Unlike the bases, the current values are also hidden when the character is neither thief
        // nor bard.
        const bool hidden = (m_bBard && !m_bThief && !IsBardSkill(s)) || (!m_bThief && !m_bBard);
        SetDigitButtonValue(m_current[s], hidden ? 9999 : Current(s));
    }
}

void CPPChar5::ShowPointsLeft() {
    if (m_bDisplaysMade)
        SetDigitButtonValue(m_pointsLeft, m_nPointsLeft);
}

void CPPChar5::ShowControlsForClass() {
    for (int s = 0; s < kThiefSkillCount; ++s) {
        const bool shown = m_bThief || (m_bBard && IsBardSkill(s));
        if (CSpinButtonCtrl* spin = Spin(s))
            spin->ShowWindow(shown ? SW_SHOW : SW_HIDE);
    }
}

void CPPChar5::OnShowWindow(BOOL show, UINT status) {
    CMyPage::OnShowWindow(show, status);
    if (!show) {
        // A hide that comes before any showing stores nothing, so the record is not overwritten
        // with values the page never presented.
        if (m_bActive)
            ComputeSkills(FALSE);
        m_bActive = 0;
        return;
    }
    m_bActive = 1;
    // Must precede the Show calls below, which read the model and m_nPointsLeft that it sets.
    ComputeSkills(TRUE);
    ShowCurrents();
    ShowPointsLeft();
    DressGemButton(m_resetButton, layout::kSkillResetHalfX, layout::kSkillResetHalfY);
    SetBackground(m_bBard && !m_bThief ? "Bard.BMP" : "Rogue.BMP");
    ShowControlsForClass();
}

void CPPChar5::OnSkillChange(int skill) {
    if (!m_bActive || m_bWriting)
        return;
    CWnd* edit = GetDlgItem(static_cast<int>(kSkillEditIds[skill]));
    if (!edit)
        return;
    const int typed = std::atoi(edit->GetWindowText().c_str());
    // The model takes a difference, not a value: with 30 current and 35 in the edit, it is asked
    // for a step of 5.
    m_points.Step(skill, typed - Current(skill));
    m_nPointsLeft = m_points.PointsLeft();
    // The value the rules kept (a step beyond the pool is taken back).
    WriteControls();
    ShowCurrents();
    ShowPointsLeft();
}

// Only the model and the screen change here; the record receives the reset values when the page is
// hidden.
void CPPChar5::OnReset() {
    m_points.Reset();
    m_nPointsLeft = m_points.PointsLeft();
    WriteControls();
    ShowCurrents();
    ShowPointsLeft();
}

void CPPChar5::OnRButtonDown(UINT, CPoint point) {
    OpenPageHelp(*this, m_helpRegions.HitTest(point));
}
