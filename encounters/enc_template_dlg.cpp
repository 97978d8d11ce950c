/*
 * Edits one encounter template through a dialog whose layout is registered here as well.
 * OnInitDialog copies the record into the controls, and OnOK checks the fields and copies them
 * back. Leaders and items share the templates NewEntry, EditEntry and DeleteSelectedEntry, which
 * keep a list box and the record's array in step and use the entry's name as the link between
 * them. Monsters and traps live only in their list boxes until OnOK reads them. The caller has to
 * set m_pTemplate before DoModal, since it is used without a null test.
 */
#include "encounters/enc_template_dlg.h"

#include "encounters/encounter_ids.h"
#include "encounters/engine/enc_template.h"
#include "encounters/engine/entry_ranges.h"
#include "encounters/leader_dlg.h"
#include "encounters/required_name.h"
#include "encounters/template_item_dlg.h"
#include "encounters/traps_list_dlg.h"
#include "encounters/weapon_row_commands.h"
#include "monsters/dialogs/monster_treasure_dlg.h"
#include "monsters/dialogs/record_text_check.h"
#include "monsters/dialogs/template_items.h"
#include "platform/core/message_box.h"
#include "records/data_store.h"

#include <algorithm>

using namespace monsters::layout;

namespace {

// Each group's controls follow its box, in the order the tab key visits them.
DialogTemplate TemplateDialogTemplate() {
    DialogTemplate t = Dialog(IDD_ENC_TEMPLATE, "Encounter Template", 470, 300);
    // Left edges in the right half: the group boxes, the lists inside them and the button column.
    // A list 170 wide from 231 ends at 401, six units short of the buttons at 407.
    constexpr int kRight = 224;
    constexpr int kRightList = 231;
    constexpr int kRightButton = 407;
    t.items = {
        Group("Encounter Template Name", 7, 4, 210, 30),
        Edit(IDC_TEMPLATE_NAME, 14, 15, 196),
        Group("Number Appearing", 7, 38, 210, 30),
        Edit(IDC_TEMPLATE_MIN_APPEARING, 14, 49, 80),
        Label("To", 101, 51, 12),
        Edit(IDC_TEMPLATE_MAX_APPEARING, 118, 49, 80),
        Group("Monsters", 7, 72, 210, 128),
        Label("Associated with this Encounter", 14, 81, 96, 16),
        List(IDC_TEMPLATE_MONSTERS, 14, 98, 96, 96, LBS_SORT),
        Label("Master List:", 114, 89, 96),
        List(IDC_TEMPLATE_MASTER_LIST, 114, 98, 96, 96, LBS_SORT),
        Group("Treasure", 7, 204, 210, 90),
        TextBox(IDC_TEMPLATE_TREASURE_TEXT, 14, 215, 196, 48, ES_WANTRETURN),
        Label("Gold Pieces:", 14, 271, 44),
        Edit(IDC_TEMPLATE_GOLD, 60, 269, 70),
        Button(IDC_TEMPLATE_TREASURE, "&Treasure...", 150, 268, 60),
        Group("Leaders", kRight, 4, 239, 64),
        List(IDC_TEMPLATE_LEADERS, kRightList, 15, 170, 48, LBS_SORT),
        Button(IDC_TEMPLATE_NEW_LEADER, "New...", kRightButton, 15),
        Button(IDC_TEMPLATE_EDIT_LEADER, "Edit...", kRightButton, 32),
        Button(IDC_TEMPLATE_DELETE_LEADER, "Delete", kRightButton, 49),
        Group("Items", kRight, 70, 239, 64),
        List(IDC_TEMPLATE_ITEMS, kRightList, 81, 170, 48, LBS_SORT),
        Button(IDC_TEMPLATE_NEW_ITEM, "New...", kRightButton, 81),
        Button(IDC_TEMPLATE_EDIT_ITEM, "Edit...", kRightButton, 98),
        Button(IDC_TEMPLATE_DELETE_ITEM, "Delete", kRightButton, 115),
        Group("Weapons", kRight, 136, 239, 64),
        List(IDC_TEMPLATE_WEAPONS, kRightList, 147, 170, 48, LBS_SORT | LBS_USETABSTOPS),
        Button(IDC_TEMPLATE_NEW_WEAPON_ROW, "New...", kRightButton, 147),
        Button(IDC_TEMPLATE_DELETE_WEAPON_ROW, "Delete", kRightButton, 164),
        Group("Traps", kRight, 202, 239, 64),
        List(IDC_TEMPLATE_TRAPS, kRightList, 213, 170, 48, LBS_SORT),
        Button(IDC_TEMPLATE_CHOOSE_TRAPS, "New...", kRightButton, 213),
        Button(IDC_TEMPLATE_DELETE_TRAP, "Delete", kRightButton, 230),
        Button(IDOK, "OK", 357, 278, 50, 14, true),
        Button(IDCANCEL, "Cancel", 413, 278),
    };
    return t;
}

const vyx::DialogTemplateRegistrar templateDialogTemplate(TemplateDialogTemplate());

// The selected line of `list`, trimmed when `trim`; FALSE when none is selected.
BOOL SelectedLine(const CListBox& list, CString& line, bool trim = false) {
    const int selected = list.GetCurSel();
    if (selected < 0)
        return FALSE;
    list.GetText(selected, line);
    if (trim)
        line.Trim();
    return TRUE;
}

// Asks `question` followed by `subject` under "Confirm Delete", No first.
BOOL ConfirmDelete(const char* question, const CString& subject) {
    return VyxMessageBox(CString(question) + subject, "Confirm Delete", MB_YESNO | MB_DEFBUTTON2) ==
           IDYES;
}

// The first entry of `list` (of CLeader or CItem) named exactly `name`; -1 when none is.
template <class Entry> int FindEntry(const CObArray& list, const CString& name) {
    // The comparison is case-sensitive and counts spaces, so callers pass the selected line
    // untrimmed.
    for (int i = 0; i < list.GetSize(); ++i)
        if (EntryAt<Entry>(list, i).m_strName == name)
            return i;
    return -1;
}

// `lines`: an array of lines, or a store's names.
template <class Lines> void FillLines(CListBox& list, const Lines& lines) {
    // Clearing first makes a refill replace the old lines rather than add to them, which
    // OnChooseTraps needs.
    list.ResetContent();
    for (const CString& line : lines)
        list.AddString(line);
}

// The list's lines in list order.
void ReadLines(const CListBox& list, CStringArray& lines) {
    // The list boxes read here are created with LBS_SORT, so the lines come back in sorted order,
    // not in the order they were added.
    lines.RemoveAll();
    for (int i = 0; i < list.GetCount(); ++i) {
        CString line;
        list.GetText(i, line);
        lines.Add(line);
    }
}

// The entry dialogs on an entry: a leader's knows whether it shows one.
void Attach(CLeaderDlg& dialog, CLeader& leader, bool editing) {
    dialog.m_pLeader = &leader;
    dialog.m_bEditing = editing ? 1 : 0;
}
// The unnamed argument is there so that the templates below can call either overload in the same
// way.
void Attach(CTemplateItemDlg& dialog, CItem& item, bool) {
    dialog.m_pItem = &item;
}

// Runs the entry dialog on a new entry; on IDOK lists its name and appends
// it to `entries`, which then own it.
template <class Entry, class EntryDialog>
void NewEntry(CWnd* parent, CListBox& lines, CObArray& entries) {
    // The entry belongs to this function until release() passes it to the array, so Cancel
    // destroys it and leaves the list and the record alone.
    auto entry = std::make_unique<Entry>();
    EntryDialog dialog(parent);
    Attach(dialog, *entry, false);
    if (dialog.DoModal() != IDOK)
        return;
    lines.AddString(entry->m_strName);
    entries.Add(entry.release());
}

// Runs the entry dialog on the first entry named exactly as the selected
// line (none selected or found: nothing); on IDOK the line shows the
// entry's name, which may be new. The entry keeps its place.
template <class Entry, class EntryDialog>
void EditEntry(CWnd* parent, CListBox& lines, CObArray& entries) {
    CString name;
    if (!SelectedLine(lines, name))
        return;
    // The line's position cannot serve as the array index: the list box is sorted, while the array
    // keeps the order of adding. With Zed added before Abe, the list shows Abe first, yet Abe has
    // index 1.
    const int index = FindEntry<Entry>(entries, name);
    if (index < 0)
        return;
    // The reference is to the entry in the array, so the dialog works on the record's own object
    // and nothing is copied back afterwards.
    Entry& entry = EntryAt<Entry>(entries, index);
    EntryDialog dialog(parent);
    Attach(dialog, entry, true);
    if (dialog.DoModal() != IDOK)
        return;
    // Adding the line anew lets the sorted list box place a renamed entry: Abe renamed to Zoe
    // moves from above Mia to below her. AddString returns the new position, so the entry stays
    // selected.
    lines.DeleteString(static_cast<UINT>(lines.GetCurSel()));
    lines.SetCurSel(lines.AddString(entry.m_strName));
}

// Asks about the selected line of `lines` (none: nothing) and on Yes
// deletes it and the first entry of exactly its name; an entry that is not
// found keeps its line too.
template <class Entry>
void DeleteSelectedEntry(CListBox& lines, CObArray& entries, const char* question) {
    CString name;
    if (!SelectedLine(lines, name) || !ConfirmDelete(question, name))
        return;
    const int index = FindEntry<Entry>(entries, name);
    if (index < 0)
        return;
    lines.DeleteString(static_cast<UINT>(lines.GetCurSel()));
    // CObArray holds bare pointers and does not free them, so the entry is deleted here. That has
    // to come before RemoveAt, after which the same index means the next entry.
    delete &EntryAt<Entry>(entries, index);
    entries.RemoveAt(index);
}

} // namespace

