/*
 * Runs the encounter editor as a view over a live CUsrEnc that the caller must set before the
 * dialog opens. The list boxes for monsters, leaders and items keep a pointer to the record's own
 * object behind each line, and the edit and remove commands go from the selected line through that
 * pointer back to the record's array. Shared templates carry out add, edit and remove for the
 * three kinds, and the monster and leader commands then recompute gold first and XP second. Traps
 * live in their list box until OnOK copies them to the record. NPCs pass through the main
 * document, whose character record supplies the name to attach.
 */
#include "encounters/encounter_dlg.h"

#include "charupdate/update_character.h"
#include "dice/region_help.h"
#include "encounters/enc_item_dlg.h"
#include "encounters/enc_monster_dlg.h"
#include "encounters/enc_treasure_dlg.h"
#include "encounters/encounter_ids.h"
#include "encounters/engine/encounter_dialog_rules.h"
#include "encounters/engine/encounter_services.h"
#include "encounters/engine/usr_enc.h"
#include "encounters/gem_buttons.h"
#include "encounters/special_monster_dlg.h"
#include "encounters/traps_list_dlg.h"
#include "library/char_files_dlg.h"
#include "library/spell_picture_dialog.h"
#include "npc/npc_dlg.h"
#include "platform/core/message_box.h"
#include "records/char_document.h"
#include "records/data_store.h"
#include "treasure/bundle_dlgs.h"

namespace {

// LBS_SORT lets the list choose a line's place, so code must use the index AddString returns.
// LBS_NOTIFY is what makes the double-click handlers fire, and LBS_USETABSTOPS is needed for
// SetTabStops to have an effect. LBS_NOINTEGRALHEIGHT keeps the heights given in kControls instead
// of rounding them to whole lines.
constexpr DWORD kListStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP |
                             LBS_SORT | LBS_NOTIFY | LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT;
constexpr DWORD kEditStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;

// The controls and their places on the picture.
struct Placed {
    UINT id;
    const char* kind;
    DWORD style;
    // Pixels on the picture; MakeTemplate turns them into rough dialog units and OnInitDialog
    // applies them unchanged.
    int x, y, width, height;
};
// Both the template and the placing loop in OnInitDialog walk this table, so the ids looked up
// there exist in the dialog. A control added by hand elsewhere would miss one of the two steps.
constexpr Placed kControls[] = {
    {IDC_ENCDLG_NAME, "EDIT", kEditStyle, 15, 23, 318, 23},
    {IDC_ENCDLG_TOTAL_GOLD, "EDIT", kEditStyle, 369, 33, 113, 20},
    {IDC_ENCDLG_TOTAL_XP, "EDIT", kEditStyle, 509, 33, 111, 20},
    {IDC_ENCDLG_MONSTERS, "LISTBOX", kListStyle, 15, 98, 633, 89},
    {IDC_ENCDLG_LEADERS, "LISTBOX", kListStyle, 15, 242, 633, 83},
    {IDC_ENCDLG_TRAPS, "LISTBOX", kListStyle, 15, 358, 262, 73},
    {IDC_ENCDLG_ITEMS, "LISTBOX", kListStyle, 386, 358, 260, 73},
    {IDC_ENCDLG_NPCS, "LISTBOX", kListStyle, 386, 460, 260, 54},
};

struct Gem {
    UINT id;
    int x, y;
};
// Row i belongs to m_buttons[i]. kButtonCount must grow with the table: too many rows do not
// compile, while too few leave a button with id 0 at 0, 0.
constexpr Gem kGems[CEncounterDlg::kButtonCount] = {
    {IDOK, 664, 11},
    {IDCANCEL, 664, 39},
    {IDC_ENCDLG_ADD_MONSTER, 664, 100},
    {IDC_ENCDLG_EDIT_MONSTER, 664, 129},
    {IDC_ENCDLG_REMOVE_MONSTER, 664, 158},
    {IDC_ENCDLG_ADD_LEADER, 664, 244},
    {IDC_ENCDLG_EDIT_LEADER, 664, 273},
    {IDC_ENCDLG_REMOVE_LEADER, 664, 302},
    {IDC_ENCDLG_ADD_ITEM, 664, 355},
    {IDC_ENCDLG_EDIT_ITEM, 664, 384},
    {IDC_ENCDLG_REMOVE_ITEM, 664, 413},
    {IDC_ENCDLG_ADD_NPC, 664, 460},
    {IDC_ENCDLG_REMOVE_NPC, 664, 488},
    {IDC_ENCDLG_TRAPS_BUTTON, 285, 357},
    {IDC_ENCDLG_REMOVE_TRAP, 285, 387},
    {IDC_ENCDLG_VIEW_TREASURE, 21, 460},
    {IDC_ENCDLG_ROLL_TREASURE, 181, 460},
    {IDC_ENCDLG_BUNDLE, 181, 488},
};

// Builds the window with its edits and lists; the gem buttons are not in it, as OnInitDialog
// creates them. Integer division drops fractions: the name field at 15, 23 with size 318 by 23
// becomes 10, 11 with size 212 by 11.
DialogTemplate MakeTemplate() {
    DialogTemplate dialog{IDD_ENCOUNTER,
                          "Encounter",
                          0,
                          0,
                          470,
                          280,
                          WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                          "MS Sans Serif",
                          8,
                          {}};
    // Dialog units until the dialog places them on its picture.
    for (const Placed& c : kControls)
        dialog.items.push_back({static_cast<int>(c.id), c.kind, "", c.x * 2 / 3, c.y / 2,
                                c.width * 2 / 3, c.height / 2, c.style});
    return dialog;
}

// Registered during static initialization, so the template is in place before a dialog with
// IDD_ENCOUNTER is opened from the running program.
vyx::DialogTemplateRegistrar encounterTemplate(MakeTemplate());

} // namespace

