/*
 * Runs the treasure window on top of m_engine, which does the rolling and holds the result.
 * DoDataExchange binds the engine's totals directly to the controls, so a handler reads the
 * controls first, then changes the engine, then writes them back. A letter button goes through
 * OnType to GenerateOne, which rolls and lets RefreshResult reload the three lists from the
 * engine's record. Rolling by monster repeats that path for many letters and holds the list
 * refresh back until the end.
 */
#include "treasure/treasure_dlg.h"

#include "dice/region_help.h"
#include "monsters/dialogs/monsters_dlg.h"
#include "platform/core/datetime.h"
#include "platform/core/message_box.h"
#include "platform/core/random.h"
#include "platform/core/time_of_day.h"
#include "platform/ui/app.h"
#include "records/data_store.h"
#include "treasure/custom_items_dlg.h"
#include "treasure/engine/built_in_texts.h"
#include "treasure/engine/magic_item_line.h"
#include "treasure/treasure_print_view.h"

#include <string>

namespace {

// Where a control stands once the window is set up: id, x, y, width, height in pixels.
struct Placement {
    UINT id;
    int x, y, width, height;
};
// These pixel positions replace the rough ones of the template when the window opens. The ids must
// match items made in MakeTemplate; an id without a control is passed over.
constexpr Placement kPlacements[] = {
    {2062, 111, 18, 60, 23},
    {2061, 111, 57, 60, 23},
    {1814, 111, 96, 60, 23},
    {2011, 111, 135, 60, 23},
    {2068, 380, 35, 50, 23},
    {2070, 380, 75, 50, 23},
    {1353, 380, 115, 50, 23},
    {IDC_ACCUMULATE_ROLLS, 453, 33, 12, 13},
    {IDC_LETTER_SUMMARY, 450, 81, 171, 82},
    {IDC_ADD_CUSTOM_ITEM, 662, 180, 120, 23},
    {IDC_ART_LIST, 11, 250, 330, 93},
    {IDC_GEM_LIST, 375, 250, 398, 93},
    {IDC_MAGIC_LIST, 11, 390, 762, 107},
};

const char* const kLetterCaptions[26] = {"&A", "&B", "&C", "&D", "&E", "&F", "&G", "&H", "&I",
                                         "&J", "&K", "&L", "&M", "&N", "&O", "&P", "&Q", "&R",
                                         "&S", "&T", "&U", "&V", "&W", "&X", "&Y", "&Z"};
const char* const kRowCaptions[20] = {"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10",
                                      "11", "12", "13", "14", "15", "16", "17", "18", "19", "20"};

// The template: the controls the window moves into place are laid out
// roughly; the ones it leaves (hidden roll fields, the table list and its
// row buttons, two inert buttons) stand right of the picture, unseen.
DialogTemplate MakeTemplate() {
    DialogTemplate dialog{IDD_TREASURE,
                          "Treasure",
                          0,
                          0,
                          534,
                          366,
                          WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                          "MS Sans Serif",
                          8,
                          {}};
    constexpr DWORD kTotal = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_READONLY;
    for (int id : {2062, 2061, 1814, 2011, 2068, 2070, 1353})
        dialog.items.push_back({id, "EDIT", "", 74, 12, 40, 14, kTotal});
    dialog.items.push_back({static_cast<int>(IDC_ACCUMULATE_ROLLS), "BUTTON", "Accumulate Rolls",
                            302, 22, 8, 8, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX});
    dialog.items.push_back({static_cast<int>(IDC_LETTER_SUMMARY), "EDIT", "", 300, 50, 114, 50,
                            kTotal | ES_MULTILINE});
    // The letter buttons take consecutive ids from IDC_TYPE_A. The constructor and OnInitDialog
    // count through the same run, so no other control may use an id inside it.
    for (int i = 0; i < 26; ++i)
        dialog.items.push_back({static_cast<int>(IDC_TYPE_A) + i, "BUTTON", kLetterCaptions[i],
                                9 + 16 * i, 110, 16, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP});
    constexpr DWORD kList = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP;
    dialog.items.push_back(
        {static_cast<int>(IDC_ART_LIST), "LISTBOX", "", 7, 154, 220, 57, kList | LBS_SORT});
    dialog.items.push_back(
        {static_cast<int>(IDC_GEM_LIST), "LISTBOX", "", 250, 154, 265, 57, kList | LBS_SORT});
    // Unlike the art and gem lists, this one is not sorted. RefreshResult attaches values by
    // position, and sorting would pair them with the wrong items.
    dialog.items.push_back(
        {static_cast<int>(IDC_MAGIC_LIST), "LISTBOX", "", 7, 240, 508, 66, kList});
    dialog.items.push_back({static_cast<int>(IDC_ADD_CUSTOM_ITEM), "BUTTON", "Add Custom Item...",
                            441, 110, 80, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP});
    // Right of the picture.
    dialog.items.push_back(
        {1004, "BUTTON", "&Edit Database", 560, 10, 70, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP});
    dialog.items.push_back({1008, "BUTTON", "Create New Tables from CIDs", 560, 28, 110, 14,
                            WS_CHILD | WS_VISIBLE | WS_TABSTOP});
    // Created without the visible style, yet they have to exist, because DoDataExchange binds the
    // four coin rolls to them.
    for (int id = 1000; id <= 1003; ++id)
        dialog.items.push_back(
            {id, "EDIT", "", 560, 46 + 16 * (id - 1000), 40, 14, WS_CHILD | WS_BORDER});
    dialog.items.push_back(
        {static_cast<int>(IDC_TABLE_LIST), "LISTBOX", "", 560, 110, 110, 120, kList | LBS_SORT});
    // Lays the buttons out five to a line. Row 7 lands in the second column of the second line, at
    // 582, 252.
    for (int row = 1; row <= 20; ++row)
        dialog.items.push_back({static_cast<int>(CTreasureDlg::RowButtonId(row)), "BUTTON",
                                kRowCaptions[row - 1], 560 + 22 * ((row - 1) % 5),
                                236 + 16 * ((row - 1) / 5), 20, 14,
                                WS_CHILD | WS_VISIBLE | WS_TABSTOP});
    return dialog;
}

vyx::DialogTemplateRegistrar treasureTemplate(MakeTemplate());

// Seeds from the whole clock, not its milliseconds alone: two dialogs made
// in the same millisecond of different seconds roll different hoards.
void SeedFromClock() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    const auto seconds = static_cast<unsigned int>(CTime::GetCurrentTime().GetTime());
    // The factor of 1000 leaves room for the 0 to 999 milliseconds. The arithmetic is unsigned, so
    // a product too large for the type wraps around in a defined way.
    vyx::SeedRandom(seconds * 1000u + now.wMilliseconds);
}

