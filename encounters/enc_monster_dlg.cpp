/*
 * Runs the window in which a game master sets up one monster entry of an encounter. The members
 * are the working copy: Initialise fills them from the monster records and, in edit mode, from the
 * entry, and OnOK writes them to the entry once its checks pass. Typing a new number rolls the hit
 * points again, and picking a list line replaces the weapon. Set-up waits for the first show, so
 * the caller's pointers, names and mode must be in place by then. m_bReady keeps change notices
 * from rolling while the dialog itself fills the fields.
 */
#include "encounters/enc_monster_dlg.h"

#include "dice/region_help.h"
#include "encounters/encounter_ids.h"
#include "encounters/engine/encounter_dialog_rules.h"
#include "encounters/engine/encounter_services.h"
#include "encounters/engine/usr_enc.h"
#include "encounters/gem_buttons.h"
#include "kit/program_services.h"
#include "platform/core/message_box.h"
#include "platform/ui/app.h"
#include "records/catalogue_item.h"
#include "records/item_catalogue.h"

namespace {

constexpr DWORD kEdit = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD kShownEdit = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_READONLY | ES_AUTOHSCROLL;
constexpr DWORD kShownText =
    WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL;

// The list has LBS_USETABSTOPS, without which the tabs in its lines would not form columns, and no
// LBS_SORT, so lines stay in the order FillWeaponList adds them. OK and Cancel are not in the
// template; Initialise creates them.
vyx::DialogTemplateRegistrar
    monsterTemplate({IDD_ENC_MONSTER,
                     "Monster",
                     0,
                     0,
                     460,
                     300,
                     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                     "MS Sans Serif",
                     8,
                     {
                         {IDC_ENCMON_THAC0, "EDIT", "", 30, 20, 26, 12, kEdit},
                         {IDC_ENCMON_ARMOR_CLASS, "EDIT", "", 30, 60, 26, 12, kEdit},
                         {IDC_ENCMON_NUMBER, "EDIT", "", 30, 100, 26, 12, kEdit},
                         {IDC_ENCMON_WEAPON, "EDIT", "", 100, 20, 280, 12, kShownEdit},
                         {IDC_ENCMON_WEAPON_LIST, "LISTBOX", "", 100, 40, 280, 80,
                          WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY |
                              LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT},
                         {IDC_ENCMON_HIT_DICE, "EDIT", "", 16, 140, 26, 12, kShownEdit},
                         {IDC_ENCMON_HIT_DICE_BONUS, "EDIT", "", 60, 140, 26, 12, kShownEdit},
                         {IDC_ENCMON_XP, "EDIT", "", 30, 170, 50, 12, kShownEdit},
                         {IDC_ENCMON_SPECIAL_ATTACKS, "EDIT", "", 120, 140, 170, 60, kShownText},
                         {IDC_ENCMON_SPECIAL_DEFENSES, "EDIT", "", 300, 140, 140, 60, kShownText},
                         {IDC_ENCMON_HIT_POINTS, "EDIT", "", 8, 210, 280, 32, kShownText},
                     }});

// Where the window places its controls on the picture; the number fields
// are wide enough for the widest value each accepts.
struct Place {
    UINT id;
    int x, y, width, height;
};
// Each id here must also be in the template, because Initialise uses what GetDlgItem returns
// without a null test. These pixel places replace the template's dialog units.
constexpr Place kPlaces[] = {
    {IDC_ENCMON_THAC0, 50, 34, 38, 23},
    {IDC_ENCMON_ARMOR_CLASS, 50, 111, 38, 23},
    {IDC_ENCMON_NUMBER, 50, 190, 72, 23},
    {IDC_ENCMON_WEAPON, 146, 34, 417, 20},
    {IDC_ENCMON_WEAPON_LIST, 146, 75, 417, 143},
    {IDC_ENCMON_HIT_DICE, 26, 263, 38, 23},
    {IDC_ENCMON_HIT_DICE_BONUS, 93, 263, 38, 23},
    {IDC_ENCMON_XP, 50, 330, 75, 23},
    {IDC_ENCMON_SPECIAL_ATTACKS, 188, 260, 255, 109},
    {IDC_ENCMON_SPECIAL_DEFENSES, 465, 262, 215, 106},
    {IDC_ENCMON_HIT_POINTS, 12, 392, 432, 57},
};

// The low word of the base units is the horizontal one and the high word the vertical: 0x00100008
// gives 8. Without program services the platform's own call supplies the value.
int HorizontalBaseUnit() {
    const CProgramServices* program = GetProgramServices();
    return LOWORD(program ? program->DialogBaseUnits() : vyx::GetDialogBaseUnits());
}

} // namespace