// The script and sound names are appended to strings held by the base class, and no path separator
// is put in between. The handlers registered below capture this, so the object must stay at one
// address while they can run.
CEncounterDlg::CEncounterDlg(CWnd* parent) : CBitmapDialog(IDD_ENCOUNTER, "Enc3.bmp", parent) {
    m_strScriptPath += "EncScrn.spt";
    for (const char* sound :
         {"Final58.WAV", "Final59.WAV", "Final60.WAV", "Final61.WAV", "Final62.WAV", "Final63.WAV"})
        m_saSounds.Add(m_strWizardFolder + sound);
    // Each row is a topic followed by left, top, right and bottom in pixels. The regions cover
    // headings on the picture: those from 79 to 97, for instance, end just above the monster list,
    // which starts at 98.
    const int regions[][5] = {
        {999083, 19, 4, 142, 22},     {999084, 370, 13, 494, 29},   {999085, 506, 13, 561, 29},
        {999087, 32, 79, 41, 97},     {999088, 68, 79, 151, 97},    {999089, 221, 79, 270, 97},
        {999090, 349, 79, 400, 97},   {999091, 409, 79, 503, 97},   {999092, 568, 79, 623, 97},
        {999093, 19, 339, 63, 357},   {999094, 386, 339, 428, 357}, {999096, 33, 224, 40, 241},
        {999097, 67, 224, 150, 241},  {999098, 206, 224, 260, 241}, {999099, 267, 224, 361, 241},
        {999100, 447, 224, 502, 241}, {999101, 390, 440, 670, 457}};
    for (const auto& r : regions)
        AddHelpRegion(r[0], r[1], r[2], r[3], r[4]);
    OnCommandId(IDC_ENCDLG_ADD_MONSTER, [this] { OnAddMonster(); });
    OnCommandId(IDC_ENCDLG_EDIT_MONSTER, [this] { OnEditMonster(); });
    // A double click runs the same handler as the Edit button; the click has already selected the
    // line that SelectedEntry will read.
    OnControlNotify(IDC_ENCDLG_MONSTERS, LBN_DBLCLK, [this] { OnEditMonster(); });
    OnCommandId(IDC_ENCDLG_REMOVE_MONSTER, [this] { OnRemoveMonster(); });
    OnCommandId(IDC_ENCDLG_ADD_LEADER, [this] { OnAddLeader(); });
    OnCommandId(IDC_ENCDLG_EDIT_LEADER, [this] { OnEditLeader(); });
    OnControlNotify(IDC_ENCDLG_LEADERS, LBN_DBLCLK, [this] { OnEditLeader(); });
    OnCommandId(IDC_ENCDLG_REMOVE_LEADER, [this] { OnRemoveLeader(); });
    OnCommandId(IDC_ENCDLG_ADD_ITEM, [this] { OnAddItem(); });
    OnCommandId(IDC_ENCDLG_EDIT_ITEM, [this] { OnEditItem(); });
    OnControlNotify(IDC_ENCDLG_ITEMS, LBN_DBLCLK, [this] { OnEditItem(); });
    OnCommandId(IDC_ENCDLG_REMOVE_ITEM, [this] { OnRemoveItem(); });
    OnCommandId(IDC_ENCDLG_TRAPS_BUTTON, [this] { OnTraps(); });
    // Opens the whole trap list, whichever line was double-clicked.
    OnControlNotify(IDC_ENCDLG_TRAPS, LBN_DBLCLK, [this] { OnTraps(); });
    OnCommandId(IDC_ENCDLG_REMOVE_TRAP, [this] { OnRemoveTrap(); });
    OnCommandId(IDC_ENCDLG_VIEW_TREASURE, [this] { OnViewTreasure(); });
    OnCommandId(IDC_ENCDLG_ADD_NPC, [this] { OnAddNPC(); });
    OnCommandId(IDC_ENCDLG_REMOVE_NPC, [this] { OnRemoveNPC(); });
    OnCommandId(IDC_ENCDLG_ROLL_TREASURE, [this] { OnRollNewTreasure(); });
    OnCommandId(IDC_ENCDLG_BUNDLE, [this] { OnBundle(); });
}

