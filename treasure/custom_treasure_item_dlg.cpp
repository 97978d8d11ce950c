/*
 * Edits the values of one custom item in a dialog whose template is built in code. OnInitDialog
 * fills the combo boxes and then either loads the editor's chosen record or sets the values of a
 * new item; OnShowWindow afterwards disables the groups of fields that do not suit the category.
 * The worn and container choices switch groups on and off, and a second small dialog asks for a
 * container's capacity. Plain values travel through DoDataExchange, while check boxes and combo
 * boxes mostly travel as a CCustomItemChoices. OK checks everything before it writes to records
 * that belong to the editor dialog.
 */
#include "treasure/custom_treasure_item_dlg.h"

#include "platform/core/message_box.h"
#include "platform/ui/control_cast.h"
#include "platform/ui/dc.h"
#include "platform/ui/help_engine.h"
#include "records/catalogue_item.h"
#include "treasure/custom_item_editor_dlg.h"

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kTab = kChild | WS_TABSTOP;
constexpr DWORD kField = kTab | WS_BORDER | ES_AUTOHSCROLL;
// UDS_AUTOBUDDY ties a spin button to the control just before it in the template, so each one must
// be added straight after its edit field. UDS_SETBUDDYINT then writes the number into that field.
constexpr DWORD kSpin = kChild | UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS;
constexpr DWORD kCheck = kTab | BS_AUTOCHECKBOX;
constexpr DWORD kRadio = kTab | BS_AUTORADIOBUTTON;
constexpr DWORD kCombo = kTab | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL;

// The ids have gaps, so an entry's position is not its id: "Chain" is entry 10 but has id 12. The
// order matters too, because SelectString takes the first entry that begins with the text:
// "Fauchard" must stand before "Fauchard fork", and "Glaive" before "Glaive guisarme".
constexpr WeaponGroupEntry kWeaponGroups[] = {
    {"None", 0},
    {"Arquebus", 1},
    {"Battle Axe", 2},
    {"Belaying pin", 3},
    {"Blowgun", 4},
    {"Bolas", 5},
    {"Short bow", 6},
    {"Long bow", 7},
    {"Composite short bow", 8},
    {"Composite long bow", 9},
    {"Chain", 12},
    {"Club", 13},
    {"Hand crossbow", 14},
    // The catalogue's ids: light 15, heavy 16.
    {"Light crossbow", 15},
    {"Heavy crossbow", 16},
    {"Dagger or dirk", 17},
    {"Dart", 21},
    {"Footman's flail", 22},
    {"Footman's mace", 23},
    {"Footman's pick", 24},
    {"Gaff hook", 25},
    {"Hand or throwing axe", 26},
    {"Harpoon", 27},
    {"Horseman's flail", 28},
    {"Horseman's mace", 29},
    {"Horseman's pick", 30},
    {"Javelin", 31},
    {"Knife", 33},
    {"Heavy horse lance", 36},
    {"Light horse lance", 37},
    {"Medium horse lance", 39},
    {"Lasso", 40},
    {"Main gauche", 41},
    {"Mancatcher", 42},
    {"Morningstar", 43},
    {"Net", 44},
    {"Awl pike", 45},
    {"Bardiche", 46},
    {"Bec de corbin", 47},
    {"Bill guisarme", 48},
    {"Fauchard", 49},
    {"Fauchard fork", 50},
    {"Glaive", 51},
    {"Glaive guisarme", 52},
    {"Guisarme", 53},
    {"Guisarme voulge", 54},
    {"Halberd", 55},
    {"Fauchard hook", 56},
    {"Lucern hammer", 57},
    {"Military fork", 58},
    {"Partisan", 59},
    {"Ranseur", 60},
    {"Spetum", 61},
    {"Voulge", 62},
    {"Quarterstaff", 63},
    {"Sap", 64},
    {"Scourge", 65},
    {"Sickle", 66},
    {"Sling", 67},
    {"Spear", 68},
    {"Staff sling", 71},
    {"Stiletto", 73},
    {"Bastard sword", 74},
    {"Broad sword", 75},
    {"Claymore", 76},
    {"Cutlass", 77},
    {"Drusus", 78},
    {"Falchion", 79},
    {"Khopesh", 80},
    {"Long sword", 81},
    {"Rapier", 82},
    {"Sabre", 83},
    {"Scimitar", 84},
    {"Short sword", 85},
    {"Two handed sword", 86},
    {"Trident", 87},
    {"Warhammer", 88},
    {"Whip", 89},
};

const char* const kMoneyTypes[] = {"gp", "sp", "cp", "ep", "pp"};
const char* const kArmorTypes[] = {"None", "Armor", "Helmet", "Shield", "Bracer"};
const char* const kWeaponSizes[] = {"S", "M", "L"};
// "P" must stand before "P/B" and "P/S": SelectString matches beginnings, and would otherwise pick
// one of those for "P".
const char* const kWeaponTypes[] = {"P", "S", "B", "P/B", "P/S"};
const char* const kEquipmentGroups[] = {"Clothing", "Transport", "Animal",    "Tack",
                                        "Food",     "Services",  "Household", "Misc"};

// The groups of fields that are enabled and disabled together.
constexpr int kEquipmentGroupIds[] = {2080, IDC_ITEM_EQUIP_GROUP};
// A group names the label and spin button along with the field, here 1985 and 1974, so that the
// whole row greys together.
constexpr int kArmorClassIds[] = {1985, IDC_ITEM_ARMOR_CLASS, 1974};
constexpr int kAcAdjustIds[] = {1986, 1816, 1962};
// The fields for the number of hands (1987, 1967, 2099) are in none of these groups, so they stay
// enabled whatever the category.
constexpr int kWeaponIds[] = {1983, 2008, 1951, 1984, 1969, 2083, 1970, 2082, 1968,
                              1936, 1937, 2000, 2091, 2086, 2084, 1992, 1994, 1996,
                              1964, 2001, 2090, 2089, 2085, 1993, 1995, 1997, 1973};
