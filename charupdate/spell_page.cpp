/*
 * Acts as the view of m_model: a command takes the selected row of a list, asks the model for the
 * change, and ShowModel then redraws lists, counters and pictures from it. Showing the page places
 * the template's controls, creates the buttons and displays that exist only while it is shown, and
 * loads the model from the character record. Hiding lets the model store and destroys those
 * windows again. m_bShown pairs the two halves, so each runs once per showing. m_pictures owns the
 * pictures and the picture buttons borrow them, so faces are cleared before pictures are freed.
 */
#include "charupdate/spell_page.h"

#include "chargen/page_support.h"
#include "chargen/spell_book_page.h"
#include "charupdate/upd_sheet.h"
#include "charupdate/update_page_support.h"
#include "library/custom_spell_dlg.h"
#include "library/spell_books_dlg.h"
#include "platform/core/message_box.h"
#include "platform/ui/app.h"
#include "platform/ui/picture_resources.h"
#include "records/data_store.h"

#include <algorithm>
#include <span>

using namespace charupdate;
namespace lay = charupdate::spell_layout;
using Model = charupdate::SpellPageModel;

const CRuntimeClass CPPUChar4::runtimeClass =
    CRuntimeClass::Dynamic<CPPUChar4>("CPPUChar4", &CMyPage::runtimeClass);

namespace {

constexpr int kWizardSpellCategory = 882;
// The school headings (606 blank) and the outcome pictures the page shows.
constexpr int kPagePictures[] = {597, 599, 600, 601, 602, 603, 604, 605,
                                 606, 607, 609, 670, 677, 678, 679};
constexpr int kBlankHeading = 606;

// LBS_NOTIFY is needed for the double click handlers. LBS_SORT orders strings added to the box,
// while the page passes box indices straight to the model, so the model's lists must stand in the
// same order as the rows. LBS_NOINTEGRALHEIGHT keeps the exact heights of the layout table.
constexpr DWORD kListStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP |
                             LBS_NOTIFY | LBS_SORT | LBS_NOINTEGRALHEIGHT;

// Builds the dialog from the layout ids with dummy positions. The Cast button, the digit displays
// and the two picture buttons are left out because CreateShownControls makes them at each showing.
DialogTemplate Char4Template() {
    DialogTemplate t = chargen::PageTemplate(IDD_PPUCHAR4);
    t.cx = 366;
    t.cy = 268;
    // Every position is set when the page is shown.
    for (const lay::Place& list : lay::kListPlaces)
        t.items.push_back({static_cast<int>(list.id), "LISTBOX", "", 0, 0, 120, 100,
                           kListStyle | (list.id == lay::kAvailableList ? LBS_USETABSTOPS : 0)});
    t.items.push_back({static_cast<int>(lay::kLevelCombo), "COMBOBOX", "", 0, 0, 120, 130,
                       WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWN});
    t.items.push_back({static_cast<int>(lay::kCustomSpellButton), "BUTTON", "Custom Spell", 0, 0,
                       16, 16, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW});
    t.items.push_back({static_cast<int>(lay::kSpellBooksButton), "BUTTON", "Spell Books", 0, 0, 16,
                       16, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW});
    t.items.push_back({static_cast<int>(lay::kUnusedStatic), "STATIC", "", 0, 0, 0, 0, WS_CHILD});
    return t;
}
// A namespace-scope object, so the template is handed over during static initialisation, before a
// page is constructed in normal running.
vyx::DialogTemplateRegistrar registrar(Char4Template());

CRect RectOf(const lay::Box& b) {
    return CRect(b.left, b.top, b.right, b.bottom);
}

} // namespace

CPPUChar4::CPPUChar4() : CMyPage(IDD_PPUCHAR4), m_customs(CFileList::kWizardSpells) {
    RegisterSpellBookPictures();
    m_strScriptPath += "PPUChar4.spt";
    for (const char* sound : {"Final84.WAV", "Final79.WAV", "Final89.WAV", "Final90.WAV",
                              "Final87.WAV", "Final77.WAV", "Final78.WAV", "Final82.WAV"})
        m_saSounds.Add(m_strWizardFolder + sound);
    m_strBackgroundName = m_strBackground;
    for (CHelpListBox* list : {&m_lstAvailable, &m_lstSchool, &m_lstBook, &m_lstMemorized})
        list->m_strHelpFile = "Spells.hlp";

    // Handlers are bound by control id, not by window. That is why Cast can be bound here although
    // its button is created later and anew at each showing.
    OnControlNotify(lay::kLevelCombo, CBN_SELCHANGE, [this] { OnSelchangeLevel(); });
    OnControlNotify(lay::kAvailableList, LBN_DBLCLK, [this] { OnDblclkAvailable(); });
    OnControlNotify(lay::kSchoolList, LBN_DBLCLK, [this] { OnDblclkSchool(); });
    OnControlNotify(lay::kBookList, LBN_DBLCLK, [this] { OnDblclkBook(); });
    OnCommandId(lay::kCastButton, [this] { OnCast(); });
    OnCommandId(lay::kCustomSpellButton, [this] { OnCustomSpell(); });
    OnCommandId(lay::kSpellBooksButton, [this] { OnSpellBooks(); });
    OnCommandId(ID_HELPLIST_DELETE, [this] { OnDeleteSpell(); });
}