// Defined here because the header only forward-declares CEncounterServices, and the unique_ptr
// needs the full type to delete it. The encounter, the store and the document are plain pointers
// and are not freed.
CEncounterDlg::~CEncounterDlg() = default;

void CEncounterDlg::AddHelpRegion(int topic, int left, int top, int right, int bottom) {
    m_helpRegions.Add(topic, left, top, right, bottom);
}

// The result can be null, so a caller that needs a document must test it, as OnAddNPC does.
CVYXP1Doc* CEncounterDlg::MainDocument() const {
    return m_pDocument ? m_pDocument : ActiveMainDocument();
}

// Frees the services held before, so a reference obtained earlier from Services() must not be used
// after this call. Passing null makes the next Services() call build the default ones.
void CEncounterDlg::SetServices(std::unique_ptr<CEncounterServices> services) {
    m_pServices = std::move(services);
}

// Created on first use, which leaves time for SetServices to supply others before the lines and
// totals are made.
CEncounterServices& CEncounterDlg::Services() {
    if (!m_pServices)
        m_pServices = std::make_unique<CEncounterServices>();
    return *m_pServices;
}

// Binds the list members to their windows and moves the name both ways, so it must have run once
// before a list is filled.
void CEncounterDlg::DoDataExchange(CDataExchange* dx) {
    CBitmapDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_ENCDLG_MONSTERS, m_listMonsters);
    DDX_Control(dx, IDC_ENCDLG_LEADERS, m_listLeaders);
    DDX_Control(dx, IDC_ENCDLG_TRAPS, m_listTraps);
    DDX_Control(dx, IDC_ENCDLG_ITEMS, m_listItems);
    DDX_Control(dx, IDC_ENCDLG_NPCS, m_listNpcs);
    DDX_Text(dx, IDC_ENCDLG_NAME, m_strName);
    // The totals are computed: shown, never read back.
    if (!dx->m_bSaveAndValidate) {
        // Formatted into local strings, so the 64-bit members stay untouched by what the edits
        // hold.
        CString gold = TotalText(m_nTotalGold), xp = TotalText(m_nTotalXp);
        DDX_Text(dx, IDC_ENCDLG_TOTAL_GOLD, gold);
        DDX_Text(dx, IDC_ENCDLG_TOTAL_XP, xp);
    }
}

