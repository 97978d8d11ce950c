/*
 * Offers custom magic items for a treasure, or lets the user type an item and its experience
 * value. Showing the dialog loads the magic categories one after another and keeps copies of the
 * matching records, whose names fill the list. Picking a name looks up its copy and writes both
 * fields, which the user may still change; the caller reads m_text and m_xp after OK.
 */
#include "treasure/custom_items_dlg.h"
#include "platform/core/message_box.h"

#include "records/object_list.h"
#include "treasure/engine/bundle_item_lines.h"

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kField = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;

vyx::DialogTemplateRegistrar customItemsTemplate(
    {IDD_CUSTOM_ITEMS,
     "Custom Items",
     0,
     0,
     217,
     218,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER,
     "MS Sans Serif",
     8,
     {
         {IDC_STATIC, "STATIC", "Enter Item For Treasure:", 7, 7, 203, 9, kChild},
         {IDC_CUSTOM_ITEMS_TEXT, "EDIT", "", 7, 18, 203, 13, kField},
         {IDC_STATIC, "STATIC", "XP Value:", 7, 37, 60, 9, kChild},
         {IDC_CUSTOM_ITEMS_XP, "EDIT", "", 7, 48, 60, 13, kField},
         {IDC_STATIC, "STATIC", "Or Choose A Custom Item Below:", 7, 68, 203, 9, kChild},
         {IDC_CUSTOM_ITEMS_LIST, "LISTBOX", "", 7, 79, 203, 108,
          kChild | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_SORT | LBS_NOTIFY |
              LBS_NOINTEGRALHEIGHT},
         {IDOK, "BUTTON", "&Add Item To Treasure", 7, 196, 100, 14,
          kChild | WS_TABSTOP | BS_DEFPUSHBUTTON},
         {IDCANCEL, "BUTTON", "Cancel", 160, 196, 50, 14, kChild | WS_TABSTOP},
     }});

// The magic-item categories a custom item for a treasure may come from.
constexpr int kLastMagicCategory = 17;

} // namespace

CCustomItemsDlg::CCustomItemsDlg(CWnd* parent) : CDialog(IDD_CUSTOM_ITEMS, parent) {
    OnControlNotify(IDC_CUSTOM_ITEMS_LIST, LBN_SELCHANGE, [this] { OnSelchangeList(); });
}

CCustomItemsDlg::~CCustomItemsDlg() {
    DeleteObjects(m_items);
}

void CCustomItemsDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_CUSTOM_ITEMS_LIST, m_listItems);
    DDX_Text(dx, IDC_CUSTOM_ITEMS_TEXT, m_text);
    DDX_Text(dx, IDC_CUSTOM_ITEMS_XP, m_xp);
}

void CCustomItemsDlg::OnShowWindow(BOOL show, UINT status) {
    CDialog::OnShowWindow(show, status);
    if (!show)
        return;
    // Eighteen categories, 0 to 17, go through the one m_catalogue object. Records are copied
    // because this dialog deletes what m_items holds, apart from the catalogue's own records.
    for (int code = 0; code <= kLastMagicCategory; ++code) {
        m_catalogue.LoadCategory(code, TRUE);
        for (CObject* object : m_catalogue.m_items) {
            const CID& record = *static_cast<CID*>(object);
            // Both tests must hold for a record to be offered: number 0 is -1 and number 20 is 1.
            if (CIDNumber(record, 0) != -1 || CIDNumber(record, 20) != 1)
                continue;
            CID* copy = new CID;
            *copy = record;
            m_items.Add(copy);
            m_listItems.AddString(copy->GetName());
        }
    }
    UpdateData(FALSE);
}

// The list box is sorted and m_items is in load order, so a line's index says nothing about the
// record and the search goes by name. Without a selection the fields become empty and 0.
void CCustomItemsDlg::OnSelchangeList() {
    m_text.Empty();
    m_xp = 0;
    const int selected = m_listItems.GetCurSel();
    if (selected >= 0) {
        CString name;
        m_listItems.GetText(selected, name);
        // The last copy of that name wins.
        for (CObject* object : m_items) {
            const CID& item = *static_cast<CID*>(object);
            if (item.GetName() == name) {
                m_text = item.GetName();
                m_xp = CIDNumber(item, 21);
            }
        }
    }
    UpdateData(FALSE);
}

// The destructor deletes the same array again, so this relies on DeleteObjects leaving it empty.
void CCustomItemsDlg::OnDestroy() {
    CDialog::OnDestroy();
    DeleteObjects(m_items);
}
