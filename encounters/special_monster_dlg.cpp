/*
 * Edits one leader of a saved encounter through working values in the dialog's members, which
 * Initialise fills on the first show and OnOK writes to m_pLeader. Handlers that change values
 * first call ReadValues to bring in what was typed, then alter members and show them all with
 * UpdateData(FALSE); without the read, typed text would be overwritten. m_bReady is off meanwhile,
 * because setting the count's text can raise EN_CHANGE and roll the hit points again. The weapons,
 * armour, equipment and spells have no such members: their list boxes hold the working state until
 * OK.
 */
#include "encounters/special_monster_dlg.h"

#include "dice/region_help.h"
#include "encounters/encounter_ids.h"
#include "encounters/engine/encounter_dialog_rules.h"
#include "encounters/engine/encounter_services.h"
#include "encounters/engine/entry_ranges.h"
#include "encounters/engine/usr_enc.h"
#include "encounters/gem_buttons.h"
#include "encounters/leader_dlg.h"
#include "encounters/required_name.h"
#include "monsters/dialogs/record_text_check.h"
#include "platform/core/message_box.h"
#include "platform/ui/app.h"
#include "records/data_store.h"
#include "records/item_catalogue.h"

#include <climits>
#include <utility>

namespace {

// The two read-only styles below leave out WS_TABSTOP, so the Tab key passes over fields that
// cannot be edited.
constexpr DWORD kEdit = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD kShownEdit = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_READONLY | ES_AUTOHSCROLL;
constexpr DWORD kShownText =
    WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL;
// LBS_SORT is left out here because the class and category lists use a line's index as its
// meaning; sorting them would break OnSelchangeClass and TargetOfCategory. Lists that may be
// sorted add the flag themselves.
constexpr DWORD kList =
    WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;

// The position and size are placeholders. A control added to the template also needs a row in
// kPlaces, or it stays small in the top left corner.
DialogItem Item(UINT id, const char* className, DWORD style) {
    return {static_cast<int>(id), className, "", 0, 0, 40, 12, style};
}

// In the order the keyboard goes through them; the window places them all.
vyx::DialogTemplateRegistrar
    specialTemplate({IDD_SPECIAL_MONSTER,
                     "Special Monster",
                     0,
                     0,
                     450,
                     330,
                     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                     "MS Sans Serif",
                     8,
                     {
                         Item(IDC_SPECIAL_NAME, "EDIT", kEdit),
                         Item(IDC_SPECIAL_TYPE, "EDIT", kShownEdit),
                         Item(IDC_SPECIAL_MONSTERS, "LISTBOX", kList | LBS_SORT),
                         Item(IDC_SPECIAL_CLASS, "EDIT", kShownEdit),
                         Item(IDC_SPECIAL_CLASSES, "LISTBOX", kList),
                         Item(IDC_SPECIAL_CATEGORIES, "LISTBOX", kList),
                         Item(IDC_SPECIAL_CATALOG, "LISTBOX", kList),
                         Item(IDC_SPECIAL_COUNT, "EDIT", kEdit),
                         Item(IDC_SPECIAL_LEVEL, "EDIT", kEdit),
                         Item(IDC_SPECIAL_HIT_DICE, "EDIT", kEdit),
                         Item(IDC_SPECIAL_HIT_DICE_BONUS, "EDIT", kEdit),
                         Item(IDC_SPECIAL_WEAPONS, "LISTBOX", kList | LBS_SORT | LBS_USETABSTOPS),
                         Item(IDC_SPECIAL_ARMOR, "LISTBOX", kList | LBS_SORT),
                         Item(IDC_SPECIAL_EQUIPMENT, "LISTBOX", kList | LBS_SORT),
                         Item(IDC_SPECIAL_SPELLS, "LISTBOX", kList | LBS_SORT),
                         Item(IDC_SPECIAL_HIT_POINTS, "EDIT", kShownText),
                         Item(IDC_SPECIAL_ARMOR_CLASS, "EDIT", kEdit),
                         Item(IDC_SPECIAL_THAC0, "EDIT", kEdit),
                         Item(IDC_SPECIAL_XP, "EDIT", kEdit),
                         Item(IDC_SPECIAL_DEFENSES, "EDIT", kShownText),
                         Item(IDC_SPECIAL_ATTACKS, "EDIT", kShownText),
                         Item(IDC_SPECIAL_TREASURE_TEXT, "EDIT",
                              WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP |
                                  ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN),
                         Item(IDC_SPECIAL_TREASURE_GOLD, "EDIT", kEdit),
                     }});

// One control's rectangle in pixels. Each id must exist in the template, since Initialise uses the
// result of GetDlgItem without testing it.
struct Place {
    UINT id;
    int x, y, width, height;
};
// The number fields are wide enough for the widest value each accepts.
constexpr Place kPlaces[] = {
    {IDC_SPECIAL_NAME, 15, 24, 225, 23},
    {IDC_SPECIAL_TYPE, 15, 73, 225, 23},
    {IDC_SPECIAL_MONSTERS, 15, 106, 225, 78},
    {IDC_SPECIAL_CLASS, 15, 210, 225, 23},
    {IDC_SPECIAL_CLASSES, 15, 235, 225, 50},
    {IDC_SPECIAL_CATEGORIES, 15, 318, 225, 50},
    {IDC_SPECIAL_CATALOG, 15, 385, 225, 100},
    {IDC_SPECIAL_COUNT, 296, 82, 68, 23},
    {IDC_SPECIAL_LEVEL, 412, 82, 46, 23},
    {IDC_SPECIAL_HIT_DICE, 296, 146, 40, 23},
    {IDC_SPECIAL_HIT_DICE_BONUS, 348, 146, 46, 23},
    {IDC_SPECIAL_WEAPONS, 255, 211, 225, 39},
    {IDC_SPECIAL_ARMOR, 255, 276, 225, 36},
    {IDC_SPECIAL_EQUIPMENT, 255, 341, 225, 37},
    {IDC_SPECIAL_SPELLS, 255, 406, 225, 37},
    {IDC_SPECIAL_HIT_POINTS, 255, 471, 225, 37},
    {IDC_SPECIAL_ARMOR_CLASS, 628, 8, 30, 23},
    {IDC_SPECIAL_THAC0, 628, 41, 30, 23},
    {IDC_SPECIAL_XP, 590, 74, 80, 23},
    {IDC_SPECIAL_DEFENSES, 488, 156, 165, 72},
    {IDC_SPECIAL_ATTACKS, 488, 254, 165, 72},
    {IDC_SPECIAL_TREASURE_TEXT, 488, 358, 165, 65},
    {IDC_SPECIAL_TREASURE_GOLD, 596, 431, 76, 23},
};

} // namespace

