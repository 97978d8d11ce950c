/*
 * Lets the user pick traps from the store into an encounter's list and add, edit or delete stored
 * traps on the way. Two sorted list boxes hold the state on screen: m_availableLines manages the
 * store's side, m_listChosen holds the picks. OnInitDialog fills both, the second from
 * m_arrChosen, and OnOK writes the picks back. Edit and Delete start from the selected available
 * line, confirm it against the store, and then bring both lists and m_arrChosen in step with what
 * was saved. The trap editor and CTrap exchange texts through two copy helpers.
 */
#include "encounters/traps_list_dlg.h"

#include "dice/region_help.h"
#include "encounters/encounter_ids.h"
#include "encounters/engine/encounter_dialog_rules.h"
#include "encounters/engine/trap.h"
#include "encounters/gem_buttons.h"
#include "encounters/trap_detail_dlg.h"
#include "platform/core/message_box.h"
#include "platform/core/paths.h"
#include "records/data_store.h"
#include "records/record_store.h"

namespace {

const records::NameTaken kTrapNameTaken{CTrapDetailDlg::kDuplicateName,
                                        CTrapDetailDlg::kDuplicateCaption};

constexpr DWORD kListStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP |
                             LBS_SORT | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;

vyx::DialogTemplateRegistrar
    listTemplate({IDD_TRAPS_LIST,
                  "Traps List",
                  0,
                  0,
                  280,
                  260,
                  WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                  "MS Sans Serif",
                  8,
                  {
                      {IDC_TRAPS_CHOSEN, "LISTBOX", "", 15, 14, 163, 63, kListStyle},
                      {IDC_TRAPS_AVAILABLE, "LISTBOX", "", 15, 102, 163, 120, kListStyle},
                  }});

// This copy and CopyDialogToTrap must cover the same seven texts: a field left out here would open
// blank in the editor and then be saved blank.
void CopyTrapToDialog(const CTrap& trap, CTrapDetailDlg& dialog) {
    dialog.m_strName = trap.GetName();
    dialog.m_strLocation = trap.GetLocation();
    dialog.m_strDamage = trap.GetDamage();
    dialog.m_strDetectionModifier = trap.GetDetectionModifier();
    dialog.m_strCharactersTrapped = trap.GetCharactersTrapped();
    dialog.m_strSavingThrows = trap.GetSavingThrows();
    dialog.m_strSpecialEffects = trap.GetSpecialEffects();
}

void CopyDialogToTrap(const CTrapDetailDlg& dialog, CTrap& trap) {
    trap.SetName(dialog.m_strName);
    trap.SetLocation(dialog.m_strLocation);
    trap.SetDamage(dialog.m_strDamage);
    trap.SetDetectionModifier(dialog.m_strDetectionModifier);
    trap.SetCharactersTrapped(dialog.m_strCharactersTrapped);
    trap.SetSavingThrows(dialog.m_strSavingThrows);
    trap.SetSpecialEffects(dialog.m_strSpecialEffects);
}

CStringArray LinesOf(const CListBox& list) {
    CStringArray lines;
    for (int i = 0; i < list.GetCount(); ++i) {
        CString line;
        list.GetText(i, line);
        lines.Add(line);
    }
    return lines;
}

} // namespace

CTrapsListDlg::CTrapsListDlg(CWnd* parent)
    : CBitmapDialog(IDD_TRAPS_LIST, "Traps2.bmp", parent),
      m_pTrapStore(std::make_unique<CFileList>(CFileList::kTraps)) {
    const int regions[][5] = {{999159, 22, 5, 246, 22},     {999160, 279, 24, 363, 47},
                              {999161, 22, 148, 132, 165},  {999162, 279, 166, 359, 189},
                              {999163, 279, 199, 352, 222}, {999164, 279, 232, 363, 255},
                              {999165, 279, 264, 352, 287}, {999166, 343, 378, 415, 405}};
    for (const auto& r : regions)
        AddHelpRegion(r[0], r[1], r[2], r[3], r[4]);
    // A double click does what the matching button does, through the same handler; the command ids
    // below are the ones OnInitDialog gives its gems.
    OnControlNotify(IDC_TRAPS_AVAILABLE, LBN_SELCHANGE, [this] { OnSelchangeAvailable(); });
    OnControlNotify(IDC_TRAPS_CHOSEN, LBN_SELCHANGE, [this] { OnSelchangeChosen(); });
    OnControlNotify(IDC_TRAPS_AVAILABLE, LBN_DBLCLK, [this] { OnChooseTrap(); });
    OnControlNotify(IDC_TRAPS_CHOSEN, LBN_DBLCLK, [this] { OnUnchooseTrap(); });
    OnCommandId(IDC_TRAPS_CHOOSE, [this] { OnChooseTrap(); });
    OnCommandId(IDC_TRAPS_UNCHOOSE, [this] { OnUnchooseTrap(); });
    OnCommandId(IDC_TRAPS_NEW, [this] { OnNewTrap(); });
    OnCommandId(IDC_TRAPS_EDIT, [this] { OnEditTrap(); });
    OnCommandId(IDC_TRAPS_DELETE, [this] { OnDeleteTrap(); });
}

