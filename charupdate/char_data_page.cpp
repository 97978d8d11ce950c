/*
 * Moves a character's data between the page's controls, the rules object m_rules and the character
 * record. Showing the page loads the record into m_rules, derives the remaining values and writes
 * the controls; hiding it recalculates and stores, unless the sheet is ending. In between, a
 * change in a watched field leads to Recalculate, which reads the controls, lets m_rules compute
 * and writes the results back. Flags keep that loop from feeding itself: m_bWriting marks the
 * page's own writes, m_bRecalculating a run in progress, and m_nTypingIn the field that must not
 * be overwritten.
 */
#include "charupdate/char_data_page.h"

#include "chargen/char_history_dialog.h"
#include "chargen/page_support.h"
#include "charupdate/new_abilities_dialog.h"
#include "charupdate/rules/char_data_layout.h"
#include "charupdate/rules/field_checks.h"
#include "charupdate/upd_sheet.h"
#include "platform/core/datetime.h"
#include "platform/core/message_box.h"
#include "platform/core/random.h"
#include "platform/core/typed_number.h"
#include "platform/ui/string_table.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <optional>

using namespace charupdate;
using namespace chargen;

const CRuntimeClass CPPUChar2::runtimeClass =
    CRuntimeClass::Dynamic<CPPUChar2>("CPPUChar2", &CMyPage::runtimeClass);

