#pragma once
// "Human Dual Class NonPlayer Character": the user double-clicks the classes
// of a human dual class one after another, two to four of them; after each
// pick the list offers only the classes that may still follow (one of each
// class group, and none that the earlier picks rule out). OK hands the count,
// the class codes and the class text ("Fighter/Mage") back to its caller.

#include "chargen/rules/first_level_rules.h"
#include "kit/bitmap_dialog.h"
#include "kit/help_regions.h"

#include <array>

constexpr UINT IDD_DUAL_CLASS = 311;
constexpr UINT IDC_DUAL_CLASSES = 1353;
constexpr UINT IDC_DUAL_CLASS_LIST = 2250;
constexpr UINT IDC_DUAL_RESET = 2246;

class CDualClassDlg : public CBitmapDialog {
public:
    static constexpr int kHelpRegions = 13;

    explicit CDualClassDlg(CWnd* pParent = nullptr);

    void DoDataExchange(CDataExchange* dx) override;
    void OnShowWindow(BOOL bShow, UINT nStatus) override;
    void OnOK() override;
    void OnRButtonDown(UINT flags, CPoint point) override;

    void OnResetClasses();
    void OnDblclkClassList();
    void FillAvailableClasses();
    // The class code of the picked text, -1 when it names no class.
    int ClassCodeOf() const;

    CEdit m_editClasses;
    CListBox m_lstClasses;
    CString m_strClasses, m_strPick;
    int m_nChosen = 0;
    // The groups and classes picked so far (a wizard class sets only its group).
    chargen::ClassFlags m_taken;
    std::array<int, 4> m_nPickCode{};
    CDibButton m_btnOk, m_btnCancel, m_btnReset;
    CHelpRegions m_helpRegions = CHelpRegions::InPixels(kHelpRegions);
};