const std::array<const char*, 7> CSpecialMonsterDlg::kCategoryNames = {
    "Wizard Spells", "Weapons, Non-Magic",   "Weapons, Magic", "Armor, Non-Magic",
    "Armor, Magic",  "Equipment, Non-Magic", "Spells, Priest",
};

CSpecialMonsterDlg::CSpecialMonsterDlg(CWnd* parent)
    : CBitmapDialog(IDD_SPECIAL_MONSTER, "Enc8.bmp", parent),
      m_services(std::make_unique<CEncounterServices>()) {
    // The whole clock: two dialogs opened within one second still roll apart.
    SeedEncounterRandom();
    // Each row is a help topic followed by left, top, right and bottom in pixels, the same units
    // as kPlaces.
    const int regions[][5] = {
        {999133, 15, 4, 48, 20},      {999134, 14, 56, 127, 72},    {999136, 15, 196, 96, 214},
        {999135, 14, 295, 125, 316},  {999137, 278, 59, 381, 77},   {999138, 409, 59, 437, 72},
        {999139, 277, 129, 323, 143}, {999140, 251, 197, 300, 210}, {999141, 251, 259, 292, 275},
        {999142, 251, 325, 286, 340}, {999143, 251, 390, 286, 405}, {999144, 251, 425, 309, 470},
        {999145, 487, 14, 627, 30},   {999146, 584, 45, 627, 59},   {999147, 569, 80, 588, 93},
        {999148, 487, 137, 566, 155}, {999149, 487, 236, 567, 253}, {999150, 487, 340, 560, 356},
        {999151, 520, 434, 594, 449}, {999152, 510, 502, 569, 527}, {999153, 571, 503, 666, 529}};
    for (const auto& r : regions)
        AddHelpRegion(r[0], r[1], r[2], r[3], r[4]);
    // Both messages load the monster, so a double click on the line already selected takes the
    // record's numbers afresh over edited ones.
    OnControlNotify(IDC_SPECIAL_MONSTERS, LBN_SELCHANGE, [this] { OnMonsterChosen(); });
    OnControlNotify(IDC_SPECIAL_MONSTERS, LBN_DBLCLK, [this] { OnMonsterChosen(); });
    OnControlNotify(IDC_SPECIAL_CLASSES, LBN_SELCHANGE, [this] { OnSelchangeClass(); });
    OnControlNotify(IDC_SPECIAL_CATEGORIES, LBN_SELCHANGE, [this] { OnSelchangeCategory(); });
    OnControlNotify(IDC_SPECIAL_CATALOG, LBN_DBLCLK, [this] { OnDblclkCatalog(); });
    // Each handler below keeps its own copy of the list pointer, since this array is gone by the
    // time a message arrives. The pointers stay valid because the lists are members of the dialog.
    const std::pair<UINT, CListBox*> picked[] = {{IDC_SPECIAL_WEAPONS, &m_listWeapons},
                                                 {IDC_SPECIAL_ARMOR, &m_listArmor},
                                                 {IDC_SPECIAL_EQUIPMENT, &m_listEquipment},
                                                 {IDC_SPECIAL_SPELLS, &m_listSpells}};
    // A double click takes the line out.
    for (const auto& [id, list] : picked)
        OnControlNotify(id, LBN_DBLCLK, [list = list] {
            const int selected = list->GetCurSel();
            // GetCurSel gives -1 when no line is selected, which must not reach the cast to UINT.
            if (selected >= 0)
                list->DeleteString(static_cast<UINT>(selected));
        });
    OnControlNotify(IDC_SPECIAL_COUNT, EN_CHANGE, [this] { OnChangeCount(); });
}

