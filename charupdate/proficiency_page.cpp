/*
 * Connects the proficiency page's list boxes, mode buttons and digit counters to a model that
 * holds the actual state. Showing the page loads the model from the record, places the controls
 * and draws everything; a double click runs one model operation on the selected row and then
 * redraws the page in full. The mode buttons also switch the background and write the chosen view
 * to the record at once, while the proficiencies themselves are stored when the page is hidden. A
 * single binding table ties control IDs, list box members and model lists together and drives the
 * attaching, placing and drawing.
 */
#include "charupdate/proficiency_page.h"

#include "chargen/page_support.h"
#include "charupdate/upd_sheet.h"
#include "records/item_catalogue.h"

#include <algorithm>

using namespace charupdate;
namespace lay = charupdate::prof_layout;
using Model = charupdate::ProficiencyPageModel;

const CRuntimeClass CPPUChar3::runtimeClass =
    CRuntimeClass::Dynamic<CPPUChar3>("CPPUChar3", &CMyPage::runtimeClass);

namespace {

// The boxes sort their own rows, and RunMove passes a row number to the model unchanged, so the
// rows on screen have to stand in the order of the model's lists.
constexpr DWORD kListStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP |
                             LBS_NOTIFY | LBS_SORT | LBS_NOINTEGRALHEIGHT;

DialogTemplate Char3Template() {
    DialogTemplate t = chargen::PageTemplate(IDD_PPUCHAR3);
    t.cy = 294;
    // Every position is set when the page is shown.
    for (const lay::Place& list : lay::kLists)
        t.items.push_back({static_cast<int>(list.id), "LISTBOX", "", 0, 0, 116, 64, kListStyle});
    for (const lay::Place& radio : lay::kModeButtons)
        t.items.push_back({static_cast<int>(radio.id), "BUTTON", "", 0, 0, 0, 0,
                           WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW});
    // These edits lack WS_VISIBLE: they carry the numbers for the DDX_Text exchange, while the
    // digit counters show them to the user.
    for (unsigned field : {lay::kWeaponSlotsField, lay::kNonweaponSlotsField, lay::kLanguagesField})
        t.items.push_back(
            {static_cast<int>(field), "EDIT", "0", 0, 0, 0, 0, WS_CHILD | ES_READONLY});
    return t;
}
vyx::DialogTemplateRegistrar registrar(Char3Template());

// A window that is not yet created is skipped, so ShowModel can run before the controls are
// attached.
void ShowAndEnable(CWnd& window, bool on) {
    if (!window.GetSafeHwnd())
        return;
    window.ShowWindow(on ? SW_SHOW : SW_HIDE);
    window.EnableWindow(on ? TRUE : FALSE);
}

// Each list box and the model's list it shows.
struct ListBinding {
    unsigned id;
    // A pointer to member and not to an object, so that one constant table serves whichever page
    // instance applies it with this->*.
    CHelpListBox CPPUChar3::*box;
    Model::ListId list;
};
// The size comes from the model's list count. A list added there without a row here would leave a
// zero-filled entry with a null member pointer, which DoDataExchange would then use.
const ListBinding kBindings[Model::kListCount] = {
    {lay::kWeaponsAvail, &CPPUChar3::m_lstWeaponsAvail, Model::kWeaponsAvail},
    {lay::kWeaponsTaken, &CPPUChar3::m_lstWeaponsTaken, Model::kWeaponsTaken},
    {lay::kSpecAvail, &CPPUChar3::m_lstSpecAvail, Model::kSpecAvail},
    {lay::kSpecTaken, &CPPUChar3::m_lstSpecTaken, Model::kSpecTaken},
    {lay::kSkillsAvail, &CPPUChar3::m_lstSkillsAvail, Model::kSkillsAvail},
    {lay::kSkillsTaken, &CPPUChar3::m_lstSkillsTaken, Model::kSkillsTaken},
    {lay::kLanguagesAvail, &CPPUChar3::m_lstLangAvail, Model::kLanguagesAvail},
    {lay::kLanguagesKnown, &CPPUChar3::m_lstLangKnown, Model::kLanguagesKnown}};

} // namespace