// The base call comes first: the controls must exist and be bound before they are moved or filled.
// m_pEncounter is dereferenced without a test and has to be set by then.
BOOL CEncounterDlg::OnInitDialog() {
    CBitmapDialog::OnInitDialog();
    m_narratorButton.MoveWindow(16, 502, 24, 24);
    for (int i = 0; i < kButtonCount; ++i)
        encounters::CreateGem(*this, m_buttons[i], kGems[i].x, kGems[i].y, kGems[i].id, "");
    // Replaces the rounded dialog-unit layout with the exact pixel places.
    for (const Placed& c : kControls)
        GetDlgItem(static_cast<int>(c.id))->MoveWindow(c.x, c.y, c.width, c.height);

    CUsrEnc& encounter = *m_pEncounter;
    m_strName = encounter.m_strTitle;
    // Kept apart from m_strName, which follows the edit, so that OnOK can compare the typed name
    // with the one the encounter came in with.
    m_strNameAtOpen = encounter.m_strTitle;
    m_strTreasureText = encounter.m_strTreasureText;
    m_nTreasureGold = encounter.m_nTreasureGold;

    const int baseUnit = LOWORD(vyx::GetDialogBaseUnits());
    const auto monsterStops = MonsterListTabStops(baseUnit);
    m_listMonsters.SetTabStops(static_cast<int>(monsterStops.size()), monsterStops.data());
    // The array holds base pointers and the cast is unchecked, so m_monsters may contain nothing
    // but CUsrMon objects. The same holds for the leader and item loops with their types.
    for (int i = 0; i < encounter.m_monsters.GetSize(); ++i)
        AddMonsterLine(static_cast<CUsrMon*>(encounter.m_monsters[i]));
    // AddMonsterLine selects the line it adds; this clears the selection left by the last one, so
    // Edit and Remove do nothing until the user picks a line.
    m_listMonsters.SetCurSel(-1);
    for (const CString& trap : encounter.m_traps)
        m_listTraps.AddString(trap);
    m_listTraps.SetCurSel(-1);
    RefillNpcList();
    const auto leaderStops = LeaderListTabStops(baseUnit);
    m_listLeaders.SetTabStops(static_cast<int>(leaderStops.size()), leaderStops.data());
    for (int i = 0; i < encounter.m_leaders.GetSize(); ++i)
        AddLeaderLine(static_cast<CUsrLeader*>(encounter.m_leaders[i]));
    m_listLeaders.SetCurSel(-1);
    for (int i = 0; i < encounter.m_items.GetSize(); ++i)
        AddItemLine(static_cast<CItem*>(encounter.m_items[i]));
    m_listItems.SetCurSel(-1);
    const int nameStop = NameListTabStop(baseUnit);
    m_listItems.SetTabStops(1, &nameStop);
    m_listTraps.SetTabStops(1, &nameStop);

    // Must come before ComputeTotalXP. That call ends in ShowFields, which reads the name back
    // from the edit; if the edit had not yet received the title, the empty text would replace it
    // in m_strName.
    UpdateData(FALSE);
    ComputeTotalGold();
    ComputeTotalXP();
    return TRUE;
}

void CEncounterDlg::OnRButtonDown(UINT flags, CPoint point) {
    OpenRegionHelp(this, m_helpRegions, point);
    CBitmapDialog::OnRButtonDown(flags, point);
}

// Width in pixels, or 0 when the list gives no device context. It is the measuring callback for
// the line formatters.
int CEncounterDlg::TextWidthIn(CListBox& list, const CString& text) {
    CDC* dc = list.GetDC();
    if (!dc)
        return 0;
    const int width = dc->GetTextExtent(text).cx;
    list.ReleaseDC(dc);
    return width;
}

// --- lines and totals ---

void CEncounterDlg::AddMonsterLine(CUsrMon* entry) {
    CEncounterServices& services = Services();
    const CMon& entryMonster = MonsterOrEmpty(services, entry->m_strName);
    const CMon& mainMonster = MonsterOrEmpty(services, m_pEncounter->m_strMonsterName);
    // The formatter gets both the entry's own monster and the encounter's main one, since an entry
    // may name a different monster.
    const CString line =
        FormatMonsterLine(*entry, entryMonster, mainMonster, [this](const CString& text) {
            return TextWidthIn(m_listMonsters, text);
        });
    // The index is the sorted place, not the end of the list, and the pointer has to go on exactly
    // that line. The list does not own the entry; the pointer is how SelectedEntry finds it again.
    const int index = m_listMonsters.AddString(line);
    m_listMonsters.SetCurSel(index);
    m_listMonsters.SetItemDataPtr(index, entry);
}

void CEncounterDlg::AddLeaderLine(CUsrLeader* leader) {
    const CString line =
        FormatLeaderLine(*leader, LeaderMonster(Services(), *leader),
                         [this](const CString& text) { return TextWidthIn(m_listLeaders, text); });
    const int index = m_listLeaders.AddString(line);
    m_listLeaders.SetCurSel(index);
    // Stored as a CUsrLeader pointer because SelectedEntry casts the untyped value straight back
    // to that type.
    m_listLeaders.SetItemDataPtr(index, leader);
}

void CEncounterDlg::AddItemLine(CItem* item) {
    const int index = m_listItems.AddString(item->m_strName);
    m_listItems.SetCurSel(index);
    m_listItems.SetItemDataPtr(index, item);
}

