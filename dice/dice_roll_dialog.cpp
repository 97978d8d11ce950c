/*
 * Shows the dice roller over a CDiceRollTotals, which holds the numbers and does the arithmetic.
 * Each user action follows one path: ReadFields brings the controls into m_totals, one method of
 * m_totals applies the change, and WriteFields puts the result back. A roll also passes through
 * ShowDigits, which copies the totals to the number displays. The row index 0 to 7 ties everything
 * together: control ids, tick texts, positions, die types and displays all use it.
 */
#include "dice/dice_roll_dialog.h"

#include "dice/dice_roll_layout.h"
#include "dice/region_help.h"
#include "dice/reseed.h"
#include "kit/dialog_placement.h"
#include "kit/my_page.h"
#include "platform/core/message_box.h"

// Each row lists check, count, plus, minus and total, in the order of CDiceRollTotals::kSides. The
// ids do not follow a formula (the sixth row, d12, starts at 1696), so they must be looked up here
// and not computed from the row.
const CDiceRollDlg::RowControls CDiceRollDlg::kRows[CDiceRollTotals::kTypes] = {
    {1000, 1007, 1016, 1024, 1031}, {1001, 1008, 1017, 1025, 1032}, {1002, 1009, 1018, 1026, 1033},
    {1003, 1010, 1019, 1027, 1034}, {1004, 1011, 1020, 1028, 1035}, {1696, 1014, 1038, 1039, 1040},
    {1005, 1012, 1021, 1029, 1036}, {1006, 1013, 1023, 1030, 1037}};

namespace {

// The letter after each ampersand is the tick's access key, and the eight differ: 3, 4, 6, 8, 1,
// D, 2 and 0. The d12 takes its D because 1 and 2 belong to the d10 and the d20.
const char* const kCheckTexts[CDiceRollTotals::kTypes] = {"d&3",  "d&4",  "d&6",  "d&8",
                                                          "d&10", "&d12", "d&20", "d1&00"};

using namespace diceroll;

// The positions here are dialog units and only provisional for the fields, ticks and gems:
// OnShowWindow moves those to the pixel positions of the picture.
DialogTemplate MakeTemplate() {
    DialogTemplate dialog{IDD_DICE_ROLLS,
                          "Thalondar Dice Rolls",
                          0,
                          0,
                          522,
                          368,
                          WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                          "MS Sans Serif",
                          8,
                          {}};
    constexpr DWORD kEdit = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
    for (int i = 0; i < CDiceRollTotals::kTypes; ++i) {
        const auto& row = CDiceRollDlg::kRows[i];
        const int y = 40 + 20 * i;
        // The order of the items is the tab order: count, tick, plus and minus of one row, then
        // the next row.
        dialog.items.push_back({static_cast<int>(row.count), "EDIT", "", 20, y, 40, 12, kEdit});
        dialog.items.push_back({static_cast<int>(row.check), "BUTTON", kCheckTexts[i], 120, y, 40,
                                10, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX});
        dialog.items.push_back({static_cast<int>(row.plus), "EDIT", "", 210, y, 40, 12, kEdit});
        dialog.items.push_back({static_cast<int>(row.minus), "EDIT", "", 290, y, 40, 12, kEdit});
    }
    const char* labels[] = {
        "Select the type of dice that you want to roll by left clicking the check boxes under "
        "Dice Type. To change the Number of Dice or to adjust the number added or subtracted, "
        "left click in the appropriate box and type the new number.",
        "Number of Dice",
        "Dice Type",
        "Number added or subtracted to Dice Roll",
        "Dice Roll Totals",
        "Total of All Dice Rolls:"};
    // Created without WS_VISIBLE, so these texts stay hidden and can share one position.
    for (const char* label : labels)
        dialog.items.push_back({IDC_STATIC, "STATIC", label, 0, 0, 100, 9, WS_CHILD});
    dialog.items.push_back({static_cast<int>(IDC_ROLL_DICE), "BUTTON", "Roll Dice", 30, 330, 16, 16,
                            WS_CHILD | WS_VISIBLE | BS_OWNERDRAW});
    dialog.items.push_back(
        {IDCANCEL, "BUTTON", "&Close", 450, 330, 16, 16, WS_CHILD | WS_VISIBLE | BS_OWNERDRAW});
    return dialog;
}

// Registered during static initialization. MakeTemplate reads kRows, which holds only constants
// and is therefore ready by then.
vyx::DialogTemplateRegistrar diceTemplate(MakeTemplate());

CRect Field(int left, int type) {
    const int top = RowTop(type);
    return CRect(left, top, left + kFieldWidth, top + kFieldHeight);
}

} // namespace

