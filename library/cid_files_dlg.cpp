/*
 * Shows the category files of the catalogue store and lets the user edit one category's records.
 * The first dialog loads the chosen category into its catalogue and hands the record array to the
 * second, which works on that array in place; the file is written only when the second ends with
 * OK. In the editor, one set of values mirrors the controls, and Apply carries it into the array
 * before Edit, New, Delete and OK go on. With the order box checked, Apply instead rebuilds the
 * array from the copies gathered by double clicks.
 */
#include "library/cid_files_dlg.h"

#include "library/list_text.h"
#include "platform/core/message_box.h"
#include "platform/ui/control_cast.h"
#include "records/data_store.h"

namespace {

constexpr DWORD kEditStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD kButtonStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

DialogTemplate CidFilesTemplate() {
    DialogTemplate t;
    t.id = IDD_CID_FILES;
    t.caption = "CID Files";
    t.cx = 200;
    t.cy = 180;
    t.style |= DS_CENTER;
    t.items = {
        {IDC_CID_CATEGORIES, "LISTBOX", "", 7, 7, 130, 166,
         WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY},
        {IDC_CID_EDIT, "BUTTON", "&Edit", 143, 7, 50, 14, kButtonStyle | BS_DEFPUSHBUTTON},
        {IDCANCEL, "BUTTON", "Close", 143, 26, 50, 14, kButtonStyle},
    };
    return t;
}

// The fields of a record stand in a grid of four cells a row between the
// two lists, each cell a label and its edit.
constexpr int kGridLeft = 103, kGridTop = 14, kCellWidth = 74, kLabelWidth = 40, kRowHeight = 15;

// Places a label and its edit by grid cell, in dialog units. Row 2, column 1 gives x = 103 + 74 =
// 177 and y = 14 + 30 = 44; the edit then starts at 217 and is 74 - 40 - 2 = 32 wide. With two
// cells it is 148 - 40 - 2 = 106 wide.
void AddField(DialogTemplate& t, int control, const char* label, int row, int column, int cells = 1,
              int height = 12, DWORD style = kEditStyle, int labelWidth = kLabelWidth) {
    const int x = kGridLeft + column * kCellWidth;
    const int y = kGridTop + row * kRowHeight;
    t.items.push_back(
        {IDC_STATIC, "STATIC", label, x, y + 2, labelWidth - 2, 10, WS_CHILD | WS_VISIBLE});
    t.items.push_back({control, "EDIT", "", x + labelWidth, y, cells * kCellWidth - labelWidth - 2,
                       height, style});
}

DialogTemplate EditCidFileTemplate() {
    DialogTemplate t;
    t.id = IDD_EDIT_CID_FILE;
    t.caption = "Edit CID File";
    t.cx = 502;
    t.cy = 340;
    t.style |= DS_CENTER;
    const DWORD list = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY;
    t.items.push_back({IDC_STATIC, "STATIC", "Records", 7, 4, 90, 9, WS_CHILD | WS_VISIBLE});
    t.items.push_back({IDC_CID_RECORDS, "LISTBOX", "", 7, 14, 90, 296, list});
    t.items.push_back({IDC_STATIC, "STATIC", "Order", 405, 4, 90, 9, WS_CHILD | WS_VISIBLE});
    t.items.push_back({IDC_CID_ORDER, "LISTBOX", "", 405, 14, 90, 296, list});
    AddField(t, IDC_CID_NAME, "Name:", 0, 0, 2);
    AddField(t, IDC_CID_WEIGHT, "Weight:", 0, 2);
    AddField(t, IDC_CID_COST, "Cost:", 0, 3);
    AddField(t, IDC_CID_ID, "ID:", 1, 0);
    AddField(t, IDC_CID_MONEY_TYPE, "Money Type:", 1, 1, 2, 12, kEditStyle, 56);
    // The 50 numbers fill rows 2 to 14, four a row: k = 50 lands in row 2 + 49 / 4 = 14, column 1,
    // so row 15 is free for the floats.
    for (int k = 1; k <= 50; ++k)
        AddField(t, CidIntControl(k), kCIDNumbers[k + 1].label, 2 + (k - 1) / 4, (k - 1) % 4);
    const char* floats[] = {"Float 1:", "Float 2:", "Float 3:"};
    for (int i = 0; i < 3; ++i)
        AddField(t, IDC_CID_FLOAT_1 + i, floats[i], 15, i);
    AddField(t, IDC_CID_STRING_A, "String A:", 16, 0, 2);
    AddField(t, IDC_CID_STRING_A + 1, "String B:", 16, 2, 2);
    AddField(t, IDC_CID_STRING_A + 2, "String C:", 17, 0, 2);
    // ES_WANTRETURN lets Enter start a new line here; without it Enter would press the default
    // button, OK.
    AddField(t, IDC_CID_STRING_D, "String D:", 18, 0, 4, 26,
             WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE |
                 ES_AUTOVSCROLL | ES_WANTRETURN);
    t.items.push_back({IDC_CID_NEW, "BUTTON", "&New", 103, 318, 50, 14, kButtonStyle});
    t.items.push_back({IDC_CID_EDIT, "BUTTON", "&Edit", 159, 318, 50, 14, kButtonStyle});
    t.items.push_back({IDC_CID_DELETE, "BUTTON", "&Delete", 215, 318, 50, 14, kButtonStyle});
    t.items.push_back({IDC_CID_SET_ORDER, "BUTTON", "Set The Order", 275, 320, 70, 10,
                       WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX});
    t.items.push_back({IDOK, "BUTTON", "OK", 389, 318, 50, 14, kButtonStyle | BS_DEFPUSHBUTTON});
    t.items.push_back({IDCANCEL, "BUTTON", "Cancel", 445, 318, 50, 14, kButtonStyle});
    return t;
}

const vyx::DialogTemplateRegistrar cidFilesTemplate(CidFilesTemplate());
const vyx::DialogTemplateRegistrar editCidFileTemplate(EditCidFileTemplate());

// A string field exchanged through its getter and setter.
void DDX_Field(CDataExchange* dx, int control, CID& record, CString (CID::*get)() const,
               void (CID::*set)(CString)) {
    // The text passes through a local because the record offers only a getter and a setter. The
    // setter runs in both directions; when the controls are being filled it just puts the same
    // text back.
    CString text = (record.*get)();
    DDX_Text(dx, control, text);
    (record.*set)(text);
}

} // namespace