CEncMonsterDlg::CEncMonsterDlg(CWnd* parent)
    : CBitmapDialog(IDD_ENC_MONSTER, "Enc7.bmp", parent),
      m_services(std::make_unique<CEncounterServices>()) {
    // The whole clock: two dialogs opened within one second still roll apart.
    SeedEncounterRandom();
    const int regions[][5] = {
        {999118, 14, 4, 69, 23},      {999119, 19, 85, 86, 97},     {999120, 17, 163, 119, 181},
        {999121, 20, 241, 65, 253},   {999122, 18, 309, 39, 322},   {999123, 14, 373, 68, 388},
        {999124, 191, 244, 272, 259}, {999125, 467, 241, 550, 259}, {999126, 148, 59, 181, 74},
        {999127, 136, 10, 313, 28},   {999128, 599, 18, 658, 43},   {999129, 599, 50, 676, 78},
        {999130, 376, 60, 401, 74},   {999131, 427, 60, 479, 74},   {999132, 488, 60, 525, 74}};
    for (const auto& r : regions)
        AddHelpRegion(r[0], r[1], r[2], r[3], r[4]);
    // A double click sends both notices, so OnWeaponChosen may run twice for one line; the second
    // run sets the same weapon again.
    OnControlNotify(IDC_ENCMON_WEAPON_LIST, LBN_SELCHANGE, [this] { OnWeaponChosen(); });
    OnControlNotify(IDC_ENCMON_WEAPON_LIST, LBN_DBLCLK, [this] { OnWeaponChosen(); });
    OnControlNotify(IDC_ENCMON_NUMBER, EN_CHANGE, [this] { OnNumberChanged(); });
}

// Defined here, where CEncounterServices is a complete type: the header only declares it, and
// unique_ptr needs the full type to delete it.
CEncMonsterDlg::~CEncMonsterDlg() = default;

void CEncMonsterDlg::AddHelpRegion(int topic, int left, int top, int right, int bottom) {
    m_helpRegions.Add(topic, left, top, right, bottom);
}

// Each range check directly follows the transfer of its own field, since the framework reports a
// failure against the control handled last. A failure ends the pass: an armor class of 120 stops
// it before the number and the THAC0 are read.
void CEncMonsterDlg::DoDataExchange(CDataExchange* dx) {
    CBitmapDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_ENCMON_WEAPON_LIST, m_listWeapons);
    DDX_Text(dx, IDC_ENCMON_ARMOR_CLASS, m_nArmorClass);
    DDV_MinMaxInt(dx, m_nArmorClass, -99, 99);
    DDX_Text(dx, IDC_ENCMON_NUMBER, m_nNumber);
    DDV_MinMaxInt(dx, m_nNumber, 0, kMaxNumber);
    DDX_Text(dx, IDC_ENCMON_THAC0, m_nThac0);
    DDV_MinMaxInt(dx, m_nThac0, -99, 20);
    // What the monster record and the rolls give is shown, never read back.
    if (dx->m_bSaveAndValidate)
        return;
    DDX_Text(dx, IDC_ENCMON_WEAPON, m_strWeapon);
    DDX_Text(dx, IDC_ENCMON_HIT_DICE, m_nHitDice);
    DDX_Text(dx, IDC_ENCMON_HIT_DICE_BONUS, m_nHitDiceBonus);
    DDX_Text(dx, IDC_ENCMON_XP, m_nXP);
    DDX_Text(dx, IDC_ENCMON_SPECIAL_ATTACKS, m_strSpecialAttacks);
    DDX_Text(dx, IDC_ENCMON_SPECIAL_DEFENSES, m_strSpecialDefenses);
    DDX_Text(dx, IDC_ENCMON_HIT_POINTS, m_strHitPoints);
}

