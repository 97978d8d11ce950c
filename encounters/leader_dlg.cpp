/*
 * Edits one leader record through a large form. FillControls loads the boxes when the window is
 * shown, numbers and long texts pass through dialog members by DoDataExchange, and OnOK writes
 * them to the record that m_pLeader points to. Armor, equipment and spells live only in their list
 * boxes until OnOK copies them, while the weapon commands work directly on the record's rows. The
 * caller must set m_pLeader before the dialog is shown, for a new leader too, since the handlers
 * write through it.
 */
#include "encounters/leader_dlg.h"

#include "encounters/encounter_ids.h"
#include "encounters/engine/entry_ranges.h"
#include "encounters/required_name.h"
#include "encounters/weapon_row_commands.h"
#include "monsters/dialogs/record_text_check.h"
#include "monsters/dialogs/template_items.h"
#include "platform/ui/app.h"
#include "records/data_store.h"
#include "records/item_catalogue.h"

#include <climits>
#include <utility>

using namespace monsters::layout;

namespace {

// The category box's entries, in the order of encounters::kLeaderCategories,
// and the list a double-clicked item of each goes to. A weapon needs a
// percent only the weapons dialog asks for, so weapon items go nowhere.
enum class Target { spells, armor, equipment, none };
// Pairs the text shown in the category box with the list that receives its items. The catalogue to
// load is not stored here; it is found by the same index in encounters::kLeaderCategories.
struct LeaderCategory {
    const char* entry;
    Target target;
};
// The box's selection indexes this table directly, so entries are added to the box in this order.
// Choosing the fourth entry gives index 3, "Armor, Non-Magic", whose items go to the armor list.
constexpr LeaderCategory kCategoryEntries[] = {
    {"Spells, Wizard", Target::spells}, {"Weapons, Non-Magic", Target::none},
    {"Weapons, Magic", Target::none},   {"Armor, Non-Magic", Target::armor},
    {"Armor, Magic", Target::armor},    {"Equipment, Non-Magic", Target::equipment},
    {"Spells, Priest", Target::spells},
};
// Catches an entry added to one table but not the other. It compares lengths only, so a change of
// order must be made in both by hand.
static_assert(std::size(kCategoryEntries) == encounters::kLeaderCategories.size());

// For a field the user fills by picking from a list; the text can be scrolled and copied but not
// typed over.
DialogItem ReadOnlyEdit(int id, int x, int y, int cx) {
    return Edit(id, x, y, cx, 12, ES_AUTOHSCROLL | ES_READONLY);
}

// Builds the whole form in dialog units. The order of the items is also the order in which Tab
// moves through them, so a new control belongs next to its neighbours on screen.
DialogTemplate LeaderTemplate() {
    DialogTemplate t = Dialog(IDD_LEADER, "Leader (Any \"Special\" Monster)", 470, 340);
    t.items = {
        Label("Enter a Name for this Special Creature", 7, 7, 150),
        Edit(IDC_LEADER_NAME, 7, 17, 150),
        Label("What type of monster is this \"Leader\" ?", 7, 34, 150),
        ReadOnlyEdit(IDC_LEADER_MONSTER_TYPE, 7, 44, 150),
        List(IDC_LEADER_MONSTERS, 7, 58, 150, 82, LBS_SORT),
        Combo(IDC_LEADER_CLASS, 165, 17, 140, true),
        Label("Odds this Monster will be there:", 165, 37, 110),
        Edit(IDC_LEADER_PERCENT, 270, 35, 25),
        Label("%", 298, 37, 8),
        Group("Number Appearing:", 165, 52, 140, 28),
        Edit(IDC_LEADER_MIN, 171, 63, 30),
        Label("to", 205, 65, 10),
        Edit(IDC_LEADER_MAX, 218, 63, 30),
        Label("per", 252, 65, 14),
        Edit(IDC_LEADER_PER_MONSTERS, 268, 63, 30),
        Check(IDC_LEADER_OTHER_LEADER,
              "There is a chance a different leader will appear instead of this one. ", 7, 146,
              300),
        Group("Hit Dice", 315, 7, 148, 28),
        Edit(IDC_LEADER_HIT_DICE, 322, 18, 40),
        Label("+", 367, 20, 8),
        Edit(IDC_LEADER_HIT_DICE_BONUS, 378, 18, 40),
        Group("Level Range", 315, 38, 148, 54),
        Label("1", 360, 48, 20),
        Label("2", 395, 48, 20),
        Label("3", 430, 48, 20),
        Label("From:", 321, 60, 28),
        Edit(IDC_LEADER_LEVEL_FROM1, 350, 58, 30),
        Edit(IDC_LEADER_LEVEL_FROM2, 385, 58, 30),
        Edit(IDC_LEADER_LEVEL_FROM3, 420, 58, 30),
        Label("To:", 321, 76, 28),
        Edit(IDC_LEADER_LEVEL_TO1, 350, 74, 30),
        Edit(IDC_LEADER_LEVEL_TO2, 385, 74, 30),
        Edit(IDC_LEADER_LEVEL_TO3, 420, 74, 30),
        Label("AC (Enter the adjusted AC.):", 315, 99, 100),
        Edit(IDC_LEADER_AC, 420, 97, 40),
        Label("THAC0", 315, 115, 25),
        Edit(IDC_LEADER_THAC0, 345, 113, 35),
        Label("XP", 392, 115, 12),
        Edit(IDC_LEADER_XP, 410, 113, 50),
        Label("Damage, Attack, Etc.", 165, 85, 140),
        TextBox(IDC_LEADER_DAMAGE, 165, 95, 140, 45, ES_WANTRETURN),
        Label("Treasure Desc:", 315, 131, 100),
        TextBox(IDC_LEADER_TREASURE_TEXT, 315, 141, 148, 26, ES_WANTRETURN),
        Label("Treasure Gold:", 315, 174, 55),
        Edit(IDC_LEADER_TREASURE_GOLD, 373, 172, 60),
        Combo(IDC_LEADER_CATEGORY, 7, 174, 130, false),
        List(IDC_LEADER_CATALOG, 7, 190, 130, 122, LBS_SORT),
        Label("Weapons", 145, 190, 60),
        List(IDC_LEADER_WEAPONS, 145, 200, 180, 92, LBS_USETABSTOPS),
        Button(IDC_LEADER_ADD_WEAPON, "Add Weapon", 145, 298, 60),
        Button(IDC_LEADER_REMOVE_WEAPON, "Remove Weapon", 211, 298, 60),
        Label("Armor", 335, 190, 60),
        List(IDC_LEADER_ARMOR, 335, 200, 128, 30),
        Label("Equip", 335, 234, 60),
        List(IDC_LEADER_EQUIPMENT, 335, 244, 128, 30),
        Label("Spells", 335, 278, 60),
        List(IDC_LEADER_SPELLS, 335, 288, 128, 30),
        Button(IDOK, "OK", 355, 321, 50, 14, true),
        Button(IDCANCEL, "Cancel", 413, 321, 50, 14),
    };
    return t;
}

const vyx::DialogTemplateRegistrar kTemplate(LeaderTemplate());

} // namespace

