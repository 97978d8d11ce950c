/*
 * Runs the modal dialog in which custom items are listed, added, changed and deleted, one type at
 * a time. The radio choice selects a set of type labels, the chosen label gives a category code,
 * and that code loads m_list, whose records are formatted into list box lines. The list box holds
 * text alone, so a command on a line goes from its text to a name and then to the record. The
 * lists are saved before another type loads and before OK closes, and a failed save stops either
 * step. New and Edit share records with the item dialog through the m_p pointers set before
 * DoModal.
 */
#include "treasure/custom_item_editor_dlg.h"
#include "platform/core/message_box.h"

#include "platform/ui/app.h"
#include "platform/ui/help_engine.h"
#include "records/object_list.h"
#include "treasure/custom_treasure_item_dlg.h"
#include "treasure/engine/bundle_item_lines.h"
#include "treasure/engine/item_categories.h"

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kButton = kChild | WS_TABSTOP;

vyx::DialogTemplateRegistrar customItemEditorTemplate(
    {IDD_CUSTOM_ITEM_EDITOR,
     "Custom Item Editor",
     0,
     0,
     350,
     199,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER,
     "MS Sans Serif",
     8,
     {
         {IDC_STATIC, "STATIC", "Select one of the following...", 7, 7, 200, 9, kChild},
         {IDC_EDITOR_NONMAGICAL, "BUTTON", "N&onmagical Item", 12, 18, 80, 10,
          kButton | WS_GROUP | BS_AUTORADIOBUTTON},
         {IDC_EDITOR_MAGICAL, "BUTTON", "&Magical Item", 100, 18, 80, 10,
          kButton | BS_AUTORADIOBUTTON},
         {IDC_STATIC, "STATIC", "Select a Treasure Type from list below...", 7, 34, 200, 9, kChild},
         {IDC_EDITOR_TYPE, "COMBOBOX", "", 7, 45, 200, 120,
          kButton | WS_VSCROLL | CBS_DROPDOWN | CBS_SORT | CBS_AUTOHSCROLL},
         {1804, "STATIC", "Description:", 7, 64, 200, 9, kChild},
         {IDC_EDITOR_ITEMS, "LISTBOX", "", 7, 75, 336, 95,
          kButton | WS_BORDER | WS_VSCROLL | LBS_SORT | LBS_NOTIFY | LBS_USETABSTOPS |
              LBS_NOINTEGRALHEIGHT},
         {static_cast<int>(IDC_EDITOR_NEW), "BUTTON", "&New...", 7, 178, 50, 14, kButton},
         {static_cast<int>(IDC_EDITOR_EDIT), "BUTTON", "&Edit...", 62, 178, 50, 14, kButton},
         {static_cast<int>(IDC_EDITOR_DELETE), "BUTTON", "&Delete", 117, 178, 50, 14, kButton},
         {IDOK, "BUTTON", "OK", 236, 178, 50, 14, kButton | BS_DEFPUSHBUTTON},
         {IDCANCEL, "BUTTON", "Cancel", 293, 178, 50, 14, kButton},
         // Hidden; it has no function.
         {2074, "BUTTON", "", 180, 178, 50, 14, WS_CHILD | WS_TABSTOP},
     }});

} // namespace

// The second argument is ignored. The category is merely kept here, because the controls that show
// it do not exist until the dialog window does; OnShowWindow turns it into a radio choice and a
// type.
CCustomItemEditorDlg::CCustomItemEditorDlg(UINT nCategory, int, CWnd* pParent)
    : CDialog(IDD_CUSTOM_ITEM_EDITOR, pParent), m_nCategory(static_cast<int>(nCategory)) {
    OnCommandId(IDC_EDITOR_NEW, [this] { OnNew(); });
    OnCommandId(IDC_EDITOR_EDIT, [this] { OnEdit(); });
    OnCommandId(IDC_EDITOR_DELETE, [this] { OnDelete(); });
    OnCommandId(IDC_EDITOR_NONMAGICAL, [this] { OnNonmagical(); });
    OnCommandId(IDC_EDITOR_MAGICAL, [this] { OnMagical(); });
    OnControlNotify(IDC_EDITOR_ITEMS, LBN_SELCHANGE, [this] { OnSelchangeItemList(); });
    OnControlNotify(IDC_EDITOR_TYPE, CBN_SELCHANGE, [this] { OnSelchangeItemType(); });
}

void CCustomItemEditorDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_EDITOR_TYPE, m_comboType);
    DDX_Control(dx, IDC_EDITOR_ITEMS, m_listItems);
    // Counts from the button with WS_GROUP, so 0 is Nonmagical and 1 is Magical, the values
    // FillTypeList also sets.
    DDX_Radio(dx, IDC_EDITOR_NONMAGICAL, m_nMagical);
}

