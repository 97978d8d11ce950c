/*
 * Shows one trap as seven text fields over a bitmap and hands the edited texts back in public
 * members. The caller fills those members, runs the dialog and reads them again; DoDataExchange
 * carries them in both directions. The dialog itself touches no store: it insists on a non-blank
 * name, and saving is left to the caller. A right click looks the point up in the help regions
 * that the constructor adds.
 */
#include "encounters/trap_detail_dlg.h"

#include "dice/region_help.h"
#include "encounters/encounter_ids.h"
#include "encounters/gem_buttons.h"
#include "platform/core/message_box.h"
#include "records/data_store.h"

namespace {

constexpr DWORD kEditStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;

vyx::DialogTemplateRegistrar
    detailTemplate({IDD_TRAP_DETAIL,
                    "Traps Detail",
                    0,
                    0,
                    290,
                    135,
                    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                    "MS Sans Serif",
                    8,
                    {
                        {IDC_TRAP_NAME, "EDIT", "", 159, 7, 123, 12, kEditStyle},
                        {IDC_TRAP_LOCATION, "EDIT", "", 159, 20, 123, 12, kEditStyle},
                        {IDC_TRAP_DAMAGE, "EDIT", "", 159, 33, 123, 12, kEditStyle},
                        {IDC_TRAP_DETECTION, "EDIT", "", 159, 46, 123, 12, kEditStyle},
                        {IDC_TRAP_CHARACTERS, "EDIT", "", 159, 59, 123, 12, kEditStyle},
                        {IDC_TRAP_SAVING_THROWS, "EDIT", "", 159, 72, 123, 12, kEditStyle},
                        {IDC_TRAP_SPECIAL_EFFECTS, "EDIT", "", 159, 85, 123, 12, kEditStyle},
                    }});

} // namespace

CTrapDetailDlg::CTrapDetailDlg(CWnd* parent)
    : CBitmapDialog(IDD_TRAP_DETAIL, "Traps1.bmp", parent) {
    // Every row is a topic followed by left, top, right and bottom in pixels: topic 999167 covers
    // x 7 to 85 and y 10 to 32.
    const int regions[][5] = {{999167, 7, 10, 85, 32},    {999168, 7, 34, 70, 51},
                              {999169, 7, 55, 68, 75},    {999170, 7, 77, 132, 95},
                              {999171, 7, 100, 214, 117}, {999172, 7, 119, 230, 138},
                              {999173, 7, 140, 106, 159}};
    for (const auto& r : regions)
        AddHelpRegion(r[0], r[1], r[2], r[3], r[4]);
}

void CTrapDetailDlg::AddHelpRegion(int topic, int left, int top, int right, int bottom) {
    m_helpRegions.Add(topic, left, top, right, bottom);
}

void CTrapDetailDlg::DoDataExchange(CDataExchange* dx) {
    CBitmapDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_TRAP_NAME, m_strName);
    DDX_Text(dx, IDC_TRAP_LOCATION, m_strLocation);
    DDX_Text(dx, IDC_TRAP_DAMAGE, m_strDamage);
    DDX_Text(dx, IDC_TRAP_DETECTION, m_strDetectionModifier);
    DDX_Text(dx, IDC_TRAP_CHARACTERS, m_strCharactersTrapped);
    DDX_Text(dx, IDC_TRAP_SAVING_THROWS, m_strSavingThrows);
    DDX_Text(dx, IDC_TRAP_SPECIAL_EFFECTS, m_strSpecialEffects);
}

BOOL CTrapDetailDlg::OnInitDialog() {
    CBitmapDialog::OnInitDialog();
    m_narratorButton.ShowWindow(SW_HIDE);
    encounters::CreateGem(*this, m_btnOK, 275, 181, IDOK, "");
    encounters::CreateGem(*this, m_btnCancel, 341, 181, IDCANCEL, "");
    // The edits are addressed as IDC_TRAP_NAME + i, so the seven ids must be consecutive and in
    // row order: i = 0 puts the name at y 11, i = 6 the last edit at y 138. The template places
    // them in dialog units, which scale with the font; these pixels replace that.
    const int rows[] = {11, 33, 54, 75, 96, 117, 138};
    for (int i = 0; i < 7; ++i)
        GetDlgItem(IDC_TRAP_NAME + static_cast<UINT>(i))->MoveWindow(239, rows[i], 185, 20);
    return TRUE;
}

void CTrapDetailDlg::OnOK() {
    if (!UpdateData(TRUE))
        return;
    // A name of blanks trims to nothing and is refused. The trimmed text lives in the member
    // alone, so ending with EndDialog keeps it, where MFC's CDialog::OnOK would read the edit
    // again.
    m_strName.Trim();
    if (m_strName.IsEmpty()) {
        VyxMessageBox("Trap Name is required.", "Error - Missing Trap Name",
                      MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // A name another trap holds is refused by the store as the trap is
    // saved, under its lock, in this dialog's words; the dialog comes back.
    EndDialog(IDOK);
}

void CTrapDetailDlg::OnRButtonDown(UINT flags, CPoint point) {
    OpenRegionHelp(this, m_helpRegions, point);
    CBitmapDialog::OnRButtonDown(flags, point);
}
