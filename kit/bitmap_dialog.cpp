/*
 * Runs a dialog whose face is a picture and keeps the picture, its palette and the narration in
 * step. The constructor already reads the pictures, OnInitDialog builds what needs a window,
 * OnShowWindow fits the window to the picture and OnEraseBkgnd paints it. The narration holds the
 * address of m_hBackground, so its saved pixels are dropped before a picture is freed.
 * DestroyWindow releases the pictures and sets m_bPicturesFreed, which makes the next OnInitDialog
 * read them again.
 */
#include "kit/bitmap_dialog.h"

#include "kit/program_services.h"
#include "kit/window_palette.h"
#include "platform/core/file.h"
#include "platform/core/message_box.h"
#include "platform/ui/app.h"

const CRuntimeClass CBitmapDialog::runtimeClass =
    CRuntimeClass::Plain("CBitmapDialog", &CDialog::runtimeClass);

// The two reference members alias the player's own sound list and script path, so what a subclass
// adds to them goes straight to the player. They bind to m_narration, which the class therefore
// has to declare before them.
CBitmapDialog::CBitmapDialog(UINT templateId, const char* pictureName, CWnd* parent)
    : CDialog(templateId, parent), m_narration(*this, &m_hBackground, 10),
      m_saSounds(m_narration.Player().m_saSounds),
      m_strScriptPath(m_narration.Player().m_strScriptPath),
      m_strPictureName(pictureName ? pictureName : "") {
    m_strWizardFolder = CurrentWizardFolder();
    m_strScriptPath = m_strWizardFolder;
    LoadPictures();
    m_framePainter.CreateDIBPalette(m_hNarratorSample, &m_narratorPalette, FALSE);
    m_nSkipActivationRepaint = 1;
    m_nFrameNotOwned = 0;
    OnCommandId(IDC_NARRATOR_BUTTON, [this] { OnWizardButton(); });
}

CBitmapDialog::~CBitmapDialog() {
    if (m_narration.Player().m_bNarrating)
        m_narration.SilenceNarration();
    FreePictures();
    // OnInitDialog frees the sample itself and sets the flag, so this frees it only for a dialog
    // that was never initialised.
    if (!m_nFrameNotOwned)
        FreeDibHandle(&m_hNarratorSample);
}

// The background, the narrator's sample frame and the digit glyphs. The
// constructor reads them; DestroyWindow frees them, so a dialog object that
// is run again reads them again as its window is made.
void CBitmapDialog::LoadPictures() {
    CFile file;
    // A picture that cannot be opened does not stop the dialog: after the message the handle stays
    // null, and the painting, sizing and palette methods return early on that.
    if (!file.Open(ResolveBitmapPath(m_strPictureName), CFile::modeRead | CFile::shareDenyWrite)) {
        AfxMessageBox("Unable to load background image bitmap file: " + m_strPictureName);
    } else {
        m_hBackground = m_backgroundPainter.ReadDIBFile(file);
        file.Close();
    }
    m_hNarratorSample = m_framePainter.LoadDIBResource(vyx::kNarratorFrame);
    m_glyphs.Load(m_backgroundPainter);
    m_bPicturesFreed = false;
}

// The destructor calls this again after DestroyWindow, so the palette pointer is cleared to make a
// second delete harmless.
void CBitmapDialog::FreePictures() {
    delete m_pBackgroundPalette;
    m_pBackgroundPalette = nullptr;
    m_narration.Player().DropSavedPixels();
    FreeDibHandle(&m_hBackground);
    m_glyphs.Free();
}

BOOL CBitmapDialog::DestroyWindow() {
    // The timer goes first, so that no tick reaches the player while its pixels and the pictures
    // are being freed.
    m_narration.KillNarrationTimer();
    FreePictures();
    FreeDibHandle(&m_hNarratorSample);
    m_bPicturesFreed = true;
    m_narration.Player().CreateSavedPixels(0);
    return CDialog::DestroyWindow();
}

void CBitmapDialog::DoDataExchange(CDataExchange*) {}

BOOL CBitmapDialog::OnInitDialog() {
    if (m_bPicturesFreed)
        LoadPictures();
    CDialog::OnInitDialog();
    m_nFrameNotOwned = 1;
    CreateBackgroundPalette();
    CreateDibButton(m_narratorButton, 0, 0, IDC_NARRATOR_BUTTON, vyx::kGemUp, vyx::kGemDown,
                    vyx::kGemAlternate, "&W");
    // The saved pixels get one record per pixel of the sample frame and 100 more: a 60 by 80
    // sample gives 4900. Without a sample the player's default count serves. The size must be read
    // before the sample is freed below.
    int records = CNarrationPlayer::kSavedPixelRecords;
    if (m_hNarratorSample) {
        auto* header = GlobalLock(m_hNarratorSample);
        records = CDibPainter::DIBWidth(header) * CDibPainter::DIBHeight(header) + 100;
        GlobalUnlock(m_hNarratorSample);
    }
    m_narration.Player().CreateSavedPixels(records);
    m_nSkipActivationRepaint = 1;
    FreeDibHandle(&m_hNarratorSample);
    return TRUE;
}