// Wires list, combo and button notices to their methods. No handler is needed for the plain edits,
// because their contents are collected by UpdateData.
CLeaderDlg::CLeaderDlg(CWnd* parent) : CDialog(IDD_LEADER, parent) {
    OnControlNotify(IDC_LEADER_MONSTERS, LBN_DBLCLK, [this] { OnDblclkMonsterList(); });
    OnControlNotify(IDC_LEADER_CATEGORY, CBN_SELCHANGE, [this] { OnSelchangeCategory(); });
    OnControlNotify(IDC_LEADER_CATALOG, LBN_DBLCLK, [this] { OnDblclkCatalog(); });
    OnControlNotify(IDC_LEADER_SPELLS, LBN_DBLCLK, [this] { OnDblclkSpells(); });
    OnControlNotify(IDC_LEADER_EQUIPMENT, LBN_DBLCLK, [this] { OnDblclkEquipment(); });
    OnControlNotify(IDC_LEADER_ARMOR, LBN_DBLCLK, [this] { OnDblclkArmor(); });
    OnCommandId(IDC_LEADER_ADD_WEAPON, [this] { OnAddWeapon(); });
    OnCommandId(IDC_LEADER_REMOVE_WEAPON, [this] { OnRemoveWeapon(); });
}

// Serves both directions: UpdateData(FALSE) shows the members and UpdateData(TRUE) reads and
// checks the edits. Each DDV call must directly follow the DDX of its field, since a failed check
// sends the user back to the control exchanged last. Name, monster type and class are absent
// because FillControls and OnOK handle those controls themselves.
void CLeaderDlg::DoDataExchange(CDataExchange* dx) {
    using namespace encounters;
    CDialog::DoDataExchange(dx);
    // The controls come first so that the list and combo members are attached by the time
    // FillControls uses them.
    DDX_Control(dx, IDC_LEADER_CLASS, m_comboClass);
    DDX_Control(dx, IDC_LEADER_OTHER_LEADER, m_checkOtherLeader);
    DDX_Control(dx, IDC_LEADER_MONSTERS, m_listMonsters);
    DDX_Control(dx, IDC_LEADER_SPELLS, m_listSpells);
    DDX_Control(dx, IDC_LEADER_EQUIPMENT, m_listEquipment);
    DDX_Control(dx, IDC_LEADER_ARMOR, m_listArmor);
    DDX_Control(dx, IDC_LEADER_WEAPONS, m_listWeapons);
    DDX_Control(dx, IDC_LEADER_CATALOG, m_listCatalog);
    DDX_Control(dx, IDC_LEADER_CATEGORY, m_comboCategory);
    DDX_Text(dx, IDC_LEADER_PERCENT, m_nPercent);
    // Only negative odds are refused here; the upper bound is simply the largest int.
    DDV_MinMaxInt(dx, m_nPercent, 0, INT_MAX);
    DDX_Text(dx, IDC_LEADER_MIN, m_nMinAppearing);
    DDV_MinMaxInt(dx, m_nMinAppearing, 0, kLeaderAppearingHigh);
    DDX_Text(dx, IDC_LEADER_MAX, m_nMaxAppearing);
    DDV_MinMaxInt(dx, m_nMaxAppearing, 0, kLeaderAppearingHigh);
    DDX_Text(dx, IDC_LEADER_PER_MONSTERS, m_nPerMonsters);
    DDV_MinMaxInt(dx, m_nPerMonsters, 0, kMaxAppearingHigh);
    DDX_Text(dx, IDC_LEADER_HIT_DICE, m_nHitDice);
    DDV_MinMaxInt(dx, m_nHitDice, 0, kHitDiceHigh);
    DDX_Text(dx, IDC_LEADER_HIT_DICE_BONUS, m_nHitDiceBonus);
    // The bonus may be negative, so a creature of 3-1 hit dice is entered as 3 and -1 despite the
    // "+" label between the fields.
    DDV_MinMaxInt(dx, m_nHitDiceBonus, -kHitDiceBonusHigh, kHitDiceBonusHigh);
    // Pairs each control with the address of its member, so one loop exchanges all six level
    // fields under the same range of 0 to kLevelHigh.
    for (auto [id, level] : {std::pair{IDC_LEADER_LEVEL_FROM1, &m_nLevelFrom1},
                             std::pair{IDC_LEADER_LEVEL_FROM2, &m_nLevelFrom2},
                             std::pair{IDC_LEADER_LEVEL_FROM3, &m_nLevelFrom3},
                             std::pair{IDC_LEADER_LEVEL_TO1, &m_nLevelTo1},
                             std::pair{IDC_LEADER_LEVEL_TO2, &m_nLevelTo2},
                             std::pair{IDC_LEADER_LEVEL_TO3, &m_nLevelTo3}}) {
        DDX_Text(dx, id, *level);
        DDV_MinMaxInt(dx, *level, 0, kLevelHigh);
    }
    DDX_Text(dx, IDC_LEADER_AC, m_nArmorClass);
    DDV_MinMaxInt(dx, m_nArmorClass, kLeaderArmorClassLow, kLeaderArmorClassHigh);
    DDX_Text(dx, IDC_LEADER_THAC0, m_nThac0);
    DDV_MinMaxInt(dx, m_nThac0, 0, kThac0High);
    DDX_Text(dx, IDC_LEADER_XP, m_nXp);
    DDV_MinMaxInt(dx, m_nXp, 0, kLeaderXpHigh);
    DDX_Text(dx, IDC_LEADER_DAMAGE, m_strDamage);
    DDV_RecordText(dx, m_strDamage);
    DDX_Text(dx, IDC_LEADER_TREASURE_TEXT, m_strTreasureText);
    DDV_RecordText(dx, m_strTreasureText);
    DDX_Text(dx, IDC_LEADER_TREASURE_GOLD, m_nTreasureGold);
    DDV_MinMaxInt(dx, m_nTreasureGold, 0, kLeaderGoldHigh);
}

