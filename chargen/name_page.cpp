/*
 * Shows the name, race, class and starting figures of a new character and lets the player change
 * name, alignment and gender. ReceiveCombination stores the scores and classes, and RollDefaults
 * then rolls and shows what follows from them. RollHitDice sets m_flags, on which the alignments,
 * gold, saving throws and ranger displays rest, so it has to run before they are worked out. The
 * two lists are not part of DoDataExchange; their change handlers update the members, and
 * OnShowWindow keeps their selections in the sheet while the page is hidden.
 */
#include "chargen/name_page.h"

#include "chargen/char_sheet.h"
#include "chargen/page_support.h"
#include "platform/core/datetime.h"
#include "platform/core/random.h"

#include <algorithm>

using namespace chargen;

namespace {

// There must be kDefaultNames entries: with fewer, the rest of the array would be null pointers,
// and RollDefaults could draw one.
const char* const kNames[CPPChar2::kDefaultNames] = {
    "Aldric Fennmoor",    "Brisa Tallowmere",   "Corvin Ashgrove",     "Dalla Stonebrook",
    "Edrin Vael",         "Fiora Quillwater",   "Garrick Thorne",      "Hesta Marrowby",
    "Ivo Brackenfield",   "Jessa Windholme",    "Kellan Duskmantle",   "Liora Cindervale",
    "Maddoc Ferrow",      "Nessa Halloway",     "Orrin Blackmere",     "Pella Rookwood",
    "Quint Harrowgate",   "Rhosyn Amberlee",    "Sabel Oakhurst",      "Tamsin Greaves",
    "Ulric Stormcairn",   "Vessa Lindqvar",     "Wendel Copperkettle", "Yara Moonbrook",
    "Zorin Falkreach",    "Aveline Dunmore",    "Bram Hollowell",      "Cressa Wyndham",
    "Doran Ironvale",     "Elspeth Thistle",    "Finnick Larkspur",    "Gwenna Rowntree",
    "Hollis Grimsby",     "Isolde Fairweather", "Jorund Highcliff",    "Kira Saltmarsh",
    "Lorcan Eddowes",     "Mirela Starling",    "Nolan Greybeck",      "Odalys Fenwick",
    "Perrin Cobblestone", "Rowena Ashdown",     "Sorrel Mistlow",      "Tobin Heathcote",
    "Una Brightwater",    "Varro Ketteridge",   "Wrenna Holt",         "Yorick Tamblyn"};

// The order is that of the gender list, where index 0 is the default. OnGenderChange compares with
// the text "Female", so the two must stay the same.
const char* const kGenders[2] = {"Male", "Female"};

// The rectangle of one display. A right edge of 0 means that no size was given, and OnCreate then
// takes the standard cell.
struct Place {
    int left, top, right, bottom;
};
// Top-left of each display; cells of the page's grid unless a size is given.
constexpr Place Cell(int x, int y) {
    return {x, y, 0, 0};
}
constexpr Place Sized(int x, int y, int w, int h) {
    return {x, y, x + w, y + h};
}
// A cell wide enough for three digits (ages, heights, weights, gold, 100 for 18/00).
constexpr Place Wide(int x, int y) {
    return Sized(x, y, 30, 10);
}

DialogTemplate Char2Template() {
    DialogTemplate t = PageTemplate(IDD_PPCHAR2);
    // Positions in half units (doubled into pixels, then into dialog units).
    auto units = [](int halfX, int halfY, int w, int h) {
        // Multiplying before dividing keeps the loss to one truncation. The name field (90, 1,
        // 302, 21) becomes 90 * 2 * 4 / 6 = 120, 16 / 13 = 1, 1208 / 6 = 201 and 168 / 13 = 12.
        return std::array<int, 4>{halfX * 2 * 4 / 6, halfY * 2 * 8 / 13, w * 4 / 6, h * 8 / 13};
    };
    const auto name = units(90, 1, 302, 21);
    // The lists' heights are their closed boxes; they open to 160 and 60 pixels.
    const auto alignment = units(46, 27, 112, 21);
    const auto gender = units(137, 27, 77, 21);
    // Race and class have no size and no WS_VISIBLE: they only hold the text for DoDataExchange,
    // and the player sees the two pictures from OnCreate instead.
    t.items = {
        {static_cast<int>(IDC_CHAR2_NAME), "EDIT", "", name[0], name[1], name[2], name[3],
         WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL},
        {static_cast<int>(IDC_CHAR2_ALIGNMENT), "COMBOBOX", "", alignment[0], alignment[1],
         alignment[2], alignment[3], WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST},
        {static_cast<int>(IDC_CHAR2_GENDER), "COMBOBOX", "", gender[0], gender[1], gender[2],
         gender[3], WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST},
        {static_cast<int>(IDC_CHAR2_RACE), "EDIT", "", 0, 0, 0, 0, WS_CHILD | ES_READONLY},
        {static_cast<int>(IDC_CHAR2_CLASS), "EDIT", "", 0, 0, 0, 0, WS_CHILD | ES_READONLY},
    };
    return t;
}
vyx::DialogTemplateRegistrar registrar(Char2Template());

} // namespace