// The header only forward-declares CEncounterServices, so the destructor has to be built where the
// full type is known.
CSpecialMonsterDlg::~CSpecialMonsterDlg() = default;

void CSpecialMonsterDlg::AddHelpRegion(int topic, int left, int top, int right, int bottom) {
    m_helpRegions.Add(topic, left, top, right, bottom);
}

// Each range check directly follows the exchange of its own field, because a failed check puts the
// focus on the control exchanged last. A failure also ends the exchange, so the fields after it
// are not read.
void CSpecialMonsterDlg::DoDataExchange(CDataExchange* dx) {
    CBitmapDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_SPECIAL_CLASSES, m_listClasses);
    DDX_Control(dx, IDC_SPECIAL_CATEGORIES, m_listCategories);
    DDX_Control(dx, IDC_SPECIAL_CATALOG, m_listCatalog);
    DDX_Control(dx, IDC_SPECIAL_WEAPONS, m_listWeapons);
    DDX_Control(dx, IDC_SPECIAL_SPELLS, m_listSpells);
    DDX_Control(dx, IDC_SPECIAL_EQUIPMENT, m_listEquipment);
    DDX_Control(dx, IDC_SPECIAL_ARMOR, m_listArmor);
    DDX_Control(dx, IDC_SPECIAL_MONSTERS, m_listMonsters);
    DDX_Text(dx, IDC_SPECIAL_ARMOR_CLASS, m_nArmorClass);
    DDX_Text(dx, IDC_SPECIAL_HIT_DICE, m_nHitDice);
    DDV_MinMaxInt(dx, m_nHitDice, 0, 1000);
    // A monster's own bonus may be below 0.
    DDX_Text(dx, IDC_SPECIAL_HIT_DICE_BONUS, m_nHitDiceBonus);
    DDV_MinMaxInt(dx, m_nHitDiceBonus, -kMaxBonus, kMaxBonus);
    DDX_Text(dx, IDC_SPECIAL_LEVEL, m_nLevel);
    DDV_MinMaxInt(dx, m_nLevel, 0, 10000);
    DDX_Text(dx, IDC_SPECIAL_NAME, m_strName);
    DDV_MaxChars(dx, m_strName, encounters::kLeaderNameLength);
    DDX_Text(dx, IDC_SPECIAL_COUNT, m_nCount);
    DDV_MinMaxInt(dx, m_nCount, 0, kMaxCount);
    DDX_Text(dx, IDC_SPECIAL_THAC0, m_nThac0);
    DDV_MinMaxInt(dx, m_nThac0, encounters::kThac0Low, encounters::kThac0High);
    DDX_Text(dx, IDC_SPECIAL_TREASURE_TEXT, m_strTreasureText);
    DDV_RecordText(dx, m_strTreasureText);
    DDX_Text(dx, IDC_SPECIAL_TREASURE_GOLD, m_nTreasureGold);
    DDV_MinMaxInt(dx, m_nTreasureGold, 0, 1000000000);
    DDX_Text(dx, IDC_SPECIAL_XP, m_nXP);
    // The upper bound is the largest int, so in effect this refuses only values below 0.
    DDV_MinMaxInt(dx, m_nXP, 0, INT_MAX);
    // The monster type, class, rolls and record texts are shown, never read back.
    if (dx->m_bSaveAndValidate)
        return;
    DDX_Text(dx, IDC_SPECIAL_ATTACKS, m_strSpecialAttacks);
    DDX_Text(dx, IDC_SPECIAL_TYPE, m_strMonsterType);
    DDX_Text(dx, IDC_SPECIAL_HIT_POINTS, m_strHitPoints);
    DDX_Text(dx, IDC_SPECIAL_DEFENSES, m_strSpecialDefenses);
    DDX_Text(dx, IDC_SPECIAL_CLASS, m_strClass);
}