CPPUChar3::CPPUChar3() : CMyPage(IDD_PPUCHAR3) {
    m_strScriptPath += "PPUChar3.spt";
    for (const char* sound : {"Final42.WAV", "Final16.WAV", "Final17.WAV"})
        m_saSounds.Add(m_strWizardFolder + sound);
    // Gives the base class the starting bitmap; ShowModeBackground replaces it as soon as the
    // model's mode is known.
    m_strBackgroundName = m_strBackground;
    for (const lay::Region& r : lay::kRegions)
        m_helpRegions.Add(r.id, r.box.left, r.box.top, r.box.right, r.box.bottom);

    using P = CPPUChar3;
    OnCommandId(lay::kNonweaponButton, [this] { OnNonweaponMode(); });
    OnCommandId(lay::kSecondaryButton, [this] { OnSecondaryMode(); });
    const std::pair<unsigned, void (P::*)()> doubleClicks[] = {
        {lay::kWeaponsAvail, &P::OnTakeWeapon},      {lay::kWeaponsTaken, &P::OnDropWeapon},
        {lay::kSpecAvail, &P::OnSpecialize},         {lay::kSpecTaken, &P::OnDropSpecialization},
        {lay::kSkillsAvail, &P::OnTakeSkill},        {lay::kSkillsTaken, &P::OnDropSkill},
        {lay::kLanguagesAvail, &P::OnLearnLanguage}, {lay::kLanguagesKnown, &P::OnForgetLanguage}};
    // The handler is copied into the lambda by name because a structured binding cannot be
    // captured directly before C++20. The copy also outlives the local table.
    for (const auto& [id, handler] : doubleClicks)
        OnControlNotify(id, LBN_DBLCLK, [this, handler = handler] { (this->*handler)(); });
}

// Null when the parent is not an update sheet. Record passes that on as a null record, which
// callers have to test for.
CUpdSheet* CPPUChar3::Sheet() const {
    return dynamic_cast<CUpdSheet*>(GetParent());
}

CCharRecord* CPPUChar3::Record() const {
    CUpdSheet* sheet = Sheet();
    return sheet ? &sheet->CharacterHost().GetCharRecord() : nullptr;
}

// Runs in both directions: UpdateData(FALSE) writes the three numbers into their edits and
// UpdateData(TRUE) reads them back.
void CPPUChar3::DoDataExchange(CDataExchange* dx) {
    CMyPage::DoDataExchange(dx);
    for (const ListBinding& b : kBindings)
        DDX_Control(dx, static_cast<int>(b.id), this->*b.box);
    DDX_Control(dx, lay::kNonweaponButton, m_btnNonweapon);
    DDX_Control(dx, lay::kSecondaryButton, m_btnSecondary);
    DDX_Text(dx, lay::kWeaponSlotsField, m_nWeaponSlots);
    DDX_Text(dx, lay::kNonweaponSlotsField, m_nNonweaponSlots);
    DDX_Text(dx, lay::kLanguagesField, m_nLanguages);
}

BOOL CPPUChar3::OnInitDialog() {
    CMyPage::OnInitDialog();
    // Both buttons share group 0, the group that OnShowWindow initialises, so they act as
    // alternatives.
    m_btnNonweapon.m_group = 0;
    m_btnSecondary.m_group = 0;
    return TRUE;
}

void CPPUChar3::PlaceControls() {
    for (const ListBinding& b : kBindings) {
        // The search result is used without a check for the end, so each ID in kBindings must also
        // appear in kLists.
        const auto place = std::find_if(std::begin(lay::kLists), std::end(lay::kLists),
                                        [&](const lay::Place& p) { return p.id == b.id; });
        CHelpListBox& box = this->*b.box;
        if (box.GetSafeHwnd())
            box.MoveWindow(2 * place->x, 2 * place->y, place->width, place->height);
    }
    CRadioDibButton* radios[] = {&m_btnNonweapon, &m_btnSecondary};
    // Matches by position, so kModeButtons must list the nonweapon button first and the secondary
    // button second.
    for (int i = 0; i < 2; ++i) {
        const lay::Place& p = lay::kModeButtons[i];
        if (radios[i]->GetSafeHwnd())
            radios[i]->MoveWindow(2 * p.x, 2 * p.y, p.width, p.height);
    }
}

