/*
 * Builds the priest spell page and moves data between the character record, one spell model per
 * side and the list boxes that display it. Showing the page creates its buttons and digit
 * displays, works out the slots, fills the models with lines and then lays the memorised counts
 * from the record over them. User actions change the model first and then redraw from it, so the
 * list boxes hold no state of their own beyond the selection. Hiding destroys the created controls
 * and collects the models into the record. Slots, lines and counts depend on each other and have
 * to be set up in that order.
 */
#include "charupdate/priest_page.h"

#include "chargen/page_support.h"
#include "charupdate/rules/priest_page_layout.h"
#include "charupdate/update_page_support.h"
#include "library/custom_spell_dlg.h"
#include "platform/core/message_box.h"
#include "records/catalogue_item.h"
#include "records/char_record.h"

using namespace charupdate;
namespace layout = charupdate::layout;

namespace {

// The lists are declared without WS_VISIBLE, so they stay hidden until OnSelchangeLevel reveals
// the one for the chosen level. The Cast and Custom buttons are absent here because OnShowWindow
// creates them.
DialogTemplate PriestTemplate() {
    DialogTemplate t;
    t.id = IDD_PPUPRIEST;
    t.cx = 424;
    t.cy = 280;
    t.style = WS_CHILD;
    // Items start at 0, 0 with a width of 60; OnShowWindow moves the choosers and lists to their
    // real rectangles. For a drop-down combo box the height includes the opened list, hence 120
    // for the choosers against the default of 12.
    auto item = [&](unsigned id, const char* cls, const char* text, DWORD style, int cy = 12) {
        t.items.push_back({static_cast<int>(id), cls, text, 0, 0, 60, cy, style});
    };
    for (const layout::PriestSideIds& side : layout::kPriestSideIds) {
        item(side.chooser, "COMBOBOX", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWN, 120);
        for (unsigned id : side.lists)
            item(id, "LISTBOX", "", WS_CHILD | WS_VSCROLL | WS_BORDER | LBS_NOTIFY, 100);
        // The slot count's edit; the display made at each showing shares its id.
        item(side.slotEdit, "EDIT", "0", WS_CHILD | ES_RIGHT);
    }
    for (const char* text :
         {"Cleric or Druid spells", "Paladin or Ranger spells",
          "Number of spells that can be memorized at this level:",
          "Number of spells that can be memorized at this level:",
          "Double click a spell to memorize it.", "Select a memorized spell and press Cast."})
        item(IDC_STATIC, "STATIC", text, WS_CHILD);
    return t;
}
// Runs during static initialisation, so the template is known before a page with this ID creates
// its window.
vyx::DialogTemplateRegistrar registrar(PriestTemplate());

CRect RectOf(const layout::Rect& r) {
    return CRect(r.left, r.top, r.right, r.bottom);
}

} // namespace

const CRuntimeClass CPPUPriest::runtimeClass =
    CRuntimeClass::Dynamic<CPPUPriest>("CPPUPriest", &CMyPage::runtimeClass);

// Handlers are bound to control IDs and not to control objects, because the buttons do not exist
// yet and are made anew at each showing.
CPPUPriest::CPPUPriest() : CMyPage(IDD_PPUPRIEST) {
    m_strScriptPath += "PPUPrst.spt";
    for (const char* sound : {"Final84.WAV", "Final85.WAV", "Final86.WAV"})
        m_saSounds.Add(m_strWizardFolder + sound);
    for (const layout::PriestRegion& r : layout::kPriestRegions)
        m_helpRegions.Add(r.topic, r.rect.left, r.rect.top, r.rect.right, r.rect.bottom);
    for (Side side : {kPriest, kWarrior}) {
        const layout::PriestSideIds& ids = layout::kPriestSideIds[side];
        for (CHelpListBox& list : m_lists[side])
            list.m_strHelpFile = "Spells.hlp";
        // The side is captured by value: the handler runs long after the loop variable is gone.
        OnControlNotify(ids.chooser, CBN_SELCHANGE, [this, side] { OnSelchangeLevel(side); });
        for (unsigned id : ids.lists)
            OnControlNotify(id, LBN_DBLCLK, [this, side] { OnDblclkList(side); });
        OnCommandId(ids.castButton, [this, side] { OnCast(side); });
    }
    OnCommandId(layout::kPriestCustomButtonId, [this] { OnCustomSpells(); });
}

