/*
 * Lets the user build a dual class by double-clicking classes in order. Showing the dialog places
 * the controls and clears the choice; each double-click then records a pick and refills the list
 * with what may follow it. The count, the codes, the taken flags and the text describe the same
 * picks, so they must change together. OK closes the dialog only once two classes are chosen.
 */
#include "npc/dual_class_dlg.h"

#include "chargen/rules/combinations.h"
#include "charupdate/rules/advancement.h"
#include "platform/core/message_box.h"
#include "platform/ui/help_engine.h"

#include <algorithm>

using namespace chargen;

namespace {

vyx::DialogTemplateRegistrar dualClassTemplate(
    {IDD_DUAL_CLASS,
     "Human Dual Class NonPlayer Character",
     0,
     0,
     520,
     360,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
     "MS Sans Serif",
     8,
     {
         {IDC_STATIC, "STATIC", "Double-click the classes in the order taken up", 113, 40, 240, 9,
          WS_CHILD},
         {static_cast<int>(IDC_DUAL_CLASS_LIST), "LISTBOX", "", 113, 58, 133, 121,
          WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY |
              LBS_NOINTEGRALHEIGHT},
         {IDC_STATIC, "STATIC", "Classes chosen", 113, 200, 100, 9, WS_CHILD},
         {static_cast<int>(IDC_DUAL_CLASSES), "EDIT", "", 113, 213, 267, 13,
          WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL | ES_READONLY},
         {IDOK, "BUTTON", "OK", 498, 340, 16, 16, WS_CHILD | BS_OWNERDRAW},
         {IDCANCEL, "BUTTON", "Cancel", 378, 340, 16, 16, WS_CHILD | BS_OWNERDRAW},
         {static_cast<int>(IDC_DUAL_RESET), "BUTTON", "Reset Classes", 133, 340, 16, 16,
          WS_CHILD | BS_OWNERDRAW},
     }});

} // namespace

CDualClassDlg::CDualClassDlg(CWnd* pParent) : CBitmapDialog(IDD_DUAL_CLASS, "Dual.BMP", pParent) {
    m_helpRegions.Add(1354, 0, 0, 25, 25);
    m_helpRegions.Add(5005, 123, 226, 471, 277);
    OnCommandId(IDC_DUAL_RESET, [this] { OnResetClasses(); });
    OnControlNotify(IDC_DUAL_CLASS_LIST, LBN_DBLCLK, [this] { OnDblclkClassList(); });
}

// UpdateData(TRUE) runs this to bring the selected list line into m_strPick, and UpdateData(FALSE)
// to show m_strClasses. The handlers therefore read first and write back last.
void CDualClassDlg::DoDataExchange(CDataExchange* dx) {
    CBitmapDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_DUAL_CLASSES, m_editClasses);
    DDX_Control(dx, IDC_DUAL_CLASS_LIST, m_lstClasses);
    DDX_Text(dx, IDC_DUAL_CLASSES, m_strClasses);
    DDX_LBString(dx, IDC_DUAL_CLASS_LIST, m_strPick);
}

// Runs each time the dialog is shown or hidden. The handle tests keep a second showing from
// creating the buttons again, while the reset at the end makes every showing start without picks.
void CDualClassDlg::OnShowWindow(BOOL bShow, UINT nStatus) {
    CBitmapDialog::OnShowWindow(bShow, nStatus);
    if (!bShow)
        return;
    m_narratorButton.MoveWindow(20, 510, 24, 24);
    m_narratorButton.ShowWindow(SW_HIDE);
    if (!m_btnCancel.GetSafeHwnd())
        CreateDibButton(m_btnCancel, 567, 510, IDCANCEL, vyx::kGemUp, vyx::kGemDown,
                        vyx::kGemAlternate, "CancelBtn");
    if (!m_btnOk.GetSafeHwnd())
        CreateDibButton(m_btnOk, 748, 510, IDOK, vyx::kGemUp, vyx::kGemDown, vyx::kGemAlternate,
                        "OkBtn");
    if (!m_btnReset.GetSafeHwnd())
        CreateDibButton(m_btnReset, 200, 510, IDC_DUAL_RESET, vyx::kGemUp, vyx::kGemDown,
                        vyx::kGemAlternate, "ResetBtn");
    m_lstClasses.MoveWindow(170, 87, 200, 197);
    m_editClasses.MoveWindow(170, 320, 400, 20);
    OnResetClasses();
}

void CDualClassDlg::OnResetClasses() {
    UpdateData(TRUE);
    // The pick state is cleared as a whole before the list again offers every class code from 0 to
    // kClassCount - 1.
    m_nChosen = 0;
    m_taken = {};
    m_nPickCode = {};
    m_strClasses.Empty();
    m_lstClasses.ResetContent();
    for (int code = 0; code < kClassCount; ++code)
        m_lstClasses.AddString(ClassName(code));
    UpdateData(FALSE);
}

void CDualClassDlg::OnDblclkClassList() {
    UpdateData(TRUE);
    if (m_lstClasses.GetCurSel() >= 0) {
        // The line that says no class is left can be double-clicked too, but it is not a class.
        if (m_strPick == charupdate::kNoAvailableClasses)
            return;
        const int code = ClassCodeOf();
        // The count is also the next free index, so a fifth pick would write past the four codes.
        if (code < 0 || m_nChosen >= static_cast<int>(m_nPickCode.size()))
            return;
        m_strPick.TrimRight();
        // The slash goes in only between names: "Fighter", then "Mage", gives "Fighter/Mage".
        if (!m_strClasses.IsEmpty())
            m_strClasses += "/";
        m_strClasses += m_strPick;
        m_nPickCode[static_cast<std::size_t>(m_nChosen++)] = code;
        // At most three codes are passed, with a count that says how many are real, since unused
        // entries hold 0. A fourth pick does not enter the flags, but nothing is offered after it
        // anyway.
        m_taken = ClassFlags::From(std::min(m_nChosen, 3),
                                   {m_nPickCode[0], m_nPickCode[1], m_nPickCode[2]});
    }
    FillAvailableClasses();
    UpdateData(FALSE);
}

void CDualClassDlg::FillAvailableClasses() {
    m_lstClasses.ResetContent();
    // Four picks take one class of every group: nothing may follow.
    if (m_nChosen < static_cast<int>(m_nPickCode.size())) {
        for (const CString& name : charupdate::DualClassesAfter(m_taken))
            m_lstClasses.AddString(name);
    }
    // Covers both ways to an empty list: four picks made, or no class that may follow the earlier
    // ones.
    if (m_lstClasses.GetCount() == 0)
        m_lstClasses.AddString(charupdate::kNoAvailableClasses);
}

// Trims a copy, so the method can stay const and m_strPick keeps the text as read from the list.
int CDualClassDlg::ClassCodeOf() const {
    CString pick = m_strPick;
    pick.TrimRight();
    return charupdate::ClassCodeOf(pick);
}

void CDualClassDlg::OnOK() {
    UpdateData(TRUE);
    // Returning without the base call keeps the dialog open with the picks intact, so the user can
    // add the missing class.
    if (m_nChosen < 2) {
        vyx::MessageBoxes().Show("You must select at least 2 classes.", "Not Valid", MB_OK);
        return;
    }
    CDialog::OnOK();
}

void CDualClassDlg::OnRButtonDown(UINT flags, CPoint point) {
    WinHelp(this, vyx::ProgramHelpFilePath(), HELP_CONTEXTPOPUP, static_cast<DWORD_PTR>(5005));
    CBitmapDialog::OnRButtonDown(flags, point);
}
