/*
 * Shows the user's custom monsters and runs the commands on them. FillList puts the store's
 * entries on the lines, and the commands go from a line back to its entry, then to a data file
 * path that is looked up afresh; an empty path ends the command. New, Edit and Convert share one
 * loop, EditUntilStored, which takes a callback that shows the editor and one that stores the
 * result. The loads and saves here go through m_pMonDoc, so its m_mon holds just the monster last
 * worked on. The list box starts the viewer itself, but must ask the dialog for the path.
 */
#include "monsters/dialogs/custom_monster_list_dlg.h"

#include "monsters/dialogs/list_lines.h"
#include "monsters/dialogs/monster_dialog_ids.h"
#include "monsters/dialogs/monster_editor_dlg.h"
#include "monsters/dialogs/monster_store_ops.h"
#include "monsters/dialogs/template_items.h"
#include "monsters/mon_rules.h"
#include "platform/core/message_box.h"
#include "platform/core/paths.h"
#include "platform/ui/app.h"
#include "platform/ui/help_engine.h"
#include "platform/ui/program_start.h"
#include "records/data_store.h"
#include "records/record_store.h"

using namespace monsters::layout;

namespace {

// The wait cursor while the viewer starts (no cursor without a program).
class WaitCursor {
public:
    WaitCursor() {
        if (CWinApp* app = AfxGetApp())
            app->BeginWaitCursor();
    }
    ~WaitCursor() {
        if (CWinApp* app = AfxGetApp())
            app->EndWaitCursor();
    }
};

// Posted when the convert form has shown, so that the editor opens over it.
constexpr UINT kConvertMessage = WM_APP + 313;

// LBS_SORT lets the list box choose the line order, so a line number is not a position in the
// store; m_lines leads from the line to its entry.
DialogTemplate CustomListTemplate() {
    DialogTemplate t = Dialog(IDD_CUSTOM_MONSTERS, "Create Your Own Monster...", 305, 194);
    t.items.push_back(Group("Custom Monsters", 7, 7, 200, 180));
    t.items.push_back(List(IDC_CUSTOM_LIST, 14, 19, 186, 161, LBS_SORT));
    t.items.push_back(Button(IDC_CUSTOM_NEW, "&New...", 218, 12, 80, 14));
    t.items.push_back(Button(IDC_CUSTOM_EDIT, "&Edit...", 218, 31, 80, 14));
    t.items.push_back(Button(IDC_CUSTOM_DELETE, "De&lete", 218, 50, 80, 14));
    t.items.push_back(Button(IDC_CUSTOM_VIEW_INFO, "&View Info...", 218, 75, 80, 14, true));
    t.items.push_back(Button(IDOK, "&Close", 218, 173, 80, 14));
    // The last two items lack WS_VISIBLE and so begin hidden; OnShowWindow shows them in
    // treasure-pick mode.
    t.items.push_back({IDC_MONSTER_FIELD, "EDIT", "", 218, 96, 80, 40,
                       WS_CHILD | WS_BORDER | ES_MULTILINE | ES_READONLY});
    t.items.push_back({IDC_CUSTOM_ADD_TREASURE, "BUTTON", "&Add Treasure", 218, 140, 80, 14,
                       WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON});
    return t;
}

// Built during static initialization, so the constructors below need to give only the dialog's
// number.
const vyx::DialogTemplateRegistrar kTemplate(CustomListTemplate());

} // namespace

// --- the list box ---

void CCustomMonsterListBox::OnLButtonDblClk(UINT flags, CPoint point) {
    {
        // The inner block ends the wait cursor before the base class handles the click.
        WaitCursor wait;
        LaunchViewerOfLine(monsters::LineAt(*this, point));
    }
    CListBox::OnLButtonDblClk(flags, point);
}

// Starts the viewer on the line under the pointer, which need not be the selected one. Below the
// last line LineAt gives -1 and nothing starts.
void CCustomMonsterListBox::OnRButtonDown(UINT flags, CPoint point) {
    {
        WaitCursor wait;
        LaunchViewerOfLine(monsters::LineAt(*this, point));
    }
    CListBox::OnRButtonDown(flags, point);
}

