/*
 * Registers the map editor's dialog templates by number and implements the dialogs that use them.
 * Each constructor names its template and ties control numbers to handlers; DoDataExchange, where
 * there is one, moves values between controls and members. The notes window is the exception in
 * lifetime: it is modeless, belongs to one document, is listed in OpenNotes while open and deletes
 * itself when its window goes. Its text is printed by splitting it into lines and paging them.
 */
#include "maps/map_dialogs.h"

#include "platform/ui/print.h"

#include "maps/cartolin_doc.h"
#include "maps/map_folders.h"
#include "platform/core/message_box.h"
#include "platform/ui/font_dialog.h"
#include "platform/ui/qt_services.h"
#include "records/read_only_store.h"

#include <algorithm>

#include <cstring>
namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kButton = kChild | WS_TABSTOP;
constexpr DWORD kCheck = kButton | BS_AUTOCHECKBOX;

const vyx::DialogTemplateRegistrar
    k451({451,
          "Custom Graphic",
          0,
          0,
          200,
          100,
          WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
          "MS Sans Serif",
          8,
          {{IDC_STATIC, "STATIC", "By creating a tile with a solid background color, ", 7, 7, 186,
            8, kChild},
           {IDC_STATIC, "STATIC", "(a color not used by the tile itself), one can create", 7, 17,
            186, 8, kChild},
           {IDC_STATIC, "STATIC", "a transparent background.", 7, 27, 186, 8, kChild},
           {IDC_STATIC, "STATIC", "Make background transparent?", 7, 45, 120, 8, kChild},
           {1044, "BUTTON", "Yes", 20, 58, 40, 10, kCheck},
           {1045, "BUTTON", "No", 70, 58, 40, 10, kCheck},
           {IDOK, "BUTTON", "OK", 40, 78, 50, 14, kButton | BS_DEFPUSHBUTTON},
           {IDCANCEL, "BUTTON", "Cancel", 110, 78, 50, 14, kButton}}});

const vyx::DialogTemplateRegistrar
    k459({459,
          "Encounter",
          0,
          0,
          210,
          62,
          WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
          "MS Sans Serif",
          8,
          {{1010, "EDIT", "", 9, 9, 192, 12, kButton | WS_BORDER | ES_READONLY | ES_AUTOHSCROLL},
           {1046, "BUTTON", "Remove", 9, 28, 60, 10, kCheck},
           {IDOK, "BUTTON", "OK", 80, 42, 50, 14, kButton | BS_DEFPUSHBUTTON}}});

// Lays the nine buttons out three to a row: i = 5, "E", lands at x = 20 + 2 * 36 = 92 and y = 20 +
// 29 = 49. The order of the names is the section numbering, since CMapSectionDlg takes the section
// from the button number.
std::vector<DialogItem> SectionButtons() {
    std::vector<DialogItem> items = {
        {IDC_STATIC, "STATIC", "Pick a map section to edit :", 10, 7, 120, 8, kChild}};
    const char* names[9] = {"NW", "N", "NE", "W", "C", "E", "SW", "S", "SE"};
    for (int i = 0; i < 9; ++i)
        items.push_back(
            {1034 + i, "BUTTON", names[i], 20 + (i % 3) * 36, 20 + (i / 3) * 29, 34, 27, kButton});
    return items;
}
const vyx::DialogTemplateRegistrar k379({379, "Choose Map Section", 0, 0, 148, 112,
                                         WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                         "MS Sans Serif", 8, SectionButtons()});

const vyx::DialogTemplateRegistrar
    k394({394,
          "Map Info",
          0,
          0,
          262,
          192,
          WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
          "MS Sans Serif",
          8,
          {{1041, "EDIT", "", 7, 7, 199, 177,
            kButton | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN},
           {IDOK, "BUTTON", "OK", 212, 7, 43, 14, kButton | BS_DEFPUSHBUTTON},
           {IDCANCEL, "BUTTON", "Cancel", 212, 25, 43, 14, kButton},
           {3, "BUTTON", "Print", 212, 43, 43, 14, kButton}}});

