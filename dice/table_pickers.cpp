/*
 * Builds the radio-button dialogs that ask for a race, level or other case before a table is
 * rolled, and hands the answers to the roll-tables dialog. Each constant layout supplies a
 * dialog's size, prompts, options and the CRollTablesDlg members that receive its answers.
 * Constructing a picker registers templates made from these layouts, and each derived constructor
 * then points m_answers at its own members. The shared base class moves data between those members
 * and the buttons, and on OK copies them to the targets. Groups, answers and targets are matched
 * by position, so their order must agree.
 */
#include "dice/table_pickers.h"

#include "dice/roll_tables_dialog.h"
#include "platform/core/message_box.h"

namespace {

// An answer is an option's position, so Dwarf is 0 and Human is 5; reordering the list changes
// what a stored race means. The letter after & is the keyboard shortcut and differs for each race,
// hence H&alfling and H&uman beside &Half-elf. The list must stay above the layouts that copy it
// during static initialization.
const std::vector<std::pair<int, const char*>> kRaces = {{1079, "&Dwarf"},    {1080, "&Elf"},
                                                         {1081, "&Gnome"},    {1082, "&Half-elf"},
                                                         {1083, "H&alfling"}, {1084, "H&uman"}};

const PickerLayout kHeightWeight{
    255,
    "Table 10: Average Height and Weight",
    240,
    191,
    {{"Select a Race:", kRaces}, {"Select Gender:", {{1702, "&Male"}, {1703, "&Female"}}}},
    {&CRollTablesDlg::m_nRace, &CRollTablesDlg::m_nGender}};
// Writes to the same m_nRace as the height and weight picker, so whichever is accepted last sets
// it. Both use kRaces, which keeps the index meaning the same race.
const PickerLayout kAge{
    256, "Table 11: Age", 190, 132, {{"Select a Race:", kRaces}}, {&CRollTablesDlg::m_nRace}};
const PickerLayout kFunds{
    266,
    "Initial Character Funds",
    189,
    95,
    {{"Select one:", {{1079, "&Warrior"}, {1080, "Wi&zard"}, {1081, "&Rogue"}, {1082, "&Priest"}}}},
    {&CRollTablesDlg::m_nClassGroup}};
// This layout and the ones below all target m_nChoice, so an accepted picker overwrites the answer
// of the one before, and the number has meaning only for the picker just used.
const PickerLayout kHorseTraits{
    267,
    "Table 26: Horse Traits",
    221,
    95,
    {{"Select one:",
      {{1079, "Nage, broken-down, and average"}, {1080, "High-spirited and chargers"}}}},
    {&CRollTablesDlg::m_nChoice}};
const PickerLayout kTraits{269,
                           "Table 70: General Traits",
                           186,
                           95,
                           {{"Select one:", {{1079, "General Trait"}, {1080, "Specific Trait"}}}},
                           {&CRollTablesDlg::m_nChoice}};
const PickerLayout kWeather{
    271,
    "Table 79: Weather Conditions",
    207,
    95,
    {{"Select one:", {{1079, "Spring/Fall"}, {1080, "Summer"}, {1081, "Winter"}}}},
    {&CRollTablesDlg::m_nChoice}};
const PickerLayout kPunchWrestle{277,
                                 "Table 43: Punching and Wrestling Results",
                                 186,
                                 95,
                                 {{"Select one:", {{1079, "&Punching"}, {1080, "Wrestling"}}}},
                                 {&CRollTablesDlg::m_nChoice}};
const PickerLayout kAttackAdjust{278,
                                 "Attack Roll Adjustment",
                                 186,
                                 95,
                                 {{"Select one:", {{1079, "Sword"}, {1080, "Other Weapon"}}}},
                                 {&CRollTablesDlg::m_nChoice}};
const PickerLayout kCasterLevel{280,
                                "Caster Level Difference",
                                186,
                                134,
                                {{"Select one:",
                                  {{1079, "1-3"},
                                   {1080, "4-6"},
                                   {1081, "7-9"},
                                   {1082, "10-12"},
                                   {1083, "13-15"},
                                   {1084, "16 and up"}}}},
                                {&CRollTablesDlg::m_nChoice}};
// The stored answer follows list order, not the control ids: the seventh option has id 1007 yet
// gives 6, and the last gives 11.
const PickerLayout kTurnLevel{281,
                              "Select Cleric or Paladin Level",
                              297,
                              199,
                              {{"Select one:",
                                {{1079, "1st Level Cleric or 3rd Level Paladin"},
                                 {1080, "2nd Level Cleric or 4th Level Paladin"},
                                 {1081, "3rd Level Cleric or 5th Level Paladin"},
                                 {1082, "4th Level Cleric or 6th Level Paladin"},
                                 {1083, "5th Level Cleric or 7th Level Paladin"},
                                 {1084, "6th Level Cleric or 8th Level Paladin"},
                                 {1007, "7th Level Cleric or 9th Level Paladin"},
                                 {1088, "8th Level Cleric or 10th Level Paladin"},
                                 {1089, "9th Level Cleric or 11thLevel Paladin"},
                                 {1090, "10th-11th Level Cleric or 12th-13th Level Paladin"},
                                 {1091, "12th-13th Level Cleric or 14th-15th Level Paladin"},
                                 {1092, "14th Level+ Cleric or 16th Level+ Paladin"}}}},
                              {&CRollTablesDlg::m_nChoice}};

// The template of a picker: prompts and radio buttons down the left, OK
// and Cancel at the top right; each group a column of its own.
DialogTemplate MakeTemplate(const PickerLayout& layout) {
    DialogTemplate dialog{layout.templateId,
                          layout.caption,
                          0,
                          0,
                          layout.width,
                          layout.height,
                          WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                          "MS Sans Serif",
                          8,
                          {}};
    // The 70 units held back are the left margin of 7, the 57 from the buttons' left edge to the
    // dialog's right edge, and a gap of 6. A width of 240 with two groups gives columns of 85,
    // starting at x 7 and 92. A layout needs at least one group, or this divides by zero.
    const int columnWidth = (layout.width - 70) / static_cast<int>(layout.groups.size());
    int x = 7;
    for (const PickerGroup& group : layout.groups) {
        dialog.items.push_back(
            {IDC_STATIC, "STATIC", group.prompt, x, 7, columnWidth, 9, WS_CHILD | WS_VISIBLE});
        int y = 20;
        bool first = true;
        // Options are 13 units apart from y 20, so the sixth sits at 85 and the twelfth at 163; a
        // layout's height must leave room for its longest group.
        for (const auto& [id, text] : group.options) {
            // WS_GROUP on the first button only makes the options one exclusive set. Without it on
            // the second column, choosing a gender would clear the race.
            dialog.items.push_back(
                {id, "BUTTON", text, x + 7, y, columnWidth - 7, 10,
                 WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTORADIOBUTTON | (first ? WS_GROUP : 0)});
            first = false;
            y += 13;
        }
        x += columnWidth;
    }
    // WS_GROUP here ends the last radio group, so neither arrow keys nor DDX_Radio run on from the
    // options into the buttons.
    dialog.items.push_back({IDOK, "BUTTON", "OK", layout.width - 57, 7, 50, 14,
                            WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON});
    dialog.items.push_back({IDCANCEL, "BUTTON", "Cancel", layout.width - 57, 24, 50, 14,
                            WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON});
    return dialog;
}

} // namespace