constexpr int kExperienceIds[] = {1978, IDC_ITEM_XP};
constexpr int kHitAndDamageIds[] = {1979, 2006, 2007, 1980, 1814, 1961};
constexpr int kSavingThrowIds[] = {1977, 2075, 2076, 2077, 2078, 2079, 1815, 2018,
                                   2020, 2022, 2024, 1963, 2019, 2021, 2023, 2025};
constexpr int kAbilityIds[] = {2097, 2093, 1989, 2003, 2004, 2005, 2010, 2016, 1947, 2037, 2026,
                               2028, 2030, 2032, 2034, 1965, 2038, 2027, 2029, 2031, 2033, 2035};
constexpr int kCostIds[] = {1991, IDC_ITEM_COST, IDC_ITEM_MONEY};
constexpr int kArmorTypeIds[] = {1982, IDC_ITEM_ARMOR_TYPE};
constexpr int kWornAsIds[] = {2051, 2052, 2053, 2054};

// Template rows: a label and its field, with a spin button when `spin` is given.
struct TemplateWriter {
    // Refers to the vector of the template being built, so a writer must not outlive that
    // template.
    std::vector<DialogItem>& items;
    // Placed two units below the row's top, so that text 9 units high lines up with a field 12
    // units high.
    void Label(int id, const char* text, int x, int y, int cx) {
        items.push_back({id, "STATIC", text, x, y + 2, cx, 9, kChild});
    }
    // A label whose text takes two lines, ending where a one-line label
    // beside the same row would.
    void TwoLineLabel(int id, const char* text, int x, int y, int cx) {
        // For a row at 84 the label runs from 78 to 95, and a one-line label there would end at 84
        // + 2 + 9, also 95.
        items.push_back({id, "STATIC", text, x, y - 6, cx, 17, kChild});
    }
    void Edit(int id, int x, int y, int cx, DWORD extra = 0) {
        items.push_back({id, "EDIT", "", x, y, cx, 12, kField | extra});
    }
    void Spin(int id, int x, int y) {
        items.push_back({id, "msctls_updown32", "", x, y, 8, 12, kSpin});
    }
    // The field starts where the label's width ends and the spin button where the field ends:
    // "Armor Class:" at 7 with width 60 puts the field at 67 and, 24 units on, the spin button at
    // 91. A `spin` of 0 means none. The spin button has to follow the edit directly to become its
    // partner.
    void Field(int label, const char* text, int labelX, int labelWidth, int id, int y, int cx,
               int spin = 0) {
        Label(label, text, labelX, y, labelWidth);
        Edit(id, labelX + labelWidth, y, cx);
        if (spin)
            Spin(spin, labelX + labelWidth + cx, y);
    }
    // The height of 80 includes the list that drops down, not just the closed box.
    void Combo(int label, const char* text, int labelX, int labelWidth, int id, int y, int cx,
               DWORD style = kCombo) {
        Label(label, text, labelX, y, labelWidth);
        items.push_back({id, "COMBOBOX", "", labelX + labelWidth, y, cx, 80, style});
    }
    void Button(int id, const char* text, int x, int y, int cx, DWORD style) {
        items.push_back({id, "BUTTON", text, x, y, cx, 10, style});
    }
};

