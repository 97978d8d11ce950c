/*
 * Runs two sorted lists over two stores, saved encounters and 2-20 tables, and generates new
 * encounters from templates. Commands on a line first go through SelectedRecord, which gives the
 * entry and its file path or stops the command. An opened record is edited in a dialog, which
 * comes back as long as the save fails. A new encounter starts from a chosen monster or from a
 * table's result, is generated from a template, gets a free title and ends in StoreNewEncounter,
 * as a copy does.
 */
#include "encounters/enc_generator_dlg.h"

#include "dice/region_help.h"
#include "encounters/enc_selection_dlg.h"
#include "encounters/enc_table_dlg.h"
#include "encounters/enc_tbl_print_view.h"
#include "encounters/encounter_dlg.h"
#include "encounters/encounter_ids.h"
#include "encounters/engine/enc_table.h"
#include "encounters/engine/template_lookup.h"
#include "encounters/engine/usr_enc.h"
#include "encounters/gem_buttons.h"
#include "encounters/master_monster_list_dlg.h"
#include "encounters/usr_enc_print_view.h"
#include "monsters/mon_document.h"
#include "platform/core/datetime.h"
#include "platform/core/message_box.h"
#include "platform/core/paths.h"
#include "platform/ui/app.h"
#include "records/data_store.h"
#include "records/free_name.h"
#include "records/record_store.h"

#include <optional>

namespace {

// An addition under a name the store lists is refused by the store, under
// its lock, in the words of the dialog the name was typed in.
const records::NameTaken kTableNameTaken{CEncGeneratorDlg::kDuplicateTable,
                                         CEncGeneratorDlg::kDuplicateTableCaption};
const records::NameTaken kEncounterNameTaken{CEncounterDlg::kNameDuplicate,
                                             CEncounterDlg::kNameDuplicateCaption};

} // namespace

namespace {

// Only the two lists come from the template; OnInitDialog creates the buttons and moves the lists.
// Sizes here are dialog units, while those given to MoveWindow are pixels. LBS_SORT orders the
// lines by text, so a row number says nothing about an entry's place in the store.
vyx::DialogTemplateRegistrar
    generatorTemplate({IDD_ENC_GENERATOR,
                       "Encounter Generator",
                       0,
                       0,
                       505,
                       247,
                       WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                       "MS Sans Serif",
                       8,
                       {
                           {IDC_ENC_SAVED, "LISTBOX", "", 8, 13, 167, 123,
                            WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL |
                                WS_TABSTOP | LBS_SORT | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT},
                           {IDC_ENC_TABLES, "LISTBOX", "", 293, 13, 151, 123,
                            WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL |
                                WS_TABSTOP | LBS_SORT | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT},
                       }});

} // namespace

CEncGeneratorDlg::CEncGeneratorDlg(CWnd* parent)
    : CBitmapDialog(IDD_ENC_GENERATOR, "Enc1.bmp", parent),
      m_pSavedStore(std::make_unique<CFileList>(CFileList::kSavedEncounters)),
      m_pTableStore(std::make_unique<CFileList>(CFileList::kEncounterTables)) {
    m_strScriptPath += "UsrEncLt.spt";
    m_saSounds.Add(m_strWizardFolder + "Final57.WAV");
    // Topic, left, top, right, bottom, in pixels. The rectangles follow the controls placed in
    // OnInitDialog: 999030 spans 283 to 436 by 91 to 122 and encloses the corner of the New button
    // at 285, 93. If a button moves, its row has to move too.
    const int regions[][5] = {
        {999028, 84, 6, 204, 36},     {999029, 391, 6, 731, 36},    {999030, 283, 91, 436, 122},
        {999031, 283, 130, 436, 157}, {999032, 283, 166, 436, 191}, {999033, 283, 232, 436, 260},
        {999034, 672, 93, 782, 120},  {999035, 672, 126, 782, 153}, {999036, 672, 160, 782, 186},
        {999037, 672, 192, 782, 218}, {999038, 283, 201, 436, 227}, {999039, 13, 460, 125, 487},
        {999040, 671, 460, 758, 493}};
    for (const auto& r : regions)
        AddHelpRegion(r[0], r[1], r[2], r[3], r[4]);
    OnCommandId(IDC_ENC_NEW_ENCOUNTER, [this] { OnNewEncounter(); });
    OnCommandId(IDC_ENC_OPEN_ENCOUNTER, [this] { OnEditEncounter(); });
    // A double-click takes the same path as the Open button but is not held back by that button's
    // greying; SelectedRecord ends the command when no line is selected.
    OnControlNotify(IDC_ENC_SAVED, LBN_DBLCLK, [this] { OnEditEncounter(); });
    OnControlNotify(IDC_ENC_SAVED, LBN_SELCHANGE, [this] { OnSelchangeEncounters(); });
    OnCommandId(IDC_ENC_DELETE_ENCOUNTER, [this] { OnDeleteEncounter(); });
    OnCommandId(IDC_ENC_COPY_ENCOUNTER, [this] { OnCopyEncounter(); });
    OnCommandId(IDC_ENC_PRINT_ENCOUNTER, [this] { OnPrintEncounter(); });
    OnCommandId(IDC_ENC_NEW_TABLE, [this] { OnNewTable(); });
    OnCommandId(IDC_ENC_OPEN_TABLE, [this] { OnOpenTable(); });
    OnControlNotify(IDC_ENC_TABLES, LBN_DBLCLK, [this] { OnOpenTable(); });
    OnControlNotify(IDC_ENC_TABLES, LBN_SELCHANGE, [this] { OnSelchangeTables(); });
    OnCommandId(IDC_ENC_DELETE_TABLE, [this] { OnDeleteTable(); });
    OnCommandId(IDC_ENC_PRINT_TABLE, [this] { OnPrintTable(); });
}