void CSpecialMonsterDlg::OnShowWindow(BOOL show, UINT status) {
    CBitmapDialog::OnShowWindow(show, status);
    if (!show || m_bShown)
        return;
    // Set before the call so that another show message cannot run Initialise again; a second run
    // would append every list line twice.
    m_bShown = true;
    Initialise();
}

// Runs in a fixed order: place the controls, fill the choice lists, load the leader or a first
// monster, roll if needed, then show the values.
void CSpecialMonsterDlg::Initialise() {
    CWaitCursor wait;
    m_narratorButton.ShowWindow(SW_HIDE);
    encounters::CreateGem(*this, m_btnOK, 511, 502, IDOK, "");
    encounters::CreateGem(*this, m_btnCancel, 573, 502, IDCANCEL, "");
    for (const Place& place : kPlaces)
        GetDlgItem(static_cast<int>(place.id))
            ->MoveWindow(place.x, place.y, place.width, place.height);
    for (const char* name : kCategoryNames)
        m_listCategories.AddString(name);
    // An empty first line: no class.
    m_listClasses.AddString("");
    for (const char* line : encounters::kLeaderClasses)
        m_listClasses.AddString(line);
    // Names from both stores sort together in the one list box. AddString does not merge equal
    // names, so a name held by both shows on two lines.
    for (int kind : {static_cast<int>(CFileList::kCustomMonsters),
                     static_cast<int>(CFileList::kCatalogueMonsters)}) {
        CFileList store(kind);
        for (const CString& name : store.GetNames())
            m_listMonsters.AddString(name);
    }
    // Starting values, which stand if no monster can be preselected or there is no leader to show.
    m_strMonsterType = "Aboleth";
    m_nCount = 1;
    if (!m_bEditing) {
        // Index 1 is the second line, hence the test for more than one. Selecting by code sends no
        // message, so OnMonsterChosen is called by hand.
        if (m_listMonsters.GetCount() > 1) {
            m_listMonsters.SetCurSel(1);
            OnMonsterChosen();
        }
    } else if (m_pLeader) {
        // The leader's saved values are copied, but its special attacks and defences are not:
        // TakeMonsterRecord fetches those texts from the monster record below.
        m_strName = m_pLeader->m_strName;
        m_strMonsterType = m_pLeader->m_strMonsterType;
        m_strClass = m_pLeader->m_strClass;
        m_nCount = m_pLeader->m_nNumber;
        CLeaderDlg::ArrayToList(m_listWeapons, m_pLeader->m_weapons);
        CLeaderDlg::ArrayToList(m_listArmor, m_pLeader->m_armor);
        CLeaderDlg::ArrayToList(m_listEquipment, m_pLeader->m_equipment);
        CLeaderDlg::ArrayToList(m_listSpells, m_pLeader->m_spells);
        m_nArmorClass = m_pLeader->m_nArmorClass;
        m_nThac0 = m_pLeader->m_nThac0;
        m_nHitDice = m_pLeader->m_nHitDice;
        m_nHitDiceBonus = m_pLeader->m_nHitDiceBonus;
        m_nXP = m_pLeader->m_nXp;
        m_nLevel = m_pLeader->m_nLevel;
        m_strTreasureText = m_pLeader->m_strTreasureText;
        m_nTreasureGold = m_pLeader->m_nTreasureGold;
        m_strHitPoints = m_pLeader->m_strHitPoints;
    }
    // A saved roll is kept, so opening an entry again does not change its hit points. For a new
    // entry OnMonsterChosen has usually rolled already.
    if (m_strHitPoints.IsEmpty())
        RollHitPoints();
    // False takes only the two texts. True would replace the leader's own armour class, THAC0, hit
    // dice, bonus and XP with the record's.
    TakeMonsterRecord(m_strMonsterType, false);
    EnableLevel(m_nLevel != 0 || !m_strClass.IsEmpty());
    UpdateData(FALSE);
    // Switched on only after UpdateData has set the count's text; any earlier and that change
    // would roll over a saved result.
    m_bReady = true;
}

