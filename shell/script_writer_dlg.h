#pragma once
// CScriptWriterDlg: dialog 662 "Script Writer", the authoring tool of the
// main screen's narration script. For each sound of the main screen's
// narration the user builds the steps the narrator plays while it sounds:
// a gesture and the figure's place. The caller gives the script's path and
// the sounds, and on OK saves the edited script (CVYXP1View::OnScriptWriter).

#include "platform/ui/wnd.h"
// (the window header first: the headers below build on its types)
#include "kit/narration_script.h"
#include "platform/core/collections.h"
#include "platform/ui/control_cast.h"
#include "platform/ui/dialog.h"

constexpr UINT IDD_SCRIPT_WRITER = 662;
constexpr int IDC_SCRIPT_ORDER = 3293;
constexpr int IDC_SCRIPT_GESTURES = 1001;
constexpr int IDC_SCRIPT_SOUNDS = 3297;
constexpr int IDC_SCRIPT_GESTURE_NAME = 1353;
constexpr int IDC_SCRIPT_X = 2011;
constexpr int IDC_SCRIPT_Y = 1814;
constexpr int IDC_SCRIPT_FILE_NAME = 2255;
constexpr int IDC_SCRIPT_ADD = 3294;
constexpr int IDC_SCRIPT_REMOVE = 3295;
constexpr int IDC_SCRIPT_FIRST = 3299;

// The gestures the Script Writer offers, in the order of its list.
extern const char* const kOfferedGestures[31];

class CScriptWriterDlg : public CDialog {
public:
    explicit CScriptWriterDlg(CWnd* parent = nullptr);

    void DoDataExchange(CDataExchange* dx) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnSelectGesture();
    void OnSelectSound();
    void OnAdd();
    void OnRemove();
    void OnFirstScript();

    // The step as the script order list shows it: "WIZ_TALK X:120 Y:40".
    static CString StepText(const CScriptOb& step);

    CListBox* GetList(int id) const { return vyx::ControlCast<CListBox>(GetDlgItem(id)); }

    CString m_strScriptPath;
    // 0 until a gesture is chosen: no step is added before.
    int m_nGestureCode = 0;
    CObArray* m_pCurrentEntry = nullptr;
    // The edited script: one entry per sound, owned.
    CArrayOfArrays m_script;
    CStringArray m_saSounds;
    CString m_strFileName;
    int m_nX = 0;
    int m_nY = 0;
    CString m_strGestureName;

private:
    // The entry of the sound chosen in the sound list, or null.
    CObArray* SelectedEntry() const;
    void FillStepList();
};

// Copies every entry and step of `from` into `to` as new objects (`to`
// loses what it held).
void CopyScript(const CArrayOfArrays& from, CArrayOfArrays& to);
