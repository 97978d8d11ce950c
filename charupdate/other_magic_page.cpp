/*
 * Runs the page as a view over m_items: showing loads the record into it and fills the lists,
 * hiding stores it and empties them. Picking a category loads that part of the catalogue and
 * refills the catalogue list. Double-clicks change m_items first, and the Change it returns is
 * then copied to the list lines, matched by key. Each such change ends in UpdateMovementRate,
 * which works out weight and movement again. The digit displays exist only while the page is
 * shown, so m_bDisplaysMade guards writes to them.
 */
#include "charupdate/other_magic_page.h"

#include "chargen/page_support.h"
#include "charupdate/custom_item_editor_link.h"
#include "charupdate/rules/magic_page_layout.h"
#include "charupdate/update_page_support.h"
#include "kit/program_services.h"
#include "platform/core/message_box.h"
#include "platform/ui/app.h"
#include "records/catalogue_item.h"
#include "records/char_record.h"

using namespace charupdate;
namespace layout = charupdate::layout;

namespace {

// Controls are laid down at 0,0 with nominal sizes, because OnShowWindow and PlaceControls move
// the radios, lists and combo to their pixel places later. The edits and statics lack WS_VISIBLE
// and so start hidden.
DialogTemplate OtherMagicTemplate() {
    DialogTemplate t = chargen::PageTemplate(IDD_PPUOTHERMAGIC);
    t.fontFace = "Courier New";
    auto item = [&](unsigned id, const char* cls, DWORD style, int cy = 12) {
        t.items.push_back({static_cast<int>(id), cls, "", 0, 0, 40, cy, style});
    };
    for (unsigned id : {layout::kMagicItemsButton, layout::kGemsAndArtButton})
        item(id, "BUTTON", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW);
    item(layout::kMagicList, "LISTBOX", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY,
         40);
    // These two lists sort their lines while the magic list keeps insertion order, so a row number
    // in them says nothing about which item it holds.
    for (unsigned id : {layout::kCatalogueList, layout::kOwnedList})
        item(id, "LISTBOX",
             WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_SORT |
                 LBS_NOINTEGRALHEIGHT,
             40);
    item(layout::kCategoryCombo, "COMBOBOX",
         WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWN | CBS_SORT, 120);
    for (unsigned id : {layout::kMovementEdit, layout::kWeightEdit})
        item(id, "EDIT", WS_CHILD | ES_RIGHT);
    for (unsigned id : {layout::kHiddenTextA, layout::kHiddenTextB})
        item(id, "STATIC", WS_CHILD);
    return t;
}
vyx::DialogTemplateRegistrar registrar(OtherMagicTemplate());

CRect BoxRect(const layout::Box& b) {
    return CRect(b.left, b.top, b.left + b.width, b.top + b.height);
}

// The list's line whose item data is `key`, or -1.
int LineOfKey(const CListBox& list, int key) {
    // Rows shift as lines come and go, so the row is searched afresh for each change instead of
    // being remembered.
    for (int i = 0; i < list.GetCount(); ++i)
        if (static_cast<int>(list.GetItemData(i)) == key)
            return i;
    return -1;
}

} // namespace

const CRuntimeClass CPPUOtherMagic::runtimeClass =
    CRuntimeClass::Dynamic<CPPUOtherMagic>("CPPUOtherMagic", &CMyPage::runtimeClass);