bool CSpecialMonsterDlg::ReadValues() {
    // A failed read leaves what it had read of the edit in the value (the
    // framework's way): what the roll uses goes back to the last good
    // values, so an out-of-range count or die is never rolled.
    const int count = m_nCount, hitDice = m_nHitDice, bonus = m_nHitDiceBonus;
    if (UpdateData(TRUE))
        return true;
    // Example: with a count of 3 held and one above kMaxCount typed, UpdateData shows its message
    // and fails, and m_nCount goes back to 3. Only the three values used by the roll are restored.
    m_nCount = count;
    m_nHitDice = hitDice;
    m_nHitDiceBonus = bonus;
    return false;
}

// The level, count and treasure are not taken from the record, so they survive a change of
// monster.
void CSpecialMonsterDlg::TakeMonsterRecord(const CString& name, bool withNumbers) {
    const CMon& monster = MonsterOrEmpty(*m_services, name);
    if (withNumbers) {
        m_nArmorClass = monster.m_nArmorClass;
        m_nThac0 = monster.m_nTHAC0;
        m_nHitDice = monster.m_nHitDice;
        m_nHitDiceBonus = monster.m_nHitDiceBonus;
        m_nXP = monster.m_nXP;
    }
    m_strSpecialAttacks = monster.GetSpecialAttacks();
    m_strSpecialDefenses = monster.GetSpecialDefenses();
}

// This only blocks typing. The exchange still reads a disabled edit, so a level that should not
// count has to be set to 0 as well, as OnSelchangeClass does.
void CSpecialMonsterDlg::EnableLevel(bool enable) {
    GetDlgItem(IDC_SPECIAL_LEVEL)->EnableWindow(enable ? TRUE : FALSE);
}

void CSpecialMonsterDlg::OnMonsterChosen() {
    const int selected = m_listMonsters.GetCurSel();
    if (selected < 0)
        return;
    // The old state is put back at the end instead of true, because Initialise also calls this
    // method while m_bReady must stay false.
    const bool ready = m_bReady;
    m_bReady = false;
    // The result is ignored on purpose of the flow: the choice goes through even if a field is
    // refused, and the roll inputs are then the last good ones.
    ReadValues();
    CString line;
    m_listMonsters.GetText(selected, line);
    if (m_pLeader)
        m_pLeader->m_strMonsterType = line;
    m_strMonsterType = line;
    // The entry is renamed after the monster, replacing a name typed earlier; the user can change
    // it afterwards.
    m_strName = line;
    TakeMonsterRecord(line, true);
    // For a new entry, ReadValues may have replaced the 1 set in Initialise with the 0 still
    // standing in the edit. A count of 0 becomes 1 before the roll.
    if (m_nCount == 0)
        m_nCount = 1;
    if (m_nLevel == 0)
        EnableLevel(false);
    // Comes after the record and the count are settled, so the roll uses the new monster's hit
    // dice and bonus.
    RollHitPoints();
    UpdateData(FALSE);
    m_bReady = ready;
}

void CSpecialMonsterDlg::OnSelchangeClass() {
    const int selected = m_listClasses.GetCurSel();
    if (selected < 0)
        return;
    const bool ready = m_bReady;
    m_bReady = false;
    ReadValues();
    if (selected == 0)
        m_nLevel = 0;
    EnableLevel(selected != 0);
    m_listClasses.GetText(selected, m_strClass);
    UpdateData(FALSE);
    m_bReady = ready;
}

// Decides by the catalogue number and not by the line, so reordering the categories keeps the
// targets right as long as kCategoryNames and kLeaderCategories change together. The index is not
// checked here: the caller must rule out -1. A catalogue number without a case of its own goes to
// the equipment.
CListBox& CSpecialMonsterDlg::TargetOfCategory(int category) {
    switch (encounters::kLeaderCategories[static_cast<std::size_t>(category)]) {
    case 882:
    case 885:
        return m_listSpells;
    case 881:
    case 17:
        return m_listWeapons;
    case 880:
    case 0:
        return m_listArmor;
    default:
        return m_listEquipment;
    }
}

