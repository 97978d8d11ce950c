#pragma once
// CCustomMonsterListDlg: dialog 313 "Create Your Own Monster...", the
// user's custom monsters (store kind 6): New, Edit, Delete and View Info,
// which starts the monster viewer. In treasure-pick mode it gathers the
// treasure letters of the monsters picked; in its convert form it first
// opens the editor on a copy of a catalogue monster and stores the copy.
//
// CCustomMonsterListBox: its list; a double click, a right click or F1 on a
// line starts the viewer on that monster (LaunchViewer).

#include "platform/ui/wnd.h"
// (the window header first: the headers below build on its types)
#include "kit/store_lines.h"
#include "monsters/mon_document.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

#include <functional>
#include <memory>

class CCustomMonsterListBox : public CListBox {
public:
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnHelpInfo();
    // Starts Beastglass on the monster of a line: its entry's data file
    // while the entry is listed (ListedPathOfLine says so otherwise).
    void LaunchViewerOfLine(int line);
    // Starts Beastglass on a monster's data file; reports a failed start.
    // An empty path starts nothing.
    void LaunchViewer(const CString& path);

    // The data file of a line's entry while it is listed, else empty: set
    // by the dialog that fills the list.
    std::function<CString(int line)> m_listedPathOfLine;
};

class CCustomMonsterListDlg : public CDialog {
public:
    explicit CCustomMonsterListDlg(CWnd* pParent = nullptr);
    CCustomMonsterListDlg(const CMon& mon, CWnd* pParent);
    ~CCustomMonsterListDlg() override;

    void DoDataExchange(CDataExchange* dx) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnRButtonDown(UINT flags, CPoint point) override;

    void OnNew();
    void OnEdit();
    void OnDelete();
    void OnAddTreasure();
    void OnViewInfo();
    void OnSelchangeList();
    // Fills the list again from the store; the commands on a line wait for one.
    void FillList();
    void ConvertMonster();
    void BuildTreasureText();

    std::unique_ptr<CMonFullRay> m_pMonDoc;
    int m_bPickTreasure = 0;
    int m_nTreasure[26] = {};
    char m_chLetter[26];
    CCustomMonsterListBox m_listMonsters;
    CString m_strTreasure;
    std::unique_ptr<CMon> m_pMonster;
    int m_bConvert = 0;

private:
    void Init();
    // Edits the monster of the entry a line showed.
    void EditMonster(const records::ListedEntry& listed);
    // The data file of a line's entry while it is listed; empty, after a
    // box that says so and the list filled again, when it is not.
    CString ListedPathOfLine(int line);
    // Shows the entry of a monster just stored (CStoreLines::Show) and gives
    // the list the focus.
    void ShowStored(const records::ListedEntry& entry);
    void EnableLineCommands(BOOL enable);

    CStoreLines m_lines{m_listMonsters};
};
