#pragma once
// CCustomItemNameDlg: dialog 702 "Custom Item Name". A custom item being
// added to the user's catalogue has a name already used by an item of other
// data; the user types a new name that begins with a letter and is not used
// yet. Closing the dialog (or Escape) assigns a name made from the clock
// instead, so it never ends without one. One object serves a whole import
// step: every name it hands out joins the used names.

#include "platform/ui/wnd.h"
// (the window header first: the headers below build on its types)
#include "platform/core/collections.h"
#include "platform/ui/dialog.h"

constexpr UINT IDD_CUSTOM_ITEM_NAME = 702;
constexpr int IDC_CUSTOM_NAME_MESSAGE = 1353;
constexpr int IDC_CUSTOM_NAME_NEW = 3337;

class CCustomItemNameDlg : public CDialog {
public:
    explicit CCustomItemNameDlg(CWnd* parent = nullptr);

    void DoDataExchange(CDataExchange* dx) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnOK() override;
    void OnClose() override;
    void OnCancel() override;

    // The name the clock gives at `now`, made unique against `used`.
    static CString AssignedName(const CStringArray& used, const CString& clock);

    int m_nMode = 0;
    int m_bFirstShow = 1;
    CString m_clashName;
    CStringArray m_usedNames;
    int m_nSecondCategory = -1;
    int m_nCategory = 0;
    CString m_message;
    CString m_newName;
};
