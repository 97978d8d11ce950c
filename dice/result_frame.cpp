/*
 * Runs the common part of a roll result window. Showing it reseeds the generator, places the
 * controls and makes the first roll; the roll button repeats only the roll. The derived window
 * supplies the title and the rolling through virtual methods, and hands its finished lines to
 * ShowLines.
 */
#include "dice/result_frame.h"

#include "dice/reseed.h"
#include "kit/dialog_placement.h"
#include "platform/core/message_box.h"

CRollResultFrame::CRollResultFrame(UINT templateId, CWnd* parent, const CRect& titleRect,
                                   const CRect& listRect)
    : CBitmapDialog(templateId, "Rolls.BMP", parent), m_titleRect(titleRect), m_listRect(listRect) {
    // The virtual call is made when the command arrives, so it reaches the derived window's roll.
    OnCommandId(IDC_ROLL_AGAIN, [this] { OnRollAgain(); });
}

void CRollResultFrame::DoDataExchange(CDataExchange* dx) {
    CBitmapDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_RESULT_TITLE, m_titleEdit);
    DDX_Control(dx, IDC_RESULT_LIST, m_list);
    // FrameTitle returns a reference to the layout's own string, so the exchange works on that
    // string directly.
    DDX_Text(dx, IDC_RESULT_TITLE, FrameTitle());
}

void CRollResultFrame::OnCancel() {
    // Calls CDialog's version directly, passing over the one of CBitmapDialog.
    CDialog::OnCancel();
}

void CRollResultFrame::OnShowWindow(BOOL show, UINT status) {
    CBitmapDialog::OnShowWindow(show, status);
    if (!show) {
        OnHidden();
        return;
    }
    ReseedFromMilliseconds();
    m_narratorButton.MoveWindow(20, 435, 24, 24);
    m_narratorButton.ShowWindow(SW_HIDE);
    m_titleEdit.MoveWindow(&m_titleRect);
    m_list.MoveWindow(&m_listRect);
    // Kept before the first roll below, so that what is saved is the title as the caller set it.
    KeepCallerTitle();
    // The picture buttons survive a hide and are made only once. They carry the same ids as the
    // template's hidden buttons, so their commands reach the same handlers.
    if (!m_closeButton.GetSafeHwnd())
        CreateDibButton(m_closeButton, 618, 435, IDCANCEL, vyx::kGemUp, vyx::kGemDown,
                        vyx::kGemAlternate, "CancelBtn");
    if (!m_rollButton.GetSafeHwnd())
        CreateDibButton(m_rollButton, 410, 435, IDC_ROLL_AGAIN, vyx::kGemUp, vyx::kGemDown,
                        vyx::kGemAlternate, "Roll");
    // The list is already filled when the window appears.
    OnRollAgain();
}

void CRollResultFrame::ShowLines(const CStringArray& lines) {
    m_list.ResetContent();
    // The list box has no sorting style, so the lines keep the order of the roll.
    for (const CString& line : lines)
        m_list.AddString(line);
    // No line is left selected.
    m_list.SetCurSel(-1);
    // Writes the title out again, along with whatever else the derived window exchanges.
    UpdateData(FALSE);
}

namespace dice {

// Builds the template common to the result windows. The extra ids become controls without
// WS_VISIBLE: they exist for code that looks them up but are not seen, so their positions do not
// matter.
void RegisterResultTemplate(UINT templateId, std::vector<UINT> hiddenStatics,
                            std::vector<UINT> hiddenLists) {
    constexpr DWORD kHidden = WS_CHILD;
    DialogTemplate dialog{templateId,
                          "Dice Roll Results",
                          0,
                          0,
                          490,
                          290,
                          WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                          "Courier New",
                          8,
                          {}};
    dialog.items.push_back({static_cast<int>(IDC_RESULT_TITLE), "EDIT", "", 40, 23, 406, 12,
                            WS_CHILD | WS_VISIBLE | WS_BORDER | ES_READONLY | ES_AUTOHSCROLL});
    dialog.items.push_back(
        {static_cast<int>(IDC_RESULT_LIST), "LISTBOX", "", 40, 47, 406, 172,
         WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT});
    for (UINT id : hiddenLists)
        dialog.items.push_back(
            {static_cast<int>(id), "LISTBOX", "", 0, 0, 10, 10, kHidden | LBS_NOINTEGRALHEIGHT});
    for (UINT id : hiddenStatics)
        dialog.items.push_back({static_cast<int>(id), "STATIC", "", 0, 0, 10, 8, kHidden});
    dialog.items.push_back({static_cast<int>(IDC_ROLL_AGAIN), "BUTTON", "&Roll Again", 0, 0, 50, 14,
                            kHidden | BS_PUSHBUTTON});
    dialog.items.push_back({IDCANCEL, "BUTTON", "&Close", 60, 0, 50, 14, kHidden | BS_PUSHBUTTON});
    // The template is moved, so it must be complete by this point.
    vyx::RegisterDialogTemplate(std::move(dialog));
}

} // namespace dice
