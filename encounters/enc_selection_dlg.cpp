/*
 * Lets the user pick one encounter template from those listed in m_pMonster's record and hands the
 * name back in m_strChosenTemplate. OnInitDialog fills the list, so the caller must set m_pMonster
 * before running the dialog; OnOK copies the selected text out before the base class closes the
 * window.
 */
#include "encounters/enc_selection_dlg.h"

#include "dice/region_help.h"
#include "encounters/encounter_ids.h"
#include "encounters/gem_buttons.h"
#include "monsters/mon_record.h"
#include "platform/core/message_box.h"

namespace {

vyx::DialogTemplateRegistrar
    selectionTemplate({IDD_ENC_SELECTION,
                       "Encounter Selection",
                       0,
                       0,
                       245,
                       101,
                       WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                       "MS Sans Serif",
                       8,
                       {
                           {IDC_SELECTION_LIST, "LISTBOX", "", 9, 17, 247, 49,
                            WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_SORT |
                                LBS_NOTIFY | LBS_NOINTEGRALHEIGHT},
                       }});

} // namespace

CEncSelectionDlg::CEncSelectionDlg(CWnd* parent)
    : CBitmapDialog(IDD_ENC_SELECTION, "Enc5.bmp", parent) {
    AddHelpRegion(999078, 6, 5, 385, 27);
    AddHelpRegion(999079, 6, 110, 297, 133);
    AddHelpRegion(999081, 282, 158, 340, 178);
    AddHelpRegion(999082, 346, 158, 428, 178);
}

void CEncSelectionDlg::AddHelpRegion(int topic, int left, int top, int right, int bottom) {
    m_helpRegions.Add(topic, left, top, right, bottom);
}

void CEncSelectionDlg::DoDataExchange(CDataExchange* dx) {
    CBitmapDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_SELECTION_LIST, m_list);
}

BOOL CEncSelectionDlg::OnInitDialog() {
    // Goes first: the base call runs the data exchange that attaches m_list, which is moved and
    // filled below.
    CBitmapDialog::OnInitDialog();
    encounters::CreateGem(*this, m_btnOK, 283, 158, IDOK, "");
    encounters::CreateGem(*this, m_btnCancel, 347, 158, IDCANCEL, "");
    m_narratorButton.ShowWindow(SW_HIDE);
    m_list.MoveWindow(14, 28, 370, 80);
    // A null monster leaves the list empty, and OK then has nothing to accept.
    if (m_pMonster)
        for (const CString& name : m_pMonster->m_arrEncounters)
            m_list.AddString(name);
    return TRUE;
}

void CEncSelectionDlg::OnOK() {
    const int selected = m_list.GetCurSel();
    if (selected < 0)
        return;
    m_list.GetText(selected, m_strChosenTemplate);
    CBitmapDialog::OnOK();
}

void CEncSelectionDlg::OnRButtonDown(UINT flags, CPoint point) {
    OpenRegionHelp(this, m_helpRegions, point);
    CBitmapDialog::OnRButtonDown(flags, point);
}
