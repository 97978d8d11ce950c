/*
 * Lets the user edit the character's history text and portrait path over a background picture.
 * Showing the dialog copies both from the record into members and then into the controls; OK
 * copies them back, and this is the only place the record is changed. The portrait is redrawn when
 * the dialog appears and after a file is chosen with the browse button, sized by the picture it
 * finds.
 */
#include "chargen/char_history_dialog.h"

#include "chargen/rules/page_layouts.h"
#include "chargen/rules/portrait.h"
#include "kit/program_services.h"
#include "platform/core/message_box.h"
#include "platform/ui/help_engine.h"
#include "platform/ui/qt_services.h"
#include "records/char_record.h"

using namespace chargen;

namespace {

DialogTemplate HistoryTemplate() {
    DialogTemplate t;
    t.id = IDD_CHAR_HISTORY;
    t.caption = "Thalondar - Character History";
    // The picture sets the real size when the dialog is shown.
    t.cx = layout::kHistoryPictureWidth * 4 / 6;
    // Turns pixels into dialog units, 8 to every 13 pixels of height and 4 to every 6 of width:
    // 390 pixels high would give 240. The multiplication comes first so that the whole-number
    // division loses less.
    t.cy = layout::kHistoryPictureHeight * 8 / 13;
    t.items = {
        {IDOK, "BUTTON", "OK", 0, 0, 40, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
        {IDCANCEL, "BUTTON", "Cancel", 0, 0, 40, 14,
         WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
        {static_cast<int>(IDC_HISTORY_TEXT), "EDIT", "", 0, 0, 40, 40,
         WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | WS_VSCROLL | ES_MULTILINE |
             ES_WANTRETURN | ES_AUTOVSCROLL},
        {static_cast<int>(IDC_PORTRAIT_PATH), "EDIT", "", 0, 0, 40, 14,
         WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL},
        {static_cast<int>(IDC_PORTRAIT_BROWSE), "BUTTON", "...", 0, 0, 12, 14,
         WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON}};
    return t;
}
const vyx::DialogTemplateRegistrar registrar(HistoryTemplate());

// GetDlgItem gives null for an id the dialog lacks; such a control is simply not moved.
void Place(CWnd* control, const layout::Place& place) {
    if (control)
        control->MoveWindow(place.left, place.top, place.width, place.height);
}

} // namespace

CCharHistoryDlg::CCharHistoryDlg(CCharRecord& record, CWnd* parent)
    : CBitmapDialog(IDD_CHAR_HISTORY, "CharHist.BMP", parent), m_record(record) {
    m_picture.m_noStretch = 0;
    OnCommandId(IDC_PORTRAIT_BROWSE, [this] { OnBrowsePortrait(); });
}

CString CCharHistoryDlg::PortraitFolder() {
    CProgramServices* services = GetProgramServices();
    // Without program services the folder part is empty and the result is just "\Portrait".
    return (services ? services->CdFolder() : CString()) + "\\Portrait";
}

void CCharHistoryDlg::DoDataExchange(CDataExchange* dx) {
    CBitmapDialog::DoDataExchange(dx);
    DDX_Text(dx, static_cast<int>(IDC_HISTORY_TEXT), m_strHistory);
    DDX_Path(dx, static_cast<int>(IDC_PORTRAIT_PATH), m_strPortraitPath);
    // The check must follow the DDX line of the same field. A longer path makes UpdateData(TRUE)
    // fail, which keeps OnOK from saving; OnInitDialog sets the same limit of 512 on the edit
    // itself.
    DDV_MaxChars(dx, m_strPortraitPath, 512);
}

int CCharHistoryDlg::OnCreate(LPCREATESTRUCT cs) {
    // The picture is a child window, so it can only be created once the dialog's own window
    // exists.
    if (CBitmapDialog::OnCreate(cs) == -1)
        return -1;
    // Sized when a picture is shown.
    m_picture.Create("Picture", WS_VISIBLE | BS_OWNERDRAW,
                     CRect(layout::kPortraitLeft, layout::kPortraitTop, layout::kPortraitLeft + 10,
                           layout::kPortraitTop + 10),
                     this, static_cast<UINT>(-1));
    return 0;
}

BOOL CCharHistoryDlg::OnInitDialog() {
    CBitmapDialog::OnInitDialog();
    // The template gives the controls only rough sizes at the corner; their real places in pixels
    // come from the layout here.
    Place(GetDlgItem(static_cast<int>(IDC_HISTORY_TEXT)), layout::kHistoryText);
    Place(GetDlgItem(IDOK), layout::kHistoryOk);
    Place(GetDlgItem(IDCANCEL), layout::kHistoryCancel);
    Place(GetDlgItem(static_cast<int>(IDC_PORTRAIT_PATH)), layout::kPortraitPath);
    Place(GetDlgItem(static_cast<int>(IDC_PORTRAIT_BROWSE)), layout::kPortraitBrowse);
    if (auto* path = dynamic_cast<CEdit*>(GetDlgItem(static_cast<int>(IDC_PORTRAIT_PATH))))
        path->LimitText(512);
    return TRUE;
}

void CCharHistoryDlg::OnShowWindow(BOOL show, UINT status) {
    CBitmapDialog::OnShowWindow(show, status);
    if (!show)
        return;
    if (m_narratorButton.GetSafeHwnd())
        m_narratorButton.ShowWindow(SW_HIDE);
    // Read again at each show, so edits dropped by Cancel do not come back.
    m_strHistory = m_record.GetHistory();
    m_strPortraitPath = m_record.GetPortraitFile();
    ShowPortrait();
    UpdateData(FALSE);
}

// Loads the portrait or the default picture, then fits the control to it. It reads the path from
// the member, not from the edit, so the member must be up to date before the call.
void CCharHistoryDlg::ShowPortrait() {
    const CString file = PortraitFileToShow(m_strPortraitPath, PortraitFolder());
    // Without a portrait of its own the character shows the default picture.
    m_picture.LoadPicture(file.IsEmpty() ? ResolveBitmapPath("History.bmp") : file);
    // The size stays 0 by 0 when no picture could be loaded, and FitPortrait is still asked for a
    // box.
    int width = 0, height = 0;
    if (m_picture.m_currentFace) {
        void* header = GlobalLock(m_picture.m_currentFace);
        width = CDibPainter::DIBWidth(header);
        height = CDibPainter::DIBHeight(header);
    }
    const PortraitBox box = FitPortrait(width, height);
    // A stretched picture gets the fitted size to draw at; otherwise stretching is off and both
    // sizes are 0.
    m_picture.m_noStretch = box.stretched ? 0 : 1;
    m_picture.m_drawnWidth = box.stretched ? box.width : 0;
    m_picture.m_drawnHeight = box.stretched ? box.height : 0;
    if (!m_picture.GetSafeHwnd())
        return;
    // SWP_NOMOVE keeps the corner set in OnCreate; only the size follows the portrait.
    m_picture.SetWindowPos(nullptr, 0, 0, box.width, box.height,
                           SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_picture.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CCharHistoryDlg::OnBrowsePortrait() {
    // Takes the typed text into the members first. Without this the UpdateData(FALSE) below would
    // put the old history back over what the user has just written.
    UpdateData(TRUE);
    CFileDialog dialog(TRUE, "*.bmp", "*.bmp",
                       OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST,
                       "Bitmap Files (*.bmp) | *.bmp | All Files (*.*) | *.* ||", this);
    // The dialog starts in the portraits; the program's own folder stays as it is.
    dialog.m_request.initialFolder = PortraitFolder();
    if (dialog.DoModal() != IDOK)
        return;
    m_strPortraitPath = SingleBitmapExtension(dialog.GetPathName());
    UpdateData(FALSE);
    ShowPortrait();
}

void CCharHistoryDlg::OnOK() {
    // When the check fails the dialog stays open and the record is untouched.
    if (!UpdateData(TRUE))
        return;
    m_record.SetHistory(m_strHistory);
    m_record.SetPortraitFile(m_strPortraitPath);
    CBitmapDialog::OnOK();
}

void CCharHistoryDlg::OnRButtonDown(UINT flags, CPoint point) {
    // The same topic opens wherever in the dialog the click lands.
    WinHelp(this, "PHELP.HLP", HELP_CONTEXTPOPUP, static_cast<DWORD_PTR>(kHistoryHelpTopic));
    CBitmapDialog::OnRButtonDown(flags, point);
}