CEncTemplateDlg::CEncTemplateDlg(CWnd* parent)
    : CDialog(IDD_ENC_TEMPLATE, parent),
      m_pMonsterStore(std::make_unique<CFileList>(CFileList::kCatalogueMonsters)) {
    OnControlNotify(IDC_TEMPLATE_MASTER_LIST, LBN_DBLCLK, [this] { OnDblclkMasterList(); });
    OnControlNotify(IDC_TEMPLATE_MONSTERS, LBN_DBLCLK, [this] { OnDblclkMonsters(); });
    OnCommandId(IDC_TEMPLATE_NEW_LEADER, [this] { OnNewLeader(); });
    OnCommandId(IDC_TEMPLATE_EDIT_LEADER, [this] { OnEditLeader(); });
    OnCommandId(IDC_TEMPLATE_DELETE_LEADER, [this] { OnDeleteLeader(); });
    OnCommandId(IDC_TEMPLATE_NEW_ITEM, [this] { OnNewItem(); });
    OnCommandId(IDC_TEMPLATE_EDIT_ITEM, [this] { OnEditItem(); });
    OnCommandId(IDC_TEMPLATE_DELETE_ITEM, [this] { OnDeleteItem(); });
    OnCommandId(IDC_TEMPLATE_NEW_WEAPON_ROW, [this] { OnNewWeaponRow(); });
    OnCommandId(IDC_TEMPLATE_DELETE_WEAPON_ROW, [this] { OnDeleteWeaponRow(); });
    OnCommandId(IDC_TEMPLATE_CHOOSE_TRAPS, [this] { OnChooseTraps(); });
    OnCommandId(IDC_TEMPLATE_DELETE_TRAP, [this] { OnDeleteTrap(); });
    OnCommandId(IDC_TEMPLATE_TREASURE, [this] { OnTreasure(); });
}