CTrapsListDlg::~CTrapsListDlg() = default;

void CTrapsListDlg::AddHelpRegion(int topic, int left, int top, int right, int bottom) {
    m_helpRegions.Add(topic, left, top, right, bottom);
}

void CTrapsListDlg::DoDataExchange(CDataExchange* dx) {
    CBitmapDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_TRAPS_CHOSEN, m_listChosen);
    DDX_Control(dx, IDC_TRAPS_AVAILABLE, m_listAvailable);
}

BOOL CTrapsListDlg::OnInitDialog() {
    // The base call runs the data exchange that attaches both list members to their controls, so
    // nothing may move or fill them before it.
    CBitmapDialog::OnInitDialog();
    m_narratorButton.ShowWindow(SW_HIDE);
    using encounters::CreateGem;
    CreateGem(*this, m_btnUnchoose, 280, 23, IDC_TRAPS_UNCHOOSE, "");
    CreateGem(*this, m_btnNew, 280, 165, IDC_TRAPS_NEW, "&N");
    CreateGem(*this, m_btnEdit, 280, 198, IDC_TRAPS_EDIT, "&E");
    CreateGem(*this, m_btnDelete, 280, 231, IDC_TRAPS_DELETE, "&D");
    CreateGem(*this, m_btnChoose, 280, 263, IDC_TRAPS_CHOOSE, "&S");
    CreateGem(*this, m_btnOK, 344, 378, IDOK, "");
    m_listChosen.MoveWindow(23, 23, 245, 102);
    m_listAvailable.MoveWindow(23, 166, 245, 195);
    // Must come after the gems are created, because it also switches Edit, Delete and Choose off.
    RefillAvailable();
    for (const CString& name : m_arrChosen)
        m_listChosen.AddString(name);
    for (CDibButton* b : {&m_btnEdit, &m_btnDelete, &m_btnChoose, &m_btnUnchoose})
        encounters::SetGemAvailable(*b, false);
    return TRUE;
}

void CTrapsListDlg::RefillAvailable() {
    m_availableLines.Fill(*m_pTrapStore);
    for (CDibButton* b : {&m_btnEdit, &m_btnDelete, &m_btnChoose})
        encounters::SetGemAvailable(*b, false);
}

// Each list's commands wait for its first selected line and stay lit after
// it: with no line selected they do nothing.
void CTrapsListDlg::OnSelchangeAvailable() {
    if (!m_availableLines.Selected())
        return;
    for (CDibButton* b : {&m_btnEdit, &m_btnDelete, &m_btnChoose})
        encounters::SetGemAvailable(*b, true);
}

void CTrapsListDlg::OnSelchangeChosen() {
    if (m_listChosen.GetCurSel() >= 0)
        encounters::SetGemAvailable(m_btnUnchoose, true);
}

void CTrapsListDlg::OnChooseTrap() {
    const records::ListedEntry* line = m_availableLines.Selected();
    if (!line)
        return;
    const CString name = line->name;
    // The list on screen is asked, not m_arrChosen, which holds the names given until OK.
    if (HoldsLine(LinesOf(m_listChosen), name)) {
        VyxMessageBox("This trap has already been selected for this encounter.",
                      "Duplicate Trap Selection", MB_OK);
        return;
    }
    // The encounter names only a trap that is stored as its line showed it.
    if (records::ListedPath(*m_pTrapStore, *line, [this] { RefillAvailable(); }).IsEmpty())
        return;
    m_listChosen.AddString(name);
}

void CTrapsListDlg::OnUnchooseTrap() {
    const int selected = m_listChosen.GetCurSel();
    // GetCurSel gives -1 when nothing is selected; the cast to UINT would turn that into a huge
    // index, so the test comes first.
    if (selected >= 0)
        m_listChosen.DeleteString(static_cast<UINT>(selected));
    OnSelchangeChosen();
}

BOOL CTrapsListDlg::UnchooseLine(const CString& name) {
    // Starting at -1 searches the whole list, and the match is on the full text, so "Pit" does not
    // find "Pit with spikes".
    const int found = m_listChosen.FindStringExact(-1, name);
    if (found < 0)
        return FALSE;
    m_listChosen.DeleteString(static_cast<UINT>(found));
    OnSelchangeChosen();
    return TRUE;
}

void CTrapsListDlg::OnNewTrap() {
    // The editor object outlives the rounds of EditUntilStored: if "Pit" is taken, AddRecord gives
    // an empty result, the editor runs again, and the seven texts the user typed are still in
    // detail.
    CTrapDetailDlg detail;
    CTrap trap;
    // A save that failed has said why and listed nothing; the editor comes back.
    if (!m_availableLines.EditUntilStored(
            *m_pTrapStore, [&] { return detail.DoModal() == IDOK; },
            [&] {
                CopyDialogToTrap(detail, trap);
                return !records::AddRecord(trap, trap.GetName(), *m_pTrapStore, kTrapNameTaken)
                            .IsEmpty();
            }))
        return;
    m_availableLines.Show(*m_pTrapStore, records::LineOf(trap, trap.GetName()));
}

