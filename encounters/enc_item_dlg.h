#pragma once
// CEncItemDlg: dialog 421 "Item Detail", one item of an encounter: its name
// (at most 40 characters), how many there are and the gold-piece value of
// each (0 to 9999999). OK writes the item only when every field reads.

#include "encounters/engine/entry_ranges.h"
#include "kit/bitmap_dialog.h"
#include "kit/help_regions.h"

class CItem;
class CUsrEnc;

class CEncItemDlg : public CBitmapDialog {
public:
    static constexpr int kHelpRegions = 7;
    static constexpr int kMaxName = encounters::kItemNameLength;
    static constexpr int kMaxNumber = encounters::kEncounterItemHigh;

    explicit CEncItemDlg(CWnd* parent = nullptr);

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void AddHelpRegion(int topic, int left, int top, int right, int bottom);
    const CHelpRegions& HelpRegions() const { return m_helpRegions; }

    // Set by the caller before the run; neither is owned.
    CUsrEnc* m_pEncounter = nullptr;
    CItem* m_pItem = nullptr;

    CString m_strName;
    int m_nNumber = 0;
    int m_nGoldValue = 0;

private:
    CHelpRegions m_helpRegions = CHelpRegions::InPixels(kHelpRegions);
    CDibButton m_btnOK;
    CDibButton m_btnCancel;
};