CDiceRollDlg::CDiceRollDlg(CWnd* pParent) : CBitmapDialog(IDD_DICE_ROLLS, "DiRoll.BMP", pParent) {
    m_strScriptPath += "Dice.spt";
    for (const char* sound : {"Final67.WAV", "Final68.WAV", "Final69.WAV", "Final70.WAV"})
        m_saSounds.Add(m_strWizardFolder + sound);
    // Topic first, then left, top, right and bottom in client pixels. The rectangles follow the
    // layout constants and must move with them: 12 to 165 encloses the count column at 40 to 110,
    // and the region starting at 666, 517 holds the Close gem at 674, 518.
    m_helpRegions.Add(999002, 12, 114, 165, 403);
    m_helpRegions.Add(999007, 175, 114, 289, 419);
    m_helpRegions.Add(999001, 309, 97, 549, 419);
    m_helpRegions.Add(999006, 604, 119, 773, 419);
    m_helpRegions.Add(999003, 462, 441, 734, 464);
    m_helpRegions.Add(297, 20, 517, 144, 545);
    m_helpRegions.Add(1, 666, 517, 773, 545);
    m_helpRegions.Add(999004, 84, 427, 220, 477);

    OnCommandId(IDC_ROLL_DICE, [this] { OnRollDice(); });
    for (int i = 0; i < CDiceRollTotals::kTypes; ++i) {
        // The row is captured by value, since the loop variable is gone when the handler runs.
        OnCommandId(kRows[i].check, [this, i] { OnDieTypeClicked(i); });
        // The three number fields of a row share one handler, which needs to know only the row.
        for (UINT field : {kRows[i].count, kRows[i].plus, kRows[i].minus})
            OnControlNotify(field, EN_CHANGE, [this, i] { OnDieFieldChanged(i); });
    }
}

// Moves the rows between controls and m_totals in either direction. Each range check directly
// follows the exchange of its own field, so that a refusal concerns that field. The limits must
// agree with those in KeepAccepted, which repairs the members after a refusal.
void CDiceRollDlg::DoDataExchange(CDataExchange* dx) {
    CBitmapDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_ROLL_DICE, m_rollButton);
    DDX_Control(dx, IDCANCEL, m_closeButton);
    for (int i = 0; i < CDiceRollTotals::kTypes; ++i) {
        CDiceRollTotals::DieType& type = m_totals.m_types[i];
        DDX_Check(dx, kRows[i].check, type.ticked);
        DDX_Text(dx, kRows[i].count, type.count);
        DDV_MinMaxInt(dx, type.count, 0, CDiceRollTotals::kMaxCount);
        DDX_Text(dx, kRows[i].plus, type.plus);
        DDV_MinMaxInt(dx, type.plus, -CDiceRollTotals::kMaxAdjustment,
                      CDiceRollTotals::kMaxAdjustment);
        DDX_Text(dx, kRows[i].minus, type.minus);
        DDV_MinMaxInt(dx, type.minus, -CDiceRollTotals::kMaxAdjustment,
                      CDiceRollTotals::kMaxAdjustment);
    }
}