// FillControls puts numbers and long texts into members only, so UpdateData(FALSE) must come after
// it to make them visible. Nothing is to be loaded when the notice says the window is being
// hidden.
void CLeaderDlg::OnShowWindow(BOOL show, UINT status) {
    CDialog::OnShowWindow(show, status);
    if (!show)
        return;
    FillControls();
    UpdateData(FALSE);
}

// Fills the choice lists in every case, then the leader's own values when m_bEditing is set. For a
// new leader the members keep the values they already had, and the caller's UpdateData(FALSE)
// shows those.
void CLeaderDlg::FillControls() {
    CWaitCursor wait;
    // A row's line holds a tab between weapons and percent; this stop lines the percents up in a
    // column.
    m_listWeapons.SetTabStops(encounters::kWeaponRowTabStop);
    m_comboCategory.ResetContent();
    for (const LeaderCategory& category : kCategoryEntries)
        m_comboCategory.AddString(category.entry);
    m_comboClass.ResetContent();
    for (const char* leaderClass : encounters::kLeaderClasses)
        m_comboClass.AddString(leaderClass);
    {
        // The inner block ends the file list's life as soon as its names have been added to the
        // box.
        CFileList monsters(CFileList::kCatalogueMonsters);
        for (const CString& name : monsters.GetNames())
            m_listMonsters.AddString(name);
    }
    // No longer than the special monster it makes may be named.
    if (auto* name = dynamic_cast<CEdit*>(GetDlgItem(IDC_LEADER_NAME)))
        name->LimitText(encounters::kLeaderNameLength);
    if (m_bEditing) {
        const CLeader& leader = *m_pLeader;
        // These three are set on the controls directly because DoDataExchange does not carry them;
        // the numbers below go to members instead.
        SetDlgItemText(IDC_LEADER_NAME, leader.m_strName);
        SetDlgItemText(IDC_LEADER_MONSTER_TYPE, leader.m_strMonsterType);
        m_comboClass.SetWindowText(leader.m_strClass);
        m_nPercent = leader.m_nPercent;
        m_nMinAppearing = leader.m_nMinAppearing;
        m_nMaxAppearing = leader.m_nMaxAppearing;
        m_nPerMonsters = leader.m_nPerMonsters;
        m_checkOtherLeader.SetCheck(leader.m_bMayBeReplaced ? 1 : 0);
        // The lines come from the record's weapon rows, the same rows the add and remove commands
        // receive.
        encounters::FillWeaponRowList(m_listWeapons, m_pLeader->WeaponRows());
        ArrayToList(m_listArmor, leader.m_armor);
        ArrayToList(m_listEquipment, leader.m_equipment);
        ArrayToList(m_listSpells, leader.m_spells);
        m_nArmorClass = leader.m_nArmorClass;
        m_nThac0 = leader.m_nThac0;
        m_nHitDice = leader.m_nHitDice;
        m_nHitDiceBonus = leader.m_nHitDiceBonus;
        m_nXp = leader.m_nXp;
        m_nLevelFrom1 = leader.m_nLevelFrom1;
        m_nLevelTo1 = leader.m_nLevelTo1;
        m_nLevelFrom2 = leader.m_nLevelFrom2;
        m_nLevelTo2 = leader.m_nLevelTo2;
        m_nLevelFrom3 = leader.m_nLevelFrom3;
        m_nLevelTo3 = leader.m_nLevelTo3;
        m_strDamage = leader.m_strDamage;
        m_strTreasureText = leader.m_strTreasureText;
        m_nTreasureGold = leader.m_nTreasureGold;
    }
}