// --- 438: the category files ---

CCidFilesDlg::CCidFilesDlg(CWnd* parent)
    : CDialog(IDD_CID_FILES, parent), m_pStore(std::make_unique<CFileList>(CFileList::kCatalogue)) {
    OnCommandId(IDC_CID_EDIT, [this] { OnEdit(); });
}

// Destroying the unique_ptr needs the complete CFileList type at the point where this destructor
// is compiled.
CCidFilesDlg::~CCidFilesDlg() = default;

CListBox* CCidFilesDlg::GetList() const {
    return vyx::ControlCast<CListBox>(GetDlgItem(IDC_CID_CATEGORIES));
}

BOOL CCidFilesDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    for (const CString& name : m_pStore->GetNames())
        GetList()->AddString(name);
    return TRUE;
}

void CCidFilesDlg::OnEdit() {
    CString name;
    if (SelectedListText(GetList(), name) == LB_ERR)
        return;
    m_catalogue.LoadCategoryByName(name);
    // The editor holds a pointer to these items, so m_catalogue must outlive it. After Cancel the
    // file is not written, but changes already applied stay in the items in memory.
    CEditCidFileDlg editor(&m_catalogue.m_items, this);
    if (editor.DoModal() == IDOK)
        m_catalogue.SaveCategory(name);
}

// --- 439: one category's records ---

CEditCidFileDlg::CEditCidFileDlg(CObArray* items, CWnd* parent)
    : CDialog(IDD_EDIT_CID_FILE, parent), m_pItems(items) {
    OnCommandId(IDC_CID_EDIT, [this] { OnEdit(); });
    OnCommandId(IDC_CID_NEW, [this] { OnNew(); });
    OnCommandId(IDC_CID_DELETE, [this] { OnDelete(); });
    OnCommandId(IDC_CID_SET_ORDER, [this] { OnSetOrder(); });
    OnControlNotify(IDC_CID_RECORDS, LBN_DBLCLK, [this] { OnDoubleClickRecords(); });
}

// Frees the order copies if the dialog ends by a way other than OK or Cancel; after those the
// array is already empty and the call does nothing. The items belong to the caller and are left
// alone.
CEditCidFileDlg::~CEditCidFileDlg() {
    DropOrder();
}

CListBox* CEditCidFileDlg::GetRecords() const {
    return vyx::ControlCast<CListBox>(GetDlgItem(IDC_CID_RECORDS));
}

CListBox* CEditCidFileDlg::GetOrder() const {
    return vyx::ControlCast<CListBox>(GetDlgItem(IDC_CID_ORDER));
}