// The :: picks the free function that does the sum. XP is set to 0 and the fields are not
// refreshed, so ComputeTotalXP has to follow for the window to show a full pair of totals.
std::int64_t CEncounterDlg::ComputeTotalGold() {
    const std::int64_t total = ::ComputeTotalGold(*m_pEncounter);
    m_nTotalGold = total;
    m_nTotalXp = 0;
    return total;
}

void CEncounterDlg::ComputeTotalXP() {
    m_nTotalXp = ::ComputeTotalXP(*m_pEncounter, Services());
    ShowFields();
}

// UpdateData(FALSE) writes m_strName into the edit. If the user typed "Ogre den" and then added a
// monster, the refresh would put the older name back unless the typed text were fetched first.
void CEncounterDlg::ShowFields() {
    // A name typed but not yet confirmed stays as typed.
    if (CWnd* name = GetDlgItem(IDC_ENCDLG_NAME))
        m_strName = name->GetWindowText();
    UpdateData(FALSE);
}

void CEncounterDlg::Recompute() {
    ComputeTotalGold();
    ComputeTotalXP();
}

// --- monsters, leaders, items, traps ---

template <class Entry>
Entry* CEncounterDlg::SelectedEntry(CListBox& list, const CObArray& entries, int& line) {
    // Also hands back the line number, which the callers need to delete the line; it is -1 when
    // nothing is selected.
    line = list.GetCurSel();
    if (line < 0)
        return nullptr;
    auto* entry = static_cast<Entry*>(list.GetItemDataPtr(line));
    // The pointer is compared, not dereferenced, until it is found in the record's array. A line
    // whose entry the encounter no longer holds therefore yields null, and the callers then do
    // nothing.
    for (int i = 0; i < entries.GetSize(); ++i)
        if (entries[i] == entry)
            return entry;
    return nullptr;
}

template <class Entry, class Run>
void CEncounterDlg::AddNewEntry(CObArray& entries, std::unique_ptr<Entry> entry, Run run,
                                void (CEncounterDlg::*addLine)(Entry*)) {
    // The dialog fills the entry while the unique_ptr still owns it, so any result other than IDOK
    // frees it and leaves the record as it was.
    if (run(*entry, false) != IDOK)
        return;
    // Ownership passes to the encounter's array here, as the array holds plain pointers.
    Entry* added = entry.release();
    entries.Add(added);
    (this->*addLine)(added);
}

template <class Entry, class Run>
bool CEncounterDlg::EditSelectedEntry(CListBox& list, const CObArray& entries, Run run,
                                      void (CEncounterDlg::*addLine)(Entry*)) {
    int line = 0;
    Entry* entry = SelectedEntry<Entry>(list, entries, line);
    if (!entry)
        return false;
    // The dialog works on the record's own object. True is returned after a cancel too: it means
    // an entry was selected, not that it changed, so the callers recompute in both cases.
    if (run(*entry, true) == IDOK) {
        list.DeleteString(static_cast<UINT>(line));
        (this->*addLine)(entry);
    }
    return true;
}

template <class Entry>
bool CEncounterDlg::RemoveSelected(CListBox& list, CObArray& entries, const char* question,
                                   CString (*describe)(const Entry&)) {
    int line = 0;
    Entry* entry = SelectedEntry<Entry>(list, entries, line);
    // The test for null must stand first, because describe dereferences the entry.
    if (!entry || !AskToRemove(question, describe(*entry), "Confirm Delete"))
        return false;
    // The line and the array slot go before the object is freed, so neither is left pointing at a
    // deleted entry.
    list.DeleteString(static_cast<UINT>(line));
    for (int i = 0; i < entries.GetSize(); ++i) {
        if (entries[i] == entry) {
            entries.RemoveAt(i);
            // RemoveAt shifts the later entries down, so the loop must not go on with the old
            // index.
            break;
        }
    }
    // RemoveAt drops the pointer without freeing the object, which makes this delete necessary.
    delete entry;
    return true;
}

// MB_DEFBUTTON2 puts the default on No, so pressing Enter at once deletes nothing. Only an
// explicit Yes returns true.
bool CEncounterDlg::AskToRemove(const char* question, const CString& what, const char* caption) {
    return VyxMessageBox(CString(question) + what, caption,
                         MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION) == IDYES;
}