// Defaulted here, where CFileList is complete: the header only declares it, and the unique_ptr
// members have to delete it.
CEncGeneratorDlg::~CEncGeneratorDlg() = default;

void CEncGeneratorDlg::AddHelpRegion(int topic, int left, int top, int right, int bottom) {
    m_helpRegions.Add(topic, left, top, right, bottom);
}

void CEncGeneratorDlg::DoDataExchange(CDataExchange* dx) {
    CBitmapDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_ENC_TABLES, m_listTables);
    DDX_Control(dx, IDC_ENC_SAVED, m_listSaved);
}

BOOL CEncGeneratorDlg::OnInitDialog() {
    CBitmapDialog::OnInitDialog();
    using encounters::CreateGem;
    // The buttons are not in the template, so they are created here, each with the command id it
    // sends. Each group has to exist before its refill below, which greys the buttons that need a
    // line.
    CreateGem(*this, m_btnClose, 673, 460, IDOK, "&C");
    CreateGem(*this, m_btnNewEncounter, 285, 93, IDC_ENC_NEW_ENCOUNTER, "&N");
    CreateGem(*this, m_btnOpenEncounter, 285, 132, IDC_ENC_OPEN_ENCOUNTER, "&S");
    CreateGem(*this, m_btnDeleteEncounter, 285, 166, IDC_ENC_DELETE_ENCOUNTER, "&D");
    CreateGem(*this, m_btnCopyEncounter, 285, 202, IDC_ENC_COPY_ENCOUNTER, "&U");
    CreateGem(*this, m_btnPrintEncounter, 285, 234, IDC_ENC_PRINT_ENCOUNTER, "&P");
    m_listSaved.MoveWindow(25, 40, 250, 400);
    m_listSaved.SetHorizontalExtent(500);
    RefillSaved();
    CreateGem(*this, m_btnNewTable, 673, 95, IDC_ENC_NEW_TABLE, "");
    CreateGem(*this, m_btnOpenTable, 673, 127, IDC_ENC_OPEN_TABLE, "");
    CreateGem(*this, m_btnDeleteTable, 673, 161, IDC_ENC_DELETE_TABLE, "");
    CreateGem(*this, m_btnPrintTable, 673, 193, IDC_ENC_PRINT_TABLE, "");
    m_listTables.MoveWindow(440, 40, 226, 400);
    m_listTables.SetHorizontalExtent(500);
    RefillTables();
    m_narratorButton.MoveWindow(16, 462, 24, 24);
    return TRUE;
}

void CEncGeneratorDlg::OnRButtonDown(UINT flags, CPoint point) {
    OpenRegionHelp(this, m_helpRegions, point);
    CBitmapDialog::OnRButtonDown(flags, point);
}

// Besides the first fill, this is the callback that SelectedRecord and DeleteSelected hand to the
// record functions. It can therefore run in the middle of a command and drop the selection that
// command started from.
void CEncGeneratorDlg::RefillSaved() {
    m_savedLines.Fill(*m_pSavedStore);
    for (CDibButton* b :
         {&m_btnOpenEncounter, &m_btnDeleteEncounter, &m_btnCopyEncounter, &m_btnPrintEncounter})
        encounters::SetGemAvailable(*b, false);
}