// Empties the list first, so it ends up holding just these lines. That also drops the data
// attached to the old items, which callers have to set again afterwards.
void Refill(CListBox& list, const CStringArray& lines) {
    list.ResetContent();
    for (int i = 0; i < lines.GetSize(); ++i)
        list.AddString(lines[i]);
}

} // namespace

CTreasureDlg::CTreasureDlg(CWnd* pParent)
    : CBitmapDialog(IDD_TREASURE, "Treasure.BMP", pParent), m_engine(BuiltInTreasureTexts()) {
    m_strScriptPath += "Treasure.spt";
    for (const char* sound : {"Final49.WAV", "Final50.WAV", "Final51.WAV"})
        m_saSounds.Add(m_strWizardFolder + sound);
    SeedFromClock();
    m_engine.OpenSubTables();

    const int regions[18][5] = {
        {999011, 34, 14, 169, 41},    {999012, 34, 54, 169, 81},   {999013, 34, 94, 169, 116},
        {999014, 34, 134, 169, 158},  {999015, 200, 34, 429, 58},  {999016, 200, 71, 429, 102},
        {999017, 200, 111, 429, 137}, {999018, 449, 29, 586, 46},  {999019, 447, 60, 631, 161},
        {999020, 654, 13, 730, 37},   {999021, 654, 43, 730, 68},  {999022, 654, 77, 760, 97},
        {999023, 654, 109, 760, 132}, {999024, 51, 167, 724, 215}, {999025, 7, 217, 130, 246},
        {999026, 365, 216, 447, 243}, {999027, 5, 351, 160, 383},  {999116, 16, 506, 116, 534},
    };
    for (const auto& r : regions)
        AddHelpRegion(r[0], r[1], r[2], r[3], r[4]);

    // The letter is captured by value, because the handler runs long after the loop variable is
    // gone. The numbers passed on count from 1.
    for (int letter = 1; letter <= CTreasureEngine::kLetters; ++letter)
        OnCommandId(IDC_TYPE_A + static_cast<UINT>(letter - 1), [this, letter] { OnType(letter); });
    OnCommandId(IDC_HOARD_CLEAR, [this] { OnClear(); });
    OnCommandId(IDC_HOARD_BY_MONSTER, [this] { RollByMonster(); });
    OnCommandId(IDC_HOARD_PRINT, [this] { OnPrint(); });
    OnCommandId(IDC_ADD_CUSTOM_ITEM, [this] { OnAddCustomItem(); });
    // The row buttons force a row only for the length of their own press.
    for (int row = 1; row <= 20; ++row)
        OnCommandId(RowButtonId(row), [this, row] {
            m_engine.m_forcedRow = row;
            m_engine.m_forcedRow = 0;
        });
}

