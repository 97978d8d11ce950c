/*
 * Lets the user edit a narration script in memory as one entry per sound, each entry a list of
 * gesture steps with a position. Showing the dialog reads the saved script into m_script and fills
 * the sound and gesture lists. Choosing a sound picks the entry by row number, and adding or
 * removing a step changes that entry and then rebuilds the step list from it. Handlers move values
 * between boxes and members with UpdateData, TRUE to read the boxes and FALSE to write them.
 * Nothing here writes the script to disk.
 */
#include "shell/script_writer_dlg.h"

#include "kit/narrator_frames.h"
#include "platform/core/message_box.h"

// GestureCode looks these texts up by exact match in kNarratorGestureCodes. A name spelled
// differently there gets code 0, and OnAdd then adds no step for it.
const char* const kOfferedGestures[31] = {
    "WIZ_APPEARING",
    "WIZ_STAND",
    "WIZ_TALK",
    "WIZ_GESTURE_RIGHT",
    "WIZ_GESTURE_RIGHT_HOLD",
    "WIZ_GESTURE_RIGHT_REVERSE",
    "WIZ_GESTURE_LEFT",
    "WIZ_GESTURE_LEFT_HOLD",
    "WIZ_GESTURE_LEFT_REVERSE",
    "WIZ_EXPLAIN",
    "WIZ_EXPLAIN_HOLD",
    "WIZ_EXPLAIN_REVERSE",
    "WIZ_POINTING_UPPER_LEFT",
    "WIZ_POINTING_UPPER_LEFT_HOLD",
    "WIZ_POINTING_UPPER_LEFT_REVERSE",
    "WIZ_POINTING_UPPER_RIGHT",
    "WIZ_POINTING_UPPER_RIGHT_HOLD",
    "WIZ_POINTING_UPPER_RIGHT_REVERSE",
    "WIZ_POINTING_LEFT",
    "WIZ_POINTING_LEFT_HOLD",
    "WIZ_POINTING_LEFT_REVERSE",
    "WIZ_POINTING_RIGHT",
    "WIZ_POINTING_RIGHT_HOLD",
    "WIZ_POINTING_RIGHT_REVERSE",
    "WIZ_ARMS_OPEN",
    "WIZ_ARMS_OPEN_HOLD",
    "WIZ_ARMS_OPEN_REVERSE",
    "WIZ_BOW",
    "WIZ_BOW_REVERSE",
    "WIZ_ENCHANTMENT",
    "WIZ_DISAPPEARING",
};

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
// LBS_NOTIFY makes the lists send the LBN_SELCHANGE that the constructor listens for. LBS_SORT
// must stay out: row numbers serve as indexes into the script's entries and steps.
constexpr DWORD kList =
    kChild | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
constexpr DWORD kEdit = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD kButton = kChild | WS_TABSTOP | BS_PUSHBUTTON;

// The lists are a little shorter than a full page so that the dialog with its
// frame fits an 800 by 600 screen.
const vyx::DialogTemplateRegistrar scriptWriterTemplate(
    {IDD_SCRIPT_WRITER,
     "Script Writer",
     0,
     0,
     532,
     354,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER,
     "MS Sans Serif",
     8,
     {
         {IDC_STATIC, "STATIC", "Wave file list", 7, 7, 170, 9, kChild},
         {IDC_SCRIPT_SOUNDS, "LISTBOX", "", 7, 18, 170, 270, kList},
         {IDC_STATIC, "STATIC", "IDs", 184, 7, 150, 9, kChild},
         {IDC_SCRIPT_GESTURES, "LISTBOX", "", 184, 18, 150, 270, kList},
         {IDC_STATIC, "STATIC", "Script Order", 341, 7, 184, 9, kChild},
         {IDC_SCRIPT_ORDER, "LISTBOX", "", 341, 18, 184, 200, kList},
         {IDC_STATIC, "BUTTON", "Script", 341, 222, 184, 68, kChild | BS_GROUPBOX},
         {IDC_SCRIPT_GESTURE_NAME, "EDIT", "", 348, 234, 170, 12, kEdit | ES_READONLY},
         {IDC_STATIC, "STATIC", "X Position", 348, 253, 36, 9, kChild},
         {IDC_SCRIPT_X, "EDIT", "", 386, 251, 40, 12, kEdit},
         {IDC_STATIC, "STATIC", "Y Position", 434, 253, 36, 9, kChild},
         {IDC_SCRIPT_Y, "EDIT", "", 474, 251, 44, 12, kEdit},
         {IDC_SCRIPT_ADD, "BUTTON", "&Add", 348, 270, 50, 14, kButton},
         {IDC_SCRIPT_REMOVE, "BUTTON", "Remove selected item", 404, 270, 114, 14, kButton},
         {IDC_STATIC, "STATIC", "File Name (8 Letters or less)", 7, 300, 100, 9, kChild},
         {IDC_SCRIPT_FILE_NAME, "EDIT", "", 110, 298, 250, 12, kEdit},
         {IDC_SCRIPT_FIRST, "BUTTON", "First Time This Script Was Written", 7, 320, 150, 14,
          kButton},
         {IDOK, "BUTTON", "OK", 410, 332, 50, 14, kButton | BS_DEFPUSHBUTTON},
         {IDCANCEL, "BUTTON", "Cancel", 470, 332, 50, 14, kButton},
     }});

