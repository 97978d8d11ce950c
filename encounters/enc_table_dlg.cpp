/*
 * Edits one 2-20 encounter table: a monster name per row, the table's name and the filter that
 * decides which monsters are offered. CopyFromTable and CopyToTable move the data between a table
 * and the members, and UpdateData moves it between members and window. Changing the filter
 * rebuilds m_model and the list boxes from it, and both hand picks and the random fill draw on
 * that result. m_nCurrentRow is the row a list pick writes to, while the check boxes mark the row
 * OnUseMonster takes; a roll moves the check mark but not the current row.
 */
#include "encounters/enc_table_dlg.h"

#include "dice/region_help.h"
#include "encounters/encounter_ids.h"
#include "encounters/engine/enc_table.h"
#include "encounters/engine/usr_enc.h"
#include "encounters/filter_dlgs.h"
#include "encounters/gem_buttons.h"
#include "monsters/dialogs/terrain_dlg.h"
#include "platform/core/message_box.h"

#include <algorithm>

using namespace encounters;

namespace {

// The rows' places on the picture: the edits' and the check boxes' tops.
constexpr int kRowEditY[kRowCount] = {31,  55,  80,  104, 128, 153, 178, 202, 226, 250,
                                      275, 299, 323, 348, 373, 397, 421, 445, 470};
// The rows on the picture are not evenly spaced, so both tops are tabulated. Entry i belongs to
// row kFirstRow + i, and a check box sits 6 to 8 pixels below the top of its edit.
constexpr int kRowCheckY[kRowCount] = {37,  62,  88,  111, 135, 159, 184, 208, 232, 257,
                                       283, 306, 330, 354, 379, 403, 427, 452, 478};

DialogTemplate MakeTemplate() {
    DialogTemplate dialog{IDD_ENC_TABLE,
                          "2-20 Monster Encounter Table",
                          0,
                          0,
                          520,
                          280,
                          WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                          "MS Sans Serif",
                          8,
                          {}};
    // The name first: the one control a user types in takes the focus.
    dialog.items.push_back({IDC_TABLE_NAME, "EDIT", "", 290, 10, 180, 12,
                            WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL});
    for (int row = kFirstRow; row <= kLastRow; ++row) {
        // The third row gets y = 10 + 2 * 13 = 36. OnInitDialog later moves the controls to the
        // picture's places.
        const int y = 10 + (row - kFirstRow) * 13;
        dialog.items.push_back({static_cast<int>(TableRowEditId(row)), "EDIT", "", 90, y, 140, 12,
                                WS_CHILD | WS_VISIBLE | WS_BORDER | ES_READONLY | ES_AUTOHSCROLL});
        dialog.items.push_back({static_cast<int>(TableRowCheckId(row)), "BUTTON", "", 240, y, 10,
                                10, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX});
    }
    // The lists share one rectangle, since ShowOnlyList leaves at most one of them visible.
    for (UINT id : kTableListIds)
        dialog.items.push_back({static_cast<int>(id), "LISTBOX", "", 300, 40, 150, 140,
                                WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP |
                                    LBS_SORT | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT});
    return dialog;
}

// Built during static initialisation, before a dialog of this kind is constructed.
vyx::DialogTemplateRegistrar tableTemplate(MakeTemplate());

} // namespace