void CEncMonsterDlg::OnShowWindow(BOOL show, UINT status) {
    CBitmapDialog::OnShowWindow(show, status);
    if (!show || m_bShown)
        return;
    // Set before the work starts, so a later show cannot create the buttons, fill the list and
    // reset the fields a second time.
    m_bShown = true;
    Initialise();
}

// Expects m_listWeapons to be attached already, which the framework's first data exchange does.
// The order matters: the list is filled before a line is selected, and the entry's values replace
// the record's before hit points are rolled.
void CEncMonsterDlg::Initialise() {
    CWaitCursor wait;
    m_narratorButton.ShowWindow(SW_HIDE);
    encounters::CreateGem(*this, m_btnOK, 599, 19, IDOK, "");
    encounters::CreateGem(*this, m_btnCancel, 599, 51, IDCANCEL, "");
    for (const Place& place : kPlaces)
        GetDlgItem(static_cast<int>(place.id))
            ->MoveWindow(place.x, place.y, place.width, place.height);
    FillWeaponList();
    const auto stops = WeaponListTabStops(HorizontalBaseUnit());
    m_listWeapons.SetTabStops(static_cast<int>(stops.size()), stops.data());

    // The entry's monster supplies the numbers, while the main monster supplies the special
    // attacks and defenses below; the two names may differ.
    const CMon& monster = MonsterOrEmpty(*m_services, m_strEntryMonster);
    m_nNumber = 1;
    m_nArmorClass = monster.m_nArmorClass;
    m_nThac0 = monster.m_nTHAC0;
    m_strWeapon = kNoWeapon;
    m_nHitDice = monster.m_nHitDice;
    m_nHitDiceBonus = monster.m_nHitDiceBonus;
    m_nXP = monster.m_nXP;
    const CMon& mainMonster = MonsterOrEmpty(*m_services, m_strMainMonster);
    m_strSpecialAttacks = mainMonster.GetSpecialAttacks();
    m_strSpecialDefenses = mainMonster.GetSpecialDefenses();

    // Hit dice, bonus and XP are not taken from the entry, so an edited entry still shows the
    // monster record's values.
    if (m_bEditing && m_pEntry) {
        m_nArmorClass = m_pEntry->m_nArmorClass;
        m_nNumber = m_pEntry->m_nNumber;
        m_nThac0 = m_pEntry->m_nThac0;
        m_strWeapon = m_pEntry->m_strWeapons;
        m_strHitPoints = m_pEntry->m_strHitPoints;
        SelectWeaponLine();
    }
    // Hit points kept in an entry survive reopening. An entry with the number 3 and no hit points
    // rolls here for 3, not for the default 1, because its number was copied first.
    if (m_strHitPoints.IsEmpty())
        RollHitPoints();
    // Kept before the user can pick another weapon; OnOK hands it to the duplicate test beside the
    // current choice.
    m_strWeaponAtOpen = m_strWeapon;
    UpdateData(FALSE);
    // Comes after UpdateData, whose setting of the number field can send EN_CHANGE; ready any
    // earlier, the dialog would roll over the entry's hit points.
    m_bReady = true;
}

// The list box keeps its own copy of each formatted line, so the catalogue can go when this
// returns. Damage is passed as dice, sides and bonus, first small, then large: 1d8 with no bonus
// goes in as {1, 8, 0}.
void CEncMonsterDlg::FillWeaponList() {
    CIDRay catalogue;
    for (int category : {881, 17}) {
        catalogue.LoadCategory(category, FALSE);
        for (int i = 0; i < catalogue.m_items.GetSize(); ++i) {
            const auto* item = static_cast<const CID*>(catalogue.m_items[i]);
            // A weapon without a type shows none.
            CString type = item->GetStringB();
            type.Trim();
            type = CatalogueText(type);
            m_listWeapons.AddString(FormatWeaponLine(
                item->GetName(), type,
                {item->m_nSmallDamageDice, item->m_nSmallDamageSides, item->m_nSmallDamageBonus},
                {item->m_nLargeDamageDice, item->m_nLargeDamageSides, item->m_nLargeDamageBonus}));
        }
    }
}

