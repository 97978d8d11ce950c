/*
 * Edits one monster through the dialog's own copies of its values. CopyRecordIn fills the copies
 * when the dialog is shown, the smaller dialogs change them, and CopyFieldsOut writes them back
 * once OnOK has accepted the input and the name; until then the monster is not touched.
 * DoDataExchange moves most values between members and controls, so a handler that computes a
 * value calls UpdateData(TRUE) before and UpdateData(FALSE) after. The size boxes and frequency
 * buttons stand outside that exchange and are read directly. The constructors decide who owns the
 * monster and how strictly its name is checked.
 */
#include "monsters/dialogs/monster_editor_dlg.h"

#include "kit/program_services.h"
#include "monsters/dialogs/monster_dialog_ids.h"
#include "monsters/dialogs/monster_treasure_dlg.h"
#include "monsters/dialogs/picture_popup_dlg.h"
#include "monsters/dialogs/template_items.h"
#include "monsters/dialogs/terrain_dlg.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/ui/help_engine.h"

#include <algorithm>

using namespace monsters::layout;

namespace {

// The chosen text itself goes into the monster, not its position, so rewording an entry leaves
// monsters already stored with the former text.
const char* const kOrganizations[] = {"Tribal", "Brood", "Entourage", "Solitary", "Swarm",
                                      "Flock",  "Pack",  "Band",      "Family",   "Squad",
                                      "Pride",  "Group", "Nil",       "Herd",     "Clan",
                                      "Hive",   "Covey", "Pair",      "Colony",   "Bed"};
const char* const kActivityCycles[] = {"Day", "Night", "Any"};
const char* const kDiets[] = {"Carnivores", "Herbivores", "Nil", "Omnivores", "Scavengers"};
// The whole line, blanks included, is the stored value, and ExperienceFactors passes it on as it
// stands.
const char* const kIntelligences[] = {"0         Nonintelligent or not ratable",
                                      "1         Animal intelligence",
                                      "2-4      Semi-intelligent",
                                      "5-7      Low intelligence",
                                      "8-10    Average (human) intelligence",
                                      "11-12  Very intelligent",
                                      "13-14  Highly intelligent",
                                      "15-16  Exceptionally intelligent",
                                      "17-18  Genius",
                                      "19-20  Supra-genius",
                                      "21+     Godlike intelligence"};
const char* const kAlignments[] = {"Chaotic Evil", "Lawful Good",  "Lawful Neutral",
                                   "Lawful Evil",  "Neutral Good", "True Neutral",
                                   "Neutral Evil", "Chaotic Good", "Chaotic Neutral"};
// Indexed by frequency choice: 0 to 3 go with the entries of monsters::kFrequencyChoices, and 4 is
// the typed percentage. The orders must agree.
const int kFrequencyButtons[5] = {IDC_ED_VERY_RARE, IDC_ED_RARE, IDC_ED_UNCOMMON, IDC_ED_COMMON,
                                  IDC_ED_OTHER};
// In the order of the box numbers from IDC_ED_SIZE_TINY, which is also the order of
// monsters::SizeBoxes.
const char* const kSizeLabels[6] = {"&Tiny",  "&Small", "&Man - Sized",
                                    "&Large", "&Huge",  "&Gargantuan"};

// As in any Windows dialog template, the order of the items is the tab order, so moving a line
// here changes how the keyboard goes through the form.
DialogTemplate EditorTemplate() {
    DialogTemplate t = Dialog(IDD_MONSTER_EDITOR, "Monsters", 398, 258);
    auto& it = t.items;
    it.push_back(Label("Name:", 7, 9, 24));
    it.push_back(Edit(IDC_ED_NAME, 32, 7, 170));
    it.push_back(Button(IDC_ED_TERRAIN, "Select &Climate and Terrain...", 210, 6, 115));
    it.push_back({2165, "BUTTON", "Frequency", 7, 24, 120, 84, kChild | BS_GROUPBOX});
    const char* const radios[5] = {"Very Rare (4%)", "Rare (11%)", "Uncommon (20%)", "Common (65%)",
                                   "Other (Enter % Below)"};
    // The buttons are 11 units apart, so the fifth stands at 35 + 44 = 79, just above the
    // percentage field at 91.
    for (int i = 0; i < 5; ++i)
        it.push_back(Radio(kFrequencyButtons[i], radios[i], 14, 35 + i * 11, 100, i == 0));
    it.push_back(Edit(IDC_ED_OTHER_PERCENT, 24, 91, 30));
    it.push_back(Label("%", 57, 93, 8));
    it.push_back(Label("Organization", 135, 26, 80));
    it.push_back(Combo(IDC_ED_ORGANIZATION, 135, 35, 115, true));
    it.push_back(Label("Activity Cycle", 135, 50, 80));
    it.push_back(Combo(IDC_ED_ACTIVITY, 135, 59, 115, true));
    it.push_back(Label("Diet", 135, 74, 80));
    it.push_back(Combo(IDC_ED_DIET, 135, 83, 115, true));
    it.push_back(Label("Intelligence", 135, 98, 80));
    it.push_back(Combo(IDC_ED_INTELLIGENCE, 135, 107, 150, false));
    it.push_back(Button(IDC_ED_TREASURE, "Select T&reasure Types...", 257, 26, 84));
    it.push_back(Label("Alignment", 260, 45, 80));
    it.push_back(Combo(IDC_ED_ALIGNMENT, 260, 54, 110, false));
    it.push_back(Group("Number Appearing", 260, 71, 131, 30));
    it.push_back(Label("Fewest:", 266, 85, 26));
    it.push_back(Edit(IDC_ED_APPEARING_MIN, 293, 83, 30));
    it.push_back(Label("Greatest:", 326, 85, 31));
    it.push_back(Edit(IDC_ED_APPEARING_MAX, 357, 83, 30));
    it.push_back(Label("Armor Class: ", 7, 114, 45));
    it.push_back(Edit(IDC_ED_ARMOR_CLASS, 55, 112, 30));
    it.push_back(Button(IDC_ED_MOVEMENT, "M&ovement Rate(s)...", 7, 129, 80));
    it.push_back(Group("Hit Dice", 95, 124, 85, 28));
    it.push_back(Edit(IDC_ED_HIT_DICE, 101, 135, 30));
    it.push_back({2220, "STATIC", "+", 134, 137, 6, 8, kChild | SS_LEFT});
    it.push_back(Edit(IDC_ED_HIT_DICE_BONUS, 142, 135, 30));
    it.push_back(Label("THAC0:", 188, 137, 27));
    it.push_back(Edit(IDC_ED_THAC0, 215, 135, 30));
    it.push_back(Label("# of Attacks:", 292, 114, 45));
    it.push_back(Edit(IDC_ED_ATTACKS, 340, 112, 30));
    it.push_back(Button(IDC_ED_DAMAGE_TEXT, "&Damage/Attack...", 292, 129, 80));
    it.push_back(Group("Magic Resistance", 7, 158, 70, 30));
    it.push_back(Edit(IDC_ED_MAGIC_RESISTANCE, 14, 170, 40));
    it.push_back(Group("Size", 85, 158, 200, 40));
    // Three boxes to a row: for i = 4 (Huge) the column is 1 and the row is 1, which gives x = 92
    // + 62 = 154 and y = 169 + 13 = 182.
    for (int i = 0; i < 6; ++i)
        it.push_back(
            Check(IDC_ED_SIZE_TINY + i, kSizeLabels[i], 92 + (i % 3) * 62, 169 + (i / 3) * 13, 58));
    it.push_back(Group("Morale", 293, 158, 98, 40));
    it.push_back(Label("Highest:", 299, 170, 35));
    it.push_back(Edit(IDC_ED_MORALE_HIGH, 337, 168, 30));
    it.push_back(Label("Lowest:", 299, 183, 35));
    it.push_back(Edit(IDC_ED_MORALE_LOW, 337, 181, 30));
    it.push_back(Label("XP Value :", 7, 207, 36));
    it.push_back(Edit(IDC_ED_XP, 45, 205, 45));
    // Created hidden: nothing ever shows the damage dice button.
    it.push_back({IDC_ED_DAMAGE_DICE, "BUTTON", "", 95, 205, 10, 14, WS_CHILD | BS_PUSHBUTTON});
    it.push_back(Button(IDC_ED_SPECIAL_ATTACKS, "S&pecial Attacks...", 108, 205, 80));
    it.push_back(Button(IDC_ED_SPECIAL_DEFENSES, "Special De&fenses...", 192, 205, 80));
    it.push_back(Button(IDC_ED_APPEARANCE, "Enter &Appearance...", 7, 222, 75));
    it.push_back(Button(IDC_ED_HABITAT, "Enter Hab&itat/Society...", 86, 222, 90));
    it.push_back(Button(IDC_ED_ECOLOGY, "Enter &Ecology...", 180, 222, 65));
    it.push_back(Button(IDC_ED_VARIANTS, "Enter &Variants...", 249, 222, 65));
    it.push_back(Label("Monster Bitmap:", 7, 241, 55));
    it.push_back(Edit(IDC_ED_BITMAP, 62, 239, 200));
    it.push_back(Button(IDC_ED_CHOOSE_BITMAP, "...", 265, 239, 14));
    it.push_back(Button(IDC_ED_DISPLAY, "Displa&y...", 283, 239, 45));
    // This list and the monster number below lack WS_VISIBLE, so they begin hidden; OnShowWindow
    // shows them in database mode. LBS_SORT means the encounter names are read back in sorted
    // order.
    it.push_back({IDC_ED_ENCOUNTERS, "LISTBOX", "", 322, 200, 69, 36,
                  WS_CHILD | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_SORT |
                      LBS_NOINTEGRALHEIGHT});
    it.push_back({IDC_ED_MONSTER_ID, "EDIT", "", 341, 41, 50, 12,
                  WS_CHILD | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL});
    it.push_back(Button(IDOK, "OK", 341, 6, 50, 14, true));
    it.push_back(Button(IDCANCEL, "Cancel", 341, 23, 50, 14));
    return t;
}

const vyx::DialogTemplateRegistrar kTemplate(EditorTemplate());

// The array's length is deduced, so a list can grow without a count to change. It appends to what
// the box holds, so the caller must see to it that a box is filled once. A missing control, or one
// that is no combo box, is passed over.
template <std::size_t N> void FillCombo(CWnd* dialog, int id, const char* const (&entries)[N]) {
    if (auto* combo = dynamic_cast<CComboBox*>(dialog->GetDlgItem(id)))
        for (const char* entry : entries)
            combo->AddString(entry);
}

} // namespace