namespace {

constexpr DWORD kEdit = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
constexpr DWORD kHiddenEdit = WS_CHILD | ES_AUTOHSCROLL;
constexpr DWORD kCombo = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN;
// UDS_AUTOBUDDY ties a spin button to the window created just before it, so its edit has to
// precede it directly in the template. UDS_SETBUDDYINT puts the new position into that edit as
// text, which arrives as an ordinary change and recomputes the page.
constexpr DWORD kSpin = WS_CHILD | WS_VISIBLE | UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS;

// The six score edits with their spin buttons, in the order of the scores.
const UINT kScoreEdits[kAbilityCount] = {IDC_UPD_STRENGTH,     IDC_UPD_DEXTERITY,
                                         IDC_UPD_CONSTITUTION, IDC_UPD_INTELLIGENCE,
                                         IDC_UPD_WISDOM,       IDC_UPD_CHARISMA};
// Runs parallel to kScoreEdits, index by index. The gap at 2226 is the exceptional Strength's spin
// button, which is no score of its own and is handled apart.
const UINT kScoreSpins[kAbilityCount] = {2225, 2227, 2228, 2229, 2230, 2231};
constexpr UINT kExceptionalSpin = 2226;
const UINT kCoinEdits[kCoinCount] = {IDC_UPD_PLATINUM, IDC_UPD_GOLD, IDC_UPD_ELECTRUM,
                                     IDC_UPD_SILVER, IDC_UPD_COPPER};
const UINT kLevelEdits[kSlots] = {IDC_UPD_LEVEL1, IDC_UPD_LEVEL2, IDC_UPD_LEVEL3, IDC_UPD_LEVEL4};

// Where the visible controls stand (pixels). The coin edits are one pitch
// high and end before the painted "Base Move"; a score edit ends where its
// spin button starts; the weight holds five digits.
struct Placed {
    UINT id;
    int x, y, w, h;
};
// OnInitDialog moves the controls to these places, since the template gives them token sizes.
// Neighbours have to be changed together: the Strength edit covers 394 to 394 + 24 = 418, where
// its spin button 2225 begins. The hidden edits have no entry here.
const Placed kPlaces[] = {{IDC_UPD_NAME, 180, 2, 302, 20},
                          {IDC_UPD_RACE, 52, 24, 83, 20},
                          {IDC_UPD_CLASS, 52, 56, 174, 20},
                          {IDC_UPD_EXPERIENCE, 470, 34, 80, 20},
                          {IDC_UPD_ADD_AMOUNT, 352, 34, 70, 20},
                          {IDC_UPD_DUAL_CLASS, 586, 50, 160, 20},
                          {IDC_UPD_ALIGNMENT, 14, 104, 112, 20},
                          {IDC_UPD_GENDER, 190, 104, 77, 20},
                          {IDC_UPD_AGE, 384, 104, 32, 20},
                          {IDC_UPD_HEIGHT, 542, 104, 32, 20},
                          {IDC_UPD_WEIGHT, 696, 104, 44, 20},
                          {IDC_UPD_PLATINUM, 112, 130, 60, 18},
                          {IDC_UPD_GOLD, 112, 148, 60, 18},
                          {IDC_UPD_ELECTRUM, 112, 166, 60, 18},
                          {IDC_UPD_SILVER, 112, 184, 60, 18},
                          {IDC_UPD_COPPER, 112, 202, 60, 18},
                          {IDC_UPD_HIT_POINTS, 250, 145, 47, 20},
                          {IDC_UPD_STRENGTH, 394, 156, 24, 20},
                          {2225, 418, 156, 17, 20},
                          {IDC_UPD_EXCEPTIONAL, 445, 156, 24, 20},
                          {kExceptionalSpin, 469, 156, 17, 20},
                          {IDC_UPD_DEXTERITY, 394, 196, 24, 20},
                          {2227, 418, 196, 17, 20},
                          {IDC_UPD_CONSTITUTION, 576, 156, 24, 20},
                          {2228, 600, 156, 17, 20},
                          {IDC_UPD_INTELLIGENCE, 576, 196, 24, 20},
                          {2229, 600, 196, 17, 20},
                          {IDC_UPD_WISDOM, 714, 156, 24, 20},
                          {2230, 738, 156, 17, 20},
                          {IDC_UPD_CHARISMA, 714, 196, 24, 20},
                          {2231, 738, 196, 17, 20}};

// Builds the template in code. The order of the items is also the tab order, and it decides which
// edit each spin button attaches to, so an item must not be slipped in between an edit and its
// spin.
DialogTemplate CharDataTemplate() {
    DialogTemplate t = PageTemplate(IDD_PPUCHAR2);
    t.cy = 294;
    auto edit = [&](UINT id, DWORD style = kEdit) {
        t.items.push_back({static_cast<int>(id), "EDIT", "", 0, 0, 10, 10, style});
    };
    auto combo = [&](UINT id) {
        t.items.push_back({static_cast<int>(id), "COMBOBOX", "", 0, 0, 10, 80, kCombo});
    };
    auto spin = [&](UINT id) {
        t.items.push_back({static_cast<int>(id), "msctls_updown32", "", 0, 0, 10, 10, kSpin});
    };
    edit(IDC_UPD_NAME);
    combo(IDC_UPD_RACE);
    combo(IDC_UPD_CLASS);
    edit(IDC_UPD_ADD_AMOUNT);
    edit(IDC_UPD_EXPERIENCE, kEdit | ES_READONLY);
    combo(IDC_UPD_DUAL_CLASS);
    combo(IDC_UPD_ALIGNMENT);
    combo(IDC_UPD_GENDER);
    for (UINT id : {IDC_UPD_AGE, IDC_UPD_HEIGHT, IDC_UPD_WEIGHT})
        edit(id);
    for (UINT id : kCoinEdits)
        edit(id);
    edit(IDC_UPD_HIT_POINTS);
    for (int a = 0; a < kAbilityCount; ++a) {
        edit(kScoreEdits[a]);
        spin(kScoreSpins[a]);
        // Exceptional Strength comes right after Strength and its spin button, giving the order
        // edit, spin, exceptional edit, exceptional spin, and then Dexterity.
        if (a == kStrength) {
            edit(IDC_UPD_EXCEPTIONAL);
            spin(kExceptionalSpin);
        }
    }
    // Values the page carries between members and controls, shown in displays.
    for (UINT id : kLevelEdits)
        edit(id, kHiddenEdit | ES_READONLY);
    // Walks a stretch of consecutive resource ids and skips those between the base move and the
    // base AC. Renumbering these ids changes which hidden edits exist.
    for (UINT id = IDC_UPD_BASE_MOVE; id <= IDC_UPD_RANGER_HIDE; ++id) {
        if (id == IDC_UPD_BASE_MOVE || (id >= IDC_UPD_BASE_AC && id <= IDC_UPD_RANGER_HIDE))
            edit(id, kHiddenEdit);
    }
    return t;
}
vyx::DialogTemplateRegistrar registrar(CharDataTemplate());

CString Number(long value) {
    CString text;
    text.Format("%ld", value);
    return text;
}

// A number as a watched edit holds it: blanks and a sign allowed, anything
// after the digits ignored, an empty field 0; nothing when an int cannot
// hold it (such a value is refused, never wrapped).
std::optional<int> ParseNumber(const CString& text) {
    // The bounds make the narrowing cast exact. "3000000000" lies above INT_MAX, 2147483647, and
    // so yields nothing, while an empty text yields 0 and counts as readable.
    const auto value = vyx::LeadingWholeNumber(text, INT_MIN, INT_MAX);
    return value ? std::optional<int>(static_cast<int>(*value)) : std::nullopt;
}

constexpr const char* kEnterInteger = "Please enter an integer.";

// The number fields the user types into, with the characters each takes: a
// ranged field the digits of its range, any other nine (nine characters
// always hold an int).
struct TypedNumber {
    UINT id;
    int characters;
};
// Nine digits reach 999999999 at most, below INT_MAX at 2147483647; a tenth digit could go past
// it.
constexpr int kAnyInt = 9;
// Used twice: OnInitDialog limits the typing by it, and FieldsReadable refuses a listed field
// whose number does not fit an int. The experience total is not listed, so ReadControls cuts it to
// length instead.
const TypedNumber kTypedNumbers[] = {
    {IDC_UPD_ADD_AMOUNT, 9},
    {IDC_UPD_AGE, kAnyInt},
    {IDC_UPD_HEIGHT, kAnyInt},
    {IDC_UPD_WEIGHT, kAnyInt},
    {IDC_UPD_PLATINUM, vyx::CharactersForRange(0, kMostMoney)},
    {IDC_UPD_GOLD, vyx::CharactersForRange(0, kMostMoney)},
    {IDC_UPD_ELECTRUM, vyx::CharactersForRange(0, kMostMoney)},
    {IDC_UPD_SILVER, vyx::CharactersForRange(0, kMostMoney)},
    {IDC_UPD_COPPER, vyx::CharactersForRange(0, kMostMoney)},
    {IDC_UPD_HIT_POINTS, kAnyInt},
    {IDC_UPD_STRENGTH, vyx::CharactersForRange(1, 25)},
    {IDC_UPD_EXCEPTIONAL, vyx::CharactersForRange(1, 100)},
    {IDC_UPD_DEXTERITY, vyx::CharactersForRange(1, 25)},
    {IDC_UPD_CONSTITUTION, vyx::CharactersForRange(1, 25)},
    {IDC_UPD_INTELLIGENCE, vyx::CharactersForRange(1, 25)},
    {IDC_UPD_WISDOM, vyx::CharactersForRange(1, 25)},
    {IDC_UPD_CHARISMA, vyx::CharactersForRange(1, 25)},
};

// Limits a THAC0 for its digit display: 23 shows as 20 and -2 as 1. The members and the hidden
// edits keep the unlimited value.
int Held(int value) {
    return std::clamp(value, 1, 20);
}

} // namespace