// The map path label, edit and Browse button lack WS_VISIBLE; ShowLinkControls reveals them when
// the text becomes a hot spot.
const vyx::DialogTemplateRegistrar
    k150({150,
          "Cartolin Text",
          0,
          0,
          250,
          104,
          WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
          "MS Sans Serif",
          8,
          {{IDC_STATIC, "STATIC", "Enter text : ", 7, 9, 42, 8, kChild},
           {1010, "EDIT", "", 52, 7, 130, 12, kButton | WS_BORDER | ES_AUTOHSCROLL},
           {1015, "BUTTON", "Make text a hot spot to another map", 7, 28, 170, 10, kCheck},
           {1017, "STATIC", "Map Path :", 7, 48, 40, 8, WS_CHILD},
           {1014, "EDIT", "", 52, 46, 130, 12, WS_CHILD | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL},
           {1016, "BUTTON", "Browse", 52, 63, 50, 14, WS_CHILD | WS_TABSTOP},
           {IDOK, "BUTTON", "OK", 193, 7, 50, 14, kButton | BS_DEFPUSHBUTTON},
           {IDCANCEL, "BUTTON", "Cancel", 193, 25, 50, 14, kButton},
           {3, "BUTTON", "Font", 193, 43, 50, 14, kButton},
           {1013, "BUTTON", "Color", 193, 61, 50, 14, WS_CHILD | WS_TABSTOP}}});

// Select starts disabled and is enabled by the first selection in the list.
const vyx::DialogTemplateRegistrar
    k458({458,
          "Encounters",
          0,
          0,
          186,
          110,
          WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
          "MS Sans Serif",
          8,
          {{3048, "LISTBOX", "", 7, 7, 118, 96,
            kButton | WS_BORDER | WS_VSCROLL | LBS_SORT | LBS_NOTIFY},
           {IDOK, "BUTTON", "&Select", 132, 7, 47, 14, kButton | BS_DEFPUSHBUTTON | WS_DISABLED},
           {IDCANCEL, "BUTTON", "&Cancel", 132, 25, 47, 14, kButton}}});

// Notes windows open now, so that a map closing takes its own along.
std::vector<CMapInfoDlg*>& OpenNotes() {
    static std::vector<CMapInfoDlg*> open;
    return open;
}

} // namespace

// --- 451 ---

CTransparencyDlg::CTransparencyDlg(CWnd* parent) : CDialog(451, parent) {
    OnCommandId(1044, [this] {
        m_bYes = 1, m_bNo = 0;
        UpdateData(FALSE);
    });
    OnCommandId(1045, [this] {
        m_bYes = 0, m_bNo = 1;
        UpdateData(FALSE);
    });
}

void CTransparencyDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Check(dx, 1044, m_bYes);
    DDX_Check(dx, 1045, m_bNo);
}

// --- 459 ---

CEncounterLabelDlg::CEncounterLabelDlg(CWnd* parent) : CDialog(459, parent) {
    // Flips along with the automatic check box, so the member follows each click without an
    // UpdateData.
    OnCommandId(1046, [this] { m_bRemove = !m_bRemove; });
}

void CEncounterLabelDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, 1010, m_strEncounter);
    DDX_Check(dx, 1046, m_bRemove);
}

// --- 379 ---

CMapSectionDlg::CMapSectionDlg(CWnd* parent) : CDialog(379, parent) {
    // The nine button numbers follow each other, so the difference is the section: 1034 gives 0
    // (NW), 1038 gives 4 (C). One click both chooses and closes.
    OnCommandRange(1034, 1042, [this](UINT id) {
        m_nSection = static_cast<int>(id - 1034);
        EndDialog(IDOK);
    });
}

// --- 394 ---

CMapInfoDlg::CMapInfoDlg(CCartolinDoc* document, CWnd* parent)
    : CDialog(394, parent), m_pDocument(document), m_pParent(parent) {
    // Lets a closing map take its notes windows along, so that none keeps a pointer to a document
    // that is gone.
    SetMapClosingHook(&CMapInfoDlg::CloseFor);
    OnCommandId(3, [this] { OnPrint(); });
}

// Splits the notes at line feeds and wraps what is too long. Blank lines are kept, empty notes
// give one empty line, and a final line feed gives an empty last line.
std::vector<CString> NotesPrintLines(const CString& notes) {
    std::vector<CString> lines;
    const std::string text = notes.str();
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t feed = text.find('\n', start);
        std::string line =
            text.substr(start, feed == std::string::npos ? std::string::npos : feed - start);
        // A long line breaks at its last space within 85 characters, or at 85.
        while (line.size() > 85) {
            // Position 84 is the 85th character. For a 100-character line with spaces at 80 and
            // 90, the one at 80 is found: 80 characters go out, the space is dropped and 19
            // remain. A line of exactly 85 is not split.
            const std::size_t space = line.rfind(' ', 84);
            if (space != std::string::npos) {
                lines.emplace_back(line.substr(0, space).c_str());
                line.erase(0, space + 1);
            } else {
                lines.emplace_back(line.substr(0, 85).c_str());
                line.erase(0, 85);
            }
        }
        lines.emplace_back(line.c_str());
        if (feed == std::string::npos)
            break;
        start = feed + 1;
    }
    return lines;
}