// Rows are added in the order Tab will visit them, which is also the order that ties spin buttons
// to fields and radio buttons to groups. Moving a row can therefore change behaviour as well as
// looks.
DialogTemplate MakeItemTemplate() {
    DialogTemplate dialog{IDD_CUSTOM_TREASURE_ITEM,
                          "Custom Treasure Item",
                          0,
                          0,
                          394,
                          268,
                          WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER,
                          "MS Sans Serif",
                          8,
                          {}};
    TemplateWriter t{dialog.items};
    // The item as a whole.
    t.Field(1998, "Name:", 7, 45, IDC_CUSTOM_ITEM_NAME, 7, 80);
    t.Field(1981, "Weight (lbs):", 7, 45, IDC_ITEM_WEIGHT, 22, 30);
    t.Field(1991, "Cost:", 7, 45, IDC_ITEM_COST, 37, 36);
    // CBS_DROPDOWNLIST allows no typing, so the money type is one of the listed texts.
    dialog.items.push_back(
        {IDC_ITEM_MONEY, "COMBOBOX", "", 90, 37, 35, 70, kTab | WS_VSCROLL | CBS_DROPDOWNLIST});
    // CBS_SORT puts the groups in alphabetical order, so an index here does not match
    // kEquipmentGroups; the choice is handled by its text.
    t.Combo(2080, "Equipment Group:", 7, 60, IDC_ITEM_EQUIP_GROUP, 52, 65, kCombo | CBS_SORT);
    t.Field(1985, "Armor Class:", 7, 60, IDC_ITEM_ARMOR_CLASS, 67, 24, 1974);
    t.Combo(1982, "Armor Type:", 7, 60, IDC_ITEM_ARMOR_TYPE, 82, 65);
    t.Field(1986, "AC Adjustment:", 7, 60, 1816, 97, 24, 1962);
    t.Field(1990, "# in Package:", 7, 60, 1972, 112, 24);
    t.Combo(2081, "Units:", 7, 60, 1005, 127, 65);
    t.Field(1979, "To Hit Adjustment:", 7, 80, IDC_ITEM_TO_HIT, 142, 24, 2007);
    t.Field(1980, "To Damage Adjustment:", 7, 80, 1814, 157, 24, 1961);
    t.Field(1978, "XP Value:", 7, 80, IDC_ITEM_XP, 172, 36);

    // Abilities and saving throws.
    dialog.items.push_back(
        {2097, "BUTTON", "Ability Ratings", 138, 3, 130, 65, kChild | BS_GROUPBOX});
    t.Field(1989, "STR:", 143, 20, 1947, 13, 20, 1965);
    t.Label(2093, "/", 193, 13, 6);
    t.Edit(2037, 200, 13, 22);
    t.Spin(2038, 222, 13);
    t.Field(2003, "DEX :", 143, 20, 2026, 26, 20, 2027);
    t.Field(2004, "CON:", 205, 20, 2028, 26, 20, 2029);
    t.Field(2005, "INT:", 143, 20, 2030, 39, 20, 2031);
    t.Field(2010, "WIS:", 205, 20, 2032, 39, 20, 2033);
    t.Field(2016, "CHA :", 143, 20, 2034, 52, 20, 2035);
    dialog.items.push_back(
        {1977, "BUTTON", "Saving Throw Adjustments", 138, 70, 130, 84, kChild | BS_GROUPBOX});
    t.TwoLineLabel(2075, "Paralization, Poison, or Death Magic:", 142, 84, 92);
    t.Edit(1815, 234, 84, 22);
    t.Spin(1963, 256, 84);
    t.Field(2076, "Rod,Staff or Wand:", 142, 92, 2018, 98, 22, 2019);
    t.Field(2077, "Petrification or Polymorph:", 142, 92, 2020, 112, 22, 2021);
    t.Field(2078, "Spell:", 142, 92, IDC_ITEM_SAVE_SPELL, 126, 22, 2023);
    t.Field(2079, "Breath Weapon:", 142, 92, IDC_ITEM_SAVE_BREATH, 140, 22, 2025);
    t.Label(2096, "Description (Help Text):", 138, 157, 130);
    dialog.items.push_back({IDC_ITEM_DESCRIPTION, "EDIT", "", 138, 168, 130, 46,
                            kTab | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_WANTRETURN});

    // Weapon data, wearing.
    t.Button(IDC_ITEM_MISSILE, "&Missile Weapon", 275, 7, 70, kCheck);
    t.Button(IDC_ITEM_MELEE, "M&elee Weapon", 275, 19, 70, kCheck);
    t.Field(1987, "# Hands needed:", 275, 60, 1967, 31, 20, 2099);
    t.Combo(1984, "Weapon Type:", 275, 50, IDC_ITEM_WEAPON_TYPE, 46, 40);
    t.Combo(2082, "Weapon Size:", 275, 50, IDC_ITEM_WEAPON_SIZE, 61, 40);
    t.Combo(2083, "Weapon Group:", 275, 56, IDC_ITEM_WEAPON_GROUP, 76, 60,
            kTab | WS_VSCROLL | CBS_DROPDOWN);
    t.Field(1983, "Speed Factor:", 275, 50, 2008, 91, 20, 1951);
    t.Label(2000, "Damage S-M:", 275, 106, 112);
    t.Field(2091, "#", 275, 6, 1992, 117, 14);
    t.Field(2086, "d", 297, 6, 1994, 117, 14);
    t.Field(2084, "+/-", 319, 12, 1996, 117, 16, 1964);
    t.Label(2001, "Damage L:", 275, 131, 112);
    t.Field(2090, "#", 275, 6, 1993, 142, 14);
    t.Field(2089, "d", 297, 6, 1995, 142, 14);
    t.Field(2085, "+/-", 319, 12, 1997, 142, 16, 1973);
    t.Label(IDC_STATIC, "Can this item be worn?", 275, 157, 112);
    // WS_GROUP starts a new radio group here, and the next one starts at the container's No.
    // Without it, choosing Yes for one question would clear the answer to the other. DDX_Radio
    // also counts from this button: 0 for No, 1 for Yes.
    t.Button(IDC_ITEM_WORN_NO, "No", 280, 169, 30, kRadio | WS_GROUP);
    t.Button(IDC_ITEM_WORN_YES, "Yes", 315, 169, 30, kRadio);
    t.Button(2051, "as a Robe?", 280, 181, 52, kCheck);
    t.Button(2052, "as Gloves?", 333, 181, 55, kCheck);
    t.Button(2053, "as Shoes or Boots?", 280, 193, 80, kCheck);
    t.Button(2054, "as a Hat or Helmet?", 280, 205, 80, kCheck);

    // Containers.
    t.TwoLineLabel(2094, "Check the containers this item can be placed in:", 7, 190, 128);
    t.Button(2045, "Knife Sheath", 7, 203, 60, kCheck);
    t.Button(2046, "Scabbard", 70, 203, 60, kCheck);
    t.Button(2047, "Bolt case", 7, 215, 60, kCheck);
    t.Button(2048, "Quiver", 70, 215, 60, kCheck);
    t.Button(2049, "Boot or Shoe", 7, 227, 60, kCheck);
    t.Button(2050, "Hat or Helmet", 70, 227, 60, kCheck);
    t.Label(2113, "Can this item be used as a container?", 138, 218, 130);
    t.Button(IDC_ITEM_CONTAINER_NO, "No", 143, 231, 30, kRadio | WS_GROUP);
    t.Button(IDC_ITEM_CONTAINER_YES, "Yes", 178, 231, 30, kRadio);
    dialog.items.push_back({IDC_ITEM_CAPACITY, "BUTTON", "&Capacity...", 213, 229, 55, 14, kTab});
    // Kept from the catalogue's own editor, never shown.
    dialog.items.push_back({IDC_STATIC, "STATIC", "Help ID:", 7, 250, 30, 9, WS_CHILD});
    // Hidden, but DoDataExchange ties 2039 to m_nHelpId, so the field must exist; it carries the
    // loaded value through to OK.
    dialog.items.push_back({2039, "EDIT", "", 40, 248, 30, 12, WS_CHILD | WS_BORDER});
    dialog.items.push_back(
        {IDOK, "BUTTON", "OK", 280, 247, 50, 14, kTab | BS_DEFPUSHBUTTON | WS_GROUP});
    dialog.items.push_back({IDCANCEL, "BUTTON", "Cancel", 337, 247, 50, 14, kTab});
    // The package count and the units start disabled, and since no group of ids names them,
    // nothing here enables them later.
    for (DialogItem& item : dialog.items)
        if (item.id == 1972 || item.id == 1990 || item.id == 1005 || item.id == 2081)
            item.style |= WS_DISABLED;
    return dialog;
}

