/*
 * Shows one multi-line edit for the character's history and mirrors its text in m_strHistory. Each
 * EN_CHANGE from the edit runs OnChangeHistory, whose UpdateData call reaches DoDataExchange and
 * copies the text out, so the member follows the typing without a separate save step.
 */
#include "chargen/history_page.h"

#include "chargen/char_history_dialog.h"
#include "chargen/page_support.h"
#include "platform/ui/help_engine.h"

using namespace chargen;

namespace {

DialogTemplate RecTemplate() {
    DialogTemplate t = PageTemplate(IDD_PPREC);
    // ES_WANTRETURN makes Enter start a new line in the text instead of pressing the dialog's
    // default button.
    t.items = {{static_cast<int>(IDC_PPREC_HISTORY), "EDIT", "", 0, 0, 200, 200,
                WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | WS_VSCROLL | ES_MULTILINE |
                    ES_WANTRETURN | ES_AUTOVSCROLL}};
    return t;
}
vyx::DialogTemplateRegistrar registrar(RecTemplate());

} // namespace

const CRuntimeClass CPPRec::runtimeClass =
    CRuntimeClass::Dynamic<CPPRec>("CPPRec", &CMyPage::runtimeClass);

CPPRec::CPPRec() : CMyPage(IDD_PPREC) {
    m_strBackgroundName = "History.BMP";
    OnControlNotify(IDC_PPREC_HISTORY, EN_CHANGE, [this] { OnChangeHistory(); });
}

void CPPRec::DoDataExchange(CDataExchange* dx) {
    CMyPage::DoDataExchange(dx);
    DDX_Text(dx, static_cast<int>(IDC_PPREC_HISTORY), m_strHistory);
}

BOOL CPPRec::OnInitDialog() {
    CMyPage::OnInitDialog();
    MoveDoubled(GetDlgItem(static_cast<int>(IDC_PPREC_HISTORY)), 16, 28);
    return TRUE;
}

void CPPRec::OnShowWindow(BOOL show, UINT status) {
    CMyPage::OnShowWindow(show, status);
    if (!show)
        return;
    SetBackground("History.BMP");
    if (CWnd* edit = GetDlgItem(static_cast<int>(IDC_PPREC_HISTORY))) {
        // This place replaces the one set in OnInitDialog whenever the page is shown.
        const layout::Place& p = layout::kHistoryPageText;
        edit->MoveWindow(p.left, p.top, p.width, p.height);
    }
}

void CPPRec::OnChangeHistory() {
    UpdateData(TRUE);
}

void CPPRec::OnRButtonDown(UINT, CPoint) {
    WinHelp(this, "PHELP.HLP", HELP_CONTEXTPOPUP, static_cast<DWORD_PTR>(kHistoryHelpTopic));
}
