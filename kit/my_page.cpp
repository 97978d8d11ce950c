/*
 * Carries a wizard page from construction to destruction, with its background, narration, shared
 * pictures and dragged chips. Pages count themselves in one shared picture set and borrow its
 * handles; the last page to go frees it. SetBackground reads a picture, hiding the page releases
 * it, and showing the page reads it again by its kept name. A drag starts in a chip's
 * OnLButtonDown, which packs the chip's control id into a memory block; the slot's OnDrop hands
 * that to the page, which checks the id and passes it to m_rolled.
 */
#include "kit/my_page.h"

#include "kit/program_services.h"
#include "kit/window_palette.h"
#include "platform/core/file.h"
#include "platform/core/message_box.h"
#include "platform/ui/app.h"

#include <cstdlib>
#include <cstring>

const CRuntimeClass CMyPage::runtimeClass =
    CRuntimeClass::Plain("CMyPage", &CPropertyPage::runtimeClass);
// Registered as dynamic because SubclassRolledValueControls makes its views through CreateObject.
const CRuntimeClass CMyView::runtimeClass =
    CRuntimeClass::Dynamic<CMyView>("CMyView", &CView::runtimeClass);

namespace {

// The pictures every page shares, loaded by the first page and freed with
// the last, remapped once to one palette so that they draw by index.
struct SharedPictures {
    int living = 0;
    bool loaded = false;
    CPalette* palette = nullptr;
    HDIB radio[4] = {}; // large lit, large dark, small lit, small dark
    DigitGlyphs glyphs;

    // Hands over each handle by reference, so that Free can pass its address on. A glyph added to
    // DigitGlyphs must be added here too, or it would be neither remapped nor freed.
    template <class F> void ForEach(F f) {
        for (HDIB& h : radio)
            f(h);
        for (HDIB& h : glyphs.small)
            f(h);
        for (HDIB& h : glyphs.large)
            f(h);
        for (HDIB* h :
             {&glyphs.blank, &glyphs.slash, &glyphs.percent, &glyphs.minus, &glyphs.point})
            f(*h);
    }

    void Load() {
        CDibPainter painter;
        const UINT radioIds[4] = {vyx::kRadioLargeLit, vyx::kRadioLargeDark, vyx::kRadioSmallLit,
                                  vyx::kRadioSmallDark};
        for (int i = 0; i < 4; ++i)
            radio[i] = painter.LoadDIBResource(radioIds[i]);
        glyphs.Load(painter);
        // The sample picture serves only to supply the palette and is freed again below. If no
        // palette can be built, the pictures stay as loaded and the pages get a null shared
        // palette.
        HDIB sample = painter.LoadDIBResource(vyx::kGlyphPaletteSample);
        palette = new CPalette;
        if (!painter.CreateDIBPalette(sample, palette, FALSE)) {
            delete palette;
            palette = nullptr;
        }
        FreeDibHandle(&sample);
        if (palette)
            ForEach([&](HDIB& h) { painter.RemapDIBToPalette(h, palette); });
        loaded = true;
    }

    void Free() {
        ForEach([](HDIB& h) { FreeDibHandle(&h); });
        delete palette;
        palette = nullptr;
        loaded = false;
    }
};

SharedPictures& Shared() {
    static SharedPictures shared;
    return shared;
}

} // namespace

// --- CMyPage ---