CEncTableDlg::CEncTableDlg(CWnd* parent) : CBitmapDialog(IDD_ENC_TABLE, "Enc4.bmp", parent) {
    // Each terrain flag starts at 1; CopyFromTable replaces them with the table's own.
    m_nTerrain.fill(1);
    m_strScriptPath += "MonEnc.spt";
    for (const char* sound : {"Final64.WAV", "Final65.WAV", "Final66.WAV"})
        m_saSounds.Add(m_strWizardFolder + sound);
    const int regions[][5] = {
        {999045, 7, 2, 145, 499},     {999046, 343, 9, 424, 26},    {999047, 517, 7, 666, 24},
        {999048, 465, 64, 709, 82},   {999049, 493, 178, 658, 213}, {999050, 8, 502, 124, 527},
        {999051, 398, 382, 534, 409}, {999052, 398, 418, 534, 445}, {999053, 398, 451, 575, 480},
        {999054, 580, 383, 763, 409}, {999055, 580, 418, 763, 444}, {999056, 580, 450, 763, 479},
        {999057, 601, 502, 661, 529}, {999058, 680, 502, 763, 529}};
    for (const auto& r : regions)
        AddHotRegion(r[0], r[1], r[2], r[3], r[4]);
    for (int row = kFirstRow; row <= kLastRow; ++row) {
        // The row is captured by value because the handler runs long after the loop variable is
        // gone. The edits are read-only, so focus on one serves to choose its row.
        OnControlNotify(TableRowEditId(row), EN_SETFOCUS, [this, row] { SelectRow(row); });
        OnCommandId(TableRowCheckId(row), [this, row] { SelectRow(row); });
    }
    for (int list = 0; list < kTableListCount; ++list) {
        OnControlNotify(kTableListIds[list], LBN_SELCHANGE, [this, list] { OnPickFromList(list); });
        OnControlNotify(kTableListIds[list], LBN_DBLCLK, [this, list] { OnPickFromList(list); });
    }
    // SelectRow writes the members to the window without reading first. The old control loses
    // focus before the new one gains it, so a typed name is already in m_strTableName by then and
    // is not overwritten.
    OnControlNotify(IDC_TABLE_NAME, EN_KILLFOCUS, [this] { UpdateData(TRUE); });
    OnCommandId(IDC_TABLE_FILL, [this] { OnFillTable(); });
    OnCommandId(IDC_TABLE_ROLL, [this] { OnRoll(); });
    OnCommandId(IDC_TABLE_USE_MONSTER, [this] { OnUseMonster(); });
    OnCommandId(IDC_TABLE_HIT_DICE, [this] { OnHitDice(); });
    OnCommandId(IDC_TABLE_TERRAIN, [this] { OnTerrain(); });
    OnCommandId(IDC_TABLE_ACTIVITY, [this] { OnActivity(); });
}

CEncTableDlg::~CEncTableDlg() = default;

void CEncTableDlg::AddHotRegion(int topic, int left, int top, int right, int bottom) {
    m_helpRegions.Add(topic, left, top, right, bottom);
}

// The two terrain arrays must have the same length: this copy and the one in CopyToTable each run
// over the whole source without checking the target.
void CEncTableDlg::CopyFromTable(const CEncTbl& table) {
    m_strTableName = table.GetName();
    for (int row = kFirstRow; row <= kLastRow; ++row)
        Row(row) = table.GetRoll(row);
    m_nActivity = table.m_nActivity;
    m_nHitDiceMin = table.m_nMinHitDice;
    m_nHitDiceMax = table.m_nMaxHitDice;
    std::copy(table.m_terrain.begin(), table.m_terrain.end(), m_nTerrain.begin());
}

// The rows are indexed directly here: row r is stored at r - kFirstRow, so the first row is
// element 0.
void CEncTableDlg::CopyToTable(CEncTbl& table) const {
    table.SetName(m_strTableName);
    for (int row = kFirstRow; row <= kLastRow; ++row)
        table.SetRoll(row, m_strRow[static_cast<std::size_t>(row - kFirstRow)]);
    table.m_nActivity = m_nActivity;
    table.m_nMinHitDice = m_nHitDiceMin;
    table.m_nMaxHitDice = m_nHitDiceMax;
    std::copy(m_nTerrain.begin(), m_nTerrain.end(), table.m_terrain.begin());
}

void CEncTableDlg::DoDataExchange(CDataExchange* dx) {
    CBitmapDialog::DoDataExchange(dx);
    for (int list = 0; list < kTableListCount; ++list)
        DDX_Control(dx, static_cast<int>(kTableListIds[list]),
                    m_lists[static_cast<std::size_t>(list)]);
    for (int row = kFirstRow; row <= kLastRow; ++row) {
        DDX_Text(dx, static_cast<int>(TableRowEditId(row)), Row(row));
        DDX_Check(dx, static_cast<int>(TableRowCheckId(row)), RowCheck(row));
    }
    DDX_Text(dx, IDC_TABLE_NAME, m_strTableName);
}