void RegisterPickerTemplates() {
    // The static initializer runs the lambda on the first call only, so later pickers do not
    // register the templates again.
    static const bool registered = [] {
        for (const PickerLayout* layout :
             {&kHeightWeight, &kAge, &kFunds, &kHorseTraits, &kTraits, &kWeather, &kPunchWrestle,
              &kAttackAdjust, &kCasterLevel, &kTurnLevel})
            vyx::RegisterDialogTemplate(MakeTemplate(*layout));
        return true;
    }();
    (void)registered;
}

CTablePickDlg::CTablePickDlg(const PickerLayout& layout, CWnd* parent)
    : CDialog(layout.templateId, parent), m_layout(layout) {
    // The base class has been given just the template id, so the template must be registered
    // before the dialog window is created.
    RegisterPickerTemplates();
}

// Runs in both directions: members to buttons, or buttons to members. DDX_Radio takes the id of a
// group's first button and exchanges a zero-based index, with -1 for no selection. There must be
// no more answers than groups, and no group may be empty, as neither is checked here.
void CTablePickDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    for (std::size_t i = 0; i < m_answers.size(); ++i)
        DDX_Radio(dx, m_layout.groups[i].options.front().first, *m_answers[i]);
}

// Preselects the first option of each unanswered group when the dialog appears. Answers already
// set are kept, so a race of 2 with a gender of -1 becomes 2 and 0.
void CTablePickDlg::OnShowWindow(BOOL show, UINT status) {
    CDialog::OnShowWindow(show, status);
    if (!show)
        return;
    bool first = false;
    for (int* answer : m_answers) {
        if (*answer == -1) {
            *answer = 0;
            first = true;
        }
    }
    // The buttons took their state from the members earlier, so changed defaults must be pushed
    // out again, or the next read from the buttons would bring back -1.
    if (first)
        UpdateData(FALSE);
}