// Binds controls straight to members of the engine, with no copies in between. Reading the
// controls therefore overwrites the engine's totals with what the fields show, and any change to
// the totals stays unseen until UpdateData(FALSE).
void CTreasureDlg::DoDataExchange(CDataExchange* dx) {
    CBitmapDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_TABLE_LIST, m_tableList);
    DDX_Control(dx, IDC_ART_LIST, m_artList);
    DDX_Control(dx, IDC_MAGIC_LIST, m_magicList);
    DDX_Control(dx, IDC_GEM_LIST, m_gemList);
    DDX_Text(dx, 1814, m_engine.m_silverTotal);
    DDX_Text(dx, 2068, m_engine.m_artTotal);
    DDX_Text(dx, 2061, m_engine.m_goldTotal);
    DDX_Text(dx, 2011, m_engine.m_copperTotal);
    DDX_Text(dx, 2070, m_engine.m_gemTotal);
    DDX_Text(dx, 1353, m_engine.m_magicXPTotal);
    DDX_Text(dx, 2062, m_engine.m_platinumTotal);
    DDX_Check(dx, IDC_ACCUMULATE_ROLLS, m_accumulate);
    DDX_Text(dx, 1001, m_engine.m_silverRoll);
    DDX_Text(dx, 1002, m_engine.m_goldRoll);
    DDX_Text(dx, 1000, m_engine.m_copperRoll);
    DDX_Text(dx, 1003, m_engine.m_platinumRoll);
    DDX_Text(dx, IDC_LETTER_SUMMARY, m_engine.m_letterSummary);
}

