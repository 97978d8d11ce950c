#pragma once
// CTemplateItemDlg: dialog 409 "Item Detail", edits one item entry of an
// encounter template: its name, the odds that it is there, how many appear
// per how many monsters, and the gold-piece value of each. The item changes
// only when OK passes; new and existing items are edited alike.

#include "encounters/engine/enc_template.h"
#include "platform/ui/wnd.h"
// (the window header first: the headers below build on its types)
#include "platform/ui/dialog.h"

class CTemplateItemDlg : public CDialog {
public:
    explicit CTemplateItemDlg(CWnd* parent = nullptr);

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    CItem* m_pItem = nullptr; // the caller's, set before DoModal
    int m_nPercent = 0;
    int m_nPerMonsters = 0; // 0: once for the encounter
    int m_nMinCount = 0;
    int m_nMaxCount = 0;
    int m_nGoldValue = 0;
};