// The code of a gesture name; 0 for a name without one.
int GestureCode(const CString& name) {
    for (const NarratorGestureCode& gesture : kNarratorGestureCodes)
        if (name == gesture.name)
            return gesture.code;
    return 0;
}

// The reverse lookup, for showing stored steps. The first entry with the code wins, and an unknown
// code gives an empty name, so its step still shows with its position.
const char* GestureName(int code) {
    for (const NarratorGestureCode& gesture : kNarratorGestureCodes)
        if (gesture.code == code)
            return gesture.name;
    return "";
}

} // namespace

// The two scripts must be different objects: `to` is emptied before `from` is read, so copying a
// script onto itself would lose it.
void CopyScript(const CArrayOfArrays& from, CArrayOfArrays& to) {
    to.DeleteContents();
    for (int entry = 0; entry < from.GetEntryCount(); ++entry) {
        // Since `to` started empty, the new entry gets the same index as its source, which AddStep
        // below relies on. An entry without steps is still added, so later entries keep their
        // sounds.
        to.AddEntry();
        for (int step = 0; step < from.GetStepCount(entry); ++step) {
            const CScriptOb* source = from.GetStep(entry, step);
            to.AddStep(entry, source->m_nCode, source->m_nX, source->m_nY);
        }
    }
}

CScriptWriterDlg::CScriptWriterDlg(CWnd* parent) : CDialog(IDD_SCRIPT_WRITER, parent) {
    OnControlNotify(IDC_SCRIPT_GESTURES, LBN_SELCHANGE, [this] { OnSelectGesture(); });
    OnControlNotify(IDC_SCRIPT_SOUNDS, LBN_SELCHANGE, [this] { OnSelectSound(); });
    OnCommandId(IDC_SCRIPT_ADD, [this] { OnAdd(); });
    OnCommandId(IDC_SCRIPT_REMOVE, [this] { OnRemove(); });
    OnCommandId(IDC_SCRIPT_FIRST, [this] { OnFirstScript(); });
}

CString CScriptWriterDlg::StepText(const CScriptOb& step) {
    CString text;
    text.Format("%s X:%d Y:%d", GestureName(step.m_nCode), step.m_nX, step.m_nY);
    return text;
}

// The gesture's code is not exchanged, only its name; m_nGestureCode changes in OnSelectGesture
// alone.
void CScriptWriterDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Path(dx, IDC_SCRIPT_FILE_NAME, m_strFileName);
    DDX_Text(dx, IDC_SCRIPT_X, m_nX);
    DDX_Text(dx, IDC_SCRIPT_Y, m_nY);
    DDX_Text(dx, IDC_SCRIPT_GESTURE_NAME, m_strGestureName);
}