// Copies the picked name to the record and to the read-only edit. The edit must be set too,
// because OnOK takes the type from there and writes it over the record's value.
void CLeaderDlg::OnDblclkMonsterList() {
    const int selected = m_listMonsters.GetCurSel();
    if (selected == LB_ERR)
        return;
    m_listMonsters.GetText(selected, m_pLeader->m_strMonsterType);
    SetDlgItemText(IDC_LEADER_MONSTER_TYPE, m_pLeader->m_strMonsterType);
}

// Replaces the catalogue list with the items of the chosen category. The catalogue is a local that
// ends with this call, so the box holds only names, and OnDblclkCatalog works from those names and
// the category index.
void CLeaderDlg::OnSelchangeCategory() {
    const int index = m_comboCategory.GetCurSel();
    // With no selection the index is CB_ERR, which is negative, so this test also covers that case
    // before the index is used on the tables.
    if (index < 0 || index >= static_cast<int>(std::size(kCategoryEntries)))
        return;
    CWaitCursor wait;
    CIDRay catalogue;
    catalogue.LoadCategory(encounters::kLeaderCategories[static_cast<std::size_t>(index)], FALSE);
    // Clears the previous category's items; the box must show one category only, since
    // OnDblclkCatalog judges an item by the category selected now.
    m_listCatalog.ResetContent();
    for (CObject* object : catalogue.m_items)
        m_listCatalog.AddString(static_cast<const CID*>(object)->GetName());
    UpdateData(TRUE);
}

