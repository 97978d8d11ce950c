#pragma once
// CWeaponsDlg: dialog 410 "Weapons", composes one weapon row of a template
// or a template leader: up to three weapons picked from the catalogue's
// weapons and magic weapons, and the percent of the monsters that carry
// them. It holds no record; its caller reads the fields after IDOK and keeps
// the row only when a first weapon was picked from the list.

#include "platform/ui/wnd.h"
// (the window header first: the headers below build on its types)
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

class CWeaponsDlg : public CDialog {
public:
    explicit CWeaponsDlg(CWnd* parent = nullptr);

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnSelchangeWeaponList();
    void OnDblclkWeaponList();
    void OnOK() override;

    int m_nNextSlot = 1; // the weapon the next double click fills; only grows
    CString m_strFirstPick;
    CListBox m_listWeapons;
    int m_nPercentUsed = 0;
    CString m_strWeapon1;
    CString m_strWeapon2;
    CString m_strWeapon3;
};
