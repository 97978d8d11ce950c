/*
 * Keeps the arrows, the digit displays and the character record in step with one training model.
 * Showing the page loads the model from the record, then writes the controls and displays from it.
 * An arrow press changes its hidden buddy edit, whose EN_UPDATE reaches OnUpdateSkill; the model
 * takes the score and the result goes back to the controls. Hiding stores the model. The flags
 * m_bShown and m_bWriting keep notifications that no user caused out of the model.
 */
#include "charupdate/thief_skills_page.h"

#include "chargen/page_support.h"
#include "charupdate/rules/thief_page_layout.h"
#include "charupdate/upd_sheet.h"
#include "platform/core/message_box.h"

#include <cstdlib>

namespace layout = charupdate::layout;
using chargen::kThiefSkillCount;
using chargen::SkillRange;
using chargen::ThiefSkillName;

namespace {

inline constexpr DWORD kHiddenEdit = WS_CHILD | ES_RIGHT | ES_AUTOHSCROLL;

DialogTemplate Char5Template() {
    DialogTemplate t = chargen::PageTemplate(IDD_PPUCHAR5);
    auto item = [&](unsigned id, const char* cls, const char* text, DWORD style) {
        t.items.push_back({static_cast<int>(id), cls, text, 0, 0, 20, 12, style});
    };
    // The template's texts and edits are never shown: the background
    // picture, the displays and the arrows are what the user sees.
    for (int s = 0; s < kThiefSkillCount; ++s) {
        item(layout::kThiefAdjustedEditIds[s], "EDIT", "0", kHiddenEdit);
        // UDS_AUTOBUDDY takes the window just before the arrow as its buddy, so this item must
        // directly follow the adjusted edit. UDS_SETBUDDYINT then makes a press write the new
        // position into that edit.
        item(layout::kThiefArrowIds[s], "msctls_updown32", "",
             WS_CHILD | WS_VISIBLE | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY |
                 UDS_ARROWKEYS);
        item(layout::kThiefInitialEditIds[s], "EDIT", "0", kHiddenEdit);
        item(layout::kThiefUpperLabelIds[s], "STATIC", ThiefSkillName(s), WS_CHILD);
        item(layout::kThiefLowerLabelIds[s], "STATIC", ThiefSkillName(s), WS_CHILD);
    }
    item(layout::kThiefPointsEditId, "EDIT", "0", kHiddenEdit);
    item(layout::kThiefPointsLabelId, "STATIC", "Extra training points:", WS_CHILD);
    item(1400, "STATIC", "ROGUE SKILLS", WS_CHILD);
    item(1273, "STATIC", "Skills before training", WS_CHILD);
    item(1291, "STATIC", "Skills with training", WS_CHILD);
    return t;
}
vyx::DialogTemplateRegistrar registrar(Char5Template());

CString Number(int value) {
    CString text;
    text.Format("%d", value);
    return text;
}

} // namespace

const CRuntimeClass CPPUChar5::runtimeClass =
    CRuntimeClass::Dynamic<CPPUChar5>("CPPUChar5", &CMyPage::runtimeClass);

CPPUChar5::CPPUChar5() : CMyPage(IDD_PPUCHAR5) {
    m_strScriptPath += "PPUChar5.spt";
    for (const char* sound : {"Final18.WAV", "Final19.WAV", "Final20.WAV", "Final43.WAV"})
        m_saSounds.Add(m_strWizardFolder + sound);
    m_strBackgroundName = "URogue.BMP";
    for (const layout::ThiefRegion& r : layout::kThiefRegions)
        m_helpRegions.Add(r.topic, r.left, r.top, r.right, r.bottom);
    // The lambda copies s, so each edit's handler keeps its own skill index after the loop ends.
    for (int s = 0; s < kThiefSkillCount; ++s)
        OnControlNotify(layout::kThiefAdjustedEditIds[s], EN_UPDATE,
                        [this, s] { OnUpdateSkill(s); });
}

// Destroys the window here, while the displays and the model still exist; by the time the base
// destructor runs, these members are gone.
CPPUChar5::~CPPUChar5() {
    if (GetSafeHwnd())
        DestroyWindow();
}

CUpdSheet* CPPUChar5::Sheet() const {
    return dynamic_cast<CUpdSheet*>(GetParent());
}

CSpinButtonCtrl* CPPUChar5::Arrow(int skill) const {
    if (skill < 0 || skill >= kThiefSkillCount || !GetSafeHwnd())
        return nullptr;
    return dynamic_cast<CSpinButtonCtrl*>(
        GetDlgItem(static_cast<int>(layout::kThiefArrowIds[skill])));
}

BOOL CPPUChar5::OnInitDialog() {
    CMyPage::OnInitDialog();
    m_nFontSizeMode = 1;
    auto make = [this](CDigitButton& display, const layout::Place& at) {
        display.m_glyphSize = 1;
        // 32 by 16 leaves room for two digits of 16 pixels; ShowSkillValue widens the display when
        // a third is needed.
        CreateDigitButton(display, at.left, at.top, at.left + 32, at.top + 16, 0);
    };
    for (int s = 0; s < kThiefSkillCount; ++s) {
        make(m_initial[s], layout::kThiefInitialDisplay[s]);
        make(m_adjusted[s], layout::kThiefAdjustedDisplay[s]);
        if (CSpinButtonCtrl* arrow = Arrow(s))
            arrow->MoveWindow(layout::kThiefArrow[s].left, layout::kThiefArrow[s].top,
                              layout::kThiefArrowWidth, layout::kThiefArrowHeight);
    }
    make(m_points, layout::kThiefPointsDisplay);
    m_bDisplaysMade = true;
    return TRUE;
}

