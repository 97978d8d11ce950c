#pragma once
// The treasure bundles' two picture dialogs.
//
// CBundleListDlg (697 "Treasure Bundles") lists the stored bundles, makes,
// edits and deletes them and returns the name of the bundle chosen for an
// encounter (empty for none). It alone writes bundle files and the bundle
// index.
//
// CBundleDlg (288 "Treasure Bundles") edits one bundle document in memory:
// its name, coins and items, which are picked by category from the item
// catalogue. The document changes only when the dialog ends with OK.

#include "kit/bitmap_dialog.h"
#include "kit/help_list_box.h"
#include "kit/store_lines.h"
#include "platform/ui/controls.h"
#include "records/item_catalogue.h"

#include <memory>

class CBundleDoc;
class CFileList;

constexpr UINT IDD_BUNDLE_LIST = 697;
constexpr int IDC_BUNDLE_LIST = 3328;
constexpr int IDC_BUNDLE_CHOSEN = 1353;
constexpr UINT IDC_BUNDLE_NEW = 3329;
constexpr UINT IDC_BUNDLE_EDIT = 3330;
constexpr UINT IDC_BUNDLE_DELETE = 3331;
constexpr UINT IDC_BUNDLE_NONE = 734;

constexpr UINT IDD_BUNDLE = 288;
constexpr int IDC_BUNDLE_NAME = 1814;
constexpr int IDC_BUNDLE_ITEMS = 1002;
constexpr int IDC_BUNDLE_CATALOGUE = 1001;
constexpr int IDC_BUNDLE_CATEGORIES = 3345;
constexpr int IDC_BUNDLE_COPPER = 1327;
constexpr int IDC_BUNDLE_SILVER = 1328;
constexpr int IDC_BUNDLE_GOLD = 1326;
constexpr int IDC_BUNDLE_PLATINUM = 2122;
constexpr int IDC_BUNDLE_ELECTRUM = 2011;
constexpr int IDC_BUNDLE_NONMAGICAL = 2119;
constexpr int IDC_BUNDLE_MAGICAL = 2120;
constexpr UINT IDC_BUNDLE_REMOVE_ITEM = 1018;
constexpr UINT IDC_BUNDLE_CUSTOM_ITEMS = 1941;

class CBundleListDlg : public CBitmapDialog {
public:
    static constexpr const char* kDuplicateName =
        "A treasure bundle named \"%s\" already exists. Please enter a different name.";
    static constexpr const char* kDuplicateCaption = "Duplicate Bundle Name";

    explicit CBundleListDlg(CString bundleName, CWnd* pParent = nullptr);
    ~CBundleListDlg() override;

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

    void OnNew();
    void OnEdit();
    void OnDelete();
    void OnNoBundle();
    void OnSelchangeList();
    // Takes the chosen bundle only while it is stored as its line showed it.
    void OnOK() override;
    // What the caller keeps when the list ends without OK: the bundle it
    // gave, under its new name when this list renamed it, none when this
    // list deleted it. A deletion or rename cannot be cancelled.
    const CString& KeptChoice() const { return m_kept; }

    CDibButton m_btnNew;
    CDibButton m_btnEdit;
    CDibButton m_btnDelete;
    CDibButton m_btnNoBundle;
    CDibButton m_btnOK;
    CDibButton m_btnCancel;
    CListBox m_listBundles;
    CString m_name;
    std::unique_ptr<CFileList> m_pStore;

private:
    // Runs the editor on `bundle` until it is cancelled or ends with a name
    // that the store took (a name another bundle has is refused by the store
    // as it saves, and the editor comes back). FALSE when cancelled.
    BOOL EditBundle(CBundleDoc& bundle);
    // Fills the list again; nothing is selected then.
    void FillList();
    // A bundle the list no longer shows is no longer chosen: the field
    // empties, and OK takes no bundle.
    void LetGoOfAnUnlistedChoice();
    // The line of the chosen bundle: the selected line when it shows that
    // name, else the first that does; null when none does.
    const records::ListedEntry* ChosenLine() const;

    CString m_kept;
    CStoreLines m_lines{m_listBundles};
};

class CBundleDlg : public CBitmapDialog {
public:
    CBundleDlg(int nIgnored, CWnd* pParent = nullptr);
    ~CBundleDlg() override;

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnOK() override;

    void FillCategories();
    void OnSelchangeCategory();
    void OnAddItem();
    void OnRemoveItem();
    void OnCustomItems();
    void FillFromCatalogue();

    CDibButton m_btnRemoveItem;
    CDibButton m_btnCustomItems;
    CDibButton m_btnOK;
    CBundleDoc* m_pBundle = nullptr;
    CListBox m_listCategories;
    CHelpListBox m_listBundleItems;
    CHelpListBox m_listCatalogue;
    long m_copper = 0;
    long m_gold = 0;
    long m_platinum = 0;
    long m_silver = 0;
    long m_electrum = 0;
    CString m_name;
    CObArray m_items;
    CIDRay m_catalogue;
    int m_nCategorySel = 0;
    // The category whose records list 1001 shows; -1 before the first.
    int m_nLoadedCategory = -1;

private:
    void LoadCatalogue(int code);
};
