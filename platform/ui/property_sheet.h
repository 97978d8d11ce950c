#pragma once
// Property sheets: a dialog that shows one of its pages at a time, with a
// tab strip and the standard buttons OK, Cancel, Apply and Help below them.
// The wizards hide the tabs and the standard buttons and move between pages
// with buttons of their own (SetActivePage).
//
// A page's window is made on its first activation (OnCreate, then
// OnInitDialog). On a change of page the old page is told it is no longer
// active and is hidden (its hide handlers run) before the new page is shown.

#include "platform/core/message_box.h"
#include "platform/ui/wnd.h"
// (the window header first: the dialog header builds on its types)
#include "platform/ui/dialog.h"

#include <vector>

constexpr UINT ID_APPLY_NOW = 0x3021;
constexpr UINT ID_WIZBACK = 0x3023;
constexpr UINT ID_WIZNEXT = 0x3024;
constexpr UINT ID_WIZFINISH = 0x3025;
inline constexpr UINT AFX_IDC_TAB_CONTROL = 0x3020;
inline constexpr UINT IDHELP = 9;

class CPropertySheet;

class CPropertyPage : public CDialog {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    explicit CPropertyPage(UINT templateId, UINT captionId = 0);

    // The page becomes the one shown; FALSE keeps the page from showing.
    virtual BOOL OnSetActive();
    // The page stops being the one shown; FALSE keeps it (a field failed).
    virtual BOOL OnKillActive();
    // The sheet's OK: the page's data is taken.
    void OnOK() override;
    void OnCancel() override;
    virtual BOOL OnApply();
    virtual void OnReset();
    // Enter and Escape belong to the sheet, as in any dialog that holds the page.
    BOOL PreTranslateMessage(MSG* msg) override;

    void SetModified(BOOL changed = TRUE) { m_bModified = changed; }
    BOOL IsModified() const { return m_bModified; }
    // The sheet that holds the page (null until added).
    CPropertySheet* GetSheet() const { return m_pSheet; }

    // The page's caption (the tab's text); the template's caption by default.
    CString m_strCaption;

private:
    friend class CPropertySheet;
    BOOL CreatePage(CWnd* sheet);
    CPropertySheet* m_pSheet = nullptr;
    BOOL m_bModified = FALSE;
};

class CPropertySheet : public CDialog {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    CPropertySheet(LPCTSTR caption, CWnd* parent = nullptr, UINT selectPage = 0);
    ~CPropertySheet() override;

    void AddPage(CPropertyPage* page);
    void RemovePage(int index);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CPropertyPage* GetPage(int index) const;
    int GetPageIndex(const CPropertyPage* page) const;
    CPropertyPage* GetActivePage() const { return GetPage(m_nActive); }
    int GetActiveIndex() const { return m_nActive; }
    BOOL SetActivePage(int index);
    BOOL SetActivePage(CPropertyPage* page) { return SetActivePage(GetPageIndex(page)); }
    void SetTitle(LPCTSTR title);

    // The modal run: the result is IDOK, IDCANCEL or what EndDialog was given.
    INT_PTR DoModal() override;
    // The tab strip (AFX_IDC_TAB_CONTROL); null before the window exists.
    CWnd* GetTabControl() const { return GetDlgItem(AFX_IDC_TAB_CONTROL); }
    // Presses a standard button (IDOK, IDCANCEL, ID_APPLY_NOW, IDHELP).
    void PressButton(UINT id);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    // Where pages stand in the sheet's client area.
    static constexpr int kMargin = 7;
    static constexpr int kTabHeight = 24;
    static constexpr int kButtonWidth = 75;
    static constexpr int kButtonHeight = 23;

private:
    BOOL CreateSheetWindow();
    CRect PageRect() const;

    CString m_strCaption;
    UINT m_nSelectPage;
    std::vector<CPropertyPage*> m_pages;
    int m_nActive = -1;
    CSize m_pageSize;
    std::vector<std::unique_ptr<CWnd>> m_controls;
};