// Edits the caller's monster, which must outlive the dialog; a nonzero nMode selects database
// mode. This constructor leaves m_bCheckUnchangedName alone, while the other two turn it on.
CMonsterEditorDlg::CMonsterEditorDlg(CMon* pMon, int nMode, CWnd* pParent)
    : CDialog(IDD_MONSTER_EDITOR, pParent) {
    InitFields();
    m_pMon = pMon;
    m_bExternalRecord = 1;
    m_bDatabase = nMode;
}

// Makes a new monster that the dialog owns, so a caller must copy it out before the dialog is
// destroyed. As the record is not external, CopyRecordIn is not run for it, and the fields keep
// their values when the dialog is shown again.
CMonsterEditorDlg::CMonsterEditorDlg(CWnd* pParent) : CDialog(IDD_MONSTER_EDITOR, pParent) {
    InitFields();
    m_pMon = new CMon;
    m_bExternalRecord = 0;
    m_bCheckUnchangedName = 1;
}

// Edits the caller's monster but treats it as new to the store: its name is checked even if the
// user leaves it as it came, as a converted monster needs.
CMonsterEditorDlg::CMonsterEditorDlg(CMon* pMon, CWnd* pParent)
    : CDialog(IDD_MONSTER_EDITOR, pParent) {
    InitFields();
    m_pMon = pMon;
    m_bExternalRecord = 1;
    m_bCheckUnchangedName = 1;
}

