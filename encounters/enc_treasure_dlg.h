#pragma once
// CEncTreasureDlg: dialog 427 "Treasure", a view of an encounter's treasure
// with the template's additional gold pieces and treasure text. Every field
// is output: Close reads and checks nothing, and nothing is written back.

#include "kit/bitmap_dialog.h"
#include "kit/help_regions.h"
#include "platform/ui/controls.h"

class CUsrEnc;

class CEncTreasureDlg : public CBitmapDialog {
public:
    static constexpr int kHelpRegions = 25;

    explicit CEncTreasureDlg(CWnd* parent = nullptr);

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void AddHelpRegion(int topic, int left, int top, int right, int bottom);
    const CHelpRegions& HelpRegions() const { return m_helpRegions; }

    // Set by the caller before the run.
    CUsrEnc* m_pEncounter = nullptr; // not owned
    int m_nTreasureGold = 0;         // the additional gold pieces
    CString m_strTreasureText;       // the additional treasure

    int m_nPlatinum = 0;
    int m_nGold = 0;
    int m_nElectrum = 0; // the treasure holds none: always 0, never shown
    int m_nSilver = 0;
    int m_nCopper = 0;
    int m_nArtValue = 0;
    int m_nGemValue = 0;
    int m_nMagicXP = 0;
    CListBox m_listMagicItems;
    CListBox m_listGems;
    CListBox m_listArt;

private:
    CHelpRegions m_helpRegions = CHelpRegions::InPixels(kHelpRegions);
    CDibButton m_btnClose;
};