CMyPage::CMyPage(UINT templateId)
    : CPropertyPage(templateId), m_narration(*this, &m_hBackground, 10),
      m_saSounds(m_narration.Player().m_saSounds),
      m_strScriptPath(m_narration.Player().m_strScriptPath) {
    m_strWizardFolder = CurrentWizardFolder();
    // m_strScriptPath is a reference into the narration player, so this sets the player's own
    // path. The reference members can bind to m_narration because it is declared before them.
    m_strScriptPath = m_strWizardFolder;

    m_hNarratorSample = m_framePainter.LoadDIBResource(vyx::kNarratorFrame);
    m_framePainter.CreateDIBPalette(m_hNarratorSample, &m_narratorPalette, FALSE);

    SharedPictures& shared = Shared();
    // Tested before counting this page, so that the first page loads the pictures before their
    // handles are copied below.
    if (shared.living == 0)
        shared.Load();
    ++shared.living;
    // These are borrowed copies, valid as long as this page is counted in the shared set. A page
    // must never free them itself.
    m_pSharedPalette = shared.palette;
    m_hRadioLargeLit = shared.radio[0];
    m_hRadioLargeDark = shared.radio[1];
    m_hRadioSmallLit = shared.radio[2];
    m_hRadioSmallDark = shared.radio[3];
    m_glyphs = shared.glyphs;

    m_radioGroups.assign(1, nullptr);
}

CMyPage::~CMyPage() {
    if (m_narration.Player().m_bNarrating)
        m_narration.SilenceNarration();
    delete m_pBackgroundPalette;
    m_pBackgroundPalette = nullptr;
    m_radioGroups.clear();
    FreeBackground();
    SharedPictures& shared = Shared();
    if (--shared.living == 0)
        shared.Free();
    // OnInitDialog sets this flag and frees the sample itself, so the destructor frees it only for
    // a page whose dialog was never initialised.
    if (!m_nFrameNotOwned)
        FreeDibHandle(&m_hNarratorSample);
}

int CMyPage::LivingPages() {
    return Shared().living;
}

bool CMyPage::SharedPicturesLoaded() {
    return Shared().loaded;
}

// Leaves the name and the palette alone: OnShowWindow needs the name to read the picture again,
// and CreateBackgroundPalette replaces the palette.
void CMyPage::FreeBackground() {
    // The saved pixels under the figure belong to the picture that goes.
    m_narration.Player().DropSavedPixels();
    FreeDibHandle(&m_hBackground);
    CoverWithBackground();
}

// Has to run again whenever the picture or the page's size changes. Both dimensions must reach the
// client area: in a client area of 774 by 479, a picture of 774 by 478 does not count as covering.
void CMyPage::CoverWithBackground() {
    if (!GetSafeHwnd())
        return;
    CRect client;
    GetClientRect(&client);
    SetPaintsWholeArea(m_hBackground && m_nBackgroundWidth >= client.Width() &&
                       m_nBackgroundHeight >= client.Height());
}

BOOL CMyPage::OnInitDialog() {
    m_nFrameNotOwned = 1;
    FreeBackground();
    CPropertyPage::OnInitDialog();
    m_hHollowBrush = static_cast<HBRUSH>(GetStockObject(HOLLOW_BRUSH));
    int records = CNarrationPlayer::kSavedPixelRecords;
    if (m_hNarratorSample) {
        auto* header = GlobalLock(m_hNarratorSample);
        // One record for each pixel of the narrator frame and 100 to spare: a frame of 60 by 80
        // gives 4900. The default count stands when there is no sample.
        records = CDibPainter::DIBWidth(header) * CDibPainter::DIBHeight(header) + 100;
        GlobalUnlock(m_hNarratorSample);
    }
    m_narration.Player().CreateSavedPixels(records);
    FreeDibHandle(&m_hNarratorSample);
    return TRUE;
}

// A null name counts as empty. If the file cannot be opened, the user is told and the page is left
// without a picture or palette; the name is kept all the same.
void CMyPage::SetBackground(const char* name) {
    FreeBackground();
    m_strBackgroundName = name ? name : "";
    CString path = ResolveBitmapPath(m_strBackgroundName);
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite)) {
        AfxMessageBox("Unable to load image file: " + path);
    } else {
        m_hBackground = m_backgroundPainter.ReadDIBFile(file);
        file.Close();
    }
    // Must come before the height is passed on, since this call measures the new picture. It also
    // runs after a failed read, to delete the old picture's palette.
    CreateBackgroundPalette();
    if (m_hBackground)
        m_narration.Player().SetBackgroundHeight(m_nBackgroundHeight);
}