void CTrapsListDlg::OnEditTrap() {
    const records::ListedEntry* line = m_availableLines.Selected();
    if (!line)
        return;
    // A copy, because ListedPath may call RefillAvailable, which fills the lines behind the
    // pointer anew; the old name is also needed after the save to find the chosen line.
    const records::ListedEntry listed = *line;
    const CString path = records::ListedPath(*m_pTrapStore, listed, [this] { RefillAvailable(); });
    if (path.IsEmpty())
        return;
    CTrap trap;
    // A file that cannot be read stays as it is: the framework has said why.
    if (!records::OpenRecord(trap, listed.name, path))
        return;
    CTrapDetailDlg detail;
    CopyTrapToDialog(trap, detail);
    // The new entry and file are written before the old ones go, so a
    // failed save keeps the trap as it was; the editor comes back.
    if (!m_availableLines.EditUntilStored(
            *m_pTrapStore, [&] { return detail.DoModal() == IDOK; },
            [&] {
                CopyDialogToTrap(detail, trap);
                // The old name and path tell the store which entry and file this save replaces.
                return !records::SaveRecord(trap, trap.GetName(), *m_pTrapStore, listed.name, path,
                                            kTrapNameTaken)
                            .IsEmpty();
            }))
        return;
    m_availableLines.Show(*m_pTrapStore, records::LineOf(trap, trap.GetName()));
    // A chosen trap follows its new name.
    if (trap.GetName() != listed.name && UnchooseLine(listed.name) &&
        m_listChosen.FindStringExact(-1, trap.GetName()) < 0)
        m_listChosen.AddString(trap.GetName());
    // The list box was handled above; m_arrChosen follows separately, so that closing without OK
    // still returns the new name. The comparison is case-sensitive, so changing "pit" to "Pit"
    // counts as a rename too.
    if (trap.GetName() != listed.name)
        ReplaceGiven(listed.name, trap.GetName());
}

void CTrapsListDlg::OnDeleteTrap() {
    const records::ListedEntry* line = m_availableLines.Selected();
    if (!line)
        return;
    const records::ListedEntry listed = *line;
    const CString path = records::ListedPath(*m_pTrapStore, listed, [this] { RefillAvailable(); });
    if (path.IsEmpty())
        return;
    CString question;
    question.Format("Are you sure you want to delete the trap: %s?", listed.name.c_str());
    // MB_DEFBUTTON2 makes No the default, so a stray Enter deletes nothing.
    if (VyxMessageBox(question, "Verify Delete", MB_YESNO | MB_DEFBUTTON2) != IDYES)
        return;
    // An index that could not be saved keeps the entry, its file and its lines.
    if (!records::DeleteRecord(*m_pTrapStore, listed, [this] { RefillAvailable(); }))
        return;
    // The store has let go of the trap by now, so the lines follow: the available one by its
    // selected index, the chosen one by name, as the two lists are indexed separately.
    m_availableLines.Remove(m_listAvailable.GetCurSel());
    UnchooseLine(listed.name);
    ReplaceGiven(listed.name, CString());
}

// Walking backwards keeps the unvisited indexes valid across RemoveAt. Given {"Pit", "Net", "pit
// "} and a rename of Pit to Spike, index 2 becomes Spike, index 0 is removed, and as Spike is
// already held it is not inserted twice: {"Net", "Spike"} remains. An empty newName, passed on
// delete, removes the matches without a replacement.
void CTrapsListDlg::ReplaceGiven(const CString& name, const CString& newName) {
    // The store compares names trimmed and without regard to case.
    for (int i = m_arrChosen.GetSize() - 1; i >= 0; --i) {
        if (Trimmed(m_arrChosen[i]).CompareNoCase(Trimmed(name)) != 0)
            continue;
        m_arrChosen.RemoveAt(i);
        if (!newName.IsEmpty() && !HoldsLine(m_arrChosen, newName))
            m_arrChosen.InsertAt(i, newName);
    }
}

void CTrapsListDlg::OnOK() {
    // Rebuilt from the list box, whose LBS_SORT style orders its lines, so on OK the caller gets
    // the names sorted, whatever order it gave.
    m_arrChosen.RemoveAll();
    for (const CString& line : LinesOf(m_listChosen))
        m_arrChosen.Add(line);
    CBitmapDialog::OnOK();
}

void CTrapsListDlg::OnRButtonDown(UINT flags, CPoint point) {
    OpenRegionHelp(this, m_helpRegions, point);
    CBitmapDialog::OnRButtonDown(flags, point);
}