// A monster handed in belongs to the caller; only the one made by the second constructor is
// deleted.
CMonsterEditorDlg::~CMonsterEditorDlg() {
    if (!m_bExternalRecord)
        delete m_pMon;
}

// The part common to the constructors: opens the two monster stores that NameIsFree searches and
// connects the controls to their handlers.
void CMonsterEditorDlg::InitFields() {
    m_bFirstXPWarning = 1;
    m_pCatalogue = std::make_unique<CFileList>(CFileList::kCatalogueMonsters);
    m_pCustom = std::make_unique<CFileList>(CFileList::kCustomMonsters);

    OnCommandId(IDC_ED_TERRAIN, [this] { OnSelectTerrain(); });
    OnCommandId(IDC_ED_TREASURE, [this] { OnSelectTreasure(); });
    // The four fixed frequencies share a handler. The index is captured by value, because the loop
    // variable is gone when the button is pressed.
    for (int i = 0; i < 4; ++i)
        OnCommandId(kFrequencyButtons[i], [this, i] { OnFrequencyChoice(i); });
    OnCommandId(IDC_ED_OTHER, [this] { OnOtherFrequency(); });
    OnControlNotify(IDC_ED_OTHER_PERCENT, EN_SETFOCUS, [this] { OnOtherPercentFocus(); });
    OnCommandId(IDC_ED_MOVEMENT, [this] { OnMovement(); });
    OnCommandId(IDC_ED_DAMAGE_DICE, [this] { OnDamageDice(); });
    // OnText takes the member by reference, so the five text buttons differ just in the field they
    // change and the caption.
    OnCommandId(IDC_ED_APPEARANCE, [this] { OnText(m_strAppearance, "Appearance"); });
    OnCommandId(IDC_ED_DAMAGE_TEXT, [this] { OnText(m_strDamageText, "Damage/Attack"); });
    OnCommandId(IDC_ED_HABITAT, [this] { OnText(m_strHabitat, "Habitat"); });
    OnCommandId(IDC_ED_ECOLOGY, [this] { OnText(m_strEcology, "Ecology"); });
    OnCommandId(IDC_ED_VARIANTS, [this] { OnText(m_strVariants, "Variants"); });
    OnControlNotify(IDC_ED_XP, EN_KILLFOCUS, [this] { CheckExperience(); });
    OnCommandId(IDC_ED_SPECIAL_ATTACKS, [this] { OnSpecialAttacks(); });
    OnCommandId(IDC_ED_SPECIAL_DEFENSES, [this] { OnSpecialDefenses(); });
    OnControlNotify(IDC_ED_THAC0, EN_SETFOCUS, [this] { SetTHAC0FromHitDice(); });
    OnCommandId(IDC_ED_CHOOSE_BITMAP, [this] { OnChoosePicture(); });
    OnCommandId(IDC_ED_DISPLAY, [this] { OnShowPicture(); });
}

