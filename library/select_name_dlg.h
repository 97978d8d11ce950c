#pragma once
// CSelectNameDlg: dialog 703 "Select a Name". A carried custom item equals
// catalogue items of other names in data: the user picks one of them (the
// catalogue item then stands for the carried one) or types a new name that
// no item of the categories concerned uses. One dialog object serves a whole
// import step, so the names it accepted count as used for the later items.

#include "platform/ui/wnd.h"
// (the window header first: the headers below build on its types)
#include "platform/core/collections.h"
#include "platform/ui/dialog.h"

constexpr UINT IDD_SELECT_NAME = 703;
constexpr int IDC_SELECT_NEW_NAME = 3337;
constexpr int IDC_SELECT_IDENTICAL = 3338;
constexpr int IDC_SELECT_CURRENT_NAME = 3339;

class CSelectNameDlg : public CDialog {
public:
    explicit CSelectNameDlg(CWnd* parent = nullptr);

    void DoDataExchange(CDataExchange* dx) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnOK() override;
    // The close box, and Escape, take the first identical name.
    void OnClose() override;
    void OnCancel() override;
    void OnSelChangeIdentical();

    int m_nMagicItemMode = 0;
    int m_nIdenticalChosen = 0;
    CStringArray m_saIdenticalNames;
    int m_nNamesToLoad = 1;
    CStringArray m_saKnownNames;
    int m_nSecondCategory = -1;
    int m_nCategory = 0;
    CString m_strCurrentName;
    CString m_strNewName;
};