// The entry is edited in place through m_pEntry; the two monster names are passed separately
// because they can differ.
INT_PTR CEncounterDlg::RunMonsterDialog(CUsrMon& entry, bool editing) {
    CEncMonsterDlg dialog(nullptr);
    dialog.m_pEncounter = m_pEncounter;
    dialog.m_pEntry = &entry;
    dialog.m_strMainMonster = m_pEncounter->m_strMonsterName;
    dialog.m_strEntryMonster = entry.m_strName;
    dialog.m_bEditing = editing ? 1 : 0;
    return dialog.DoModal();
}

INT_PTR CEncounterDlg::RunLeaderDialog(CUsrLeader& leader, bool editing) {
    CSpecialMonsterDlg dialog(nullptr);
    dialog.m_pEncounter = m_pEncounter;
    dialog.m_pLeader = &leader;
    dialog.m_bEditing = editing ? 1 : 0;
    return dialog.DoModal();
}

INT_PTR CEncounterDlg::RunItemDialog(CItem& item) {
    CEncItemDlg dialog(nullptr);
    dialog.m_pEncounter = m_pEncounter;
    dialog.m_pItem = &item;
    return dialog.DoModal();
}

// A new entry starts as the encounter's main monster. AddNewEntry does not report a cancel, so the
// totals are computed again either way.
void CEncounterDlg::OnAddMonster() {
    auto entry = std::make_unique<CUsrMon>();
    entry->m_strName = m_pEncounter->m_strMonsterName;
    AddNewEntry(
        m_pEncounter->m_monsters, std::move(entry),
        [this](CUsrMon& e, bool editing) { return RunMonsterDialog(e, editing); },
        &CEncounterDlg::AddMonsterLine);
    Recompute();
}

void CEncounterDlg::OnEditMonster() {
    if (EditSelectedEntry(
            m_listMonsters, m_pEncounter->m_monsters,
            [this](CUsrMon& e, bool editing) { return RunMonsterDialog(e, editing); },
            &CEncounterDlg::AddMonsterLine))
        Recompute();
}

void CEncounterDlg::OnAddLeader() {
    AddNewEntry(
        m_pEncounter->m_leaders, std::make_unique<CUsrLeader>(),
        [this](CUsrLeader& l, bool editing) { return RunLeaderDialog(l, editing); },
        &CEncounterDlg::AddLeaderLine);
    Recompute();
}

void CEncounterDlg::OnEditLeader() {
    if (EditSelectedEntry(
            m_listLeaders, m_pEncounter->m_leaders,
            [this](CUsrLeader& l, bool editing) { return RunLeaderDialog(l, editing); },
            &CEncounterDlg::AddLeaderLine))
        Recompute();
}

// Items do not count in the totals.
void CEncounterDlg::OnAddItem() {
    // The item dialog has no editing flag, so the lambda drops the one the template passes.
    AddNewEntry(
        m_pEncounter->m_items, std::make_unique<CItem>(),
        [this](CItem& item, bool) { return RunItemDialog(item); }, &CEncounterDlg::AddItemLine);
}

void CEncounterDlg::OnEditItem() {
    EditSelectedEntry(
        m_listItems, m_pEncounter->m_items,
        [this](CItem& item, bool) { return RunItemDialog(item); }, &CEncounterDlg::AddItemLine);
}

// The entry type is spelled out because it cannot be deduced from a lambda. The lambda must also
// stay without captures, or it would not convert to the plain function pointer that RemoveSelected
// takes.
void CEncounterDlg::OnRemoveMonster() {
    if (RemoveSelected<CUsrMon>(m_listMonsters, m_pEncounter->m_monsters,
                                "Are you sure you want to delete this monster with weapon: ",
                                [](const CUsrMon& entry) { return entry.m_strWeapons; }))
        Recompute();
}

void CEncounterDlg::OnRemoveLeader() {
    if (RemoveSelected<CUsrLeader>(m_listLeaders, m_pEncounter->m_leaders,
                                   "Are you sure you want to delete this monster named: ",
                                   [](const CUsrLeader& leader) { return leader.m_strName; }))
        Recompute();
}

void CEncounterDlg::OnRemoveItem() {
    RemoveSelected<CItem>(m_listItems, m_pEncounter->m_items,
                          "Are you sure you want to delete this item named: ",
                          [](const CItem& item) { return item.m_strName; });
}

