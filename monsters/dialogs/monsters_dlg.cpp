/*
 * Lists the catalogue monsters by name and acts on the selected one. The list box holds names
 * alone, so the actions on a monster load its record afresh with CMonFullRay::LoadByName and stop
 * when the name is not found. The owner must set m_bPickTreasure and m_bDatabase before the window
 * is shown, because OnShowWindow reads them to choose the visible buttons. In pick mode the
 * letters taken from the catalogue and from the custom list add up in m_nTreasure, and the
 * treasure field is built from those sums.
 */
#include "monsters/dialogs/monsters_dlg.h"

#include "kit/program_services.h"
#include "monsters/dialogs/custom_monster_list_dlg.h"
#include "monsters/dialogs/list_lines.h"
#include "monsters/dialogs/monster_dialog_ids.h"
#include "monsters/dialogs/monster_editor_dlg.h"
#include "monsters/dialogs/monster_store_ops.h"
#include "monsters/mon_document.h"
#include "monsters/mon_rules.h"
#include "platform/core/message_box.h"
#include "platform/core/paths.h"
#include "platform/ui/app.h"
#include "platform/ui/help_engine.h"
#include "records/data_store.h"
#include "records/record_store.h"

namespace {

DialogTemplate BrowserTemplate() {
    DialogTemplate t;
    t.id = IDD_MONSTERS;
    t.caption = "Monsters";
    t.cx = 511;
    t.cy = 332;
    // Items that use this style are visible from the start. The treasure field, Add Treasure and
    // Edit Database spell out WS_CHILD without WS_VISIBLE and stay hidden until OnShowWindow shows
    // them for their mode.
    const DWORD child = WS_CHILD | WS_VISIBLE;
    t.items = {
        {IDC_MONSTERS_LIST, "LISTBOX", "", 7, 23, 205, 218,
         child | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_SORT | LBS_NOTIFY |
             LBS_NOINTEGRALHEIGHT},
        {IDC_MONSTERS_VIEW_INFO, "BUTTON", "View &Info...", 15, 246, 85, 14,
         child | WS_TABSTOP | BS_DEFPUSHBUTTON},
        {IDC_MONSTERS_CONVERT, "BUTTON", "Conve&rt to Custom...", 119, 246, 85, 14,
         child | WS_TABSTOP | BS_PUSHBUTTON},
        {IDC_MONSTER_FIELD, "EDIT", "", 7, 290, 105, 35,
         WS_CHILD | WS_BORDER | ES_MULTILINE | ES_READONLY},
        {IDC_MONSTERS_ADD_TREASURE, "BUTTON", "Add Treasure", 119, 300, 85, 14,
         WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON},
        {IDC_MONSTERS_EDIT_DATABASE, "BUTTON", "Edit Database...", 253, 311, 85, 14,
         WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON},
        {IDC_MONSTERS_CUSTOM, "BUTTON", "Cu&stom...", 373, 310, 59, 15,
         child | WS_TABSTOP | BS_PUSHBUTTON},
        {IDCANCEL, "BUTTON", "&Close", 445, 310, 59, 15, child | WS_TABSTOP | BS_PUSHBUTTON},
    };
    return t;
}

const vyx::DialogTemplateRegistrar kTemplate(BrowserTemplate());

// The controls' places in client pixels, in template order.
struct Place {
    int id, x, y, width, height;
};
const Place kPlaces[] = {
    {IDC_MONSTERS_LIST, 11, 37, 308, 355},          {IDC_MONSTERS_VIEW_INFO, 23, 400, 128, 23},
    {IDC_MONSTERS_CONVERT, 179, 400, 128, 23},      {IDC_MONSTER_FIELD, 11, 471, 158, 57},
    {IDC_MONSTERS_ADD_TREASURE, 179, 488, 128, 23}, {IDC_MONSTERS_EDIT_DATABASE, 380, 505, 128, 23},
    {IDC_MONSTERS_CUSTOM, 560, 504, 89, 24},        {IDCANCEL, 668, 504, 89, 24},
};

// Shown when the browser opens and whenever PictureFor finds no usable picture for a monster.
constexpr const char* kDefaultPicture = "Head.bmp";

void NotFound(const char* text) {
    VyxMessageBox(text, "Monster Not Found Error", MB_OK);
}

} // namespace

