/*
 * Builds dialogs from templates registered by number, runs them modally or not, and moves values
 * between their controls and program variables. Creation makes a hidden window, then its controls,
 * then sends WM_INITDIALOG; a modal dialog is then shown and waits in the current modal runner
 * until EndDialog stops its event loop. UpdateData runs DoDataExchange in one direction, where DDX
 * functions move values and DDV functions check them. They share the exchange's last control, so a
 * check must follow the transfer of its own field. A failed check throws, UpdateData returns
 * FALSE, and OnOK leaves the dialog open.
 */
#include "platform/ui/dialog.h"

#include "platform/core/message_box.h"
#include "platform/core/typed_number.h"
#include "platform/ui/app.h"
#include "platform/ui/cancel_button.h"
#include "platform/ui/control_cast.h"
#include "platform/ui/dc.h"
#include "platform/ui/edit_widgets.h"
#include "platform/ui/modal_focus.h"
#include "platform/ui/path_field.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/window_background.h"
#include "platform/ui/window_stacking.h"
#include "platform/ui/wnd_host.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QEventLoop>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>

const CRuntimeClass CDialog::runtimeClass = CRuntimeClass::Plain("CDialog", &CWnd::runtimeClass);

namespace {
// Built on first use, so templates can be registered from static initialisers of other source
// files, whatever order those run in.
std::map<UINT, DialogTemplate>& Templates() {
    static std::map<UINT, DialogTemplate> templates;
    return templates;
}

// Thrown by a failed field; caught by UpdateData.
struct ExchangeFailure {};
} // namespace

// The id is read before the move empties the argument. A second template with the same id replaces
// the first in place, so a pointer from FindDialogTemplate then shows the new contents; adding
// other ids leaves such pointers valid.
void vyx::RegisterDialogTemplate(DialogTemplate dialogTemplate) {
    const UINT id = dialogTemplate.id;
    Templates()[id] = std::move(dialogTemplate);
}

const DialogTemplate* vyx::FindDialogTemplate(UINT id) {
    auto it = Templates().find(id);
    return it == Templates().end() ? nullptr : &it->second;
}

std::vector<UINT> vyx::DialogTemplateIds() {
    std::vector<UINT> ids;
    for (const auto& [id, dialogTemplate] : Templates())
        ids.push_back(id);
    return ids;
}

// A horizontal unit is a quarter of 6 pixels, a vertical one an eighth of 13: 50 by 14 units give
// 75 by 22 pixels (182 / 8, cut off). Each edge is converted by itself, so equal widths can differ
// by a pixel: units 0 to 1 become pixels 0 to 1, but units 1 to 2 become 1 to 3.
CRect vyx::DialogUnitsToPixels(const CRect& u) {
    return CRect(u.left * 6 / 4, u.top * 13 / 8, u.right * 6 / 4, u.bottom * 13 / 8);
}

// The low word is the horizontal unit, the high word the vertical one. Templates are not laid out
// with these numbers: DialogUnitsToPixels works with 6 and 13.
LONG vyx::GetDialogBaseUnits() {
    return static_cast<LONG>(MAKELONG(8, 16));
}

namespace {
// The font of a template's face and size, one object per pair for the
// whole run, so that every dialog's windows can keep pointing at it.
CFont* TemplateFont(const DialogTemplate& t) {
    static std::map<std::pair<std::string, int>, std::unique_ptr<CFont>> fonts;
    std::unique_ptr<CFont>& font = fonts[{t.fontFace ? t.fontFace : "", t.fontSize}];
    if (!font) {
        font = std::make_unique<CFont>();
        // Points become pixels at 96 dpi, and the added 36 (half of 72) rounds to the nearest: 8
        // pt gives 804 / 72 = 11, 9 pt gives 900 / 72 = 12. The minus sign asks for a character
        // height rather than a cell height.
        font->CreateFont(-((t.fontSize * 96 + 36) / 72), 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET,
                         0, 0, 0, 0, t.fontFace);
    }
    return font.get();
}

// The class name is compared in upper case, so templates may spell it either way. An unlisted
// class gets a plain CWnd, which is still created and owned like the others. The concrete type
// matters later: DDV_MaxChars recognises a combo box by dynamic_cast.
std::unique_ptr<CWnd> MakeControlObject(const char* className) {
    const QString cls = QString::fromLatin1(className ? className : "").toUpper();
    if (cls == "BUTTON")
        return std::make_unique<CButton>();
    if (cls == "STATIC")
        return std::make_unique<CStatic>();
    if (cls == "EDIT")
        return std::make_unique<CEdit>();
    if (cls == "LISTBOX")
        return std::make_unique<CListBox>();
    if (cls == "COMBOBOX")
        return std::make_unique<CComboBox>();
    if (cls == "MSCTLS_UPDOWN32")
        return std::make_unique<CSpinButtonCtrl>();
    if (cls == "SYSTREEVIEW32")
        return std::make_unique<CTreeCtrl>();
    return std::make_unique<CWnd>();
}

bool IsPushButton(CWnd* wnd) {
    if (!wnd || !qobject_cast<QPushButton*>(wnd->GetSafeHwnd()))
        return false;
    return true;
}
} // namespace