CPPUChar2::CPPUChar2() : CMyPage(IDD_PPUCHAR2) {
    m_strScriptPath += "PPUChar2.spt";
    for (const char* sound : {"Final40.WAV", "Final76.WAV", "Final41.WAV"})
        m_saSounds.Add(m_strWizardFolder + sound);
    m_strBackgroundName = "Update1.bmp";
    // These rectangles are what OnRButtonDown later hands to OpenRegionHelp together with the
    // point clicked.
    for (const charupdate::layout::LabelledRegion& r : charupdate::layout::kCharDataRegions)
        m_helpRegions.Add(r.topic, r.left, r.top, r.right, r.bottom);

    OnCommandId(IDC_UPD_ADD, [this] { OnAddExperience(); });
    OnCommandId(IDC_UPD_HISTORY, [this] { OnHistory(); });
    OnControlNotify(IDC_UPD_RACE, CBN_SELCHANGE, [this] { OnRaceSelect(); });
    OnControlNotify(IDC_UPD_CLASS, CBN_SELCHANGE, [this] { OnClassSelect(); });
    OnControlNotify(IDC_UPD_ALIGNMENT, CBN_SELCHANGE, [this] { OnAlignmentSelect(); });
    OnControlNotify(IDC_UPD_GENDER, CBN_SELCHANGE, [this] { OnGenderSelect(); });
    OnControlNotify(IDC_UPD_DUAL_CLASS, CBN_SELCHANGE, [this] { OnDualClassSelect(); });
    // The fields whose change recomputes the page.
    std::vector<UINT> recalculating = {IDC_UPD_LEVEL1, IDC_UPD_EXPERIENCE, IDC_UPD_LEVEL2,
                                       IDC_UPD_LEVEL3, IDC_UPD_EXCEPTIONAL};
    // This loop and the ones below go by id ranges, so the order of the resource ids decides which
    // fields are watched or checked. A new id placed inside a range joins it without any change
    // here.
    for (UINT id = IDC_UPD_AGE; id <= IDC_UPD_GOLD; ++id)
        recalculating.push_back(id);
    for (UINT id = IDC_UPD_DEXTERITY; id <= IDC_UPD_CHARISMA; ++id)
        recalculating.push_back(id);
    for (UINT id : recalculating) {
        // Hit points are kept out of the common handler because their own, below, has to note that
        // the user typed the total before the recalculation reads it.
        if (id != IDC_UPD_HIT_POINTS)
            OnControlNotify(id, EN_CHANGE,
                            [this, id] { WhileTypingIn(id, [this] { Recalculate(); }); });
    }
    // A total typed by the user (not one the page wrote) stands over the rolls.
    OnControlNotify(IDC_UPD_HIT_POINTS, EN_CHANGE, [this] {
        // Without this test, a total written by WriteControls would count as typed and override
        // the rolls at the next read.
        if (m_bWriting)
            return;
        // Set ahead of Recalculate, because ReadControls, called from there, looks at the flag to
        // decide whether to take the field's number, and clears it.
        m_bHitPointsTyped = true;
        WhileTypingIn(IDC_UPD_HIT_POINTS, [this] { Recalculate(); });
    });
    OnControlNotify(IDC_UPD_STRENGTH, EN_CHANGE,
                    [this] { WhileTypingIn(IDC_UPD_STRENGTH, [this] { OnStrengthChange(); }); });
    // The fields checked when they lose the focus.
    std::vector<UINT> checked = {IDC_UPD_LEVEL1, IDC_UPD_EXPERIENCE, IDC_UPD_LEVEL2,
                                 IDC_UPD_LEVEL3};
    for (UINT id = IDC_UPD_BASE_MOVE; id <= IDC_UPD_CHARISMA; ++id)
        checked.push_back(id);
    for (UINT id = IDC_UPD_SILVER; id <= IDC_UPD_ELECTRUM; ++id)
        checked.push_back(id);
    for (UINT id : checked) {
        // Gaining the focus records the field's id and losing it runs the check, which works on
        // the recorded id because the second handler is given none.
        OnControlNotify(id, EN_SETFOCUS, [this, id] { OnFieldFocus(id); });
        OnControlNotify(id, EN_KILLFOCUS, [this] { CheckField(); });
    }
}

CPPUChar2::~CPPUChar2() {
    // The window goes first, so no notification reaches members already gone.
    if (GetSafeHwnd())
        DestroyWindow();
}

// Null when the page has no parent or the parent is not a CUpdSheet; callers test for it before
// use.
CUpdSheet* CPPUChar2::Sheet() const {
    return dynamic_cast<CUpdSheet*>(GetParent());
}

// Points into the sheet's character host, which keeps ownership. Without a sheet there is no
// record, and loading and storing then do nothing.
CCharRecord* CPPUChar2::Record() const {
    CUpdSheet* sheet = Sheet();
    return sheet ? &sheet->CharacterHost().GetCharRecord() : nullptr;
}

int CPPUChar2::OnCreate(LPCREATESTRUCT cs) {
    if (CMyPage::OnCreate(cs) == -1)
        return -1;
    InitClientRect();
    struct Spot {
        int x, y, w, h; // w = 0: a digit cell
        int value;
    };
    // The rows are indexed by Display, so they must keep that enumeration's order. The last one
    // fills the gap beside Strength: its spin button ends at 418 + 17 = 435, and 10 pixels later,
    // at 445, the exceptional edit begins. The 9999 given to several rows is also what
    // ShowDisplays passes for a class slot not in use.
    const Spot spots[kDisplayCount] = {
        {344, 57, 0, 0, 0},       {389, 57, 0, 0, 0},       {437, 57, 0, 0, 0},
        {485, 57, 0, 0, 0},       {376, 59, 10, 10, 9999},  {424, 59, 10, 10, 9999},
        {472, 59, 10, 10, 9999},  {250, 179, 0, 0, 0},      {234, 264, 0, 0, 0},
        {234, 295, 0, 0, 0},      {459, 264, 0, 0, 0},      {459, 295, 0, 0, 0},
        {717, 264, 0, 0, 0},      {717, 295, 0, 0, 0},      {161, 387, 0, 0, 0},
        {440, 357, 0, 0, 0},      {440, 387, 0, 0, 0},      {678, 357, 0, 0, 0},
        {678, 387, 0, 0, 0},      {133, 452, 0, 0, 0},      {444, 452, 0, 0, 0},
        {166, 452, 16, 16, -100}, {480, 452, 16, 16, -100}, {435, 161, 10, 10, 9999}};
    for (int d = 0; d < kDisplayCount; ++d) {
        const Spot& s = spots[d];
        // A row with a width gives its own rectangle; one without takes a standard digit cell.
        // MakeCellRect expects y before x, the reverse of the order in the table.
        const CRect cell = s.w ? CRect(s.x, s.y, s.x + s.w, s.y + s.h) : MakeCellRect(s.y, s.x);
        CreateDigitButton(m_displays[d], cell.left, cell.top, cell.right, cell.bottom, s.value);
    }
    // The ranger displays start hidden and stay so until ShowDisplays finds a ranger.
    for (Display hidden : {kRangerHide, kRangerMove, kRangerHidePercent, kRangerMovePercent})
        m_displays[hidden].ShowWindow(SW_HIDE);
    return 0;
}