// --- the list box ---

void CMonsterHelpListBox::OnKeyUp(UINT key, UINT repeat, UINT flags) {
    CListBox::OnKeyUp(key, repeat, flags);
}

// F1 is taken here and not passed on to the base list box; other keys keep their usual effect.
void CMonsterHelpListBox::OnKeyDown(UINT key, UINT repeat, UINT flags) {
    if (key == VK_F1)
        return OnHelpInfo();
    CListBox::OnKeyDown(key, repeat, flags);
}

void CMonsterHelpListBox::OnRButtonDown(UINT flags, CPoint point) {
    SetFocus();
    // The topic comes from the line under the pointer, not from the selection, which a right click
    // need not have moved.
    OpenHelpTopic(monsters::LineTextAt(*this, point));
    CListBox::OnRButtonDown(flags, point);
}

void CMonsterHelpListBox::OnLButtonDblClk(UINT flags, CPoint point) {
    SetFocus();
    OpenHelpTopic(monsters::LineTextAt(*this, point));
    CListBox::OnLButtonDblClk(flags, point);
}

void CMonsterHelpListBox::OnHelpInfo() {
    if (GetCurSel() >= 0)
        OpenHelpTopic(monsters::SelectedLine(*this));
}

// Finds the topic through the monster's record: the name is loaded and its m_nMonsterID is the
// context number in MONSTERS.HLP. A name that does not load ends the call without a message, while
// a missing help file is reported.
void CMonsterHelpListBox::OpenHelpTopic(CString strName) {
    CMonFullRay document(FALSE);
    if (!document.LoadByName(strName))
        return;
    const int topic = document.m_mon.m_nMonsterID;
    CString file;
    if (CProgramServices* services = GetProgramServices()) {
        // The install folder is tried before the CD folder. Once a file is found, file is no
        // longer empty and the later folder is passed over, so an installed copy wins.
        for (const CString& folder : {services->InstallFolder(), services->CdFolder()})
            if (file.IsEmpty() && vyx::FileExists(folder + "\\MONSTERS.HLP"))
                file = folder + "\\MONSTERS.HLP";
    }
    // The last resort is the bare name, looked up relative to the current directory. It also
    // serves when there are no program services to name a folder.
    if (file.IsEmpty() && vyx::FileExists("MONSTERS.HLP"))
        file = "MONSTERS.HLP";
    if (file.IsEmpty()) {
        VyxMessageBox("Unable to locate the Books On-Line.\n\nPlace the Runeval CD-ROM in your "
                      "CD-ROM Drive and try again.",
                      "Missing Books On-Line", MB_OK | MB_ICONSTOP);
        return;
    }
    WinHelp(this, file, HELP_CONTEXT, static_cast<DWORD_PTR>(topic));
    if (CWinApp* app = AfxGetApp())
        app->EndWaitCursor();
}

// --- the browser ---

CMonstersDlg::CMonstersDlg(CWnd* pParent) : CBitmapDialog(IDD_MONSTERS, "MonBkgnd.bmp", pParent) {
    m_pFileList = std::make_unique<CFileList>(CFileList::kCatalogueMonsters);
    for (int i = 0; i < 26; ++i)
        m_chLetter[i] = static_cast<char>('A' + i);
    if (CProgramServices* services = GetProgramServices())
        m_strScriptPath = services->CdFolder() + "\\Wizard\\MonDlg.SPT";
    OnControlNotify(IDC_MONSTERS_LIST, LBN_SELCHANGE, [this] { OnSelchangeList(); });
    OnCommandId(IDC_MONSTERS_VIEW_INFO, [this] { OnViewInfo(); });
    OnCommandId(IDC_MONSTERS_CONVERT, [this] { OnConvertToCustom(); });
    OnCommandId(IDC_MONSTERS_ADD_TREASURE, [this] { OnAddTreasure(); });
    OnCommandId(IDC_MONSTERS_EDIT_DATABASE, [this] { OnEditDatabase(); });
    OnCommandId(IDC_MONSTERS_CUSTOM, [this] { OnCustom(); });
}

