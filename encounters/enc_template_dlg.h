#pragma once
// CEncTemplateDlg: dialog 404 "Encounter Template", one encounter template
// edited in memory: its name, number appearing, monsters, treasure, and its
// leaders, items, weapon rows and traps. The caller (the encounter
// database) owns the record and writes it to the store after IDOK; the
// dialog writes nothing to disk.
//
// Leaders, items and weapon rows change in the record as soon as their
// sub-dialog or delete finishes; the name, numbers, treasure text, monsters
// and traps reach the record only when OK passes its checks. The caller
// drops its record on Cancel, so neither kind survives one.

#include "platform/ui/wnd.h"
// (the window header first: the headers below build on its types)
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

#include <memory>

class CEnc;
class CFileList;

class CEncTemplateDlg : public CDialog {
public:
    static constexpr const char* kNameRequired =
        "A name is required for the encounter template.  Please enter a name.";
    static constexpr const char* kDuplicateName =
        "This name has already been used in the encounter template database.  Please choose a "
        "new name.";
    static constexpr const char* kDuplicateCaption = "Duplicate Encounter Template Name";

    explicit CEncTemplateDlg(CWnd* parent = nullptr);
    ~CEncTemplateDlg() override;

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    void OnDblclkMasterList();
    void OnDblclkMonsters();
    void OnNewLeader();
    void OnEditLeader();
    void OnDeleteLeader();
    void OnNewItem();
    void OnEditItem();
    void OnDeleteItem();
    void OnNewWeaponRow();
    void OnDeleteWeaponRow();
    void OnChooseTraps();
    void OnDeleteTrap();
    void OnTreasure();

    // Set by the caller before DoModal; not owned.
    CEnc* m_pTemplate = nullptr;
    CFileList* m_pTemplateStore = nullptr; // for the name check only
    // Set by the caller for a template that is not in the store yet (a new
    // one, a copy): its name is tested against the store even when the user
    // left it as offered.
    BOOL m_bNameIsNew = FALSE;

    CString m_strNameAtOpen;
    std::unique_ptr<CFileList> m_pMonsterStore; // the catalogue: the master list

    CListBox m_listWeapons;
    CListBox m_listItems;
    CListBox m_listLeaders;
    CListBox m_listTraps;
    CListBox m_listMonsters;
    CListBox m_listMasterList;
    int m_nMaxAppearing = 0;
    int m_nMinAppearing = 0;
    int m_nGoldPieces = 0;
};
