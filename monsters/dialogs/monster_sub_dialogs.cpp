/*
 * Builds the templates of five dialogs for a monster's special attacks, special defenses, movement
 * rates, damage dice and one free text, and moves their values between controls and member fields.
 * The templates are registered during static initialization under the IDs that the constructors
 * pass to CDialog, so they exist before a dialog opens. From then on data passes through each
 * DoDataExchange: fields to controls on opening, controls to fields on OK. Controls and fields are
 * matched by number alone, so a template and its DoDataExchange must change together. No monster
 * record is touched here; results stay in the dialog object.
 */
#include "monsters/dialogs/monster_sub_dialogs.h"

#include "monsters/dialogs/monster_dialog_ids.h"
#include "monsters/dialogs/record_text_check.h"
#include "monsters/dialogs/template_items.h"
#include "platform/ui/help_engine.h"

#include <iterator>

using namespace monsters::layout;

namespace {

// Record flag order; the label order of the boxes on the face is by control.
const SpecialFlagBox kAttackBoxes[CSpecialAttacksDlg::kCount] = {
    {2467, "Blood Drain", 0, 1},
    {2469, "Breath Weapon > 20", 1, 2},
    {2468, "Breath Weapon <= 20", 2, 1},
    {2470, "Causes Disease", 3, 1},
    {2472, "Energy Drain", 4, 3},
    {2474, "Level 3 or Greater Spells", 5, 1},
    {2473, "Level 2 or Lower Spells", 6, 1},
    {2480, "Special Magical Attack Form, Unlisted", 7, 2},
    {2479, "Possesses Magical Items Usable Against PCs", 8, 1},
    {2475, "Missile Weapons", 9, 1},
    {2481, "Special Non-Magical Attack Form, Unlisted", 10, 1},
    {2476, "Paralysis", 11, 2},
    {2477, "Petrification", 12, 3},
    {2478, "Poison", 13, 2},
    {2471, "Psionic Devotions", 14, 1},
    {2484, "Psionic Sciences", 15, 2},
    {2482, "Swallows Whole", 16, 2},
    {2483, "Weakness or Fear", 17, 2},
};

// The flag numbers run from 20 to 25 in row order, so row = flag - 20. The dialog's own array is
// indexed by row, not by this number. Several control numbers also occur among the attack boxes,
// which works because the two sets sit in different dialogs.
const SpecialFlagBox kDefenseBoxes[CSpecialDefensesDlg::kCount] = {
    {2471, "Invisible At Will", 20, 1},
    {2468, "Hit Only by Magical/Silver Weapons", 21, 1},
    {2472, "Regeneration", 22, 1},
    {2473, "Special Defense Form", 23, 1},
    {2469, "Immunity To Any Spell", 24, 1},
    {2470, "Immunity To Any Weapon (including 1/2 dmg)", 25, 1},
};

// Linear search by control number. An unknown number yields the first entry, so a mistyped number
// in the column lists would show a second "Blood Drain" box instead of failing.
const SpecialFlagBox& AttackBox(int control) {
    for (const SpecialFlagBox& box : kAttackBoxes)
        if (box.control == control)
            return box;
    return kAttackBoxes[0];
}

DialogTemplate AttacksTemplate() {
    DialogTemplate t = Dialog(IDD_SPECIAL_ATTACKS, "Attacks", 320, 218);
    // Two columns of boxes, by control number; OK and Cancel at the top right.
    const int left[] = {2467, 2468, 2469, 2470, 2471, 2472, 2473, 2474, 2484};
    const int right[] = {2475, 2476, 2477, 2478, 2479, 2480, 2481, 2482, 2483};
    // Rows are 13 units apart: row 8, the last, starts at 7 + 8 * 13 = 111. A tenth row would
    // start at 124, only four units above the description heading at 128.
    for (int row = 0; row < 9; ++row)
        t.items.push_back(Check(left[row], AttackBox(left[row]).label, 7, 7 + row * 13, 94));
    for (int row = 0; row < 9; ++row)
        t.items.push_back(Check(right[row], AttackBox(right[row]).label, 103, 7 + row * 13, 174));
    t.items.push_back(Button(IDOK, "OK", 279, 7, 34, 14, true));
    t.items.push_back(Button(IDCANCEL, "Cancel", 279, 25, 34, 14));
    t.items.push_back(Label("Attack Description", 7, 128, 100));
    // ES_WANTRETURN lets Enter start a new line in the text instead of pressing the default OK
    // button.
    t.items.push_back(TextBox(IDC_MONSTER_FIELD, 7, 139, 306, 72, ES_WANTRETURN));
    return t;
}

DialogTemplate DefensesTemplate() {
    DialogTemplate t = Dialog(IDD_SPECIAL_DEFENSES, "Defenses", 288, 174);
    for (int row = 0; row < CSpecialDefensesDlg::kCount; ++row)
        t.items.push_back(
            Check(kDefenseBoxes[row].control, kDefenseBoxes[row].label, 7, 7 + row * 13, 200));
    t.items.push_back(Button(IDOK, "OK", 236, 7, 45, 14, true));
    t.items.push_back(Button(IDCANCEL, "Cancel", 236, 25, 45, 14));
    t.items.push_back(Label("Defense Description", 7, 87, 100));
    t.items.push_back(TextBox(IDC_MONSTER_FIELD, 7, 98, 274, 69, ES_WANTRETURN));
    return t;
}

// The order is shared with the edit control numbers, which count up from IDC_MOVE_LAND, and with
// the rates array in CMonsterMovementDlg::DoDataExchange. Reordering one alone would put rates
// under the wrong label.
const char* const kMovementLabels[6] = {
    "Movement Rate (On Land)", "Flying", "Swimming", "Burrowing", "Climbing", "Web"};

DialogTemplate MovementTemplate() {
    DialogTemplate t = Dialog(IDD_MONSTER_MOVEMENT, "Movement", 268, 151);
    for (int row = 0; row < 6; ++row) {
        t.items.push_back(Label(kMovementLabels[row], 7, 9 + row * 17, 95));
        t.items.push_back(Edit(IDC_MOVE_LAND + row, 105, 7 + row * 17, 40));
    }
    t.items.push_back(Label("Maneuverability Class (Flying Only  'A' to 'E')", 7, 112, 160));
    // The list is empty in the template; OnInitDialog adds the letters.
    t.items.push_back(Combo(IDC_MOVE_CLASS, 170, 110, 40, true));
    t.items.push_back(Button(IDOK, "OK", 211, 7, 50, 14, true));
    t.items.push_back(Button(IDCANCEL, "Cancel", 211, 25, 50, 14));
    return t;
}

DialogTemplate DamageTemplate() {
    DialogTemplate t = Dialog(IDD_MONSTER_DAMAGE, "Damage", 339, 324);
    for (int k = 0; k < 10; ++k) {
        // Ten groups fill two columns of five, downwards first. For k = 7, x = 7 + 1 * 166 = 173
        // and y = 5 + 2 * 58 = 121.
        const int x = 7 + (k / 5) * 166;
        const int y = 5 + (k % 5) * 58;
        static const char* const kNames[10] = {
            "Attack Type 1", "Attack Type 2", "Attack Type 3", "Attack Type 4", "Attack Type 5",
            "Attack Type 6", "Attack Type 7", "Attack Type 8", "Attack Type 9", "Attack Type 10"};
        t.items.push_back(Group(kNames[k], x, y, 158, 54));
        t.items.push_back(Edit(1353 + k, x + 8, y + 14, 30));
        t.items.push_back(Label("d", x + 42, y + 16, 8));
        t.items.push_back(Edit(2011 + k, x + 52, y + 14, 30));
        t.items.push_back(Label("+", x + 86, y + 16, 8));
        t.items.push_back(Edit(1814 + k, x + 96, y + 14, 30));
        t.items.push_back(Label("No. of Attacks ", x + 8, y + 35, 50));
        // The two ends of the attack count range use interleaved numbers: odd for the fewest, even
        // for the greatest. For k = 3 they are 2261 and 2262.
        t.items.push_back(Edit(2255 + 2 * k, x + 60, y + 33, 30));
        t.items.push_back(Label("To", x + 94, y + 35, 10));
        t.items.push_back(Edit(2256 + 2 * k, x + 106, y + 33, 30));
    }
    t.items.push_back(Button(IDOK, "OK", 226, 303, 50, 14, true));
    t.items.push_back(Button(IDCANCEL, "Cancel", 282, 303, 50, 14));
    return t;
}

DialogTemplate TextTemplate() {
    DialogTemplate t = Dialog(IDD_MONSTER_TEXT, "Appearance", 247, 154);
    t.items.push_back(TextBox(IDC_MONSTER_FIELD, 7, 7, 233, 118, ES_WANTRETURN));
    t.items.push_back(Button(IDOK, "OK", 134, 133, 50, 14, true));
    t.items.push_back(Button(IDCANCEL, "Cancel", 190, 133, 50, 14));
    return t;
}

// These objects are built in order of definition within this source, so the box tables and labels
// above are ready when the template functions read them.
const vyx::DialogTemplateRegistrar kTemplates[] = {
    vyx::DialogTemplateRegistrar(AttacksTemplate()),
    vyx::DialogTemplateRegistrar(DefensesTemplate()),
    vyx::DialogTemplateRegistrar(MovementTemplate()),
    vyx::DialogTemplateRegistrar(DamageTemplate()),
    vyx::DialogTemplateRegistrar(TextTemplate()),
};

// A right click on the face of a dialog: its pop-up topic of the program's help file.
void ShowPopupTopic(CWnd* dialog, int topic) {
    WinHelp(dialog, vyx::ProgramHelpFilePath(), HELP_CONTEXTPOPUP, static_cast<DWORD_PTR>(topic));
}

} // namespace

