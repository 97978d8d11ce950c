#pragma once
// The catalogue maintenance dialogs, for whoever prepares the shipped item
// catalogue. CCidFilesDlg (438 "CID Files") lists the category files of the
// catalogue store; its Edit opens CEditCidFileDlg (439 "Edit CID File") on
// one category, whose OK writes the category file back. The category files
// lie in the CD folder, so the edits take effect only where it is writable.

#include "platform/ui/wnd.h"
// (the window header first: the headers below build on its types)
#include "platform/core/collections.h"
#include "platform/ui/dialog.h"
#include "records/catalogue_item.h"
#include "records/item_catalogue.h"

#include <memory>
#include <vector>

constexpr UINT IDD_CID_FILES = 438;
constexpr UINT IDD_EDIT_CID_FILE = 439;
constexpr int IDC_CID_CATEGORIES = 3212;
constexpr int IDC_CID_EDIT = 3213;
constexpr int IDC_CID_RECORDS = 3214;
constexpr int IDC_CID_NEW = 3215;
constexpr int IDC_CID_DELETE = 3216;
constexpr int IDC_CID_ORDER = 3304;
constexpr int IDC_CID_SET_ORDER = 3305;
constexpr int IDC_CID_NAME = 1353;
constexpr int IDC_CID_WEIGHT = 1354;
constexpr int IDC_CID_COST = 1355;
constexpr int IDC_CID_ID = 1356;
constexpr int IDC_CID_MONEY_TYPE = 1357;
constexpr int IDC_CID_FLOAT_1 = 1814;
constexpr int IDC_CID_STRING_A = 2255;
constexpr int IDC_CID_STRING_D = 2258;

// The edit of "Int k" (1 to 50), which holds number k + 2 of the record.
constexpr int CidIntControl(int k) {
    return k <= 10 ? 2010 + k : 2021 + k;
}

class CCidFilesDlg : public CDialog {
public:
    explicit CCidFilesDlg(CWnd* parent = nullptr);
    ~CCidFilesDlg() override;

    BOOL OnInitDialog() override;
    void OnEdit();

    CListBox* GetList() const;
    CIDRay& Catalogue() { return m_catalogue; }

private:
    CIDRay m_catalogue;
    std::unique_ptr<CFileList> m_pStore;
};

class CEditCidFileDlg : public CDialog {
public:
    // `items`: the category's records, edited in place.
    explicit CEditCidFileDlg(CObArray* items, CWnd* parent = nullptr);
    ~CEditCidFileDlg() override;

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnEdit();
    void OnNew();
    void OnDelete();
    void OnSetOrder();
    void OnDoubleClickRecords();

    // Reads the controls and writes them into the items (see the source);
    // FALSE when a control's value was refused.
    BOOL Apply();

    CListBox* GetRecords() const;
    CListBox* GetOrder() const;

    // One edit value per field of a record.
    CID m_values;
    int m_nSetOrder = 0;
    // Copies of the records moved to the order list, and which record each
    // copies (its place in the items).
    CObArray m_order;
    std::vector<int> m_orderSources;

private:
    CID* Item(int index) const;
    void DropOrder();
    // Whether the order list holds every listed record exactly once.
    bool OrderIsComplete() const;

    CObArray* m_pItems;
};
