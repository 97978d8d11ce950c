/*
 * Runs two small picture dialogs that each edit a public value: one of three radio buttons, or a
 * lowest and highest number set with spin buttons. Both are laid out by a template and then moved
 * to pixel positions that fit their bitmap, where gem buttons serve as OK and Cancel. A right
 * click is looked up in the help regions filled by the constructor. In the range dialog the spins
 * drive read-only edits, whose EN_UPDATE notices lead to the handlers that keep the two ends in
 * order.
 */
#include "encounters/filter_dlgs.h"

#include "dice/region_help.h"
#include "encounters/encounter_ids.h"
#include "encounters/gem_buttons.h"
#include "platform/core/message_box.h"

namespace {

// The order of the three radios gives m_nActivity its values, and WS_GROUP on the first marks
// where DDX_Radio starts counting. Moving or inserting a button changes what a stored number
// means.
vyx::DialogTemplateRegistrar
    activityTemplate({IDD_ACTIVITY_CYCLE,
                      "Activity Cycle",
                      0,
                      0,
                      230,
                      100,
                      WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                      "MS Sans Serif",
                      8,
                      {
                          {IDC_ACTIVITY_ANY, "BUTTON", "Any", 56, 34, 10, 10,
                           WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON},
                          {IDC_ACTIVITY_DAY, "BUTTON", "Day", 104, 34, 10, 10,
                           WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON},
                          {IDC_ACTIVITY_NIGHT, "BUTTON", "Night", 153, 34, 10, 10,
                           WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON},
                      }});

// UDS_AUTOBUDDY ties a spin to the control created just before it, so each edit must stay directly
// ahead of its own spin.
vyx::DialogTemplateRegistrar hitDiceTemplate(
    {IDD_HIT_DICE_RANGE,
     "Select Hit Dice Range",
     0,
     0,
     190,
     90,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
     "MS Sans Serif",
     8,
     {
         {IDC_HIT_DICE_MIN, "EDIT", "", 56, 28, 17, 17,
          WS_CHILD | WS_VISIBLE | WS_BORDER | ES_READONLY | ES_NUMBER},
         {IDC_HIT_DICE_MIN_SPIN, "msctls_updown32", "", 74, 28, 13, 17,
          WS_CHILD | WS_VISIBLE | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS},
         {IDC_HIT_DICE_MAX, "EDIT", "", 120, 28, 17, 17,
          WS_CHILD | WS_VISIBLE | WS_BORDER | ES_READONLY | ES_NUMBER},
         {IDC_HIT_DICE_MAX_SPIN, "msctls_updown32", "", 137, 28, 13, 17,
          WS_CHILD | WS_VISIBLE | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS},
     }});

} // namespace

// --- activity cycle ---

CActivityCycleDlg::CActivityCycleDlg(CWnd* parent)
    : CBitmapDialog(IDD_ACTIVITY_CYCLE, "Enc12.bmp", parent) {
    // Regions are in pixels of the picture. The second and third lie over the OK and Cancel gems
    // that OnInitDialog creates, so they must move together with them.
    AddHotRegion(999075, 22, 21, 284, 75);
    AddHotRegion(999076, 185, 133, 245, 161);
    AddHotRegion(999077, 257, 133, 341, 161);
}

void CActivityCycleDlg::AddHotRegion(int topic, int left, int top, int right, int bottom) {
    m_helpRegions.Add(topic, left, top, right, bottom);
}

void CActivityCycleDlg::DoDataExchange(CDataExchange* dx) {
    CBitmapDialog::DoDataExchange(dx);
    DDX_Radio(dx, IDC_ACTIVITY_ANY, m_nActivity);
}

BOOL CActivityCycleDlg::OnInitDialog() {
    CBitmapDialog::OnInitDialog();
    m_narratorButton.ShowWindow(SW_HIDE);
    encounters::CreateGem(*this, m_btnOK, 187, 134, IDOK, "");
    encounters::CreateGem(*this, m_btnCancel, 259, 133, IDCANCEL, "");
    // MoveWindow takes pixels, while the template positions are dialog units that scale with the
    // font; only pixels can match the bitmap.
    GetDlgItem(IDC_ACTIVITY_ANY)->MoveWindow(84, 55, 14, 16);
    GetDlgItem(IDC_ACTIVITY_DAY)->MoveWindow(156, 55, 14, 16);
    GetDlgItem(IDC_ACTIVITY_NIGHT)->MoveWindow(230, 55, 14, 16);
    return TRUE;
}

void CActivityCycleDlg::OnOK() {
    UpdateData(TRUE);
    EndDialog(IDOK);
}

