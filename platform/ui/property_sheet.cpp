/*
 * Runs a modal sheet that shows one of several pages at a time. DoModal builds the window, tab
 * strip and buttons, activates the first page, runs the modal loop and then destroys the windows,
 * while the page objects stay with the caller. Tab clicks, page removal and the opening of the
 * sheet change pages through SetActivePage, where either page can refuse. Page windows are made on
 * first activation, so OK, Cancel and Apply reach just the pages that have been opened.
 */
#include "platform/ui/property_sheet.h"

#include "platform/ui/app.h"
#include "platform/ui/modal_focus.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/window_background.h"
#include "platform/ui/window_stacking.h"
#include "platform/ui/wnd_host.h"

#include <QTabBar>

#include <algorithm>

const CRuntimeClass CPropertyPage::runtimeClass =
    CRuntimeClass::Plain("CPropertyPage", &CDialog::runtimeClass);
const CRuntimeClass CPropertySheet::runtimeClass =
    CRuntimeClass::Plain("CPropertySheet", &CDialog::runtimeClass);

namespace {

// The tab strip: one tab per page; choosing a tab activates its page.
class CSheetTabs : public CWnd {
public:
    explicit CSheetTabs(CPropertySheet& sheet) : m_sheet(sheet) {}
    QTabBar* Bar() const { return qobject_cast<QTabBar*>(GetSafeHwnd()); }

protected:
    QWidget* CreateWidget(LPCTSTR, DWORD, QWidget* parent) override {
        auto* bar = new vyx::detail::HostWidget<QTabBar>(parent);
        // The bar has already moved to the new tab when this runs. If the sheet refuses, the tab
        // is set back; that emits the signal again, but the index then equals the active one and
        // the handler stops there.
        QObject::connect(bar, &QTabBar::currentChanged, bar, [this](int index) {
            if (index >= 0 && index != m_sheet.GetActiveIndex() && !m_sheet.SetActivePage(index))
                Bar()->setCurrentIndex(m_sheet.GetActiveIndex());
        });
        return bar;
    }

private:
    CPropertySheet& m_sheet;
};

} // namespace

CPropertyPage::CPropertyPage(UINT templateId, UINT) : CDialog(templateId, nullptr) {
    if (const DialogTemplate* t = vyx::FindDialogTemplate(templateId))
        m_strCaption = t->caption;
}

BOOL CPropertyPage::OnSetActive() {
    return TRUE;
}

BOOL CPropertyPage::OnKillActive() {
    return UpdateData(TRUE);
}

void CPropertyPage::OnOK() {
    m_bModified = FALSE;
}

void CPropertyPage::OnCancel() {}

// For the page this is the same as OK. The difference lies in the sheet, which ends its modal run
// on OK and stays open on Apply.
BOOL CPropertyPage::OnApply() {
    OnOK();
    return TRUE;
}

void CPropertyPage::OnReset() {
    OnCancel();
}

BOOL CPropertyPage::PreTranslateMessage(MSG* msg) {
    if (msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE))
        return FALSE;
    return CDialog::PreTranslateMessage(msg);
}

BOOL CPropertyPage::CreatePage(CWnd* sheet) {
    return CreateFromTemplate(sheet, false);
}

CPropertySheet::CPropertySheet(LPCTSTR caption, CWnd* parent, UINT selectPage)
    : CDialog(0, parent), m_strCaption(caption ? caption : ""), m_nSelectPage(selectPage) {
    OnCommandId(ID_APPLY_NOW, [this] { PressButton(ID_APPLY_NOW); });
}

CPropertySheet::~CPropertySheet() {
    if (m_hWnd)
        DestroyWindow();
}

// The sheet keeps the bare pointer and does not delete it, so the page must live as long as it is
// in the sheet.
void CPropertySheet::AddPage(CPropertyPage* page) {
    if (!page)
        return;
    page->m_pSheet = this;
    m_pages.push_back(page);
    if (auto* tabs = dynamic_cast<CSheetTabs*>(GetTabControl())) {
        // The first tab added to an empty bar becomes current and would signal a page change; tabs
        // added here must not activate anything.
        QSignalBlocker quiet(tabs->Bar());
        tabs->Bar()->addTab(QStringFromCp1252(page->m_strCaption));
    }
}