void CCustomItemEditorDlg::FormatItemLine(const CID& item, CString& line) {
    line = FormatCustomItemLine(item);
}

void CCustomItemEditorDlg::OnShowWindow(BOOL show, UINT status) {
    CDialog::OnShowWindow(show, status);
    if (!show)
        return;
    // Tab stops in dialog units; they take effect because the template gives the list
    // LBS_USETABSTOPS.
    const int stops[2] = {180, 200};
    m_listItems.SetTabStops(2, stops);
    m_list.LoadContainers();
    const int callersCategory = m_nCategory;
    m_nMagical = IsMagicalCategory(callersCategory) ? 1 : 0;
    CheckRadioButton(IDC_EDITOR_NONMAGICAL, IDC_EDITOR_MAGICAL,
                     m_nMagical ? IDC_EDITOR_MAGICAL : IDC_EDITOR_NONMAGICAL);
    // The caller's type is read once: a file that cannot be read says so once.
    FillTypeList();
    const char* label = ItemCategoryLabel(callersCategory);
    // A category without a label, or with one the list lacks, falls back to the first entry, so
    // that the load below has a selection to work from.
    if (!label || m_comboType.SelectString(-1, label) < 0)
        m_comboType.SetCurSel(0);
    // Selecting an entry from code sends no CBN_SELCHANGE, so the handler is called by hand.
    OnSelchangeItemType();
    UpdateData(FALSE);
}

bool CCustomItemEditorDlg::SaveCustomItems() {
    if (m_comboType.GetCurSel() < 0)
        return true;
    return m_list.Save() != FALSE;
}

void CCustomItemEditorDlg::OnSelchangeItemType() {
    CWaitCursor wait;
    // The lists still hold the previous type's items: a save that did not
    // happen keeps them shown, under their own type, to save again.
    if (!SaveCustomItems()) {
        ShowTypeOfList();
        return;
    }
    m_nMagical = IsDlgButtonChecked(IDC_EDITOR_MAGICAL) ? 1 : 0;
    const int selected = m_comboType.GetCurSel();
    if (selected < 0)
        return;
    CString label;
    m_comboType.GetLBText(selected, label);
    // The code is looked up with the radio choice as well as the label. A label without a code
    // leaves m_nCategory and the shown items as they are.
    const int code = ItemCategoryCode(m_nMagical != 0, label.c_str());
    if (code < 0)
        return;
    m_nCategory = code;
    m_listItems.ResetContent();
    m_list.LoadItems(m_nCategory, m_nMagical);
    for (CObject* object : m_list.m_items)
        m_listItems.AddString(FormatCustomItemLine(*static_cast<CID*>(object)));
    DisableEditAndDeleteWithoutSelection();
}

// The labels follow the radio buttons as they stand on screen, and m_nMagical is overwritten to
// match. ResetContent also drops the selection, so the caller has to select a type afterwards.
void CCustomItemEditorDlg::FillTypeList() {
    m_nMagical = IsDlgButtonChecked(IDC_EDITOR_MAGICAL) ? 1 : 0;
    m_comboType.ResetContent();
    for (const ItemCategoryEntry& entry : ItemCategoryLabels(m_nMagical != 0))
        m_comboType.AddString(entry.label);
}

// Goes by the type kept in m_list, which still describes the loaded items after the controls have
// moved on. The radio buttons must be set before FillTypeList, which reads them. The item lines
// need no reload.
void CCustomItemEditorDlg::ShowTypeOfList() {
    m_nMagical = m_list.m_nMagical;
    CheckRadioButton(IDC_EDITOR_NONMAGICAL, IDC_EDITOR_MAGICAL,
                     m_nMagical ? IDC_EDITOR_MAGICAL : IDC_EDITOR_NONMAGICAL);
    FillTypeList();
    m_nCategory = m_list.m_nCategory;
    if (const char* label = ItemCategoryLabel(m_nCategory))
        m_comboType.SelectString(-1, label);
}

// By now the clicked button is already checked. If the save in OnSelchangeItemType fails, that
// call puts the old button and type back, and UpdateData then shows the restored m_nMagical.
void CCustomItemEditorDlg::OnChoice() {
    FillTypeList();
    m_comboType.SetCurSel(0);
    OnSelchangeItemType();
    UpdateData(FALSE);
}

void CCustomItemEditorDlg::OnNonmagical() {
    OnChoice();
}

void CCustomItemEditorDlg::OnMagical() {
    OnChoice();
}

void CCustomItemEditorDlg::OnSelchangeItemList() {
    GetDlgItem(static_cast<int>(IDC_EDITOR_EDIT))->EnableWindow(TRUE);
    GetDlgItem(static_cast<int>(IDC_EDITOR_DELETE))->EnableWindow(TRUE);
}