BOOL CEncTableDlg::OnInitDialog() {
    // Must come first, as it attaches m_lists through DoDataExchange; the lists are moved and
    // hidden below.
    CBitmapDialog::OnInitDialog();
    m_narratorButton.MoveWindow(16, 502, 24, 24);
    const struct {
        CDibButton* button;
        UINT id;
        const char* caption;
        int x, y;
    } buttons[] = {
        {&m_btnOK, IDOK, "", 603, 503},
        {&m_btnCancel, IDCANCEL, "", 682, 503},
        {&m_btnHitDice, IDC_TABLE_HIT_DICE, "&H", 400, 384},
        {&m_btnTerrain, IDC_TABLE_TERRAIN, "&R", 400, 419},
        {&m_btnActivity, IDC_TABLE_ACTIVITY, "&A", 400, 452},
        {&m_btnFill, IDC_TABLE_FILL, "&T", 583, 384},
        {&m_btnRoll, IDC_TABLE_ROLL, "&E", 583, 419},
        {&m_btnUse, IDC_TABLE_USE_MONSTER, "&G", 583, 452},
    };
    for (const auto& b : buttons)
        CreateGem(*this, *b.button, b.x, b.y, b.id, b.caption);
    for (int row = kFirstRow; row <= kLastRow; ++row) {
        const auto i = static_cast<std::size_t>(row - kFirstRow);
        GetDlgItem(static_cast<int>(TableRowEditId(row)))->MoveWindow(146, kRowEditY[i], 215, 23);
        GetDlgItem(static_cast<int>(TableRowCheckId(row)))->MoveWindow(371, kRowCheckY[i], 12, 16);
    }
    GetDlgItem(IDC_TABLE_NAME)->MoveWindow(443, 26, 282, 23);
    for (CListBox& list : m_lists)
        list.MoveWindow(467, 83, 237, 276);
    // Once from the whole clock: tables opened in one second still differ.
    SeedEncounterRandom();
    m_strChosenMonster.Empty();
    // A fresh blink state, so that one left over from an earlier run of the same object does not
    // block Roll.
    m_blink = CRowBlink();
    // No list is shown until a row is chosen, because the row decides which list applies.
    for (CListBox& list : m_lists)
        list.ShowWindow(SW_HIDE);
    RefillLists();
    UpdateData(FALSE);
    GetDlgItem(IDC_TABLE_NAME)->SetFocus();
    // FALSE tells the framework that the focus has been set here; TRUE would let it choose the
    // control itself.
    return FALSE;
}

CTableFilter CEncTableDlg::Filter() const {
    CTableFilter filter;
    filter.activity = m_nActivity;
    filter.minHitDice = m_nHitDiceMin;
    filter.maxHitDice = m_nHitDiceMax;
    filter.terrain = m_nTerrain;
    return filter;
}

// Rows already filled are not touched, so a name chosen under the old filter stays although the
// new lists may lack it. The boxes sort their lines, so a line's position need not match its place
// in m_model.
void CEncTableDlg::RefillLists() {
    RefillTableLists(m_freq, Filter(), m_model);
    for (int list = 0; list < kTableListCount; ++list) {
        CListBox& box = m_lists[static_cast<std::size_t>(list)];
        box.ResetContent();
        for (const CString& name : m_model.List(list))
            box.AddString(name);
    }
}

void CEncTableDlg::ShowOnlyList(int shown) {
    for (int list = 0; list < kTableListCount; ++list) {
        CListBox& box = m_lists[static_cast<std::size_t>(list)];
        box.ShowWindow(list == shown ? SW_SHOW : SW_HIDE);
        // The highlight from the previous row is dropped. SetCurSel sends no LBN_SELCHANGE, so
        // this does not write to the current row.
        if (list == shown)
            box.SetCurSel(-1);
    }
}

// Changes the members alone; the window follows at the next UpdateData(FALSE). A number outside
// the rows, such as 0, clears every check.
void CEncTableDlg::CheckOnly(int row) {
    for (int r = kFirstRow; r <= kLastRow; ++r)
        RowCheck(r) = r == row ? 1 : 0;
}

void CEncTableDlg::SelectRow(int row) {
    // Set first so that the next list pick lands in this row.
    m_nCurrentRow = row;
    CheckOnly(row);
    ShowOnlyList(RarityListOfRow(row));
    UpdateData(FALSE);
}

// Reading the window first keeps the name as typed when everything is written back at the end.
// Nothing happens until a row has been chosen, as m_nCurrentRow is then still below kFirstRow.
void CEncTableDlg::OnPickFromList(int list) {
    UpdateData(TRUE);
    CListBox& box = m_lists[static_cast<std::size_t>(list)];
    const int selected = box.GetCurSel();
    if (selected < 0 || m_nCurrentRow < kFirstRow)
        return;
    box.GetText(selected, Row(m_nCurrentRow));
    UpdateData(FALSE);
}