// Creates the controls in template order and hands each finished one to `owned`. On failure the
// controls made so far stay in `owned`; the caller has to destroy the parent window, as
// CreateFromTemplate does.
bool vyx::detail::CreateTemplateControls(CWnd* parent, const DialogTemplate& t,
                                         std::vector<std::unique_ptr<CWnd>>& owned) {
    CFont* font = TemplateFont(t);
    parent->SetFont(font, FALSE);
    for (const DialogItem& item : t.items) {
        std::unique_ptr<CWnd> control = MakeControlObject(item.className);
        const CRect r =
            DialogUnitsToPixels(CRect(item.x, item.y, item.x + item.cx, item.y + item.cy));
        if (!control->CreateEx(0, item.className, item.text, item.style | WS_CHILD, r.left, r.top,
                               r.Width(), r.Height(), parent, static_cast<UINT>(item.id)))
            return false;
        control->SetFont(font, FALSE);
        owned.push_back(std::move(control));
    }
    return true;
}

// Returns true when the key is used up here, false when it should go on to the focused control.
// Escape and Enter are tried first, and only with `enterAndEscape`; what they leave is tried as a
// mnemonic.
bool vyx::detail::HandleDialogKey(CWnd* dialog, MSG* msg, bool enterAndEscape) {
    if (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)
        return false;
    CWnd* focus = CWnd::GetFocus();
    QWidget* focusWidget = focus ? focus->GetSafeHwnd() : nullptr;
    // The dialog's own widget does not count as inside: isAncestorOf is true only for widgets
    // below it.
    const bool focusInside =
        focusWidget && dialog->GetSafeHwnd() && dialog->GetSafeHwnd()->isAncestorOf(focusWidget);
    if (enterAndEscape && msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE) {
        // While a combo box's list is open, Escape belongs to the list and closes that, not the
        // dialog. Enter is left to the list in the same way further down.
        if (auto* combo = qobject_cast<QComboBox*>(focusWidget);
            combo && combo->view()->isVisible())
            return false;
        vyx::detail::CancelByKey(*dialog);
        return true;
    }
    if (enterAndEscape && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
        // A multi-line edit with ES_WANTRETURN takes Enter as a new line; without that style Enter
        // goes on to the default button.
        if (focusInside && qobject_cast<QPlainTextEdit*>(focusWidget) &&
            (focus->GetStyle() & ES_WANTRETURN))
            return false;
        if (auto* combo = qobject_cast<QComboBox*>(focusWidget);
            combo && combo->view()->isVisible())
            return false;
        // A focused push button of this dialog takes Enter in place of the default button. Nothing
        // of the dialog is touched after the click, since its handler may have closed it.
        if (focusInside && IsPushButton(focus) && focus->GetParent() == dialog) {
            static_cast<QPushButton*>(focusWidget)->click();
            return true;
        }
        UINT id = IDOK;
        if (auto* d = dynamic_cast<CDialog*>(dialog))
            id = LOWORD(d->GetDefID());
        CWnd* button = dialog->GetDlgItem(static_cast<int>(id));
        // A disabled default button still uses up the key, with a beep, so Enter cannot get round
        // it. When the dialog has no such button at all, the command is sent anyway with a null
        // control: a dialog without an OK button still reaches OnOK.
        if (button && !button->IsWindowEnabled()) {
            MessageBeep(0);
            return true;
        }
        dialog->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
                            reinterpret_cast<LPARAM>(button));
        return true;
    }
    // Mnemonics: Alt with a letter, or a plain letter while no edit has the
    // focus. Without Alt the mnemonic is the character the key types, so a
    // chord with Ctrl (which types none) is no mnemonic.
    const bool alt = msg->message == WM_SYSKEYDOWN;
    const bool typing = focusInside && (qobject_cast<QLineEdit*>(focusWidget) ||
                                        qobject_cast<QPlainTextEdit*>(focusWidget) ||
                                        qobject_cast<QComboBox*>(focusWidget));
    if (!alt && typing)
        return false;
    QChar ch;
    // With Alt, letters and digits come from the virtual key. Otherwise the message's `time` field
    // supplies the typed character; values up to 0x20, such as control characters and the space,
    // are no mnemonic.
    if (alt &&
        ((msg->wParam >= 'A' && msg->wParam <= 'Z') || (msg->wParam >= '0' && msg->wParam <= '9')))
        ch = QChar(static_cast<char16_t>(msg->wParam));
    else if (msg->time > 0x20)
        ch = QChar(static_cast<char16_t>(msg->time));
    else
        return false;
    // A plain letter needs the focus inside the dialog; an Alt chord works without it.
    if (!alt && !focusInside)
        return false;
    CWnd* target = FindMnemonicControl(dialog, ch);
    if (!target)
        return false;
    ActivateMnemonic(target);
    return true;
}

// ---------------------------------------------------------------------------
// Modal runner

