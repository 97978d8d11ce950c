/*
 * Runs a wizard sheet that is as large as its background picture and replaces the framework's
 * buttons with five of its own. Creation loads the picture and its palette; showing the sheet then
 * sizes and places the window from that picture and makes the buttons once. Button states live in
 * three flags that can be set before the button windows exist and are applied when they are made.
 * A right click looks up the hot regions and opens their help topics.
 */
#include "kit/play_screen_sheet.h"

#include "kit/program_services.h"
#include "kit/window_palette.h"
#include "platform/core/file.h"
#include "platform/core/message_box.h"
#include "platform/ui/cancel_button.h"
#include "platform/ui/help_engine.h"

namespace {

// Indexes both m_specs and m_buttons, so the specs handed to the constructor must come in this
// same order.
enum ButtonIndex { kNext, kBack, kHelp, kCancel, kFinish };

} // namespace

CPlayScreenSheet::CPlayScreenSheet(LPCTSTR caption, CWnd* parent, UINT selectPage,
                                   const std::array<ButtonSpec, kButtonCount>& buttons,
                                   int hotRegionCapacity, bool everyRegionOpens)
    : CWizardSheet(caption, parent, selectPage), m_specs(buttons),
      m_hotRegions(CHelpRegions::InPixels(hotRegionCapacity)),
      m_everyRegionOpens(everyRegionOpens) {
    // Each call gives a help topic, then left, top, right and bottom in pixels; these five lie in
    // one strip from y 508 to 546.
    AddHotRegion(297, 0, 508, 120, 546);
    AddHotRegion(581, 250, 508, 355, 546);
    AddHotRegion(1, 400, 508, 500, 546);
    AddHotRegion(1015, 580, 508, 675, 546);
    AddHotRegion(1014, 710, 508, 793, 546);
    OnCommandId(57666, [] {}); // the framework's help index: nothing
}

CPlayScreenSheet::~CPlayScreenSheet() {
    // The picture is a raw handle and must be freed by hand, while the palette goes with its
    // unique_ptr.
    FreeDibHandle(&m_hBackground);
}

CDibButton& CPlayScreenSheet::Button(UINT id) {
    for (std::size_t i = 0; i < m_specs.size(); ++i) {
        if (m_specs[i].id == id)
            return m_buttons[i];
    }
    return m_buttons[kHelp];
}

void CPlayScreenSheet::SetStartingButtons(bool next, bool back, bool finish) {
    m_nextEnabled = next;
    m_backEnabled = back;
    m_finishEnabled = finish;
}