void CPPUChar3::OnShowWindow(BOOL show, UINT status) {
    CMyPage::OnShowWindow(show, status);
    CCharRecord* record = Record();
    if (show) {
        // A repeated show message must not go further, since rebuilding the model from the record
        // would discard moves not yet stored.
        if (m_bShown)
            return;
        m_bShown = true;
        // The radio group and the counters are set up once and kept across hides. The group's
        // selection is assigned before InitRadioGroups runs on it.
        if (m_bFirstShow) {
            m_pGroup0Selection = &m_btnNonweapon;
            InitRadioGroups(0);
            const std::pair<CDigitButton*, lay::Cell> counters[] = {
                {&m_digWeapon, lay::kWeaponCell},
                {&m_digNonweapon, lay::kNonweaponCell},
                {&m_digLanguages, lay::kLanguagesCell}};
            for (const auto& [counter, cell] : counters) {
                const CRect rect = MakeCellRect(cell.top, cell.left);
                CreateDigitButton(*counter, rect.left, rect.top, rect.right, rect.bottom, 0);
            }
            m_digLanguages.ShowWindow(SW_HIDE);
        }
        // Without a record the page works from empty proficiencies, so it still shows a consistent
        // state.
        const RecordProficiencies held =
            record ? RecordProficiencies::From(*record) : RecordProficiencies();
        CRadioDibButton& mode = held.IsSecondary() ? m_btnSecondary : m_btnNonweapon;
        if (mode.GetSafeHwnd())
            mode.Select();
        // Draws on the values the sheet placed in the model beforehand as well as on the record,
        // so those must be set before the page is shown.
        m_model.InitFromCharacter(held);
        m_bFirstShow = false;
        PlaceControls();
        // Brings the record's view in line with the mode the model settled on, even if the user
        // never presses a mode button.
        if (record)
            record->SetProficiencyView(m_model.ProficiencyView());
        ShowModel();
        ShowModeBackground();
        return;
    }
    if (!m_bShown)
        return;
    m_bShown = false;
    // Nothing is stored while the sheet is ending or without a record. The shown flag is already
    // cleared by then, so a further hide does nothing.
    if (CUpdSheet* sheet = Sheet(); (sheet && sheet->IsEnding()) || !record)
        return;
    CIDRay weapons;
    weapons.LoadCategory(881, TRUE);
    m_model.StoreToRecord(*record, weapons);
}

// --- showing the model ---

void CPPUChar3::ShowModel() {
    for (const ListBinding& b : kBindings) {
        CHelpListBox& box = this->*b.box;
        chargen::ShowItems(box, m_model.List(b.list));
        // Refilling a box loses its selection, so the model's remembered row is selected again; a
        // negative value means none.
        if (box.GetSafeHwnd() && m_model.Selected(b.list) >= 0)
            box.SetCurSel(m_model.Selected(b.list));
    }
    const bool secondary = m_model.Secondary();
    ShowAndEnable(m_lstSpecAvail, m_model.MaySpecialize());
    ShowAndEnable(m_lstSpecTaken, m_model.MaySpecialize());
    ShowAndEnable(m_lstLangAvail, secondary);
    ShowAndEnable(m_lstLangKnown, secondary);
    // The nonweapon and language counters take turns: exactly one of them suits the current mode.
    if (m_digNonweapon.GetSafeHwnd())
        m_digNonweapon.ShowWindow(secondary ? SW_HIDE : SW_SHOW);
    if (m_digLanguages.GetSafeHwnd())
        m_digLanguages.ShowWindow(secondary ? SW_SHOW : SW_HIDE);
    m_nWeaponSlots = m_model.WeaponSlots();
    m_nNonweaponSlots = m_model.NonweaponSlots();
    m_nLanguages = m_model.Languages();
    // The language counter shows how many are left, not the number kept in m_nLanguages, and is
    // held at 0: a remainder of -1 shows as 0.
    const std::pair<CDigitButton*, int> counters[] = {
        {&m_digWeapon, m_nWeaponSlots},
        {&m_digNonweapon, m_nNonweaponSlots},
        {&m_digLanguages, std::max(m_model.LanguagesLeft(), 0)}};
    for (const auto& [counter, value] : counters) {
        if (counter->GetSafeHwnd())
            SetDigitButtonValue(*counter, value);
    }
    if (GetSafeHwnd())
        UpdateData(FALSE);
}