class DefaultModalRunner : public vyx::IModalRunner {
public:
    // A dialog ended during WM_INITDIALOG had no loop to stop, so `m_ended` is checked first;
    // otherwise the loop would wait for an EndDialog that already came. The loop lives on this
    // stack and the dialog only points at it. A handler may delete the dialog while the loop runs,
    // hence the token check before `m_loop` is cleared.
    void RunModal(CDialog& dialog) override {
        if (dialog.m_ended)
            return;
        QEventLoop loop;
        dialog.m_loop = &loop;
        auto alive = dialog.AliveToken();
        loop.exec(QEventLoop::DialogExec);
        if (!alive.expired())
            dialog.m_loop = nullptr;
    }
};

namespace {
std::shared_ptr<vyx::IModalRunner>& RunnerSlot() {
    static std::shared_ptr<vyx::IModalRunner> runner = std::make_shared<DefaultModalRunner>();
    return runner;
}
} // namespace

vyx::IModalRunner& vyx::ModalRunner() {
    return *RunnerSlot();
}

// Returns the runner in use before, so that a caller can put it back; null selects a new default
// runner. ModalRunner gives out a plain reference, so keep the returned pointer while a dialog is
// still running in the old runner.
std::shared_ptr<vyx::IModalRunner> vyx::SetModalRunner(std::shared_ptr<IModalRunner> runner) {
    auto old = RunnerSlot();
    RunnerSlot() = runner ? std::move(runner) : std::make_shared<DefaultModalRunner>();
    return old;
}

// ---------------------------------------------------------------------------
// CDialog

CDialog::CDialog(UINT templateId, CWnd* parent) : m_pParentWnd(parent), m_templateId(templateId) {
    // The handlers call the virtual methods when the command arrives, so a derived class's OnOK or
    // OnCancel runs although the binding is made in this constructor.
    OnCommandId(IDOK, [this] { OnOK(); });
    OnCommandId(IDCANCEL, [this] { OnCancel(); });
}

// A dialog deleted while it runs modally stops its loop first, so that RunModal can return and
// find the token expired. Derived parts are already destroyed here, so virtual calls made by
// DestroyWindow reach CDialog's versions at most.
CDialog::~CDialog() {
    if (m_loop)
        static_cast<QEventLoop*>(m_loop)->exit();
    if (m_hWnd)
        DestroyWindow();
}

// Shared by DoModal and Create. The result starts at -1, which DoModal returns if the runner comes
// back without an EndDialog. The window is left hidden on success; the callers show it.
BOOL CDialog::CreateFromTemplate(CWnd* parent, bool modal) {
    const DialogTemplate* t = vyx::FindDialogTemplate(m_templateId);
    if (!t)
        return FALSE;
    m_modal = modal;
    m_ended = false;
    m_modalResult = -1;
    const CRect size = vyx::DialogUnitsToPixels(CRect(0, 0, t->cx, t->cy));
    const CRect position = vyx::DialogUnitsToPixels(CRect(t->x, t->y, t->x, t->y));
    const bool child = (t->style & WS_CHILD) != 0;
    // WS_VISIBLE is held back so that the user does not see the dialog while its controls are made
    // and filled; Create looks at the template's flag again at the end.
    DWORD style = t->style & ~WS_VISIBLE;
    if (!child)
        style |= WS_POPUP;
    if (!CreateEx(0, "#32770", t->caption, style, position.left, position.top, size.Width(),
                  size.Height(), parent, 0))
        return FALSE;
    vyx::SetWindowBackground(*this, GetSysColor(COLOR_BTNFACE));
    // Three cases: a modal popup is tied to its owner, a modal dialog with a child template blocks
    // the whole application, and a modeless popup with a parent is only owned by it. A modeless
    // child needs nothing more.
    if (modal && !child)
        vyx::detail::MakeModalWindow(m_hWnd, parent ? parent->GetSafeHwnd() : nullptr);
    else if (modal)
        m_hWnd->setWindowModality(Qt::ApplicationModal);
    else if (!child && parent)
        vyx::detail::MakeOwnedDialog(m_hWnd, parent->GetSafeHwnd());
    if (!vyx::detail::CreateTemplateControls(this, *t, m_templateControls)) {
        DestroyWindow();
        return FALSE;
    }
    if (!child) {
        // Without DS_CENTER the template's position counts from the parent's client area, so it is
        // turned into screen coordinates before the move.
        if ((t->style & DS_CENTER) || !parent)
            CenterWindow(parent);
        else if (parent && parent->GetSafeHwnd()) {
            POINT origin{position.left, position.top};
            parent->ClientToScreen(&origin);
            m_hWnd->move(origin.x, origin.y);
        }
    }
    // Remembered after the placing above and before WM_INITDIALOG, so the comparison below can
    // tell whether the handler moved the window.
    const QPoint placed = m_hWnd->pos();
    auto alive = AliveToken();
    const LRESULT focusDefault = SendMessage(WM_INITDIALOG, 0, 0);
    // The handler may have deleted the dialog or destroyed its window. The token comes first,
    // because `m_hWnd` is a member and must not be read from a deleted object.
    if (alive.expired() || !m_hWnd)
        return FALSE;
    // As the framework does: a modal dialog that did not place itself while
    // it was being set up is centred over its owner, at the size it has now.
    if (modal && !child && !m_hWnd->isVisible() && m_hWnd->pos() == placed)
        CenterWindow(parent);
    // A nonzero answer means the handler left the focus to the dialog: the first tab stop gets it,
    // with an edit's text selected for overtyping. A handler that set the focus itself returns
    // zero.
    if (focusDefault) {
        if (CWnd* first = GetNextDlgTabItem(nullptr)) {
            first->SetFocus();
            if (auto* edit = qobject_cast<QLineEdit*>(first->GetSafeHwnd()))
                edit->selectAll();
        }
    }
    return TRUE;
}