// Prints the notes as one job. Returns FALSE when the job or a page cannot be started; the failed
// job is then closed through EndFailedPrintJob.
BOOL PrintMapNotes(CDC* dc, const CString& notes) {
    CFont font;
    font.CreateFont(-17, 0, 0, 0, 400, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_ROMAN,
                    "Times New Roman");
    // Mapping mode and font are set for every page, so no page depends on what the one before left
    // in the device context.
    auto startPage = [&] {
        if (dc->StartPage() <= 0)
            return false;
        dc->SetMapMode(MM_LOENGLISH);
        dc->SelectObject(&font);
        return true;
    };
    if (dc->StartDoc("Notes") <= 0 || !startPage()) {
        vyx::EndFailedPrintJob(*dc);
        return FALSE;
    }
    int y = 1;
    for (CString line : NotesPrintLines(notes)) {
        if (!line.IsEmpty()) {
            // Lines stand at 1, 18, 35 and so on, so the 60th is at 1 + 59 * 17 = 1004 and still
            // fits; the next text line opens a new page. A form feed at the start of a line also
            // does. Empty lines only move y and never start a page.
            if (y > 1004 || line[0] == '\f') {
                dc->EndPage();
                if (!startPage()) {
                    vyx::EndFailedPrintJob(*dc);
                    return FALSE;
                }
                y = 1;
                if (line[0] == '\f')
                    line = line.Mid(1);
            }
            // In MM_LOENGLISH a unit is 0.01 inch and y grows upwards, hence the minus sign. The
            // line step of 17 is 0.17 inch.
            dc->TextOut(20, -y, line);
        }
        y += 17;
    }
    dc->EndPage();
    return vyx::EndPrintJob(*dc);
}

void CMapInfoDlg::OnPrint() {
    // Reads the edit box first, so the text as typed is printed even if it has not been saved to
    // the map.
    if (!UpdateData(TRUE) || m_strNotes.IsEmpty())
        return;
    CPrintDialog dialog(FALSE, PD_ALLPAGES | PD_NOSELECTION | PD_RETURNDC, this);
    if (dialog.DoModal() != IDOK)
        return;
    if (std::shared_ptr<CDC> dc = dialog.GetPrinterDC())
        PrintMapNotes(dc.get(), m_strNotes);
}

// Takes the window out of the open list. One that was never listed, because Create failed, is
// simply not found.
CMapInfoDlg::~CMapInfoDlg() {
    auto& open = OpenNotes();
    open.erase(std::remove(open.begin(), open.end(), this), open.end());
}

// Only a window that was really created enters the list. The object must come from new, because
// PostNcDestroy deletes it.
BOOL CMapInfoDlg::Create() {
    if (!CDialog::Create(m_nID, m_pParent))
        return FALSE;
    OpenNotes().push_back(this);
    ShowWindow(SW_SHOW);
    return TRUE;
}

BOOL CMapInfoDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_strNotes = m_pDocument ? m_pDocument->m_strNotes : CString();
    UpdateData(FALSE);
    return TRUE;
}

void CMapInfoDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, 1041, m_strNotes);
}

void CMapInfoDlg::OnOK() {
    // Refused notes stay in the window as typed.
    if (!UpdateData(TRUE))
        return;
    // The notes go to the map the window was opened for; a change marks it.
    if (m_pDocument && m_pDocument->m_strNotes != m_strNotes) {
        m_pDocument->m_strNotes = m_strNotes;
        m_pDocument->SetModifiedFlag();
    }
    // Replaces the base class's EndDialog, which would only hide a modeless window. The object is
    // deleted during this call, so nothing may use a member after it.
    DestroyWindow();
}

void CMapInfoDlg::OnCancel() {
    DestroyWindow();
}

void CMapInfoDlg::PostNcDestroy() {
    // The window's last message; this is where the modeless dialog frees itself, whichever way it
    // was closed.
    delete this;
}

void CMapInfoDlg::CloseFor(CCartolinDoc* document) {
    // Works on a copy: each DestroyWindow deletes its dialog, whose destructor erases it from the
    // real list and would upset a loop over it.
    const std::vector<CMapInfoDlg*> open = OpenNotes();
    for (CMapInfoDlg* dialog : open)
        if (dialog->m_pDocument == document)
            dialog->DestroyWindow();
}