BOOL CPPUChar2::OnInitDialog() {
    CMyPage::OnInitDialog();
    for (const Placed& p : kPlaces) {
        if (CWnd* control = GetDlgItem(static_cast<int>(p.id)))
            control->MoveWindow(p.x, p.y, p.w, p.h);
    }
    for (const TypedNumber& field : kTypedNumbers) {
        if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(static_cast<int>(field.id))))
            edit->LimitText(field.characters);
    }
    if (CWnd* name = GetDlgItem(IDC_UPD_NAME))
        name->SetFocus();
    if (auto* experience = dynamic_cast<CEdit*>(GetDlgItem(IDC_UPD_EXPERIENCE)))
        experience->SetReadOnly(TRUE);
    m_addButton.Create("&Add", WS_VISIBLE | BS_OWNERDRAW, CRect(433, 32, 533, 82), this,
                       IDC_UPD_ADD);
    m_addButton.SetUpFace(vyx::kGemUp);
    m_addButton.SetDownFace(vyx::kGemDown);
    m_addButton.SetAltFace(vyx::kGemAlternate);
    // Sized to its gem: a button over the whole rectangle would cover the
    // experience field beside it.
    m_addButton.LoadBitmaps(vyx::kGemUp, vyx::kGemDown, vyx::kGemAlternate);
    m_addButton.SizeToContent();
    // The 24 by 24 rectangle is provisional: the button gets its faces, its size and its place in
    // OnShowWindow, when the page is first shown.
    m_historyButton.Create("Character &History...", WS_VISIBLE | BS_OWNERDRAW, CRect(0, 0, 24, 24),
                           this, IDC_UPD_HISTORY);
    return TRUE;
}

// --- controls and members ---

CString CPPUChar2::EditText(UINT id) const {
    // A control that does not exist reads as empty text, which ParseNumber turns into 0, so a
    // missing number field is not refused.
    CString text;
    if (const CWnd* control = GetDlgItem(static_cast<int>(id)))
        text = control->GetWindowText();
    return text;
}

void CPPUChar2::SetEditText(UINT id, const CString& text) {
    if (CWnd* control = GetDlgItem(static_cast<int>(id)))
        control->SetWindowText(text);
}

// The combos accept typed text as well as a choice from the list. The selected flag tells the two
// apart, while the text returned is whatever the control shows.
CString CPPUChar2::ComboText(UINT id, bool* selected) const {
    const auto* combo = dynamic_cast<const CComboBox*>(GetDlgItem(static_cast<int>(id)));
    if (selected)
        *selected = combo && combo->GetCurSel() >= 0;
    return combo ? combo->GetWindowText() : CString();
}

void CPPUChar2::FillCombo(UINT id, const std::vector<CString>& entries, const CString& select) {
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(id)));
    if (!combo)
        return;
    combo->ResetContent();
    for (const CString& entry : entries)
        combo->AddString(entry);
    // An entry that is not found gives -1, and SetCurSel(-1) clears the edit part as well as the
    // selection. The text therefore has to be put back after that call, not before it.
    const int index = combo->FindStringExact(-1, select);
    combo->SetCurSel(index);
    if (index < 0)
        combo->SetWindowText(select); // a typed text stays what it was
}

void CPPUChar2::DoDataExchange(CDataExchange* dx) {
    CMyPage::DoDataExchange(dx);
    // The exchange is switched on when the page is shown and off once it is hidden. Outside that
    // time the controls may hold stale values, so nothing is copied in either direction.
    if (!m_bExchange)
        return;
    if (!dx->m_bSaveAndValidate)
        WriteControls();
    else if (!ReadControls())
        dx->Fail();
}

// Reads all or nothing: FieldsReadable passes every typed field before the first member is
// assigned, so a refusal leaves m_rules as it was. Without a window it succeeds and the members
// stand. Of the hidden edits just the base move is read back; levels, saves and the other derived
// values go one way, from m_rules to the controls.
bool CPPUChar2::ReadControls() {
    if (!GetSafeHwnd())
        return true;
    if (!FieldsReadable())
        return false;
    CAdvancement& r = m_rules;
    r.m_strName = EditText(IDC_UPD_NAME);
    r.m_strRace = ComboText(IDC_UPD_RACE);
    r.m_strClass = ComboText(IDC_UPD_CLASS);
    r.m_strAlignment = ComboText(IDC_UPD_ALIGNMENT);
    r.m_strGender = ComboText(IDC_UPD_GENDER);
    // A text that cannot be parsed leaves the member unchanged. With a character count, just that
    // many leading characters are parsed; 0 means the whole text.
    auto read = [this](UINT id, auto& member, int characters = 0) {
        const CString text = EditText(id);
        if (const std::optional<int> value = ParseNumber(characters ? text.Left(characters) : text))
            member = *value;
    };
    // Cutting to nine characters keeps the total within an int, as this field is not among those
    // FieldsReadable checks: "1234567890" is read as 123456789.
    read(IDC_UPD_EXPERIENCE, r.m_nExperience, 9);
    read(IDC_UPD_ADD_AMOUNT, r.m_nAddExperience, 9);
    read(IDC_UPD_AGE, r.m_nAge);
    read(IDC_UPD_HEIGHT, r.m_nHeight);
    read(IDC_UPD_WEIGHT, r.m_nWeight);
    for (int c = 0; c < kCoinCount; ++c)
        read(kCoinEdits[c], r.m_money[static_cast<std::size_t>(c)]);
    for (int a = 0; a < kAbilityCount; ++a)
        read(kScoreEdits[a], r.m_scores[static_cast<std::size_t>(a)]);
    read(IDC_UPD_EXCEPTIONAL, r.m_nExceptional);
    read(IDC_UPD_BASE_MOVE, r.m_nBaseMove);
    // Taken over once per typed change. The flag is cleared at once, so a later read does not
    // mistake the page's own total for a typed one; starting from the current total keeps it if
    // the text cannot be parsed.
    if (m_bHitPointsTyped) {
        m_bHitPointsTyped = false;
        int typed = r.m_nHitPoints;
        read(IDC_UPD_HIT_POINTS, typed);
        r.SetTypedHitPoints(typed);
    }
    return true;
}

