/*
 * Offers seven owner-drawn buttons, one for each method, and moves the sheet on when one is
 * clicked. The constructor ties the button ids to OnMethodButton, which keeps the choice in
 * m_nMethod and posts a command to the parent. Each show places the buttons again and hides those
 * not in m_available; the first show also selects button 0.
 */
#include "chargen/method_page.h"

#include "chargen/page_support.h"
#include "chargen/rules/page_layouts.h"
#include "kit/wizard_sheet.h"

namespace {

const auto& kLayout = chargen::layout::kMethodButtons;

DialogTemplate MethodTemplate() {
    DialogTemplate t = chargen::PageTemplate(IDD_PPONE);
    const char* texts[CPPOne::kMethods] = {"1", "2", "3", "4", "5", "6", "7"};
    // The 16 by 16 size is only a start: OnInitDialog fits each button to its bitmap, and
    // OnShowWindow places it.
    for (int m = 0; m < CPPOne::kMethods; ++m)
        t.items.push_back({static_cast<int>(CPPOne::kButtonIds[m]), "BUTTON", texts[m], 0, 0, 16,
                           16, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW});
    return t;
}
vyx::DialogTemplateRegistrar registrar(MethodTemplate());

} // namespace

CPPOne::CPPOne() : CMyPage(IDD_PPONE) {
    m_strScriptPath += "PPOne.spt";
    m_saSounds.Add(m_strWizardFolder + "Final7.WAV");
    m_strBackgroundName = "PPOne.BMP";
    m_helpRegions.Add(1352, 0, 0, 300, 85);
    for (const auto& b : kLayout)
        m_helpRegions.Add(b.topic, b.region.left, b.region.top, b.region.right, b.region.bottom);
    // m is captured by value, so each handler keeps its own: button 1022 passes 2, which is method
    // 3.
    for (int m = 0; m < kMethods; ++m)
        OnCommandId(kButtonIds[m], [this, m] { OnMethodButton(m); });
}

void CPPOne::DoDataExchange(CDataExchange* dx) {
    CMyPage::DoDataExchange(dx);
    for (int m = kMethods - 1; m >= 0; --m)
        DDX_Control(dx, static_cast<int>(kButtonIds[m]), m_buttons[m]);
}

BOOL CPPOne::OnInitDialog() {
    CMyPage::OnInitDialog();
    m_nMethod = -1;
    UpdateData(FALSE);
    for (CRadioDibButton& button : m_buttons) {
        button.LoadBitmaps(kMethodFace, kMethodFace, kMethodFace);
        button.SizeToContent();
    }
    m_pGroup0Selection = &m_buttons[0];
    RadioGroupEntry(0) = &m_buttons[0];
    return TRUE;
}

void CPPOne::OnShowWindow(BOOL show, UINT status) {
    CMyPage::OnShowWindow(show, status);
    if (!show)
        return;
    SetBackground(m_strBackgroundName);
    if (m_nFirstShow) {
        // The entry set in OnInitDialog is emptied first, so that Select does not find button 0
        // already entered as the chosen one.
        RadioGroupEntry(0) = nullptr;
        m_buttons[0].Select();
        m_nMethod = 0;
    }
    m_nFirstShow = 0;
    for (int m = 0; m < kMethods; ++m) {
        chargen::MoveDoubled(&m_buttons[m], kLayout[m].x, kLayout[m].y);
        m_buttons[m].ShowWindow(m_available.test(static_cast<std::size_t>(m)) ? SW_SHOW : SW_HIDE);
    }
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void CPPOne::OnMethodButton(int method) {
    m_nMethod = method;
    // Posted, not sent: the click handler returns before the sheet acts on the command. m_nMethod
    // must be set by then.
    if (CWnd* sheet = GetParent())
        sheet->PostMessage(WM_COMMAND, 1014, 0);
}

void CPPOne::OnRButtonDown(UINT, CPoint point) {
    chargen::OpenPageHelp(*this, m_helpRegions.HitTest(point));
}