// Serves both directions: dx->m_bSaveAndValidate is true when the controls are read into the
// members. The controls are bound first, so that the handlers can use them as objects.
void CMonsterEditorDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_ED_ENCOUNTERS, m_listEncounters);
    DDX_Control(dx, IDC_ED_OTHER_PERCENT, m_editOtherPercent);
    DDX_Control(dx, IDC_ED_THAC0, m_editTHAC0);
    DDX_Control(dx, IDC_ED_XP, m_editXP);
    if (!dx->m_bSaveAndValidate) {
        // The combo boxes' fixed lists, before their first exchange.
        auto* organizations = dynamic_cast<CComboBox*>(GetDlgItem(IDC_ED_ORGANIZATION));
        // Every UpdateData(FALSE) comes through here, so an empty organization box stands for all
        // five boxes being unfilled. Without the test the entries would be added again at each
        // refresh.
        if (organizations && organizations->GetCount() == 0) {
            FillCombo(this, IDC_ED_ORGANIZATION, kOrganizations);
            FillCombo(this, IDC_ED_ACTIVITY, kActivityCycles);
            FillCombo(this, IDC_ED_DIET, kDiets);
            FillCombo(this, IDC_ED_INTELLIGENCE, kIntelligences);
            FillCombo(this, IDC_ED_ALIGNMENT, kAlignments);
        }
    }
    DDX_Text(dx, IDC_ED_NAME, m_strName);
    // Each range or length check directly follows the exchange of its own field, because MFC's
    // checks send the user back to the control exchanged last.
    DDV_MaxChars(dx, m_strName, 200);
    DDX_Text(dx, IDC_ED_OTHER_PERCENT, m_nOtherPercent);
    DDV_MinMaxInt(dx, m_nOtherPercent, 0, 99);
    DDX_CBString(dx, IDC_ED_ORGANIZATION, m_strOrganization);
    DDV_MaxChars(dx, m_strOrganization, 50);
    DDX_CBString(dx, IDC_ED_ACTIVITY, m_strActivityCycle);
    DDV_MaxChars(dx, m_strActivityCycle, 50);
    DDX_CBString(dx, IDC_ED_DIET, m_strDiet);
    DDV_MaxChars(dx, m_strDiet, 50);
    DDX_CBString(dx, IDC_ED_INTELLIGENCE, m_strIntelligence);
    DDV_MaxChars(dx, m_strIntelligence, 50);
    DDX_CBString(dx, IDC_ED_ALIGNMENT, m_strAlignment);
    DDV_MaxChars(dx, m_strAlignment, 50);
    DDX_Text(dx, IDC_ED_APPEARING_MIN, m_nAppearingMin);
    DDV_MinMaxInt(dx, m_nAppearingMin, 0, 9999);
    DDX_Text(dx, IDC_ED_APPEARING_MAX, m_nAppearingMax);
    DDV_MinMaxInt(dx, m_nAppearingMax, 0, 10000);
    DDX_Text(dx, IDC_ED_ARMOR_CLASS, m_nArmorClass);
    DDV_MinMaxInt(dx, m_nArmorClass, -25, 10);
    DDX_Text(dx, IDC_ED_HIT_DICE, m_nHitDice);
    DDV_MinMaxInt(dx, m_nHitDice, 0, 200);
    DDX_Text(dx, IDC_ED_HIT_DICE_BONUS, m_nHitDiceBonus);
    DDV_MinMaxInt(dx, m_nHitDiceBonus, 0, 1000);
    DDX_Text(dx, IDC_ED_THAC0, m_nTHAC0);
    DDV_MinMaxInt(dx, m_nTHAC0, 0, 20);
    DDX_Text(dx, IDC_ED_ATTACKS, m_nAttacks);
    DDV_MinMaxInt(dx, m_nAttacks, 0, 1000);
    DDX_Text(dx, IDC_ED_MAGIC_RESISTANCE, m_nMagicResistance);
    DDV_MinMaxInt(dx, m_nMagicResistance, 0, 100);
    DDX_Text(dx, IDC_ED_MORALE_HIGH, m_nMoraleHigh);
    DDV_MinMaxInt(dx, m_nMoraleHigh, 0, 20);
    DDX_Text(dx, IDC_ED_MORALE_LOW, m_nMoraleLow);
    DDV_MinMaxInt(dx, m_nMoraleLow, 0, 20);
    DDX_Text(dx, IDC_ED_XP, m_nXP);
    DDV_MinMaxInt(dx, m_nXP, 0, 1000000);
    DDX_Path(dx, IDC_ED_BITMAP, m_strBitmap);
    DDX_Text(dx, IDC_ED_MONSTER_ID, m_nMonsterID);
    DDV_MinMaxInt(dx, m_nMonsterID, 0, 400);
}

void CMonsterEditorDlg::OnShowWindow(BOOL show, UINT status) {
    CDialog::OnShowWindow(show, status);
    if (show) {
        // The encounter list and the monster number are meant for catalogue monsters alone, so
        // they follow m_bDatabase.
        const int database = m_bDatabase ? SW_SHOW : SW_HIDE;
        GetDlgItem(IDC_ED_ENCOUNTERS)->ShowWindow(database);
        GetDlgItem(IDC_ED_MONSTER_ID)->ShowWindow(database);
        // Kept trimmed because OnOK trims the typed name before NameIsFree compares the two; outer
        // blanks alone must not look like a renaming.
        m_strOldName = Trimmed(m_pMon->GetName());
        // An external monster is read again at each showing. After a failed save it already holds
        // what CopyFieldsOut wrote, so the user finds the last input and not the first.
        if (m_bExternalRecord)
            CopyRecordIn();
    }
    // CopyRecordIn sets mostly members; this call carries them to the controls.
    UpdateData(FALSE);
}

