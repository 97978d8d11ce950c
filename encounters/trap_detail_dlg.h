#pragma once
// CTrapDetailDlg: dialog 403 "Traps Detail", the seven texts of one trap.
// OK wants a name, and a name another trap of the store already holds (in
// any case) is refused; the trap's own name in another case is a rename.

#include "kit/bitmap_dialog.h"
#include "kit/help_regions.h"

class CFileList;

class CTrapDetailDlg : public CBitmapDialog {
public:
    static constexpr int kHelpRegions = 10;

    explicit CTrapDetailDlg(CWnd* parent = nullptr);

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void AddHelpRegion(int topic, int left, int top, int right, int bottom);
    const CHelpRegions& HelpRegions() const { return m_helpRegions; }

    // What a save under a name another trap holds is refused with.
    static constexpr const char* kDuplicateName =
        "This trap name has already been used.  Select a new name.";
    static constexpr const char* kDuplicateCaption = "Duplicate Name Error";

    CString m_strName;
    CString m_strLocation;
    CString m_strDamage;
    CString m_strDetectionModifier;
    CString m_strCharactersTrapped;
    CString m_strSavingThrows;
    CString m_strSpecialEffects;

private:
    CHelpRegions m_helpRegions = CHelpRegions::InPixels(kHelpRegions);
    CDibButton m_btnOK;
    CDibButton m_btnCancel;
};