// Destroying the window here, while this class's members still exist, lets OnDestroy of this class
// run; from the base destructor the override could no longer be reached.
CPPUPriest::~CPPUPriest() {
    if (GetSafeHwnd())
        DestroyWindow();
}

// Attaches the list objects to their windows. Before this has run they have no handle, which is
// why the other methods test GetSafeHwnd before touching a list.
void CPPUPriest::DoDataExchange(CDataExchange* dx) {
    CMyPage::DoDataExchange(dx);
    for (Side side : {kPriest, kWarrior})
        for (int i = 0; i < kSpellLevels; ++i)
            DDX_Control(dx, static_cast<int>(layout::kPriestSideIds[side].lists[i]),
                        m_lists[side][i]);
}

// The choosers are looked up at each call and not kept as members. The result is null before the
// window exists, so callers have to test it.
CComboBox* CPPUPriest::Chooser(Side side) const {
    if (!GetSafeHwnd())
        return nullptr;
    return dynamic_cast<CComboBox*>(
        GetDlgItem(static_cast<int>(layout::kPriestSideIds[side].chooser)));
}

bool CPPUPriest::SideInUse(Side side) const {
    return side == kPriest ? m_caster.HasPriestSide() : m_caster.HasWarriorSide();
}

// Sets both models' slots from m_caster and rebuilds the choosers to match. A side with a level
// count of 0 gets an empty chooser, which then has no selection.
void CPPUPriest::ComputeSpellSlots() {
    m_sides[kPriest].SetSlots(PriestSideSlots(m_caster));
    m_sides[kWarrior].SetSlots(WarriorSideSlots(m_caster));
    for (Side side : {kPriest, kWarrior}) {
        CComboBox* chooser = Chooser(side);
        if (!chooser)
            continue;
        // Clearing the chooser also drops its selection, so the caller has to choose a level again
        // afterwards.
        chooser->ResetContent();
        for (int i = 0; i < m_sides[side].Slots().levelCount; ++i)
            chooser->AddString(SpellLevelName(i));
    }
}

// Custom spells are read afresh at each call, so edits made in the custom spell dialog appear. The
// memorised counts are not part of this step; Apply puts them in afterwards.
void CPPUPriest::FillSide(Side side) {
    const SphereRule rule = side == kPriest ? PriestSideRule(m_caster) : WarriorSideRule(m_caster);
    m_sides[side].Fill(rule, ReadCustomPriestSpells());
    ShowLines(side);
}

void CPPUPriest::ShowLines(Side side) {
    for (int i = 0; i < kSpellLevels; ++i) {
        CHelpListBox& list = m_lists[side][i];
        if (!list.GetSafeHwnd())
            continue;
        list.ResetContent();
        for (const PriestSpellLine& line : m_sides[side].Lines(i)) {
            // The list style has no LBS_SORT, so row n shows line n of the model. ShowLine,
            // OnDblclkList and OnCast rely on this when they use a row number as a line index.
            const int row = list.AddString(line.Text());
            list.SetItemData(row, static_cast<DWORD_PTR>(line.level));
        }
    }
}

void CPPUPriest::ShowLine(Side side, int index, int line) {
    CHelpListBox& list = m_lists[side][index];
    const PriestSpellLine& model = m_sides[side].Lines(index)[static_cast<std::size_t>(line)];
    // A list box cannot change the text of a row in place, so the row is deleted and inserted
    // again. That loses its item data and the selection, and both are restored here so the user
    // can go on with the same spell.
    list.DeleteString(static_cast<UINT>(line));
    list.InsertString(line, model.Text());
    list.SetItemData(line, static_cast<DWORD_PTR>(model.level));
    list.SetCurSel(line);
}

// No window and no selection both count as level index 0. OnCast does not use this fallback and
// refuses to act without a chosen level.
int CPPUPriest::ChosenIndex(Side side) const {
    const CComboBox* chooser = Chooser(side);
    const int index = chooser ? chooser->GetCurSel() : -1;
    return index < 0 ? 0 : index;
}