void CPPUChar5::ShowSkillValue(CDigitButton& display, int value) {
    if (!display.GetSafeHwnd())
        return;
    // A score of 95 gets two digits and 32 pixels, 100 gets three and 48; the empty marker takes
    // three as well.
    const int digits = value == charupdate::CThiefSkillTraining::kEmpty || value >= 100 ? 3 : 2;
    CRect place;
    // GetWindowRect answers in screen coordinates while MoveWindow wants the parent's client ones,
    // hence the conversion. Left and top stay, so the display grows or shrinks at its right edge.
    display.GetWindowRect(&place);
    ScreenToClient(&place);
    display.MoveWindow(place.left, place.top, 16 * digits, 16);
    SetDigitButtonValue(display, value);
}

void CPPUChar5::ShowAll() {
    if (!m_bDisplaysMade)
        return;
    for (int s = 0; s < kThiefSkillCount; ++s) {
        ShowSkillValue(m_initial[s], m_training.InitialShown(s));
        ShowSkillValue(m_adjusted[s], m_training.AdjustedShown(s));
    }
    ShowSkillValue(m_points, m_training.PointsLeft());
}

void CPPUChar5::WriteControls() {
    if (!GetSafeHwnd())
        return;
    // SetPos makes the arrow rewrite its buddy edit, which raises EN_UPDATE. The flag has
    // OnUpdateSkill ignore it; otherwise the write would come back as a user's edit and call this
    // method again.
    m_bWriting = true;
    for (int s = 0; s < kThiefSkillCount; ++s) {
        if (CSpinButtonCtrl* arrow = Arrow(s)) {
            const SkillRange& range = m_training.Range(s);
            // The range goes first, because an up-down control clamps a position to the range it
            // has: moving to 60 under an old upper limit of 40 would leave 40.
            arrow->SetRange(range.low, range.high);
            arrow->SetPos(m_training.Adjusted()[static_cast<std::size_t>(s)]);
        }
        if (CWnd* edit = GetDlgItem(static_cast<int>(layout::kThiefInitialEditIds[s])))
            edit->SetWindowText(Number(m_training.Initial()[static_cast<std::size_t>(s)]));
    }
    if (CWnd* edit = GetDlgItem(static_cast<int>(layout::kThiefPointsEditId)))
        edit->SetWindowText(Number(m_training.PointsLeft()));
    m_bWriting = false;
}

void CPPUChar5::ShowControlsForClass() {
    const bool neither = !m_training.IsThief() && !m_training.m_bBard;
    for (int s = 0; s < kThiefSkillCount; ++s) {
        if (CSpinButtonCtrl* arrow = Arrow(s))
            arrow->ShowWindow(m_training.HasSkill(s) ? SW_SHOW : SW_HIDE);
    }
    for (unsigned id : {layout::kThiefPointsEditId, layout::kThiefPointsLabelId}) {
        if (CWnd* control = GetDlgItem(static_cast<int>(id)); control && neither)
            control->ShowWindow(SW_HIDE);
    }
}

void CPPUChar5::OnShowWindow(BOOL show, UINT status) {
    CMyPage::OnShowWindow(show, status);
    CUpdSheet* sheet = Sheet();
    if (!show) {
        // A hide without a showing before it stores nothing, and neither does a cancel, since the
        // sheet sets its ending flag before it closes the dialog.
        if (m_bShown && sheet && !sheet->IsEnding())
            m_training.Hide(sheet->CharacterHost().GetCharRecord());
        m_bShown = false;
        return;
    }
    m_bShown = true;
    if (sheet && m_training.Show(sheet->CharacterHost().GetCharRecord()))
        AfxMessageBox("Please re-assign your skill points", MB_OK);
    WriteControls();
    ShowAll();
    if (m_training.IsThief())
        SetBackground("URogue.BMP");
    else if (m_training.m_bBard)
        SetBackground("UBard.BMP");
    ShowControlsForClass();
}

void CPPUChar5::OnUpdateSkill(int skill) {
    if (!m_bShown || m_bWriting || !m_bDisplaysMade)
        return;
    CWnd* edit = GetDlgItem(static_cast<int>(layout::kThiefAdjustedEditIds[skill]));
    if (!edit)
        return;
    // atoi turns an empty edit into 0. If 40 is asked for and the model keeps 35, WriteControls
    // puts 35 back into the arrow and its edit with m_bWriting set, so no second update follows.
    m_training.SetAdjusted(skill, std::atoi(edit->GetWindowText().c_str()));
    // The recount may have taken an excess back: the arrow shows what was kept.
    WriteControls();
    ShowSkillValue(m_adjusted[skill], m_training.AdjustedShown(skill));
    ShowSkillValue(m_points, m_training.PointsLeft());
}

void CPPUChar5::OnRButtonDown(UINT, CPoint point) {
    chargen::OpenPageHelp(*this, m_helpRegions.HitTest(point));
}