// Works one way: it disables the two buttons when no line is selected, and OnSelchangeItemList
// enables them.
void CCustomItemEditorDlg::DisableEditAndDeleteWithoutSelection() {
    if (m_listItems.GetCurSel() >= 0)
        return;
    GetDlgItem(static_cast<int>(IDC_EDITOR_EDIT))->EnableWindow(FALSE);
    GetDlgItem(static_cast<int>(IDC_EDITOR_DELETE))->EnableWindow(FALSE);
}

// Takes the name back out of the formatted line, so CustomItemLineName must keep matching what
// FormatCustomItemLine writes. Empty when no line is selected.
CString CCustomItemEditorDlg::SelectedName() const {
    const int selected = m_listItems.GetCurSel();
    if (selected < 0)
        return CString();
    CString line;
    m_listItems.GetText(selected, line);
    return CustomItemLineName(line);
}

void CCustomItemEditorDlg::OnNew() {
    UpdateData(TRUE);
    m_bEditing = 0;
    // Both records exist before the dialog opens because its OK writes into them through these
    // pointers. On OK they are handed to m_list, otherwise they are deleted here; either way the
    // pointers are cleared.
    m_pNewItem = new CID;
    m_pNewContainer = new CID;
    CCustomTreasureItemDlg item(m_nCategory, m_nMagical, nullptr);
    if (item.DoModal() == IDOK) {
        // The new item's line is the chosen one, its commands at hand.
        m_listItems.SetCurSel(m_listItems.AddString(FormatCustomItemLine(*m_pNewItem)));
        OnSelchangeItemList();
        m_list.AddNew(m_pNewItem, m_pNewContainer);
    } else {
        delete m_pNewItem;
        delete m_pNewContainer;
    }
    m_pNewItem = nullptr;
    m_pNewContainer = nullptr;
    DisableEditAndDeleteWithoutSelection();
}

void CCustomItemEditorDlg::OnEdit() {
    m_bContainerFound = 0;
    const CString name = SelectedName();
    m_pEditItem = m_list.FindItem(name);
    if (!m_pEditItem)
        return;
    // A spare container record for an item that has none yet. If number 37 is 0 before the dialog
    // and nonzero after it, the spare joins m_containers; if a container record was found, the
    // dialog fills that one and the spare is deleted.
    m_pNewContainer = new CID;
    m_pOldContainer = nullptr;
    m_bEditing = 1;
    if (CIDNumber(*m_pEditItem, 37) != 0) {
        m_pOldContainer = m_list.FindContainer(name);
        m_bContainerFound = m_pOldContainer ? 1 : 0;
    }
    CCustomTreasureItemDlg item(m_nCategory, m_nMagical, nullptr);
    item.DoModal();
    // A blank record (Cancel) lacks the custom mark and is never written.
    if (!m_bContainerFound && CIDNumber(*m_pEditItem, 37) != 0)
        m_list.m_containers.Add(m_pNewContainer);
    else
        delete m_pNewContainer;
    m_pNewContainer = nullptr;
    const int selected = m_listItems.GetCurSel();
    if (selected >= 0) {
        m_listItems.DeleteString(static_cast<UINT>(selected));
        // InsertString does not sort, so the line keeps its place even under a changed name.
        // Deleting the old line dropped the selection, which is set again below.
        m_listItems.InsertString(selected, FormatCustomItemLine(*m_pEditItem));
        m_listItems.SetCurSel(selected);
    }
    m_bEditing = 0;
    m_pEditItem = nullptr;
    m_pOldContainer = nullptr;
    DisableEditAndDeleteWithoutSelection();
}

void CCustomItemEditorDlg::OnDelete() {
    const int selected = m_listItems.GetCurSel();
    // The line goes only once m_list has removed the item, so the two stay in step.
    if (selected >= 0 && m_list.RemoveItem(SelectedName()))
        m_listItems.DeleteString(static_cast<UINT>(selected));
    DisableEditAndDeleteWithoutSelection();
}

void CCustomItemEditorDlg::RemoveContainerRecord(const CString& name) {
    m_list.RemoveContainerRecord(name);
}

void CCustomItemEditorDlg::OnOK() {
    // A save refused or stopped (a full disk, a store held or read-only) has
    // said so: the editor stays with every item to save again.
    if (!SaveCustomItems())
        return;
    CDialog::OnOK();
}

void CCustomItemEditorDlg::OnRButtonDown(UINT flags, CPoint point) {
    WinHelp(this, vyx::ProgramHelpFilePath(), HELP_CONTEXTPOPUP,
            static_cast<DWORD_PTR>(kCustomItemEditorHelp));
    CDialog::OnRButtonDown(flags, point);
}

void CCustomItemEditorDlg::OnDestroy() {
    CDialog::OnDestroy();
    // The records are held by pointer in these two lists, so they are deleted here, with the
    // window already gone.
    DeleteObjects(m_list.m_items);
    DeleteObjects(m_list.m_containers);
}