BOOL CBitmapDialog::CreateDibButton(CDibButton& button, int x, int y, UINT id, UINT upFace,
                                    UINT downFace, UINT alternateFace, const char* caption) {
    if (!button.Create(caption, WS_VISIBLE | BS_OWNERDRAW, CRect(x, y, x + 100, y + 50), this, id))
        return FALSE;
    button.SetUpFace(upFace);
    button.SetDownFace(downFace);
    button.SetAltFace(alternateFace);
    button.LoadBitmaps(vyx::kSizingBitmap, vyx::kSizingBitmap, vyx::kSizingBitmap);
    button.SizeToContent();
    return TRUE;
}

void CBitmapDialog::CreateBackgroundPalette() {
    if (!m_hBackground)
        return;
    delete m_pBackgroundPalette;
    m_pBackgroundPalette = MakeBackgroundPalette(m_backgroundPainter, m_hBackground, *this);
}

void CBitmapDialog::DropBackground() {
    delete m_pBackgroundPalette;
    m_pBackgroundPalette = nullptr;
    m_narration.Player().DropSavedPixels();
    FreeDibHandle(&m_hBackground);
}

HDIB CBitmapDialog::ReadBackgroundPicture(CFile& file) {
    return m_backgroundPainter.ReadDIBFile(file);
}

// Handing in the current handle keeps the picture and only rebuilds its palette; another handle
// frees the old picture first. Null leaves the dialog without a picture or palette.
void CBitmapDialog::SetBackground(HDIB picture) {
    if (picture != m_hBackground)
        DropBackground();
    m_hBackground = picture;
    CreateBackgroundPalette();
    if (IsWindowValid())
        Invalidate(TRUE);
}

LRESULT CBitmapDialog::RealizeBackgroundPalette(WPARAM, LPARAM) {
    if (m_hBackground)
        RealizeWindowPalette(this, m_pBackgroundPalette);
    return 0;
}

void CBitmapDialog::OnShowWindow(BOOL show, UINT status) {
    CDialog::OnShowWindow(show, status);
    if (!show || !m_hBackground)
        return;
    auto* header = GlobalLock(m_hBackground);
    int width = CDibPainter::DIBWidth(header), height = CDibPainter::DIBHeight(header);
    GlobalUnlock(m_hBackground);
    m_narration.Player().SetBackgroundHeight(height);
    CRect window(0, 0, width, height);
    CalcWindowRect(window);
    CPoint at = PictureDialogPosition(GetDesktopRect(), window.Size());
    SetWindowPos(&wndTop, at.x, at.y, window.Width(), window.Height(), SWP_SHOWWINDOW);
}

BOOL CBitmapDialog::OnEraseBkgnd(CDC* dc) {
    if (!m_hBackground)
        return TRUE;
    DrawNarratorSprite();
    PaintPictureAtOrigin(m_backgroundPainter, dc, m_hBackground, m_pBackgroundPalette);
    return TRUE;
}

void CBitmapDialog::DrawNarratorSprite() {
    m_narration.ComposeBeforePaint();
}

// The id is ignored, so a subclass with a timer of its own must handle that id before passing the
// message on.
void CBitmapDialog::OnTimer(UINT_PTR) {
    m_narration.Player().Tick();
}

BOOL CBitmapDialog::OnQueryNewPalette() {
    RealizeBackgroundPalette();
    return CDialog::OnQueryNewPalette();
}

void CBitmapDialog::OnPaletteChanged(CWnd* focusWindow) {
    // Realising the palette in answer to a change made by this dialog or its child would set off
    // another such message, and so on without end.
    if (focusWindow == this || IsChild(focusWindow))
        return;
    OnQueryNewPalette();
}

void CBitmapDialog::OnMouseMove(UINT flags, CPoint point) {
    CDialog::OnMouseMove(flags, point);
}

BOOL CBitmapDialog::OnNcActivate(BOOL active) {
    // The flag spares the dialog a second full paint as it opens. Any call clears it, a
    // deactivation too, and later activations realise the palette before they redraw.
    if (active && !m_nSkipActivationRepaint) {
        RealizeBackgroundPalette();
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
    m_nSkipActivationRepaint = 0;
    return CDialog::OnNcActivate(active);
}

void CBitmapDialog::OnWizardButton() {
    ToggleNarration();
}

BOOL CBitmapDialog::ToggleNarration() {
    return m_narration.ToggleNarration();
}

BOOL CBitmapDialog::LoadScript() {
    return m_narration.Player().LoadScript();
}