// Returns the value given to EndDialog, or -1 when the window could not be created, the dialog was
// deleted while running, or nothing ended it.
INT_PTR CDialog::DoModal() {
    CWnd* owner = vyx::detail::ModalOwner(m_pParentWnd);
    auto alive = AliveToken();
    const vyx::detail::ModalFocusReturn focusReturn;
    if (!CreateFromTemplate(owner, true))
        return -1;
    // A dialog that ended itself while being set up is never shown, but still passes through the
    // runner below and returns its result.
    if (!m_ended && m_hWnd) {
        m_hWnd->show();
        vyx::detail::Raise(m_hWnd);
        vyx::detail::ActivateAtOnce(m_hWnd);
        // The focus is moved only when it is not yet on one of the dialog's controls, so a choice
        // made in WM_INITDIALOG stands.
        if (CWnd* focus = GetFocus(); !focus || !IsChild(focus))
            if (CWnd* first = GetNextDlgTabItem(nullptr))
                first->SetFocus();
    }
    vyx::ModalRunner().RunModal(*this);
    if (alive.expired())
        return -1;
    const int result = m_modalResult;
    if (m_hWnd)
        DestroyWindow();
    // The control objects go only after the window they belong to has been destroyed.
    m_templateControls.clear();
    if (owner && owner->GetSafeHwnd() && !QApplication::activeWindow())
        owner->GetSafeHwnd()->activateWindow();
    return result;
}

// The parent given here becomes the new window's parent in either case; `m_pParentWnd` takes it
// only when the constructor was given none.
BOOL CDialog::Create(UINT templateId, CWnd* parent) {
    m_templateId = templateId;
    if (m_pParentWnd == nullptr)
        m_pParentWnd = parent;
    if (!CreateFromTemplate(parent, false))
        return FALSE;
    const DialogTemplate* t = vyx::FindDialogTemplate(templateId);
    if (t && (t->style & WS_VISIBLE))
        ShowWindow(SW_SHOW);
    return TRUE;
}

// Only hides the window and stops the loop. DoModal destroys the window after its runner returns;
// a modeless dialog keeps its hidden window until someone destroys it. `m_ended` is set even
// without a loop, for a call that comes before the runner starts.
void CDialog::EndDialog(int result) {
    m_modalResult = result;
    m_ended = true;
    if (m_hWnd)
        m_hWnd->hide();
    if (m_loop)
        static_cast<QEventLoop*>(m_loop)->exit();
}