void CActivityCycleDlg::OnRButtonDown(UINT flags, CPoint point) {
    OpenRegionHelp(this, m_helpRegions, point);
    CBitmapDialog::OnRButtonDown(flags, point);
}

// --- hit dice ---

CHitDiceRangeDlg::CHitDiceRangeDlg(CWnd* parent)
    : CBitmapDialog(IDD_HIT_DICE_RANGE, "Enc6.bmp", parent) {
    AddHotRegion(999060, 132, 98, 191, 125);
    AddHotRegion(999061, 195, 98, 278, 125);
    AddHotRegion(999062, 16, 4, 118, 28);
    // A spin writes its new position into its buddy edit, and that change of text is what raises
    // EN_UPDATE.
    OnControlNotify(IDC_HIT_DICE_MIN, EN_UPDATE, [this] { OnUpdateMin(); });
    OnControlNotify(IDC_HIT_DICE_MAX, EN_UPDATE, [this] { OnUpdateMax(); });
}

void CHitDiceRangeDlg::AddHotRegion(int topic, int left, int top, int right, int bottom) {
    m_helpRegions.Add(topic, left, top, right, bottom);
}

void CHitDiceRangeDlg::DoDataExchange(CDataExchange* dx) {
    CBitmapDialog::DoDataExchange(dx);
    // The spins are attached here during the first exchange; OnShowWindow needs them attached
    // before it moves them and sets their ranges.
    DDX_Control(dx, IDC_HIT_DICE_MAX_SPIN, m_spinMax);
    DDX_Control(dx, IDC_HIT_DICE_MIN_SPIN, m_spinMin);
    DDX_Text(dx, IDC_HIT_DICE_MIN, m_nMin);
    DDX_Text(dx, IDC_HIT_DICE_MAX, m_nMax);
}

void CHitDiceRangeDlg::OnShowWindow(BOOL show, UINT status) {
    CBitmapDialog::OnShowWindow(show, status);
    // The notice also arrives when the window is hidden; clearing the flag then makes the two
    // update handlers ignore later edit changes.
    if (!show) {
        m_bReady = FALSE;
        return;
    }
    encounters::CreateGem(*this, m_btnOK, 134, 98, IDOK, "");
    encounters::CreateGem(*this, m_btnCancel, 196, 98, IDCANCEL, "");
    m_narratorButton.ShowWindow(SW_HIDE);
    GetDlgItem(IDC_HIT_DICE_MIN)->MoveWindow(85, 46, 26, 28);
    m_spinMin.MoveWindow(111, 46, 20, 28);
    GetDlgItem(IDC_HIT_DICE_MAX)->MoveWindow(180, 46, 26, 28);
    m_spinMax.MoveWindow(206, 46, 20, 28);
    m_bReady = TRUE;
    // Each end is defaulted on its own: a preset of 0 and 7 shows as 1 to 7.
    if (m_nMin == 0)
        m_nMin = 1;
    if (m_nMax == 0)
        m_nMax = 100;
    m_spinMin.SetRange(1, 100);
    m_spinMax.SetRange(1, 100);
    UpdateData(FALSE);
}

// The exchange first brings m_nMax up to date from its edit, then m_nMin is taken from the spin.
// With a range of 4 to 4, raising the lowest to 5 makes it 5 to 5, and the last exchange shows
// both.
void CHitDiceRangeDlg::OnUpdateMin() {
    if (!m_bReady)
        return;
    UpdateData(TRUE);
    // The position is in the low word of the spin's answer; the mask drops the high word, which is
    // used to signal an error.
    m_nMin = m_spinMin.GetPos() & 0xFFFF;
    if (m_nMax < m_nMin)
        m_nMax = m_nMin;
    UpdateData(FALSE);
}

// Mirror of OnUpdateMin: with 5 to 5, lowering the highest to 4 gives 4 to 4.
void CHitDiceRangeDlg::OnUpdateMax() {
    if (!m_bReady)
        return;
    UpdateData(TRUE);
    m_nMax = m_spinMax.GetPos() & 0xFFFF;
    if (m_nMin > m_nMax)
        m_nMin = m_nMax;
    UpdateData(FALSE);
}

void CHitDiceRangeDlg::OnOK() {
    UpdateData(TRUE);
    EndDialog(IDOK);
}

void CHitDiceRangeDlg::OnRButtonDown(UINT flags, CPoint point) {
    OpenRegionHelp(this, m_helpRegions, point);
    CBitmapDialog::OnRButtonDown(flags, point);
}