// Loads afresh each time the dialog is shown, so unsaved edits from an earlier showing are
// replaced. Hiding does nothing here.
void CScriptWriterDlg::OnShowWindow(BOOL show, UINT status) {
    CDialog::OnShowWindow(show, status);
    if (!show)
        return;
    // A script that cannot be read has been reported and starts empty.
    CArrayOfArrays saved;
    saved.OnOpenDocument(m_strScriptPath);
    CopyScript(saved, m_script);
    // The copy above threw away the old entries, so a pointer to one of them must not survive.
    m_pCurrentEntry = nullptr;
    GetList(IDC_SCRIPT_SOUNDS)->ResetContent();
    // Sounds are added in array order, so row 2 of the list is m_saSounds[2] and entry 2 of the
    // script.
    for (const CString& sound : m_saSounds)
        GetList(IDC_SCRIPT_SOUNDS)->AddString(sound);
    GetList(IDC_SCRIPT_GESTURES)->ResetContent();
    for (const char* gesture : kOfferedGestures)
        GetList(IDC_SCRIPT_GESTURES)->AddString(gesture);
    m_strFileName = m_strScriptPath;
    UpdateData(FALSE);
}

void CScriptWriterDlg::OnSelectGesture() {
    const int row = GetList(IDC_SCRIPT_GESTURES)->GetCurSel();
    if (row == LB_ERR)
        return;
    GetList(IDC_SCRIPT_GESTURES)->GetText(row, m_strGestureName);
    // Taken from the text of the row, not its number, so the order of the offered gestures can
    // change freely.
    m_nGestureCode = GestureCode(m_strGestureName);
    UpdateData(FALSE);
}

CObArray* CScriptWriterDlg::SelectedEntry() const {
    const int sound = GetList(IDC_SCRIPT_SOUNDS)->GetCurSel();
    return sound == LB_ERR ? nullptr : m_script.GetEntry(sound);
}

// Rebuilds the list from the current entry in step order, so a row number is also the step's
// index; OnRemove depends on this. Without an entry the list is left empty.
void CScriptWriterDlg::FillStepList() {
    CListBox* steps = GetList(IDC_SCRIPT_ORDER);
    steps->ResetContent();
    if (!m_pCurrentEntry)
        return;
    for (CObject* step : *m_pCurrentEntry)
        steps->AddString(StepText(*static_cast<CScriptOb*>(step)));
}

void CScriptWriterDlg::OnSelectSound() {
    // Read the boxes first: the UpdateData(FALSE) at the end writes the members back and would
    // otherwise overwrite what the user has just typed.
    UpdateData(TRUE);
    m_pCurrentEntry = SelectedEntry();
    FillStepList();
    UpdateData(FALSE);
}

// Appends the chosen gesture at the typed position to the end of the selected sound's entry. A
// position that is not a number makes UpdateData fail, and nothing is added.
void CScriptWriterDlg::OnAdd() {
    if (!UpdateData(TRUE))
        return;
    // Without a chosen gesture there is no step to add.
    if (m_nGestureCode == 0 || !SelectedEntry())
        return;
    m_pCurrentEntry = SelectedEntry();
    // The entry holds the bare pointer; the step belongs to the script from here on.
    m_pCurrentEntry->Add(new CScriptOb(m_nGestureCode, m_nX, m_nY));
    FillStepList();
    UpdateData(FALSE);
}

void CScriptWriterDlg::OnRemove() {
    if (!UpdateData(TRUE) || !SelectedEntry())
        return;
    m_pCurrentEntry = SelectedEntry();
    const int step = GetList(IDC_SCRIPT_ORDER)->GetCurSel();
    if (step == LB_ERR || step >= m_pCurrentEntry->GetSize())
        return;
    // RemoveAt only drops the pointer, so the step is deleted first. Afterwards the later steps
    // move up: removing step 1 of three makes the old step 2 the new step 1.
    delete m_pCurrentEntry->GetAt(step);
    m_pCurrentEntry->RemoveAt(step);
    FillStepList();
    UpdateData(FALSE);
}

// Discards the whole script and starts an empty one under the typed file name. "No" is the default
// button, so pressing Enter by habit loses nothing.
void CScriptWriterDlg::OnFirstScript() {
    if (VyxMessageBox("Do you really know what your doing?", "First Script",
                      MB_YESNO | MB_DEFBUTTON2) != IDYES)
        return;
    m_script.DeleteContents();
    // One empty entry per sound, so that every row of the sound list has an entry to add steps to.
    for (int i = 0; i < m_saSounds.GetSize(); ++i)
        m_script.AddEntry();
    // Cleared before FillStepList, which would otherwise walk an entry that has just been deleted.
    m_pCurrentEntry = nullptr;
    FillStepList();
    UpdateData(TRUE);
    m_strScriptPath = m_strFileName;
}