// The cast is unchecked: the array must hold CID objects only, and the index must be in range.
CID* CEditCidFileDlg::Item(int index) const {
    return static_cast<CID*>(m_pItems->GetAt(index));
}

// Runs both ways: UpdateData(TRUE) reads the controls into m_values, UpdateData(FALSE) shows
// m_values. Code that changes m_values must therefore call UpdateData(FALSE), or the next read
// overwrites the change with the old control text.
void CEditCidFileDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Field(dx, IDC_CID_NAME, m_values, &CID::GetName, &CID::SetName);
    DDX_Text(dx, IDC_CID_WEIGHT, m_values.m_fWeight);
    DDX_Text(dx, IDC_CID_COST, m_values.Number(2));
    DDX_Text(dx, IDC_CID_ID, m_values.Number(1));
    DDX_Field(dx, IDC_CID_MONEY_TYPE, m_values, &CID::GetMoneyType, &CID::SetMoneyType);
    // Numbers 1 and 2 are the ID and the cost, so Int 1 is number 3 and Int 50 is number 52. The
    // control ids have a gap: k = 10 is 2020, k = 11 is 2032.
    for (int k = 1; k <= 50; ++k)
        DDX_Text(dx, CidIntControl(k), m_values.Number(k + 2));
    DDX_Text(dx, IDC_CID_FLOAT_1, m_values.m_fCapacity);
    DDX_Text(dx, IDC_CID_FLOAT_1 + 1, m_values.m_fFloat2);
    DDX_Text(dx, IDC_CID_FLOAT_1 + 2, m_values.m_fFloat3);
    DDX_Field(dx, IDC_CID_STRING_A, m_values, &CID::GetStringA, &CID::SetStringA);
    DDX_Field(dx, IDC_CID_STRING_A + 1, m_values, &CID::GetStringB, &CID::SetStringB);
    DDX_Field(dx, IDC_CID_STRING_A + 2, m_values, &CID::GetStringC, &CID::SetStringC);
    DDX_Field(dx, IDC_CID_STRING_D, m_values, &CID::GetDescription, &CID::SetDescription);
    DDX_Check(dx, IDC_CID_SET_ORDER, m_nSetOrder);
}

BOOL CEditCidFileDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Records with ID -1 are the custom ones; they are kept out of the list and so cannot be
    // picked or ordered here.
    for (int i = 0; i < m_pItems->GetSize(); ++i)
        if (Item(i)->m_nID != -1)
            GetRecords()->AddString(Item(i)->GetName());
    return TRUE;
}

// Counts how often each item was moved and expects 1 for a listed record and 0 for a custom one.
// With IDs 5, -1, 7 the sources {2, 0} pass, while {2} and {2, 2, 0} fail. An empty order is never
// complete.
bool CEditCidFileDlg::OrderIsComplete() const {
    std::vector<int> seen(static_cast<std::size_t>(m_pItems->GetSize()), 0);
    for (int source : m_orderSources)
        ++seen[static_cast<std::size_t>(source)];
    for (int i = 0; i < m_pItems->GetSize(); ++i)
        if (seen[static_cast<std::size_t>(i)] != (Item(i)->m_nID != -1 ? 1 : 0))
            return false;
    return !m_orderSources.empty();
}

// Without ordering, the record is found by name, not by the list selection: the first one with the
// typed name takes the fields. Changing the name therefore does not rename a record but offers to
// add a new one. Answering No still returns TRUE, so the calling command goes on.
BOOL CEditCidFileDlg::Apply() {
    if (!UpdateData(TRUE))
        return FALSE;
    if (m_nSetOrder) {
        // Only an order that holds every listed record once replaces the
        // records: a partial or doubled order would lose or repeat records.
        if (!OrderIsComplete())
            return TRUE;
        // New records are made because DropOrder deletes the copies in m_order. Double clicks on
        // C, A, B of the items A, B, C give the sources 2, 0, 1 and the new sequence C, A, B.
        CObArray ordered;
        for (CObject* copy : m_order) {
            auto* record = new CID;
            *record = *static_cast<CID*>(copy);
            ordered.Add(record);
        }
        for (int i = 0; i < m_pItems->GetSize(); ++i) {
            if (Item(i)->m_nID == -1)
                ordered.Add(Item(i)); // the custom records stay after them, as before
            else
                delete Item(i);
        }
        // RemoveAll drops only the pointers; the listed originals were deleted above and the
        // custom records live on in the new array.
        m_pItems->RemoveAll();
        m_pItems->Append(ordered);
        // The sources index the old arrangement, so they must go with it. Being empty afterwards,
        // they also keep a later Apply from rebuilding again.
        DropOrder();
        return TRUE;
    }
    const CString name = m_values.GetName();
    for (int i = 0; i < m_pItems->GetSize(); ++i) {
        if (Item(i)->GetName() == name) {
            Item(i)->CopyFieldsFrom(m_values);
            return TRUE;
        }
    }
    if (name.IsEmpty())
        return TRUE;
    if (VyxMessageBox("Add item: " + name, "Confirm Add", MB_YESNO) == IDYES) {
        GetRecords()->AddString(name);
        auto* record = new CID;
        record->CopyFieldsFrom(m_values);
        m_pItems->Add(record);
    }
    return TRUE;
}