CPPUOtherMagic::CPPUOtherMagic() : CMyPage(IDD_PPUOTHERMAGIC) {
    m_strScriptPath += "PPUOMag.spt";
    for (const char* sound :
         {"Final48.WAV", "Final28.WAV", "Final29.WAV", "Final46.WAV", "Final47.WAV"})
        m_saSounds.Add(m_strWizardFolder + sound);
    m_strBackgroundName = "UMagic.BMP";
    for (const layout::MagicRegion& r : layout::kMagicRegions)
        m_helpRegions.Add(r.topic, r.left, r.top, r.right, r.bottom);
    OnCommandId(layout::kMagicItemsButton, [this] { OnMagicItems(); });
    OnCommandId(layout::kGemsAndArtButton, [this] { OnGemsAndArt(); });
    OnControlNotify(layout::kCategoryCombo, CBN_SELCHANGE, [this] { OnSelchangeCategory(); });
    OnControlNotify(layout::kCatalogueList, LBN_SELCHANGE, [this] { OnSelchangeCatalogue(); });
    OnControlNotify(layout::kCatalogueList, LBN_DBLCLK, [this] { OnDblclkCatalogue(); });
    OnControlNotify(layout::kMagicList, LBN_DBLCLK, [this] { OnDblclkMagicList(); });
    OnControlNotify(layout::kOwnedList, LBN_DBLCLK, [this] { OnDblclkOwnedList(); });
    OnCommandId(layout::kCustomItemsButton, [this] { OnCustomItems(); });
}

// The window is destroyed here, while the object is still a CPPUOtherMagic, so that the OnDestroy
// override runs. From the base destructor the override would no longer be reached, and the member
// controls would already be gone.
CPPUOtherMagic::~CPPUOtherMagic() {
    if (GetSafeHwnd())
        DestroyWindow();
}

int CPPUOtherMagic::OnCreate(LPCREATESTRUCT cs) {
    if (CMyPage::OnCreate(cs) == -1)
        return -1;
    // The picture button lives as long as the page's window, unlike the displays, which are remade
    // at each showing. It has to exist before ShowPicture, which otherwise only remembers the file
    // name.
    m_pageButton.Create("", WS_VISIBLE | BS_OWNERDRAW, BoxRect(layout::kItemPicture), this, 0);
    ShowPicture("399.BMP");
    return 0;
}

void CPPUOtherMagic::OnDestroy() {
    DestroyDisplays();
    m_pageButton.DestroyWindow();
    CMyPage::OnDestroy();
}

void CPPUOtherMagic::DoDataExchange(CDataExchange* dx) {
    CMyPage::DoDataExchange(dx);
    DDX_Control(dx, static_cast<int>(layout::kMagicItemsButton), m_magicButton);
    DDX_Control(dx, static_cast<int>(layout::kGemsAndArtButton), m_gemsButton);
    DDX_Control(dx, static_cast<int>(layout::kMagicList), m_magicList);
    DDX_Control(dx, static_cast<int>(layout::kCatalogueList), m_catalogueList);
    DDX_Control(dx, static_cast<int>(layout::kOwnedList), m_ownedList);
}

CComboBox* CPPUOtherMagic::CategoryCombo() const {
    return GetSafeHwnd()
               ? dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(layout::kCategoryCombo)))
               : nullptr;
}

// The code comes from item data because the combo sorts its rows by text. The result is -1 without
// a window or a selection, for instance after the user types free text into the combo, and callers
// treat a negative code as nothing to do.
int CPPUOtherMagic::CurrentCode() const {
    const CComboBox* combo = CategoryCombo();
    const int selected = combo ? combo->GetCurSel() : -1;
    return selected < 0 ? -1 : static_cast<int>(combo->GetItemData(selected));
}

void CPPUOtherMagic::PlaceControls() {
    CFont* font = nullptr;
    if (CProgramServices* services = GetProgramServices())
        font = services->FixedFont();
    for (auto [list, box] : {std::pair{&m_magicList, layout::kMagicListBox},
                             std::pair{&m_catalogueList, layout::kCatalogueListBox},
                             std::pair{&m_ownedList, layout::kOwnedListBox}}) {
        // A list without a window, not yet attached by DoDataExchange, is passed over. The others
        // are emptied here, so the lines OnShowWindow adds afterwards are not doubled.
        if (!list->GetSafeHwnd())
            continue;
        list->MoveWindow(BoxRect(box));
        list->ResetContent();
        if (font)
            list->SetFont(font);
    }
    if (CComboBox* combo = CategoryCombo())
        combo->MoveWindow(BoxRect(layout::kCategoryComboBox));
}

