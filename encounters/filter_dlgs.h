#pragma once
// The two small filters of the 2-20 table dialog: the activity cycle (425)
// and the range of hit dice (412). The table dialog presets their values
// and reads them back after IDOK.

#include "kit/bitmap_dialog.h"
#include "kit/help_regions.h"
#include "platform/ui/controls.h"

class CActivityCycleDlg : public CBitmapDialog {
public:
    static constexpr int kHelpRegions = 5;

    explicit CActivityCycleDlg(CWnd* parent = nullptr);
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void AddHotRegion(int topic, int left, int top, int right, int bottom);
    const CHelpRegions& HelpRegions() const { return m_helpRegions; }

    int m_nActivity = -1; // 0 any, 1 day, 2 night; -1 none checked

private:
    CHelpRegions m_helpRegions = CHelpRegions::InPixels(kHelpRegions);
    CDibButton m_btnOK, m_btnCancel;
};

// The range never inverts: raising the lowest drags the highest along, and
// lowering the highest drags the lowest; both stay within 1 to 100, and a 0
// (a fresh table) shows as 1 and 100.
class CHitDiceRangeDlg : public CBitmapDialog {
public:
    static constexpr int kHelpRegions = 5;

    explicit CHitDiceRangeDlg(CWnd* parent = nullptr);
    void DoDataExchange(CDataExchange* dx) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnUpdateMin();
    void OnUpdateMax();
    void OnOK() override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void AddHotRegion(int topic, int left, int top, int right, int bottom);
    const CHelpRegions& HelpRegions() const { return m_helpRegions; }

    int m_nMin = 0;
    int m_nMax = 0;
    BOOL m_bReady = FALSE;
    CSpinButtonCtrl m_spinMin;
    CSpinButtonCtrl m_spinMax;

private:
    CHelpRegions m_helpRegions = CHelpRegions::InPixels(kHelpRegions);
    CDibButton m_btnOK, m_btnCancel;
};
