#pragma once
// CMonsterTreasureDlg: dialog 307 "Monster Treasure", the treasure-letter
// counts of a monster or an encounter template. Each press of a letter adds
// one roll of that type; Clear sets all to 0. The caller copies the counts
// in before the run and takes them back after OK.

#include "platform/ui/wnd.h"
// (the window header first: the headers below build on its types)
#include "platform/ui/dialog.h"

class CMonsterTreasureDlg : public CDialog {
public:
    explicit CMonsterTreasureDlg(CWnd* parent = nullptr);

    void DoDataExchange(CDataExchange* dx) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnOK() override;
    void OnRButtonDown(UINT flags, CPoint point) override;

    void AddLetter(int index);
    void OnClear();
    void BuildText();

    CString m_strText;
    int m_nCounts[26] = {};
    char m_chLetter[26];
};