void CMyPage::CreateBackgroundPalette() {
    delete m_pBackgroundPalette;
    m_pBackgroundPalette = nullptr;
    if (!m_hBackground)
        return;
    auto* header = GlobalLock(m_hBackground);
    m_nBackgroundWidth = CDibPainter::DIBWidth(header);
    m_nBackgroundHeight = CDibPainter::DIBHeight(header);
    GlobalUnlock(m_hBackground);
    m_pBackgroundPalette = MakeBackgroundPalette(m_backgroundPainter, m_hBackground, *this);
    CoverWithBackground();
}

LRESULT CMyPage::RealizeBackgroundPalette(WPARAM, LPARAM) {
    if (m_hBackground)
        RealizeWindowPalette(this, m_pBackgroundPalette);
    return 0;
}

void CMyPage::OnShowWindow(BOOL show, UINT status) {
    CPropertyPage::OnShowWindow(show, status);
    // Both pending jobs run once, at the next show or hide. Wrapping comes first because the reset
    // works through this page's control functions, and SetPlacedChip does nothing for a slot that
    // has no CMyView yet.
    if (m_rolled.m_nControlsPending) {
        SubclassRolledValueControls();
        m_rolled.m_nControlsPending = 0;
    }
    if (m_rolled.m_nResetPending) {
        ResetAbilitySlots();
        m_rolled.m_nResetPending = 0;
    }
    if (!show) {
        // Hidden pages give their picture back; the page shown again gets
        // the same picture again, whether or not it sets one itself.
        m_bBackgroundFreedByHiding = m_hBackground != nullptr;
        FreeBackground();
    } else if (m_bBackgroundFreedByHiding) {
        m_bBackgroundFreedByHiding = false;
        // A picture set in the meantime is kept.
        if (!m_hBackground) {
            // A copy, because SetBackground assigns to m_strBackgroundName while still reading
            // from the pointer it was given.
            const CString name = m_strBackgroundName;
            SetBackground(name.c_str());
        }
    }
}

void CMyPage::SubclassRolledValueControls() {
    for (int i = 0; i < m_rolled.m_naChipIds.GetSize(); ++i) {
        int id = m_rolled.ChipId(i);
        auto* view = static_cast<CMyView*>(RUNTIME_CLASS(CMyView)->CreateObject());
        // A control that the page's template lacks is skipped, so a page may have only some of the
        // chips or slots.
        if (!view->SubclassDlgItem(static_cast<UINT>(id), this)) {
            delete view;
            continue;
        }
        view->SetDragSource(1);
        view->SetControlId(id);
        view->SetPlacedChip(0);
    }
    for (int slotId : CRolledValues::kSlotIds) {
        auto* view = static_cast<CMyView*>(RUNTIME_CLASS(CMyView)->CreateObject());
        if (!view->SubclassDlgItem(static_cast<UINT>(slotId), this)) {
            delete view;
            continue;
        }
        // Only slots are registered as drop targets, and only chips are drag sources; a placed
        // chip of 0 means an empty slot.
        view->RegisterDropTarget();
        view->SetDragSource(0);
        view->SetControlId(slotId);
        view->SetPlacedChip(0);
    }
    // In dice mode only the first kDice chips stay in view; the others are wrapped like them but
    // hidden.
    if (m_rolled.m_nDiceMode) {
        for (int i = CRolledValues::kDice; i < m_rolled.m_naChipIds.GetSize(); ++i)
            Show(m_rolled.ChipId(i), false);
    }
}