// Built and registered during static initialisation, so the template is there before a dialog asks
// for it by id.
vyx::DialogTemplateRegistrar itemTemplate(MakeItemTemplate());

vyx::DialogTemplateRegistrar capacityTemplate(
    {IDD_CONTAINER_CAPACITY,
     "Container Capacity",
     0,
     0,
     228,
     153,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER,
     "MS Sans Serif",
     8,
     {
         {IDC_STATIC, "STATIC", "Enter this items stowage Capacity in pounds:", 10, 12, 150, 9,
          kChild},
         {IDC_CAPACITY_POUNDS, "EDIT", "", 162, 10, 50, 12, kField},
         {2101, "STATIC", "Check if this container can hold the following:", 10, 34, 200, 9,
          kChild},
         {IDC_CAPACITY_ARROWS, "BUTTON", "&Arrows", 20, 48, 80, 10, kCheck},
         {IDC_CAPACITY_KNIFE, "BUTTON", "&Knife", 20, 62, 80, 10, kCheck},
         {IDC_CAPACITY_QUARREL, "BUTTON", "&Quarrel", 20, 76, 80, 10, kCheck},
         {IDC_CAPACITY_SWORD, "BUTTON", "&Sword", 20, 90, 80, 10, kCheck},
         {IDC_CAPACITY_BOOT, "BUTTON", "The same items as a &boot", 20, 104, 190, 10, kCheck},
         {IDC_CAPACITY_HAT, "BUTTON", "The same items as a &hat.", 20, 118, 190, 10, kCheck},
         {IDOK, "BUTTON", "OK", 111, 134, 50, 14, kTab | BS_DEFPUSHBUTTON},
         {IDCANCEL, "BUTTON", "Cancel", 168, 134, 50, 14, kTab},
     }});

} // namespace

// The table is static, so the returned span stays valid for the whole run.
std::span<const WeaponGroupEntry> WeaponGroups() {
    return kWeaponGroups;
}

// The category and the magical flag are fixed for the life of the dialog; the rules for which
// fields are enabled depend on them.
CCustomTreasureItemDlg::CCustomTreasureItemDlg(int nCategory, int nMagical, CWnd* pParent)
    : CDialog(IDD_CUSTOM_TREASURE_ITEM, pParent) {
    m_nCategory = nCategory;
    m_nMagical = nMagical;
    OnCommandId(IDC_ITEM_CONTAINER_NO, [this] { OnContainerNo(); });
    OnCommandId(IDC_ITEM_CONTAINER_YES, [this] { OnContainerYes(); });
    OnCommandId(IDC_ITEM_CAPACITY, [this] { OnCapacity(); });
    OnCommandId(IDC_ITEM_WORN_NO, [this] { OnWornNo(); });
    OnCommandId(IDC_ITEM_WORN_YES, [this] { OnWornYes(); });
}

void CCustomTreasureItemDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    // Ties the control members to their windows. This happens in the first exchange, so before
    // CDialog::OnInitDialog has run the members cannot be used.
    const std::pair<int, CWnd*> controls[] = {
        {2099, &m_spinHands},        {IDC_ITEM_EQUIP_GROUP, &m_comboEquipGroup},
        {1969, &m_comboWeaponType},  {2038, &m_spinStrPercent},
        {1970, &m_comboWeaponGroup}, {2035, &m_spinCha},
        {2029, &m_spinCon},          {2027, &m_spinDex},
        {2031, &m_spinInt},          {2033, &m_spinWis},
        {1965, &m_spinStr},          {IDC_ITEM_MONEY, &m_comboMoney},
        {2025, &m_spinSaveBreath},   {2023, &m_spinSaveSpell},
        {2021, &m_spinSavePetrify},  {2019, &m_spinSaveRod},
        {1963, &m_spinSaveParalyze}, {1951, &m_spinSpeed},
        {1961, &m_spinToDamage},     {1964, &m_spinDamageSmBonus},
        {1973, &m_spinDamageLBonus}, {1974, &m_spinArmorClass},
        {1962, &m_spinAcAdjust},     {2007, &m_spinToHit},
        {1968, &m_comboWeaponSize},  {IDC_ITEM_ARMOR_TYPE, &m_comboArmorType},
    };
    for (const auto& [id, control] : controls)
        DDX_Control(dx, id, *control);
    // The tables pair a control id with a pointer to a member of CCustomItemValues, which this
    // dialog inherits, so a new number needs one row here. Disabled fields are exchanged as well:
    // greying a field does not keep its value from being read at OK.
    const std::pair<int, int CCustomItemValues::*> numbers[] = {
        {IDC_ITEM_XP, &CCustomItemValues::m_nXpValue},
        {IDC_ITEM_ARMOR_CLASS, &CCustomItemValues::m_nArmorClass},
        {1816, &CCustomItemValues::m_nAcAdjust},
        {1967, &CCustomItemValues::m_nHands},
        {1995, &CCustomItemValues::m_nDamageLSides},
        {1993, &CCustomItemValues::m_nDamageLCount},
        {1997, &CCustomItemValues::m_nDamageLBonus},
        {1972, &CCustomItemValues::m_nInPackage},
        {1994, &CCustomItemValues::m_nDamageSmSides},
        {1992, &CCustomItemValues::m_nDamageSmCount},
        {1996, &CCustomItemValues::m_nDamageSmBonus},
        {2008, &CCustomItemValues::m_nSpeed},
        {1814, &CCustomItemValues::m_nToDamage},
        {IDC_ITEM_TO_HIT, &CCustomItemValues::m_nToHit},
        {IDC_ITEM_COST, &CCustomItemValues::m_nCost},
    };
    for (const auto& [id, member] : numbers)
        DDX_Text(dx, id, this->*member);
    DDX_Text(dx, IDC_ITEM_WEIGHT, m_fWeight);
    DDX_Text(dx, IDC_ITEM_DESCRIPTION, m_strDescription);
    // A DDV check applies to the control exchanged last, so it has to follow its DDX_Text
    // directly.
    DDV_MaxChars(dx, m_strDescription, 10000);
    const std::pair<int, int CCustomItemValues::*> more[] = {
        {1815, &CCustomItemValues::m_nSaveParalyze},
        {2018, &CCustomItemValues::m_nSaveRod},
        {2020, &CCustomItemValues::m_nSavePetrify},
        {IDC_ITEM_SAVE_SPELL, &CCustomItemValues::m_nSaveSpell},
        {IDC_ITEM_SAVE_BREATH, &CCustomItemValues::m_nSaveBreath},
    };
    for (const auto& [id, member] : more)
        DDX_Text(dx, id, this->*member);
    DDX_Text(dx, IDC_CUSTOM_ITEM_NAME, m_strName);
    DDV_MaxChars(dx, m_strName, 39);
    const std::pair<int, int CCustomItemValues::*> abilities[] = {
        {2028, &CCustomItemValues::m_nCon},        {2026, &CCustomItemValues::m_nDex},
        {2034, &CCustomItemValues::m_nCha},        {2030, &CCustomItemValues::m_nInt},
        {1947, &CCustomItemValues::m_nStr},        {2032, &CCustomItemValues::m_nWis},
        {2037, &CCustomItemValues::m_nStrPercent}, {2039, &CCustomItemValues::m_nHelpId},
    };
    for (const auto& [id, member] : abilities)
        DDX_Text(dx, id, this->*member);
    // 0 is No and 1 is Yes; with neither chosen the value is -1, which is why OnShowWindow tests
    // for less than 1.
    DDX_Radio(dx, IDC_ITEM_CONTAINER_NO, m_nContainer);
    DDX_Radio(dx, IDC_ITEM_WORN_NO, m_nWorn);
    const std::pair<int, int CCustomItemValues::*> checks[] = {
        {2049, &CCustomItemValues::m_bFitsBoot},     {2047, &CCustomItemValues::m_bFitsBoltCase},
        {2050, &CCustomItemValues::m_bFitsHat},      {2048, &CCustomItemValues::m_bFitsQuiver},
        {2046, &CCustomItemValues::m_bFitsScabbard}, {2045, &CCustomItemValues::m_bFitsKnifeSheath},
    };
    for (const auto& [id, member] : checks)
        DDX_Check(dx, id, this->*member);
}

// Also false when no editor owns the dialog, so callers may read m_pOwner freely once this is
// true.
bool CCustomTreasureItemDlg::IsEditing() const {
    return m_pOwner && m_pOwner->m_bEditing == 1;
}

BOOL CCustomTreasureItemDlg::OnInitDialog() {
    // The template's own lists.
    for (const char* money : kMoneyTypes)
        vyx::ControlCast<CComboBox>(GetDlgItem(IDC_ITEM_MONEY))->AddString(money);
    // Filled through GetDlgItem because m_comboArmorType and the other members are not tied to
    // their windows until CDialog::OnInitDialog below runs the first exchange.
    for (const char* type : kArmorTypes)
        vyx::ControlCast<CComboBox>(GetDlgItem(IDC_ITEM_ARMOR_TYPE))->AddString(type);
    for (const char* size : kWeaponSizes)
        vyx::ControlCast<CComboBox>(GetDlgItem(IDC_ITEM_WEAPON_SIZE))->AddString(size);
    CDialog::OnInitDialog();
    // Null when the parent is not the editor; the dialog then works on values alone and OK stores
    // nothing.
    m_pOwner = dynamic_cast<CCustomItemEditorDlg*>(GetParent());

    for (const WeaponGroupEntry& group : kWeaponGroups) {
        const int index = m_comboWeaponGroup.AddString(group.name);
        // The id travels as item data, since the entry's position differs from it; ReadChoices
        // takes it from there.
        m_comboWeaponGroup.SetItemData(index, static_cast<DWORD_PTR>(group.id));
    }
    // The box is just 60 units wide, so its list is widened to the measured text. If no device
    // context is to be had, the list keeps its normal width.
    if (CDC* dc = m_comboWeaponGroup.GetDC()) {
        m_comboWeaponGroup.SetDroppedWidth(
            static_cast<UINT>(dc->GetTextExtent(CString("Hand or throwing axe")).cx));
        m_comboWeaponGroup.ReleaseDC(dc);
    }
    for (const char* type : kWeaponTypes)
        m_comboWeaponType.AddString(type);
    m_comboEquipGroup.ResetContent();
    // For other categories the list stays empty, and OnShowWindow disables the box.
    if (m_nCategory == kEquipmentCategory)
        for (const char* group : kEquipmentGroups)
            m_comboEquipGroup.AddString(group);

    // An edited item brings its own values and choices. A new one gets its starting values from
    // StartNewCustomItem, and the two combo boxes are set by hand because they are not part of the
    // exchange.
    if (IsEditing()) {
        LoadFromItem();
    } else {
        StartNewCustomItem(*this);
        m_comboMoney.SelectString(-1, "gp");
        m_comboArmorType.SelectString(-1, "None");
        UpdateData(FALSE);
    }
    return TRUE;
}