void CPlayScreenSheet::SetButtonState(CDibButton& button, bool enable, bool& state) {
    // Stored before the window check, so that a state set before the button exists is kept for
    // CreateButtons to apply.
    state = enable;
    if (!button.GetSafeHwnd())
        return;
    button.EnableWindow(enable ? TRUE : FALSE);
    button.m_disabledLook = enable ? 0 : 1; // the alternate-face flag the drawing follows
    if (enable)
        button.ShowUpFace();
    else
        button.ShowAltFace();
    button.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CPlayScreenSheet::EnableNext(int flag) {
    if (flag == TRUE || flag == FALSE)
        SetButtonState(m_buttons[kNext], flag == TRUE, m_nextEnabled);
}

void CPlayScreenSheet::EnableBack(bool enable) {
    SetButtonState(m_buttons[kBack], enable, m_backEnabled);
}

void CPlayScreenSheet::EnableFinish(bool enable) {
    SetButtonState(m_buttons[kFinish], enable, m_finishEnabled);
}

void CPlayScreenSheet::AddHotRegion(int id, int left, int top, int right, int bottom) {
    m_hotRegions.Add(id, left, top, right, bottom);
}

void CPlayScreenSheet::LoadBackground() {
    // The old picture and palette go first, so a repeated load does not leak the handle, and a
    // failed one leaves no palette of an earlier picture.
    FreeDibHandle(&m_hBackground);
    m_pPalette.reset();
    const CString path = ResolveBitmapPath("PlayScrn.bmp");
    CFile file;
    if (file.Open(path, CFile::modeRead | CFile::shareDenyWrite)) {
        m_hBackground = m_painter.ReadDIBFile(file);
        file.Close();
    }
    if (!m_hBackground) {
        // Without its frame the sheet keeps its usual size rather than vanishing.
        AfxMessageBox("Unable to load image file: " + path);
        m_nPictureWidth = kDefaultWidth;
        m_nPictureHeight = kDefaultHeight;
        return;
    }
    // The header pointer holds only while the block is locked, so both sizes are read before the
    // unlock.
    auto* header = GlobalLock(m_hBackground);
    m_nPictureWidth = CDibPainter::DIBWidth(header);
    m_nPictureHeight = CDibPainter::DIBHeight(header);
    GlobalUnlock(m_hBackground);
    m_pPalette = std::make_unique<CPalette>();
    // A picture whose palette cannot be made is still painted: OnEraseBkgnd passes a null palette
    // and OnQueryNewPalette skips realizing one.
    if (!m_painter.CreateDIBPalette(m_hBackground, m_pPalette.get(), FALSE))
        m_pPalette.reset();
}

int CPlayScreenSheet::OnCreate(LPCREATESTRUCT cs) {
    if (CWizardSheet::OnCreate(cs) == -1)
        return -1;
    // This must come before the first showing, because OnShowWindow takes the window's size from
    // the picture. A missing picture does not make creation fail.
    LoadBackground();
    return 0;
}

CPoint CPlayScreenSheet::Placement(const CRect& desktop, const CSize& window) {
    if (desktop.Width() <= 800)
        return CPoint(0, 0);
    // For a 1024 by 768 desktop at the origin and a window of 806 by 586, this gives (109, 91).
    return CPoint(desktop.left + (desktop.Width() - window.cx) / 2,
                  desktop.top + (desktop.Height() - window.cy) / 2);
}

void CPlayScreenSheet::OnShowWindow(BOOL show, UINT status) {
    CWizardSheet::OnShowWindow(show, status);
    if (!show)
        return;
    // The picture's size is meant for the client area; CalcWindowRect adds the window's borders
    // and caption, so the picture is not cut off.
    CRect window(0, 0, m_nPictureWidth, m_nPictureHeight);
    CalcWindowRect(&window);
    CRect desktop;
    GetDesktopWindow()->GetWindowRect(&desktop);
    const CPoint at = Placement(desktop, window.Size());
    SetWindowPos(nullptr, at.x, at.y, window.Width(), window.Height(), SWP_NOZORDER);
    CreateButtons();
}

void CPlayScreenSheet::CreateButtons() {
    // OnShowWindow calls this at every showing, but the button windows may be created only once.
    if (m_buttonsMade)
        return;
    m_buttonsMade = true;
    // The framework's own (before ours, which may share their ids).
    if (CWnd* tabs = GetTabControl())
        tabs->ShowWindow(SW_HIDE);
    for (int id : {int(ID_APPLY_NOW), int(IDHELP), IDOK, IDCANCEL}) {
        if (CWnd* button = GetDlgItem(id))
            button->ShowWindow(SW_HIDE);
    }
    for (std::size_t i = 0; i < m_specs.size(); ++i) {
        const ButtonSpec& spec = m_specs[i];
        CDibButton& button = m_buttons[i];
        button.Create(spec.text, WS_VISIBLE | BS_OWNERDRAW, spec.rect, this, spec.id);
        button.SetUpFace(vyx::kGemUp);
        button.SetDownFace(vyx::kGemDown);
        button.SetAltFace(vyx::kGemGlow);
        // The sizing picture has to be loaded before SizeToContent, which replaces the spec's
        // width and height with the picture's.
        button.LoadBitmaps(spec.sizingBitmap, spec.sizingBitmap, spec.sizingBitmap);
        button.SizeToContent();
    }
    // The sheet's own Cancel cancels as the framework's does: no field is
    // checked on the way.
    vyx::MarkCancelButton(m_buttons[kCancel]);
    // The windows exist now, so the stored states can reach them. Passing one flag twice works
    // because `enable` is a copy and only `state` refers to the field.
    SetButtonState(m_buttons[kBack], m_backEnabled, m_backEnabled);
    SetButtonState(m_buttons[kFinish], m_finishEnabled, m_finishEnabled);
    SetButtonState(m_buttons[kNext], m_nextEnabled, m_nextEnabled);
}

BOOL CPlayScreenSheet::OnEraseBkgnd(CDC* dc) {
    dc->SetBkMode(TRANSPARENT);
    if (m_hBackground) {
        // The same rectangle serves as target and source, so the picture is drawn one to one from
        // the client area's top left corner.
        CRect rect(0, 0, m_nPictureWidth, m_nPictureHeight);
        m_painter.m_noStretch = 1;
        m_painter.PaintDIB(dc, &rect, m_hBackground, &rect, m_pPalette.get());
    }
    return TRUE;
}

BOOL CPlayScreenSheet::OnQueryNewPalette() {
    if (m_hBackground && m_pPalette && GetSafeHwnd())
        RealizeWindowPalette(this, m_pPalette.get());
    return CWizardSheet::OnQueryNewPalette();
}

void CPlayScreenSheet::OnRButtonDown(UINT, CPoint point) {
    // Regions may overlap, so several can match one point. With m_everyRegionOpens false, the
    // first match opens its topic and the rest are passed over.
    for (int index : m_hotRegions.HitTestAll(point)) {
        m_nPaletteSkip = 2;
        WinHelp(this, vyx::ProgramHelpFilePath(), HELP_CONTEXTPOPUP,
                static_cast<DWORD_PTR>(m_hotRegions.GetTopic(index)));
        if (!m_everyRegionOpens)
            return;
    }
}