// Showing places the controls on the picture and creates the number displays; hiding destroys the
// displays, and the next showing makes them again from m_totals.
void CDiceRollDlg::OnShowWindow(BOOL show, UINT status) {
    CBitmapDialog::OnShowWindow(show, status);
    if (!show) {
        for (CDigitButton& digit : m_digits)
            digit.DestroyWindow();
        return;
    }
    m_narratorButton.MoveWindow(kNarratorX, kNarratorY, 24, 24);
    for (CDibButton* button : {&m_closeButton, &m_rollButton}) {
        button->SetUpFace(vyx::kGemUp);
        button->SetDownFace(vyx::kGemDown);
        button->SetAltFace(vyx::kGemGlow);
        button->LoadBitmaps(vyx::kGemUp, vyx::kGemUp);
        button->SizeToContent();
    }
    // The layout stores half positions for the gems: 337, 259 puts Close at 674, 518.
    MoveWindowDoubled(&m_closeButton, kCloseHalfX, kCloseHalfY);
    MoveWindowDoubled(&m_rollButton, kRollHalfX, kRollHalfY);
    for (int i = 0; i < CDiceRollTotals::kTypes; ++i) {
        const std::pair<UINT, int> columns[] = {{kRows[i].count, kCountLeft},
                                                {kRows[i].check, kCheckLeft},
                                                {kRows[i].plus, kPlusLeft},
                                                {kRows[i].minus, kMinusLeft}};
        for (const auto& [id, left] : columns) {
            const CRect field = Field(left, i);
            if (CWnd* control = GetDlgItem(static_cast<int>(id)))
                control->MoveWindow(&field);
        }
    }
    // One pass more than there are die types: index 8 is the display for the total of all.
    for (int i = 0; i <= CDiceRollTotals::kTypes; ++i) {
        // A row's display sits one pixel below the row's top; for the d100, row 7, that is 130 +
        // 36 * 7 + 1 = 383.
        const CPoint at = i < CDiceRollTotals::kTypes ? CPoint(kTotalLeft, RowTop(i) + 1)
                                                      : CPoint(kGrandTotalLeft, kGrandTotalTop);
        // Showing a window that already has its displays must not create them twice.
        if (!m_digits[i].GetSafeHwnd()) {
            // Large digits at the right of the box, legible at a glance.
            m_digits[i].m_glyphSize = 1;
            m_digits[i].m_rightAligned = 1;
            m_digits[i].m_cells = kDigitWidth / kLargeGlyphWidth;
            m_digits[i].Create("", WS_VISIBLE | BS_OWNERDRAW,
                               CRect(at.x, at.y, at.x + kDigitWidth, at.y + kDigitHeight), this,
                               i < CDiceRollTotals::kTypes ? kRows[i].total : IDC_GRAND_TOTAL);
        }
    }
    // Displays just created have no number yet, so they are filled from the current totals.
    ShowDigits();
}

void CDiceRollDlg::OnRButtonDown(UINT flags, CPoint point) {
    OpenRegionHelp(this, m_helpRegions, point);
    CBitmapDialog::OnRButtonDown(flags, point);
}

// The copy is taken before the exchange because a refused number may already be in m_totals when
// UpdateData reports failure. KeepAccepted then puts back the earlier value of whichever fields
// are out of range.
void CDiceRollDlg::ReadFields() {
    const CDiceRollTotals before = m_totals;
    if (!UpdateData(TRUE))
        m_totals.KeepAccepted(before);
}

void CDiceRollDlg::WriteFields() {
    // Setting an edit's text sends EN_CHANGE before UpdateData returns. The flag makes
    // OnDieFieldChanged ignore those messages; without it each write would count as typing, take
    // totals away and write again.
    m_bWriting = true;
    UpdateData(FALSE);
    m_bWriting = false;
}

// The fields are read before the roll so that it uses what the user sees, and written after it so
// that a refused entry is replaced by the value the roll used.
void CDiceRollDlg::OnRollDice() {
    ReseedFromMilliseconds();
    ReadFields();
    m_totals.RollDice();
    ShowDigits();
    WriteFields();
}

void CDiceRollDlg::OnDieTypeClicked(int type) {
    // The box has already changed its own tick when the click arrives, so reading first gives
    // DieTypeClicked the new state.
    ReadFields();
    m_totals.DieTypeClicked(type);
    WriteFields();
}

void CDiceRollDlg::OnDieFieldChanged(int type) {
    // Changes made by WriteFields, or while the window is being created or is hidden, are not
    // typing and must not touch the totals.
    if (m_bWriting || !GetSafeHwnd() || !IsWindowVisible())
        return;
    // Runs at each keystroke. With 100 in a count, typing another 1 makes 1001, above the limit of
    // 1000, so the count returns to 100 and WriteFields puts 100 back into the box.
    ReadFields();
    m_totals.DieFieldChanged(type);
    WriteFields();
}

void CDiceRollDlg::ShowDigits() {
    for (int i = 0; i <= CDiceRollTotals::kTypes; ++i) {
        // A display has no window before the first showing and after a hide; its number stays in
        // m_totals.
        if (!m_digits[i].GetSafeHwnd())
            continue;
        SetDigitButtonValue(m_digits[i], i < CDiceRollTotals::kTypes ? m_totals.m_types[i].total
                                                                     : m_totals.m_nGrandTotal);
    }
}