// Works on the list box alone: the chosen names go in, the result replaces the lines, and the
// record waits for OnOK. Cancelling the encounter dialog thus drops trap changes.
void CEncounterDlg::OnTraps() {
    CTrapsListDlg traps(nullptr);
    for (int i = 0; i < m_listTraps.GetCount(); ++i) {
        CString trap;
        m_listTraps.GetText(i, trap);
        traps.m_arrChosen.Add(trap);
    }
    // The trap list hands back what it was given unless it ended with OK.
    traps.DoModal();
    // The result is the complete set, so the old lines must go first or they would appear twice.
    m_listTraps.ResetContent();
    for (const CString& trap : traps.m_arrChosen)
        m_listTraps.AddString(trap);
}

void CEncounterDlg::OnRemoveTrap() {
    const int line = m_listTraps.GetCurSel();
    if (line < 0)
        return;
    CString trap;
    m_listTraps.GetText(line, trap);
    // Trimming affects just the question; the line is deleted by its index.
    if (AskToRemove("Are you sure you want to delete trap: ", Trimmed(trap), "Confirm Delete"))
        m_listTraps.DeleteString(static_cast<UINT>(line));
}

// --- OK ---

void CEncounterDlg::OnOK() {
    if (!UpdateData(TRUE))
        return;
    // Without a store no name counts as taken, so the duplicate check cannot reject one.
    const auto listed = [this](const CString& name) {
        return m_pSavedStore && m_pSavedStore->NameExists(name);
    };
    switch (CheckEncounterName(m_strName, m_strNameAtOpen, listed)) {
    case EncounterNameCheck::missing:
        VyxMessageBox(kNameMissing, kNameMissingCaption, MB_OK | MB_ICONEXCLAMATION);
        GetDlgItem(IDC_ENCDLG_NAME)->SetFocus();
        // Returning without EndDialog keeps the dialog open, and the record has not been touched
        // yet.
        return;
    case EncounterNameCheck::duplicate:
        VyxMessageBox(kNameDuplicate, kNameDuplicateCaption, MB_OK | MB_ICONEXCLAMATION);
        GetDlgItem(IDC_ENCDLG_NAME)->SetFocus();
        return;
    case EncounterNameCheck::accepted:
        break;
    }
    // Written only after the name is accepted. The stored title loses its outer spaces.
    m_pEncounter->m_strTitle = Trimmed(m_strName);
    // Emptied and refilled from the list, so removed traps disappear and the record takes over the
    // list's sorted order.
    m_pEncounter->m_traps.RemoveAll();
    for (int i = 0; i < m_listTraps.GetCount(); ++i) {
        CString trap;
        m_listTraps.GetText(i, trap);
        m_pEncounter->m_traps.Add(trap);
    }
    EndDialog(IDOK);
}

// --- NPCs ---

void CEncounterDlg::RefillNpcList() {
    // Rebuilds the lines from the record, which is the authority for attached NPCs, and leaves
    // none selected.
    m_listNpcs.ResetContent();
    for (const CString& npc : m_pEncounter->m_npcs)
        m_listNpcs.AddString(npc);
    m_listNpcs.SetCurSel(-1);
}

void CEncounterDlg::AttachCurrentNpc(CVYXP1Doc& document) {
    const CString name = document.GetCharRecord().GetName();
    // The line is added only when the name was really attached, so list and record stay in step.
    // OnRemoveNPC later looks the name up by this line's text.
    if (AttachNpcName(*m_pEncounter, name))
        m_listNpcs.AddString(Trimmed(name));
}

INT_PTR CEncounterDlg::RunNpcLibrary(CString& chosenPath, CString& chosenEntry) {
    CCharFilesDlg library(kCharFilesNPCMode, this);
    library.SetMainDocument(MainDocument());
    library.m_nPrintDisabled = 1;
    const INT_PTR result = library.DoModal();
    // Read after the run whatever the result was; OnAddNPC decides from the result whether the
    // path is used.
    chosenPath = library.GetSelectedPath();
    chosenEntry = library.GetSelectedName();
    return result;
}

BOOL CEncounterDlg::RunNpcGenerator(CVYXP1Doc& document) {
    // Without a parent: the active window owns it.
    auto generator = std::make_unique<CNPCDlg>(document);
    return generator->DoModal() != IDCANCEL;
}

CString CEncounterDlg::RunNpcSheet(CVYXP1Doc& document, const CString& openedPath,
                                   const CString& openedEntry) {
    return RunUpdateSheet(document, kNpcCaption, TRUE, openedPath, openedEntry);
}