bool CPPUChar2::FieldsReadable() {
    // Reached when the refusal box moves the focus or sets off another read. That inner read fails
    // quietly, without a second box.
    if (m_bRefusing)
        return false;
    // A refusal's box must not refuse again while it is up.
    m_bRefusing = true;
    bool readable = true;
    for (UINT id : {IDC_UPD_NAME, IDC_UPD_RACE, IDC_UPD_CLASS, IDC_UPD_ALIGNMENT, IDC_UPD_GENDER}) {
        CString typed;
        if (CWnd* field = GetDlgItem(static_cast<int>(id)); field && !ReadTypedText(field, typed)) {
            readable = false;
            break;
        }
    }
    // Runs on after a failure but skips the remaining fields, so one call refuses one field at
    // most, even if several are bad.
    for (const TypedNumber& field : kTypedNumbers) {
        if (!readable || ParseNumber(EditText(field.id)))
            continue;
        // Refused, never wrapped: the members keep what they held.
        RefuseField(GetDlgItem(static_cast<int>(field.id)), kEnterInteger);
        readable = false;
    }
    m_bRefusing = false;
    return readable;
}

void CPPUChar2::WriteControls() {
    if (!GetSafeHwnd())
        return;
    // The page's own writes are no edits of the user's: they recompute nothing.
    const bool wasWriting = m_bWriting;
    m_bWriting = true;
    WriteEachControl();
    m_bWriting = wasWriting;
}

// Names the field being typed in while change runs, so that WriteEdit passes over it. The outer id
// comes back afterwards, because one field's change can set off another's.
void CPPUChar2::WhileTypingIn(UINT id, const std::function<void()>& change) {
    const UINT outer = m_nTypingIn;
    m_nTypingIn = id;
    change();
    m_nTypingIn = outer;
}

void CPPUChar2::WriteEdit(UINT id, const CString& text) {
    // Written over, the field being typed in would lose its caret and an
    // emptied field would fill with "0" in front of the digits that follow.
    if (id != m_nTypingIn)
        SetEditText(id, text);
}

void CPPUChar2::WriteEachControl() {
    const CAdvancement& r = m_rules;
    WriteEdit(IDC_UPD_NAME, r.m_strName);
    FillCombo(IDC_UPD_RACE, RaceList(), r.m_strRace);
    // Selects within the class list but does not refill it as the other combos are refilled: its
    // entries depend on the race, and FillClassList looks after them.
    if (auto* cls = dynamic_cast<CComboBox*>(GetDlgItem(IDC_UPD_CLASS))) {
        const int index = cls->FindStringExact(-1, r.m_strClass);
        cls->SetCurSel(index);
        if (index < 0)
            cls->SetWindowText(r.m_strClass);
    }
    FillCombo(IDC_UPD_ALIGNMENT, AlignmentList(), r.m_strAlignment);
    FillCombo(IDC_UPD_GENDER, GenderList(), r.m_strGender);
    WriteEdit(IDC_UPD_EXPERIENCE, Number(r.m_nExperience));
    WriteEdit(IDC_UPD_ADD_AMOUNT, Number(r.m_nAddExperience));
    WriteEdit(IDC_UPD_AGE, Number(r.m_nAge));
    WriteEdit(IDC_UPD_HEIGHT, Number(r.m_nHeight));
    WriteEdit(IDC_UPD_WEIGHT, Number(r.m_nWeight));
    for (int c = 0; c < kCoinCount; ++c)
        WriteEdit(kCoinEdits[c], Number(r.m_money[static_cast<std::size_t>(c)]));
    WriteEdit(IDC_UPD_HIT_POINTS, Number(r.m_nHitPoints));
    for (int a = 0; a < kAbilityCount; ++a)
        WriteEdit(kScoreEdits[a], Number(r.m_scores[static_cast<std::size_t>(a)]));
    WriteEdit(IDC_UPD_EXCEPTIONAL, Number(r.m_nExceptional));
    for (int s = 0; s < kSlots; ++s)
        WriteEdit(kLevelEdits[s], Number(r.m_levels[static_cast<std::size_t>(s)]));
    WriteEdit(IDC_UPD_BASE_MOVE, Number(r.m_nBaseMove));
    WriteEdit(IDC_UPD_BASE_AC, Number(r.m_nBaseAC));
    WriteEdit(IDC_UPD_BASE_THAC0, Number(r.m_nBaseThac0));
    WriteEdit(IDC_UPD_ADJUSTED_AC, Number(r.m_nAdjustedAC));
    WriteEdit(IDC_UPD_MELEE_THAC0, Number(r.m_nMeleeThac0));
    WriteEdit(IDC_UPD_DAMAGE_BONUS, Number(r.m_nDamageBonus));
    WriteEdit(IDC_UPD_MISSILE_THAC0, Number(r.m_nMissileThac0));
    // The order must match the five consecutive ids that start at IDC_UPD_SAVE_FIRST; swapping two
    // entries would put a save into the wrong edit.
    const int saves[5] = {r.m_saves.paralyzation, r.m_saves.rodStaffWand, r.m_saves.petrification,
                          r.m_saves.breathWeapon, r.m_saves.spell};
    for (int i = 0; i < 5; ++i)
        WriteEdit(IDC_UPD_SAVE_FIRST + static_cast<UINT>(i), Number(saves[i]));
    WriteEdit(IDC_UPD_RANGER_MOVE, Number(r.m_ranger.moveSilently));
    WriteEdit(IDC_UPD_RANGER_HIDE, Number(r.m_ranger.hideInShadows));
}

void CPPUChar2::ShowValue(Display display, int value) {
    if (m_displays[display].GetSafeHwnd())
        SetDigitButtonValue(m_displays[display], value);
}