// Adds the double-clicked item's name to the list its category points to. The record is not
// changed until OnOK. There is no test for an item already present, so double-clicking a spell
// twice gives two lines, which allows for several of the same thing.
void CLeaderDlg::OnDblclkCatalog() {
    const int index = m_comboCategory.GetCurSel();
    const int selected = m_listCatalog.GetCurSel();
    if (index < 0 || index >= static_cast<int>(std::size(kCategoryEntries)) || selected == LB_ERR)
        return;
    CListBox* target = nullptr;
    switch (kCategoryEntries[index].target) {
    case Target::spells:
        target = &m_listSpells;
        break;
    case Target::armor:
        target = &m_listArmor;
        break;
    case Target::equipment:
        target = &m_listEquipment;
        break;
    // Returning here means the pointer is set whenever the code below the switch is reached.
    case Target::none:
        return;
    }
    CString item;
    m_listCatalog.GetText(selected, item);
    target->AddString(item);
    UpdateData(TRUE);
}

// Shared by the three double-click handlers below. Only the box loses the line; the record's array
// follows when OnOK rebuilds it from the box.
void CLeaderDlg::DeleteSelectedLine(CListBox& list) {
    const int selected = list.GetCurSel();
    if (selected != LB_ERR)
        list.DeleteString(static_cast<UINT>(selected));
}