// F1 is used up here; other keys go on to the list box.
void CCustomMonsterListBox::OnKeyDown(UINT key, UINT repeat, UINT flags) {
    if (key == VK_F1)
        return OnHelpInfo();
    CListBox::OnKeyDown(key, repeat, flags);
}

// GetCurSel gives a negative number when no line is selected, and then F1 does nothing.
void CCustomMonsterListBox::OnHelpInfo() {
    if (GetCurSel() >= 0)
        LaunchViewerOfLine(GetCurSel());
}

// Both tests are needed: callers pass -1 for no line, and calling an unset std::function throws.
void CCustomMonsterListBox::LaunchViewerOfLine(int line) {
    if (line >= 0 && m_listedPathOfLine)
        LaunchViewer(m_listedPathOfLine(line));
}

void CCustomMonsterListBox::LaunchViewer(const CString& path) {
    if (path.IsEmpty())
        return;
    // The viewer lies beside this program; it takes the monster file's path
    // as its one argument, whatever blanks either path holds.
    const vyx::ProgramStartResult result = vyx::ProgramStarter().Start(
        vyx::RunningProgramFolder() + "\\Beastglass.exe", {vyx::NativePath(path).string()});
    if (result.started)
        return;
    CString message;
    switch (result.error) {
    case vyx::kStartErrorNoResources:
        message = "The system is out of memory or resources.";
        break;
    case vyx::kStartErrorNotFound:
        message = "Unable to locate Beastglass.exe";
        break;
    case vyx::kStartErrorBadFormat:
        message = "Beastglass.exe is damaged.";
        break;
    // A code without a text of its own is shown as a number, so that the user can still report it.
    default:
        message.Format("Unable to execute Beastglass.exe.\n\nError code:%d",
                       static_cast<int>(result.error));
        break;
    }
    // The application's box: its title and the exclamation icon.
    AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
}

// --- the dialog ---

CCustomMonsterListDlg::CCustomMonsterListDlg(CWnd* pParent)
    : CDialog(IDD_CUSTOM_MONSTERS, pParent) {
    Init();
}

// The convert form. The monster is copied, so the caller's object is not the one edited, and
// m_bConvert makes OnShowWindow ask for the editor.
CCustomMonsterListDlg::CCustomMonsterListDlg(const CMon& mon, CWnd* pParent)
    : CDialog(IDD_CUSTOM_MONSTERS, pParent) {
    Init();
    m_pMonster->CopyFrom(mon);
    m_bConvert = 1;
}

CCustomMonsterListDlg::~CCustomMonsterListDlg() = default;

// Runs first in both constructors, because the convert form copies into m_pMonster straight
// afterwards. The handlers capture this, so they may use the members only while the dialog lives.
void CCustomMonsterListDlg::Init() {
    m_pMonDoc = std::make_unique<CMonFullRay>(TRUE);
    m_pMonster = std::make_unique<CMon>();
    for (int i = 0; i < 26; ++i)
        m_chLetter[i] = static_cast<char>('A' + i);
    OnCommandId(IDC_CUSTOM_NEW, [this] { OnNew(); });
    OnCommandId(IDC_CUSTOM_EDIT, [this] { OnEdit(); });
    OnCommandId(IDC_CUSTOM_DELETE, [this] { OnDelete(); });
    OnCommandId(IDC_CUSTOM_ADD_TREASURE, [this] { OnAddTreasure(); });
    OnCommandId(IDC_CUSTOM_VIEW_INFO, [this] { OnViewInfo(); });
    OnControlNotify(IDC_CUSTOM_LIST, LBN_SELCHANGE, [this] { OnSelchangeList(); });
    // The list box does not know the store; this callback lends it the dialog's way from a line to
    // a path.
    m_listMonsters.m_listedPathOfLine = [this](int line) { return ListedPathOfLine(line); };
    OnMessage(kConvertMessage, [this](WPARAM, LPARAM) {
        ConvertMonster();
        m_listMonsters.SetFocus();
        return LRESULT(0);
    });
}

void CCustomMonsterListDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_CUSTOM_LIST, m_listMonsters);
    DDX_Text(dx, IDC_MONSTER_FIELD, m_strTreasure);
}