// Needs the dialog's window, since ShowFrequency, ShowSize and the encounter list work on
// controls. Each of the two Show calls must follow the line that sets the member it reads.
void CMonsterEditorDlg::CopyRecordIn() {
    const CMon& mon = *m_pMon;
    m_strName = mon.GetName();
    m_nMonsterID = mon.m_nMonsterID;
    // The single attacks field stands for the fewest attacks of the first group; StoreAttackCounts
    // writes it back there.
    m_nAttacks = mon.m_attacks[0].nFewest;
    m_nFrequency = mon.m_nFrequency;
    ShowFrequency();
    m_strOrganization = mon.GetOrganization();
    m_strActivityCycle = mon.GetActivityCycle();
    m_strDiet = mon.GetDiet();
    m_strIntelligence = mon.GetIntelligence();
    m_strAlignment = mon.GetAlignment();
    m_nArmorClass = mon.m_nArmorClass;
    m_nHitDice = mon.m_nHitDice;
    m_nHitDiceBonus = mon.m_nHitDiceBonus;
    m_nTHAC0 = mon.m_nTHAC0;
    m_nAppearingMax = mon.m_nAppearingMax;
    m_nAppearingMin = mon.m_nAppearingMin;
    std::copy(std::begin(mon.m_nTerrain), std::end(mon.m_nTerrain), m_nTerrain);
    std::copy(std::begin(mon.m_nTreasure), std::end(mon.m_nTreasure), m_nTreasure);
    m_strManeuverClass = mon.GetManeuverClass();
    m_nMoveFly = mon.m_nMoveFly;
    m_nMoveSwim = mon.m_nMoveSwim;
    m_nMoveBurrow = mon.m_nMoveBurrow;
    m_nMoveClimb = mon.m_nMoveClimb;
    m_nMoveWeb = mon.m_nMoveWeb;
    m_nMoveLand = mon.m_nMoveLand;
    m_nMoraleHigh = mon.m_nMoraleHigh;
    m_nMoraleLow = mon.m_nMoraleLow;
    m_strSize = mon.GetSize();
    ShowSize();
    m_nXP = mon.m_nXP;
    m_nMagicResistance = mon.m_nMagicResistance;
    m_strAppearance = mon.GetAppearance();
    m_strDamageText = mon.GetDamageText();
    m_strHabitat = mon.GetHabitatText();
    m_strEcology = mon.GetEcologyText();
    m_strVariants = mon.GetVariantsText();
    m_strBitmap = mon.GetBitmapName();
    LoadAttackGroups();
    // The monster keeps attack and defense flags in one array: attacks from index 0, defenses from
    // CMon::kFirstDefenseFlag. CopyFieldsOut and ExperienceFactors must split it the same way.
    for (int i = 0; i < CSpecialAttacksDlg::kCount; ++i)
        m_dlgAttacks.m_nFlags[i] = mon.m_nSpecialFlags[i];
    m_dlgAttacks.m_strDescription = monsters::TextForDisplay(mon.GetSpecialAttacks());
    for (int i = 0; i < CSpecialDefensesDlg::kCount; ++i)
        m_dlgDefenses.m_nFlags[i] = mon.m_nSpecialFlags[CMon::kFirstDefenseFlag + i];
    m_dlgDefenses.m_strDescription = monsters::TextForDisplay(mon.GetSpecialDefenses());
    // Emptied first, or a second showing of the dialog would list the encounters twice.
    m_listEncounters.ResetContent();
    for (int i = 0; i < mon.m_arrEncounters.GetSize(); ++i)
        m_listEncounters.AddString(mon.m_arrEncounters[i]);
}

// The damage dialog's arrays serve as the editor's copy of the attack groups, and
// ExperienceFactors reads them from there. Only the counts of the first group go back to the
// monster.
void CMonsterEditorDlg::LoadAttackGroups() {
    for (int k = 0; k < CMon::kAttackGroupCount; ++k) {
        const CMonAttackGroup& group = m_pMon->m_attacks[k];
        m_dlgDamage.m_nDice[k] = group.nDice;
        m_dlgDamage.m_nSides[k] = group.nSides;
        m_dlgDamage.m_nBonus[k] = group.nBonus;
        m_dlgDamage.m_nFewest[k] = group.nFewest;
        m_dlgDamage.m_nGreatest[k] = group.nGreatest;
    }
}

// A typed 3 over a greatest count of 0 is stored as 3 to 3; a typed 2 over a greatest count of 4
// gives 2 to 4.
void CMonsterEditorDlg::StoreAttackCounts() {
    CMonAttackGroup& first = m_pMon->m_attacks[0];
    first.nFewest = m_nAttacks;
    // The damage dialog never shows, so its greatest count may be left
    // behind the fewest the user typed (0 for a new monster): a range of
    // attacks never ends below its start.
    first.nGreatest = std::max(m_dlgDamage.m_nGreatest[0], m_nAttacks);
}

// Selects the button for m_nFrequency and puts the same number into the percentage member, so the
// field shows the percentage for the fixed choices too. It can be typed in just for choice 4,
// Other.
void CMonsterEditorDlg::ShowFrequency() {
    GetDlgItem(IDC_ED_OTHER_PERCENT)->EnableWindow(FALSE);
    m_nOtherPercent = m_nFrequency;
    const int choice = monsters::FrequencyChoiceOf(m_nFrequency);
    CheckRadioButton(IDC_ED_VERY_RARE, IDC_ED_OTHER, kFrequencyButtons[choice]);
    if (choice == 4)
        GetDlgItem(IDC_ED_OTHER_PERCENT)->EnableWindow(TRUE);
}