void CSpecialMonsterDlg::OnSelchangeCategory() {
    const int selected = m_listCategories.GetCurSel();
    if (selected < 0)
        return;
    CWaitCursor wait;
    CIDRay catalogue;
    // The selected line is only an index into kLeaderCategories; LoadCategory is given the
    // catalogue number found there.
    catalogue.LoadCategory(encounters::kLeaderCategories[static_cast<std::size_t>(selected)],
                           FALSE);
    m_listCatalog.ResetContent();
    // The list box keeps its own copy of each name, so the lines outlive the local catalogue.
    for (int i = 0; i < catalogue.m_items.GetSize(); ++i)
        m_listCatalog.AddString(static_cast<const CID*>(catalogue.m_items[i])->GetName());
    const bool ready = m_bReady;
    m_bReady = false;
    ReadValues();
    m_bReady = ready;
}

void CSpecialMonsterDlg::OnDblclkCatalog() {
    const int category = m_listCategories.GetCurSel();
    const int item = m_listCatalog.GetCurSel();
    if (category < 0 || item < 0)
        return;
    CString name;
    m_listCatalog.GetText(item, name);
    // The category selected now is also the one whose items are listed, because each change of
    // category refills the catalogue list. Nothing looks for duplicates: double clicking an item
    // twice adds two lines, and OnOK stores both.
    TargetOfCategory(category).AddString(name);
}

void CSpecialMonsterDlg::RollHitPoints() {
    // The leading :: reaches the free function; a plain RollHitPoints would find this method,
    // which takes no arguments.
    m_strHitPoints = ::RollHitPoints(m_hpTally, m_nCount, m_nHitDice, m_nHitDiceBonus);
}

void CSpecialMonsterDlg::OnChangeCount() {
    if (!m_bReady)
        return;
    // Showing the values may set the count's text again: no second roll.
    m_bReady = false;
    // A refused count is not rolled: ReadValues puts back the last good one, the roll uses that,
    // and UpdateData(FALSE) shows it in the edit again.
    ReadValues();
    RollHitPoints();
    UpdateData(FALSE);
    // Plain true is enough here, since the method returns at the top unless m_bReady was set.
    m_bReady = true;
}

void CSpecialMonsterDlg::OnOK() {
    // The ranges are checked first, then the name is read again, trimmed, into m_strName, so the
    // stored name has no outer spaces. If either step fails, the dialog stays open and this method
    // has written nothing to the leader.
    if (!ReadValues() ||
        !encounters::ReadRequiredName(*this, IDC_SPECIAL_NAME, kNameRequired, m_strName))
        return;
    if (m_pLeader) {
        CUsrLeader& leader = *m_pLeader;
        leader.m_strName = m_strName;
        leader.m_strMonsterType = m_strMonsterType;
        leader.m_strClass = m_strClass;
        leader.m_nNumber = m_nCount;
        // The target array comes first and the list box second, the reverse of ArrayToList in
        // Initialise.
        CLeaderDlg::ListToArray(leader.m_weapons, m_listWeapons);
        CLeaderDlg::ListToArray(leader.m_armor, m_listArmor);
        CLeaderDlg::ListToArray(leader.m_equipment, m_listEquipment);
        CLeaderDlg::ListToArray(leader.m_spells, m_listSpells);
        leader.m_nArmorClass = m_nArmorClass;
        leader.m_nThac0 = m_nThac0;
        leader.m_nHitDice = m_nHitDice;
        leader.m_nHitDiceBonus = m_nHitDiceBonus;
        leader.m_nXp = m_nXP;
        leader.m_nLevel = m_nLevel;
        // The special attacks text shown in the dialog is stored in the leader's m_strDamage.
        // Initialise does not read it back from there.
        leader.m_strDamage = m_strSpecialAttacks;
        leader.m_strTreasureText = m_strTreasureText;
        leader.m_nTreasureGold = m_nTreasureGold;
        leader.m_strHitPoints = m_strHitPoints;
    }
    // Closes directly because the values are already read and checked; CDialog::OnOK would run the
    // whole exchange a second time.
    EndDialog(IDOK);
}

void CSpecialMonsterDlg::OnRButtonDown(UINT flags, CPoint point) {
    OpenRegionHelp(this, m_helpRegions, point);
    CBitmapDialog::OnRButtonDown(flags, point);
}
