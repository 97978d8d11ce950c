#pragma once
// CLeaderDlg: dialog 400 "Leader (Any "Special" Monster)", edits one leader
// entry of an encounter template: its name, monster type, class and level
// ranges, odds and numbers, combat values, treasure, and the spells, weapon
// rows, armour and equipment picked from the item catalogue.
//
// Most values reach the entry only when OK passes. The monster type picked
// from the monster list and the weapon rows added or removed change the
// entry at once and stay after Cancel: the caller discards a new entry on
// Cancel, and the template's own Cancel discards an edited one.

#include "encounters/engine/enc_template.h"
#include "platform/ui/wnd.h"
// (the window header first: the headers below build on its types)
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

class CLeaderDlg : public CDialog {
public:
    explicit CLeaderDlg(CWnd* parent = nullptr);

    void DoDataExchange(CDataExchange* dx) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDblclkMonsterList();
    void OnSelchangeCategory();
    void OnDblclkCatalog();
    void OnDblclkSpells();
    void OnDblclkEquipment();
    void OnDblclkArmor();
    void OnAddWeapon();
    void OnRemoveWeapon();
    void OnOK() override;

    static void ListToArray(CStringArray& array, const CListBox& list);
    static void ArrayToList(CListBox& list, const CStringArray& array);

    CLeader* m_pLeader = nullptr; // the caller's, set before DoModal
    int m_bEditing = 0;           // 1: show the entry; 0: start empty

    CComboBox m_comboClass;
    CButton m_checkOtherLeader;
    CListBox m_listMonsters;
    CListBox m_listSpells;
    CListBox m_listEquipment;
    CListBox m_listArmor;
    CListBox m_listWeapons;
    CListBox m_listCatalog;
    CComboBox m_comboCategory;

    int m_nPercent = 0;
    int m_nMinAppearing = 0;
    int m_nMaxAppearing = 0;
    int m_nPerMonsters = 0;
    int m_nHitDice = 0;
    int m_nHitDiceBonus = 0;
    int m_nArmorClass = 0;
    int m_nThac0 = 0;
    int m_nXp = 0;
    int m_nLevelFrom1 = 0;
    int m_nLevelTo1 = 0;
    int m_nLevelFrom2 = 0;
    int m_nLevelTo2 = 0;
    int m_nLevelFrom3 = 0;
    int m_nLevelTo3 = 0;
    CString m_strDamage;
    CString m_strTreasureText;
    int m_nTreasureGold = 0;

private:
    // The lists, the class box and, when editing, the entry's values.
    void FillControls();
    static void DeleteSelectedLine(CListBox& list);
};