CPPUChar4::~CPPUChar4() {
    // The picture buttons only borrow the page's pictures.
    for (CDibButton* button : {&m_btnSchool, &m_btnOutcome})
        button->m_upFace = button->m_currentFace = nullptr;
    for (auto& [resource, picture] : m_pictures)
        FreeDibHandle(&picture);
    // Destroyed here, while this class's members are still alive, because OnDestroy works on the
    // buttons, displays and pictures.
    if (GetSafeHwnd())
        DestroyWindow();
}

// Attaches the members to the template's controls. Before this has run they have no window, hence
// the GetSafeHwnd tests in the other methods.
void CPPUChar4::DoDataExchange(CDataExchange* dx) {
    CMyPage::DoDataExchange(dx);
    DDX_Control(dx, static_cast<int>(lay::kMemorizedList), m_lstMemorized);
    DDX_Control(dx, static_cast<int>(lay::kCustomSpellButton), m_btnCustomSpell);
    DDX_Control(dx, static_cast<int>(lay::kSpellBooksButton), m_btnSpellBooks);
    DDX_Control(dx, static_cast<int>(lay::kLevelCombo), m_cbLevel);
    DDX_Control(dx, static_cast<int>(lay::kSchoolList), m_lstSchool);
    DDX_Control(dx, static_cast<int>(lay::kAvailableList), m_lstAvailable);
    DDX_Control(dx, static_cast<int>(lay::kBookList), m_lstBook);
}

// ShowModel calls this for every id below kListCount and uses the result without a null test, so a
// new ListId needs a case here.
CListBox* CPPUChar4::ListOf(Model::ListId id) {
    switch (id) {
    case Model::kAvailable:
        return &m_lstAvailable;
    case Model::kSchool:
        return &m_lstSchool;
    case Model::kBook:
        return &m_lstBook;
    case Model::kMemorized:
        return &m_lstMemorized;
    }
    return nullptr;
}

// --- showing and hiding ---

void CPPUChar4::OnShowWindow(BOOL show, UINT status) {
    CMyPage::OnShowWindow(show, status);
    CCharRecord* record = RecordOf(*this);
    if (!show) {
        // A hide without an earlier completed show is ignored; otherwise the model could store
        // values it never loaded from the record.
        if (!m_bShown)
            return;
        m_bShown = false;
        // Only the storing depends on the record and on StoresOnHide; the controls are emptied and
        // destroyed either way.
        if (record && StoresOnHide(*this))
            m_model.Hide();
        if (m_cbLevel.GetSafeHwnd())
            m_cbLevel.ResetContent();
        for (CListBox* list : {&m_lstBook, &m_lstMemorized})
            if (list->GetSafeHwnd())
                list->ResetContent();
        DestroyShownControls();
        return;
    }
    // A repeated show must not reload the model over the player's changes. Without a record the
    // page stays marked as not shown, so the hide that follows does nothing either.
    if (m_bShown || !record)
        return;
    m_bShown = true;
    // The specialist flag is read afresh at every showing by the model.
    const bool mage = m_model.m_bWizardClass[0] != 0;
    // Entry 0 is the Mage and the rest are specialists. These flags are read before m_model.Show
    // runs, so they have to be set by the time the page is shown.
    const bool specialist = std::any_of(m_model.m_bWizardClass.begin() + 1,
                                        m_model.m_bWizardClass.end(), [](int f) { return f != 0; });
    RegisterHelpRegions();
    // Both gems stand at even points: half of each is the doubled move's.
    chargen::DressGemButton(m_btnCustomSpell, lay::kCustomSpellPlace.x / 2,
                            lay::kCustomSpellPlace.y / 2);
    // Halving and doubling must give back the same pixel: 34 becomes 17 and then 34, but 35 would
    // come back as 34.
    chargen::DressGemButton(m_btnSpellBooks, lay::kSpellBooksPlace.x / 2,
                            lay::kSpellBooksPlace.y / 2);
    m_strBackground = mage || m_model.m_bBard ? lay::kMageBackground : lay::kSpecialistBackground;
    SetBackground(m_strBackground);
    PlaceControls();
    // Has to come before ShowModel, which skips any display or picture button that has no window
    // yet.
    CreateShownControls(specialist);
    // The shipped catalogue the lists' help reads: the same for every showing.
    if (!m_catalogue) {
        m_catalogue = std::make_unique<CIDRay>();
        m_catalogue->LoadCategory(kWizardSpellCategory, FALSE);
    }
    // Loads the model from the record; the level entries and lists below are read from it, so this
    // call stays ahead of them.
    m_model.Show(*record, m_customs);
    ShowLevelEntries();
    // The lists only point into m_catalogue, which is loaded once and then kept, so the pointers
    // remain good from one showing to the next.
    for (CHelpListBox* list : {&m_lstAvailable, &m_lstSchool, &m_lstBook, &m_lstMemorized})
        list->m_pItems = &m_catalogue->m_items;
    ShowModel();
    Invalidate();
}