void CPPUPriest::OnSelchangeLevel(Side side) {
    CComboBox* chooser = Chooser(side);
    if (side == kWarrior && chooser && chooser->GetCurSel() < 0)
        chooser->SetCurSel(0);
    const int index = ChosenIndex(side);
    // The model has to learn the level first, since CurrentSlots below answers for the level
    // chosen last.
    m_sides[side].ChooseLevel(index);
    // The lists of a side share one rectangle, so the others must be hidden for the chosen one to
    // be seen.
    for (int i = 0; i < kSpellLevels; ++i)
        if (m_lists[side][i].GetSafeHwnd())
            m_lists[side][i].ShowWindow(SW_HIDE);
    if (m_lists[side][index].GetSafeHwnd())
        m_lists[side][index].ShowWindow(SW_SHOW);
    const unsigned edit = layout::kPriestSideIds[side].slotEdit;
    CString text;
    text.Format("%d", m_sides[side].CurrentSlots());
    if (CWnd* control = GetDlgItem(static_cast<int>(edit)))
        control->SetWindowText(text);
    // The digit display exists only between a showing and the next hide, hence the test.
    if (m_slotDisplays[side].GetSafeHwnd())
        SetDigitButtonValue(m_slotDisplays[side], m_sides[side].CurrentSlots());
}

void CPPUPriest::OnDblclkList(Side side) {
    const int index = ChosenIndex(side);
    m_sides[side].ChooseLevel(index);
    CHelpListBox& list = m_lists[side][index];
    const int line = list.GetSafeHwnd() ? list.GetCurSel() : -1;
    if (line < 0)
        return;
    // Memorize can refuse for more than one reason, but only a full level gets a message. With 3
    // slots and a total of 3 the message appears; with 0 slots it appears at once, since 0 >= 0.
    if (!m_sides[side].Memorize(index, line)) {
        if (m_sides[side].Total(index) >= m_sides[side].CurrentSlots())
            VyxMessageBox("The maximum number of spells have been memorized for this level.",
                          "Maximum Spells Reached", MB_OK | MB_ICONSTOP);
        return;
    }
    ShowLine(side, index, line);
}

void CPPUPriest::OnCast(Side side) {
    const CComboBox* chooser = Chooser(side);
    if (!chooser || chooser->GetCurSel() < 0)
        return;
    const int index = chooser->GetCurSel();
    CHelpListBox& list = m_lists[side][index];
    const int line = list.GetSafeHwnd() ? list.GetCurSel() : -1;
    if (line < 0)
        return;
    if (m_sides[side].Cast(index, line))
        ShowLine(side, index, line);
}

// Lays the record's memorised spells over lines that must already be filled. The catalogue object
// is created once and kept, because the lists point into it for their help.
void CPPUPriest::ApplyMemorizedSpells() {
    if (!m_catalogue)
        m_catalogue = std::make_unique<CIDRay>();
    m_catalogue->LoadCategory(885, FALSE);
    const CCharRecord* record = RecordOf(*this);
    // Without a record both sides still pass through Apply, with an empty array, and are redrawn
    // like the others.
    CObArray none;
    m_sides[kPriest].Apply(record ? *record->GetMemorizedPriestSpells() : none);
    m_sides[kWarrior].Apply(record ? *record->GetMemorizedPaladinRangerSpells() : none);
    for (Side side : {kPriest, kWarrior}) {
        ShowLines(side);
        OnSelchangeLevel(side);
    }
}

void CPPUPriest::OnCustomSpells() {
    CCustomPriestSpellsDlg dialog(nullptr);
    dialog.DoModal();
    // New, changed or deleted custom spells show at once; the counts of the
    // lines carry over to the new lines and the totals follow them.
    for (Side side : {kPriest, kWarrior}) {
        // The memorised spells have to be collected before FillSide replaces the lines. This
        // vector owns the objects while the array below holds bare pointers to them, so it must
        // outlive the call to Apply.
        const std::vector<std::unique_ptr<CID>> memorized = m_sides[side].Collect();
        CObArray held;
        for (const auto& spell : memorized)
            held.Add(spell.get());
        FillSide(side);
        m_sides[side].Apply(held);
        // FillSide has already drawn the lines, but before the counts were applied, so they are
        // drawn a second time.
        ShowLines(side);
        OnSelchangeLevel(side);
    }
}