CEncTemplateDlg::~CEncTemplateDlg() = default;

void CEncTemplateDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_TEMPLATE_WEAPONS, m_listWeapons);
    DDX_Control(dx, IDC_TEMPLATE_ITEMS, m_listItems);
    DDX_Control(dx, IDC_TEMPLATE_LEADERS, m_listLeaders);
    DDX_Control(dx, IDC_TEMPLATE_TRAPS, m_listTraps);
    DDX_Control(dx, IDC_TEMPLATE_MONSTERS, m_listMonsters);
    DDX_Control(dx, IDC_TEMPLATE_MASTER_LIST, m_listMasterList);
    // Each number is checked right after its DDX_Text, because a DDV call reports on the control
    // exchanged last. The name and treasure text are not exchanged here: OnInitDialog sets them
    // and OnOK reads them through checks of their own.
    DDX_Text(dx, IDC_TEMPLATE_MAX_APPEARING, m_nMaxAppearing);
    DDV_MinMaxInt(dx, m_nMaxAppearing, encounters::kMinAppearingLow, encounters::kMaxAppearingHigh);
    DDX_Text(dx, IDC_TEMPLATE_MIN_APPEARING, m_nMinAppearing);
    DDV_MinMaxInt(dx, m_nMinAppearing, encounters::kMinAppearingLow, encounters::kMaxAppearingHigh);
    DDX_Text(dx, IDC_TEMPLATE_GOLD, m_nGoldPieces);
    DDV_MinMaxInt(dx, m_nGoldPieces, 0, encounters::kTemplateGoldHigh);
}

