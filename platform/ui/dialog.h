#pragma once
// Dialogs: templates as tables in code, CDialog (modal and modeless), and the
// data exchange between controls and members (DDX and DDV).
//
// A template's rectangles are in dialog units; the layer maps them to pixels
// with the "MS Sans Serif" 8 cell of 6 by 13 pixels (x * 6 / 4, y * 13 / 8).

#include "platform/ui/controls.h"
#include "platform/ui/wnd.h"

#include <memory>
#include <vector>

// One control of a template. `className` is "BUTTON", "EDIT", "STATIC",
// "LISTBOX", "COMBOBOX", "msctls_updown32" or "SysTreeView32".
struct DialogItem {
    int id = IDC_STATIC;
    const char* className = "STATIC";
    const char* text = "";
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    DWORD style = WS_CHILD | WS_VISIBLE;
};

struct DialogTemplate {
    UINT id = 0;
    const char* caption = "";
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    const char* fontFace = "MS Sans Serif";
    int fontSize = 8;
    std::vector<DialogItem> items;
};

namespace vyx {
// Templates are registered once (usually by a static registrar next to the
// dialog class) and found by id.
void RegisterDialogTemplate(DialogTemplate dialogTemplate);
const DialogTemplate* FindDialogTemplate(UINT id);
// The ids of every registered template, in order.
std::vector<UINT> DialogTemplateIds();
struct DialogTemplateRegistrar {
    explicit DialogTemplateRegistrar(DialogTemplate dialogTemplate) {
        RegisterDialogTemplate(std::move(dialogTemplate));
    }
};
// Dialog units to pixels.
CRect DialogUnitsToPixels(const CRect& units);
// The dialog base units of the layer's fixed environment (8 by 16).
LONG GetDialogBaseUnits();
} // namespace vyx

namespace vyx::detail {
// Creates a template's controls on `parent`; the window objects made for them
// are kept in `owned` (a subclassing object takes a control over later).
bool CreateTemplateControls(CWnd* parent, const DialogTemplate& dialogTemplate,
                            std::vector<std::unique_ptr<CWnd>>& owned);
// The dialog keyboard: Enter, Escape and mnemonics. True when handled.
bool HandleDialogKey(CWnd* dialog, MSG* msg, bool enterAndEscape);
} // namespace vyx::detail

class CDialog;

// How modal dialogs run: the real message loop in the program, a script in tests.
namespace vyx {
class IModalRunner {
public:
    virtual ~IModalRunner() = default;
    // Returns when the dialog has ended.
    virtual void RunModal(CDialog& dialog) = 0;
};
IModalRunner& ModalRunner();
std::shared_ptr<IModalRunner> SetModalRunner(std::shared_ptr<IModalRunner> runner);
} // namespace vyx

class CDialog : public CWnd {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    CDialog() = default;
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    // Runs the dialog modally; the result is EndDialog's code (-1 when the
    // dialog could not be made).
    virtual INT_PTR DoModal();
    // A modeless dialog.
    BOOL Create(UINT templateId, CWnd* parent = nullptr);
    void EndDialog(int result);
    virtual void OnOK();
    virtual void OnCancel();
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnClose() override;

    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void GotoDlgCtrl(CWnd* control);
    void SetDefID(UINT id) { m_defaultId = id; }
    DWORD GetDefID() const;
    void MapDialogRect(LPRECT rect) const;

    UINT GetTemplateId() const { return m_templateId; }
    bool IsModal() const { return m_modal; }
    bool HasEnded() const { return m_ended; }
    int GetModalResult() const { return m_modalResult; }

    UINT m_nIDHelp = 0;
    CWnd* m_pParentWnd = nullptr;

protected:
    BOOL CreateFromTemplate(CWnd* parent, bool modal);

private:
    friend class DefaultModalRunner;
    UINT m_templateId = 0;
    bool m_modal = false;
    bool m_ended = false;
    int m_modalResult = -1;
    UINT m_defaultId = 0;
    void* m_loop = nullptr;
    std::vector<std::unique_ptr<CWnd>> m_templateControls;
};

// --- data exchange ---

class CDataExchange {
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate)
        : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}
    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    CWnd* PrepareCtrl(int id);
    CWnd* PrepareEditCtrl(int id);
    // Puts the focus on the last prepared control and abandons the exchange.
    [[noreturn]] void Fail();
    int LastControlId() const { return m_idLastControl; }
    // A typed text the programs' texts cannot keep: its member keeps what it
    // held, the other fields are still read, and UpdateData fails at the end
    // with the refusal of the first such field.
    void RefuseTypedText(int id) {
        if (!m_idRefusedText)
            m_idRefusedText = id;
    }
    int RefusedTextId() const { return m_idRefusedText; }

private:
    int m_idLastControl = 0;
    bool m_lastEdit = false;
    int m_idRefusedText = 0;
};

// Refuses what a field holds as the data exchange does, for pages and dialogs
// that read their fields themselves: the message with the exclamation icon,
// then the focus on the field with its text selected.
void RefuseField(CWnd* field, const CString& message);
// Reads the text typed into a field through the one conversion to the
// programs' single-byte (Windows-1252) texts. A text holding characters that
// conversion cannot keep is refused as RefuseField does: FALSE, `text` unchanged.
BOOL ReadTypedText(CWnd* field, CString& text);

void DDX_Text(CDataExchange* dx, int id, int& value);
void DDX_Text(CDataExchange* dx, int id, UINT& value);
void DDX_Text(CDataExchange* dx, int id, long& value);
void DDX_Text(CDataExchange* dx, int id, BYTE& value);
void DDX_Text(CDataExchange* dx, int id, float& value);
void DDX_Text(CDataExchange* dx, int id, double& value);
void DDX_Text(CDataExchange* dx, int id, CString& value);
// A path in an edit (path_field.h): the edit becomes a path field, which
// shows the path as the user reads it and gives it back whole.
void DDX_Path(CDataExchange* dx, int id, CString& path);
void DDX_Check(CDataExchange* dx, int id, int& value);
void DDX_Radio(CDataExchange* dx, int id, int& value);
void DDX_CBIndex(CDataExchange* dx, int id, int& index);
void DDX_CBString(CDataExchange* dx, int id, CString& value);
void DDX_CBStringExact(CDataExchange* dx, int id, CString& value);
void DDX_LBIndex(CDataExchange* dx, int id, int& index);
void DDX_LBString(CDataExchange* dx, int id, CString& value);
void DDX_Control(CDataExchange* dx, int id, CWnd& control);

void DDV_MinMaxInt(CDataExchange* dx, int value, int minValue, int maxValue);
void DDV_MinMaxUInt(CDataExchange* dx, UINT value, UINT minValue, UINT maxValue);
void DDV_MinMaxLong(CDataExchange* dx, long value, long minValue, long maxValue);
void DDV_MinMaxByte(CDataExchange* dx, BYTE value, BYTE minValue, BYTE maxValue);
void DDV_MinMaxFloat(CDataExchange* dx, float value, float minValue, float maxValue);
void DDV_MinMaxDouble(CDataExchange* dx, double value, double minValue, double maxValue);
void DDV_MaxChars(CDataExchange* dx, const CString& value, int maxChars);