// Applies first, since loading the chosen record replaces what was typed for the previous one.
void CEditCidFileDlg::OnEdit() {
    if (!Apply())
        return;
    CString name;
    const int row = SelectedListText(GetRecords(), name);
    if (row == LB_ERR)
        return;
    // The last record of the name: the one an earlier apply would not reach.
    for (int i = m_pItems->GetSize() - 1; i >= 0; --i) {
        if (Item(i)->GetName() == name) {
            m_values.CopyFieldsFrom(*Item(i));
            UpdateData(FALSE);
            return;
        }
    }
}

void CEditCidFileDlg::OnNew() {
    if (!Apply())
        return;
    // Only the fields are blanked; a record is created by a later Apply, once a name not yet in
    // the items has been entered and confirmed.
    m_values.CopyFieldsFrom(CID());
    UpdateData(FALSE);
    if (CWnd* name = GetDlgItem(IDC_CID_NAME))
        GotoDlgCtrl(name);
}

void CEditCidFileDlg::OnDelete() {
    if (!Apply())
        return;
    CString name;
    // The row is read after Apply, which may have added a line to the list.
    const int row = SelectedListText(GetRecords(), name);
    if (row == LB_ERR)
        return;
    for (int i = 0; i < m_pItems->GetSize(); ++i) {
        if (Item(i)->GetName() != name)
            continue;
        if (VyxMessageBox("Delete item: " + name, "Confirm Delete", MB_YESNO | MB_DEFBUTTON2) !=
            IDYES)
            return;
        GetRecords()->DeleteString(static_cast<UINT>(row));
        delete Item(i);
        m_pItems->RemoveAt(i);
        // The fields are cleared because they may still show the deleted record; the next Apply
        // would not find its name and would ask to add it again.
        m_values.CopyFieldsFrom(CID());
        UpdateData(FALSE);
        return;
    }
}

void CEditCidFileDlg::OnSetOrder() {
    AfxMessageBox(
        "When this is checked, you can dblclk on the CID's in the box on the left, one at "
        "a time.  They will be saved in that order when you close the dialog box.",
        MB_OK);
    // Brings m_nSetOrder up to date with the check box, as the next double click chooses between
    // editing and ordering by it.
    UpdateData(TRUE);
}

void CEditCidFileDlg::OnDoubleClickRecords() {
    if (!m_nSetOrder) {
        OnEdit();
        return;
    }
    CString name;
    const int row = SelectedListText(GetRecords(), name);
    if (row == LB_ERR)
        return;
    GetRecords()->DeleteString(static_cast<UINT>(row));
    GetOrder()->AddString(name);
    for (int i = 0; i < m_pItems->GetSize(); ++i) {
        if (Item(i)->GetName() != name)
            continue;
        auto* copy = new CID;
        *copy = *Item(i);
        // The copy and its source index are added together, so both arrays stay in step. The
        // original remains in the items until Apply rebuilds them.
        m_order.Add(copy);
        m_orderSources.push_back(i);
    }
}

void CEditCidFileDlg::DropOrder() {
    for (CObject* copy : m_order)
        delete copy;
    m_order.RemoveAll();
    m_orderSources.clear();
}

// A refused value keeps the dialog open. IDOK is what makes the calling dialog save the category.
void CEditCidFileDlg::OnOK() {
    if (!Apply())
        return;
    DropOrder();
    EndDialog(IDOK);
}

void CEditCidFileDlg::OnCancel() {
    if (VyxMessageBox("Cancelling at this point will lose any changes you have made.\n\nDo you "
                      "still wish to Cancel?",
                      "Confirm Cancel", MB_YESNO | MB_DEFBUTTON2) != IDYES)
        return;
    DropOrder();
    EndDialog(IDCANCEL);
}