void CPPUChar2::ShowDisplays() {
    const CAdvancement& r = m_rules;
    ShowValue(kLevel1, r.m_levels[0]);
    const Display levels[3] = {kLevel2, kLevel3, kLevel4};
    const Display separators[3] = {kLevelSep2, kLevelSep3, kLevelSep4};
    // Slot 0 is shown in any case, so the loop starts at 1. With m_nClassCount at 2, slot 1 shows
    // its level and separator, while slots 2 and 3 get 9999 for both.
    for (int s = 1; s < kSlots; ++s) {
        const bool used = s < r.m_nClassCount;
        ShowValue(levels[s - 1], used ? r.m_levels[static_cast<std::size_t>(s)] : 9999);
        ShowValue(separators[s - 1], used ? -101 : 9999);
    }
    ShowValue(kBaseMove, r.m_nBaseMove);
    ShowValue(kBaseAC, r.m_nBaseAC);
    ShowValue(kBaseThac0, Held(r.m_nBaseThac0));
    ShowValue(kAdjustedAC, r.m_nAdjustedAC);
    ShowValue(kMeleeThac0, Held(r.m_nMeleeThac0));
    ShowValue(kDamage, r.m_nDamageBonus);
    ShowValue(kMissileThac0, Held(r.m_nMissileThac0));
    ShowValue(kSaveParalyzation, r.m_saves.paralyzation);
    ShowValue(kSaveRod, r.m_saves.rodStaffWand);
    ShowValue(kSavePetrification, r.m_saves.petrification);
    ShowValue(kSaveBreath, r.m_saves.breathWeapon);
    ShowValue(kSaveSpell, r.m_saves.spell);
    // The class flag is not enough: the race index must be 0 or more as well. Otherwise all four
    // ranger displays are hidden.
    const bool ranger = r.m_bRanger && r.m_nRace >= 0;
    for (Display d : {kRangerHide, kRangerMove, kRangerHidePercent, kRangerMovePercent}) {
        if (m_displays[d].GetSafeHwnd())
            m_displays[d].ShowWindow(ranger ? SW_SHOW : SW_HIDE);
    }
    ShowValue(kRangerHide, ranger ? r.m_ranger.hideInShadows : 9999);
    ShowValue(kRangerMove, ranger ? r.m_ranger.moveSilently : 9999);
}

// --- showing and hiding ---

void CPPUChar2::OnShowWindow(BOOL show, UINT status) {
    CMyPage::OnShowWindow(show, status);
    vyx::SeedRandom(static_cast<unsigned>(CTime::GetCurrentTime().GetTime()));
    if (show) {
        // A second show without a hide in between must not load again, or the record would
        // overwrite what the user has entered since.
        if (m_bShown)
            return;
        m_bShown = true;
        m_bExchange = true;
        m_bChecking = false;
        // The order matters: ParseClass works on the class name just loaded, and RefreshAfterLoad
        // derives its values from the parsed classes and the race index. Dexterity is noted before
        // that derivation, as it stood in the record.
        LoadFromRecord();
        m_rules.ParseClass();
        m_rules.SetRaceIndex();
        m_rules.m_nShownDexterity = m_rules.m_scores[kDexterity];
        RefreshAfterLoad();
        // The rogue level this load derived: a lower one later arms the thief page.
        m_rules.m_nShownRogueLevel = m_rules.m_nRogueLevel;
        ChooseBackground();
        m_historyButton.SetUpFace(vyx::kGemUp);
        m_historyButton.SetDownFace(vyx::kGemDown);
        m_historyButton.SetAltFace(vyx::kGemGlow);
        m_historyButton.LoadBitmaps(vyx::kGemUp, vyx::kGemDown, vyx::kGemGlow);
        m_historyButton.SizeToContent();
        MoveDoubled(&m_historyButton, 308, 0);
        FillClassList();
        WriteControls();
        // The caret after the exceptional Strength's digits.
        if (auto* exceptional = dynamic_cast<CEdit*>(GetDlgItem(IDC_UPD_EXCEPTIONAL))) {
            const int end = std::min(3, EditText(IDC_UPD_EXCEPTIONAL).GetLength());
            exceptional->SetSel(end, end);
        }
        return;
    }
    // Hidden: stored once, and not at all when the sheet's run is ending
    // (Finish has stored it already; Cancel keeps the record as it was).
    if (!m_bShown)
        return;
    // Cleared before the last recalculation, which therefore leaves the exceptional Strength
    // controls alone and does not notify the sheet. The exchange stays on until the store is done,
    // so that the last edits are still read from the controls.
    m_bShown = false;
    if (CUpdSheet* sheet = Sheet(); sheet && sheet->IsEnding()) {
        m_bExchange = false;
        return;
    }
    RecalculateAndStore();
    m_bExchange = false;
}

void CPPUChar2::RecalculateAndStore() {
    // Stays set after the return, which keeps CheckField from putting up boxes for a page being
    // left; the next show clears it. The store follows even if Recalculate stopped at an
    // unreadable field, and the record then gets the values m_rules last held.
    m_bChecking = true;
    Recalculate();
    StoreToRecord();
}

void CPPUChar2::LoadFromRecord() {
    if (CCharRecord* record = Record())
        m_rules.LoadFromRecord(*record);
}

void CPPUChar2::StoreToRecord() {
    CCharRecord* record = Record();
    if (!record)
        return;
    m_rules.StoreToRecord(*record);
    // The class group flags are kept by the sheet's host, apart from the record, and have to be
    // updated together with it.
    if (CUpdSheet* sheet = Sheet())
        sheet->CharacterHost().GetClassGroupFlags() = m_rules.GroupFlags();
    ++m_nStores;
}

// The first write shows the values as loaded, the last one those that AfterLoad derived from them.
// The class list is filled before the last write, which selects the class in it.
void CPPUChar2::RefreshAfterLoad() {
    WriteControls();
    m_rules.AfterLoad();
    UpdateExceptionalStrength();
    FillClassList();
    ShowDisplays();
    FillDualClassList();
    WriteControls();
}

void CPPUChar2::ChooseBackground() {
    // Looks for the word anywhere in the class name, so a combined class such as "Cleric/Ranger"
    // also gets the ranger's picture. An unchanged name returns early and spares the reload and
    // the repaint.
    const CString name = m_rules.m_strClass.Find("Ranger") >= 0 ? "Update.bmp" : "Update1.bmp";
    if (name == m_strBackground)
        return;
    m_strBackground = name;
    SetBackground(name.c_str());
    if (GetSafeHwnd())
        Invalidate(TRUE);
}

// --- the recomputation ---