// Builds the digit displays with whatever weight and rate the page last worked out. The hundredths
// get no value here and the table cells start at 0; UpdateMovementRate fills them at the end of
// the showing.
void CPPUOtherMagic::CreateDisplays() {
    auto make = [this](CDigitButton& display, const layout::Box& box, int cells, int right,
                       int value) {
        display.m_glyphSize = 0;
        display.m_cells = cells;
        display.m_rightAligned = right;
        CreateDigitButton(display, box.left, box.top, box.left + box.width, box.top + box.height,
                          value);
    };
    make(m_movementDisplay, layout::kMovementDisplay, 3, 1, m_nMovement);
    make(m_weightWhole, layout::kWeightWholeDisplay, 4, 1, SplitWeight(m_fWeightShown, 1));
    make(m_weightPoint, layout::kWeightPointDisplay, 1, 1, 99999);
    const layout::Box& h = layout::kWeightHundredthsDisplay;
    m_weightHundredths.Create(*this, CRect(h.left, h.top, h.left + h.width, h.top + h.height));
    if (CWnd* edit = GetDlgItem(static_cast<int>(layout::kMovementEdit)))
        edit->ShowWindow(SW_HIDE);
    if (CWnd* edit = GetDlgItem(static_cast<int>(layout::kWeightEdit)))
        edit->ShowWindow(SW_HIDE);
    // Each column gets two cells, a rate and a threshold, kRowStep apart horizontally: column 2
    // starts at kRowFirstLeft + 2 * kRowStep. MakeCellRect supplies position and height, while the
    // width is the layout's own.
    for (int c = 0; c < chargen::MovementTable::kColumns; ++c) {
        const int left = layout::kRowFirstLeft + c * layout::kRowStep;
        for (auto [row, top] : {std::pair{m_rateRow, layout::kRateRowTop},
                                std::pair{m_thresholdRow, layout::kThresholdRowTop}}) {
            const CRect cell = MakeCellRect(top, left);
            make(row[c], {cell.left, cell.top, layout::kRowCellWidth, cell.Height()}, 3, 1, 0);
        }
    }
    m_bDisplaysMade = true;
}

// Runs at every hide and again when the window is destroyed, so it can meet displays that are
// already gone. The custom items button goes too, since OnShowWindow creates it anew each time.
void CPPUOtherMagic::DestroyDisplays() {
    for (CDigitButton* display : {&m_movementDisplay, &m_weightWhole, &m_weightPoint})
        display->DestroyWindow();
    m_weightHundredths.Destroy();
    for (int c = 0; c < chargen::MovementTable::kColumns; ++c) {
        m_rateRow[c].DestroyWindow();
        m_thresholdRow[c].DestroyWindow();
    }
    m_customButton.DestroyWindow();
    m_bDisplaysMade = false;
}