// Starts from a fresh set each time, so repeated showings do not pile up regions. A Mage gets 4 +
// 1 + 3 = 8 regions and the other case 6 + 1 + 3 = 10; kMaxHotRegions must cover the larger
// number.
void CPPUChar4::RegisterHelpRegions() {
    m_helpRegions = CHelpRegions::InPixels(kMaxHotRegions);
    auto add = [this](std::span<const lay::Region> regions) {
        for (const lay::Region& r : regions)
            m_helpRegions.Add(r.id, r.box.left, r.box.top, r.box.right, r.box.bottom);
    };
    if (m_model.m_bWizardClass[0])
        add(lay::kMageRegions);
    else
        add(lay::kSpecialistRegions);
    add(std::span(&lay::kEmptyRegion, 1));
    add(lay::kCommonRegions);
}

void CPPUChar4::PlaceControls() {
    for (const lay::Place& p : lay::kListPlaces) {
        CListBox* list = dynamic_cast<CListBox*>(GetDlgItem(static_cast<int>(p.id)));
        if (!list)
            continue;
        list->MoveWindow(p.x, p.y, p.width, p.height);
        list->SetHorizontalExtent(lay::kListExtent);
    }
    // For a drop-down combo box the height of 200 includes the opened list, not just the closed
    // field.
    const lay::Place& combo = lay::kLevelComboPlace;
    if (m_cbLevel.GetSafeHwnd())
        m_cbLevel.MoveWindow(combo.x, combo.y, combo.width, combo.height);
}

void CPPUChar4::CreateShownControls(bool specialist) {
    // Clears away anything left from an earlier showing, since creating a second window on the
    // same member would go wrong.
    DestroyShownControls();
    CreateGemButton(
        *this, m_btnCast, "CastBtn", lay::kCastButton,
        CRect(lay::kCastPlace.x, lay::kCastPlace.y, lay::kCastPlace.x + 27, lay::kCastPlace.y + 27),
        vyx::kSizingBitmap);
    const std::pair<CDigitButton*, lay::Box> displays[] = {{&m_digLeft, lay::kLeftDisplay},
                                                           {&m_digSpecLeft, lay::kSpecLeftDisplay},
                                                           {&m_digAvail, lay::kAvailDisplayBox}};
    const char* texts[] = {"NumLeft", "NumSpecLeft", "NumAvail"};
    int i = 0;
    for (const auto& [display, box] : displays) {
        // The index advances before the skip below, so the names stay in step: without the
        // specialist display, m_digAvail still gets "NumAvail".
        const char* text = texts[i++];
        if (display == &m_digSpecLeft && !specialist)
            continue;
        display->m_glyphSize = 0; // three small cells fill the 32 pixels
        display->m_cells = 3;
        display->m_rightAligned = 1;
        const UINT id = display == &m_digAvail ? UINT{lay::kAvailDisplay} : 0u;
        if (display->Create(text, WS_VISIBLE | BS_OWNERDRAW, RectOf(box), this, id))
            SetDigitButtonValue(*display, 0);
    }
    CDibPainter painter;
    for (int resource : kPagePictures)
        m_pictures[resource] = painter.LoadDIBResource(static_cast<UINT>(resource));
    const std::pair<CDibButton*, std::pair<lay::Box, const char*>> pictures[] = {
        {&m_btnSchool, {lay::kSchoolHeadingBox, "SchoolBtn"}},
        {&m_btnOutcome, {lay::kOutcomeBox, "OutcomeBtn"}}};
    for (const auto& [button, place] : pictures)
        button->Create(place.second, WS_VISIBLE | BS_OWNERDRAW, RectOf(place.first), this, 0);
    // 0 matches none of the page's pictures. A leftover 606 would make ShowPicture return early
    // and leave the new heading button without a face.
    m_nSchoolPicture = m_nOutcomePicture = 0;
    ShowPicture(m_btnSchool, m_nSchoolPicture, kBlankHeading);
    ShowPicture(m_btnOutcome, m_nOutcomePicture, kOutcomeBlank);
}

