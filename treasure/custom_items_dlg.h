#pragma once
// CCustomItemsDlg: dialog 713 "Custom Items". The user types an item and
// its experience value for the treasure being rolled, or picks one of the
// custom magic items of the catalogue, which fills both fields; the
// treasure dialog adds what the fields hold when the dialog ends with OK.

#include "platform/ui/wnd.h"
// (the window header first: the headers below build on its types)
#include "platform/core/collections.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "records/item_catalogue.h"

constexpr UINT IDD_CUSTOM_ITEMS = 713;
constexpr int IDC_CUSTOM_ITEMS_TEXT = 1353;
constexpr int IDC_CUSTOM_ITEMS_XP = 1814;
constexpr int IDC_CUSTOM_ITEMS_LIST = 3348;

class CCustomItemsDlg : public CDialog {
public:
    explicit CCustomItemsDlg(CWnd* parent = nullptr);
    ~CCustomItemsDlg() override;

    void DoDataExchange(CDataExchange* dx) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;
    void OnSelchangeList();

    CIDRay m_catalogue;
    // Copies of the custom magic items on offer, in load order.
    CObArray m_items;
    CListBox m_listItems;
    CString m_text;
    long m_xp = 0;
};
