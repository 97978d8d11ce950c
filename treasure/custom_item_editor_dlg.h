#pragma once
// CCustomItemEditorDlg: dialog 272 "Custom Item Editor", where the user
// keeps the custom items of the catalogue one category at a time: New and
// Edit open the item dialog (290) on records this dialog owns, Delete takes
// an item out. The lists (CCustomItemList) reach the store when the type
// changes and at OK; Cancel keeps what a change of type saved. A save that
// did not happen (refused, or a wait the user stopped) keeps the editor
// open on the items it could not store: OK stays, a change of type goes
// back to the type shown.

#include "platform/ui/wnd.h"
// (the window header first: the headers below build on its types)
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "treasure/engine/custom_item_list.h"

constexpr UINT IDD_CUSTOM_ITEM_EDITOR = 272;
constexpr int IDC_EDITOR_TYPE = 2040;
constexpr int IDC_EDITOR_NONMAGICAL = 2041;
constexpr int IDC_EDITOR_MAGICAL = 2042;
constexpr int IDC_EDITOR_ITEMS = 1826;
constexpr UINT IDC_EDITOR_NEW = 1801;
constexpr UINT IDC_EDITOR_EDIT = 1802;
constexpr UINT IDC_EDITOR_DELETE = 1803;
inline constexpr int kCustomItemEditorHelp = 999210;

class CCustomItemEditorDlg : public CDialog {
public:
    CCustomItemEditorDlg(UINT nCategory, int nReserved, CWnd* pParent = nullptr);

    void DoDataExchange(CDataExchange* dx) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;
    void OnOK() override;
    void OnRButtonDown(UINT flags, CPoint point) override;

    void OnNew();
    void OnEdit();
    void OnDelete();
    void OnSelchangeItemList();
    void OnNonmagical();
    void OnMagical();
    void OnSelchangeItemType();
    // Saves the shown lists; false when they could not be stored (said).
    bool SaveCustomItems();
    static void FormatItemLine(const CID& item, CString& line);
    void RemoveContainerRecord(const CString& name);

    // The lists and the catalogue the item dialog checks new names in.
    CCustomItemList m_list;
    CIDRay& m_catalogue = m_list.m_catalogue;
    CID* m_pEditItem = nullptr;
    CID* m_pNewItem = nullptr;
    CID* m_pNewContainer = nullptr;
    CID* m_pOldContainer = nullptr;
    int m_bEditing = 0;
    int m_bContainerFound = 0;
    CComboBox m_comboType;
    CListBox m_listItems;
    int m_nMagical = -1;
    int m_nCategory;

private:
    // Fills the type list with the labels of the radio choice.
    void FillTypeList();
    // Fills the type list and shows the first label's items.
    void OnChoice();
    // Puts the radio choice and the type list back on the type the item
    // list holds.
    void ShowTypeOfList();
    void DisableEditAndDeleteWithoutSelection();
    CString SelectedName() const;
};