// AllowedAlignments picks from this array by index, so a new order would change which alignments a
// class may take.
const char* const CPPChar2::kAlignments[9] = {"Lawful Good",  "Lawful Neutral",  "Lawful Evil",
                                              "Neutral Good", "True Neutral",    "Neutral Evil",
                                              "Chaotic Good", "Chaotic Neutral", "Chaotic Evil"};

const char* CPPChar2::DefaultName(int index) {
    return kNames[std::clamp(index, 0, kDefaultNames - 1)];
}

CPPChar2::CPPChar2() : CMyPage(IDD_PPCHAR2) {
    m_strScriptPath += "PPChar2.spt";
    for (const char* sound : {"Final12.WAV", "Final13.WAV", "Final14.WAV"})
        m_saSounds.Add(m_strWizardFolder + sound);
    m_strBackgroundName = "Stats1.BMP";
    const int regions[][5] = {
        {1353, 0, 0, 490, 23},      {1354, 0, 24, 132, 41},     {1355, 140, 24, 331, 41},
        {1356, 411, 55, 599, 77},   {1357, 597, 55, 773, 77},   {1358, 0, 55, 195, 77},
        {1359, 210, 55, 344, 77},   {1360, 340, 26, 465, 41},   {1361, 478, 26, 633, 41},
        {1329, 634, 26, 773, 41},   {1630, 0, 103, 150, 122},   {1362, 0, 134, 150, 156},
        {1326, 0, 163, 150, 188},   {1363, 195, 95, 360, 125},  {1364, 180, 145, 300, 165},
        {1365, 180, 175, 300, 200}, {1366, 370, 145, 520, 168}, {1367, 370, 175, 520, 195},
        {1368, 580, 145, 720, 165}, {1369, 580, 175, 720, 195}, {1370, 0, 215, 240, 240},
        {1371, 0, 260, 268, 282},   {1372, 0, 292, 268, 310},   {1373, 309, 262, 490, 278},
        {1374, 269, 293, 490, 310}, {1375, 575, 260, 755, 280}, {1376, 505, 292, 755, 310},
        {1377, 0, 321, 405, 350},   {1378, 12, 370, 168, 404},  {1379, 309, 356, 484, 377},
        {1380, 273, 380, 484, 407}, {1381, 567, 354, 715, 376}, {1382, 634, 386, 715, 406},
        {1303, 0, 421, 179, 442},   {1302, 351, 450, 506, 470}, {1301, 17, 450, 192, 470}};
    for (const auto& r : regions)
        m_helpRegions.Add(r[0], r[1], r[2], r[3], r[4]);
    OnControlNotify(IDC_CHAR2_ALIGNMENT, CBN_SELCHANGE, [this] { OnAlignmentChange(); });
    OnControlNotify(IDC_CHAR2_GENDER, CBN_SELCHANGE, [this] { OnGenderChange(); });
    // Without this, m_strName would keep the old name after typing, and TypedName would miss the
    // change until the next UpdateData(TRUE).
    OnControlNotify(IDC_CHAR2_NAME, EN_KILLFOCUS, [this] { UpdateData(TRUE); });
}

CPSheet* CPPChar2::Sheet() const {
    return dynamic_cast<CPSheet*>(GetParent());
}

