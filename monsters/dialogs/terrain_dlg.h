#pragma once
// CTerrainDlg: dialog 305 "Terrain and Climate", the climates and terrains
// a monster lives in (or an encounter table admits): 124 check boxes over
// the picture "Enc11.bmp", which carries every label, and eight picture
// buttons (OK, Cancel and the groups water, cold, land, warm, all, none).
// The caller copies its 150 flags into m_nFlags, runs the dialog and takes
// them back after OK; flags without a box come back as the caller put them
// (flag 0 as 0).

#include "kit/bitmap_dialog.h"

class CTerrainDlg : public CBitmapDialog {
public:
    explicit CTerrainDlg(CWnd* parent = nullptr);

    void OnShowWindow(BOOL show, UINT status) override;
    void OnOK() override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;

    void OnCheckLand() { CheckAll(m_landControls, 100); }
    void OnCheckWater() { CheckAll(m_waterControls, 50); }
    void OnCheckCold() { CheckAll(m_coldControls, 50); }
    void OnCheckWarm() { CheckAll(m_warmControls, 60); }
    void OnCheckAll();
    void OnClearAll();
    void ReadChecks();
    void AddHelpRegion(int context, int left, int top, int right, int bottom);
    // The help context of the first region holding `point`, or 0.
    int HelpContextAt(CPoint point) const;

    CDibButton m_btnOK, m_btnCancel, m_btnWater, m_btnCold, m_btnLand, m_btnWarm, m_btnAll,
        m_btnNone;
    struct FlagControl {
        int flag = 0;
        int control = 0;
    };
    FlagControl m_flagControls[150];
    int m_landControls[100] = {};
    int m_waterControls[50] = {};
    int m_coldControls[50] = {};
    int m_warmControls[60] = {};
    int m_nFlags[150] = {};
    int m_nHelpRegions = 0;
    int m_helpContext[20] = {};
    CRect m_helpRect[20];

private:
    void CheckAll(const int* controls, int count);
    void SetCheck(int control, bool checked);
};