void CPPUOtherMagic::OnShowWindow(BOOL show, UINT status) {
    CMyPage::OnShowWindow(show, status);
    if (!show) {
        DestroyDisplays();
        // Without the m_bShown test, a hide that no showing preceded would store an m_items that
        // was never loaded from the record. The store also has to come before Clear.
        if (m_bShown && StoresOnHide(*this))
            if (CCharRecord* record = RecordOf(*this))
                m_items.Store(*record);
        m_items.Clear();
        // The owned lines are copied out before the lists are emptied below. A hide without a
        // showing leaves m_saOwnedLines as it was.
        if (m_bShown) {
            m_saOwnedLines.RemoveAll();
            for (int i = 0; i < m_ownedList.GetCount(); ++i) {
                CString line;
                m_ownedList.GetText(i, line);
                m_saOwnedLines.Add(line);
            }
        }
        for (CHelpListBox* list : {&m_magicList, &m_catalogueList, &m_ownedList})
            if (list->GetSafeHwnd())
                list->ResetContent();
        m_bShown = false;
        return;
    }
    m_bShown = true;
    SetBackground("UMagic.BMP");
    PlaceControls();
    CreateGemButton(*this, m_customButton, "CustomBtn", layout::kCustomItemsButton,
                    BoxRect(layout::kCustomItemsPlace), vyx::kGemUp);
    CreateDisplays();
    // Radio places, group and initial choice are set on the first showing only; the flag is
    // cleared near the end of this function.
    if (m_bFirstShowing) {
        CRadioDibButton* radios[] = {&m_magicButton, &m_gemsButton};
        for (int i = 0; i < 2; ++i) {
            radios[i]->m_group = 0;
            radios[i]->m_smallFaces = 1; // their 14 by 14 places take the small gems
            if (radios[i]->GetSafeHwnd())
                radios[i]->MoveWindow(BoxRect(layout::kRadioPlaces[i]));
        }
        m_pGroup0Selection = &m_magicButton;
        InitRadioGroups(0);
        if (m_magicButton.GetSafeHwnd())
            m_magicButton.Select();
    }
    // Strength has to be read before UpdateMovementRate uses it. With no record the earlier
    // strength stays and the lists are filled from m_items as it stands.
    if (const CCharRecord* record = RecordOf(*this)) {
        m_nStrength = record->GetStrength();
        m_nExceptional = record->GetExceptionalStrength();
        m_items.Load(*record);
    }
    // AddString returns the row where sorting put the line, and the key has to go to that row.
    // Using a loop counter would attach keys to the wrong items as soon as sorting reorders them.
    for (const COtherMagicItems::Line& line : m_items.OwnedLines()) {
        const int row = m_ownedList.AddString(line.text);
        m_ownedList.SetItemData(row, static_cast<DWORD_PTR>(line.key));
    }
    for (const COtherMagicItems::Line& line : m_items.MagicLines()) {
        const int row = m_magicList.AddString(line.text);
        m_magicList.SetItemData(row, static_cast<DWORD_PTR>(line.key));
    }
    // Starts each showing on the magic categories; through FillCombo this also selects the first
    // one, loads its catalogue and shows its picture.
    OnMagicItems();
    m_bFirstShowing = 0;
    UpdateMovementRate();
}

void CPPUOtherMagic::FillCombo(bool gemsAndArt) {
    CComboBox* combo = CategoryCombo();
    if (!combo)
        return;
    combo->ResetContent();
    for (const MagicCategory& category : MagicPageCategories(gemsAndArt)) {
        const int row = combo->AddString(category.text);
        combo->SetItemData(row, static_cast<DWORD_PTR>(category.code));
    }
    // Setting the selection from code sends no CBN_SELCHANGE, so the handler is called directly;
    // otherwise the catalogue list would still show the previous category.
    combo->SetCurSel(0);
    OnSelchangeCategory();
}

void CPPUOtherMagic::OnMagicItems() {
    FillCombo(false);
}

void CPPUOtherMagic::OnGemsAndArt() {
    FillCombo(true);
}

void CPPUOtherMagic::OnSelchangeCategory() {
    const int code = CurrentCode();
    if (code < 0)
        return;
    CWaitCursor wait;
    // The catalogue is created on first need and then reused, so the m_items address given to the
    // three lists below stays valid across category changes.
    if (!m_catalogue)
        m_catalogue = std::make_unique<CIDRay>();
    m_catalogue->LoadCategory(code, TRUE);
    ShowCategoryPicture(code);
    for (CHelpListBox* list : {&m_magicList, &m_catalogueList, &m_ownedList})
        list->m_pItems = &m_catalogue->m_items;
    if (!m_catalogueList.GetSafeHwnd())
        return;
    m_catalogueList.ResetContent();
    // Item data holds the record's index in m_items, not the list row. If record 0 sorts to row 7,
    // row 7 carries 0, and OnDblclkCatalogue finds the right record from it. Entries that are not
    // CID are skipped, so the list may be shorter than the array.
    for (int i = 0; i < m_catalogue->m_items.GetSize(); ++i) {
        if (const auto* record = dynamic_cast<const CID*>(m_catalogue->m_items.GetAt(i))) {
            const int row = m_catalogueList.AddString(CatalogueLine(*record));
            m_catalogueList.SetItemData(row, static_cast<DWORD_PTR>(i));
        }
    }
}