void CPPChar2::DoDataExchange(CDataExchange* dx) {
    CMyPage::DoDataExchange(dx);
    DDX_Text(dx, IDC_CHAR2_NAME, m_strName);
    DDX_Text(dx, IDC_CHAR2_RACE, m_strRace);
    DDX_Text(dx, IDC_CHAR2_CLASS, m_strClass);
}

BOOL CPPChar2::OnInitDialog() {
    CMyPage::OnInitDialog();
    if (auto* gender = dynamic_cast<CComboBox*>(GetDlgItem(IDC_CHAR2_GENDER))) {
        for (const char* g : kGenders)
            gender->AddString(g);
    }
    FillAlignmentList();
    vyx::SeedRandom(static_cast<unsigned>(CTime::GetCurrentTime().GetTime()));
    return TRUE;
}

int CPPChar2::OnCreate(LPCREATESTRUCT cs) {
    if (CMyPage::OnCreate(cs) == -1)
        return -1;
    // The order is that of the Display values, which index m_displays; a place moved here would
    // put a figure in another's spot.
    const Place places[kDisplayCount] = {
        Cell(450, 60),           Cell(495, 60),          Cell(543, 60),
        Sized(482, 64, 20, 10),  Sized(530, 64, 20, 10), Cell(716, 63),
        Wide(430, 26),           Wide(589, 26),          Wide(717, 26),
        Wide(100, 108),          Cell(100, 140),         Wide(100, 166),
        Cell(255, 151),          Wide(317, 151),         Sized(300, 150, 20, 10),
        Cell(472, 151),          Cell(658, 151),         Cell(255, 178),
        Cell(472, 178),          Cell(658, 178),         Cell(230, 262),
        Cell(460, 262),          Cell(728, 262),         Cell(230, 293),
        Cell(460, 293),          Cell(728, 293),         Cell(130, 388),
        Cell(444, 358),          Cell(444, 388),         Cell(679, 358),
        Cell(679, 388),          Cell(130, 454),         Cell(444, 454),
        Sized(166, 454, 16, 16), Sized(480, 454, 16, 16)};
    for (int d = 0; d < kDisplayCount; ++d) {
        const Place& p = places[d];
        // MakeCellRect takes the top first, then the left. A sized place is used as it stands:
        // Sized(482, 64, 20, 10) runs from 482 to 502 and from 64 to 74.
        const CRect cell =
            p.right ? CRect(p.left, p.top, p.right, p.bottom) : MakeCellRect(p.top, p.left);
        // 9999 is what this page gives a display that has nothing to show.
        CreateDigitButton(m_displays[d], cell.left, cell.top, cell.right, cell.bottom, 9999);
    }
    for (Display hidden : {kRangerMove, kRangerHide, kRangerMovePercent, kRangerHidePercent})
        m_displays[hidden].ShowWindow(SW_HIDE);
    m_racePicture.Create("", WS_VISIBLE | BS_OWNERDRAW, CRect(54, 24, 140, 50), this, 0);
    m_classPicture.Create("", WS_VISIBLE | BS_OWNERDRAW, CRect(186, 24, 330, 50), this, 0);
    return 0;
}

void CPPChar2::ShowValue(Display display, int value) {
    SetDigitButtonValue(m_displays[display], value);
}

// Only stores the choice and draws nothing. The race is clamped to a valid index and the class
// count to 1 to 3, as m_classes has three places.
void CPPChar2::ReceiveCombination(const Scores& scores, int exceptional, const CString& race,
                                  const CString& className, int raceIndex, int classCount,
                                  const std::array<int, 3>& classes, int combination, int picture) {
    m_scores = scores;
    m_nExceptional = exceptional;
    m_strRace = race;
    m_strClass = className;
    m_nRace = std::clamp(raceIndex, 0, kRaceCount - 1);
    m_nClassCount = std::clamp(classCount, 1, 3);
    m_classes = classes;
    m_nCombination = combination;
    m_nPicture = picture;
}

// Must run again after the classes change, or m_flags would still describe the old ones. The total
// is kept apart from m_nHitPoints, which RollDefaults works out from it with the class count and
// Constitution.
void CPPChar2::RollHitDice() {
    m_flags = ClassFlags::From(m_nClassCount, m_classes);
    const HitPointRoll roll = RollHitPoints(m_nClassCount, m_classes, GetConstitution());
    m_nHitDiceTotal = roll.diceTotal;
}