void CPPUChar2::Recalculate() {
    // Turns away calls from the page's own writes and from within a running recalculation, which
    // would otherwise recurse through the change notifications. The two combos may not exist yet
    // while the dialog is being built.
    if (m_bRecalculating || m_bWriting || !GetDlgItem(IDC_UPD_RACE) || !GetDlgItem(IDC_UPD_CLASS))
        return;
    m_bRecalculating = true;
    // A total of ten or more characters becomes 999999999, the largest that ReadControls takes in.
    // The change this raises is stopped by m_bRecalculating.
    if (EditText(IDC_UPD_EXPERIENCE).GetLength() > 9)
        SetEditText(IDC_UPD_EXPERIENCE, "999999999");
    // On a refused field the rules do not run and nothing is written, so the text the user has to
    // correct stays in view.
    if (m_bExchange && !ReadControls()) {
        m_bRecalculating = false;
        return;
    }
    // When the rules report an incomplete result, the digit displays keep their previous values;
    // the dual class list and the controls are refreshed either way.
    const bool complete = m_rules.Recalculate();
    if (complete && m_bShown)
        UpdateExceptionalStrength();
    if (complete)
        ShowDisplays();
    FillDualClassList();
    WriteControls();
    if (CUpdSheet* sheet = Sheet(); sheet && m_bShown)
        sheet->CharDataRecalculated();
    m_bRecalculating = false;
}

void CPPUChar2::UpdateExceptionalStrength() {
    // The rules decide whether the character has an exceptional Strength; the edit, its spin
    // button and the separator then appear or vanish together.
    const bool applies = m_rules.UpdateExceptionalStrength();
    for (UINT id : {IDC_UPD_EXCEPTIONAL, kExceptionalSpin}) {
        if (CWnd* control = GetDlgItem(static_cast<int>(id)))
            control->ShowWindow(applies ? SW_SHOW : SW_HIDE);
    }
    ShowValue(kStrengthSep, applies ? -101 : 9999);
}

void CPPUChar2::OnStrengthChange() {
    Recalculate();
}

// --- lists ---

void CPPUChar2::FillClassList() {
    std::vector<CString> list = ClassListFor(m_rules.m_strRace);
    // A human's dual class is listed, so that the page finds it again.
    if (m_rules.m_bDualClass &&
        std::find(list.begin(), list.end(), m_rules.m_strClass) == list.end())
        list.push_back(m_rules.m_strClass);
    FillCombo(IDC_UPD_CLASS, list, m_rules.m_strClass);
}

void CPPUChar2::FillDualClassList() {
    const std::vector<CString> list = m_rules.DualClassCandidates();
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_UPD_DUAL_CLASS));
    if (!combo)
        return;
    combo->ResetContent();
    for (const CString& entry : list)
        combo->AddString(entry);
    // Each refill goes back to the first entry, so a choice made here does not outlast a
    // recalculation. Taking front() requires at least one entry, which DualClassCandidates has to
    // supply even when no class is open.
    combo->SetCurSel(0);
    m_rules.m_strDualClass = list.front();
}

void CPPUChar2::OnRaceSelect() {
    if (!GetDlgItem(IDC_UPD_RACE))
        return;
    if (CUpdSheet* sheet = Sheet())
        sheet->CharDataChoiceMade();
    bool selected = false;
    CString race = ComboText(IDC_UPD_RACE, &selected);
    if (selected) {
        race.TrimRight();
        // The race has to be set before FillClassList, which lists the classes for it. The class
        // is read first too, because the refill would otherwise select the member's older name.
        m_rules.m_strRace = race;
        m_rules.m_strClass = ComboText(IDC_UPD_CLASS);
        FillClassList();
        // Just a human can have a dual class: with another race, two or more classes no longer
        // count as one.
        if (m_rules.m_bDualClass && race != "Human" && m_rules.m_nClassCount >= 2)
            m_rules.m_bDualClass = 0;
    }
    Recalculate();
    m_rules.m_strGender = ComboText(IDC_UPD_GENDER);
    // Asked after the recalculation, and not until both race and gender are known. No is the
    // default button, so a stray Enter keeps the present height and weight.
    if (!m_rules.m_strRace.IsEmpty() && !m_rules.m_strGender.IsEmpty() &&
        VyxMessageBox("Would you like to reroll for height and weight?", "Warning!",
                      MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES)
        m_rules.RerollHeightWeight();
    WriteControls();
}

void CPPUChar2::OnClassSelect() {
    if (!GetDlgItem(IDC_UPD_CLASS))
        return;
    if (CUpdSheet* sheet = Sheet())
        sheet->CharDataChoiceMade();
    // Brings the newly chosen class name into m_rules. ParseClass then counts its classes, the
    // dual class test needs that count, and SetClassFlags follows once the flag is settled; moving
    // one of these steps up would let it work on the previous class.
    if (!ReadControls())
        return;
    m_rules.ParseClass();
    m_rules.SetRaceIndex();
    // A human with two classes is dual-classed; another race with the same two is not.
    m_rules.m_bDualClass = m_rules.m_strRace == "Human" && m_rules.m_nClassCount >= 2;
    m_rules.SetClassFlags();
    ChooseBackground();
    Recalculate();
}

void CPPUChar2::OnAlignmentSelect() {
    if (!GetDlgItem(IDC_UPD_ALIGNMENT))
        return;
    Recalculate();
}

void CPPUChar2::OnGenderSelect() {
    const CString before = m_rules.m_strGender;
    const CString gender = ComboText(IDC_UPD_GENDER);
    m_rules.m_strGender = gender;
    // Choosing the same gender again asks nothing, since the old value was saved before the member
    // was overwritten.
    if (gender != before && !m_rules.m_strRace.IsEmpty() && !gender.IsEmpty() &&
        VyxMessageBox("Would you like to reroll for height and weight?", "Warning!",
                      MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES) {
        m_rules.RerollHeightWeight();
        WriteControls();
    }
}

void CPPUChar2::OnDualClassSelect() {
    if (!ReadControls())
        return;
    if (!GetDlgItem(IDC_UPD_DUAL_CLASS) || m_rules.m_strRace != "Human")
        return;
    bool selected = false;
    const CString chosen = ComboText(IDC_UPD_DUAL_CLASS, &selected);
    // Text typed without a list choice, the entry that stands for no available class, and a class
    // the rules turn down all leave the character unchanged.
    if (!selected || chosen == kNoAvailableClasses || !m_rules.TakeUpDualClass(chosen))
        return;
    // The new class must reach the combo before OnClassSelect, which begins by reading the
    // controls; otherwise the old name still shown there would replace the one just taken up.
    FillClassList();
    WriteControls();
    OnClassSelect();
}

// --- checks ---

void CPPUChar2::OnFieldFocus(UINT id) {
    m_nFocused = id;
    if (m_bSpinRangesSet)
        return;
    // The spin ranges are set once, when a checked field first gets the focus. They match the
    // ranges that limit the typing: 1 to 25 for a score, 1 to 100 for exceptional Strength.
    m_bSpinRangesSet = true;
    if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(kExceptionalSpin)))
        spin->SetRange(1, 100);
    for (UINT id2 : kScoreSpins) {
        if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(static_cast<int>(id2))))
            spin->SetRange(1, 25);
    }
}