void CPropertySheet::RemovePage(int index) {
    CPropertyPage* page = GetPage(index);
    if (!page)
        return;
    // With three pages and page 2 active, removing page 0 moves the active index to 1. Removing
    // page 2 itself clears the index, and the end of the method activates min(2, 1) = 1.
    if (index == m_nActive) {
        if (page->GetSafeHwnd())
            page->ShowWindow(SW_HIDE);
        // With no active page, the later SetActivePage asks nobody for leave, so the removed
        // page's OnKillActive is not called.
        m_nActive = -1;
    } else if (index < m_nActive) {
        --m_nActive;
    }
    if (page->GetSafeHwnd())
        page->DestroyWindow();
    page->m_pSheet = nullptr;
    m_pages.erase(m_pages.begin() + index);
    if (auto* tabs = dynamic_cast<CSheetTabs*>(GetTabControl())) {
        QSignalBlocker quiet(tabs->Bar());
        tabs->Bar()->removeTab(index);
    }
    if (m_nActive < 0 && !m_pages.empty() && GetSafeHwnd())
        SetActivePage(std::min(index, GetPageCount() - 1));
}

CPropertyPage* CPropertySheet::GetPage(int index) const {
    if (index < 0 || index >= GetPageCount())
        return nullptr;
    return m_pages[static_cast<std::size_t>(index)];
}

// A page that is not in the sheet gives -1, which GetPage turns into null and SetActivePage into
// FALSE.
int CPropertySheet::GetPageIndex(const CPropertyPage* page) const {
    auto it = std::find(m_pages.begin(), m_pages.end(), page);
    return it == m_pages.end() ? -1 : static_cast<int>(it - m_pages.begin());
}

void CPropertySheet::SetTitle(LPCTSTR title) {
    m_strCaption = title ? title : "";
    if (GetSafeHwnd())
        SetWindowText(m_strCaption);
}

CRect CPropertySheet::PageRect() const {
    int top = kMargin + kTabHeight;
    return CRect(kMargin, top, kMargin + m_pageSize.cx, top + m_pageSize.cy);
}

BOOL CPropertySheet::SetActivePage(int index) {
    CPropertyPage* next = GetPage(index);
    if (!next)
        return FALSE;
    if (!GetSafeHwnd()) {
        m_nSelectPage = static_cast<UINT>(index); // shown first when the sheet opens
        return TRUE;
    }
    if (index == m_nActive)
        return TRUE;
    // The order lets either page refuse cleanly: the old one before the new window is made, the
    // new one before the old is hidden. After a refusal m_nActive and the visible page are as
    // before, though the old page's OnKillActive may already have run.
    CPropertyPage* old = GetActivePage();
    if (old && !old->OnKillActive())
        return FALSE;
    if (!next->GetSafeHwnd()) {
        if (!next->CreatePage(this))
            return FALSE;
        CRect place = PageRect();
        next->MoveWindow(place.left, place.top, place.Width(), place.Height(), FALSE);
    }
    if (!next->OnSetActive())
        return FALSE;
    if (old)
        old->ShowWindow(SW_HIDE);
    m_nActive = index;
    next->ShowWindow(SW_SHOW);
    // Moves the tab along when the change did not come from the strip itself. The signal is
    // blocked because the change is already done.
    if (auto* tabs = dynamic_cast<CSheetTabs*>(GetTabControl())) {
        QSignalBlocker quiet(tabs->Bar());
        tabs->Bar()->setCurrentIndex(index);
    }
    return TRUE;
}