void CDialog::OnOK() {
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

// Writes the variables into the controls; TRUE then lets CreateFromTemplate choose the focus. An
// override that fills lists should do so before the values that select from them are written.
BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

BOOL CDialog::PreTranslateMessage(MSG* msg) {
    if (vyx::detail::HandleDialogKey(this, msg, true))
        return TRUE;
    return FALSE;
}

// Goes through the Cancel command instead of calling OnCancel, so closing the window takes the
// same path as a Cancel button.
void CDialog::OnClose() {
    SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}

void CDialog::NextDlgCtrl() const {
    if (CWnd* next = GetNextDlgTabItem(GetFocus()))
        next->SetFocus();
}

void CDialog::PrevDlgCtrl() const {
    if (CWnd* previous = GetNextDlgTabItem(GetFocus(), TRUE))
        previous->SetFocus();
}

void CDialog::GotoDlgCtrl(CWnd* control) {
    if (control) {
        control->SetFocus();
        if (auto* edit = qobject_cast<QLineEdit*>(control->GetSafeHwnd()))
            edit->selectAll();
    }
}

// The id is in the low word, which HandleDialogKey extracts with LOWORD. An id set in
// `m_defaultId` wins, then the first child marked as default button, then IDOK.
DWORD CDialog::GetDefID() const {
    if (m_defaultId)
        return MAKELONG(static_cast<WORD>(m_defaultId), 0x534B);
    if (m_hWnd)
        for (QObject* child : m_hWnd->children())
            if (const auto* host = vyx::detail::WndHost::Of(qobject_cast<QWidget*>(child));
                host && host->defaultButton)
                return MAKELONG(static_cast<WORD>(host->ctrlId), 0x534B);
    return MAKELONG(IDOK, 0x534B);
}

void CDialog::MapDialogRect(LPRECT rect) const {
    *rect = vyx::DialogUnitsToPixels(CRect(*rect));
}

// ---------------------------------------------------------------------------
// Data exchange

namespace {
constexpr const char* kSingleByteOnly = "Please enter only Western European letters and signs.";

// A typed text the programs' single-byte texts can keep whole; a path field
// keeps any name.
bool TypedTextFits(const CWnd* field) {
    if (vyx::IsPathField(field))
        return true;
    const std::optional<QString> typed = vyx::detail::TypedWidgetText(field->GetSafeHwnd());
    // A widget that reports no typed text has nothing to refuse and counts as fitting.
    return !typed || CharactersOutsideCp1252(*typed).isEmpty();
}
} // namespace

void CWnd::DoDataExchange(CDataExchange*) {}

// Nothing is rolled back: fields transferred before a failure keep their new values. A refused
// text does not throw, so the remaining fields are still exchanged and the message comes at the
// end. If a later field fails in the same pass, its throw ends the exchange first and only that
// field's message appears.
BOOL CWnd::UpdateData(BOOL saveAndValidate) {
    CDataExchange dx(this, saveAndValidate);
    try {
        DoDataExchange(&dx);
    } catch (const ExchangeFailure&) {
        return FALSE;
    }
    if (dx.RefusedTextId()) {
        RefuseField(GetDlgItem(dx.RefusedTextId()), kSingleByteOnly);
        return FALSE;
    }
    return TRUE;
}

// The id is remembered even when no such control exists; the DDV functions and Fail look it up
// again. Clearing `m_lastEdit` here is why PrepareEditCtrl sets it only after this call.
CWnd* CDataExchange::PrepareCtrl(int id) {
    m_idLastControl = id;
    m_lastEdit = false;
    return m_pDlgWnd->GetDlgItem(id);
}

CWnd* CDataExchange::PrepareEditCtrl(int id) {
    CWnd* control = PrepareCtrl(id);
    m_lastEdit = true;
    return control;
}

namespace {

// While a refusal gives the focus to the field it names: a check the field
// runs as it gains the focus refuses without saying so again.
int g_focusingRefusedField = 0;

void SayRefusal(const CString& message) {
    if (g_focusingRefusedField == 0)
        AfxMessageBox(message, MB_ICONEXCLAMATION);
}

// The field a refusal names: it takes the focus, an edit with its text selected.
void FocusField(CWnd* control, bool selectText) {
    // SetFocus can run the field's focus handlers before it returns, and a refusal raised by them
    // stays silent while the counter is above zero. A counter, not a flag, keeps this right when
    // such calls nest.
    ++g_focusingRefusedField;
    control->SetFocus();
    --g_focusingRefusedField;
    if (!selectText)
        return;
    if (auto* edit = qobject_cast<QLineEdit*>(control->GetSafeHwnd()))
        edit->selectAll();
    else if (auto* multi = qobject_cast<QPlainTextEdit*>(control->GetSafeHwnd()))
        multi->selectAll();
    else if (auto* combo = qobject_cast<QComboBox*>(control->GetSafeHwnd());
             combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
}

} // namespace

// Does not return: the exception leaves DoDataExchange and is caught in UpdateData, so this may be
// called only during an exchange.
void CDataExchange::Fail() {
    if (CWnd* control = m_pDlgWnd->GetDlgItem(m_idLastControl))
        FocusField(control, m_lastEdit);
    throw ExchangeFailure{};
}

// The message comes before the focus, since the message box takes the focus itself while it is
// open.
void RefuseField(CWnd* field, const CString& message) {
    SayRefusal(message);
    if (field)
        FocusField(field, true);
}

// `text` changes only on success; a refusal has already been shown to the user when this returns
// FALSE.
BOOL ReadTypedText(CWnd* field, CString& text) {
    if (!field)
        return FALSE;
    if (!TypedTextFits(field)) {
        RefuseField(field, kSingleByteOnly);
        return FALSE;
    }
    text = field->GetWindowText();
    return TRUE;
}

namespace {

// Like Fail, it does not return. Callers rely on that: ExchangeWhole reads its parsed number right
// after this call without another test.
void FailWith(CDataExchange* dx, const CString& message) {
    SayRefusal(message);
    dx->Fail();
}

// %1 is replaced before %2, so a first value containing %2 would be changed too; the callers here
// pass formatted numbers.
CString Substitute(const char* format, const CString& first, const CString& second) {
    CString text(format);
    text.Replace("%1", first);
    text.Replace("%2", second);
    return text;
}

constexpr const char* kEnterInteger = "Please enter an integer.";
constexpr const char* kEnterPositiveInteger = "Please enter a positive integer.";
constexpr const char* kEnterNumber = "Please enter a number.";
constexpr const char* kIntegerRange = "Please enter an integer between %1 and %2.";
constexpr const char* kNumberRange = "Please enter a number between %1 and %2.";
constexpr const char* kMaxChars = "Please enter no more than %1 characters.";

// An edit takes no more characters than its field can hold; a narrower
// limit the program set stays.
void NarrowLimit(CWnd* control, int characters) {
    QLineEdit* edit = control ? qobject_cast<QLineEdit*>(control->GetSafeHwnd()) : nullptr;
    if (edit && static_cast<int>(vyx::detail::EditLimit(edit)) > characters)
        vyx::detail::SetEditLimit(edit, characters);
}

// Takes a finite number with blanks or tabs around it: " 1.5 " gives 1.5, while "1.5x" and an
// empty text are refused. `out` is written only on success.
bool ParseReal(const CString& text, double& out) {
    const char* p = text.c_str();
    while (*p == ' ' || *p == '\t')
        ++p;
    if (*p == '\0')
        return false;
    char* end = nullptr;
    // strtod sets errno on a range error but never clears it, so an old ERANGE would refuse a good
    // number. "1e400" is refused through this.
    errno = 0;
    const double value = std::strtod(p, &end);
    // "nan" and "inf" would pass every range check after them.
    if (end == p || errno == ERANGE || !std::isfinite(value))
        return false;
    while (*end == ' ' || *end == '\t')
        ++end;
    if (*end != '\0')
        return false;
    out = value;
    return true;
}

// One path for all whole-number types, as long long holds every range passed in. The range must
// fit T, since the parsed number is cast without another check, and `format` must fit T as a
// variadic argument.
template <class T>
void ExchangeWhole(CDataExchange* dx, int id, T& value, long long minValue, long long maxValue,
                   bool allowSign, const char* format, const char* message) {
    CWnd* control = dx->PrepareEditCtrl(id);
    if (!control)
        return;
    if (dx->m_bSaveAndValidate) {
        const std::optional<long long> parsed =
            vyx::ParseWholeNumber(control->GetWindowText(), minValue, maxValue, allowSign);
        if (!parsed)
            FailWith(dx, message);
        value = static_cast<T>(*parsed);
    } else {
        CString text;
        text.Format(format, value);
        control->SetWindowText(text);
        NarrowLimit(control, vyx::CharactersForRange(minValue, maxValue));
    }
}

template <class T> void ExchangeReal(CDataExchange* dx, int id, T& value, int digits) {
    CWnd* control = dx->PrepareEditCtrl(id);
    if (!control)
        return;
    if (dx->m_bSaveAndValidate) {
        double parsed = 0;
        // The second test matters for float: 1e39 is a valid double but exceeds the largest float,
        // so it is refused before the cast.
        if (!ParseReal(control->GetWindowText(), parsed) ||
            std::fabs(parsed) > static_cast<double>(std::numeric_limits<T>::max()))
            FailWith(dx, kEnterNumber);
        value = static_cast<T>(parsed);
    } else {
        CString text;
        // `digits` is what the type keeps reliably, 6 for float and 15 for double, so 0.1f appears
        // as 0.1 and not as 0.100000001.
        text.Format("%.*g", digits, static_cast<double>(value));
        control->SetWindowText(text);
    }
}

// The radio buttons of the group that starts at `first`.
std::vector<CButton*> RadioGroup(CWnd* dialog, CWnd* first) {
    // Collects the buttons sharing the first one's QButtonGroup, in the order of the dialog's
    // child list; that order defines the index DDX_Radio uses. The result is empty when `first` is
    // no radio button or has no group.
    std::vector<CButton*> group;
    if (!first || !dialog->GetSafeHwnd())
        return group;
    auto* radio = qobject_cast<QRadioButton*>(first->GetSafeHwnd());
    if (!radio || !radio->group())
        return group;
    for (QObject* child : dialog->GetSafeHwnd()->children())
        if (auto* r = qobject_cast<QRadioButton*>(child); r && r->group() == radio->group())
            if (CWnd* wnd = CWnd::FromWidget(r))
                group.push_back(vyx::ControlCast<CButton>(wnd));
    return group;
}

} // namespace

void DDX_Text(CDataExchange* dx, int id, int& value) {
    ExchangeWhole(dx, id, value, INT_MIN, INT_MAX, true, "%d", kEnterInteger);
}
void DDX_Text(CDataExchange* dx, int id, UINT& value) {
    ExchangeWhole(dx, id, value, 0, UINT_MAX, false, "%u", kEnterPositiveInteger);
}
// The range is fixed at 32 bits, so a field accepts the same numbers where long has 64.
void DDX_Text(CDataExchange* dx, int id, long& value) {
    ExchangeWhole(dx, id, value, INT32_MIN, INT32_MAX, true, "%ld", kEnterInteger);
}
void DDX_Text(CDataExchange* dx, int id, BYTE& value) {
    ExchangeWhole(dx, id, value, 0, 255, false, "%u", kEnterPositiveInteger);
}
void DDX_Text(CDataExchange* dx, int id, float& value) {
    ExchangeReal(dx, id, value, FLT_DIG);
}
void DDX_Text(CDataExchange* dx, int id, double& value) {
    ExchangeReal(dx, id, value, DBL_DIG);
}

namespace {

QByteArray BytesOf(const CString& text) {
    return {text.c_str(), static_cast<qsizetype>(text.GetLength())};
}

// Reads what was typed into a text field of the exchange. A text the
// single-byte texts cannot keep leaves `value` as it was, and the field
// remembers both, so that writing `value` back keeps what the user typed
// (a handler reads, acts and writes back: what was typed stays for OK to
// refuse again).
void ReadExchangedText(CDataExchange* dx, CWnd* control, CString& value) {
    vyx::detail::WndHost* host = control->Host();
    if (TypedTextFits(control)) {
        value = control->GetWindowText();
        if (host)
            host->refusedTyping.reset();
        return;
    }
    if (host)
        host->refusedTyping = vyx::detail::WndHost::RefusedTyping{
            *vyx::detail::TypedWidgetText(control->GetSafeHwnd()), BytesOf(value)};
    // Only notes the field; UpdateData shows the message once the other fields have been
    // exchanged.
    dx->RefuseTypedText(dx->LastControlId());
}

// True when the field still shows the typed text the exchange refused in
// place of `value`: writing `value` back would throw away what was typed.
bool KeepsRefusedTyping(CWnd* control, const CString& value) {
    vyx::detail::WndHost* host = control->Host();
    if (!host || !host->refusedTyping)
        return false;
    const std::optional<QString> typed = vyx::detail::TypedWidgetText(control->GetSafeHwnd());
    // Both halves must match. If "Ann" was kept when the typing was refused, writing "Ann" back
    // leaves the typing alone, but writing "Bob", or writing after the user changed the text, goes
    // ahead and the memory is dropped.
    if (typed == host->refusedTyping->typed && BytesOf(value) == host->refusedTyping->kept)
        return true;
    host->refusedTyping.reset();
    return false;
}

} // namespace

void DDX_Text(CDataExchange* dx, int id, CString& value) {
    CWnd* control = dx->PrepareEditCtrl(id);
    if (!control)
        return;
    if (dx->m_bSaveAndValidate)
        ReadExchangedText(dx, control, value);
    else if (!KeepsRefusedTyping(control, value))
        control->SetWindowText(value);
}

// The field is marked in both directions before its text is moved. A path field takes any name, so
// reading has no refusal step as DDX_Text has.
void DDX_Path(CDataExchange* dx, int id, CString& path) {
    CWnd* control = dx->PrepareEditCtrl(id);
    if (!control)
        return;
    vyx::MakePathField(control);
    if (dx->m_bSaveAndValidate)
        path = control->GetWindowText();
    else
        control->SetWindowText(path);
}

void DDX_Check(CDataExchange* dx, int id, int& value) {
    auto* button = vyx::ControlCast<CButton>(dx->PrepareCtrl(id));
    if (!button)
        return;
    if (dx->m_bSaveAndValidate)
        value = button->GetCheck();
    else
        button->SetCheck(value);
}

// `id` names the group's first button and the value is a zero-based index: the second of three
// checked gives 1. Reading gives -1 when none is checked or the group is empty; writing an index
// outside the group unchecks them all.
void DDX_Radio(CDataExchange* dx, int id, int& value) {
    CWnd* first = dx->PrepareCtrl(id);
    const std::vector<CButton*> group = RadioGroup(dx->m_pDlgWnd, first);
    if (dx->m_bSaveAndValidate) {
        value = -1;
        for (std::size_t i = 0; i < group.size(); ++i)
            if (group[i]->GetCheck())
                value = static_cast<int>(i);
    } else {
        for (std::size_t i = 0; i < group.size(); ++i)
            group[i]->SetCheck(static_cast<int>(i) == value ? BST_CHECKED : BST_UNCHECKED);
    }
}

void DDX_CBIndex(CDataExchange* dx, int id, int& index) {
    auto* combo = vyx::ControlCast<CComboBox>(dx->PrepareCtrl(id));
    if (!combo)
        return;
    if (dx->m_bSaveAndValidate)
        index = combo->GetCurSel();
    else
        combo->SetCurSel(index);
}

void DDX_CBString(CDataExchange* dx, int id, CString& value) {
    auto* combo = vyx::ControlCast<CComboBox>(dx->PrepareCtrl(id));
    if (!combo)
        return;
    if (dx->m_bSaveAndValidate) {
        ReadExchangedText(dx, combo, value);
    } else if (!KeepsRefusedTyping(combo, value) && combo->SelectString(-1, value) == CB_ERR) {
        combo->SetWindowText(value);
    }
}

void DDX_CBStringExact(CDataExchange* dx, int id, CString& value) {
    auto* combo = vyx::ControlCast<CComboBox>(dx->PrepareCtrl(id));
    if (!combo)
        return;
    if (dx->m_bSaveAndValidate) {
        ReadExchangedText(dx, combo, value);
        return;
    }
    if (KeepsRefusedTyping(combo, value))
        return;
    const int index = combo->FindStringExact(-1, value);
    if (index == CB_ERR)
        combo->SetWindowText(value);
    else
        combo->SetCurSel(index);
}

void DDX_LBIndex(CDataExchange* dx, int id, int& index) {
    auto* list = vyx::ControlCast<CListBox>(dx->PrepareCtrl(id));
    if (!list)
        return;
    if (dx->m_bSaveAndValidate)
        index = list->GetCurSel();
    else
        list->SetCurSel(index);
}

// Reading with nothing selected gives an empty text, not the old value.
void DDX_LBString(CDataExchange* dx, int id, CString& value) {
    auto* list = vyx::ControlCast<CListBox>(dx->PrepareCtrl(id));
    if (!list)
        return;
    if (dx->m_bSaveAndValidate) {
        const int index = list->GetCurSel();
        value.Empty();
        if (index != LB_ERR)
            list->GetText(index, value);
    } else {
        list->SelectString(-1, value);
    }
}

// The first exchange in either direction attaches the variable to its control; later ones find it
// attached and return early. Put this ahead of code in DoDataExchange that uses the variable.
void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
    if (control.GetSafeHwnd())
        return;
    dx->PrepareCtrl(id);
    control.SubclassDlgItem(static_cast<UINT>(id), dx->m_pDlgWnd);
}

namespace {
template <class... T> CString Number(const char* format, T... values) {
    CString text;
    text.Format(format, values...);
    return text;
}
} // namespace

namespace {
// Writing: the edit before takes no more characters than the range needs.
void LimitToRange(CDataExchange* dx, long long minValue, long long maxValue) {
    if (!dx->m_bSaveAndValidate)
        NarrowLimit(dx->m_pDlgWnd->GetDlgItem(dx->LastControlId()),
                    vyx::CharactersForRange(minValue, maxValue));
}
} // namespace

// Checks only while reading: with a range of 1 to 99, a typed 120 brings "Please enter an integer
// between 1 and 99." and the focus returns to the field. The variable already holds 120 by then.
// When writing, an out-of-range value is shown unchanged.
void DDV_MinMaxInt(CDataExchange* dx, int value, int minValue, int maxValue) {
    LimitToRange(dx, minValue, maxValue);
    if (dx->m_bSaveAndValidate && (value < minValue || value > maxValue))
        FailWith(dx, Substitute(kIntegerRange, Number("%d", minValue), Number("%d", maxValue)));
}
void DDV_MinMaxUInt(CDataExchange* dx, UINT value, UINT minValue, UINT maxValue) {
    LimitToRange(dx, minValue, maxValue);
    if (dx->m_bSaveAndValidate && (value < minValue || value > maxValue))
        FailWith(dx, Substitute(kIntegerRange, Number("%u", minValue), Number("%u", maxValue)));
}
void DDV_MinMaxLong(CDataExchange* dx, long value, long minValue, long maxValue) {
    LimitToRange(dx, minValue, maxValue);
    if (dx->m_bSaveAndValidate && (value < minValue || value > maxValue))
        FailWith(dx, Substitute(kIntegerRange, Number("%ld", minValue), Number("%ld", maxValue)));
}
void DDV_MinMaxByte(CDataExchange* dx, BYTE value, BYTE minValue, BYTE maxValue) {
    LimitToRange(dx, minValue, maxValue);
    if (dx->m_bSaveAndValidate && (value < minValue || value > maxValue))
        FailWith(dx, Substitute(kIntegerRange, Number("%u", minValue), Number("%u", maxValue)));
}
// No typing limit is set for real numbers, because a range says little about length: 0.125 lies
// between 0 and 1 but needs five characters.
void DDV_MinMaxFloat(CDataExchange* dx, float value, float minValue, float maxValue) {
    if (dx->m_bSaveAndValidate && (value < minValue || value > maxValue))
        FailWith(dx,
                 Substitute(kNumberRange, Number("%.*g", FLT_DIG, static_cast<double>(minValue)),
                            Number("%.*g", FLT_DIG, static_cast<double>(maxValue))));
}
void DDV_MinMaxDouble(CDataExchange* dx, double value, double minValue, double maxValue) {
    if (dx->m_bSaveAndValidate && (value < minValue || value > maxValue))
        FailWith(dx, Substitute(kNumberRange, Number("%.*g", DBL_DIG, minValue),
                                Number("%.*g", DBL_DIG, maxValue)));
}

void DDV_MaxChars(CDataExchange* dx, const CString& value, int maxChars) {
    if (dx->m_bSaveAndValidate) {
        // Characters as the user reads them: a path's name outside the code
        // page is held as escapes, several bytes for one character.
        if (QStringFromCp1252(value).size() > maxChars)
            FailWith(dx, Substitute(kMaxChars, Number("%d", maxChars), CString()));
        return;
    }
    // A combo box takes its limit through its own method, other controls through their widget.
    // `maxChars` is passed on without NarrowLimit's comparison with the limit already set.
    CWnd* control = dx->m_pDlgWnd->GetDlgItem(dx->LastControlId());
    if (auto* combo = dynamic_cast<CComboBox*>(control))
        combo->LimitText(maxChars);
    else if (control)
        vyx::detail::SetEditLimit(control->GetSafeHwnd(), maxChars);
}