// fill replaces the list, so the last test that matches wins. A fighter who is also a thief skips
// the first rule and gets the thief's eight; a fighter who is also a druid skips it too and is
// left with True Neutral alone.
std::vector<CString> CPPChar2::AllowedAlignments() const {
    const ClassFlags& f = m_flags;
    std::vector<CString> list;
    auto fill = [&](std::initializer_list<int> indices) {
        list.clear();
        for (int i : indices)
            list.emplace_back(kAlignments[i]);
    };
    const std::initializer_list<int> all = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    if (f.fighter && !f.thief && !f.druid)
        fill(all);
    if (f.wizard && !f.thief && !f.druid)
        fill(all);
    if (f.paladin)
        fill({0});
    if (f.ranger && !f.druid)
        fill({0, 3, 6});
    if (f.druid && !f.ranger)
        fill({4});
    if (f.thief && !f.druid)
        fill({1, 2, 3, 4, 5, 6, 7, 8});
    if (f.bard)
        fill({1, 3, 4, 5, 7});
    // The result is never empty, which RollDefaults relies on when it takes front().
    if (list.empty()) // a single-class Cleric
        fill(all);
    return list;
}

void CPPChar2::FillAlignmentList() {
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_CHAR2_ALIGNMENT));
    if (!combo)
        return;
    // ResetContent also drops the selection, so RollDefaults and OnShowWindow set it afterwards.
    // Positions count the allowed alignments, not kAlignments: for a single-class ranger, item 1
    // is Neutral Good, which is kAlignments[3].
    combo->ResetContent();
    for (const CString& alignment : AllowedAlignments())
        combo->AddString(alignment);
}