CMonstersDlg::~CMonstersDlg() = default;

void CMonstersDlg::DoDataExchange(CDataExchange* dx) {
    CBitmapDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_MONSTERS_LIST, m_listMonsters);
    DDX_Text(dx, IDC_MONSTER_FIELD, m_strTreasure);
}

BOOL CMonstersDlg::OnInitDialog() {
    CBitmapDialog::OnInitDialog();
    m_listMonsters.m_nOnPage = 0;
    // The size given here is provisional: ShowPicture keeps the corner at 400, 37 and resizes the
    // button to the picture it loads. The button must exist before the first ShowPicture call
    // below.
    m_btnPicture.Create("Picture", WS_VISIBLE | BS_OWNERDRAW, CRect(400, 37, 750, 550), this,
                        0xFFFF);
    ShowPicture(kDefaultPicture);
    return TRUE;
}

// Loads the file as the button's face, fits the button to the picture's own width and height, and
// repaints at once. When no face results, the button keeps its former size and is still redrawn.
void CMonstersDlg::ShowPicture(const CString& fileName) {
    m_btnPicture.LoadUpFaceFile(fileName);
    if (m_btnPicture.m_currentFace) {
        const void* header = GlobalLock(m_btnPicture.m_currentFace);
        m_btnPicture.MoveWindow(400, 37, CDibPainter::DIBWidth(header),
                                CDibPainter::DIBHeight(header));
        m_btnPicture.RealizePalette();
    }
    m_btnPicture.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// Finishes the layout each time the window is shown: the pixel places in kPlaces replace the
// template's dialog units, the list is filled, and the two mode flags decide which extra controls
// appear.
void CMonstersDlg::OnShowWindow(BOOL show, UINT status) {
    CBitmapDialog::OnShowWindow(show, status);
    if (!show)
        return;
    if (CWnd* narrator = GetDlgItem(IDC_NARRATOR_BUTTON))
        narrator->ShowWindow(SW_HIDE);
    for (const Place& place : kPlaces)
        if (CWnd* control = GetDlgItem(place.id))
            control->MoveWindow(place.x, place.y, place.width, place.height);
    FillList();
    if (m_bPickTreasure) {
        GetDlgItem(IDC_MONSTER_FIELD)->ShowWindow(SW_SHOW);
        GetDlgItem(IDC_MONSTERS_ADD_TREASURE)->ShowWindow(SW_SHOW);
        // Converting has no place while treasure is being picked, so its button gives way to the
        // treasure controls.
        GetDlgItem(IDC_MONSTERS_CONVERT)->ShowWindow(SW_HIDE);
    }
    if (m_bDatabase)
        GetDlgItem(IDC_MONSTERS_EDIT_DATABASE)->ShowWindow(SW_SHOW);
}

// Emptying the list also drops the selection, so a caller that needs one has to select a line
// again, as OnEditDatabase does.
void CMonstersDlg::FillList() {
    m_listMonsters.ResetContent();
    const records::NameList& names = m_pFileList->GetNames();
    for (int i = 0; i < names.GetSize(); ++i)
        m_listMonsters.AddString(names[i]);
}

CString CMonstersDlg::SelectedName() const {
    return monsters::SelectedLine(m_listMonsters);
}

// Gives the lower-cased name when it contains ".bmp" and ResolveBitmapPath turns it into something
// else. A result equal to the name counts as not found, so that case and a name without the
// extension, such as "orc", give Head.bmp.
CString CMonstersDlg::PictureFor(const CString& bitmapName) {
    CString lower = bitmapName;
    lower.MakeLower();
    if (lower.Find(".bmp") < 0 || ResolveBitmapPath(lower) == lower)
        return kDefaultPicture;
    return lower;
}

// Shows the selected monster's picture. Other handlers call it directly to bring the picture back
// in line with the selection; with no selection or no record the present picture stays.
void CMonstersDlg::OnSelchangeList() {
    if (m_listMonsters.GetCurSel() < 0)
        return;
    CMonFullRay document(FALSE);
    if (!document.LoadByName(SelectedName()))
        return;
    ShowPicture(PictureFor(document.m_mon.GetBitmapName()));
}

void CMonstersDlg::OnViewInfo() {
    if (m_listMonsters.GetCurSel() >= 0)
        m_listMonsters.OpenHelpTopic(SelectedName());
    OnSelchangeList();
}

void CMonstersDlg::OnConvertToCustom() {
    // The index is kept from before the load because the failure path below deletes that line by
    // position.
    const int selected = m_listMonsters.GetCurSel();
    if (selected < 0)
        return;
    CMonFullRay document(FALSE);
    if (document.LoadByName(SelectedName())) {
        CCustomMonsterListDlg list(document.m_mon, this);
        list.DoModal();
        return;
    }
    NotFound("This monster was not found in the data file.  Removing from list.");
    m_listMonsters.DeleteString(static_cast<UINT>(selected));
}

void CMonstersDlg::OnAddTreasure() {
    CMonFullRay document(FALSE);
    if (!document.LoadByName(SelectedName()))
        return;
    // Letters accumulate over picks: a monster with 2 at index 0, added twice to an empty total,
    // leaves 4 there. The same monster may be added any number of times.
    for (int i = 0; i < 26; ++i)
        m_nTreasure[i] += document.m_mon.m_nTreasure[i];
    BuildTreasureText();
    UpdateData(FALSE);
}

void CMonstersDlg::BuildTreasureText() {
    m_strTreasure = monsters::TreasureLettersText(m_nTreasure);
}

void CMonstersDlg::OnCustom() {
    // No record is handed over here, unlike in OnConvertToCustom, which passes the monster to be
    // converted.
    CCustomMonsterListDlg list(nullptr);
    if (m_bPickTreasure)
        list.m_bPickTreasure = 1;
    list.DoModal();
    if (m_bPickTreasure) {
        // The custom list gathers its own counts, which are added to those already picked here and
        // do not replace them.
        for (int i = 0; i < 26; ++i)
            m_nTreasure[i] += list.m_nTreasure[i];
        BuildTreasureText();
        UpdateData(FALSE);
    }
    m_listMonsters.SetFocus();
    OnSelchangeList();
}

// Edits the selected catalogue record in place. The editor works directly on document.m_mon, so a
// failed save leaves the user's changes there for the next round of editing.
void CMonstersDlg::OnEditDatabase() {
    if (m_listMonsters.GetCurSel() < 0)
        return;
    CMonFullRay document(FALSE);
    if (!document.LoadByName(SelectedName())) {
        NotFound("This monster was not found in the data file.");
        OnSelchangeList();
        return;
    }
    // Taken before the editor can change the name: the save needs the old name to find the stored
    // record, and the comparison below needs it to notice a renaming.
    const CString oldName = document.m_mon.GetName();
    CMonsterEditorDlg editor(&document.m_mon, 1, this);
    // A failed save has said why; the editor comes back over the monster.
    if (records::EditUntilStored(
            *m_pFileList, [&] { return editor.DoModal() == IDOK; },
            [&] {
                // SaveMonster returns a string, and an empty one means that the save failed; the
                // lambda turns this into the true or false that EditUntilStored asks for.
                return !monsters::SaveMonster(document, *m_pFileList, oldName,
                                              document.m_mon.GetName())
                            .IsEmpty();
            })) {
        const CString newName = document.m_mon.GetName();
        // Only a new name alters the list, so other edits leave its lines alone. After a refill
        // the selection is gone, hence the search for the new name.
        if (newName != oldName)
            FillList();
        const int index = m_listMonsters.FindStringExact(-1, newName);
        if (index >= 0) {
            // SetCurSel sends no LBN_SELCHANGE, so the picture has to be refreshed by an explicit
            // call.
            m_listMonsters.SetCurSel(index);
            OnSelchangeList();
        }
    }
    OnSelchangeList();
}

void CMonstersDlg::OnRButtonDown(UINT flags, CPoint point) {
    WinHelp(this, "PHELP.HLP", HELP_CONTEXTPOPUP, static_cast<DWORD_PTR>(kHelpMonsters));
    CBitmapDialog::OnRButtonDown(flags, point);
}

void CMonstersDlg::OnMouseMove(UINT flags, CPoint point) {
    CBitmapDialog::OnMouseMove(flags, point);
}
