/*
 * Edits one treasure bundle: its name, its coins and its items, which are picked from a catalogue
 * shown one category at a time. When the dialog is shown, the bundle is copied into the dialog's
 * own members; adding and removing change those copies, and only OnOK writes them back, so leaving
 * any other way keeps the bundle as it was. Choosing a category loads the catalogue, and a double
 * click there adds an item. The item lists are sorted and their rows carry no pointer, so a row is
 * traced to its record through a key taken from its text.
 */
#include "platform/core/message_box.h"
#include "platform/ui/app.h"
#include "records/object_list.h"
#include "treasure/bundle_dlgs.h"
#include "treasure/custom_item_editor_dlg.h"
#include "treasure/engine/bundle_doc.h"
#include "treasure/engine/bundle_item_lines.h"
#include "treasure/engine/item_categories.h"

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kField = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
// LBS_SORT means a row's number says nothing about a record's place in its array. LBS_NOTIFY is
// what makes the lists send the selection and double-click notices the constructor hooks.
constexpr DWORD kList =
    kChild | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_SORT | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;

// Fixed pitch, so that the padded columns of the item lines line up.
vyx::DialogTemplateRegistrar
    bundleTemplate({IDD_BUNDLE,
                    "Treasure Bundles",
                    0,
                    0,
                    389,
                    272,
                    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                    "Courier New",
                    8,
                    {
                        {IDC_BUNDLE_NAME, "EDIT", "", 7, 17, 160, 13, kField},
                        {IDC_BUNDLE_ITEMS, "LISTBOX", "", 7, 53, 290, 80, kList},
                        {IDC_BUNDLE_CATALOGUE, "LISTBOX", "", 7, 221, 290, 62, kList},
                        {IDC_BUNDLE_CATEGORIES, "LISTBOX", "", 7, 178, 167, 31, kList},
                        {IDC_BUNDLE_COPPER, "EDIT", "", 350, 53, 42, 13, kField},
                        {IDC_BUNDLE_SILVER, "EDIT", "", 350, 69, 42, 13, kField},
                        {IDC_BUNDLE_GOLD, "EDIT", "", 350, 85, 42, 13, kField},
                        {IDC_BUNDLE_PLATINUM, "EDIT", "", 350, 101, 42, 13, kField},
                        {IDC_BUNDLE_ELECTRUM, "EDIT", "", 350, 117, 42, 13, kField},
                        {IDC_BUNDLE_NONMAGICAL, "BUTTON", "&Non-Magical Item", 185, 167, 8, 8,
                         kChild | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON},
                        {IDC_BUNDLE_MAGICAL, "BUTTON", "&Magical Item", 185, 186, 8, 8,
                         kChild | WS_TABSTOP | BS_AUTORADIOBUTTON},
                        // Nothing shows or reads these two.
                        {IDC_STATIC, "STATIC", "XP Value:", 300, 150, 40, 9, WS_CHILD},
                        {1353, "EDIT", "", 300, 160, 40, 13, WS_CHILD | WS_BORDER},
                    }});

// A control's place in pixels on the background picture; OnInitDialog applies it over the
// template's place, which is in dialog units.
struct Placement {
    int id, x, y, width, height;
};
// On the picture Bundle.bmp: each list shows at least six lines, and no
// painted label touches a control.
constexpr Placement kPlacements[] = {
    {IDC_BUNDLE_NAME, 12, 28, 264, 21},        {IDC_BUNDLE_ITEMS, 12, 86, 478, 110},
    {IDC_BUNDLE_COPPER, 583, 86, 70, 21},      {IDC_BUNDLE_SILVER, 583, 112, 70, 21},
    {IDC_BUNDLE_GOLD, 583, 138, 70, 21},       {IDC_BUNDLE_PLATINUM, 583, 165, 70, 21},
    {IDC_BUNDLE_ELECTRUM, 583, 191, 70, 21},   {IDC_BUNDLE_CATEGORIES, 12, 262, 275, 100},
    {IDC_BUNDLE_NONMAGICAL, 306, 279, 14, 14}, {IDC_BUNDLE_MAGICAL, 306, 311, 14, 14},
    {IDC_BUNDLE_CATALOGUE, 12, 392, 478, 104},
};

// The caller owns the copy. Here each one goes into m_items, which frees it on removal, on a new
// fill or with the dialog.
CID* CopyOf(const CID& record) {
    CID* copy = new CID;
    *copy = record;
    return copy;
}

} // namespace

CBundleDlg::CBundleDlg(int, CWnd* pParent) : CBitmapDialog(IDD_BUNDLE, "Bundle.bmp", pParent) {
    m_listBundleItems.m_nOnPage = 0;
    m_listCatalogue.m_nOnPage = 0;
    OnCommandId(IDC_BUNDLE_NONMAGICAL, [this] { FillCategories(); });
    OnCommandId(IDC_BUNDLE_MAGICAL, [this] { FillCategories(); });
    OnControlNotify(IDC_BUNDLE_CATEGORIES, LBN_SELCHANGE, [this] { OnSelchangeCategory(); });
    OnControlNotify(IDC_BUNDLE_CATALOGUE, LBN_DBLCLK, [this] { OnAddItem(); });
    OnCommandId(IDC_BUNDLE_REMOVE_ITEM, [this] { OnRemoveItem(); });
    OnCommandId(IDC_BUNDLE_CUSTOM_ITEMS, [this] { OnCustomItems(); });
}