// --- 150 ---

CMapTextDlg::CMapTextDlg(CWnd* parent) : CDialog(150, parent) {
    OnCommandId(3, [this] { OnFont(); });
    OnCommandId(1015, [this] { OnHotSpot(); });
    OnCommandId(1016, [this] { OnBrowse(); });
}

void CMapTextDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, 1010, m_strText);
    // Must directly follow the text's exchange, because a failed check puts the focus back on the
    // control exchanged last.
    DDV_MaxChars(dx, m_strText, 35);
    DDX_Check(dx, 1015, m_bHotSpot);
    DDX_Path(dx, 1014, m_strMapPath);
}

void CMapTextDlg::OnFont() {
    LOGFONT start;
    std::strncpy(start.lfFaceName, m_strFace.c_str(), LF_FACESIZE - 1);
    start.lfWeight = m_nWeight;
    start.lfItalic = static_cast<BYTE>(m_bItalic);
    start.lfUnderline = static_cast<BYTE>(m_bUnderline);
    start.lfStrikeOut = static_cast<BYTE>(m_bStrikeOut);
    CFontDialog dialog(&start, CF_EFFECTS | CF_SCREENFONTS, nullptr, this);
    dialog.m_choice.color = m_crColor;
    // The dialog counts in tenths of a point and m_nHeight in sixths of that count: 20 becomes
    // 120, or 12 points. On the way back the division cuts the remainder, so 125 gives 20 again.
    dialog.m_choice.pointSize = m_nHeight * 6;
    if (dialog.DoModal() != IDOK)
        return;
    // Reached only after OK; a cancelled dialog leaves the previous font and colour untouched.
    m_strFace = dialog.GetFaceName();
    m_strStyle = dialog.GetStyleName();
    m_nWeight = dialog.GetWeight();
    m_nHeight = dialog.GetSize() / 6;
    m_bItalic = dialog.IsItalic();
    m_bUnderline = dialog.IsUnderline();
    m_bStrikeOut = dialog.IsStrikeOut();
    // Set for a weight of exactly 700; other weights, heavier ones included, leave it 0.
    m_bBold = m_nWeight == 700;
    m_crColor = dialog.GetColor();
}

void CMapTextDlg::ShowLinkControls(BOOL show) {
    for (int id : {1017, 1014, 1016})
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

// m_bHotSpot still holds the state from before the click, so 0 means the box was just checked.
// Unchecking hides the link controls and also empties the path, so plain text keeps no link.
void CMapTextDlg::OnHotSpot() {
    if (!m_bHotSpot) {
        ShowLinkControls(TRUE);
        m_bHotSpot = 1;
        return;
    }
    ShowLinkControls(FALSE);
    m_strMapPath.Empty();
    m_bHotSpot = 0;
    UpdateData(FALSE);
}

void CMapTextDlg::OnBrowse() {
    // Saves what has been typed, since the UpdateData(FALSE) at the end rewrites the controls from
    // the members. After a cancel the old path is written back.
    UpdateData(TRUE);
    CFileDialog dialog(TRUE, ".map", "*.map",
                       OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY,
                       "Maps (*.map) |*.map|", this);
    if (dialog.DoModal() == IDOK)
        m_strMapPath = dialog.GetPathName();
    UpdateData(FALSE);
}

// --- 458 ---

CSavedEncounterDlg::CSavedEncounterDlg(CWnd* parent) : CDialog(458, parent) {
    // The main program keeps its saved encounters under the installed
    // folder; this program only reads their names.
    m_names = vyx::ReadStoreNames(CMapFolders::Install() + "\\Enc\\Saved\\", "index.esv");
    OnControlNotify(3048, LBN_SELCHANGE, [this] {
        if (CWnd* select = GetDlgItem(IDOK))
            select->EnableWindow(TRUE);
    });
}

BOOL CSavedEncounterDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Ties the member to the template's list box; it must come before the first AddString, which
    // needs a window.
    m_wndList.SubclassDlgItem(3048, this);
    for (int i = 0; i < m_names.GetSize(); ++i)
        m_wndList.AddString(m_names[i]);
    return TRUE;
}

void CSavedEncounterDlg::OnOK() {
    const int selected = m_wndList.GetCurSel();
    // Without a selection the dialog stays open.
    if (selected < 0)
        return;
    // The name is read from the list box and not from m_names, because LBS_SORT can give the two a
    // different order.
    m_wndList.GetText(selected, m_strName);
    EndDialog(IDOK);
}