// Both records are borrowed from the editor, which set them before opening this dialog. The
// container record is null when the editor found none. Loading copies into this dialog's members,
// so the record itself stays unchanged until OK.
void CCustomTreasureItemDlg::LoadFromItem() {
    m_pItem = m_pOwner->m_pEditItem;
    m_pContainerRecord = m_pOwner->m_pOldContainer;
    const CCustomItemLoaded loaded = LoadCustomItem(*this, *m_pItem, m_pContainerRecord);
    if (loaded.armorClassDisabled)
        EnableGroup(kArmorClassIds, FALSE);
    EnableGroup(kWornAsIds, loaded.wornAsEnabled ? TRUE : FALSE);
    ShowChoices(loaded.choices);
    // Needed because LoadCustomItem fills the members, not the controls.
    UpdateData(FALSE);
}

void CCustomTreasureItemDlg::ShowChoices(const CCustomItemChoices& choices) {
    SetChecked(2051, choices.wornAsRobe);
    SetChecked(2052, choices.wornAsGloves);
    SetChecked(2053, choices.wornAsShoes);
    SetChecked(2054, choices.wornAsHat);
    SetChecked(IDC_ITEM_MISSILE, choices.missile);
    SetChecked(IDC_ITEM_MELEE, choices.melee);
    m_comboMoney.SelectString(-1, choices.moneyType);
    // Only the combo boxes that suit the category get a selection: armour type, equipment group,
    // or the three weapon boxes.
    if (IsArmorTypeCategory(m_nCategory)) {
        m_comboArmorType.SelectString(-1, choices.armorType);
    } else if (m_nCategory == kEquipmentCategory) {
        m_comboEquipGroup.SelectString(-1, choices.equipmentGroup);
    } else {
        m_comboWeaponSize.SelectString(-1, choices.weaponSize);
        m_comboWeaponType.SelectString(-1, choices.weaponType);
        m_comboWeaponGroup.SelectString(-1, choices.weaponGroup);
    }
    // Remembers the loaded texts and where each box stood, so that ReadChoices can tell an
    // untouched box from a changed one. It must come after the selections above; taken earlier,
    // the positions would make every loaded choice look changed.
    m_loaded = choices;
    m_loadedSelections.clear();
    for (const CComboBox* combo : {&m_comboMoney, &m_comboArmorType, &m_comboEquipGroup,
                                   &m_comboWeaponSize, &m_comboWeaponType, &m_comboWeaponGroup})
        m_loadedSelections.emplace_back(combo, combo->GetCurSel());
}

// True when the box still stands on the entry selected at load. A box with no selection does not
// count, even if it had none at load either (-1 both times). For a new item nothing was
// remembered, so the answer is false.
bool CCustomTreasureItemDlg::KeepsLoadedEntry(const CComboBox& combo) const {
    const int selected = combo.GetCurSel();
    for (const auto& [box, atLoad] : m_loadedSelections)
        if (box == &combo)
            return selected >= 0 && atLoad == selected;
    return false;
}

// SelectString ignores case and accepts a longer entry, so the text shown can differ from the text
// stored. If "GP" was loaded and selected "gp", leaving the box alone gives back "GP"; choosing
// another entry gives that entry's text.
CString CCustomTreasureItemDlg::ChosenText(const CComboBox& combo, const CString& loaded) const {
    if (KeepsLoadedEntry(combo))
        return loaded;
    CString text;
    combo.GetLBText(combo.GetCurSel(), text);
    return text;
}

// Collects what DoDataExchange leaves out. Check boxes are read whether or not they are enabled,
// which is why OnWornYes and OnWornNo clear the worn-as boxes.
CCustomItemChoices CCustomTreasureItemDlg::ReadChoices() const {
    CCustomItemChoices choices;
    choices.missile = IsDlgButtonChecked(IDC_ITEM_MISSILE) != 0;
    choices.melee = IsDlgButtonChecked(IDC_ITEM_MELEE) != 0;
    choices.wornAsRobe = IsDlgButtonChecked(2051) != 0;
    choices.wornAsGloves = IsDlgButtonChecked(2052) != 0;
    choices.wornAsShoes = IsDlgButtonChecked(2053) != 0;
    choices.wornAsHat = IsDlgButtonChecked(2054) != 0;
    choices.moneyType = ChosenText(m_comboMoney, m_loaded.moneyType);
    choices.armorType = ChosenText(m_comboArmorType, m_loaded.armorType);
    choices.equipmentGroup = ChosenText(m_comboEquipGroup, m_loaded.equipmentGroup);
    choices.weaponSize = ChosenText(m_comboWeaponSize, m_loaded.weaponSize);
    choices.weaponType = ChosenText(m_comboWeaponType, m_loaded.weaponType);
    choices.weaponGroup = ChosenText(m_comboWeaponGroup, m_loaded.weaponGroup);
    const int group = m_comboWeaponGroup.GetCurSel();
    // With no group selected the id keeps its default from CCustomItemChoices. An untouched entry
    // keeps the loaded id, and a changed one takes the item data: "Dart", entry 16, gives 21.
    if (group >= 0)
        choices.weaponGroupId = KeepsLoadedEntry(m_comboWeaponGroup)
                                    ? m_loaded.weaponGroupId
                                    : static_cast<int>(m_comboWeaponGroup.GetItemData(group));
    return choices;
}