// Frees the working copies however the dialog was closed; the bundle's own records are not among
// them.
CBundleDlg::~CBundleDlg() {
    DeleteObjects(m_items);
}

// The limit of 40 characters is checked on the way in, so UpdateData(TRUE) can fail; OnAddItem and
// OnOK stop when it does.
void CBundleDlg::DoDataExchange(CDataExchange* dx) {
    CBitmapDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_BUNDLE_CATEGORIES, m_listCategories);
    DDX_Control(dx, IDC_BUNDLE_ITEMS, m_listBundleItems);
    DDX_Control(dx, IDC_BUNDLE_CATALOGUE, m_listCatalogue);
    DDX_Text(dx, IDC_BUNDLE_COPPER, m_copper);
    DDX_Text(dx, IDC_BUNDLE_GOLD, m_gold);
    DDX_Text(dx, IDC_BUNDLE_PLATINUM, m_platinum);
    DDX_Text(dx, IDC_BUNDLE_SILVER, m_silver);
    DDX_Text(dx, IDC_BUNDLE_ELECTRUM, m_electrum);
    DDX_Text(dx, IDC_BUNDLE_NAME, m_name);
    DDV_MaxChars(dx, m_name, 40);
}

BOOL CBundleDlg::OnInitDialog() {
    CBitmapDialog::OnInitDialog();
    m_narratorButton.ShowWindow(SW_HIDE);
    CreateDibButton(m_btnRemoveItem, 330, 203, IDC_BUNDLE_REMOVE_ITEM, vyx::kGemUp, vyx::kGemDown,
                    vyx::kGemAlternate, "&D");
    CreateDibButton(m_btnCustomItems, 549, 402, IDC_BUNDLE_CUSTOM_ITEMS, vyx::kGemUp, vyx::kGemDown,
                    vyx::kGemAlternate, "&C");
    CreateDibButton(m_btnOK, 549, 441, IDOK, vyx::kGemUp, vyx::kGemDown, vyx::kGemAlternate, "");
    for (const Placement& place : kPlacements)
        if (CWnd* control = GetDlgItem(place.id))
            control->MoveWindow(place.x, place.y, place.width, place.height);
    // Must come before FillCategories, which reads the radio buttons to decide which labels to
    // list.
    CheckRadioButton(IDC_BUNDLE_NONMAGICAL, IDC_BUNDLE_MAGICAL, IDC_BUNDLE_NONMAGICAL);
    FillCategories();
    return TRUE;
}

// Fills the dialog each time it is shown, from the bundle set by then; without one the controls
// stay as they are. The old copies and their rows are dropped together first, so a second showing
// does not list the items twice.
void CBundleDlg::OnShowWindow(BOOL show, UINT status) {
    CBitmapDialog::OnShowWindow(show, status);
    if (!show || !m_pBundle)
        return;
    m_name = m_pBundle->m_name;
    DeleteObjects(m_items);
    m_listBundleItems.ResetContent();
    for (CObject* object : m_pBundle->m_items) {
        CID* copy = CopyOf(*static_cast<CID*>(object));
        m_listBundleItems.AddString(FormatBundleItemLine(*copy));
        m_items.Add(copy);
    }
    m_copper = m_pBundle->m_copper;
    m_silver = m_pBundle->m_silver;
    m_gold = m_pBundle->m_gold;
    m_platinum = m_pBundle->m_platinum;
    m_electrum = m_pBundle->m_electrum;
    // Last, as it carries the members set above into the edit fields.
    UpdateData(FALSE);
}

// Lists the categories of the chosen kind. This clears the selection but leaves the catalogue list
// alone: it goes on showing the category loaded before until another is chosen.
void CBundleDlg::FillCategories() {
    const bool magical = IsDlgButtonChecked(IDC_BUNDLE_MAGICAL) != 0;
    m_listCategories.ResetContent();
    for (const ItemCategoryEntry& entry : ItemCategoryLabels(magical)) {
        const int index = m_listCategories.AddString(entry.label);
        // The code travels with its row, because sorting may put the label at another place than
        // the table has it. AddString returns the row where it landed.
        m_listCategories.SetItemData(index, static_cast<DWORD_PTR>(entry.code));
    }
}

void CBundleDlg::OnSelchangeCategory() {
    const int selected = m_listCategories.GetCurSel();
    if (selected < 0)
        return;
    // This is the row in the list; LoadCatalogue wants the category's code, held as that row's
    // data.
    m_nCategorySel = selected;
    LoadCatalogue(static_cast<int>(m_listCategories.GetItemData(selected)));
}