void CPPUPriest::WriteRecord() {
    CCharRecord* record = RecordOf(*this);
    if (!record)
        return;
    for (Side side : {kPriest, kWarrior}) {
        // The collected objects live only until the end of this pass and the array merely points
        // at them, so the setters must take what they need during the call.
        const std::vector<std::unique_ptr<CID>> pending = m_sides[side].Collect();
        CObArray copies;
        for (const auto& spell : pending)
            copies.Add(spell.get());
        if (side == kPriest)
            record->SetMemorizedPriestSpells(copies);
        else
            record->SetMemorizedPaladinRangerSpells(copies);
    }
}

// Called both on hiding and on window destruction. DestroyWindow on a control without a handle
// does nothing, so the second call does no harm.
void CPPUPriest::DestroyShownControls() {
    for (Side side : {kPriest, kWarrior}) {
        m_castButtons[side].DestroyWindow();
        m_slotDisplays[side].DestroyWindow();
    }
    m_customButton.DestroyWindow();
}

void CPPUPriest::OnShowWindow(BOOL show, UINT status) {
    CMyPage::OnShowWindow(show, status);
    if (!show) {
        DestroyShownControls();
        // The flag keeps a hide that had no showing before it from overwriting the record with
        // models that were never filled.
        if (m_bShown && StoresOnHide(*this))
            WriteRecord();
        m_bShown = false;
        return;
    }
    m_bShown = true;
    if (m_caster.HasPriestSide() || m_caster.HasWarriorSide())
        SetBackground("Priest.BMP");
    for (Side side : {kPriest, kWarrior}) {
        const layout::PriestSideIds& ids = layout::kPriestSideIds[side];
        CreateGemButton(*this, m_castButtons[side], ids.castText, ids.castButton,
                        RectOf(layout::kPriestCast[side]), vyx::kSizingBitmap);
        if (CComboBox* chooser = Chooser(side))
            chooser->MoveWindow(RectOf(layout::kPriestChooser[side]));
        for (CHelpListBox& list : m_lists[side])
            if (list.GetSafeHwnd())
                list.MoveWindow(RectOf(layout::kPriestLists[side]));
    }
    CreateGemButton(*this, m_customButton, "CustomBtn", layout::kPriestCustomButtonId,
                    RectOf(layout::kPriestCustomButton), vyx::kSizingBitmap);
    for (Side side : {kPriest, kWarrior}) {
        const layout::PriestSideIds& ids = layout::kPriestSideIds[side];
        CDigitButton& display = m_slotDisplays[side];
        display.m_glyphSize = 0;
        display.m_cells = 3;
        display.m_rightAligned = 1;
        const CRect place = RectOf(layout::kPriestSlotDisplay[side]);
        // The display takes over the ID and the place of the slot count's edit, which is hidden
        // just below. Its first value is provisional: ApplyMemorizedSpells ends in
        // OnSelchangeLevel, which sets the count for the chosen level.
        display.Create(ids.displayText, WS_VISIBLE | BS_OWNERDRAW, place, this, ids.slotEdit);
        SetDigitButtonValue(display, m_sides[side].Slots().perLevel[0]);
        if (CWnd* edit = GetDlgItem(static_cast<int>(ids.slotEdit)))
            edit->ShowWindow(SW_HIDE);
    }
    // Must precede the selection below, because it empties and refills the choosers.
    ComputeSpellSlots();
    for (Side side : {kPriest, kWarrior}) {
        if (CComboBox* chooser = Chooser(side))
            chooser->SetCurSel(0);
        // A side not in use shows empty lists.
        if (SideInUse(side))
            FillSide(side);
        else
            m_sides[side].Fill(SphereRule::kNone, {});
    }
    // Comes after both models are filled, since the counts need lines to land on. It also creates
    // the catalogue that the lists are pointed at next.
    ApplyMemorizedSpells();
    for (Side side : {kPriest, kWarrior})
        for (CHelpListBox& list : m_lists[side])
            list.m_pItems = &m_catalogue->m_items;
}

// The page's own controls go first, while their parent window still exists. Nothing is written to
// the record here; that belongs to hiding.
void CPPUPriest::OnDestroy() {
    DestroyShownControls();
    CMyPage::OnDestroy();
}

void CPPUPriest::OnRButtonDown(UINT, CPoint point) {
    chargen::OpenPageHelp(*this, m_helpRegions.HitTest(point));
}