void CCustomTreasureItemDlg::SetChecked(int id, bool checked) {
    CheckDlgButton(id, checked ? BST_CHECKED : BST_UNCHECKED);
}

// An id with no control in the dialog is passed over.
void CCustomTreasureItemDlg::EnableGroup(std::span<const int> ids, BOOL enable) {
    for (int id : ids)
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(enable);
}

// Works by later rules overriding earlier ones, so the order matters: category first, then magical
// or not, then worn, then container. For a magical weapon that is not worn, the armour class
// adjustment is enabled by the weapon rule and disabled again by the worn rule. It runs after
// OnInitDialog, so the loaded values are already in the members.
void CCustomTreasureItemDlg::OnShowWindow(BOOL show, UINT status) {
    CDialog::OnShowWindow(show, status);
    if (!show)
        return;
    const bool weaponLike = IsWeaponLikeCategory(m_nCategory);
    if (m_nCategory != kEquipmentCategory)
        EnableGroup(kEquipmentGroupIds, FALSE);
    if (weaponLike) {
        EnableGroup(kArmorClassIds, FALSE);
        EnableGroup(kAcAdjustIds, TRUE);
    } else {
        EnableGroup(kWeaponIds, FALSE);
    }
    // An item without magic has no experience value, adjustments, saving throws or abilities to
    // enter.
    if (!m_nMagical) {
        for (std::span<const int> group :
             {std::span<const int>(kExperienceIds), std::span<const int>(kHitAndDamageIds),
              std::span<const int>(kSavingThrowIds), std::span<const int>(kAcAdjustIds),
              std::span<const int>(kAbilityIds)})
            EnableGroup(group, FALSE);
    } else {
        // A magical item shows no cost or equipment group, and unless its category is weapon-like,
        // no hit and damage adjustments either.
        EnableGroup(kCostIds, FALSE);
        EnableGroup(kEquipmentGroupIds, FALSE);
        if (!weaponLike)
            EnableGroup(kHitAndDamageIds, FALSE);
    }
    if (!IsArmorTypeCategory(m_nCategory))
        EnableGroup(kArmorTypeIds, FALSE);
    // Anything but a clear Yes (1) counts as not worn, including -1 for no choice.
    if (m_nWorn != 1) {
        for (std::span<const int> group :
             {std::span<const int>(kArmorClassIds), std::span<const int>(kWornAsIds),
              std::span<const int>(kSavingThrowIds), std::span<const int>(kAcAdjustIds),
              std::span<const int>(kAbilityIds)})
            EnableGroup(group, FALSE);
    } else {
        EnableGroup(kWornAsIds, TRUE);
    }
    if (m_nContainer < 1)
        GetDlgItem(IDC_ITEM_CAPACITY)->EnableWindow(FALSE);
    SetSpinRanges();
    UpdateData(FALSE);
}

// Without a range an up-down control runs from 100 to 0, so its up arrow would count down. Giving
// the lower bound first makes the up arrow raise the number.
void CCustomTreasureItemDlg::SetSpinRanges() {
    m_spinHands.SetRange(0, 9);
    for (CSpinButtonCtrl* ability :
         {&m_spinStr, &m_spinDex, &m_spinCon, &m_spinInt, &m_spinWis, &m_spinCha})
        ability->SetRange(0, 25);
    // The second strength field, after the slash, runs to 100 while the ability scores themselves
    // run to 25.
    m_spinStrPercent.SetRange(0, 100);
    m_spinSpeed.SetRange(0, 25);
    m_spinArmorClass.SetRange(-10, 10);
    for (CSpinButtonCtrl* adjustment :
         {&m_spinAcAdjust, &m_spinToHit, &m_spinToDamage, &m_spinSaveParalyze, &m_spinSaveRod,
          &m_spinSavePetrify, &m_spinSaveSpell, &m_spinSaveBreath})
        adjustment->SetRange(-5, 5);
    m_spinDamageSmBonus.SetRange(-2, 99);
    m_spinDamageLBonus.SetRange(-2, 99);
}

// Starts the worn choices afresh: the worn-as boxes are enabled but cleared. Weapon-like
// categories skip the armour class fields, which OnShowWindow disables for them; saving throws and
// abilities open up just for magical items.
void CCustomTreasureItemDlg::OnWornYes() {
    EnableGroup(kWornAsIds, TRUE);
    for (int id : kWornAsIds)
        SetChecked(id, false);
    if (!IsWeaponLikeCategory(m_nCategory)) {
        EnableGroup(kArmorClassIds, TRUE);
        if (m_nMagical)
            EnableGroup(kAcAdjustIds, TRUE);
        // Sets the control and not m_nArmorClass; the member follows at the next UpdateData(TRUE),
        // in OnOK.
        SetDlgItemInt(IDC_ITEM_ARMOR_CLASS, 10);
    }
    if (m_nMagical) {
        EnableGroup(kSavingThrowIds, TRUE);
        EnableGroup(kAbilityIds, TRUE);
    }
}

// Reverses OnWornYes. Besides greying the fields it puts 10 back as the armour class and clears
// the worn-as boxes, because disabled controls are still read at OK.
void CCustomTreasureItemDlg::OnWornNo() {
    SetDlgItemInt(IDC_ITEM_ARMOR_CLASS, 10);
    EnableGroup(kWornAsIds, FALSE);
    for (int id : kWornAsIds)
        SetChecked(id, false);
    for (std::span<const int> group :
         {std::span<const int>(kArmorClassIds), std::span<const int>(kSavingThrowIds),
          std::span<const int>(kAcAdjustIds), std::span<const int>(kAbilityIds)})
        EnableGroup(group, FALSE);
}