void CPPUChar2::CheckField() {
    // The message box below takes the focus and so can bring on another check; the flag stops that
    // one.
    if (m_bChecking || !m_bShown)
        return;
    m_bChecking = true;
    // Copied, because moving the focus further down makes OnFieldFocus overwrite m_nFocused.
    const UINT id = m_nFocused;
    // A value an int cannot hold is refused where the page reads it: leaving
    // the field for a button would ask twice.
    const std::optional<int> value =
        ParseNumber(EditText(id).Left(id == IDC_UPD_EXPERIENCE ? 9 : 12));
    if (!value) {
        m_bChecking = false;
        return;
    }
    if (const auto outcome = charupdate::CheckField(id, *value, m_rules)) {
        VyxMessageBox(outcome->text, outcome->caption, MB_OK | outcome->icon);
        // The replacement goes in before the selection is made, so that the selection covers the
        // new text. In a watched field the write also counts as a change and recomputes the page.
        if (outcome->replacement)
            SetEditText(id, outcome->replacement);
        if (outcome->focus) {
            if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(static_cast<int>(outcome->focus)))) {
                edit->SetFocus();
                if (outcome->selectAll)
                    edit->SetSel(0, -1);
            }
        }
    }
    m_bChecking = false;
}

// Returns 1 to accept the page and 0 to refuse it, after pointing the user to the field at fault.
int CPPUChar2::Validate() {
    if (m_bExchange && !ReadControls())
        return 0;
    PageLists lists{RaceList(), {}, AlignmentList()};
    // The classes come from the combo itself because FillClassList may have added a human's dual
    // class, which ClassListFor alone would not give. That list serves when the combo does not
    // exist.
    if (auto* cls = dynamic_cast<CComboBox*>(GetDlgItem(IDC_UPD_CLASS))) {
        for (int i = 0; i < cls->GetCount(); ++i) {
            CString entry;
            cls->GetLBText(i, entry);
            lists.classes.push_back(entry);
        }
    } else {
        lists.classes = ClassListFor(m_rules.m_strRace);
    }
    if (const auto failure = charupdate::Validate(m_rules, lists)) {
        if (auto* control = GetDlgItem(static_cast<int>(failure->focus))) {
            control->SetFocus();
            if (auto* edit = dynamic_cast<CEdit*>(control); edit && failure->selectAll)
                edit->SetSel(0, -1);
        }
        VyxMessageBox(failure->text, failure->caption, MB_OK | failure->icon);
        return 0;
    }
    // Comes after all the checks, so a refused page keeps its spell books. The books, their items
    // and the memorized wizard spells are emptied directly in the record, without waiting for the
    // page's store.
    if (m_rules.LosesSpellBooks()) {
        if (CCharRecord* record = Record()) {
            const CObArray none;
            record->SetSpellBooks(none);
            record->SetSpellBookItems(none);
            record->SetMemorizedWizardSpells(none);
        }
    }
    return 1;
}

// --- experience ---

void CPPUChar2::OnAddExperience() {
    // The focus stays where the user had it (the amount typed, say), so the
    // next key typed goes there and not into a field this command never used.
    CWnd* const focus = CWnd::GetFocus();
    // The boxes and the dialog below run their own message loops, in which the focused window may
    // be destroyed. The token tells whether it still exists without touching the pointer.
    const std::weak_ptr<bool> focusAlive = focus ? focus->AliveToken() : std::weak_ptr<bool>();
    // Copied before any experience is added; NewAbilityMessages compares against these levels to
    // find what was gained.
    const std::array<int, kSlots> oldLevels = m_rules.m_levels;
    if (!ReadControls())
        return;
    if (!m_rules.AddExperience()) {
        VyxMessageBox("Experience Points must be from 0 to 99,999,999.", "Experience Points Error",
                      MB_OK | MB_ICONERROR);
        return;
    }
    // The new total has to be written before Recalculate, which reads the controls first and would
    // otherwise bring back the old one. The two druid steps below keep the same order for the same
    // reason.
    WriteControls();
    Recalculate();
    if (m_rules.AsksDruidStepDown()) {
        const bool stepDown =
            VyxMessageBox(
                "Will this character step down as Grand Druid and advance to Level 16?\n\n",
                "Druid Advancement", MB_YESNO | MB_ICONQUESTION) == IDYES;
        m_rules.AnswerDruidStepDown(stepDown);
        WriteControls();
        Recalculate();
    }
    // Tested after the question above, whose answer and recalculation may have changed the druid
    // level: at 15 or below with the flag still set, the rules settle it and the page is computed
    // once more.
    if (m_rules.m_nDruidLevel <= 15 && m_rules.m_bDruidPast15) {
        m_rules.SettleDruidPast15();
        WriteControls();
        Recalculate();
    }
    CString text;
    // All the messages are gathered into one text, so a gain of several levels opens one dialog,
    // and a gain without new abilities opens none.
    for (int id : m_rules.NewAbilityMessages(oldLevels))
        text += vyx::LoadStringResource(static_cast<UINT>(id)) + "\r\n";
    if (!text.IsEmpty()) {
        CNewAbilitiesDlg dialog(text, nullptr);
        dialog.DoModal();
    }
    // The focus goes back only to a window that still exists, is visible and is enabled; the token
    // is tested before the pointer is used.
    if (focus && !focusAlive.expired() && focus->IsWindowVisible() && focus->IsWindowEnabled()) {
        focus->SetFocus();
        // The amount just added reads 0 again: typed over, not after.
        if (auto* edit = dynamic_cast<CEdit*>(focus))
            edit->SetSel(0, -1);
    }
}

void CPPUChar2::OnHistory() {
    // The dialog writes the history and portrait into the record itself.
    if (CCharRecord* record = Record()) {
        CCharHistoryDlg dialog(*record, this);
        dialog.DoModal();
    }
}

void CPPUChar2::OnRButtonDown(UINT, CPoint point) {
    OpenRegionHelp(*this, m_helpRegions, point, m_rules.m_bRanger != 0);
}
