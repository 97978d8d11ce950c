/*
 * Lets the user pick a table from two lists, asks for details where needed, and shows the rolled
 * result in a matching window. A double click or the Roll button reaches RunSelected, which turns
 * the selected row into a member procedure; that goes on through RunProcedure, Ask and ShowResult.
 * List row, Procedures entry and the index given to RunProcedure must agree, since position alone
 * links them. The pickers' answers stay in this window's members from one run to the next.
 */
#include "dice/roll_tables_dialog.h"

#include "dice/region_help.h"
#include "dice/reseed.h"
#include "dice/result_dialogs.h"
#include "dice/table_pickers.h"
#include "dice/treasure_link.h"
#include "platform/core/message_box.h"

#include <memory>

namespace {

// Neither list has LBS_SORT, so AddString keeps the order of filling, on which the row index
// depends; LBS_NOTIFY makes the lists send the clicks handled below. The Close and Roll buttons
// lack WS_VISIBLE: OnShowWindow creates the bitmap buttons seen in their place, with the same
// command ids.
vyx::DialogTemplateRegistrar rollTablesTemplate(
    {IDD_ROLL_TABLES,
     "Roll Tables",
     0,
     0,
     517,
     302,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
     "MS Sans Serif",
     8,
     {
         {IDC_STATIC, "STATIC", "Valdricon Tables", 104, 14, 100, 9, WS_CHILD},
         {static_cast<int>(IDC_PLAYER_TABLES), "LISTBOX", "", 104, 26, 290, 80,
          WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY |
              LBS_NOINTEGRALHEIGHT},
         {IDC_STATIC, "STATIC", "Ostrelan Tables", 104, 142, 100, 9, WS_CHILD},
         {static_cast<int>(IDC_MASTER_TABLES), "LISTBOX", "", 104, 154, 290, 123,
          WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY |
              LBS_NOINTEGRALHEIGHT},
         {IDCANCEL, "BUTTON", "Close", 450, 280, 16, 16, WS_CHILD | BS_OWNERDRAW},
         {static_cast<int>(IDC_ROLL_TABLE), "BUTTON", "Roll", 312, 280, 16, 16,
          WS_CHILD | BS_OWNERDRAW},
     }});

} // namespace

CRollTablesDlg::CRollTablesDlg(CWnd* pParent)
    : CBitmapDialog(IDD_ROLL_TABLES, "RollTabl.BMP", pParent) {
    m_strScriptPath += "Table.spt";
    for (const char* sound : {"Final71.WAV", "Final72.WAV", "Final73.WAV"})
        m_saSounds.Add(m_strWizardFolder + sound);
    // These figures are pixels, while the template above uses dialog units; moving a button or
    // list in OnShowWindow means changing its region here too.
    m_helpRegions.Add(1310, 226, 215, 506, 248);
    m_helpRegions.Add(1309, 236, 1, 487, 38);
    m_helpRegions.Add(999116, 1, 486, 132, 526);
    m_helpRegions.Add(1721, 684, 486, 784, 526);
    m_helpRegions.Add(999005, 465, 482, 577, 529);

    // A double click runs its own list directly, without OnRoll's look at both selections.
    OnControlNotify(IDC_PLAYER_TABLES, LBN_DBLCLK, [this] { RollPlayerTable(); });
    OnControlNotify(IDC_MASTER_TABLES, LBN_DBLCLK, [this] { RollMasterTable(); });
    // At most one entry of the two lists is selected.
    OnControlNotify(IDC_PLAYER_TABLES, LBN_SELCHANGE, [this] { m_masterList.SetCurSel(-1); });
    OnControlNotify(IDC_MASTER_TABLES, LBN_SELCHANGE, [this] { m_playerList.SetCurSel(-1); });
    OnCommandId(IDC_ROLL_TABLE, [this] { OnRoll(); });
}

void CRollTablesDlg::DoDataExchange(CDataExchange* dx) {
    CBitmapDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_MASTER_TABLES, m_masterList);
    DDX_Control(dx, IDC_PLAYER_TABLES, m_playerList);
}

