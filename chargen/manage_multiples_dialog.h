#pragma once
// CManageMultiplesDlg: "Manage Multiples of item.", the small dialog the two
// inventory pages open when a stack of identical items is dragged. It asks
// how many to move and ends with that number, limited to 0 to the stack's
// count; Cancel ends with 0.

#include "platform/ui/dialog.h"

constexpr UINT IDD_MANAGE_MULTIPLES = 284;
constexpr UINT IDC_MULTIPLES_COUNT = 1353;
constexpr UINT IDC_MULTIPLES_PROMPT = 1821;

class CManageMultiplesDlg : public CDialog {
public:
    explicit CManageMultiplesDlg(CWnd* parent);

    void DoDataExchange(CDataExchange* dx) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnOK() override;
    void OnCancel() override;

    CString m_strPrompt;
    int m_nCount = 0;
    int m_nMin = 0;
    int m_nMax = 0;
};