// Also reached from the Capacity button, so it sets the radio choice itself. Cancel in the
// capacity dialog leaves the earlier values as they were, and the item remains a container.
void CCustomTreasureItemDlg::OnContainerYes() {
    CheckRadioButton(IDC_ITEM_CONTAINER_NO, IDC_ITEM_CONTAINER_YES, IDC_ITEM_CONTAINER_YES);
    CContainerCapacityDlg capacity(nullptr);
    if (capacity.DoModal() == IDOK) {
        m_fCapacity = capacity.GetCapacity();
        m_bHoldsQuarrels = capacity.GetHoldsQuarrels();
        m_bHoldsBootItems = capacity.GetHoldsBootItems();
        m_bHoldsKnives = capacity.GetHoldsKnives();
        m_bHoldsHatItems = capacity.GetHoldsHatItems();
        m_bHoldsArrows = capacity.GetHoldsArrows();
        m_bHoldsSwords = capacity.GetHoldsSwords();
    }
    // Enabled after Cancel as well, so that the capacity can be entered later.
    GetDlgItem(IDC_ITEM_CAPACITY)->EnableWindow(TRUE);
}

void CCustomTreasureItemDlg::OnCapacity() {
    OnContainerYes();
}

// Clears the capacity and the six kinds it may hold, so that nothing from an earlier Yes is left
// behind. m_nContainer itself changes at OK, when the radio buttons are exchanged.
void CCustomTreasureItemDlg::OnContainerNo() {
    GetDlgItem(IDC_ITEM_CAPACITY)->EnableWindow(FALSE);
    m_fCapacity = 0;
    m_bHoldsQuarrels = m_bHoldsBootItems = m_bHoldsKnives = 0;
    m_bHoldsHatItems = m_bHoldsArrows = m_bHoldsSwords = 0;
}

// The leading :: is needed: inside the class the plain name would find this member and not the
// free function that does the work.
void CCustomTreasureItemDlg::FillContainerRecord(CID* record) {
    ::FillContainerRecord(*this, *record);
}

void CCustomTreasureItemDlg::OnOK() {
    // Fails when a field does not convert or a text is too long; the dialog then stays open and no
    // record has been touched.
    if (!UpdateData(TRUE))
        return;
    const bool editing = IsEditing();
    const CCustomItemChoices choices = ReadChoices();
    std::function<bool(const CString&)> nameTaken;
    // A new item's name is checked against the editor's lists. For an edit the function stays
    // empty, as the item's own name is among those in use.
    if (!editing && m_pOwner)
        nameTaken = [this](const CString& name) { return m_pOwner->m_list.NameTaken(name); };
    const CustomItemProblem problem = CheckCustomItem(*this, choices, nameTaken);
    // On a problem the focus goes to the control to put right: the missile box when a weapon has
    // no use, the name for the rest.
    if (problem != CustomItemProblem::kNone) {
        const CustomItemMessage message = MessageFor(problem);
        VyxMessageBox(message.text, message.caption, MB_OK);
        if (CWnd* field =
                GetDlgItem(problem == CustomItemProblem::kNoWeaponUse ? IDC_ITEM_MISSILE
                                                                      : IDC_CUSTOM_ITEM_NAME))
            field->SetFocus();
        return;
    }
    if (!m_pOwner) {
        EndDialog(IDOK);
        return;
    }
    // Records are written from here on, after all checks have passed. An edit changes the editor's
    // record in place, while a new item fills the blank one that OnNew made.
    CID* item = editing ? m_pItem : m_pOwner->m_pNewItem;
    if (m_nContainer == 1) {
        // Uses the record the editor found, if it did; otherwise the editor's spare. The dialog
        // does not take over either: on return the editor decides whether the spare is kept or
        // deleted.
        CID* record =
            editing && m_pOwner->m_bContainerFound ? m_pContainerRecord : m_pOwner->m_pNewContainer;
        FillContainerRecord(record);
    }
    StoreCustomItem(*this, choices, *item, editing);
    EndDialog(IDOK);
}

// Opens the help topic as a popup over the dialog, then lets the base class handle the click.
void CCustomTreasureItemDlg::OnRButtonDown(UINT flags, CPoint point) {
    WinHelp(this, vyx::ProgramHelpFilePath(), HELP_CONTEXTPOPUP,
            static_cast<DWORD_PTR>(kCustomTreasureItemHelp));
    CDialog::OnRButtonDown(flags, point);
}

CContainerCapacityDlg::CContainerCapacityDlg(CWnd* pParent)
    : CDialog(IDD_CONTAINER_CAPACITY, pParent) {}

// The values stay in this object, and OnContainerYes fetches them through the getters after IDOK.
// They are read from the controls when OK is pressed, so after Cancel the getters would not show
// what was typed.
void CContainerCapacityDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Check(dx, IDC_CAPACITY_BOOT, m_bHoldsBootItems);
    DDX_Check(dx, IDC_CAPACITY_QUARREL, m_bHoldsQuarrels);
    DDX_Check(dx, IDC_CAPACITY_ARROWS, m_bHoldsArrows);
    DDX_Check(dx, IDC_CAPACITY_SWORD, m_bHoldsSwords);
    DDX_Check(dx, IDC_CAPACITY_KNIFE, m_bHoldsKnives);
    DDX_Text(dx, IDC_CAPACITY_POUNDS, m_fCapacity);
    DDX_Check(dx, IDC_CAPACITY_HAT, m_bHoldsHatItems);
}