void CRollTablesDlg::OnShowWindow(BOOL show, UINT status) {
    CBitmapDialog::OnShowWindow(show, status);
    // Runs on hiding as well as on showing, ahead of the early return.
    ReseedFromMilliseconds();
    if (!show) {
        m_playerList.ResetContent();
        m_masterList.ResetContent();
        return;
    }
    m_narratorButton.MoveWindow(20, 495, 24, 24);
    // The window can be shown more than once; a button that already has its handle is not created
    // again.
    if (!m_closeButton.GetSafeHwnd())
        CreateDibButton(m_closeButton, 675, 495, IDCANCEL, vyx::kGemUp, vyx::kGemDown,
                        vyx::kGemAlternate, "CancelBtn");
    if (!m_rollButton.GetSafeHwnd())
        CreateDibButton(m_rollButton, 468, 495, IDC_ROLL_TABLE, vyx::kGemUp, vyx::kGemDown,
                        vyx::kGemAlternate, "OkBtn");
    m_playerList.MoveWindow(156, 42, 435, 130);
    m_masterList.MoveWindow(156, 251, 435, 200);
    FillTableLists();
}

// Calls CDialog's version directly, passing over CBitmapDialog.
void CRollTablesDlg::OnCancel() {
    CDialog::OnCancel();
}

void CRollTablesDlg::OnRButtonDown(UINT flags, CPoint point) {
    OpenRegionHelp(this, m_helpRegions, point);
    CBitmapDialog::OnRButtonDown(flags, point);
}

void CRollTablesDlg::FillTableLists() {
    // Emptied first, so that showing the window again does not double the entries.
    m_playerList.ResetContent();
    m_masterList.ResetContent();
    for (const char* entry : RollTableEntries(RollList::Player))
        m_playerList.AddString(entry);
    for (const char* entry : RollTableEntries(RollList::Master))
        m_masterList.AddString(entry);
}

const std::vector<CRollTablesDlg::Procedure>& CRollTablesDlg::Procedures(RollList list) {
    using D = CRollTablesDlg;
    // Built once, at the first call. The ninth player entry, for example, is RollPlayer61, which
    // passes index 8; a new table needs the same place here, in RollTableEntries and in
    // RollProcedures.
    static const std::vector<Procedure> player = {
        &D::RollPlayer10, &D::RollPlayer11, &D::RollPlayer16, &D::RollPlayer19, &D::RollPlayer31,
        &D::RollPlayer36, &D::RollPlayer43, &D::RollPlayer58, &D::RollPlayer61};
    static const std::vector<Procedure> master = {
        &D::RollMaster26,  &D::RollMaster43,  &D::RollMaster47,  &D::RollMaster54,
        &D::RollMaster70,  &D::RollMaster79,  &D::RollMaster84,  &D::RollMaster85,
        &D::RollMaster86,  &D::RollMaster87,  &D::RollMaster88,  &D::RollMaster89,
        &D::RollMaster90,  &D::RollMaster91,  &D::RollMaster92,  &D::RollMaster93,
        &D::RollMaster94,  &D::RollMaster95,  &D::RollMaster96,  &D::RollMaster97,
        &D::RollMaster98,  &D::RollMaster99,  &D::RollMaster100, &D::RollMaster101,
        &D::RollMaster102, &D::RollMaster103, &D::RollMaster104, &D::RollMaster105,
        &D::RollMaster106, &D::RollMaster107, &D::RollMaster108, &D::RollMaster109,
        &D::RollMaster110, &D::RollMaster111, &D::RollMaster112, &D::RollMaster113,
        &D::RollMaster114, &D::RollMaster115, &D::RollMaster116, &D::RollMaster117,
        &D::RollMaster118};
    return list == RollList::Player ? player : master;
}

void CRollTablesDlg::RunSelected(RollList list, CListBox& box) {
    UpdateData(TRUE);
    const int index = box.GetCurSel();
    const auto& procedures = Procedures(list);
    // GetCurSel gives -1 with nothing selected; that, or an index past the procedures, runs
    // nothing.
    if (index >= 0 && index < static_cast<int>(procedures.size()))
        (this->*procedures[static_cast<std::size_t>(index)])();
    UpdateData(FALSE);
}