void CEncGeneratorDlg::RefillTables() {
    m_tableLines.Fill(*m_pTableStore);
    for (CDibButton* b : {&m_btnOpenTable, &m_btnDeleteTable, &m_btnPrintTable})
        encounters::SetGemAvailable(*b, false);
}

BOOL CEncGeneratorDlg::LoadTemplate(const CString& name, CEnc& encounter, CFileList& store) {
    return LoadTemplateFromStore(name, encounter, store);
}

// The text is exact to the second, so two calls within one second return the same suffix. That is
// one way a dated title can already be listed when MakeTitleUnique tries it.
CString CEncGeneratorDlg::DatedSuffix() {
    return " Created on:" + CTime::GetCurrentTime().Format("%m/%d/%Y at %I:%M:%S %p");
}

// List, store and refill have to belong together; the member pointer lets both halves of the
// dialog share this code. On FALSE the entry may already be written, so callers leave without
// reading it.
BOOL CEncGeneratorDlg::SelectedRecord(const CStoreLines& lines, CFileList& store,
                                      void (CEncGeneratorDlg::*refill)(),
                                      records::ListedEntry& entry, CString& path) {
    const records::ListedEntry* selected = lines.Selected();
    if (!selected)
        return FALSE;
    // A copy: filling the list again replaces the lines' entries.
    entry = *selected;
    path = records::ListedPath(store, entry, [this, refill] { (this->*refill)(); });
    return path.IsEmpty() ? FALSE : TRUE;
}

// --- seams ---

INT_PTR CEncGeneratorDlg::RunEncounterDialog(CUsrEnc& encounter, CFileList& savedStore) {
    // The dialog reaches the caller's encounter and store through plain pointers, so both have to
    // outlive DoModal. An override has to leave the final title in `encounter`, since the caller
    // stores the record under it.
    CEncounterDlg dialog;
    dialog.m_pEncounter = &encounter;
    dialog.m_pSavedStore = &savedStore;
    return dialog.DoModal();
}

void CEncGeneratorDlg::PrintEncounter(CUsrEnc& encounter) {
    CUsrEncPrintView view(&encounter);
    view.DoPrint();
}

void CEncGeneratorDlg::PrintTable(CEncTbl& table) {
    CEncTblPrintView view(&table);
    view.DoPrint();
}

// --- saved encounters ---

// A selected line lights the commands on a line; nothing but a refill greys
// them again: after a deletion they stay lit and, with no line, do nothing.
void CEncGeneratorDlg::OnSelchangeEncounters() {
    if (!m_savedLines.Selected())
        return;
    for (CDibButton* b :
         {&m_btnOpenEncounter, &m_btnDeleteEncounter, &m_btnCopyEncounter, &m_btnPrintEncounter})
        encounters::SetGemAvailable(*b, true);
}

void CEncGeneratorDlg::OnEditEncounter() {
    records::ListedEntry listed;
    CString path;
    if (!SelectedRecord(m_savedLines, *m_pSavedStore, &CEncGeneratorDlg::RefillSaved, listed, path))
        return;
    CUsrEnc encounter;
    // A file that cannot be read stays as it is: the failure names it.
    if (!records::OpenRecord(encounter, listed.name, path))
        return;
    if (!m_savedLines.EditUntilStored(
            *m_pSavedStore, [&] { return RunEncounterDialog(encounter, *m_pSavedStore) == IDOK; },
            [&] {
                // listed.name and path describe the record as it was opened, while m_strTitle is
                // read at each attempt, so a title corrected after a refusal is the one tried
                // next. SaveRecord answers with an empty string on failure, hence the negated
                // test.
                return !records::SaveRecord(encounter, encounter.m_strTitle, *m_pSavedStore,
                                            listed.name, path, kEncounterNameTaken)
                            .IsEmpty();
            }))
        return;
    m_savedLines.Show(*m_pSavedStore, records::LineOf(encounter, encounter.m_strTitle));
}

void CEncGeneratorDlg::DeleteSelected(CStoreLines& lines, CFileList& store,
                                      void (CEncGeneratorDlg::*refill)(), const char* question) {
    records::ListedEntry listed;
    CString path;
    if (!SelectedRecord(lines, store, refill, listed, path))
        return;
    CString text;
    // `question` has to hold one %s and no other format code, because the listed name is the
    // single argument.
    text.Format(question, listed.name.c_str());
    // No is the default, so Enter alone deletes nothing.
    if (VyxMessageBox(text, "Verify Delete", MB_YESNO | MB_DEFBUTTON2) != IDYES)
        return;
    // An index that could not be saved keeps the entry, its file and its line.
    if (!records::DeleteRecord(store, listed, [this, refill] { (this->*refill)(); }))
        return;
    lines.Remove(lines.List().GetCurSel());
}

