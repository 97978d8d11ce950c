/*
 * Supplies what differs between the roll result windows: the ids of their hidden controls, and the
 * places of title and list. Templates are registered during static initialization; each
 * constructor then passes its template id and two rectangles to the shared window, which does the
 * rolling and showing.
 */
#include "dice/result_dialogs.h"

namespace {

// Where each window puts its title and its list (client pixels).
CRect At(int x, int y, int width, int height) {
    // Turns a size into edges: At(60, 37, 610, 20) spans 60 to 670 across and 37 to 57 down.
    return CRect(x, y, x + width, y + height);
}

struct Templates {
    Templates() {
        dice::RegisterResultTemplate(IDD_ROLL_RESULT, {1705, IDC_RESULT_HEADER, 1793, 1819});
        dice::RegisterResultTemplate(IDD_ROLL_COMMENT, {1705, IDC_RESULT_HEADER, 1793, 1819, 3336});
        // The first list names hidden statics, the second hidden list boxes.
        dice::RegisterResultTemplate(IDD_ROLL_TRIPLE, {1707, 1708, 1709, 1793}, {1001, 1002});
        dice::RegisterResultTemplate(IDD_ROLL_BODY, {1707, 1710, 1706, 1708});
        dice::RegisterResultTemplate(IDD_ROLL_FUNDS, {1706});
        dice::RegisterResultTemplate(IDD_ROLL_WEAPON, {1707, 1708}, {1001});
        dice::RegisterResultTemplate(IDD_TURN_UNDEAD, {1707, 1793});
    }
};
// Exists only for its constructor, which does the registering.
const Templates templates;

} // namespace

CRollResultDlg::CRollResultDlg(CWnd* pParent)
    : CRollResultWindow(IDD_ROLL_RESULT, pParent, At(60, 37, 610, 20), At(60, 76, 610, 280)) {}

void CRollResultDlg::DoDataExchange(CDataExchange* dx) {
    CRollResultFrame::DoDataExchange(dx);
    // The header goes to a hidden static, so this window's template must keep IDC_RESULT_HEADER in
    // its list.
    DDX_Text(dx, IDC_RESULT_HEADER, m_strHeader);
}

CRollCommentDlg::CRollCommentDlg(CWnd* pParent)
    : CRollResultWindow(IDD_ROLL_COMMENT, pParent, At(65, 37, 600, 20), At(65, 76, 600, 280)) {}

void CRollCommentDlg::DoDataExchange(CDataExchange* dx) {
    CRollResultFrame::DoDataExchange(dx);
    // As in CRollResultDlg, the id must stay in this window's template.
    DDX_Text(dx, IDC_RESULT_HEADER, m_strHeader);
}

CRollTripleDlg::CRollTripleDlg(CWnd* pParent)
    : CRollResultWindow(IDD_ROLL_TRIPLE, pParent, At(17, 37, 525, 20), At(17, 76, 705, 280)) {}

CRollBodyDlg::CRollBodyDlg(CWnd* pParent)
    : CRollResultWindow(IDD_ROLL_BODY, pParent, At(65, 37, 500, 20), At(65, 76, 500, 280)) {}

CRollFundsDlg::CRollFundsDlg(CWnd* pParent)
    : CRollResultWindow(IDD_ROLL_FUNDS, pParent, At(65, 37, 400, 20), At(65, 76, 400, 200)) {}

CRollWeaponDlg::CRollWeaponDlg(CWnd* pParent)
    : CRollResultWindow(IDD_ROLL_WEAPON, pParent, At(65, 37, 600, 20), At(65, 76, 600, 280)) {}

CTurnUndeadDlg::CTurnUndeadDlg(CWnd* pParent)
    : CRollResultWindow(IDD_TURN_UNDEAD, pParent, At(65, 37, 600, 20), At(65, 76, 600, 280)) {}
