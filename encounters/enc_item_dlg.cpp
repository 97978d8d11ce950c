/*
 * Edits one item's name, number and gold value through m_pItem, which the caller sets before the
 * dialog runs. OnInitDialog copies the item into the dialog's own members and from there into the
 * fields; OnOK goes the other way once the checks in DoDataExchange have passed. Until then the
 * item is untouched, so Cancel has nothing to undo.
 */
#include "encounters/enc_item_dlg.h"

#include "dice/region_help.h"
#include "encounters/encounter_ids.h"
#include "encounters/engine/enc_template.h"
#include "encounters/gem_buttons.h"
#include "platform/core/message_box.h"

namespace {

constexpr DWORD kEditStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;

vyx::DialogTemplateRegistrar
    itemTemplate({IDD_ENC_ITEM,
                  "Item Detail",
                  0,
                  0,
                  230,
                  110,
                  WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                  "MS Sans Serif",
                  8,
                  {
                      {IDC_ENC_ITEM_NAME, "EDIT", "", 140, 7, 74, 14, kEditStyle},
                      {IDC_ENC_ITEM_NUMBER, "EDIT", "", 140, 28, 22, 14, kEditStyle},
                      {IDC_ENC_ITEM_GOLD, "EDIT", "", 140, 49, 22, 14, kEditStyle},
                  }});

} // namespace

CEncItemDlg::CEncItemDlg(CWnd* parent) : CBitmapDialog(IDD_ENC_ITEM, "Enc9.bmp", parent) {
    // Each row is a topic, then left, top, right and bottom. 999157 starts at 196, 135 and
    // encloses the corner of the OK button placed at 197, 135.
    const int regions[][5] = {{999154, 9, 13, 76, 31},
                              {999155, 9, 48, 120, 71},
                              {999156, 9, 84, 205, 103},
                              {999157, 196, 135, 253, 163},
                              {999158, 257, 135, 339, 163}};
    for (const auto& r : regions)
        AddHelpRegion(r[0], r[1], r[2], r[3], r[4]);
}

void CEncItemDlg::AddHelpRegion(int topic, int left, int top, int right, int bottom) {
    m_helpRegions.Add(topic, left, top, right, bottom);
}

void CEncItemDlg::DoDataExchange(CDataExchange* dx) {
    CBitmapDialog::DoDataExchange(dx);
    // Each check follows the transfer of its own field, so on the way back it tests the value just
    // read: a gold value of 0 passes, -1 does not.
    DDX_Text(dx, IDC_ENC_ITEM_GOLD, m_nGoldValue);
    DDV_MinMaxInt(dx, m_nGoldValue, 0, kMaxNumber);
    DDX_Text(dx, IDC_ENC_ITEM_NAME, m_strName);
    DDV_MaxChars(dx, m_strName, kMaxName);
    DDX_Text(dx, IDC_ENC_ITEM_NUMBER, m_nNumber);
    DDV_MinMaxInt(dx, m_nNumber, 0, kMaxNumber);
}

BOOL CEncItemDlg::OnInitDialog() {
    CBitmapDialog::OnInitDialog();
    m_narratorButton.ShowWindow(SW_HIDE);
    encounters::CreateGem(*this, m_btnOK, 197, 135, IDOK, "");
    encounters::CreateGem(*this, m_btnCancel, 258, 135, IDCANCEL, "");
    GetDlgItem(IDC_ENC_ITEM_NAME)->MoveWindow(210, 11, 111, 23);
    // The number fields are wide enough for the widest value each accepts.
    GetDlgItem(IDC_ENC_ITEM_NUMBER)->MoveWindow(210, 46, 72, 23);
    GetDlgItem(IDC_ENC_ITEM_GOLD)->MoveWindow(210, 80, 72, 23);
    // Without an item the fields show the members as they stand, and OnOK writes nothing back.
    if (m_pItem) {
        m_strName = m_pItem->m_strName;
        m_nNumber = m_pItem->m_nNumber;
        m_nGoldValue = m_pItem->m_nGoldValue;
    }
    UpdateData(FALSE);
    return TRUE;
}

void CEncItemDlg::OnOK() {
    // A field that fails its check leaves the dialog open and the item as it was.
    if (!UpdateData(TRUE))
        return;
    if (m_pItem) {
        m_pItem->m_strName = m_strName;
        m_pItem->m_nNumber = m_nNumber;
        m_pItem->m_nGoldValue = m_nGoldValue;
    }
    EndDialog(IDOK);
}

void CEncItemDlg::OnRButtonDown(UINT flags, CPoint point) {
    OpenRegionHelp(this, m_helpRegions, point);
    CBitmapDialog::OnRButtonDown(flags, point);
}