// Sets the dialog up whenever it is shown. m_bPickTreasure has to be set by then, as it is read
// here to choose the buttons.
void CCustomMonsterListDlg::OnShowWindow(BOOL show, UINT status) {
    CDialog::OnShowWindow(show, status);
    if (!show)
        return;
    CenterWindow(GetDesktopWindow());
    // The editor of the convert form opens once this dialog is on the screen.
    if (m_bConvert)
        PostMessage(kConvertMessage);
    // The message above is posted, not sent, so this handler goes on to fill the list before the
    // editor opens.
    FillList();
    // Selecting a line from code sends no LBN_SELCHANGE, so the handler is called by hand. Without
    // it the commands FillList switched off would stay off.
    if (m_listMonsters.GetCount() > 0) {
        m_listMonsters.SetCurSel(0);
        OnSelchangeList();
    }
    m_listMonsters.SetFocus();
    if (m_bPickTreasure) {
        GetDlgItem(IDC_CUSTOM_NEW)->ShowWindow(SW_HIDE);
        GetDlgItem(IDC_CUSTOM_EDIT)->ShowWindow(SW_HIDE);
        GetDlgItem(IDC_CUSTOM_DELETE)->ShowWindow(SW_HIDE);
        GetDlgItem(IDC_CUSTOM_ADD_TREASURE)->ShowWindow(SW_SHOW);
        GetDlgItem(IDC_MONSTER_FIELD)->ShowWindow(SW_SHOW);
    }
}

// Filling again replaces the entries behind the lines: an entry pointer taken earlier must not be
// used afterwards, hence the copies made by the callers.
void CCustomMonsterListDlg::FillList() {
    m_lines.Fill(*m_pMonDoc->GetFileList());
    EnableLineCommands(FALSE);
}

void CCustomMonsterListDlg::EnableLineCommands(BOOL enable) {
    // The treasure-pick form shows Add Treasure in place of Edit and Delete.
    const UINT commands[] = {IDC_CUSTOM_EDIT, IDC_CUSTOM_DELETE, IDC_CUSTOM_ADD_TREASURE,
                             IDC_CUSTOM_VIEW_INFO};
    for (UINT id : commands)
        GetDlgItem(static_cast<int>(id))->EnableWindow(enable);
}

void CCustomMonsterListDlg::OnSelchangeList() {
    EnableLineCommands(m_lines.Selected() ? TRUE : FALSE);
}

CString CCustomMonsterListDlg::ListedPathOfLine(int line) {
    const records::ListedEntry* entry = m_lines.At(line);
    if (!entry)
        return CString();
    // A copy: filling the list again replaces the lines' entries.
    const records::ListedEntry listed = *entry;
    return records::ListedPath(*m_pMonDoc->GetFileList(), listed, [this] { FillList(); });
}

void CCustomMonsterListDlg::ShowStored(const records::ListedEntry& entry) {
    m_lines.Show(*m_pMonDoc->GetFileList(), entry);
    m_listMonsters.SetFocus();
}

// The editor lives outside the loop, so what the user typed is still there when it opens again
// after a failed save. AddMonster's empty result means not stored.
void CCustomMonsterListDlg::OnNew() {
    CMonsterEditorDlg editor(nullptr);
    CString name;
    // A failed save has said why; the editor comes back over the monster.
    if (m_lines.EditUntilStored(
            *m_pMonDoc->GetFileList(), [&] { return editor.DoModal() == IDOK; },
            [&] {
                name = editor.GetMonster()->GetName();
                m_pMonDoc->m_mon.CopyFrom(*editor.GetMonster());
                return !monsters::AddMonster(*m_pMonDoc, *m_pMonDoc->GetFileList(), name).IsEmpty();
            }))
        ShowStored(records::LineOf(*m_pMonDoc, name));
}

// Passes a copy, because EditMonster may fill the list again and the pointer leads into the old
// lines.
void CCustomMonsterListDlg::OnEdit() {
    if (const records::ListedEntry* entry = m_lines.Selected())
        EditMonster(records::ListedEntry(*entry));
}