BOOL CTreasureDlg::OnInitDialog() {
    // The base class goes first: the list members used below are attached to their controls by the
    // data exchange of the initialisation.
    CBitmapDialog::OnInitDialog();
    m_narratorButton.MoveWindow(29, 508, 24, 24);
    const std::pair<CDibButton*, CPoint> buttons[] = {{&m_btnOK, CPoint(655, 13)},
                                                      {&m_btnPrint, CPoint(655, 44)},
                                                      {&m_btnByMonster, CPoint(655, 75)},
                                                      {&m_btnClear, CPoint(655, 105)}};
    // Paired with the buttons above by position, so both arrays need the same order and length.
    const UINT ids[] = {IDOK, IDC_HOARD_PRINT, IDC_HOARD_BY_MONSTER, IDC_HOARD_CLEAR};
    for (std::size_t i = 0; i < std::size(buttons); ++i)
        CreateDibButton(*buttons[i].first, buttons[i].second.x, buttons[i].second.y, ids[i],
                        vyx::kGemUp, vyx::kGemDown, vyx::kGemAlternate, "");
    for (const Placement& place : kPlacements)
        if (CWnd* control = GetDlgItem(static_cast<int>(place.id)))
            control->MoveWindow(place.x, place.y, place.width, place.height);
    for (int i = 0; i < CTreasureEngine::kLetters; ++i)
        if (CWnd* letter = GetDlgItem(static_cast<int>(IDC_TYPE_A) + i))
            letter->MoveWindow(14 + 24 * i, 180, 24, 23);
    for (int i = 0; i < m_engine.m_tableNames.GetSize(); ++i)
        m_tableList.AddString(m_engine.m_tableNames[i]);
    // The controls have just been moved, so the whole window is erased and painted at once instead
    // of waiting for the next paint message.
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    return TRUE;
}

void CTreasureDlg::OnRButtonDown(UINT flags, CPoint point) {
    OpenRegionHelp(this, m_helpRegions, point);
    CBitmapDialog::OnRButtonDown(flags, point);
}

void CTreasureDlg::AddHelpRegion(int helpId, int left, int top, int right, int bottom) {
    m_helpRegions.Add(helpId, left, top, right, bottom);
}

void CTreasureDlg::OnType(int typeNumber) {
    m_engine.m_typeNumber = typeNumber;
    GenerateOne();
}

// Reports a failed check to the user, so callers just stop without a message of their own.
BOOL CTreasureDlg::CheckLimits() {
    if (m_engine.CheckLimits())
        return TRUE;
    AfxMessageBox(CTreasureEngine::kLimitsMessage, MB_OK);
    return FALSE;
}

// Makes one roll of the engine's current type. In a letter-count run it leaves the controls alone
// and skips the limit check, doing no more than the roll and the summary. Otherwise it reads the
// controls, rolls and shows the result.
void CTreasureDlg::GenerateOne() {
    if (!m_engine.m_letterCountRun) {
        // Brings in the check box before it is used below. If the limits then fail, the function
        // leaves before anything is rolled or cleared.
        UpdateData(TRUE);
        if (!CheckLimits())
            return;
    }
    // A letter-count run accumulates whatever the check box says, since its many rolls belong to
    // one hoard.
    const bool accumulate = m_accumulate || m_engine.m_letterCountRun;
    if (!accumulate && !m_engine.m_letterCountRun && GetSafeHwnd()) {
        m_gemList.ResetContent();
        m_artList.ResetContent();
        m_magicList.ResetContent();
    }
    m_engine.RollType(m_engine.m_typeNumber, accumulate);
    if (m_engine.m_letterCountRun) {
        m_engine.BuildLetterSummary();
        return;
    }
    // During a roll by monster the lists are left as they are; RollByMonster refreshes them once
    // after its last roll.
    if (!m_rollingByMonster)
        RefreshResult();
    m_engine.BuildLetterSummary();
    UpdateData(FALSE);
}

// Reloads the lists in full from the engine's record, so they are right after a single roll and
// after a series alike. Without a window the lists are skipped, but the record is still
// synchronised.
void CTreasureDlg::RefreshResult() {
    const CTrea& trea = m_engine.m_trea;
    if (GetSafeHwnd()) {
        Refill(m_artList, trea.m_artObjects);
        Refill(m_gemList, trea.m_gems);
        Refill(m_magicList, trea.m_magicItems);
        // Item i of the list belongs to value i of the record, and the loop stops at the shorter
        // of the two. The step through unsigned keeps a negative value to 32 bits when the
        // pointer-sized type is wider.
        for (int i = 0; i < trea.m_magicValues.GetSize() && i < m_magicList.GetCount(); ++i)
            m_magicList.SetItemData(
                i, static_cast<DWORD_PTR>(static_cast<unsigned>(TextToInt(trea.m_magicValues[i]))));
    }
    m_engine.SyncRecord();
}