// The first match wins. With no match nothing is selected and m_strWeapon stays as it was.
// SetCurSel sends no LBN_SELCHANGE, so a match does not rewrite the weapon either.
void CEncMonsterDlg::SelectWeaponLine() {
    // The line whose name column is the weapon, both trimmed, any case: a
    // weapon kept with its padding finds its line as one kept without.
    CString weapon = m_strWeapon;
    weapon.Trim();
    for (int i = 0; i < m_listWeapons.GetCount(); ++i) {
        CString line;
        m_listWeapons.GetText(i, line);
        if (WeaponOfLine(line).CompareNoCase(weapon) == 0) {
            m_listWeapons.SetCurSel(i);
            return;
        }
    }
}

void CEncMonsterDlg::RollHitPoints() {
    // The leading :: is needed: inside the class the plain name finds this method, which takes no
    // arguments, and hides the free function.
    m_strHitPoints = ::RollHitPoints(m_hpTally, m_nNumber, m_nHitDice, m_nHitDiceBonus);
}

// Runs at each change of the text, so typing 12 rolls for 1 and then for 12. After a failed read
// it still rolls, with the number ReadFields put back, and UpdateData shows that number again.
void CEncMonsterDlg::OnNumberChanged() {
    if (!m_bReady)
        return;
    // Showing the fields may set the number's text again: no second roll.
    m_bReady = false;
    ReadFields();
    RollHitPoints();
    UpdateData(FALSE);
    m_bReady = true;
}

bool CEncMonsterDlg::ReadFields() {
    // A failed read leaves what it had read of the field in the member (the
    // framework's way): the number goes back to the last good one, so an
    // out-of-range count is never rolled.
    const int number = m_nNumber;
    if (UpdateData(TRUE))
        return true;
    // With 4 as the last good number, a typed count above kMaxNumber leaves 4 here.
    m_nNumber = number;
    return false;
}

// m_strWeapon is what OnOK saves; the read-only weapon field is never read back, so member and
// field must be set together here.
void CEncMonsterDlg::OnWeaponChosen() {
    const int selected = m_listWeapons.GetCurSel();
    if (selected < 0)
        return;
    CString line;
    m_listWeapons.GetText(selected, line);
    m_strWeapon = WeaponOfLine(line);
    // Only the weapon is shown again: numbers typed meanwhile stay.
    SetDlgItemText(IDC_ENCMON_WEAPON, m_strWeapon);
}

// The entry is untouched until the fields read and the weapon passes the duplicate test. Without
// an encounter that test is skipped; without an entry the values just stay in the members.
void CEncMonsterDlg::OnOK() {
    if (!ReadFields())
        return;
    if (m_pEncounter && IsDuplicateWeapon(*m_pEncounter, m_strWeapon, m_strWeaponAtOpen)) {
        VyxMessageBox(kDuplicateWeapon, "Duplicate Weapon Name", MB_OK);
        GetDlgItem(IDC_ENCMON_WEAPON)->SetFocus();
        return;
    }
    if (m_pEntry) {
        m_pEntry->m_nArmorClass = m_nArmorClass;
        m_pEntry->m_nNumber = m_nNumber;
        m_pEntry->m_nThac0 = m_nThac0;
        m_pEntry->m_strHitPoints = m_strHitPoints;
        // An edited entry may have come in with an empty weapon, which Initialise copies as it is;
        // it is stored as the same text a new entry starts with.
        if (m_strWeapon.IsEmpty())
            m_strWeapon = kNoWeapon;
        m_pEntry->m_strWeapons = m_strWeapon;
    }
    // Ends the dialog directly, since the fields have already been read and checked above.
    EndDialog(IDOK);
}

void CEncMonsterDlg::OnRButtonDown(UINT flags, CPoint point) {
    OpenRegionHelp(this, m_helpRegions, point);
    CBitmapDialog::OnRButtonDown(flags, point);
}
