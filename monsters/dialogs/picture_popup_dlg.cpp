#include "monsters/dialogs/picture_popup_dlg.h"

#include "monsters/dialogs/monster_dialog_ids.h"
#include "platform/core/file.h"
#include "platform/core/message_box.h"
#include "platform/ui/dc.h"
#include "platform/ui/gdi.h"

namespace {

const vyx::DialogTemplateRegistrar
    kTemplate({IDD_PICTURE_POPUP, "", 0, 0, 186, 94, WS_POPUP, "MS Sans Serif", 8, {}});

bool EndsThePopup(UINT message) {
    switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
        return true;
    default:
        return false;
    }
}

} // namespace

CPicturePopupDlg::CPicturePopupDlg(CString path, CWnd* parent)
    : CDialog(IDD_PICTURE_POPUP, parent), m_strPath(std::move(path)) {
    CFile file;
    if (file.Open(m_strPath, CFile::modeRead | CFile::shareDenyWrite))
        m_hPicture = m_painter.ReadDIBFile(file);
    // A file that is no picture is reported as one that cannot be opened:
    // the user chose it, and an empty screen alone would not say why.
    if (!m_hPicture)
        AfxMessageBox(m_strPath.IsEmpty() ? CString("No bitmap file is named.")
                                          : "Unable to load bitmap file: " + m_strPath,
                      MB_OK | MB_ICONEXCLAMATION);
}

CPicturePopupDlg::~CPicturePopupDlg() {
    FreePicture();
}

void CPicturePopupDlg::FreePicture() {
    delete m_pPalette;
    m_pPalette = nullptr;
    FreeDibHandle(&m_hPicture);
}

int CPicturePopupDlg::OnCreate(LPCREATESTRUCT cs) {
    if (CDialog::OnCreate(cs) == -1)
        return -1;
    SetTimer(kTimerId, static_cast<UINT>(m_nPeriod));
    return 0;
}

BOOL CPicturePopupDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Without a picture (the message said why) there is nothing to show: no
    // empty window stands over the screen until the timer ends it.
    if (!m_hPicture) {
        EndDialog(IDOK);
        return TRUE;
    }
    // The whole screen, also where a window manager does not maximise a
    // window without a caption.
    MoveWindow(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    ShowWindow(SW_MAXIMIZE);
    BuildPalette();
    return TRUE;
}

void CPicturePopupDlg::BuildPalette() {
    delete m_pPalette;
    m_pPalette = nullptr;
    if (!m_hPicture)
        return;
    m_pPalette = new CPalette;
    if (!m_painter.CreateDIBPalette(m_hPicture, m_pPalette, FALSE)) {
        delete m_pPalette;
        m_pPalette = nullptr;
    }
}

BOOL CPicturePopupDlg::PreTranslateMessage(MSG* msg) {
    if (EndsThePopup(msg->message) && !HasEnded())
        EndDialog(IDOK);
    return CDialog::PreTranslateMessage(msg);
}

BOOL CPicturePopupDlg::OnEraseBkgnd(CDC* dc) {
    if (!m_hPicture)
        return TRUE;
    const void* header = GlobalLock(m_hPicture);
    CRect source(0, 0, CDibPainter::DIBWidth(header), CDibPainter::DIBHeight(header));
    CRect client;
    GetClientRect(&client);
    m_painter.m_noStretch = 0;
    m_painter.PaintDIB(dc, &client, m_hPicture, &source, m_pPalette);
    return TRUE;
}

void CPicturePopupDlg::OnSetFocus(CWnd* oldWnd) {
    CDialog::OnSetFocus(oldWnd);
    BuildPalette();
}

void CPicturePopupDlg::OnTimer(UINT_PTR id) {
    if (id != kTimerId)
        return CDialog::OnTimer(id);
    KillTimer(kTimerId);
    EndDialog(IDOK);
}

void CPicturePopupDlg::OnDestroy() {
    FreePicture();
    CDialog::OnDestroy();
}