void CTablePickDlg::OnOK() {
    // A failed exchange leaves the dialog open and the targets untouched.
    if (!UpdateData(TRUE))
        return;
    // Without a roll-tables dialog the answers stay in the picker's own members. The copy comes
    // before the base OnOK closes the picker, so the targets are already set when the caller
    // resumes.
    if (m_pTables) {
        for (std::size_t i = 0; i < m_answers.size() && i < m_layout.targets.size(); ++i)
            m_pTables->*m_layout.targets[i] = *m_answers[i];
    }
    CDialog::OnOK();
}

CHeightWeightPickDlg::CHeightWeightPickDlg(CWnd* parent) : CTablePickDlg(kHeightWeight, parent) {
    // The order follows the layout's groups and targets, race then gender; swapping the two would
    // store each answer in the other's target.
    m_answers = {&m_nRace, &m_nGender};
}

CSingleChoicePickDlg::CSingleChoicePickDlg(const PickerLayout& layout, CWnd* parent)
    : CTablePickDlg(layout, parent) {
    // One member serves every single-question picker; the layout decides where it goes, so kAge
    // sends m_nChoice to m_nRace.
    m_answers = {&m_nChoice};
}

CAgePickDlg::CAgePickDlg(CWnd* parent) : CSingleChoicePickDlg(kAge, parent) {}
CFundsPickDlg::CFundsPickDlg(CWnd* parent) : CSingleChoicePickDlg(kFunds, parent) {}
CHorseTraitsPickDlg::CHorseTraitsPickDlg(CWnd* parent)
    : CSingleChoicePickDlg(kHorseTraits, parent) {}
CTraitsPickDlg::CTraitsPickDlg(CWnd* parent) : CSingleChoicePickDlg(kTraits, parent) {}
CWeatherPickDlg::CWeatherPickDlg(CWnd* parent) : CSingleChoicePickDlg(kWeather, parent) {}
CPunchWrestlePickDlg::CPunchWrestlePickDlg(CWnd* parent)
    : CSingleChoicePickDlg(kPunchWrestle, parent) {}
CAttackAdjustPickDlg::CAttackAdjustPickDlg(CWnd* parent)
    : CSingleChoicePickDlg(kAttackAdjust, parent) {}
CCasterLevelPickDlg::CCasterLevelPickDlg(CWnd* parent)
    : CSingleChoicePickDlg(kCasterLevel, parent) {}
CTurnLevelPickDlg::CTurnLevelPickDlg(CWnd* parent) : CSingleChoicePickDlg(kTurnLevel, parent) {}