void CRollTablesDlg::RollPlayerTable() {
    RunSelected(RollList::Player, m_playerList);
}

void CRollTablesDlg::RollMasterTable() {
    RunSelected(RollList::Master, m_masterList);
}

// The selection handlers clear the other list, so at most one of the two tests succeeds; with no
// selection neither does.
void CRollTablesDlg::OnRoll() {
    UpdateData(TRUE);
    if (m_playerList.GetCurSel() >= 0)
        RollPlayerTable();
    if (m_masterList.GetCurSel() >= 0)
        RollMasterTable();
}

void CRollTablesDlg::RunProcedure(RollList list, int index) {
    const RollProcedure& procedure = RollProcedures(list)[static_cast<std::size_t>(index)];
    // The question comes before build, which reads the members holding the answers. Cancel ends
    // the procedure without a result window; PickerKind::None skips the question.
    if (procedure.picker != PickerKind::None && !Ask(procedure.picker))
        return;
    ShowResult(procedure.build({m_nRace, m_nGender, m_nClassGroup, m_nChoice}));
}

bool CRollTablesDlg::Ask(PickerKind picker) {
    std::unique_ptr<CTablePickDlg> dialog;
    switch (picker) {
    case PickerKind::HeightWeight:
        dialog = std::make_unique<CHeightWeightPickDlg>();
        break;
    case PickerKind::Age:
        dialog = std::make_unique<CAgePickDlg>();
        break;
    case PickerKind::Funds:
        dialog = std::make_unique<CFundsPickDlg>();
        break;
    case PickerKind::HorseTraits:
        dialog = std::make_unique<CHorseTraitsPickDlg>();
        break;
    case PickerKind::Traits:
        dialog = std::make_unique<CTraitsPickDlg>();
        break;
    case PickerKind::Weather:
        dialog = std::make_unique<CWeatherPickDlg>();
        break;
    case PickerKind::PunchWrestle:
        dialog = std::make_unique<CPunchWrestlePickDlg>();
        break;
    case PickerKind::AttackAdjust:
        dialog = std::make_unique<CAttackAdjustPickDlg>();
        break;
    case PickerKind::CasterLevel:
        dialog = std::make_unique<CCasterLevelPickDlg>();
        break;
    case PickerKind::TurnLevel:
        dialog = std::make_unique<CTurnLevelPickDlg>();
        break;
    case PickerKind::None:
        return true;
    }
    // The picker must know this window before it opens, as its answers are kept in the members
    // here. Closing it in any way but with OK counts as Cancel.
    dialog->m_pTables = this;
    return dialog->DoModal() == IDOK;
}

namespace {
// The request has to be applied before DoModal, because that call does not return until the user
// closes the window.
template <class Dialog> void RunResult(const RollRequest& request) {
    Dialog dialog;
    ApplyRequest(request, dialog);
    dialog.DoModal();
}
} // namespace

// False also covers a kind outside the enum, so ShowResult would open the treasure generator for
// it.
bool RunRollResultWindow(const RollRequest& request) {
    switch (request.kind) {
    case ResultKind::Result:
        RunResult<CRollResultDlg>(request);
        return true;
    case ResultKind::Comment:
        RunResult<CRollCommentDlg>(request);
        return true;
    case ResultKind::Triple:
        RunResult<CRollTripleDlg>(request);
        return true;
    case ResultKind::Body:
        RunResult<CRollBodyDlg>(request);
        return true;
    case ResultKind::Funds:
        RunResult<CRollFundsDlg>(request);
        return true;
    case ResultKind::Weapon:
        RunResult<CRollWeaponDlg>(request);
        return true;
    case ResultKind::Turn:
        RunResult<CTurnUndeadDlg>(request);
        return true;
    case ResultKind::Treasure:
        return false;
    }
    return false;
}

void CRollTablesDlg::ShowResult(const RollRequest& request) {
    if (!RunRollResultWindow(request))
        RunTreasureGenerator();
}