// Sets checks but clears none, so it counts on the boxes being empty, as they are in a newly
// created window.
void CMonsterEditorDlg::ShowSize() {
    const monsters::SizeBoxes boxes = monsters::SizeBoxesOf(m_strSize);
    for (int i = 0; i < 6; ++i)
        if (boxes[i])
            CheckDlgButton(IDC_ED_SIZE_TINY + i, BST_CHECKED);
}

// The reverse of ShowSize. More than one box may be checked, so the six states are gathered first
// and turned into one text together.
CString CMonsterEditorDlg::BuildSizeText() const {
    monsters::SizeBoxes boxes{};
    for (int i = 0; i < 6; ++i)
        boxes[i] = IsDlgButtonChecked(IDC_ED_SIZE_TINY + i) != 0;
    return monsters::BuildSizeText(boxes);
}

// Writes the one control directly. UpdateData(FALSE) would put the old members over whatever the
// user has typed in the other fields and not yet had read.
void CMonsterEditorDlg::OnFrequencyChoice(int index) {
    m_nFrequency = monsters::kFrequencyChoices[index];
    GetDlgItem(IDC_ED_OTHER_PERCENT)->EnableWindow(FALSE);
    SetDlgItemInt(IDC_ED_OTHER_PERCENT, static_cast<UINT>(m_nFrequency));
}

// Just opens the field; the percentage typed there becomes the frequency in OnOK.
void CMonsterEditorDlg::OnOtherFrequency() {
    GetDlgItem(IDC_ED_OTHER_PERCENT)->EnableWindow(TRUE);
}

// Runs when the field gets the focus and disables it unless Other is chosen, so the percentage
// cannot be typed over a fixed choice.
void CMonsterEditorDlg::OnOtherPercentFocus() {
    GetDlgItem(IDC_ED_OTHER_PERCENT)->EnableWindow(IsDlgButtonChecked(IDC_ED_OTHER) != 0);
}

// The dialog works on its own copy of the flags, so leaving it without OK keeps m_nTerrain as it
// was. The two arrays must have room for the same number of flags.
void CMonsterEditorDlg::OnSelectTerrain() {
    CTerrainDlg dialog(nullptr);
    std::copy(std::begin(m_nTerrain), std::end(m_nTerrain), dialog.m_nFlags);
    if (dialog.DoModal() == IDOK)
        std::copy(std::begin(dialog.m_nFlags), std::end(dialog.m_nFlags), m_nTerrain);
}

// Copies the counts there and back as OnSelectTerrain does with its flags.
void CMonsterEditorDlg::OnSelectTreasure() {
    CMonsterTreasureDlg dialog(nullptr);
    std::copy(std::begin(m_nTreasure), std::end(m_nTreasure), dialog.m_nCounts);
    if (dialog.DoModal() == IDOK)
        std::copy(std::begin(dialog.m_nCounts), std::end(dialog.m_nCounts), m_nTreasure);
}

// The movement rates have no controls in this form, so nothing needs refreshing afterwards; the
// new values wait in the members for CopyFieldsOut.
void CMonsterEditorDlg::OnMovement() {
    CMonsterMovementDlg dialog(nullptr);
    dialog.m_strClass = m_strManeuverClass;
    dialog.m_nLand = m_nMoveLand;
    dialog.m_nFly = m_nMoveFly;
    dialog.m_nSwim = m_nMoveSwim;
    dialog.m_nBurrow = m_nMoveBurrow;
    dialog.m_nClimb = m_nMoveClimb;
    dialog.m_nWeb = m_nMoveWeb;
    if (dialog.DoModal() != IDOK)
        return;
    m_strManeuverClass = dialog.m_strClass;
    m_nMoveLand = dialog.m_nLand;
    m_nMoveFly = dialog.m_nFly;
    m_nMoveSwim = dialog.m_nSwim;
    m_nMoveBurrow = dialog.m_nBurrow;
    m_nMoveClimb = dialog.m_nClimb;
    m_nMoveWeb = dialog.m_nWeb;
}

void CMonsterEditorDlg::OnDamageDice() {
    m_dlgDamage.DoModal();
}

// The dialog is a member, not a local, so its flags and description stay between openings and can
// be read by ExperienceFactors and CopyFieldsOut. The defenses work the same way.
void CMonsterEditorDlg::OnSpecialAttacks() {
    m_dlgAttacks.DoModal();
}

void CMonsterEditorDlg::OnSpecialDefenses() {
    m_dlgDefenses.DoModal();
}

// The field is put into its display form before the dialog opens, and keeps that form even if the
// user cancels.
void CMonsterEditorDlg::OnText(CString& text, const char* caption) {
    text = monsters::TextForDisplay(text);
    CMonsterTextDlg dialog(text, caption, nullptr);
    if (dialog.DoModal() == IDOK)
        text = dialog.GetText();
}

// Works THAC0 out again whenever its field gets the focus, so a number typed there lasts until the
// user comes back to the field. The controls are read first so that hit dice just typed count;
// input out of range stops the calculation.
void CMonsterEditorDlg::SetTHAC0FromHitDice() {
    if (!UpdateData(TRUE))
        return;
    m_nTHAC0 = monsters::ThacoForHitDice(m_nHitDice, m_nHitDiceBonus);
    UpdateData(FALSE);
}