void CTreasureDlg::OnClear() {
    // The check box keeps what the user ticked since the last roll.
    if (!m_engine.m_letterCountRun && GetSafeHwnd())
        UpdateData(TRUE);
    // The controls have been read by now. Reading them after the clear would put the old totals
    // back into the engine.
    m_engine.Clear();
    if (GetSafeHwnd()) {
        m_artList.ResetContent();
        m_gemList.ResetContent();
        m_magicList.ResetContent();
    }
    if (!m_engine.m_letterCountRun)
        UpdateData(FALSE);
}

void CTreasureDlg::RollByMonster() {
    // The browser adds the letters of every monster picked; whatever its
    // counters hold when it closes is rolled, whatever button closed it.
    CMonstersDlg browser(nullptr);
    // Has to be set before DoModal, so that the browser opens in its picking mode.
    browser.m_bPickTreasure = 1;
    browser.DoModal();
    CWaitCursor wait;
    m_rollingByMonster = 1;
    // The box must be ticked on screen as well as in the member, because GenerateOne starts by
    // reading the controls and would otherwise fetch the old state back. It stays ticked
    // afterwards.
    m_accumulate = 1;
    UpdateData(FALSE);
    // Rolls a letter as often as it was counted. The counters start at 0 for A and OnType at 1, so
    // a count of 2 at index 3 rolls type D, number 4, twice.
    for (int letter = 0; letter < CTreasureEngine::kLetters; ++letter)
        for (int i = 0; i < browser.m_nTreasure[letter]; ++i)
            OnType(letter + 1);
    // Cleared again so that later single rolls refresh the lists themselves; the refresh skipped
    // during the loop follows here.
    m_rollingByMonster = 0;
    RefreshResult();
}

void CTreasureDlg::RollLetterCounts() {
    CWaitCursor wait;
    m_engine.RollLetterCounts();
}

void CTreasureDlg::OnPrint() {
    UpdateData(TRUE);
    // The printout takes its lines and sums from the engine's record, not from the list boxes, so
    // the sorting on screen does not affect it.
    const CTrea& trea = m_engine.m_trea;
    CTreasurePrintView view(trea.m_magicItems, trea.m_artObjects, trea.m_gems, trea.m_copper,
                            trea.m_silver, trea.m_gold, trea.m_platinum, trea.m_artValue,
                            trea.m_gemValue, trea.m_magicXP);
    view.DoPrint();
}

void CTreasureDlg::OnAddCustomItem() {
    // The check box keeps what the user ticked since the last roll.
    UpdateData(TRUE);
    CCustomItemsDlg dialog(nullptr);
    // Cancelling, or confirming with an empty text, leaves the hoard unchanged.
    if (dialog.DoModal() != IDOK || dialog.m_text.IsEmpty())
        return;
    // The item is added at the end of the list and of both record arrays, which keeps their
    // positions in step for the next RefreshResult.
    m_magicList.AddString(dialog.m_text);
    CTrea& trea = m_engine.m_trea;
    trea.m_magicItems.Add(dialog.m_text);
    // A custom item carries no value, but the entry is still needed: without it, the values of
    // later items would slip one place.
    trea.m_magicValues.Add("0");
    trea.m_magicXP += static_cast<int>(dialog.m_xp);
    // The record and the displayed total are kept separately, so both have to grow. An item of 500
    // XP adds 500 to each.
    m_engine.m_magicXPTotal += static_cast<int>(dialog.m_xp);
    UpdateData(FALSE);
}