// Loads the file into the shared document, so the character held there before gives way to the one
// read.
BOOL CEncounterDlg::OpenCharacter(CVYXP1Doc& document, const CString& path) {
    return document.OnOpenDocument(path.c_str());
}

// The library's result picks the route. A new NPC goes through the generator and the sheet, an
// opened one through the file and the sheet, and another accepted choice is loaded and attached at
// once without the sheet.
void CEncounterDlg::OnAddNPC() {
    CVYXP1Doc* document = MainDocument();
    if (!document)
        return;
    CString chosen;
    CString chosenEntry;
    const INT_PTR result = RunNpcLibrary(chosen, chosenEntry);
    CString opened;
    if (result == kCharFilesNewNPC) {
        if (!RunNpcGenerator(*document))
            return;
    } else if (result == kCharFilesOpened) {
        // A file that cannot be read attaches nobody: the record holds
        // whoever it held before.
        if (!OpenCharacter(*document, chosen))
            return;
        // Tells the sheet which file the character came from; after the generator it stays empty.
        opened = chosen;
    } else if (result == IDCANCEL) {
        return;
    } else {
        if (chosen.IsEmpty() || !OpenCharacter(*document, chosen))
            return;
        AttachCurrentNpc(*document);
        return;
    }
    // For a generated NPC the entry name is blanked along with the path, so a selection left in
    // the library is not passed on as its source. The saved file is then opened again, and the
    // name attached is the one read from it.
    const CString saved =
        RunNpcSheet(*document, opened, opened.IsEmpty() ? CString() : chosenEntry);
    // A sheet ended without Finish saved nothing: nothing to open or attach.
    if (!saved.IsEmpty() && OpenCharacter(*document, saved))
        AttachCurrentNpc(*document);
    RefillNpcList();
}

void CEncounterDlg::OnRemoveNPC() {
    const int line = m_listNpcs.GetCurSel();
    if (line < 0)
        return;
    CString npc;
    m_listNpcs.GetText(line, npc);
    if (!AskToRemove("Are you sure you want to remove this NPC from the encounter: ", npc,
                     "Confirm Remove"))
        return;
    // The line goes only if the record gave up the name; otherwise it stays visible.
    if (RemoveNpcName(*m_pEncounter, npc))
        m_listNpcs.DeleteString(static_cast<UINT>(line));
}

// --- treasure and bundle ---

void CEncounterDlg::ShowTreasure() {
    // Without a parent: the active window owns it.
    auto treasure = std::make_unique<CEncTreasureDlg>(nullptr);
    // The view gets the encounter by pointer, but the extra gold and text from the copies taken in
    // OnInitDialog.
    treasure->m_pEncounter = m_pEncounter;
    treasure->m_nTreasureGold = m_nTreasureGold;
    treasure->m_strTreasureText = m_strTreasureText;
    treasure->DoModal();
}

void CEncounterDlg::OnViewTreasure() {
    ShowTreasure();
}

void CEncounterDlg::OnRollNewTreasure() {
    // When the letters are not gathered, nothing is generated and no view opens. Otherwise the
    // totals are refreshed after the view is closed.
    if (!GatherNewTreasureLetters(*m_pEncounter, Services(), FindDatabaseTemplate))
        return;
    m_pEncounter->GenerateTreasure(Services());
    ShowTreasure();
    Recompute();
}

BOOL CEncounterDlg::RunBundleList(CString& name) {
    // Without a parent: the active window owns it.
    auto bundles = std::make_unique<CBundleListDlg>(name);
    if (bundles->DoModal() == IDOK) {
        name = bundles->m_name;
        return TRUE;
    }
    // A bundle the list deleted or renamed is let go of or followed however
    // the list was left: neither can be cancelled.
    if (bundles->KeptChoice() == name)
        return FALSE;
    // Reached after a cancel when the kept name differs. If "Hoard" was renamed to "Old Hoard" in
    // the list, name becomes "Old Hoard" and TRUE makes OnBundle store it.
    name = bundles->KeptChoice();
    return TRUE;
}

void CEncounterDlg::OnBundle() {
    // A copy is passed in, so the record's bundle name changes only when RunBundleList reports
    // TRUE.
    CString name = m_pEncounter->m_strBundleName;
    if (RunBundleList(name))
        m_pEncounter->m_strBundleName = name;
}