void CBundleDlg::LoadCatalogue(int code) {
    CWaitCursor wait;
    m_catalogue.LoadCategory(code, TRUE);
    // Remembered as a code and not a row, so that OnCustomItems can load the same category again
    // even after the category list was refilled with the other kind.
    m_nLoadedCategory = code;
    m_listBundleItems.m_pItems = &m_catalogue.m_items;
    m_listCatalogue.m_pItems = &m_catalogue.m_items;
    FillFromCatalogue();
}

void CBundleDlg::FillFromCatalogue() {
    m_listCatalogue.ResetContent();
    for (CObject* object : m_catalogue.m_items)
        m_listCatalogue.AddString(FormatBundleItemLine(*static_cast<CID*>(object)));
}

// Adds one of the selected catalogue item. Field 16 serves as the count: adding an item three
// times gives 1, then 2, then 3, in one record with one row.
void CBundleDlg::OnAddItem() {
    // A typed name and coin amounts survive the refresh below.
    if (!UpdateData(TRUE))
        return;
    const int selected = m_listCatalogue.GetCurSel();
    if (selected < 0)
        return;
    CString line;
    m_listCatalogue.GetText(selected, line);
    const CString key = BundleItemKey(line);
    const CID* record = FindBundleItem(m_catalogue.m_items, key);
    if (!record)
        return;
    if (CID* held = FindBundleItem(m_items, key)) {
        // The row is found by its exact text, so this must run before the count goes up: the line
        // formatted afterwards may no longer match the one shown.
        const int oldLine = m_listBundleItems.FindStringExact(-1, FormatBundleItemLine(*held));
        if (oldLine >= 0)
            m_listBundleItems.DeleteString(static_cast<UINT>(oldLine));
        ++CIDNumber(*held, 16);
        m_listBundleItems.AddString(FormatBundleItemLine(*held));
    } else {
        CID* copy = CopyOf(*record);
        // The copy starts at one whatever the catalogue's record has in this field.
        CIDNumber(*copy, 16) = 1;
        // No category is selected after a switch between magical and non-magical while the
        // catalogue still shows the former one; the copy then keeps the value it came with.
        const int category = m_listCategories.GetCurSel();
        if (category >= 0)
            CIDNumber(*copy, 51) = static_cast<int>(m_listCategories.GetItemData(category));
        m_items.Add(copy);
        m_listBundleItems.AddString(FormatBundleItemLine(*copy));
    }
    UpdateData(FALSE);
}

// Removes the whole record, whatever its count. Nothing here moves data to or from the edit
// fields, so text typed there stays.
void CBundleDlg::OnRemoveItem() {
    const int selected = m_listBundleItems.GetCurSel();
    if (selected < 0)
        return;
    CString line;
    m_listBundleItems.GetText(selected, line);
    const CString key = BundleItemKey(line);
    for (int i = 0; i < m_items.GetSize(); ++i) {
        if (MatchesBundleKey(*static_cast<CID*>(m_items[i]), key)) {
            // Removing an element from the array does not free what it points to, so the record is
            // deleted first. The loop then ends, as the later elements have moved down by one.
            delete m_items[i];
            m_items.RemoveAt(i);
            break;
        }
    }
    m_listBundleItems.DeleteString(static_cast<UINT>(selected));
}

void CBundleDlg::OnCustomItems() {
    // The category whose records the catalogue list shows, so that its new
    // and changed custom items appear there afterwards; the first entry
    // while none is shown.
    int code = m_nLoadedCategory;
    if (code < 0)
        code = static_cast<int>(m_listCategories.GetItemData(0));
    CCustomItemEditorDlg editor(static_cast<UINT>(code), 0, nullptr);
    // Unless the editor ends with OK, the catalogue and the selection stay as they were.
    if (editor.DoModal() != IDOK)
        return;
    // Tested before LoadCatalogue, which sets m_nLoadedCategory. Selecting the first row keeps the
    // category list in step with the catalogue about to show, and OnAddItem takes its category
    // from that selection. Setting a selection in code sends no notice, so the load is called
    // directly.
    if (m_nLoadedCategory < 0) {
        m_listCategories.SetCurSel(0);
        m_nCategorySel = 0;
    }
    LoadCatalogue(code);
}

// Writes the working copies back to the bundle. A field that fails its check keeps the dialog open
// with the bundle untouched; with no bundle set, the dialog just closes.
void CBundleDlg::OnOK() {
    if (!UpdateData(TRUE))
        return;
    if (m_pBundle) {
        m_pBundle->m_name = m_name;
        // m_items remains the dialog's, and its destructor still frees those records.
        m_pBundle->CopyItems(m_items);
        m_pBundle->m_copper = static_cast<int>(m_copper);
        m_pBundle->m_silver = static_cast<int>(m_silver);
        m_pBundle->m_gold = static_cast<int>(m_gold);
        m_pBundle->m_platinum = static_cast<int>(m_platinum);
        m_pBundle->m_electrum = static_cast<int>(m_electrum);
    }
    EndDialog(IDOK);
}