BOOL CMyPage::OnEraseBkgnd(CDC* dc) {
    // With a horizontal base unit above 8 the page is put at a fixed place and size. The covering
    // test follows the move because it reads the new client size.
    if (LOWORD(static_cast<DWORD>(vyx::GetDialogBaseUnits())) > 8) {
        MoveWindow(10, 32, 774, 479);
        CoverWithBackground();
        Invalidate();
    }
    if (!m_hBackground)
        return TRUE;
    // The figure is composed first, so that the drawing below shows it together with the
    // background.
    DrawNarratorSprite();
    CRect source(0, 0, m_nBackgroundWidth, m_nBackgroundHeight);
    CRect destination = source;
    m_backgroundPainter.m_noStretch = 1;
    m_backgroundPainter.PaintDIB(dc, &destination, m_hBackground, &source, m_pBackgroundPalette);
    // Set back because the radio buttons get this same painter through GetBackgroundPainter.
    m_backgroundPainter.m_noStretch = 0;
    return TRUE;
}

void CMyPage::OnKeyDown(UINT ch, UINT repeat, UINT flags) {
    CPropertyPage::OnKeyDown(ch, repeat, flags);
}

BOOL CMyPage::OnQueryNewPalette() {
    RealizeBackgroundPalette();
    // A positive m_nPaletteSkip is the number of palette changes that pass without a repaint: with
    // 2, the first two calls only count down to 0 and the third repaints. The palette itself is
    // realised each time.
    if (m_nPaletteSkip == 0)
        Invalidate(FALSE);
    if (m_nPaletteSkip > 0)
        --m_nPaletteSkip;
    return TRUE;
}

void CMyPage::OnTimer(UINT_PTR) {
    m_narration.Player().Tick();
}

BOOL CMyPage::ToggleNarration() {
    return m_narration.ToggleNarration();
}

void CMyPage::DrawNarratorSprite() {
    m_narration.ComposeBeforePaint();
}

BOOL CMyPage::LoadScript() {
    return m_narration.Player().LoadScript();
}

// --- rolled values ---

CMyView* CMyPage::ViewOf(int id) {
    // Null both for a missing control and for one not wrapped yet; the callers then report no chip
    // or do nothing.
    return dynamic_cast<CMyView*>(GetDlgItem(id));
}

CString CMyPage::GetText(int id) {
    CString text;
    GetDlgItemText(id, text);
    return text;
}

void CMyPage::SetText(int id, const CString& text) {
    SetDlgItemText(id, text);
}

bool CMyPage::IsVisible(int id) {
    CWnd* control = GetDlgItem(id);
    return control && control->GetSafeHwnd() && !control->GetSafeHwnd()->isHidden();
}

