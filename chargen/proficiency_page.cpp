/*
 * Connects the proficiency page's controls to its ProficiencyLists model, which holds the lists,
 * the slot counts and the mode. A click or double click runs one model operation; ShowLists then
 * copies the model's counters into the page's members and refreshes the list boxes and digit
 * displays. ShowControls and ShowBackground read those copied members, not the model, so they must
 * run after ShowLists. The weapon, nonweapon and language results are copied out of the model only
 * when the collecting methods are called.
 */
#include "chargen/proficiency_page.h"

#include "chargen/char_sheet.h"
#include "chargen/page_support.h"

#include <algorithm>

using namespace chargen;
namespace prof = chargen::proficiency;

namespace {

// Pixels to the template's dialog units (the page is 774 by 476 pixels,
// 516 by 293 units).
DialogTemplate Char3Template() {
    DialogTemplate t = PageTemplate(IDD_PPCHAR3);
    // Dialog units round down, so these places are only approximate: a width of 100 pixels becomes
    // 66 units. OnInitDialog moves the lists to their exact pixels.
    for (const prof::Place& list : prof::kLists)
        t.items.push_back({static_cast<int>(list.id), "LISTBOX", "", UnitsX(2 * list.x),
                           UnitsY(2 * list.y), UnitsX(list.width), UnitsY(list.height),
                           WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP |
                               LBS_NOTIFY | LBS_SORT | LBS_NOINTEGRALHEIGHT});
    // Position and size here are placeholders; OnInitDialog sizes the gems to their faces and
    // places them.
    for (const prof::Place& button : prof::kButtons)
        t.items.push_back({static_cast<int>(button.id), "BUTTON", "", 0, 0, 16, 16,
                           WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW});
    for (const prof::Place& radio : prof::kModeButtons)
        t.items.push_back({static_cast<int>(radio.id), "BUTTON", "", 0, 0, 0, 0,
                           WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW});
    // These fields have no size and no WS_VISIBLE. They only give DDX_Text a control to write the
    // slot counts to; the player reads the digit displays instead.
    for (unsigned field : {prof::kNonweaponSlotsField, prof::kWeaponSlotsField})
        t.items.push_back(
            {static_cast<int>(field), "EDIT", "0", 0, 0, 0, 0, WS_CHILD | ES_READONLY});
    return t;
}
vyx::DialogTemplateRegistrar registrar(Char3Template());

// A window that does not exist yet is skipped, so ShowControls can run at any stage of the page's
// life.
void ShowIf(CWnd& window, bool show) {
    if (window.GetSafeHwnd())
        window.ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void ShowAndEnable(CWnd& window, bool on) {
    ShowIf(window, on);
    if (window.GetSafeHwnd())
        window.EnableWindow(on ? TRUE : FALSE);
}

CRect RectOf(const layout::Box& b) {
    return CRect(b.left, b.top, b.right, b.bottom);
}

// Each list box and the model's list it shows.
struct ListBinding {
    unsigned id;
    CHelpListBox CPPChar3::*box;
    SortedItemList ProficiencyLists::*items;
};
// Member pointers let one table drive the control exchange, the placing and the refreshing of all
// eight lists. OnInitDialog looks each id up in prof::kLists and uses the result without testing
// for a miss, so a row added here needs an entry there too.
const ListBinding kBindings[8] = {
    {prof::kWeaponChoices, &CPPChar3::m_weaponChoices, &ProficiencyLists::weaponChoices},
    {prof::kWeapons, &CPPChar3::m_weapons, &ProficiencyLists::weapons},
    {prof::kSpecializationChoices, &CPPChar3::m_specializationChoices,
     &ProficiencyLists::specializationChoices},
    {prof::kSpecializations, &CPPChar3::m_specializations, &ProficiencyLists::specializations},
    {prof::kNonweaponChoices, &CPPChar3::m_nonweaponChoices, &ProficiencyLists::nonweaponChoices},
    {prof::kNonweapons, &CPPChar3::m_nonweapons, &ProficiencyLists::nonweapons},
    {prof::kLanguageChoices, &CPPChar3::m_languageChoices, &ProficiencyLists::languageChoices},
    {prof::kLanguages, &CPPChar3::m_languages, &ProficiencyLists::languages}};

// Replaces the earlier contents, so collecting twice does not double the entries. The item data is
// not carried over.
void CopyTexts(const SortedItemList& items, CStringArray& texts) {
    texts.RemoveAll();
    for (int i = 0; i < items.Count(); ++i)
        texts.Add(items.TextAt(i));
}

} // namespace

const CRuntimeClass CPPChar3::runtimeClass =
    CRuntimeClass::Dynamic<CPPChar3>("CPPChar3", &CMyPage::runtimeClass);

CPPChar3::CPPChar3() : CMyPage(IDD_PPCHAR3) {
    m_strScriptPath += "PPChar3.spt";
    for (const char* sound : {"Final15.WAV", "Final16.WAV", "Final17.WAV"})
        m_saSounds.Add(m_strWizardFolder + sound);
    m_strBackgroundName = m_strBackground;
    for (const layout::HelpRegion& r : prof::kRegions)
        m_helpRegions.Add(r.topic, r.box.left, r.box.top, r.box.right, r.box.bottom);

    using P = CPPChar3;
    const std::pair<unsigned, void (P::*)()> clicks[] = {
        {prof::kNonweaponModeButton, &P::OnNonweaponMode},
        {prof::kSecondaryModeButton, &P::OnSecondaryMode},
        {prof::kResetWeapons, &P::OnResetWeapons},
        {prof::kResetNonweapon, &P::OnResetNonweapon},
        {prof::kResetLanguages, &P::OnResetLanguages},
        {prof::kRollSkill, &P::OnRollSkill}};
    // The lambda keeps its own copy of the member pointer, because the table is a local that is
    // gone when the constructor returns.
    for (const auto& [id, handler] : clicks)
        OnCommandId(id, [this, handler = handler] { (this->*handler)(); });
    const std::pair<unsigned, void (P::*)()> doubleClicks[] = {
        {prof::kWeaponChoices, &P::TakeWeaponChoice},
        {prof::kWeapons, &P::ReturnWeaponProficiency},
        {prof::kSpecializationChoices, &P::TakeSpecializationChoice},
        {prof::kSpecializations, &P::ReturnSpecialization},
        {prof::kNonweaponChoices, &P::TakeNonweaponChoice},
        {prof::kNonweapons, &P::ReturnNonweaponProficiency},
        {prof::kLanguageChoices, &P::TakeLanguageChoice},
        {prof::kLanguages, &P::ReturnLanguage}};
    for (const auto& [id, handler] : doubleClicks)
        OnControlNotify(id, LBN_DBLCLK, [this, handler = handler] { (this->*handler)(); });
}

// Gives null when the parent is not a CPSheet, so callers test the result before they write to the
// record.
CCharRecord* CPPChar3::Record() const {
    auto* sheet = dynamic_cast<CPSheet*>(GetParent());
    return sheet ? &sheet->CharacterHost().GetCharRecord() : nullptr;
}

void CPPChar3::DoDataExchange(CDataExchange* dx) {
    CMyPage::DoDataExchange(dx);
    DDX_Control(dx, prof::kRollSkill, m_rollSkill);
    DDX_Control(dx, prof::kResetNonweapon, m_resetNonweapon);
    DDX_Control(dx, prof::kResetWeapons, m_resetWeapons);
    DDX_Control(dx, prof::kResetLanguages, m_resetLanguages);
    DDX_Control(dx, prof::kNonweaponModeButton, m_nonweaponMode);
    DDX_Control(dx, prof::kSecondaryModeButton, m_secondaryMode);
    // Binds the list boxes by the same table that ShowLists uses, so a box and its model list
    // cannot get out of step.
    for (const ListBinding& b : kBindings)
        DDX_Control(dx, static_cast<int>(b.id), this->*b.box);
    DDX_Text(dx, prof::kNonweaponSlotsField, m_nNonweaponSlots);
    DDX_Text(dx, prof::kWeaponSlotsField, m_nWeaponSlots);
}

int CPPChar3::OnCreate(LPCREATESTRUCT cs) {
    if (CMyPage::OnCreate(cs) == -1)
        return -1;
    InitClientRect();
    const std::pair<CDigitButton*, prof::Cell> displays[] = {
        {&m_weaponSlotsDisplay, prof::kWeaponSlotsCell},
        {&m_nonweaponSlotsDisplay, prof::kNonweaponSlotsCell},
        {&m_languagesDisplay, prof::kLanguagesCell}};
    for (const auto& [display, cell] : displays) {
        // MakeCellRect takes the top before the left, the reverse of the usual x, y order.
        const CRect rect = MakeCellRect(cell.top, cell.left);
        CreateDigitButton(*display, rect.left, rect.top, rect.right, rect.bottom, 0);
    }
    // Matches the 0 the displays were created with. ShowDisplay compares against these values, so
    // a wrong start would make it skip a needed update.
    m_nShownWeaponSlots = m_nShownNonweaponSlots = m_nShownLanguages = 0;
    // The page starts in nonweapon mode, and the languages count belongs to secondary mode;
    // ShowControls swaps the two displays later.
    m_languagesDisplay.ShowWindow(SW_HIDE);
    return 0;
}

BOOL CPPChar3::OnInitDialog() {
    CMyPage::OnInitDialog();
    m_strBackground = prof::kBackgroundNames[prof::kProf1];
    for (const ListBinding& b : kBindings) {
        const auto place = std::find_if(std::begin(prof::kLists), std::end(prof::kLists),
                                        [&](const prof::Place& p) { return p.id == b.id; });
        CHelpListBox& box = this->*b.box;
        if (box.GetSafeHwnd())
            box.MoveWindow(2 * place->x, 2 * place->y, place->width, place->height);
    }
    // The order must follow prof::kButtons, because index i picks both the button and its place.
    CDibButton* buttons[] = {&m_resetWeapons, &m_resetNonweapon, &m_rollSkill, &m_resetLanguages};
    for (int i = 0; i < 4; ++i) {
        CDibButton& button = *buttons[i];
        if (!button.GetSafeHwnd())
            continue;
        button.SetUpFace(vyx::kGemUp);
        button.SetDownFace(vyx::kGemDown);
        button.SetAltFace(vyx::kGemGlow);
        button.LoadBitmaps(vyx::kGemUp, vyx::kGemUp, vyx::kGemUp);
        button.SizeToContent();
        // Comes after SizeToContent, since MoveDoubled keeps whatever size the button has at that
        // moment.
        MoveDoubled(&button, prof::kButtons[i].x, prof::kButtons[i].y);
    }
    // Paired by index with prof::kModeButtons, so the nonweapon button must stay first.
    CRadioDibButton* radios[] = {&m_nonweaponMode, &m_secondaryMode};
    for (int i = 0; i < 2; ++i) {
        const prof::Place& p = prof::kModeButtons[i];
        radios[i]->m_group = 0;
        if (radios[i]->GetSafeHwnd())
            radios[i]->MoveWindow(2 * p.x, 2 * p.y, p.width, p.height);
    }
    // The button's own flag and the page's group pointer are set together, so that both name the
    // same button as selected when the group is initialized.
    m_nonweaponMode.m_selected = 1;
    m_pGroup0Selection = &m_nonweaponMode;
    InitRadioGroups(0);
    ShowControls();
    SeedFromMilliseconds();
    return TRUE;
}

void CPPChar3::OnShowWindow(BOOL show, UINT status) {
    CMyPage::OnShowWindow(show, status);
    if (!show)
        return;
    SetBackground(m_strBackground);
    // Only the first showing selects the nonweapon button; on later showings the mode the player
    // left is kept.
    if (m_nFirstShow) {
        if (m_nonweaponMode.GetSafeHwnd())
            m_nonweaponMode.Select();
        m_nFirstShow = 0;
    }
}

// --- showing the model ------------------------------------------------------

void CPPChar3::CopyCounters() {
    // The members written here are copies for the display code and the help lookup. A change made
    // to one of them directly is lost at the next ShowLists.
    const ProficiencyLists& l = m_lists;
    m_bSpecialize = l.Specialize() ? 1 : 0;
    m_nMode = l.CurrentMode() == ProficiencyLists::kSecondaryMode ? 1 : 0;
    m_strBackground = l.Background();
    m_nWeaponSlots = l.WeaponSlotsLeft();
    m_nNonweaponSlots = l.NonweaponSlotsLeft();
    m_nWeaponStart = l.WeaponStart();
    m_nNonweaponStart = l.NonweaponStart();
    m_nLanguages = l.Languages();
    m_nLanguagesLeft = l.LanguagesLeft();
    m_nSkillsOwed = l.SkillsOwed();
    const ClassFlags& c = l.Classes();
    m_bWarrior = c.warrior;
    m_bPriest = c.priest;
    m_bRogue = c.rogue;
    m_bWizard = c.wizard;
    m_bMultiClass = l.MultiClass() ? 1 : 0;
    // Cleared first, so classes of an earlier combination do not linger. The clamp reads at least
    // one code and at most three: a count of 0 still reads the first. A code outside the array is
    // ignored.
    m_classFlags.fill(0);
    for (int i = 0; i < std::clamp(m_nClassCount, 1, 3); ++i) {
        const int code = m_classCodes[static_cast<std::size_t>(i)];
        if (code >= 0 && code < static_cast<int>(m_classFlags.size()))
            m_classFlags[static_cast<std::size_t>(code)] = 1;
    }
}

// `shown` remembers the number on the display, so an unchanged value causes no redraw. While the
// display has no window, `shown` is left alone, and a later call still sees the difference.
void CPPChar3::ShowDisplay(CDigitButton& display, int& shown, int value) {
    if (shown == value || !display.GetSafeHwnd())
        return;
    shown = value;
    SetDigitButtonValue(display, value);
}

void CPPChar3::ShowList(CHelpListBox& box, const SortedItemList& items, bool select) {
    // Rebuilt in the model's order; the list keeps its scroll position.
    ShowItems(box, items);
    // The model's selection is -1 when there is nothing to highlight. The upper test keeps an
    // index that does not fit this list from reaching the box.
    if (select && box.GetSafeHwnd() && m_lists.selection >= 0 && m_lists.selection < items.Count())
        box.SetCurSel(m_lists.selection);
}

// `selectIn` names the one box that gets the model's selection, matched by address; with null no
// selection is set. CopyCounters must come first, because the displays and UpdateData below read
// the copied counts.
void CPPChar3::ShowLists(CHelpListBox* selectIn) {
    CopyCounters();
    for (const ListBinding& b : kBindings)
        ShowList(this->*b.box, m_lists.*b.items, selectIn == &(this->*b.box));
    ShowDisplay(m_weaponSlotsDisplay, m_nShownWeaponSlots, m_nWeaponSlots);
    ShowDisplay(m_nonweaponSlotsDisplay, m_nShownNonweaponSlots, m_nNonweaponSlots);
    ShowDisplay(m_languagesDisplay, m_nShownLanguages, m_nLanguages);
    // Writes the slot counts into the hidden edit fields through DoDataExchange.
    if (GetSafeHwnd())
        UpdateData(FALSE);
}

// Works from m_nMode and m_bSpecialize as CopyCounters last left them. Hidden lists are also
// disabled, so they cannot take the keyboard focus.
void CPPChar3::ShowControls() {
    const bool secondary = m_nMode == 1;
    ShowIf(m_nonweaponSlotsDisplay, !secondary);
    ShowIf(m_languagesDisplay, secondary);
    ShowAndEnable(m_rollSkill, secondary);
    ShowAndEnable(m_resetNonweapon, !secondary);
    ShowIf(m_resetLanguages, secondary);
    ShowAndEnable(m_languageChoices, secondary);
    ShowAndEnable(m_languages, secondary);
    ShowAndEnable(m_specializationChoices, m_bSpecialize != 0);
    ShowAndEnable(m_specializations, m_bSpecialize != 0);
}

// The picture is loaded again only when the wanted name differs from the current one or none is
// loaded. The given areas are then invalidated and painted at once, so a mode change does not
// redraw the whole page on its own account.
void CPPChar3::ShowBackground(std::initializer_list<layout::Box> areas) {
    if (!GetSafeHwnd())
        return;
    if (m_strBackgroundName != m_strBackground || !GetBackground())
        SetBackground(m_strBackground);
    for (const layout::Box& area : areas) {
        const CRect rect = RectOf(area);
        InvalidateRect(&rect, TRUE);
    }
    UpdateWindow();
}

// --- operations ---------------------------------------------------------------

void CPPChar3::InitProficiencies() {
    // The model needs the race, classes and intelligence before Init, which works for the
    // character it was last given.
    m_lists.SetCharacter(m_nRace, m_nClassCount, m_classCodes, m_abilities[kIntelligence]);
    m_lists.Init();
    if (m_nonweaponMode.GetSafeHwnd())
        m_nonweaponMode.Select();
    ShowLists();
    ShowControls();
    // The page may come back from secondary-skill mode: its right half too.
    ShowBackground({prof::kSpecializationRepaint, prof::kNonweaponModeRepaint});
}

void CPPChar3::OnNonweaponMode() {
    // A click on the mode already in force must not run the switch again, since that would go
    // through the model and repaint for nothing.
    if (m_lists.CurrentMode() == ProficiencyLists::kNonweaponMode)
        return;
    m_lists.ToNonweaponMode();
    if (m_nonweaponMode.GetSafeHwnd())
        m_nonweaponMode.Select();
    ShowLists();
    ShowControls();
    // The record keeps the chosen view as a number: 0 here, 1 in OnSecondaryMode.
    if (CCharRecord* record = Record())
        record->SetProficiencyView(0);
    ShowBackground({prof::kNonweaponModeRepaint});
}

void CPPChar3::OnSecondaryMode() {
    if (m_lists.CurrentMode() == ProficiencyLists::kSecondaryMode)
        return;
    if (m_secondaryMode.GetSafeHwnd())
        m_secondaryMode.Select();
    m_lists.ToSecondaryMode();
    ShowLists();
    ShowControls();
    if (CCharRecord* record = Record())
        record->SetProficiencyView(1);
    // Secondary mode repaints two separate areas, where the way back needs one.
    ShowBackground({prof::kSecondaryModeRepaint[0], prof::kSecondaryModeRepaint[1]});
}

void CPPChar3::OnResetWeapons() {
    m_lists.ResetWeapons();
    ShowLists();
    // Needed as well as ShowLists, because the specialization lists are shown or hidden by the
    // flag just copied from the model.
    ShowControls();
    // The background of the page's own mode, with or without the
    // specialization headings.
    ShowBackground({prof::kSpecializationRepaint});
}

void CPPChar3::OnResetNonweapon() {
    m_lists.ResetNonweapon();
    ShowLists();
}

void CPPChar3::OnResetLanguages() {
    m_lists.ResetLanguages();
    ShowLists();
}

void CPPChar3::OnRollSkill() {
    // ShowControls disables the button outside secondary mode; this test also covers a command
    // that arrives by another way.
    if (m_lists.CurrentMode() != ProficiencyLists::kSecondaryMode)
        return;
    m_lists.RollSkills();
    ShowLists();
}

// Shared path of the double clicks. The box's line number goes to the model as the item's index,
// which works because ShowItems fills each box in the model's order: the third line is index 2 in
// both. With no selection or no window the operation receives -1.
void CPPChar3::RunListOp(ListOp op, CHelpListBox& from, CHelpListBox* into) {
    const int index = from.GetSafeHwnd() ? from.GetCurSel() : -1;
    m_lists.selection = -1;
    (m_lists.*op)(index);
    ShowLists(into);
}

// The eight handlers from here on differ only in the model operation and the two lists. The second
// list is the one the item moves to, so the highlight follows the item.
void CPPChar3::TakeWeaponChoice() {
    RunListOp(&ProficiencyLists::TakeWeapon, m_weaponChoices, &m_weapons);
}

// The reverse direction swaps the two lists, which puts the highlight back among the choices.
void CPPChar3::ReturnWeaponProficiency() {
    RunListOp(&ProficiencyLists::ReturnWeapon, m_weapons, &m_weaponChoices);
}

void CPPChar3::TakeSpecializationChoice() {
    RunListOp(&ProficiencyLists::TakeSpecialization, m_specializationChoices, &m_specializations);
}

void CPPChar3::ReturnSpecialization() {
    RunListOp(&ProficiencyLists::ReturnSpecialization, m_specializations, &m_specializationChoices);
}

void CPPChar3::TakeNonweaponChoice() {
    RunListOp(&ProficiencyLists::TakeNonweapon, m_nonweaponChoices, &m_nonweapons);
}

void CPPChar3::ReturnNonweaponProficiency() {
    RunListOp(&ProficiencyLists::ReturnNonweapon, m_nonweapons, &m_nonweaponChoices);
}

void CPPChar3::TakeLanguageChoice() {
    RunListOp(&ProficiencyLists::TakeLanguage, m_languageChoices, &m_languages);
}

void CPPChar3::ReturnLanguage() {
    RunListOp(&ProficiencyLists::ReturnLanguage, m_languages, &m_languageChoices);
}

// --- hand-over ----------------------------------------------------------------

void CPPChar3::CollectWeaponLists() {
    // The model builds its three lists first, then the page copies them. The copies do not follow
    // later changes, so this must be called again after the player edits the weapons.
    m_lists.CollectWeaponLists();
    m_proficientWeapons = m_lists.proficientWeapons;
    m_weaponSpecializations = m_lists.weaponSpecializations;
    m_weaponProficiencies = m_lists.weaponProficiencies;
}

// Takes the texts in the model's order, as they stand at the time of the call.
void CPPChar3::BuildNonweaponList() {
    CopyTexts(m_lists.nonweapons, m_nonweaponList);
}

// The secondary list is filled from the model's languages list, the one shown in secondary mode.
void CPPChar3::BuildSecondaryList() {
    CopyTexts(m_lists.languages, m_secondaryList);
}

// --- help -----------------------------------------------------------------------

int CPPChar3::HelpTopicAt(CPoint point) const {
    // Regions may overlap. ProficiencyHelpTopic turns a region's topic into the one that suits the
    // current mode and whether a fighter class is present; a result of 0 passes the search on to
    // the next region under the point.
    for (int i : m_helpRegions.HitTestAll(point))
        if (const int topic = ProficiencyHelpTopic(m_helpRegions.GetTopic(i), m_nMode,
                                                   m_classFlags[kFighter] != 0))
            return topic;
    return 0;
}

void CPPChar3::OnRButtonDown(UINT, CPoint point) {
    // A topic of 0 means that no region answered, and no help is opened.
    if (const int topic = HelpTopicAt(point))
        OpenPageHelp(*this, topic);
    UpdateWindow();
}