// An empty file name keeps the picture already shown and merely repaints it.
void CPPUOtherMagic::ShowPicture(const CString& file) {
    if (!file.IsEmpty()) {
        m_strPicture = file;
        if (m_pageButton.GetSafeHwnd())
            m_pageButton.LoadUpFaceFile(file);
    }
    if (m_pageButton.GetSafeHwnd())
        m_pageButton.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CPPUOtherMagic::ShowCategoryPicture(int code) {
    ShowPicture(CategoryPicture(code));
}

void CPPUOtherMagic::ShowItemPicture(const CString& name, int code) {
    CString apparatus;
    // For code 15 the picture depends on the whole category as well as the item: a keyword is
    // derived from all loaded names. Other codes pass it empty.
    if (code == 15 && m_catalogue) {
        std::vector<CString> names;
        for (int i = 0; i < m_catalogue->m_items.GetSize(); ++i)
            if (const auto* record = dynamic_cast<const CID*>(m_catalogue->m_items.GetAt(i)))
                names.push_back(record->GetName());
        apparatus = ApparatusKeyword(names);
    }
    ShowPicture(ItemPicture(name, code, apparatus));
}

void CPPUOtherMagic::OnSelchangeCatalogue() {
    const int code = CurrentCode();
    const int row = m_catalogueList.GetSafeHwnd() ? m_catalogueList.GetCurSel() : -1;
    if (code < 0 || row < 0)
        return;
    CString line;
    m_catalogueList.GetText(row, line);
    CString name = LineName(line);
    // The name is put in lower case before the picture lookup, so the catalogue's capitals make no
    // difference to it.
    name.MakeLower();
    ShowItemPicture(name, code);
}

// A list box cannot change a line's text in place, so the line is deleted and inserted again at
// the same row. InsertString does not sort, so a changed line at row 4 stays at row 4. Deletion
// also drops the key and any selection on the line, which is why both are set again. An unknown
// key gets a new line.
void CPPUOtherMagic::ReplaceLine(CHelpListBox& list, int key, const CString& text, bool select) {
    if (!list.GetSafeHwnd())
        return;
    int row = LineOfKey(list, key);
    if (row < 0) {
        row = list.AddString(text);
    } else {
        list.DeleteString(static_cast<UINT>(row));
        row = list.InsertString(row, text);
    }
    list.SetItemData(row, static_cast<DWORD_PTR>(key));
    if (select)
        list.SetCurSel(row);
}

void CPPUOtherMagic::ShowChange(const COtherMagicItems::Change& change) {
    // A removed item may have a line in both lists under one key, so each is searched. Otherwise
    // the magic list is touched only when the change says it is a magic item, and a key already
    // listed has its line rewritten, not doubled.
    if (change.removed) {
        for (CHelpListBox* list : {&m_magicList, &m_ownedList})
            if (const int row = LineOfKey(*list, change.key); row >= 0)
                list->DeleteString(static_cast<UINT>(row));
    } else {
        if (change.magic)
            ReplaceLine(m_magicList, change.key, change.magicLine, false);
        ReplaceLine(m_ownedList, change.key, change.ownedLine, false);
    }
    UpdateMovementRate();
}

void CPPUOtherMagic::OnDblclkCatalogue() {
    const int row = m_catalogueList.GetSafeHwnd() ? m_catalogueList.GetCurSel() : -1;
    if (row < 0 || !m_catalogue)
        return;
    // The stored index is checked against the array before use; a failed read of the item data
    // gives -1 and stops here too.
    const int index = static_cast<int>(m_catalogueList.GetItemData(row));
    if (index < 0 || index >= m_catalogue->m_items.GetSize())
        return;
    const auto* record = dynamic_cast<const CID*>(m_catalogue->m_items.GetAt(index));
    if (!record)
        return;
    ShowChange(m_items.Add(*record, CurrentCode()));
}

void CPPUOtherMagic::OnDblclkMagicList() {
    const int row = m_magicList.GetSafeHwnd() ? m_magicList.GetCurSel() : -1;
    if (row < 0)
        return;
    // Remove may return nothing, and then the lists and the weight stay as they are.
    if (const auto change = m_items.Remove(static_cast<int>(m_magicList.GetItemData(row))))
        ShowChange(*change);
}

void CPPUOtherMagic::OnDblclkOwnedList() {
    const int row = m_ownedList.GetSafeHwnd() ? m_ownedList.GetCurSel() : -1;
    if (row < 0)
        return;
    const int key = static_cast<int>(m_ownedList.GetItemData(row));
    const auto change = m_items.ToggleCarried(key);
    // No change comes back when m_items refuses to toggle the item here; the user is told where to
    // do it, and lists and weight stay untouched.
    if (!change) {
        VyxMessageBox("Please indicate if this item is carried or not carried on the original "
                      "page it was selected from.",
                      "Error: Carried Item Status", MB_OK);
        return;
    }
    // The line is selected again because replacing it lost the selection, so the user can
    // double-click it once more to toggle back. The magic list needs no update.
    ReplaceLine(m_ownedList, key, change->ownedLine, true);
    UpdateMovementRate();
}

// Only IDOK reloads the category, to pick up what the editor changed; this also brings back the
// category's picture. A cancelled editor, or none registered, leaves the page alone.
void CPPUOtherMagic::OnCustomItems() {
    const int code = CurrentCode();
    if (code < 0)
        return;
    // The editor of treasure/, through the link the program registers.
    if (RunCustomItemEditor(static_cast<UINT>(code), 0, nullptr) == IDOK)
        OnSelchangeCategory();
}

// Works out the weight from m_items and the movement from it, strength and m_nBaseMove, so those
// have to be set first. It overwrites the m_fWeightCarried the sheet supplied.
void CPPUOtherMagic::UpdateMovementRate() {
    m_fWeightShown = m_items.WeightCarried();
    m_fWeightCarried = m_fWeightShown;
    const MagicMovement movement =
        MagicPageMovement(m_fWeightShown, m_nStrength, m_nExceptional, m_nBaseMove);
    m_nMovement = movement.rate;
    CString text;
    text.Format("%d", m_nMovement);
    // The hidden edits receive the values as text even when the digit displays do not exist, so
    // this part comes before the m_bDisplaysMade test.
    if (CWnd* edit = GetDlgItem(static_cast<int>(layout::kMovementEdit)))
        edit->SetWindowText(text);
    text.Format("%.2f", static_cast<double>(m_fWeightShown));
    if (CWnd* edit = GetDlgItem(static_cast<int>(layout::kWeightEdit)))
        edit->SetWindowText(text);
    if (!m_bDisplaysMade)
        return;
    SetDigitButtonValue(m_movementDisplay, m_nMovement);
    SetDigitButtonValue(m_weightWhole, SplitWeight(m_fWeightShown, 1));
    // The weight is shown in separate parts: SplitWeight with 1 feeds the whole-number display,
    // with 0 the hundredths.
    m_weightHundredths.Show(SplitWeight(m_fWeightShown, 0));
    for (int c = 0; c < chargen::MovementTable::kColumns; ++c) {
        SetDigitButtonValue(m_rateRow[c], movement.rates[c]);
        SetDigitButtonValue(m_thresholdRow[c], movement.thresholds[c]);
    }
}

void CPPUOtherMagic::OnRButtonDown(UINT, CPoint point) {
    chargen::OpenPageHelp(*this, m_helpRegions.HitTest(point));
}