BOOL CPropertySheet::CreateSheetWindow() {
    // The page area is as large as the largest page's template.
    m_pageSize = CSize(0, 0);
    for (CPropertyPage* page : m_pages) {
        if (const DialogTemplate* t = vyx::FindDialogTemplate(page->GetTemplateId())) {
            CRect size = vyx::DialogUnitsToPixels(CRect(0, 0, t->cx, t->cy));
            m_pageSize.cx = std::max<LONG>(m_pageSize.cx, size.Width());
            m_pageSize.cy = std::max<LONG>(m_pageSize.cy, size.Height());
        }
    }
    // A page area of 300 x 200 spans 7 to 307 across and 31 to 231 down. The window is then 314
    // wide, the buttons start at 238 and the height is 238 + 23 + 7 = 268.
    CRect pages = PageRect();
    int width = pages.right + kMargin;
    int buttonsTop = pages.bottom + kMargin;
    int height = buttonsTop + kButtonHeight + kMargin;
    CWnd* owner = vyx::detail::ModalOwner(m_pParentWnd);
    if (!CreateEx(0, "#32770", m_strCaption, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0,
                  0, width, height, owner, 0))
        return FALSE;
    vyx::SetWindowBackground(*this, GetSysColor(COLOR_BTNFACE));
    vyx::detail::MakeModalWindow(m_hWnd, owner ? owner->GetSafeHwnd() : nullptr);

    auto tabs = std::make_unique<CSheetTabs>(*this);
    tabs->Create("SysTabControl32", "", WS_CHILD | WS_VISIBLE,
                 CRect(kMargin, kMargin, width - kMargin, kMargin + kTabHeight), this,
                 AFX_IDC_TAB_CONTROL);
    {
        QSignalBlocker quiet(tabs->Bar()); // the first page is activated by the modal run
        for (CPropertyPage* page : m_pages)
            tabs->Bar()->addTab(QStringFromCp1252(page->m_strCaption));
    }
    // The sheet owns the strip from here on; other methods find it again by its id through
    // GetTabControl.
    m_controls.push_back(std::move(tabs));

    struct ButtonSpec {
        UINT id;
        const char* text;
    };
    const ButtonSpec buttons[] = {
        {IDOK, "OK"}, {IDCANCEL, "Cancel"}, {ID_APPLY_NOW, "&Apply"}, {IDHELP, "Help"}};
    // Right-aligns four buttons with three gaps of 6. At a width of 400, x is 400 - 7 - 300 - 18 =
    // 75, and the last button ends at 393, one margin from the edge.
    int x = width - kMargin - 4 * kButtonWidth - 3 * 6;
    for (const ButtonSpec& spec : buttons) {
        auto button = std::make_unique<CButton>();
        button->Create(spec.text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                       CRect(x, buttonsTop, x + kButtonWidth, buttonsTop + kButtonHeight), this,
                       spec.id);
        x += kButtonWidth + 6;
        m_controls.push_back(std::move(button));
    }
    GetDlgItem(ID_APPLY_NOW)->EnableWindow(FALSE);
    CenterWindow(owner);
    SendMessage(WM_INITDIALOG, 0, 0);
    // A handler of the init message may have closed the window, so the handle is checked once
    // more.
    return GetSafeHwnd() != nullptr;
}

BOOL CPropertySheet::OnInitDialog() {
    return TRUE;
}

INT_PTR CPropertySheet::DoModal() {
    // The sheet object may be deleted while the modal loop runs. The token is taken beforehand so
    // that the check after the loop can return without touching a member.
    auto alive = AliveToken();
    const vyx::detail::ModalFocusReturn focusReturn;
    if (m_pages.empty() || !CreateSheetWindow())
        return -1;
    m_hWnd->show();
    m_hWnd->raise();
    m_hWnd->activateWindow();
    // A start index past the last page falls back to the first page.
    int first = m_nSelectPage < m_pages.size() ? static_cast<int>(m_nSelectPage) : 0;
    SetActivePage(first);
    vyx::ModalRunner().RunModal(*this);
    if (alive.expired())
        return -1;
    int result = GetModalResult();
    for (CPropertyPage* page : m_pages) {
        if (page->GetSafeHwnd())
            page->DestroyWindow();
    }
    // Without this reset the next DoModal could find its first page already marked active, and
    // SetActivePage would return early without making the page's window.
    m_nActive = -1;
    DestroyWindow();
    m_controls.clear();
    return result;
}

void CPropertySheet::PressButton(UINT id) {
    CPropertyPage* active = GetActivePage();
    switch (id) {
    case IDOK:
        OnOK();
        break;
    case IDCANCEL:
        OnCancel();
        break;
    case ID_APPLY_NOW:
        // Only the active page needs asking: a page left earlier had to pass its OnKillActive
        // then.
        if (active && active->OnKillActive()) {
            for (CPropertyPage* page : m_pages) {
                if (page->GetSafeHwnd())
                    page->OnApply();
            }
        }
        break;
    case IDHELP:
        SendMessage(WM_COMMAND, MAKEWPARAM(IDHELP, BN_CLICKED), 0);
        break;
    default:
        break;
    }
}

// A refusal by the active page leaves the sheet open and no page has taken its data yet.
void CPropertySheet::OnOK() {
    CPropertyPage* active = GetActivePage();
    if (active && !active->OnKillActive())
        return;
    for (CPropertyPage* page : m_pages) {
        if (page->GetSafeHwnd())
            page->OnOK();
    }
    EndDialog(IDOK);
}

// OnKillActive is not asked here, so a field that fails its check cannot keep the sheet from being
// cancelled.
void CPropertySheet::OnCancel() {
    for (CPropertyPage* page : m_pages) {
        if (page->GetSafeHwnd())
            page->OnCancel();
    }
    EndDialog(IDCANCEL);
}