BOOL CEncTemplateDlg::OnInitDialog() {
    // The base call runs the first data exchange, which attaches the list boxes; they cannot be
    // filled before it.
    CDialog::OnInitDialog();
    m_listWeapons.SetTabStops(encounters::kWeaponRowTabStop);
    CEnc& record = *m_pTemplate;
    SetDlgItemText(IDC_TEMPLATE_NAME, record.m_strName);
    SetDlgItemText(IDC_TEMPLATE_TREASURE_TEXT, record.m_strTreasureText);
    m_nMaxAppearing = record.m_nMaxAppearing;
    m_nMinAppearing = record.m_nMinAppearing;
    m_nGoldPieces = record.m_nTreasureGold;
    // Kept so that OnOK can tell a renamed template from one whose name was left alone.
    m_strNameAtOpen = record.m_strName;
    FillLines(m_listMonsters, record.m_monsters);
    FillLines(m_listTraps, record.m_traps);
    encounters::FillWeaponRowList(m_listWeapons, record.WeaponRows());
    for (int i = 0; i < record.m_leaders.GetSize(); ++i)
        m_listLeaders.AddString(EntryAt<CLeader>(record.m_leaders, i).m_strName);
    for (int i = 0; i < record.m_items.GetSize(); ++i)
        m_listItems.AddString(EntryAt<CItem>(record.m_items, i).m_strName);
    FillLines(m_listMasterList, m_pMonsterStore->GetNames());
    UpdateData(FALSE);
    return TRUE;
}

void CEncTemplateDlg::OnOK() {
    // A number that fails its check ends OnOK here, with the dialog still open and the fields not
    // yet copied to the record.
    if (!UpdateData(TRUE))
        return;
    CString name;
    if (!encounters::ReadRequiredName(*this, IDC_TEMPLATE_NAME, kNameRequired, name))
        return;
    // A new template and a copy are not in the store yet, so the name they
    // were offered under may be taken (a second copy within the minute).
    const bool changed = name.CompareNoCase(CString(m_strNameAtOpen).Trim()) != 0;
    // The name is looked up only when it could clash with another record. A stored template opened
    // as "Orcs" and now typed "ORCS" counts as unchanged, since otherwise it would collide with
    // itself; "Ogres" is looked up. With m_pTemplateStore null the test is skipped.
    if ((changed || m_bNameIsNew) && m_pTemplateStore && m_pTemplateStore->NameExists(name)) {
        VyxMessageBox(kDuplicateName, kDuplicateCaption, MB_OK);
        GotoDlgCtrl(GetDlgItem(IDC_TEMPLATE_NAME));
        return;
    }
    CString treasureText;
    CWnd* const treasureField = GetDlgItem(IDC_TEMPLATE_TREASURE_TEXT);
    if (!ReadTypedText(treasureField, treasureText) ||
        !CheckRecordText(treasureField, treasureText))
        return;
    // No check follows in this method, so the record gets either all of these fields or none of
    // them.
    CEnc& record = *m_pTemplate;
    record.m_strName = name;
    record.m_strTreasureText = treasureText;
    record.m_nMaxAppearing = m_nMaxAppearing;
    record.m_nMinAppearing = m_nMinAppearing;
    record.m_nTreasureGold = m_nGoldPieces;
    ReadLines(m_listMonsters, record.m_monsters);
    ReadLines(m_listTraps, record.m_traps);
    CDialog::OnOK();
}