void CEncGeneratorDlg::OnDeleteEncounter() {
    DeleteSelected(m_savedLines, *m_pSavedStore, &CEncGeneratorDlg::RefillSaved,
                   "Are you sure you want to delete the encounter: %s?");
}

void CEncGeneratorDlg::MakeTitleUnique(CUsrEnc& encounter) {
    // A proposal from the index as it is now: the dialog shows it, and the
    // addition checks the name again under the store's lock.
    m_pSavedStore->ReadAgainIfChanged();
    const CString title = encounter.m_strTitle;
    const CString suffix = DatedSuffix();
    // Attempt 0 offers the title unchanged, attempt 1 adds the suffix once, attempt 2 twice. With
    // "Wolves" taken, attempt 1 offers "Wolves Created on:" followed by the time. The suffix is
    // made once before the search, so the candidates share the same time.
    encounter.m_strTitle = records::FreeName(*m_pSavedStore, [&](int attempt) {
        CString candidate = title;
        for (int i = 0; i < attempt; ++i)
            candidate += suffix;
        return candidate;
    });
}

void CEncGeneratorDlg::OnCopyEncounter() {
    records::ListedEntry listed;
    CString path;
    if (!SelectedRecord(m_savedLines, *m_pSavedStore, &CEncGeneratorDlg::RefillSaved, listed, path))
        return;
    CUsrEnc source;
    if (!source.OnOpenDocument(path))
        return;
    auto copy = std::make_unique<CUsrEnc>();
    copy->CopyFrom(source);
    // The copy is dated outright, since its source normally still holds the plain title.
    // MakeTitleUnique then starts from the dated title and adds a further suffix only when that
    // one is listed too.
    copy->m_strTitle += DatedSuffix();
    MakeTitleUnique(*copy);
    StoreNewEncounter(*copy);
}

void CEncGeneratorDlg::OnPrintEncounter() {
    records::ListedEntry listed;
    CString path;
    if (!SelectedRecord(m_savedLines, *m_pSavedStore, &CEncGeneratorDlg::RefillSaved, listed, path))
        return;
    CUsrEnc encounter;
    if (encounter.OnOpenDocument(path))
        PrintEncounter(encounter);
}

void CEncGeneratorDlg::StoreNewEncounter(CUsrEnc& encounter) {
    // A save that failed has said why and listed nothing; the dialog comes
    // back over the encounter.
    if (!m_savedLines.EditUntilStored(
            *m_pSavedStore, [&] { return RunEncounterDialog(encounter, *m_pSavedStore) == IDOK; },
            [&] {
                return !records::AddRecord(encounter, encounter.m_strTitle, *m_pSavedStore,
                                           kEncounterNameTaken)
                            .IsEmpty();
            }))
        return;
    m_savedLines.Show(*m_pSavedStore, records::LineOf(encounter, encounter.m_strTitle));
}

void CEncGeneratorDlg::OnNewEncounter() {
    CString chosen;
    {
        CMasterMonsterListDlg masterList(this);
        if (masterList.DoModal() != IDOK)
            return;
        chosen = masterList.m_strChosenName;
    }
    // The wait cursor covers the template search and the generation. An early return ends it along
    // with the optional; otherwise reset() takes it off before the encounter dialog opens.
    std::optional<CWaitCursor> wait(std::in_place);
    chosen.Trim();
    if (chosen.IsEmpty())
        return;
    CEnc encounter;
    if (!FindTemplate(chosen, encounter)) {
        // A custom monster of no template of its own takes the database's
        // "Bird, Flightless" with its own name as the only monster.
        CFileList custom(CFileList::kCustomMonsters);
        CFileList database(CFileList::kEncounterTemplates);
        // The custom monsters are asked first, so the borrowed template is loaded only for a name
        // they list. A name found neither there nor as a template ends the command here.
        if (!custom.NameExists(chosen) || !LoadTemplate("Bird, Flightless", encounter, database))
            return;
        encounter.m_strName = chosen;
        encounter.m_monsters.RemoveAll();
        encounter.m_monsters.Add(chosen);
    }
    // The seeding has to come before Generate, here as in TableEncounter; done afterwards it could
    // not influence the encounter just made.
    SeedEncounterRandom();
    CUsrEnc generated;
    generated.Generate(encounter);
    MakeTitleUnique(generated);
    wait.reset();
    StoreNewEncounter(generated);
}