void CLeaderDlg::OnDblclkSpells() {
    DeleteSelectedLine(m_listSpells);
}

void CLeaderDlg::OnDblclkEquipment() {
    DeleteSelectedLine(m_listEquipment);
}

void CLeaderDlg::OnDblclkArmor() {
    DeleteSelectedLine(m_listArmor);
}

// Hands over the record's own lists through WeaponRows, together with the box that displays them.
// OnOK therefore has no weapon list to copy, unlike armor, equipment and spells.
void CLeaderDlg::OnAddWeapon() {
    encounters::AddWeaponRow(this, m_listWeapons, m_pLeader->WeaponRows());
}

// Takes the row out by way of the line selected in the box, so box and rows have to show the same
// data.
void CLeaderDlg::OnRemoveWeapon() {
    encounters::DeleteSelectedWeaponRow(m_listWeapons, m_pLeader->WeaponRows());
}

// Replaces the array's contents with the box's lines, top to bottom. Emptying it first is what
// makes lines deleted in the box disappear from the record; an empty box leaves an empty array.
void CLeaderDlg::ListToArray(CStringArray& array, const CListBox& list) {
    array.RemoveAll();
    for (int line = 0; line < list.GetCount(); ++line) {
        CString text;
        list.GetText(line, text);
        array.Add(text);
    }
}

void CLeaderDlg::ArrayToList(CListBox& list, const CStringArray& array) {
    for (const CString& text : array)
        list.AddString(text);
}

// Checks everything before it writes anything: first the exchanged fields, then the required name,
// then the monster type and class. Any failure returns with the dialog still open and none of the
// assignments below made.
void CLeaderDlg::OnOK() {
    if (!UpdateData(TRUE))
        return;
    CString name;
    if (!encounters::ReadRequiredName(*this, IDC_LEADER_NAME,
                                      "A Leader name is required.  Please enter a leader name.",
                                      name))
        return;
    // Both texts go to locals first, so a failure on the class cannot leave the record with a new
    // monster type alone.
    CString monsterType, className;
    if (!ReadTypedText(GetDlgItem(IDC_LEADER_MONSTER_TYPE), monsterType) ||
        !ReadTypedText(&m_comboClass, className))
        return;
    CLeader& leader = *m_pLeader;
    leader.m_strName = name;
    leader.m_strMonsterType = monsterType;
    leader.m_strClass = className;
    leader.m_nPercent = m_nPercent;
    leader.m_nMinAppearing = m_nMinAppearing;
    leader.m_nMaxAppearing = m_nMaxAppearing;
    leader.m_nPerMonsters = m_nPerMonsters;
    // Stores plain 0 or 1 whatever nonzero state the check box reports.
    leader.m_bMayBeReplaced = m_checkOtherLeader.GetCheck() ? 1 : 0;
    ListToArray(leader.m_armor, m_listArmor);
    ListToArray(leader.m_equipment, m_listEquipment);
    ListToArray(leader.m_spells, m_listSpells);
    leader.m_nArmorClass = m_nArmorClass;
    leader.m_nThac0 = m_nThac0;
    leader.m_nHitDice = m_nHitDice;
    leader.m_nHitDiceBonus = m_nHitDiceBonus;
    leader.m_nXp = m_nXp;
    leader.m_nLevelFrom1 = m_nLevelFrom1;
    leader.m_nLevelTo1 = m_nLevelTo1;
    leader.m_nLevelFrom2 = m_nLevelFrom2;
    leader.m_nLevelTo2 = m_nLevelTo2;
    leader.m_nLevelFrom3 = m_nLevelFrom3;
    leader.m_nLevelTo3 = m_nLevelTo3;
    leader.m_strDamage = m_strDamage;
    leader.m_strTreasureText = m_strTreasureText;
    leader.m_nTreasureGold = m_nTreasureGold;
    // Closes directly instead of calling CDialog::OnOK, which would run the exchange and its
    // checks a second time.
    EndDialog(IDOK);
}
