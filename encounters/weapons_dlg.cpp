/*
 * Lays out the weapons dialog and gathers one weapon row in its public fields. Opening it fills
 * the list from two catalogue categories; selecting a line enables OK, and double clicks copy
 * names into the three weapon fields in turn. UpdateData carries values between fields and
 * controls, so handlers read the controls before changing fields and write them back afterwards.
 * OK closes the dialog only once that exchange succeeds and a zero percent has been accepted.
 */
#include "encounters/weapons_dlg.h"

#include "encounters/encounter_ids.h"
#include "encounters/engine/entry_ranges.h"
#include "monsters/dialogs/template_items.h"
#include "platform/ui/app.h"
#include "records/item_catalogue.h"

using namespace monsters::layout;

namespace {

// The catalogue's weapons, then the treasure table of magic weapons.
constexpr int kWeaponCategories[] = {881, 17};

DialogTemplate WeaponsTemplate() {
    DialogTemplate t = Dialog(IDD_WEAPONS, "Weapons", 282, 166);
    t.items = {
        List(IDC_WEAPONS_LIST, 7, 7, 140, 152),       Label("Percent Used:", 155, 9, 60),
        Edit(IDC_WEAPONS_PERCENT, 218, 7, 30),        Label("Weapon 1", 155, 29, 120),
        Edit(IDC_WEAPONS_WEAPON1, 155, 39, 120),      Label("And Weapon 2", 155, 57, 120),
        Edit(IDC_WEAPONS_WEAPON2, 155, 67, 120),      Label("And Weapon 3", 155, 85, 120),
        Edit(IDC_WEAPONS_WEAPON3, 155, 95, 120),      Button(IDOK, "OK", 165, 145, 50, 14, true),
        Button(IDCANCEL, "Cancel", 225, 145, 50, 14),
    };
    return t;
}

const vyx::DialogTemplateRegistrar kTemplate(WeaponsTemplate());

} // namespace

CWeaponsDlg::CWeaponsDlg(CWnd* parent) : CDialog(IDD_WEAPONS, parent) {
    OnControlNotify(IDC_WEAPONS_LIST, LBN_SELCHANGE, [this] { OnSelchangeWeaponList(); });
    OnControlNotify(IDC_WEAPONS_LIST, LBN_DBLCLK, [this] { OnDblclkWeaponList(); });
}

void CWeaponsDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_WEAPONS_LIST, m_listWeapons);
    DDX_Text(dx, IDC_WEAPONS_PERCENT, m_nPercentUsed);
    // The range check directly follows the percent's own exchange, because a DDV check acts on the
    // control exchanged last.
    DDV_MinMaxInt(dx, m_nPercentUsed, encounters::kPercentLow, encounters::kPercentHigh);
    DDX_Text(dx, IDC_WEAPONS_WEAPON1, m_strWeapon1);
    DDX_Text(dx, IDC_WEAPONS_WEAPON2, m_strWeapon2);
    DDX_Text(dx, IDC_WEAPONS_WEAPON3, m_strWeapon3);
}

BOOL CWeaponsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CWaitCursor wait;
    m_listWeapons.ResetContent();
    CIDRay catalogue;
    for (int category : kWeaponCategories) {
        catalogue.LoadCategory(category, FALSE);
        for (CObject* object : catalogue.m_items) {
            CString name = static_cast<const CID*>(object)->GetName();
            m_listWeapons.AddString(name.Trim());
        }
    }
    // OK stays disabled until a list line is selected; typing in the edit fields does not enable
    // it.
    GetDlgItem(IDOK)->EnableWindow(FALSE);
    return TRUE;
}

void CWeaponsDlg::OnSelchangeWeaponList() {
    GetDlgItem(IDOK)->EnableWindow(TRUE);
}

// With a percent in range, the first UpdateData takes in what was typed, so the write-back at the
// end does not undo it.
void CWeaponsDlg::OnDblclkWeaponList() {
    // A percent out of range has been reported; the pick goes on.
    UpdateData(TRUE);
    const int selected = m_listWeapons.GetCurSel();
    if (selected != LB_ERR) {
        CString weapon;
        m_listWeapons.GetText(selected, weapon);
        if (m_nNextSlot == 1) {
            m_strWeapon1 = weapon;
            m_strFirstPick = weapon;
        } else if (m_nNextSlot == 2) {
            m_strWeapon2 = weapon;
        } else {
            // Every pick from the third on lands here: double clicks on A, B, C and D leave A, B
            // and D. The first pick stays A, since the slot never returns to 1.
            m_strWeapon3 = weapon;
        }
    }
    ++m_nNextSlot;
    UpdateData(FALSE);
}

void CWeaponsDlg::OnOK() {
    if (!UpdateData(TRUE))
        return;
    // Zero is allowed but questioned: Yes returns to the percent field with the dialog still open,
    // No accepts the zero and closes.
    if (m_nPercentUsed == 0 &&
        VyxMessageBox("Percent Used probably should not be zero.  Do you want to change it?",
                      "Confirm Zero Percent Used", MB_YESNO | MB_ICONQUESTION) == IDYES) {
        GotoDlgCtrl(GetDlgItem(IDC_WEAPONS_PERCENT));
        return;
    }
    EndDialog(IDOK);
}