// Rolls a first-level character for the stored combination and overwrites the name, gender and
// alignment the player had entered. Fixed base figures come first, then the class flags, then the
// figures that depend on them.
void CPPChar2::RollDefaults() {
    m_bDefaultsRolled = true;
    m_strName = kNames[RollDie(kDefaultNames) - 1];
    m_nExperience = 0;
    m_nLevel = 1;
    m_nBaseAC = 10;
    m_nBaseThac0 = 20;
    ShowValue(kLevel1, m_nLevel);
    ShowValue(kExperience, m_nExperience);
    ShowValue(kBaseAC, m_nBaseAC);
    ShowValue(kBaseThac0, m_nBaseThac0);
    m_nBaseMove = BaseMovement(m_nRace);
    ShowValue(kBaseMove, m_nBaseMove);

    RollHitDice();
    if (ICharacterHost* host = Sheet() ? &Sheet()->CharacterHost() : nullptr) {
        CClassGroupFlags& groups = host->GetClassGroupFlags();
        // Cleared first so that no group of an earlier class stays set.
        groups.Clear();
        groups.m_nRogueGroup = m_flags.rogue;
        groups.m_nWizardGroup = m_flags.wizard;
        groups.m_nPriestGroup = m_flags.priest;
        groups.m_nThief = m_flags.thief;
        groups.m_nBard = m_flags.bard;
        groups.m_nFighter = m_flags.fighter;
        groups.m_nRanger = m_flags.ranger;
    }
    FillAlignmentList();

    m_nGenderIndex = 0;
    m_strGender = kGenders[0];
    const std::vector<CString> alignments = AllowedAlignments();
    // The first allowed alignment is item 0 of the list, so it matches SetCurSel(0) below.
    // SetCurSel sends no CBN_SELCHANGE, so the members have to be set by hand.
    m_strAlignment = alignments.front();
    if (auto* gender = dynamic_cast<CComboBox*>(GetDlgItem(IDC_CHAR2_GENDER)))
        gender->SetCurSel(0);
    if (auto* alignment = dynamic_cast<CComboBox*>(GetDlgItem(IDC_CHAR2_ALIGNMENT)))
        alignment->SetCurSel(0);

    // What the roll chose, kept so that TypedName and ChoicesMade can tell the player's own
    // changes from it.
    m_strRolledName = m_strName;
    m_strRolledGender = m_strGender;
    m_strRolledAlignment = m_strAlignment;

    m_nAge = RollAge(m_nRace);
    m_nHeight = RollHeight(m_nRace, false);
    m_nWeight = RollWeight(m_nRace, false);
    ShowValue(kAge, m_nAge);
    ShowValue(kHeight, m_nHeight);
    ShowValue(kWeight, m_nWeight);
    if (m_nRace == kHalfling)
        m_nExceptional = 0;
    ShowPictures();

    m_nHitPoints =
        HitPointsFrom(m_nHitDiceTotal, m_nClassCount, GetConstitution(), m_flags.warrior != 0);
    ShowValue(kHitPoints, m_nHitPoints);
    m_nAdjustedAC = 10 + DexterityDefenseAdjustment(GetDexterity());
    ShowValue(kAdjustedAC, m_nAdjustedAC);
    m_nMissileThac0 = 20 - DexterityMissileAdjustment(GetDexterity());
    ShowValue(kMissileThac0, m_nMissileThac0);
    // This must come before StrengthIndex, which takes m_nExceptional: only a warrior who is not a
    // halfling keeps it.
    if (!m_flags.warrior || m_nRace == kHalfling)
        m_nExceptional = 0;
    m_nStrengthIndex = StrengthIndex(GetStrength(), m_nExceptional);
    m_nMeleeThac0 = 20 - StrengthHitAdjustment(m_nStrengthIndex);
    ShowValue(kMeleeThac0, m_nMeleeThac0);
    m_nDamageBonus = StrengthDamageAdjustment(m_nStrengthIndex);
    ShowValue(kDamage, m_nDamageBonus);
    m_nStartingGold = RollStartingGold(m_flags);
    ShowValue(kMoney, m_nStartingGold);

    const Display scores[kAbilityCount] = {kStr, kDex, kCon, kInt, kWis, kCha};
    for (int a = 0; a < kAbilityCount; ++a)
        ShowValue(scores[a], m_scores[a]);

    for (Display save : {kSaveParalyzation, kSaveRod, kSavePetrification, kSaveBreath, kSaveSpell})
        ShowValue(save, 9999);
    m_saves = SavingThrowsFor(m_flags, m_nRace, GetConstitution());
    ShowValue(kSaveParalyzation, m_saves.paralyzation);
    ShowValue(kSaveRod, m_saves.rodStaffWand);
    ShowValue(kSavePetrification, m_saves.petrification);
    ShowValue(kSaveBreath, m_saves.breathWeapon);
    ShowValue(kSaveSpell, m_saves.spell);

    m_ranger = RangerSkillsFor(m_flags, m_nRace, GetDexterity());
    for (Display d : {kRangerMove, kRangerHide, kRangerMovePercent, kRangerHidePercent})
        m_displays[d].ShowWindow(m_flags.ranger ? SW_SHOW : SW_HIDE);
    if (m_flags.ranger) {
        ShowValue(kRangerMove, m_ranger.moveSilently);
        ShowValue(kRangerHide, m_ranger.hideInShadows);
        ShowValue(kRangerMovePercent, -100);
        ShowValue(kRangerHidePercent, -100);
    }

    // The figure and its separator appear only together: with 75 and an index of 18 or more, kExc
    // gets 75 and kExcSep -101.
    const bool exceptional = m_nExceptional > 0 && m_nStrengthIndex >= 18;
    ShowValue(kExc, exceptional ? m_nExceptional : 9999);
    ShowValue(kExcSep, exceptional ? -101 : 9999);

    // The second and third class also start at level 1. Two classes fill kLevel2 and its
    // separator, and the third pair gets 9999.
    ShowValue(kLevel2, m_nClassCount >= 2 ? 1 : 9999);
    ShowValue(kLevelSep1, m_nClassCount >= 2 ? -101 : 9999);
    ShowValue(kLevel3, m_nClassCount >= 3 ? 1 : 9999);
    ShowValue(kLevelSep2, m_nClassCount >= 3 ? -101 : 9999);
    // Puts the new name, race and class into the fields; otherwise the UpdateData(TRUE) on leaving
    // the name field would bring the old texts back.
    if (GetSafeHwnd())
        UpdateData(FALSE);
}