// --- special attacks ---

CSpecialAttacksDlg::CSpecialAttacksDlg(CWnd* parent) : CDialog(IDD_SPECIAL_ATTACKS, parent) {}

// The table has no end marker, so a caller must stop after kCount entries.
const SpecialFlagBox* CSpecialAttacksDlg::Boxes() {
    return kAttackBoxes;
}

void CSpecialAttacksDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    // The flag number picks the array element, which keeps m_nFlags in record order whatever the
    // control numbers are: box 2468 is exchanged with m_nFlags[2].
    for (const SpecialFlagBox& box : kAttackBoxes)
        DDX_Check(dx, box.control, m_nFlags[box.flag]);
    DDX_Text(dx, IDC_MONSTER_FIELD, m_strDescription);
    DDV_RecordText(dx, m_strDescription);
}

void CSpecialAttacksDlg::OnRButtonDown(UINT flags, CPoint point) {
    ShowPopupTopic(this, kHelpSpecialAttacks);
    CDialog::OnRButtonDown(flags, point);
}

// --- special defenses ---

CSpecialDefensesDlg::CSpecialDefensesDlg(CWnd* parent) : CDialog(IDD_SPECIAL_DEFENSES, parent) {}

const SpecialFlagBox* CSpecialDefensesDlg::Boxes() {
    return kDefenseBoxes;
}

void CSpecialDefensesDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    // Indexed by row, unlike the attacks: record flag 20 is held in m_nFlags[0] and flag 25 in
    // m_nFlags[5]. Code that copies these to or from record flags has to apply the offset of 20.
    for (int i = 0; i < kCount; ++i)
        DDX_Check(dx, kDefenseBoxes[i].control, m_nFlags[i]);
    DDX_Text(dx, IDC_MONSTER_FIELD, m_strDescription);
    DDV_RecordText(dx, m_strDescription);
}

void CSpecialDefensesDlg::OnRButtonDown(UINT flags, CPoint point) {
    ShowPopupTopic(this, kHelpSpecialDefenses);
    CDialog::OnRButtonDown(flags, point);
}

// --- movement ---

CMonsterMovementDlg::CMonsterMovementDlg(CWnd* parent) : CDialog(IDD_MONSTER_MOVEMENT, parent) {}

BOOL CMonsterMovementDlg::OnInitDialog() {
    // The letters must be in the list before the base call, because that call runs the first data
    // exchange, and DDX_CBString can select only a string already listed.
    if (auto* classes = dynamic_cast<CComboBox*>(GetDlgItem(IDC_MOVE_CLASS)))
        for (const char* letter : {"A", "B", "C", "D", "E"})
            classes->AddString(letter);
    return CDialog::OnInitDialog();
}

void CMonsterMovementDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    int* const rates[6] = {&m_nLand, &m_nFly, &m_nSwim, &m_nBurrow, &m_nClimb, &m_nWeb};
    for (int i = 0; i < 6; ++i) {
        DDX_Text(dx, IDC_MOVE_LAND + i, *rates[i]);
        // Both ends are allowed, so 0 and 1000 pass and 1001 is refused. The check comes straight
        // after its own DDX_Text so that a refusal returns the focus to that edit.
        DDV_MinMaxInt(dx, *rates[i], 0, 1000);
    }
    DDX_CBString(dx, IDC_MOVE_CLASS, m_strClass);
    // Limits the length only; an empty class passes.
    DDV_MaxChars(dx, m_strClass, 1);
}

// A failed exchange leaves the dialog open for correction. EndDialog is called directly because
// the base OnOK would repeat the exchange just done.
void CMonsterMovementDlg::OnOK() {
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

void CMonsterMovementDlg::OnRButtonDown(UINT flags, CPoint point) {
    ShowPopupTopic(this, kHelpMonsterMovement);
    CDialog::OnRButtonDown(flags, point);
}

// --- damage ---

CMonsterDamageDlg::CMonsterDamageDlg(CWnd* parent) : CDialog(IDD_MONSTER_DAMAGE, parent) {}

void CMonsterDamageDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    // Index k means the same attack type in all five arrays. For k = 2 the controls are 1355,
    // 2013, 1816, 2259 and 2260, as numbered in DamageTemplate.
    for (int k = 0; k < 10; ++k) {
        DDX_Text(dx, 1353 + k, m_nDice[k]);
        DDX_Text(dx, 2011 + k, m_nSides[k]);
        DDX_Text(dx, 1814 + k, m_nBonus[k]);
        DDX_Text(dx, 2255 + 2 * k, m_nFewest[k]);
        DDX_Text(dx, 2256 + 2 * k, m_nGreatest[k]);
    }
}

// --- one text ---

CMonsterTextDlg::CMonsterTextDlg(CString text, CString caption, CWnd* parent)
    : CDialog(IDD_MONSTER_TEXT, parent), m_strText(std::move(text)),
      m_strCaption(std::move(caption)) {}

void CMonsterTextDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_MONSTER_FIELD, m_strText);
    DDV_RecordText(dx, m_strText);
}

BOOL CMonsterTextDlg::OnInitDialog() {
    const BOOL result = CDialog::OnInitDialog();
    // One template serves different texts, so the caller's caption replaces its fixed title
    // "Appearance".
    SetWindowText(m_strCaption);
    return result;
}

// When the text is refused, returning early keeps the dialog open with what was typed.
void CMonsterTextDlg::OnOK() {
    if (!UpdateData(TRUE))
        return;
    CDialog::OnOK();
}