// --- monsters ---

void CEncTemplateDlg::OnDblclkMasterList() {
    CString name;
    if (SelectedLine(m_listMasterList, name))
        m_listMonsters.AddString(name);
}

void CEncTemplateDlg::OnDblclkMonsters() {
    // Removes just the selected line, without asking; the record keeps the monster until OnOK.
    const int selected = m_listMonsters.GetCurSel();
    if (selected >= 0)
        m_listMonsters.DeleteString(static_cast<UINT>(selected));
}

// --- leaders and items ---

void CEncTemplateDlg::OnNewLeader() {
    NewEntry<CLeader, CLeaderDlg>(this, m_listLeaders, m_pTemplate->m_leaders);
}

void CEncTemplateDlg::OnEditLeader() {
    EditEntry<CLeader, CLeaderDlg>(this, m_listLeaders, m_pTemplate->m_leaders);
}

void CEncTemplateDlg::OnDeleteLeader() {
    DeleteSelectedEntry<CLeader>(m_listLeaders, m_pTemplate->m_leaders,
                                 "Are you sure you want to delete Leader: ");
}

void CEncTemplateDlg::OnNewItem() {
    NewEntry<CItem, CTemplateItemDlg>(this, m_listItems, m_pTemplate->m_items);
}

void CEncTemplateDlg::OnEditItem() {
    EditEntry<CItem, CTemplateItemDlg>(this, m_listItems, m_pTemplate->m_items);
}

void CEncTemplateDlg::OnDeleteItem() {
    DeleteSelectedEntry<CItem>(m_listItems, m_pTemplate->m_items,
                               "Are you sure you want to delete item: ");
}

// --- weapon rows ---

void CEncTemplateDlg::OnNewWeaponRow() {
    encounters::AddWeaponRow(this, m_listWeapons, m_pTemplate->WeaponRows());
}

void CEncTemplateDlg::OnDeleteWeaponRow() {
    encounters::DeleteSelectedWeaponRow(m_listWeapons, m_pTemplate->WeaponRows());
}

// --- traps ---

void CEncTemplateDlg::OnChooseTraps() {
    CTrapsListDlg traps(this);
    ReadLines(m_listTraps, traps.m_arrChosen);
    traps.DoModal(); // the list writes its array only on OK
    // Needs no test of DoModal's result: after Cancel the array still holds the lines read above,
    // and the list is refilled with the same ones. Refilling clears the selection either way.
    FillLines(m_listTraps, traps.m_arrChosen);
}

void CEncTemplateDlg::OnDeleteTrap() {
    CString line;
    // The trimmed text only words the question; the deletion goes by the selected position, so
    // spaces around a trap's name do not matter.
    if (!SelectedLine(m_listTraps, line, true) ||
        !ConfirmDelete("Are you sure you want to delete trap: ", line))
        return;
    m_listTraps.DeleteString(static_cast<UINT>(m_listTraps.GetCurSel()));
}

// --- treasure ---

void CEncTemplateDlg::OnTreasure() {
    CMonsterTreasureDlg dialog(this);
    // Counts are copied both ways between the record and the dialog's array, each time by the
    // length of the source, so the two must hold the same number of counts.
    std::copy(m_pTemplate->m_letterCounts.begin(), m_pTemplate->m_letterCounts.end(),
              dialog.m_nCounts);
    // On OK the counts go straight into the record, without waiting for this dialog's OnOK; the
    // treasure text and gold fields are not touched.
    if (dialog.DoModal() == IDOK)
        std::copy(std::begin(dialog.m_nCounts), std::end(dialog.m_nCounts),
                  m_pTemplate->m_letterCounts.begin());
}