void CCustomMonsterListDlg::EditMonster(const records::ListedEntry& listed) {
    CFileList& store = *m_pMonDoc->GetFileList();
    const CString path = records::ListedPath(store, listed, [this] { FillList(); });
    // A file that cannot be read has said so, naming it.
    if (path.IsEmpty() || !m_pMonDoc->LoadEntry(listed.name, path))
        return;
    // This constructor does not turn on the check of an unchanged name, so a monster may keep its
    // own. The editor writes straight into m_pMonDoc->m_mon; listed.name still holds the old name
    // that SaveMonster needs after a renaming.
    CMonsterEditorDlg editor(&m_pMonDoc->m_mon, 0, this);
    if (!m_lines.EditUntilStored(
            store, [&] { return editor.DoModal() == IDOK; },
            [&] {
                return !monsters::SaveMonster(*m_pMonDoc, store, listed.name,
                                              m_pMonDoc->m_mon.GetName())
                            .IsEmpty();
            }))
        return;
    m_lines.Show(store, records::LineOf(*m_pMonDoc, m_pMonDoc->m_mon.GetName()));
}

// The path is looked up before the question, so the user is not asked about an entry that is no
// longer listed. MB_DEFBUTTON2 makes No the default answer.
void CCustomMonsterListDlg::OnDelete() {
    const int selected = m_listMonsters.GetCurSel();
    const records::ListedEntry* entry = m_lines.At(selected);
    if (!entry)
        return;
    const records::ListedEntry listed = *entry;
    CFileList& store = *m_pMonDoc->GetFileList();
    const CString path = records::ListedPath(store, listed, [this] { FillList(); });
    if (path.IsEmpty())
        return;
    if (VyxMessageBox("Are you sure you wish to delete the highlighted monster?", "Confirm Delete",
                      MB_YESNO | MB_DEFBUTTON2) != IDYES)
        return;
    // An index that could not be saved keeps the entry, its file and its line.
    if (!records::DeleteRecord(store, listed, [this] { FillList(); }))
        return;
    m_lines.Remove(selected);
    m_listMonsters.SetFocus();
}

// The editor works on m_pMonster and the document gets a fresh copy at each attempt, so the user's
// changes outlast a failed one. This constructor also checks an unchanged name, so the copy cannot
// keep a name the catalogue already uses.
void CCustomMonsterListDlg::ConvertMonster() {
    CMonsterEditorDlg editor(m_pMonster.get(), this);
    CFileList& store = *m_pMonDoc->GetFileList();
    CString name;
    // A refused name or a failed save has said why, and the list shows the
    // monster that refused it; the editor comes back over the converted
    // monster as the user left it.
    if (m_lines.EditUntilStored(
            store, [&] { return editor.DoModal() == IDOK; },
            [&] {
                name = m_pMonster->GetName();
                m_pMonDoc->m_mon.CopyFrom(*m_pMonster);
                return !monsters::AddMonster(*m_pMonDoc, store, name).IsEmpty();
            }))
        ShowStored(records::LineOf(*m_pMonDoc, name));
}

void CCustomMonsterListDlg::OnAddTreasure() {
    const int selected = m_listMonsters.GetCurSel();
    const records::ListedEntry* entry = m_lines.At(selected);
    if (!entry)
        return;
    // Copied before ListedPathOfLine, which may fill the list again and leave entry pointing at
    // nothing.
    const CString name = entry->name;
    const CString path = ListedPathOfLine(selected);
    if (path.IsEmpty() || !m_pMonDoc->LoadEntry(name, path))
        return;
    // Adds to the totals of earlier picks: a monster with 2 under a letter, picked twice, brings
    // 4.
    for (int i = 0; i < 26; ++i)
        m_nTreasure[i] += m_pMonDoc->m_mon.m_nTreasure[i];
    BuildTreasureText();
    UpdateData(FALSE);
}

void CCustomMonsterListDlg::BuildTreasureText() {
    m_strTreasure = monsters::TreasureLettersText(m_nTreasure);
}

// With no line selected a negative number goes through, and LaunchViewerOfLine ignores it.
void CCustomMonsterListDlg::OnViewInfo() {
    m_listMonsters.LaunchViewerOfLine(m_listMonsters.GetCurSel());
}

void CCustomMonsterListDlg::OnRButtonDown(UINT flags, CPoint point) {
    WinHelp(this, "PHELP.HLP", HELP_CONTEXTPOPUP, static_cast<DWORD_PTR>(kHelpCustomMonsters));
    CDialog::OnRButtonDown(flags, point);
}