// Kept apart from ShowModel because the bitmap depends on the mode and need not be reloaded after
// each move.
void CPPUChar3::ShowModeBackground() {
    m_strBackground = m_model.Background();
    if (!GetSafeHwnd())
        return;
    SetBackground(m_strBackground);
    Invalidate();
}

// --- moves ---

void CPPUChar3::RunMove(Move move, CHelpListBox& from) {
    if (GetSafeHwnd())
        UpdateData(TRUE);
    // With no window or no selected row the model receives -1, so its operations have to accept
    // that value.
    const int index = from.GetSafeHwnd() ? from.GetCurSel() : -1;
    (m_model.*move)(index);
    ShowModel();
}

// This handler and the seven below pair a model operation with the box whose row it works on. The
// box must be the one that shows the list the operation indexes.
void CPPUChar3::OnTakeWeapon() {
    RunMove(&Model::TakeWeapon, m_lstWeaponsAvail);
}

void CPPUChar3::OnDropWeapon() {
    RunMove(&Model::DropWeapon, m_lstWeaponsTaken);
}

void CPPUChar3::OnSpecialize() {
    RunMove(&Model::Specialize, m_lstSpecAvail);
}

void CPPUChar3::OnDropSpecialization() {
    RunMove(&Model::DropSpecialization, m_lstSpecTaken);
}

void CPPUChar3::OnTakeSkill() {
    RunMove(&Model::TakeSkill, m_lstSkillsAvail);
}

void CPPUChar3::OnDropSkill() {
    RunMove(&Model::DropSkill, m_lstSkillsTaken);
}

void CPPUChar3::OnLearnLanguage() {
    RunMove(&Model::LearnLanguage, m_lstLangAvail);
}

void CPPUChar3::OnForgetLanguage() {
    RunMove(&Model::ForgetLanguage, m_lstLangKnown);
}

void CPPUChar3::OnNonweaponMode() {
    if (m_btnNonweapon.GetSafeHwnd())
        m_btnNonweapon.Select();
    // The model changes first, since ShowModel and ShowModeBackground both read the new mode from
    // it. The record's view, 0 here and 1 for the secondary mode, is written at once and does not
    // wait for the page to be hidden.
    m_model.OnNonweaponMode();
    if (CCharRecord* record = Record())
        record->SetProficiencyView(0);
    ShowModel();
    ShowModeBackground();
}

void CPPUChar3::OnSecondaryMode() {
    if (m_btnSecondary.GetSafeHwnd())
        m_btnSecondary.Select();
    m_model.OnSecondaryMode();
    if (CCharRecord* record = Record())
        record->SetProficiencyView(1);
    ShowModel();
    ShowModeBackground();
}

// --- help ---

int CPPUChar3::HelpTopicAt(CPoint point) const {
    // Regions may overlap, and a region can have no topic in the current mode, so the search goes
    // on until a hit yields a nonzero topic.
    for (int i : m_helpRegions.HitTestAll(point)) {
        if (const int topic =
                lay::HelpTopic(i, m_model.Secondary(), m_model.Classes().Has(chargen::kFighter)))
            return topic;
    }
    return 0;
}

void CPPUChar3::OnRButtonDown(UINT, CPoint point) {
    chargen::OpenPageHelp(*this, HelpTopicAt(point));
}