void CMyPage::Show(int id, bool show) {
    if (CWnd* control = GetDlgItem(id))
        control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CMyPage::Enable(int id, bool enable) {
    if (CWnd* control = GetDlgItem(id))
        control->EnableWindow(enable ? TRUE : FALSE);
}

int CMyPage::GetPlacedChip(int slotId) {
    CMyView* slot = ViewOf(slotId);
    return slot ? slot->GetPlacedChip() : 0;
}

void CMyPage::SetPlacedChip(int slotId, int chipId) {
    if (CMyView* slot = ViewOf(slotId))
        slot->SetPlacedChip(chipId);
}

void CMyPage::UpdateControls() {
    UpdateData(FALSE);
}

void CMyPage::FocusControl(int id) {
    if (CWnd* control = GetDlgItem(id))
        control->SetFocus();
}

void CMyPage::EnableNext(int flag) {
    // On a sheet without this interface the call has no effect.
    if (auto* sheet = dynamic_cast<INextButtonSheet*>(GetParent()))
        sheet->EnableNext(flag);
}

void CMyPage::ResetAbilitySlots() {
    m_rolled.ResetAbilitySlots(*this);
}

DROPEFFECT CMyPage::OnDragEnter(CMyView*, COleDataObject*, DWORD, CPoint) {
    return DROPEFFECT_COPY;
}

void CMyPage::OnDragLeave(CMyView*) {}

// Reads the chip's control id from the dropped data. The id is copied only if the block is large
// enough, and it counts only if this page has such a control. Otherwise m_rolled still hears of
// the drop, with a null chip.
BOOL CMyPage::OnDrop(CMyView* slot, COleDataObject* data, DROPEFFECT, CPoint) {
    int chipId = 0;
    bool carried = false;
    if (data) {
        if (HGLOBAL block = data->GetGlobalData(CF_CHIP_ID)) {
            if (GlobalSize(block) >= sizeof(std::int32_t)) {
                std::int32_t id;
                std::memcpy(&id, GlobalLock(block), sizeof id);
                GlobalUnlock(block);
                chipId = id;
                carried = GetDlgItem(chipId) != nullptr;
            }
            // The block that GetGlobalData returned is released here, whether or not its content
            // was usable.
            GlobalFree(block);
        }
    }
    m_rolled.OnDrop(*this, slot->GetControlId(), carried ? &chipId : nullptr);
    return TRUE;
}

void CMyPage::DropDie(int slotId, CWnd* sourceChip, const CString& text) {
    if (sourceChip)
        m_rolled.DropDie(*this, slotId, sourceChip->GetDlgCtrlID(), text);
}

int CMyPage::SumDiceSlots(int first, int last, const CString& text, int placed) {
    return m_rolled.SumDiceSlots(*this, first, last, text, placed);
}

// --- layout helpers ---

void CMyPage::InitRadioGroups(int groups) {
    // Groups count from 1 and entry 0 is extra, so 3 groups make 4 entries; a negative number
    // leaves just entry 0.
    m_radioGroups.assign(static_cast<std::size_t>(groups > 0 ? groups : 0) + 1, nullptr);
    // Copies the pointer as it is now: set m_pGroup0Selection before the call, as later changes to
    // it do not reach the table.
    m_radioGroups[0] = m_pGroup0Selection;
}

// Takes top before left, unlike CRect: top 5 and left 40 give (40, 5, 60, 15) in font size mode 0,
// and (40, 5, 72, 21) in the others.
CRect CMyPage::MakeCellRect(int top, int left) const {
    return m_nFontSizeMode == 0 ? CRect(left, top, left + 20, top + 10)
                                : CRect(left, top, left + 32, top + 16);
}

CRect MakeRect16(int top, int left) {
    return CRect(left, top, left + 16, top + 16);
}

HDIB CMyPage::GetRadioFace(bool small, bool selected) {
    if (small)
        return selected ? m_hRadioSmallDark : m_hRadioSmallLit;
    return selected ? m_hRadioLargeDark : m_hRadioLargeLit;
}

// The reference points into the vector, and a call for a higher group may move the entries. Use it
// at once rather than keep it across another call.
CRadioDibButton*& CMyPage::RadioGroupEntry(int group) {
    // A group the page never set up gets an empty entry rather than a stray one.
    if (group < 0)
        group = 0;
    if (static_cast<std::size_t>(group) >= m_radioGroups.size())
        m_radioGroups.resize(static_cast<std::size_t>(group) + 1, nullptr);
    return m_radioGroups[static_cast<std::size_t>(group)];
}

BOOL CMyPage::CreateDigitButton(CDigitButton& button, int left, int top, int right, int bottom,
                                int value) {
    // These buttons all get control id 0, so they are reached through their objects and not by id.
    // The value is set afterwards because setting it redraws the window.
    if (!button.Create("", WS_VISIBLE | BS_OWNERDRAW, CRect(left, top, right, bottom), this, 0))
        return FALSE;
    SetDigitButtonValue(button, value);
    return TRUE;
}

void SetDigitButtonValue(CDigitButton& button, int value) {
    button.m_value = value;
    button.m_zeroPad = (value == 9999 || value == 100) ? 3 : 2;
    button.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CMyPage::RedrawPageButton() {
    if (m_pageButton.GetSafeHwnd())
        m_pageButton.RedrawWindow(m_pPageButtonRect, nullptr,
                                  RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CMyPage::InitClientRect() {
    CRect client;
    GetClientRect(&client);
    ClientToScreen(&client);
}

// --- CMyView and its drop source ---

SCODE CChipDropSource::GiveFeedback(DROPEFFECT effect) {
    if (effect == DROPEFFECT_NONE)
        return DRAGDROP_S_USEDEFAULTCURSORS;
    UINT cursor = 0;
    if (effect == DROPEFFECT_COPY && m_nDraggedValue >= 1 && m_nDraggedValue <= 18)
        cursor = IDC_NUMBER_CURSOR_BASE + static_cast<UINT>(m_nDraggedValue);
    else if (effect == DROPEFFECT_MOVE)
        cursor = IDC_NUMBER_CURSOR_BASE + 1;
    if (cursor) {
        if (CWinApp* app = AfxGetApp())
            SetCursor(app->LoadCursor(cursor));
        vyx::SetDragCursor(cursor);
    }
    return S_OK;
}

CMyView::CMyView()
    : m_pDropTarget(new COleDropTarget), m_pDataSource(new COleDataSource),
      m_pDropSource(new CChipDropSource) {}

CMyView::~CMyView() {
    delete m_pDropTarget;
    delete m_pDataSource;
    delete m_pDropSource;
}

BOOL CMyView::RegisterDropTarget() {
    return m_pDropTarget->Register(this);
}

int CMyView::OnCreate(LPCREATESTRUCT cs) {
    return CView::OnCreate(cs) == -1 ? -1 : 0;
}

void CMyView::OnPaint() {
    CWnd::OnPaint(); // the wrapped control paints itself
}

BOOL CMyView::OnEraseBkgnd(CDC* dc) {
    return CWnd::OnEraseBkgnd(dc);
}

void CMyView::OnLButtonDown(UINT, CPoint) {
    // Slots are wrapped in the same class but never start a drag.
    if (!m_nIsSource)
        return;
    if (CWinApp* app = AfxGetApp())
        SetCursor(app->LoadCursor(IDC_DRAG_NOT_ALLOWED));
    // Disabled for the length of the drag, so that the chip cannot be picked up a second time.
    EnableWindow(FALSE);
    SetFocus();
    // Text that does not start with a number gives 0, for which GiveFeedback shows no number
    // cursor.
    m_pDropSource->m_nDraggedValue = std::atoi(GetWindowText().c_str());
    HGLOBAL block = GlobalAlloc(GHND, sizeof(std::int32_t));
    auto id = static_cast<std::int32_t>(m_nControlId);
    std::memcpy(GlobalLock(block), &id, sizeof id);
    GlobalUnlock(block);
    // The block passes to the data source here and must not be freed below.
    m_pDataSource->CacheGlobalData(CF_CHIP_ID, block);
    // DoDragDrop returns only when the drag is over, and the view may have been destroyed by then.
    // The token tells, and no member may be touched once it has expired.
    auto alive = AliveToken();
    DROPEFFECT effect = m_pDataSource->DoDragDrop(
        DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK, nullptr, m_pDropSource);
    if (alive.expired())
        return;
    // After a copy the chip stays disabled, as its value now lies in a slot; after a cancelled
    // drag it can be used again.
    if (effect != DROPEFFECT_COPY)
        EnableWindow(TRUE);
}

DROPEFFECT CMyView::OnDragEnter(COleDataObject*, DWORD, CPoint) {
    return DROPEFFECT_COPY;
}

// Must answer copy like OnDragEnter: the number cursor and the test after DoDragDrop both depend
// on that effect.
DROPEFFECT CMyView::OnDragOver(COleDataObject*, DWORD, CPoint) {
    return DROPEFFECT_COPY;
}

void CMyView::OnDragLeave() {}

BOOL CMyView::OnDrop(COleDataObject* data, DROPEFFECT effect, CPoint point) {
    // A drop is refused when the parent is not a CMyPage.
    auto* page = dynamic_cast<CMyPage*>(GetParent());
    return page ? page->OnDrop(this, data, effect, point) : FALSE;
}