// Gathers the values as they stand in the editor, not in the stored monster, so the advice fits
// changes not yet saved. It reads members, so the caller must have called UpdateData(TRUE) first.
monsters::CExperienceFactors CMonsterEditorDlg::ExperienceFactors() const {
    monsters::CExperienceFactors factors;
    factors.armorClass = m_nArmorClass;
    factors.moveFly = m_nMoveFly;
    factors.magicResistance = m_nMagicResistance;
    factors.intelligence = m_strIntelligence;
    for (int i = 0; i < CSpecialAttacksDlg::kCount; ++i)
        factors.specialFlags[static_cast<std::size_t>(i)] = m_dlgAttacks.m_nFlags[i];
    for (int i = 0; i < CSpecialDefensesDlg::kCount; ++i)
        factors.specialFlags[static_cast<std::size_t>(CMon::kFirstDefenseFlag + i)] =
            m_dlgDefenses.m_nFlags[i];
    // The values are given by position, in the order dice, sides, bonus, fewest, greatest, which
    // has to match the members of the factors' attack entry.
    for (int k = 0; k < CMon::kAttackGroupCount; ++k)
        factors.attacks[static_cast<std::size_t>(k)] = {
            m_dlgDamage.m_nDice[k], m_dlgDamage.m_nSides[k], m_dlgDamage.m_nBonus[k],
            m_dlgDamage.m_nFewest[k], m_dlgDamage.m_nGreatest[k]};
    return factors;
}

// Runs when the experience field loses the focus. It gives advice and refuses nothing: OnOK does
// not ask for it.
void CMonsterEditorDlg::CheckExperience() {
    if (!UpdateData(TRUE))
        return;
    const std::optional<CString> advice =
        monsters::ExperienceAdvice(m_nHitDice, m_nHitDiceBonus, m_nXP, ExperienceFactors());
    if (!advice)
        return;
    VyxMessageBox(*advice, vyx::ProgramTitle(), MB_OK);
    // The focus goes back to the field after the first warning only. If it did so each time, a
    // user who wants another number could not leave the field while the advice stands.
    if (m_bFirstXPWarning) {
        m_bFirstXPWarning = 0;
        GetDlgItem(IDC_ED_XP)->SetFocus();
    }
}

// The controls are read first because the UpdateData(FALSE) at the end rewrites them all; without
// that, input not yet read would be lost.
void CMonsterEditorDlg::OnChoosePicture() {
    if (!UpdateData(TRUE))
        return;
    FileDialogRequest request;
    request.open = true;
    request.defaultExtension = "bmp";
    request.fileName = "*.bmp";
    request.filter = "Bitmap Files (*.bmp) | *.bmp | All Files (*.*) | *.* ||";
    request.flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
    // The file dialog starts in the CD folder's pictures.
    if (CProgramServices* services = GetProgramServices())
        request.initialFolder = services->CdFolder() + "\\bitmaps";
    CString path;
    if (vyx::FileDialogs().Run(request, path) != IDOK)
        return;
    // In database mode just the file name is kept, and OnShowPicture looks for it in the picture
    // folders; otherwise the full path is kept.
    if (m_bDatabase) {
        // Takes the later of the two kinds of separator: in "d:\art/orc.bmp" they are at 2 and 6,
        // so the name starts at 7. With neither, both searches give -1 and the whole text is kept.
        const int slash = std::max(path.ReverseFind('\\'), path.ReverseFind('/'));
        m_strBitmap = path.Mid(slash + 1);
    } else {
        m_strBitmap = path;
    }
    // Cuts a doubled extension: in "orc.bmp.bmp" the pair is found at 3, and 3 + 4 = 7 characters
    // remain, "orc.bmp". The search runs on a lower-case copy to match any letter case, so a
    // shortened name comes out in lower case.
    CString lower = m_strBitmap;
    lower.MakeLower();
    const int doubled = lower.Find(".bmp.bmp");
    if (doubled >= 0)
        m_strBitmap = lower.Left(doubled + 4);
    UpdateData(FALSE);
}

// Reads this one field without UpdateData, so a number out of range elsewhere in the form does not
// keep the picture from showing.
void CMonsterEditorDlg::OnShowPicture() {
    // The field as typed, not only as last chosen or loaded.
    GetDlgItemText(IDC_ED_BITMAP, m_strBitmap);
    // A custom monster keeps a full path; a bare name (a catalogue monster's,
    // kept by a conversion) is looked for in the Bitmaps folders as in
    // database mode, or the converted monster could never show its picture.
    const bool bare = m_strBitmap.Find('\\') < 0 && m_strBitmap.Find('/') < 0;
    // The condition groups as (m_bDatabase || bare): either one sends the name through the folder
    // search, and a path outside database mode is used as it stands.
    const CString path = m_bDatabase || bare ? ResolveBitmapPath(m_strBitmap) : m_strBitmap;
    CPicturePopupDlg popup(path, nullptr);
    popup.DoModal();
}