void CEncTableDlg::OnFillTable() {
    UpdateData(TRUE);
    CheckOnly(0);
    // Draws from m_model, not from the list boxes, so it needs no visible list. Rows filled by
    // hand are passed in the same array as the rest.
    if (!FillTableRowsAtRandom(m_model, m_strRow)) {
        VyxMessageBox(kEmptyLists, "Error!", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    UpdateData(FALSE);
}

void CEncTableDlg::OnRoll() {
    UpdateData(TRUE);
    Roll();
    UpdateData(FALSE);
}

void CEncTableDlg::Roll() {
    // A new roll while the old one blinks would change m_nRolledRow under OnTimer, which could
    // leave the old row's edit hidden for good.
    if (m_blink.Running())
        return;
    m_nRolledRow = RollTableDice();
    CheckOnly(m_nRolledRow);
    // Ticks every 100 milliseconds; OnTimer does the blinking and ends it.
    SetTimer(kBlinkTimer, 100);
}

void CEncTableDlg::OnTimer(UINT_PTR id) {
    if (id != kBlinkTimer) {
        CBitmapDialog::OnTimer(id);
        return;
    }
    CWnd* edit = GetDlgItem(static_cast<int>(TableRowEditId(m_nRolledRow)));
    // Tick advances the blink by one step, so it must be called exactly once per timer message.
    const CRowBlink::Step step = m_blink.Tick();
    if (step == CRowBlink::kHide) {
        edit->ShowWindow(SW_HIDE);
        return;
    }
    // Both remaining steps show the edit, so the blink ends with the row visible; UpdateData also
    // puts the check mark set by Roll on the window.
    edit->ShowWindow(SW_SHOW);
    UpdateData(FALSE);
    if (step == CRowBlink::kShowAndStop)
        KillTimer(kBlinkTimer);
}

// Takes the topmost checked row. It closes through OnOK, so the table needs a name here too, and
// without one the window stays open.
void CEncTableDlg::OnUseMonster() {
    if (!UpdateData(TRUE))
        return;
    for (int row = kFirstRow; row <= kLastRow; ++row) {
        if (RowCheck(row)) {
            m_strChosenMonster = Row(row);
            OnOK();
            return;
        }
    }
    VyxMessageBox(kNoMonster, "No Monster Selected", MB_OK);
}

// Leaves the result in the members and writes to no table; CopyToTable is the separate step that
// does so.
void CEncTableDlg::OnOK() {
    if (!UpdateData(TRUE))
        return;
    if (m_strTableName.IsEmpty()) {
        VyxMessageBox(kNoName, "Error - No Name Entered.", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    EndDialog(IDOK);
}

void CEncTableDlg::OnHitDice() {
    CHitDiceRangeDlg dialog(this);
    dialog.m_nMin = m_nHitDiceMin;
    dialog.m_nMax = m_nHitDiceMax;
    if (dialog.DoModal() != IDOK)
        return;
    // Compared before the assignments below, which would make both sides equal. Going from 1-5 to
    // 1-8 differs in the maximum alone and still refills the lists.
    const bool changed = dialog.m_nMin != m_nHitDiceMin || dialog.m_nMax != m_nHitDiceMax;
    m_nHitDiceMin = dialog.m_nMin;
    m_nHitDiceMax = dialog.m_nMax;
    if (changed) {
        RefillLists();
        UpdateData(FALSE);
    }
}

void CEncTableDlg::OnTerrain() {
    UpdateData(TRUE);
    CTerrainDlg dialog(this);
    // m_nFlags must be as long as m_nTerrain, since the flags are copied out whole and back whole.
    // Cancel returns before the second copy and so leaves the filter alone.
    std::copy(m_nTerrain.begin(), m_nTerrain.end(), std::begin(dialog.m_nFlags));
    if (dialog.DoModal() != IDOK)
        return;
    std::copy(std::begin(dialog.m_nFlags), std::end(dialog.m_nFlags), m_nTerrain.begin());
    // Unlike the hit dice and activity filters, OK refills the lists here even when no flag
    // changed.
    RefillLists();
    UpdateData(FALSE);
}

void CEncTableDlg::OnActivity() {
    CActivityCycleDlg dialog(this);
    dialog.m_nActivity = m_nActivity;
    if (dialog.DoModal() != IDOK)
        return;
    // Refilling empties and rebuilds the boxes, dropping a highlighted line, so it is skipped when
    // the activity is the same.
    if (dialog.m_nActivity != m_nActivity) {
        m_nActivity = dialog.m_nActivity;
        RefillLists();
        UpdateData(FALSE);
    }
}

void CEncTableDlg::OnRButtonDown(UINT flags, CPoint point) {
    // The click position is looked up among the regions added in the constructor; the base class
    // then still gets the click.
    OpenRegionHelp(this, m_helpRegions, point);
    CBitmapDialog::OnRButtonDown(flags, point);
}