// --- 2-20 tables ---

void CEncGeneratorDlg::OnSelchangeTables() {
    if (!m_tableLines.Selected())
        return; // as the saved encounters' commands
    for (CDibButton* b : {&m_btnOpenTable, &m_btnDeleteTable, &m_btnPrintTable})
        encounters::SetGemAvailable(*b, true);
}

BOOL CEncGeneratorDlg::RunTableDialog(CEncTableDlg& dialog) {
    return dialog.DoModal() == IDOK ? TRUE : FALSE;
}

void CEncGeneratorDlg::OnNewTable() {
    // One dialog object serves all attempts, so a refused save runs the same object again. It also
    // carries m_strChosenMonster out after the loop.
    CEncTableDlg dialog(this);
    CEncTbl table;
    if (!m_tableLines.EditUntilStored(
            *m_pTableStore, [&] { return RunTableDialog(dialog) == TRUE; },
            [&] {
                // The table is filled from the dialog at each attempt, so GetName() below gives
                // the name as last entered.
                dialog.CopyToTable(table);
                return !records::AddRecord(table, table.GetName(), *m_pTableStore, kTableNameTaken)
                            .IsEmpty();
            }))
        return;
    m_tableLines.Show(*m_pTableStore, records::LineOf(table, table.GetName()));
    // A monster chosen in the dialog is followed up only once the table is stored; a cancelled
    // dialog drops it with the rest.
    if (!dialog.m_strChosenMonster.IsEmpty())
        TableEncounter(dialog.m_strChosenMonster);
}

void CEncGeneratorDlg::OnOpenTable() {
    records::ListedEntry listed;
    CString path;
    if (!SelectedRecord(m_tableLines, *m_pTableStore, &CEncGeneratorDlg::RefillTables, listed,
                        path))
        return;
    CEncTbl table;
    if (!records::OpenRecord(table, listed.name, path))
        return;
    CEncTableDlg dialog(this);
    // The dialog is loaded once, before the loop, so a retry does not put the stored values back
    // over the user's changes. `table` is written again only by CopyToTable after an OK.
    dialog.CopyFromTable(table);
    if (!m_tableLines.EditUntilStored(
            *m_pTableStore, [&] { return RunTableDialog(dialog) == TRUE; },
            [&] {
                dialog.CopyToTable(table);
                return !records::SaveRecord(table, table.GetName(), *m_pTableStore, listed.name,
                                            path, kTableNameTaken)
                            .IsEmpty();
            }))
        return;
    m_tableLines.Show(*m_pTableStore, records::LineOf(table, table.GetName()));
    if (!dialog.m_strChosenMonster.IsEmpty())
        TableEncounter(dialog.m_strChosenMonster);
}

// Makes an encounter for a monster taken from a table: its record lists the templates, the user
// picks one, and the generation goes on as in OnNewEncounter. There is no replacement template
// here: a monster with an empty list brings up kNoTemplates, and a template that is not found ends
// the command.
void CEncGeneratorDlg::TableEncounter(const CString& monster) {
    CMonFullRay record(FALSE);
    if (!record.LoadByName(monster))
        return;
    if (record.m_mon.m_arrEncounters.IsEmpty()) {
        AfxMessageBox(kNoTemplates, MB_OK);
        return;
    }
    CString chosen;
    {
        CEncSelectionDlg selection(this);
        selection.m_pMonster = &record.m_mon;
        if (selection.DoModal() != IDOK)
            return;
        chosen = selection.m_strChosenTemplate;
    }
    if (chosen.IsEmpty())
        return;
    CEnc encounter;
    if (!FindTemplate(chosen, encounter))
        return;
    SeedEncounterRandom();
    CUsrEnc generated;
    generated.Generate(encounter);
    MakeTitleUnique(generated);
    StoreNewEncounter(generated);
}

void CEncGeneratorDlg::OnDeleteTable() {
    DeleteSelected(m_tableLines, *m_pTableStore, &CEncGeneratorDlg::RefillTables,
                   "Are you sure you want to delete the table %s?");
}

void CEncGeneratorDlg::OnPrintTable() {
    records::ListedEntry listed;
    CString path;
    if (!SelectedRecord(m_tableLines, *m_pTableStore, &CEncGeneratorDlg::RefillTables, listed,
                        path))
        return;
    CEncTbl table;
    // PrintTable borrows this local table, so an override must not keep a reference to it past the
    // call.
    if (table.OnOpenDocument(path))
        PrintTable(table);
}