void CPPChar2::ShowPictures() {
    if (!m_racePicture.GetSafeHwnd())
        return;
    const UINT race = static_cast<UINT>(PictureResource(m_nRace));
    const UINT cls = static_cast<UINT>(PictureResource(m_nPicture));
    m_racePicture.SetUpFace(race);
    m_racePicture.SetDownFace(race);
    m_classPicture.SetUpFace(cls);
    m_classPicture.SetDownFace(cls);
    for (CDibButton* button : {&m_racePicture, &m_classPicture}) {
        button->ShowUpFace();
        button->Invalidate();
    }
}

// Empty when nothing has been rolled yet or the name is still the rolled one.
CString CPPChar2::TypedName() const {
    return m_bDefaultsRolled && m_strName != m_strRolledName ? m_strName : CString();
}

// Compares with the roll, so choosing another gender and then going back counts as no choice. The
// name is left to TypedName.
bool CPPChar2::ChoicesMade() const {
    return m_bDefaultsRolled &&
           (m_strGender != m_strRolledGender || m_strAlignment != m_strRolledAlignment);
}

void CPPChar2::OnGenderChange() {
    auto* gender = dynamic_cast<CComboBox*>(GetDlgItem(IDC_CHAR2_GENDER));
    if (!gender)
        return;
    // GetCurSel gives -1 with no selection; that is taken as item 0, Male.
    const int index = std::max(gender->GetCurSel(), 0);
    CString text;
    gender->GetLBText(index, text);
    m_nGenderIndex = index;
    // Picking the same gender again must not roll new height and weight.
    if (text == m_strGender)
        return;
    m_strGender = text;
    const bool female = m_strGender == "Female";
    m_nHeight = RollHeight(m_nRace, female);
    m_nWeight = RollWeight(m_nRace, female);
    ShowValue(kHeight, m_nHeight);
    ShowValue(kWeight, m_nWeight);
}

void CPPChar2::OnAlignmentChange() {
    auto* alignment = dynamic_cast<CComboBox*>(GetDlgItem(IDC_CHAR2_ALIGNMENT));
    if (!alignment || alignment->GetCurSel() < 0)
        return;
    alignment->GetLBText(alignment->GetCurSel(), m_strAlignment);
}

// Only the two ranger skills go to the record from here, and nothing is stored when the page has
// no CPSheet as its parent.
void CPPChar2::StoreToRecord() {
    if (CPSheet* sheet = Sheet()) {
        CCharRecord& record = sheet->CharacterHost().GetCharRecord();
        record.SetRangerMoveSilently(m_ranger.moveSilently);
        record.SetRangerHideInShadows(m_ranger.hideInShadows);
    }
}

void CPPChar2::OnShowWindow(BOOL show, UINT status) {
    CMyPage::OnShowWindow(show, status);
    CPSheet* sheet = Sheet();
    auto* alignment = dynamic_cast<CComboBox*>(GetDlgItem(IDC_CHAR2_ALIGNMENT));
    auto* gender = dynamic_cast<CComboBox*>(GetDlgItem(IDC_CHAR2_GENDER));
    if (!show) {
        StoreToRecord();
        if (sheet && alignment && gender) {
            sheet->SetAlignmentSelection(alignment->GetCurSel());
            sheet->SetGenderSelection(gender->GetCurSel());
        }
        return;
    }
    m_nClassCount = std::clamp(m_nClassCount, 1, 3);
    // Sets m_flags, which the background and the alignment list below need.
    RollHitDice();
    SetBackground(m_flags.ranger ? "Stats1a.BMP" : "Stats1.BMP");
    // Later shows fill the list for the current classes and take the selections saved on hiding;
    // the first show has none to restore.
    if (!m_nFirstShown && sheet && alignment && gender) {
        FillAlignmentList();
        alignment->SetCurSel(sheet->GetAlignmentSelection());
        gender->SetCurSel(sheet->GetGenderSelection());
    }
    m_nFirstShown = 0;
    ShowPictures();
}

void CPPChar2::OnRButtonDown(UINT, CPoint point) {
    OpenRegionHelp(*this, m_helpRegions, point, m_flags.ranger != 0);
}