// An unchanged name would be found in the monster's own store, so it is let through at once unless
// m_bCheckUnchangedName is set. Otherwise monsters and encounters share one set of names.
bool CMonsterEditorDlg::NameIsFree() {
    if (m_strName == m_strOldName && !m_bCheckUnchangedName)
        return true;
    const char* message = nullptr;
    // The first store that has the name decides the message, and the encounter store is opened
    // just when both monster stores lack it.
    if (m_pCatalogue->NameExists(m_strName))
        message = "This name has already been used in the Ferathis";
    else if (m_pCustom->NameExists(m_strName))
        message = "This name has already been used for a Custom Monster";
    else if (CFileList(CFileList::kEncounterTemplates).NameExists(m_strName))
        message = "This name has already been used for an Encounter";
    if (!message)
        return true;
    VyxMessageBox(message, "Select another name for this creature", MB_OK);
    GetDlgItem(IDC_ED_NAME)->SetFocus();
    return false;
}

// The order matters: the fields are read and checked, the name is trimmed and tested, and only
// then is the monster written. Each early return leaves the dialog open and the monster as it was.
void CMonsterEditorDlg::OnOK() {
    if (!UpdateData(TRUE))
        return;
    m_strName = Trimmed(m_strName);
    SetDlgItemText(IDC_ED_NAME, m_strName);
    if (m_strName.IsEmpty()) {
        VyxMessageBox("A Monster name is required.", "Error - No Monster Name", MB_OK);
        GetDlgItem(IDC_ED_NAME)->SetFocus();
        return;
    }
    if (!NameIsFree())
        return;
    // The fixed buttons set m_nFrequency when pressed, but Other has no number of its own, so the
    // typed one is taken over here, after the range check.
    if (IsDlgButtonChecked(IDC_ED_OTHER))
        m_nFrequency = m_nOtherPercent;
    // Done before the dialog closes, so the caller finds the monster complete when DoModal returns
    // IDOK.
    CopyFieldsOut();
    CDialog::OnOK();
}

// The counterpart of CopyRecordIn: a value added to one has to be added to the other, or an edit
// would lose it.
void CMonsterEditorDlg::CopyFieldsOut() {
    CMon& mon = *m_pMon;
    mon.SetName(m_strName);
    mon.m_nMonsterID = m_nMonsterID;
    mon.m_nFrequency = m_nFrequency;
    mon.SetOrganization(m_strOrganization);
    mon.SetActivityCycle(m_strActivityCycle);
    mon.SetDiet(m_strDiet);
    mon.SetIntelligence(m_strIntelligence);
    mon.SetAlignment(m_strAlignment);
    mon.m_nArmorClass = m_nArmorClass;
    mon.m_nHitDice = m_nHitDice;
    mon.m_nHitDiceBonus = m_nHitDiceBonus;
    mon.m_nTHAC0 = m_nTHAC0;
    mon.m_nAppearingMax = m_nAppearingMax;
    mon.m_nAppearingMin = m_nAppearingMin;
    std::copy(std::begin(m_nTerrain), std::end(m_nTerrain), mon.m_nTerrain);
    std::copy(std::begin(m_nTreasure), std::end(m_nTreasure), mon.m_nTreasure);
    mon.SetManeuverClass(m_strManeuverClass);
    mon.m_nMoveFly = m_nMoveFly;
    mon.m_nMoveSwim = m_nMoveSwim;
    mon.m_nMoveBurrow = m_nMoveBurrow;
    mon.m_nMoveClimb = m_nMoveClimb;
    mon.m_nMoveWeb = m_nMoveWeb;
    mon.m_nMoveLand = m_nMoveLand;
    mon.m_nMoraleHigh = m_nMoraleHigh;
    mon.m_nMoraleLow = m_nMoraleLow;
    // Taken from the boxes, because m_strSize still holds the text that was loaded.
    mon.SetSize(BuildSizeText());
    mon.m_nXP = m_nXP;
    mon.m_nMagicResistance = m_nMagicResistance;
    mon.SetAppearance(m_strAppearance);
    mon.SetDamageText(m_strDamageText);
    mon.SetHabitatText(m_strHabitat);
    mon.SetEcologyText(m_strEcology);
    mon.SetVariantsText(m_strVariants);
    mon.SetSpecialAttacks(m_dlgAttacks.m_strDescription);
    for (int i = 0; i < CSpecialAttacksDlg::kCount; ++i)
        mon.m_nSpecialFlags[i] = m_dlgAttacks.m_nFlags[i];
    mon.SetSpecialDefenses(m_dlgDefenses.m_strDescription);
    for (int i = 0; i < CSpecialDefensesDlg::kCount; ++i)
        mon.m_nSpecialFlags[CMon::kFirstDefenseFlag + i] = m_dlgDefenses.m_nFlags[i];
    mon.SetBitmapName(m_strBitmap);
    // Built anew from the list box, which is filled for an external monster even when hidden; its
    // encounters thus outlast an edit outside database mode. Add appends, so the old names must go
    // first.
    mon.m_arrEncounters.RemoveAll();
    for (int i = 0; i < m_listEncounters.GetCount(); ++i) {
        CString name;
        m_listEncounters.GetText(i, name);
        mon.m_arrEncounters.Add(name);
    }
    StoreAttackCounts();
}

void CMonsterEditorDlg::OnRButtonDown(UINT flags, CPoint point) {
    WinHelp(this, vyx::ProgramHelpFilePath(), HELP_CONTEXTPOPUP,
            static_cast<DWORD_PTR>(kHelpMonsterEditor));
    CDialog::OnRButtonDown(flags, point);
}
