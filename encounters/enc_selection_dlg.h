#pragma once
// CEncSelectionDlg: dialog 428 "Encounter Selection": after a 2-20 table
// roll chose a monster, the game master picks one of the templates the
// monster's record lists. OK without a selection keeps the dialog open.

#include "kit/bitmap_dialog.h"
#include "kit/help_regions.h"
#include "platform/ui/controls.h"

class CMon;

class CEncSelectionDlg : public CBitmapDialog {
public:
    static constexpr int kHelpRegions = 5;

    explicit CEncSelectionDlg(CWnd* parent = nullptr);

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void AddHelpRegion(int topic, int left, int top, int right, int bottom);
    const CHelpRegions& HelpRegions() const { return m_helpRegions; }

    CString m_strChosenTemplate;
    const CMon* m_pMonster = nullptr; // set by the caller, not owned
    CListBox m_list;

private:
    CHelpRegions m_helpRegions = CHelpRegions::InPixels(kHelpRegions);
    CDibButton m_btnOK;
    CDibButton m_btnCancel;
};