// Can be called repeatedly: each window is tested first and the picture map is emptied. Hiding,
// creating and OnDestroy all rely on that.
void CPPUChar4::DestroyShownControls() {
    for (CDibButton* button : {&m_btnSchool, &m_btnOutcome}) {
        button->m_upFace = button->m_currentFace = nullptr;
        if (button->GetSafeHwnd())
            button->DestroyWindow();
    }
    for (auto& [resource, picture] : m_pictures)
        FreeDibHandle(&picture);
    m_pictures.clear();
    m_nSchoolPicture = m_nOutcomePicture = 0;
    for (CWnd* window : {static_cast<CWnd*>(&m_btnCast), static_cast<CWnd*>(&m_digLeft),
                         static_cast<CWnd*>(&m_digSpecLeft), static_cast<CWnd*>(&m_digAvail)})
        if (window->GetSafeHwnd())
            window->DestroyWindow();
}

void CPPUChar4::OnDestroy() {
    DestroyShownControls();
    CMyPage::OnDestroy();
}

// Does nothing when the picture is already up, which avoids flicker at each refresh. A resource
// that is not in m_pictures gives an empty face and is still remembered as shown.
void CPPUChar4::ShowPicture(CDibButton& button, int& shown, int resource) {
    if (!button.GetSafeHwnd() || shown == resource)
        return;
    const auto it = m_pictures.find(resource);
    button.m_upFace = button.m_currentFace = it == m_pictures.end() ? nullptr : it->second;
    shown = resource;
    button.UpdatePalette();
    button.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// The position of an entry is the number OnSelchangeLevel passes to the model. The combo box has
// no sorting style, so the model's order is kept.
void CPPUChar4::ShowLevelEntries() {
    if (!m_cbLevel.GetSafeHwnd())
        return;
    m_cbLevel.ResetContent();
    for (const CString& entry : m_model.LevelEntries())
        m_cbLevel.AddString(entry);
}

void CPPUChar4::ShowModel() {
    // Lists, counters and pictures each ask for a paint: one, afterwards.
    const vyx::DeferredPainting painting(*this);
    if (m_lstSchool.GetSafeHwnd()) {
        m_lstSchool.EnableWindow(m_model.SchoolListEnabled() ? TRUE : FALSE);
        m_lstSchool.ShowWindow(m_model.SchoolListShown() ? SW_SHOW : SW_HIDE);
    }
    for (int id = 0; id < Model::kListCount; ++id) {
        const auto list = static_cast<Model::ListId>(id);
        CListBox* box = ListOf(list);
        if (!box->GetSafeHwnd())
            continue;
        // A hidden school list (all but a specialist's) is never seen or
        // chosen from: it is left empty rather than filled at each refresh.
        if (list == Model::kSchool && !m_model.SchoolListShown()) {
            if (box->GetCount() > 0)
                box->ResetContent();
            continue;
        }
        chargen::ShowItems(*box, m_model.List(list));
        // A selection below 0 means none in the model, and the box is then left as ShowItems
        // leaves it.
        if (m_model.Selected(list) >= 0)
            box->SetCurSel(m_model.Selected(list));
    }
    // Setting the selection from code sends no CBN_SELCHANGE, so this does not call
    // OnSelchangeLevel again.
    if (m_cbLevel.GetSafeHwnd() && m_cbLevel.GetCurSel() != m_model.SelectedLevel())
        m_cbLevel.SetCurSel(m_model.SelectedLevel());
    const std::pair<CDigitButton*, int> counters[] = {{&m_digLeft, m_model.SpellsLeft()},
                                                      {&m_digSpecLeft, m_model.SpecialistLeft()},
                                                      {&m_digAvail, m_model.MaxPerLevel()}};
    for (const auto& [display, value] : counters)
        if (display->GetSafeHwnd() && display->m_value != value)
            SetDigitButtonValue(*display, value);
    ShowPicture(m_btnSchool, m_nSchoolPicture,
                m_model.SchoolListShown() ? m_model.SchoolHeading() : kBlankHeading);
    ShowPicture(m_btnOutcome, m_nOutcomePicture, m_model.Outcome());
}

// --- the commands ---

void CPPUChar4::OnSelchangeLevel() {
    // The combo box has an edit field, so it can report no selection (-1). The first entry is then
    // chosen in both the box and the model.
    int entry = m_cbLevel.GetSafeHwnd() ? m_cbLevel.GetCurSel() : 0;
    if (entry < 0) {
        entry = 0;
        m_cbLevel.SetCurSel(0);
    }
    m_model.SelectLevel(entry);
    ShowModel();
}

// Shared by both source lists; the member pointer selects the model's copy method. With no row
// selected, -1 is passed on, so those methods must accept it. Only kOutOfPages brings up a
// message, but the page is redrawn after every result because the outcome picture comes from the
// model too.
void CPPUChar4::RunCopy(Copy copy, CHelpListBox& from) {
    CWaitCursor wait;
    const int index = from.GetSafeHwnd() ? from.GetCurSel() : -1;
    if ((m_model.*copy)(index) == CopyResult::kOutOfPages)
        VyxMessageBox("There are not enough pages in this spell book to copy your spell.",
                      "Out of pages", MB_OK);
    ShowModel();
}

void CPPUChar4::OnDblclkAvailable() {
    RunCopy(&Model::CopyFromAvailable, m_lstAvailable);
}

void CPPUChar4::OnDblclkSchool() {
    RunCopy(&Model::CopyFromSchool, m_lstSchool);
}

void CPPUChar4::OnDblclkBook() {
    if (!m_lstBook.GetSafeHwnd())
        return;
    const int index = m_lstBook.GetCurSel();
    if (index < 0) {
        VyxMessageBox("You must first indicate which spell in the spell book you wish to memorize "
                      "by clicking on a spell in the list above.",
                      "Memorize Spell Error", MB_OK);
        return;
    }
    m_model.Memorize(index);
    ShowModel();
}

void CPPUChar4::OnCast() {
    const int index = m_lstMemorized.GetSafeHwnd() ? m_lstMemorized.GetCurSel() : -1;
    if (index < 0) {
        VyxMessageBox("You must first select a memorized spell to cast.",
                      "No Memorized Spell Selected", MB_OK);
        return;
    }
    m_model.Cast(index);
    ShowModel();
}

// Works on the spell book's selection alone and does nothing without one. The index is read before
// the question and used after it, so the book must not be refilled in between. "No" is the default
// button, so pressing Enter deletes nothing.
void CPPUChar4::OnDeleteSpell() {
    const int index = m_lstBook.GetSafeHwnd() ? m_lstBook.GetCurSel() : -1;
    if (index < 0)
        return;
    CString name;
    m_lstBook.GetText(index, name);
    const CString question =
        "Are you sure you want to delete this spell from the spell book?\n\nSpell Name: " + name;
    if (VyxMessageBox(question, "Confirm Delete", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) !=
        IDYES)
        return;
    m_model.DeleteSpell(index);
    ShowModel();
}

void CPPUChar4::OnCustomSpell() {
    CCustomSpellsDlg dialog(this);
    dialog.DoModal();
    // Forget comes before the reselection below, which passes the current level to the model
    // again, so that the lists are rebuilt from the edited custom spells.
    if (dialog.Changed())
        m_customs.Forget();
    OnSelchangeLevel();
}

void CPPUChar4::OnSpellBooks() {
    CSpellBooksDlg dialog(this);
    // The dialog gets the sheet's document before it opens; if the page is not in an update sheet
    // it opens without one.
    if (CUpdSheet* sheet = UpdSheetOf(*this))
        dialog.SetMainDocument(&sheet->Document());
    dialog.DoModal();
    // The result of DoModal is not looked at, so the model receives the selected title however the
    // dialog was closed.
    m_model.AfterSpellBooks(dialog.m_strSelectedTitle);
    ShowModel();
}

// --- help ---

void CPPUChar4::OnRButtonDown(UINT, CPoint point) {
    chargen::OpenPageHelp(*this, m_helpRegions.HitTest(point));
}
